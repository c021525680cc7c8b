// Analytics events of in-app purchases, sent through the game's analytics facade (and recorded,
// RecordedAnalytics).
#pragma once

#include <cstdint>

#include <string_view>

#include "engine/base/decimal.h"

namespace isle {

struct Purchase;

class IAPAnalyticsEvents {
 public:
  // "iap_payment_initated": the product identifier and the source's name.
  static void IAPPaymentInitiated(std::string_view identifier, std::string_view source);
  // "iap_payment_cancelled": the product identifier and the error text.
  static void IAPPaymentCancelled(std::string_view identifier, std::string_view error);
  // "iap_payment_confirmed", then "in_app_purchase" for the maker's service, which alone carries the
  // receipt (for the server's check; the analytics never log it).
  static void IAPPaymentConfirmed(const Purchase& purchase);
  static void IAPTabOpened(std::int32_t newValue, std::int32_t oldValue);
  // Dollars spent in the store, after and before a purchase.
  static void MoneySpent(const engine::Decimal& newValue, const engine::Decimal& oldValue);
  static void IAPConsumed(std::int32_t newValue, std::int32_t oldValue, std::int32_t sessionCount);
};

}  // namespace isle
