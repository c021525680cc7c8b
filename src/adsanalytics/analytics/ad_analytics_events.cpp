#include "src/adsanalytics/analytics/ad_analytics_events.h"

#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

void AdAnalyticsEvents::InterstitialOpened(std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("AdAnalyticsEvents.InterstitialOpened", delta, absValue);
}

void AdAnalyticsEvents::InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("AdAnalyticsEvents.InterstitialWatched", delta, absValue, oldValue);
}

}  // namespace isle
