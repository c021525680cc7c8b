// Lays out an island's background: the authored picture tiles of 1024 by 1024 units with the
// colour-grading picture over them when the setup has them, and the ground drawn from the setup's
// tiles (each kind of ground with its shores, shallows and fringes) beneath everything.
#pragma once

#include <string>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace isle {

class AddressableSpriteLoader;
class IslandViewOffset;
struct IntPair;

class IslandBackgroundLoader : public engine::Component {
 public:
  static constexpr engine::Vector2 BackgroundImageSize{1024, 1024};
  static constexpr engine::Vector2 ColorGradingImageSize{512, 512};

  // Scene data.
  void SetIslandViewOffset(IslandViewOffset* offset) { _islandViewOffset = offset; }

  // The pictures are keys of the shipped or downloaded picture store.
  void Initialize(const std::vector<std::string>& backgroundImageAssets, const IntPair& size,
                  const std::string& colorGradingTexture);
  void LoadInstant();
  // Waits until every picture has loaded.
  engine::Routine LoadRoutine();

  const std::vector<AddressableSpriteLoader*>& Loaders() const { return _loaders; }
  AddressableSpriteLoader* ColorGradingLoader() const { return _colorGradingLoader; }

 private:
  IslandViewOffset* _islandViewOffset = nullptr;
  AddressableSpriteLoader* _colorGradingLoader = nullptr;
  std::vector<AddressableSpriteLoader*> _loaders;
};

}  // namespace isle
