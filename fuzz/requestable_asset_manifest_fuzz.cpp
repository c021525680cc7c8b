// Feeds content-host catalogues to their reader and asks every entry what a download would ask.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "src/citylife/requestable_assets/asset_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const isle::RequestableAssetManifest catalogue =
        isle::RequestableAssetManifest::ParseFromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const isle::RequestableAssetManifestEntry& entry : catalogue.Assets()) {
      if (const isle::RequestableAssetArchive* archive = entry.FindArchive("en")) {
        if (archive->Sha256.size() != 64) std::abort();
      }
      (void)entry.Version();
    }
  } catch (const isle::AssetManifestInvalidDataError&) {
  }
  return 0;
}
