#include "src/adsanalytics/analytics/treasure_chest_analytics.h"

#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

void TreasureChestAnalytics::TreasureChestOpenedWithAd(TreasureChestType type, std::int32_t delta,
                                                       std::int32_t absValue) {
  RecordedAnalytics::Record("TreasureChestAnalytics.TreasureChestOpenedWithAd", type, delta, absValue);
}

void TreasureChestAnalytics::TreasureChestPurchasedWithKeys(TreasureChestType type, std::string_view costCurrencyName,
                                                            std::int64_t costAmount, std::int32_t delta,
                                                            std::int32_t absValue) {
  RecordedAnalytics::Record("TreasureChestAnalytics.TreasureChestPurchasedWithKeys", type, costCurrencyName, costAmount,
                            delta, absValue);
}

void TreasureChestAnalytics::TreasureChestRewarded(TreasureChestType type, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TreasureChestAnalytics.TreasureChestRewarded", type, delta, absValue);
}

}  // namespace isle
