#include "src/adsanalytics/analytics/iap_analytics_events.h"

#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

void IAPAnalyticsEvents::IAPTabOpened(std::int32_t newValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.IAPTabOpened", newValue, oldValue);
}

}  // namespace isle
