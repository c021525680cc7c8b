// The content host's paths: the base, the catalogue and one archive per package and language.
#pragma once

#include <string>
#include <string_view>

namespace isle {

struct RequestableAssetsUrls {
  // The layout version of the host's tree and of the disk cache.
  static constexpr int CDNVersion = 4;
  static std::string URL();
  static std::string ManifestURL();
  static std::string ArchiveURL(std::string_view key, std::string_view isoCode);
};

}  // namespace isle
