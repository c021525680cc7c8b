// The pictures shipped with the game, by key: pictures/manifest.json names each one's file, its
// rectangle, pivot and nine-slice border. A file is loaded once through the renderer that draws the
// frames and shared by every picture cut from it. Main thread only.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace engine {

class Renderer;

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

  // Reads the manifest again on the next load (after the data folder changed).
  static void Reload();
};

}  // namespace engine
