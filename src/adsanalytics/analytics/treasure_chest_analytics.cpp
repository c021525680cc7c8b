/*
 * Turns three ways of getting a treasure chest into one shared event, told apart by the
 * "purchased_with" value: "ad", "keys" or "rewarded". Each method first records its raw arguments
 * under its own name, then builds the parameter list and logs it.
 */
#include "src/adsanalytics/analytics/treasure_chest_analytics.h"

#include <string>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

namespace {

constexpr std::string_view EventPurchasedTreasureChest = "purchase_treasure_chest";
constexpr std::string_view ParameterChestType = "chest_type";
constexpr std::string_view ParameterChestPurchaseType = "purchased_with";

// The braces widen both counts to 64 bits without loss and fix the integer type that the analytics
// value holds.
AnalyticsParameters DeltaAbsValue(std::int32_t delta, std::int32_t absValue) {
  return {{"delta", std::int64_t{delta}}, {"abs_value", std::int64_t{absValue}}};
}

}  // namespace

void TreasureChestAnalytics::TreasureChestOpenedWithAd(TreasureChestType type, std::int32_t delta,
                                                       std::int32_t absValue) {
  RecordedAnalytics::Record("TreasureChestAnalytics.TreasureChestOpenedWithAd", type, delta, absValue);
  // Here "purchased_with" comes second, before the counts, while the other two methods append it
  // last.
  Analytics::LogEvent(EventPurchasedTreasureChest, {{std::string(ParameterChestType), ToAnalyticsValue(type)},
                                                    {std::string(ParameterChestPurchaseType), std::string("ad")},
                                                    {"delta", std::int64_t{delta}},
                                                    {"abs_value", std::int64_t{absValue}}});
}

// The only variant with a price. A cost of 5, a delta of 1 and a total of 7 give, in order, the
// chest type, the currency name, "value" 5, "delta" 1, "abs_value" 7 and "purchased_with" "keys".
void TreasureChestAnalytics::TreasureChestPurchasedWithKeys(TreasureChestType type, std::string_view costCurrencyName,
                                                            std::int64_t costAmount, std::int32_t delta,
                                                            std::int32_t absValue) {
  RecordedAnalytics::Record("TreasureChestAnalytics.TreasureChestPurchasedWithKeys", type, costCurrencyName, costAmount,
                            delta, absValue);
  AnalyticsParameters parameters = {{std::string(ParameterChestType), ToAnalyticsValue(type)},
                                    {"virtual_currency_name", std::string(costCurrencyName)},
                                    {"value", costAmount}};
  // The returned list is a temporary that lives until the loop ends, so its elements can be moved
  // out rather than copied.
  for (auto& parameter : DeltaAbsValue(delta, absValue)) parameters.push_back(std::move(parameter));
  parameters.emplace_back(std::string(ParameterChestPurchaseType), std::string("keys"));
  Analytics::LogEvent(EventPurchasedTreasureChest, parameters);
}

// A rewarded chest costs nothing, so the event carries neither a currency name nor a "value".
void TreasureChestAnalytics::TreasureChestRewarded(TreasureChestType type, std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("TreasureChestAnalytics.TreasureChestRewarded", type, delta, absValue);
  AnalyticsParameters parameters = {{std::string(ParameterChestType), ToAnalyticsValue(type)}};
  for (auto& parameter : DeltaAbsValue(delta, absValue)) parameters.push_back(std::move(parameter));
  parameters.emplace_back(std::string(ParameterChestPurchaseType), std::string("rewarded"));
  Analytics::LogEvent(EventPurchasedTreasureChest, parameters);
}

}  // namespace isle
