/*
 * Loads the settings asset and lets a server address set at run time replace the asset's.
 * Configure must come before Load to have an effect, because Load returns a copy.
 */
#include "src/adsanalytics/analytics/quenby/quenby_analytics_settings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/resources.h"

namespace isle {

namespace {
// A function-local static is built on first use, so Configure does not depend on the order in
// which globals are initialised.
std::optional<QuenbyAnalyticsSettings>& Configured() {
  static std::optional<QuenbyAnalyticsSettings> configured;
  return configured;
}
}  // namespace

void QuenbyAnalyticsSettings::Configure(std::string endPoint, std::string certificateAuthorityFile) {
  if (endPoint.empty()) {
    Configured().reset();
  } else {
    // The table prefix stays empty here because Load takes it from the asset alone.
    Configured() = QuenbyAnalyticsSettings{"", std::move(endPoint), std::move(certificateAuthorityFile)};
  }
}

QuenbyAnalyticsSettings QuenbyAnalyticsSettings::Load() {
  const std::string path = std::string(ResourcesDirectory) + "/" + FileName + ".json";
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) {
    throw std::invalid_argument("Failed to load QuenbyAnalyticsSettings from resources. Create the settings asset " +
                                path + " in the game's data.");
  }
  // With exceptions off, malformed text gives a discarded value, which is no object, so it ends in
  // the same error as an array would.
  const nlohmann::json document = nlohmann::json::parse(*text, nullptr, false);
  if (!document.is_object()) throw std::invalid_argument(path + " is not a JSON object.");
  QuenbyAnalyticsSettings settings;
  settings.TablePrefix = document.value("tablePrefix", "");
  settings.EndPoint = document.value("endPoint", "");
  if (settings.TablePrefix.empty()) throw std::invalid_argument("The value for 'tablePrefix' is null or empty.");
  // Applied after the checks, so the asset must exist and name a table prefix even when a server
  // was configured.
  if (const std::optional<QuenbyAnalyticsSettings>& configured = Configured()) {
    settings.EndPoint = configured->EndPoint;
    settings.CertificateAuthorityFile = configured->CertificateAuthorityFile;
  }
  return settings;
}

}  // namespace isle
