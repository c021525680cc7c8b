// The picture manifest (pictures/manifest.json), which downloaded content may replace: every entry
// it gives is cut from its picture file, whatever its rectangle, pivot and border say.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace {

// A data folder of its own with one small picture, "a.png", and the renderer that cuts from it.
struct Pictures {
  engine::testing::TempFolder folder;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(32, 32);

  Pictures() {
    std::filesystem::create_directories(folder / "pictures");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
      SDL_FillRect(surface, nullptr, 0xff3366ffu);
      IMG_SavePNG(surface, (folder / "pictures" / "a.png").c_str());
      SDL_FreeSurface(surface);
    }
    engine::Resources::SetRoot(folder.path());
    engine::SpriteLibrary::SetRenderer(renderer.get());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Pictures* pictures = new Pictures();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ofstream(pictures->folder / "pictures" / "manifest.json", std::ios::binary | std::ios::trunc) << text;
  engine::SpriteLibrary::Reload();

  // The keys as the manifest gives them; a few are enough to reach every kind of entry.
  const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
  const nlohmann::json* entries = nullptr;
  if (manifest.is_object()) {
    const auto found = manifest.find("pictures");
    if (found != manifest.end() && found->is_object()) entries = &*found;
  }
  int tried = 0;
  if (entries != nullptr) {
    for (auto it = entries->begin(); it != entries->end() && tried < 8; ++it, ++tried) {
      const engine::Sprite sprite = engine::SpriteLibrary::Load(it.key());
      if (sprite) (void)sprite.bounds();
      engine::SpriteLibrary::Release(it.key());
    }
  }
  (void)engine::SpriteLibrary::Load("missing");
  return 0;
}
