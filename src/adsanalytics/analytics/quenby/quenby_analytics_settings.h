// The client's settings asset, "QuenbyAnalytics/QuenbyAnalyticsSettings.json" in the game's data:
// the table prefix every batch names and the service's base address.
#pragma once

#include <string>

namespace isle {

struct QuenbyAnalyticsSettings {
  static constexpr const char* ResourcesDirectory = "QuenbyAnalytics";
  static constexpr const char* FileName = "QuenbyAnalyticsSettings";

  std::string TablePrefix;
  std::string EndPoint;

  // Throws std::invalid_argument when the asset is missing or does not read.
  static QuenbyAnalyticsSettings Load();
};

}  // namespace isle
