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
  std::string CertificateAuthorityFile;

  // The asset's, unless a server was configured. Throws std::invalid_argument when the asset is
  // missing or does not read.
  static QuenbyAnalyticsSettings Load();
  // The game's own server takes the events: its base address for the client (ending in "/") and the
  // authority its certificate is trusted through. Before the client is initialised; an empty address
  // goes back to the asset's.
  static void Configure(std::string endPoint, std::string certificateAuthorityFile);
};

}  // namespace isle
