// Analytics events of advertisements. Each call is recorded (RecordedAnalytics) until the
// analytics services take them.
#pragma once

#include <cstdint>

#include "src/adsanalytics/ads/video_source.h"

namespace isle {

class AdAnalyticsEvents {
 public:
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
};

}  // namespace isle
