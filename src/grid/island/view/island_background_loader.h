// Lays out an island's background: the authored picture tiles of 1024 by 1024 units with the
// colour-grading picture over them when the setup has them, and the ground drawn from the setup's
// tiles (each kind of ground with its shores, shallows and fringes) beneath everything.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace isle {

class IslandViewOffset;
struct IntPair;

// One background picture, loaded when asked; a second start is ignored.
class BackgroundSpriteLoader : public engine::Component {
 public:
  void SetPicture(std::string resourcePath) { _picture = std::move(resourcePath); }
  const std::string& Picture() const { return _picture; }
  bool IsLoading() const { return _loading; }
  bool IsLoaded() const { return _loaded; }
  void LoadInstant();
  void StartLoading();

 protected:
  void Update() override;

 private:
  std::string _picture;
  bool _loading = false;
  bool _loaded = false;
};

class IslandBackgroundLoader : public engine::Component {
 public:
  static constexpr engine::Vector2 BackgroundImageSize{1024, 1024};
  static constexpr engine::Vector2 ColorGradingImageSize{512, 512};

  // Scene data.
  void SetIslandViewOffset(IslandViewOffset* offset) { _islandViewOffset = offset; }

  void Initialize(const std::vector<std::string>& backgroundImageAssets, const IntPair& size,
                  const std::string& colorGradingTexture);
  void LoadInstant();
  // Waits until every picture has loaded.
  engine::Routine LoadRoutine();

  const std::vector<BackgroundSpriteLoader*>& Loaders() const { return _loaders; }
  BackgroundSpriteLoader* ColorGradingLoader() const { return _colorGradingLoader; }

 private:
  IslandViewOffset* _islandViewOffset = nullptr;
  BackgroundSpriteLoader* _colorGradingLoader = nullptr;
  std::vector<BackgroundSpriteLoader*> _loaders;
};

}  // namespace isle
