// The order number inside a purchase receipt: its "Payload", read as JSON, holds "json", read as
// JSON, which holds "orderId".
#pragma once

#include <string>
#include <string_view>

namespace isle {

class IAPOrderIdParser {
 public:
  static constexpr std::string_view PreRegistrationIdentifier = "preorderreward";

  // The transaction identifier when the receipt does not hold an order number.
  static std::string GetOrderId(std::string_view receipt, std::string_view transactionId,
                                std::string_view productIdentifier);
};

}  // namespace isle
