// The pictures shipped with the game, by key: pictures/manifest.json names each one's file, its
// rectangle, pivot and nine-slice border. A file is loaded once through the renderer that draws the
// frames and shared by every picture cut from it. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/async_operation.h"
#include "engine/render/sprite.h"

namespace engine {

class Renderer;

// A picture named for loading on demand (an addressable reference): its manifest key.
struct SpriteReference {
  std::string key;
  bool RuntimeKeyIsValid() const { return !key.empty(); }
};

// A load that finishes on a later frame; `result` is set before `completed` fires (none when the
// picture could not be loaded, with the reason in `error`).
class SpriteLoadOperation : public AsyncOperation {
 public:
  const Sprite& result() const { return _result; }
  void Finish(Sprite sprite, std::string error);

 private:
  Sprite _result;
};

// A shipped picture named by its key and loaded the first time it is asked for (once a renderer is
// set), or a picture made otherwise. Copies share what was loaded before they were made.
class LazySprite {
 public:
  LazySprite() = default;
  LazySprite(Sprite sprite) : _sprite(std::move(sprite)), _loaded(true) {}  // NOLINT: a picture at hand
  static LazySprite FromKey(std::string key);

  const Sprite& Get() const;
  const std::string& key() const { return _key; }

 private:
  std::string _key;
  mutable Sprite _sprite;
  mutable bool _loaded = false;
};

class SpriteLibrary {
 public:
  static constexpr std::string_view ManifestPath = "pictures/manifest.json";

  // The renderer textures are made with (the frame renderer sets itself); null forgets the loaded
  // textures, as they die with their renderer.
  static void SetRenderer(Renderer* renderer);
  static Renderer* renderer();

  // The picture, or none: with an error in the log for a key the manifest lacks, silently while no
  // renderer is set (a run that draws nothing). A picture keeps its texture alive.
  static Sprite Load(std::string_view key);
  // Whether the manifest names the picture; nothing is loaded or logged.
  static bool Contains(std::string_view key);

  // The picture, loaded at the start of the next frame; at once when no loop runs. The operation
  // completes exactly once, also when the key is unknown.
  static std::shared_ptr<SpriteLoadOperation> LoadAsync(std::string_view key);
  // The caller no longer needs the picture: its file is forgotten once no picture cut from it is in
  // use, and loaded again when asked for.
  static void Release(std::string_view key);
  // How many picture files are loaded.
  static std::size_t LoadedFileCount();

  // Reads the manifest again on the next load (after the data folder changed).
  static void Reload();
};

}  // namespace engine
