/*
 * Unpacks three JSON texts nested as strings in one another, and returns the transaction id as
 * soon as one level cannot be read.
 */
#include "src/economy/iap/iap_order_id_parser.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace isle {

namespace {

// Parsing with exceptions off turns malformed text into a discarded value, which is not an object,
// so bad JSON, a missing key and a value of another type all end as nullopt.
std::optional<std::string> StringMember(std::string_view text, const char* key) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  const auto found = json.find(key);
  if (found == json.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

std::string IAPOrderIdParser::GetOrderId(std::string_view receipt, std::string_view transactionId,
                                         std::string_view productIdentifier) {
  if (std::optional<std::string> payload = StringMember(receipt, "Payload")) {
    if (std::optional<std::string> json = StringMember(*payload, "json")) {
      if (std::optional<std::string> orderId = StringMember(*json, "orderId")) return *orderId;
    }
  }
  // A product whose identifier contains the marker takes the same fallback, but without an error
  // in the log.
  if (productIdentifier.find(PreRegistrationIdentifier) == std::string_view::npos) {
    // The receipt itself stays out of the log: it is proof of purchase.
    engine::Log::Error("Failed to extract 'orderId' from purchase receipt. Fallback to TransactionID.\nTransactionID: " +
                       std::string(transactionId));
  }
  return std::string(transactionId);
}

}  // namespace isle
