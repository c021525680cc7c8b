// Small downloadable packages for tests: a picture shipped with the game, archives built in memory,
// and a renderer for the pictures to become textures with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/temp_folder.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "src/foundations/packages/zip_helper.h"

namespace isle::testing {

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A small PNG of the game's own.
inline std::vector<std::uint8_t> PictureBytes() {
  return ReadBytes(std::filesystem::path(ISLE_DATA_DIR) / "pictures/house.png");
}

// An archive of the named entries.
inline std::vector<std::uint8_t> Archive(const std::map<std::string, std::vector<std::uint8_t>>& entries) {
  engine::testing::TempFolder folder;
  const std::filesystem::path path = folder / "package.zip";
  {
    ZipHelper zip = ZipHelper::CreateNew(path);
    for (const auto& [name, bytes] : entries) zip.Add(name, bytes);
    zip.Dispose();
  }
  return ReadBytes(path);
}

inline std::vector<std::uint8_t> Text(const std::string& text) { return std::vector<std::uint8_t>(text.begin(), text.end()); }

// A package with one text "Title" and one picture "Background".
inline std::vector<std::uint8_t> SamplePackage(const std::string& title = "Hello") {
  return Archive({{"manifest.json", Text(R"({"Texts": {"Title": {"Text": ")" + title +
                                         R"("}}, "Images": {"Background": {"ImagePath": "background.png"}}})")},
                  {"background.png", PictureBytes()}});
}

struct PictureRenderer {
  PictureRenderer() { engine::SpriteLibrary::SetRenderer(renderer.get()); }
  ~PictureRenderer() { engine::SpriteLibrary::SetRenderer(nullptr); }
  PictureRenderer(const PictureRenderer&) = delete;
  PictureRenderer& operator=(const PictureRenderer&) = delete;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(64, 64);
};

}  // namespace isle::testing
