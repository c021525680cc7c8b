#include "src/adsanalytics/analytics/iap_analytics_events.h"

#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

void IAPAnalyticsEvents::IAPTabOpened(std::int32_t newValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.IAPTabOpened", newValue, oldValue);
}

void IAPAnalyticsEvents::MoneySpent(const engine::Decimal& newValue, const engine::Decimal& oldValue) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.MoneySpent", newValue, oldValue);
}

void IAPAnalyticsEvents::IAPConsumed(std::int32_t newValue, std::int32_t oldValue, std::int32_t sessionCount) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.IAPConsumed", newValue, oldValue, sessionCount);
}

}  // namespace isle
