#include "src/economy/currencies/currency_extensions.h"

#include "engine/base/decimal.h"
#include "src/core/wallet/balance.h"
#include "src/liveops/events/i_discount_event.h"

namespace isle {

Currency CurrencyExtensions::ApplyDiscount(const Currency& currency, const IDiscountEvent* discountEvent) {
  if (discountEvent == nullptr) return currency;
  return ApplyDiscount(currency, discountEvent->DiscountMultiplier());
}

Currency CurrencyExtensions::ApplyDiscount(const Currency& currency, const engine::Decimal& multiplier) {
  return currency.Multiply(multiplier, Currency::RoundingMethod::Nearest).MaxValue(1);
}

Currencies& CurrencyExtensions::RemoveAllUnavailable(Currencies& currencies, const Balance& balance) {
  // A name that is no currency type is looked up as Unknown, which the wallet never offers.
  currencies.RemoveAll([&balance](const Currency& currency) {
    return !balance.IsCurrencyAvailable(currency.ToCurrencyType());
  });
  return currencies;
}

}  // namespace isle
