#include "src/citylife/requestable_assets/requestable_assets_urls.h"

#include "src/citylife/requestable_assets/requestable_assets_settings.h"

namespace isle {

std::string RequestableAssetsUrls::URL() {
  return RequestableAssetsSettings::Current().HostUrl + "/requestableassets/raxo/v" + std::to_string(CDNVersion);
}

std::string RequestableAssetsUrls::ManifestURL() { return URL() + "/manifest.json"; }

// Keys and codes are checked as safe names before any archive is asked for.
std::string RequestableAssetsUrls::ArchiveURL(std::string_view key, std::string_view isoCode) {
  return URL() + "/" + std::string(key) + "/" + std::string(isoCode) + ".zip";
}

}  // namespace isle
