// Feeds package manifests (the "manifest.json" inside a downloaded archive) to their reader and
// reads back every text and picture entry as loading a package would.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/citylife/requestable_assets/asset_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const isle::AssetManifest manifest =
        isle::AssetManifest::ParseFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)manifest.Texts.TryGetLocalization("Title");
    for (const auto& [key, image] : manifest.Images.Images()) {
      const auto [columns, rows] = image.GetSpriteSheetDimensions();
      if (columns < 1 || rows < 1 || static_cast<std::int64_t>(columns) * rows > isle::ImageSpriteSheetMetadata::MaxFrames)
        std::abort();
      const engine::Vector4 border = image.GetBorder();
      if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0) std::abort();
      (void)image.Usage();
    }
  } catch (const isle::AssetManifestInvalidDataError&) {
  }
  return 0;
}
