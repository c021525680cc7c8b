/*
 * Runs GetOrderId over a table of receipts and checks the returned id, whether an error was
 * logged, and that the error never contains the receipt.
 */
#include "src/economy/iap/iap_order_id_parser.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/testing/log_capture.h"

namespace isle {
namespace {

using engine::LogLevel;

// Each level is dumped to text before it is nested, because the parser expects strings holding
// JSON, not nested objects.
std::string Receipt(const nlohmann::json& order) {
  const nlohmann::json payload = {{"json", order.dump()}, {"signature", "sig"}};
  return nlohmann::json{{"Store", "Local"}, {"Payload", payload.dump()}}.dump();
}

TEST(IAPOrderIdParserTest, ReadsTheNestedOrderNumberOrFallsBackToTheTransaction) {
  struct Case {
    std::string receipt;
    const char* product;
    const char* orderId;
    bool logged;
  };
  // The numeric 1234 falls back just as a missing key does. The last two rows share a receipt and
  // differ in the product, which alone decides the logging.
  const Case cases[] = {
      {Receipt({{"orderId", "GPA.1234"}}), "com.gold", "GPA.1234", false},
      {Receipt({{"orderId", 1234}}), "com.gold", "T-1", true},
      {Receipt({{"purchaseState", 0}}), "com.gold", "T-1", true},
      {R"({"Payload":"not json"})", "com.gold", "T-1", true},
      {"secret-receipt-text", "com.gold", "T-1", true},
      {"secret-receipt-text", "com.isletown.preorderreward", "T-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.receipt);
    engine::testing::LogCapture log;
    EXPECT_EQ(IAPOrderIdParser::GetOrderId(c.receipt, "T-1", c.product), c.orderId);
    EXPECT_EQ(log.Any(LogLevel::Error), c.logged);
    EXPECT_FALSE(log.Contains(LogLevel::Error, c.receipt));  // a receipt is never logged
  }
}

}  // namespace
}  // namespace isle
