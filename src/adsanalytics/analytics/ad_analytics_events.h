// Analytics events of advertisements. Each call is recorded (RecordedAnalytics) until the
// analytics services take them.
#pragma once

#include <cstdint>

namespace isle {

class AdAnalyticsEvents {
 public:
  static void InterstitialOpened(std::int32_t delta, std::int32_t absValue);
  static void InterstitialWatched(std::int32_t delta, std::int32_t absValue, std::int32_t oldValue);
};

}  // namespace isle
