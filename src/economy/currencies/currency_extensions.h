// Prices under a sale, and the amounts of a set that the wallet takes now.
#pragma once

#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"

namespace engine {
class Decimal;
}

namespace isle {

class Balance;
class IDiscountEvent;

struct CurrencyExtensions {
  // The price unchanged without a sale.
  static Currency ApplyDiscount(const Currency& currency, const IDiscountEvent* discountEvent);
  // Rounded half to even, yet at least 1: a discounted price never becomes free.
  static Currency ApplyDiscount(const Currency& currency, const engine::Decimal& multiplier);
  // Removes, in place, every amount of a currency the wallet does not report available, and returns
  // the same set.
  static Currencies& RemoveAllUnavailable(Currencies& currencies, const Balance& balance);
};

}  // namespace isle
