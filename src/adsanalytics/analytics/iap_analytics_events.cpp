/*
 * Reports in-app purchase activity twice: each method first passes its values to RecordedAnalytics
 * and then sends through the Analytics facade. The payment methods send a named event with
 * parameters. The counter methods take a value after and before a change and hand both, with a
 * table of thresholds, to LogEventsWhenPassingThreshold. No state is kept between calls, so the
 * caller must supply the right old and new values each time.
 */
#include "src/adsanalytics/analytics/iap_analytics_events.h"

#include <string>

#include "src/adsanalytics/analytics/analytics.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase.h"
#include "src/foundations/utilities/lumo_utilities.h"

namespace isle {

namespace {

// Each entry pairs a threshold with the event name to send for it; the three session tables differ
// in the name alone.
constexpr ConversionEvent kSession1IAPPurchased[] = {{1, "session_1_iap_purchased_1"}};
constexpr ConversionEvent kSession2IAPPurchased[] = {{1, "session_2_iap_purchased_1"}};
constexpr ConversionEvent kSession3IAPPurchased[] = {{1, "session_3_iap_purchased_1"}};
constexpr ConversionEvent kIAPShopOpened[] = {{5, "conv_opened_iap_shop_5_times"}};
constexpr ConversionEvent kMoneySpent[] = {{25, "conv_iap_atleast_25_dollar"}, {50, "conv_iap_atleast_50_dollar"}};

}  // namespace

void IAPAnalyticsEvents::IAPPaymentInitiated(std::string_view identifier, std::string_view source) {
  RecordedAnalytics::Record("iap_payment_initated", identifier, source);
  Analytics::LogEvent("iap_payment_initated",
                      {{"iap_identifier", std::string(identifier)}, {"iap_source", std::string(source)}});
}

void IAPAnalyticsEvents::IAPPaymentCancelled(std::string_view identifier, std::string_view error) {
  RecordedAnalytics::Record("iap_payment_cancelled", identifier, error);
  Analytics::LogEvent("iap_payment_cancelled",
                      {{"iap_identifier", std::string(identifier)}, {"iap_payment_error", std::string(error)}});
}

void IAPAnalyticsEvents::IAPPaymentConfirmed(const Purchase& purchase) {
  // The purchase must have its Product set, as it is dereferenced here without a check.
  const LumoStoreProduct& product = *purchase.Product;
  RecordedAnalytics::Record("iap_payment_confirmed", product.Identifier, purchase.OrderId, purchase.Source);
  Analytics::LogEvent("iap_payment_confirmed", {{"iap_identifier", product.Identifier},
                                                {"transaction_identifier", purchase.OrderId},
                                                {"iap_source", ToAnalyticsValue(purchase.Source)}});
  RecordedAnalytics::Record("in_app_purchase", product.Identifier, purchase.TransactionID, product.DollarPrice,
                            product.Price, product.EuroPrice, product.CurrencyCode, product.Title,
                            product.Description, purchase.Receipt);
  // The receipt goes to the maker's service alone, which checks it.
  constexpr bool sendToFirebase = false;
  Analytics::LogEvent("in_app_purchase",
                      {{"iap_identifier", product.Identifier},
                       {"iap_transaction_id", purchase.TransactionID},
                       {"iap_dollar_price", ToAnalyticsValue(product.DollarPrice)},
                       {"iap_price", ToAnalyticsValue(product.Price)},
                       {"iap_euro_price", ToAnalyticsValue(product.EuroPrice)},
                       {"iap_currency_code", product.CurrencyCode},
                       {"iap_title", product.Title},
                       {"iap_description", product.Description},
                       {"iap_receipt", purchase.Receipt}},
                      sendToFirebase, true);
}

// The parameters come as new, then old, and the recording keeps that order, while the threshold
// call takes old, then new. Swapping them would turn a rise into a fall.
void IAPAnalyticsEvents::IAPTabOpened(std::int32_t newValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.IAPTabOpened", newValue, oldValue);
  Analytics::LogEventsWhenPassingThreshold(kIAPShopOpened, oldValue, newValue);
}

// The thresholds are whole dollars, so both amounts are converted to whole numbers first. A change
// from 20 to 30 spans the entry at 25 but not the one at 50.
void IAPAnalyticsEvents::MoneySpent(const engine::Decimal& newValue, const engine::Decimal& oldValue) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.MoneySpent", newValue, oldValue);
  Analytics::LogEventsWhenPassingThreshold(kMoneySpent, LumoUtilities::ToLongSafe(oldValue),
                                           LumoUtilities::ToLongSafe(newValue));
}

// The call is recorded for any session count, but the conversion events exist for sessions 1 to 3.
// Session 2 reads index 1, the second table; session 0 or 4 sends nothing.
void IAPAnalyticsEvents::IAPConsumed(std::int32_t newValue, std::int32_t oldValue, std::int32_t sessionCount) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.IAPConsumed", newValue, oldValue, sessionCount);
  // The order must follow the session numbers, since the position is the session count minus one.
  // A table added here also needs the upper bound in the condition below raised.
  static const ConversionTable kBySession[] = {kSession1IAPPurchased, kSession2IAPPurchased, kSession3IAPPurchased};
  if (sessionCount >= 1 && sessionCount <= 3) {
    Analytics::LogEventsWhenPassingThreshold(kBySession[sessionCount - 1], oldValue, newValue);
  }
}

}  // namespace isle
