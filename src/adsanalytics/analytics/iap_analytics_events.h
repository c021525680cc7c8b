// Analytics events of in-app purchases. Each call is recorded (RecordedAnalytics) until the
// analytics services take them.
#pragma once

#include <cstdint>

namespace isle {

class IAPAnalyticsEvents {
 public:
  static void IAPTabOpened(std::int32_t newValue, std::int32_t oldValue);
};

}  // namespace isle
