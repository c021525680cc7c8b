// Analytics events of advertisements, sent through the game's analytics facade (and recorded,
// RecordedAnalytics). The game statistics count the ads and call these with the change and the
// new total.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/adsanalytics/ads/ad_type.h"
#include "src/adsanalytics/ads/video_source.h"
#include "src/adsanalytics/analytics/analytics.h"

namespace isle {

class AdAnalyticsEvents {
 public:
  static const ConversionTable ConversionEventVideoWatched;
  static const ConversionTable ConversionEventInterstitialWatched;
  static const ConversionTable ConversionEventRewardedInterstitialWatched;

  static void InterstitialOpened(std::int32_t delta, std::int32_t absValue);
  static void InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
  // The rewarded formats: videos, rewarded interstitials and app-open ads.
  static void VideoOpened(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void VideoWatched(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void VideoCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void RewardedInterstitialOpened(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void RewardedInterstitialWatched(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void RewardedInterstitialCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void AppOpenAdOpened(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void AppOpenAdWatched(std::int32_t delta, std::int32_t absValue, VideoSource source);
  static void AppOpenAdCanceled(std::int32_t delta, std::int32_t absValue, VideoSource source);
  // A paid ad: the game's revenue event, and the ad revenue for attribution.
  static void AdmobAdRevenue(std::int64_t valueMicros, std::string_view currencyCode, std::string_view precision,
                             VideoSource source, AdType adType);
  // A paid ad's impression-level record.
  static void AdmobAdImpression(std::int64_t valueMicros, std::string_view currencyCode, std::string_view adUnitId,
                                std::string_view adapterName, std::string_view adSource, AdType adType);
  // Taken and ignored: loads are not reported.
  static void AdLoadedEvent(bool success, std::string_view message);

 private:
  static void FireVideoEvent(std::string_view eventName, std::int32_t delta, std::int32_t absValue,
                             VideoSource source);
};

}  // namespace isle
