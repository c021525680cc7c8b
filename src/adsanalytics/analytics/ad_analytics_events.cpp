#include "src/adsanalytics/analytics/ad_analytics_events.h"

#include "src/adsanalytics/analytics/recorded_analytics.h"

namespace isle {

void AdAnalyticsEvents::InterstitialOpened(std::int32_t delta, std::int32_t absValue) {
  RecordedAnalytics::Record("AdAnalyticsEvents.InterstitialOpened", delta, absValue);
}

void AdAnalyticsEvents::InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("AdAnalyticsEvents.InterstitialWatched", delta, absValue, oldValue);
}

void AdAnalyticsEvents::VideoOpened(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.VideoOpened", delta, absValue, source);
}

void AdAnalyticsEvents::VideoWatched(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.VideoWatched", delta, absValue, source);
}

void AdAnalyticsEvents::VideoCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.VideoCanceled", delta, absValue, source);
}

void AdAnalyticsEvents::RewardedInterstitialOpened(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.RewardedInterstitialOpened", delta, absValue, source);
}

void AdAnalyticsEvents::RewardedInterstitialWatched(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.RewardedInterstitialWatched", delta, absValue, source);
}

void AdAnalyticsEvents::RewardedInterstitialCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.RewardedInterstitialCanceled", delta, absValue, source);
}

void AdAnalyticsEvents::AppOpenAdOpened(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AppOpenAdOpened", delta, absValue, source);
}

void AdAnalyticsEvents::AppOpenAdWatched(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AppOpenAdWatched", delta, absValue, source);
}

void AdAnalyticsEvents::AppOpenAdCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source) {
  RecordedAnalytics::Record("AdAnalyticsEvents.AppOpenAdCanceled", delta, absValue, source);
}

}  // namespace isle
