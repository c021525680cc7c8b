// The trader's pricing: which exchanges it can offer for the wallet as it is, each amount kept to
// two significant digits and within the bounds of the balance data.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "src/core/wallet/balance.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/foundations/utilities/lumo_utilities.h"

namespace isle {

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
engine::Decimal RoundHalfToEven(const engine::Decimal& value) {
  return engine::Decimal::Round(value, engine::MidpointRounding::ToEven);
}

}  // namespace

// Counts the digits of the whole amount and rounds to a power of ten chosen from that count. 12345
// has five digits, so it is rounded to thousands and gives 12000.
std::int64_t CurrenciesTrader::RoundCurrencyAmount(const engine::Decimal& amount) {
  const engine::Decimal whole = RoundHalfToEven(amount);
  std::string text = whole.ToString();
  if (const std::size_t point = text.find('.'); point != std::string::npos) text.resize(point);
  const int n = static_cast<int>(text.size());
  // The n / 2 term matters for two digits, where it makes e 1 instead of 0: 14 becomes 10. One
  // digit gives e = 0 and stays as it is.
  const int e = std::max({0, n - 2, n / 2});
  const engine::Decimal d = engine::Decimal::FromDouble(std::pow(10.0, e));
  // Divides the unrounded amount, so it is not rounded twice: 14.6 gives 1.46 and then 10, whereas
  // the whole value 15 would give 1.5 and then 20.
  return LumoUtilities::ToLongSafe(RoundHalfToEven(amount / d) * d);
}

engine::Decimal CurrenciesTrader::ClampCurrencyAmount(std::string_view currency, const engine::Decimal& amount,
                                                      std::int32_t level) const {
  const engine::Decimal min = _properties.GetMinimumOfferAmount(currency, level);
  const engine::Decimal max = _properties.GetMaximumOfferAmount(currency, level);
  // A bound that is absent from the data, or a currency without an entry, reads as 0 and turns
  // clamping off altogether.
  if (min <= engine::Decimal::Zero || max <= engine::Decimal::Zero) return amount;
  const engine::Decimal owned =
      RoundHalfToEven(engine::Decimal(_balance.GetValue(currency)) * _properties.FromCurrencyOwnedAmountMultiplier());
  const engine::Decimal cap = std::min(max, owned);
  // The minimum wins over the cap. With bounds of 50 and 1000 and an owned share of 300, an amount
  // of 400 becomes 300 and 20 becomes 50; with an owned share of 30 the result is 50, more than
  // that share.
  return std::max(min, std::min(amount, cap));
}

// Takes the amount back to level 0 and then climbs the chain, multiplying at each step. With a
// scale of 1 and multipliers of 0.1 and 0.5, 200 becomes 20 and then 10 two currencies up. The
// result is at least 1.
engine::Decimal CurrenciesTrader::ConvertFromCurrencyAmountToToCurrencyAmount(std::string_view fromCurrency,
                                                                              const engine::Decimal& amount,
                                                                              std::string_view toCurrency,
                                                                              std::int32_t level) const {
  engine::Decimal a = _properties.InverseScale(fromCurrency, amount, level);
  std::string from(fromCurrency);
  // The body runs before the test, so the source currency's own multiplier is applied at least
  // once. The second condition ends the climb when the target does not lie above the source.
  do {
    a = a * _properties.GetConversionMultiplier(from);
    from = _properties.GetNextCurrencyInHierarchy(from);
  } while (from != toCurrency && from != CurrenciesTraderProperties::InvalidCurrency);
  return std::max(engine::Decimal::One, RoundHalfToEven(a));
}

CurrenciesTraderOfferCurrencies CurrenciesTrader::CalculateOffer(const Currencies& price, std::string_view toCurrency,
                                                                 std::int32_t level) const {
  Currencies from;
  engine::Decimal total = engine::Decimal::Zero;
  for (std::size_t i = 0; i < price.KeyCount(); ++i) {
    const Currency currency = price.GetCurrencyAt(i);
    // Clamped first, then rounded. The minimum and maximum come already rounded, so an amount held
    // to either stays put, while one held to the owned share may still move, as from 155 to 160.
    // The floor of 1 keeps a tiny share from becoming a price of 0.
    const std::int64_t a =
        std::max<std::int64_t>(1, RoundCurrencyAmount(ClampCurrencyAmount(currency.Name(), engine::Decimal(currency.Value()), level)));
    from.SetValue(currency.Name(), a);
    // Converts the rounded amount, so the player is paid for what is really charged.
    total += ConvertFromCurrencyAmountToToCurrencyAmount(currency.Name(), engine::Decimal(a), toCurrency, level);
  }
  return CurrenciesTraderOfferCurrencies(from, Currency(std::string(toCurrency), RoundCurrencyAmount(total)));
}

std::vector<CurrenciesTraderOfferCurrencies> CurrenciesTrader::GenerateOffers(std::string_view priceCurrency,
                                                                              std::int64_t priceAmount,
                                                                              std::int32_t level) const {
  std::vector<CurrenciesTraderOfferCurrencies> offers;
  const std::string to = _properties.GetNextCurrencyInHierarchy(priceCurrency);
  offers.push_back(CalculateOffer(Currencies{Currency(std::string(priceCurrency), priceAmount)}, to, level));
  // The index is the number of currencies below the price currency, so a split never needs more
  // than exist. Index 2 with 5 iterations gives k = 2: splits for i = 2 and 3, three offers in
  // all. Index 0, or -1 for a currency outside the chain, gives no split.
  const int k = std::min(_properties.GetCurrencyHierarchyIndex(priceCurrency), _properties.SplitFromCurrenciesIterations());
  // Split offer i asks for a share 1/i of the price and makes up the rest in the currencies below it.
  for (int i = 2; i <= k + 1; ++i) {
    Currencies price;
    std::string c(priceCurrency);
    // Integer division drops the remainder: 100 split three ways starts at 33.
    std::int64_t amount = priceAmount / i;
    bool bottom = false;
    for (int step = 0; step < i; ++step) {
      price.SetValue(c, amount);
      const engine::Decimal m = _properties.GetConversionMultiplier(c);
      // Ends this split before a division by zero; the currencies gathered so far still make an
      // offer.
      if (m <= engine::Decimal::Zero) break;
      amount = LumoUtilities::ToLongSafe(engine::Decimal(amount) / m);
      c = _properties.GetPreviousCurrencyInHierarchy(c);
      bottom = c == CurrenciesTraderProperties::InvalidCurrency;
      if (bottom) break;
    }
    offers.push_back(CalculateOffer(price, to, level));
    if (bottom) break;
  }
  return offers;
}

// Offers keep the order of the generators and of their prices, with the unsplit offer ahead of its
// splits. Equal offers are not merged here.
std::vector<CurrenciesTraderOfferCurrencies> CurrenciesTrader::CollectAvailableOffers(std::int32_t level) const {
  std::vector<CurrenciesTraderOfferCurrencies> offers;
  for (const CurrenciesTraderOfferGenerator* generator : _offerGenerators) {
    for (const Currency& price : generator->GenerateOfferPrices(level)) {
      std::vector<CurrenciesTraderOfferCurrencies> generated = GenerateOffers(price.Name(), price.Value(), level);
      offers.insert(offers.end(), std::make_move_iterator(generated.begin()), std::make_move_iterator(generated.end()));
    }
  }
  return offers;
}

}  // namespace isle
