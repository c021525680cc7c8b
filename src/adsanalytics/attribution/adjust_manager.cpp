#include "src/adsanalytics/attribution/adjust_manager.h"

#include <string>

#include "sdk/attribution/attribution_sdk.h"

namespace isle {

void AdjustManager::SetInstallId(std::string_view installId) {
  sdk::AttributionSdk::Get()->TrackEvent({std::string(InstallIdToken), {{"install_id", std::string(installId)}}});
}

void AdjustManager::SendLevelUpEvent(std::int32_t level) {
  sdk::AttributionSdk::Get()->TrackEvent({std::string(LevelUpToken), {{"level", std::to_string(level)}}});
}

void AdjustManager::SendUnverifiedIAPEvent(const engine::Decimal& dollarPrice) {
  sdk::AttributionSdk::Get()->TrackEvent(
      {std::string(UnverifiedIAPToken), {{"currency", "USD"}, {"value", dollarPrice.ToString()}}});
}

void AdjustManager::SendAdMobAdRevenueEvent(std::int64_t valueMicros, std::string_view currencyCode) {
  sdk::AttributionSdk::Get()->TrackAdRevenue(
      {"admob_sdk", static_cast<double>(valueMicros) / 1'000'000.0, std::string(currencyCode)});
}

}  // namespace isle
