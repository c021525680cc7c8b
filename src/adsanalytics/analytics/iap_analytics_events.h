// Analytics events of in-app purchases. Each call is recorded (RecordedAnalytics) until the
// analytics services take them.
#pragma once

#include <cstdint>

#include "engine/base/decimal.h"

namespace isle {

class IAPAnalyticsEvents {
 public:
  static void IAPTabOpened(std::int32_t newValue, std::int32_t oldValue);
  // Dollars spent in the store, after and before a purchase.
  static void MoneySpent(const engine::Decimal& newValue, const engine::Decimal& oldValue);
  static void IAPConsumed(std::int32_t newValue, std::int32_t oldValue, std::int32_t sessionCount);
};

}  // namespace isle
