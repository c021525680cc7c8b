#include "src/adsanalytics/analytics/iap_analytics_events.h"

#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase.h"

namespace isle {

void IAPAnalyticsEvents::IAPPaymentInitiated(std::string_view identifier, std::string_view source) {
  RecordedAnalytics::Record("iap_payment_initated", identifier, source);
}

void IAPAnalyticsEvents::IAPPaymentCancelled(std::string_view identifier, std::string_view error) {
  RecordedAnalytics::Record("iap_payment_cancelled", identifier, error);
}

void IAPAnalyticsEvents::IAPPaymentConfirmed(const Purchase& purchase) {
  const LumoStoreProduct& product = *purchase.Product;
  RecordedAnalytics::Record("iap_payment_confirmed", product.Identifier, purchase.OrderId, purchase.Source);
  RecordedAnalytics::Record("in_app_purchase", product.Identifier, purchase.TransactionID, product.DollarPrice,
                            product.Price, product.EuroPrice, product.CurrencyCode, product.Title,
                            product.Description, purchase.Receipt);
}

void IAPAnalyticsEvents::IAPTabOpened(std::int32_t newValue, std::int32_t oldValue) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.IAPTabOpened", newValue, oldValue);
}

void IAPAnalyticsEvents::MoneySpent(const engine::Decimal& newValue, const engine::Decimal& oldValue) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.MoneySpent", newValue, oldValue);
}

void IAPAnalyticsEvents::IAPConsumed(std::int32_t newValue, std::int32_t oldValue, std::int32_t sessionCount) {
  RecordedAnalytics::Record("IAPAnalyticsEvents.IAPConsumed", newValue, oldValue, sessionCount);
}

}  // namespace isle
