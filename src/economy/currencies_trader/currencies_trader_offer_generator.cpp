/*
 * Turns the wallet's balances into prices by walking the currency chain. One generator prices what
 * the wallet holds in excess, to be traded for the next currency up; the other prices a shortage
 * in the currency just below, so that the same step up buys what is missing. The amounts are still
 * raw: CurrenciesTrader clamps and rounds them later.
 */
#include "src/economy/currencies_trader/currencies_trader_offer_generator.h"

#include "src/core/wallet/balance.h"
#include "src/economy/currencies_trader/currencies_trader_properties.h"
#include "src/foundations/utilities/lumo_utilities.h"

namespace isle {

std::vector<Currency> CurrenciesTraderExcessCurrenciesOfferGenerator::GenerateOfferPrices(std::int32_t level) const {
  std::vector<Currency> prices;
  const std::vector<std::string>& hierarchy = _currenciesTraderProperties.CurrencyHierarchy();
  // The last currency has nothing above it to buy.
  for (std::size_t i = 0; i + 1 < hierarchy.size(); ++i) {
    const std::string& currency = hierarchy[i];
    const engine::Decimal excess = engine::Decimal(_balance.GetValue(currency)) -
                                   _currenciesTraderProperties.GetExcessCurrencyThreshold(currency, level);
    // An excess equal to the minimum is skipped too. With a balance of 1500, a threshold of 1000,
    // a minimum of 200 and a multiplier of 0.5, the excess is 500 and the price 250.
    if (excess <= _currenciesTraderProperties.GetExcessCurrencyMinimumAmount(currency, level)) continue;
    const std::int64_t whole = LumoUtilities::ToLongSafe(excess);
    prices.emplace_back(currency, Currency::Multiply(whole, _currenciesTraderProperties.ExcessCurrencyAmountMultiplier(),
                                                     Currency::RoundingMethod::Floor));
  }
  return prices;
}

std::vector<Currency> CurrenciesTraderMissingCurrenciesOfferGenerator::GenerateOfferPrices(std::int32_t level) const {
  std::vector<Currency> prices;
  const std::vector<std::string>& hierarchy = _currenciesTraderProperties.CurrencyHierarchy();
  // Starts at 1 because the first currency has none below it to pay with.
  for (std::size_t i = 1; i < hierarchy.size(); ++i) {
    const std::string& currency = hierarchy[i];
    const engine::Decimal missing = _currenciesTraderProperties.GetMissingCurrencyThreshold(currency, level) -
                                    engine::Decimal(_balance.GetValue(currency));
    if (missing <= _currenciesTraderProperties.GetMissingCurrencyMinimumAmount(currency, level)) continue;
    const std::string previous = _currenciesTraderProperties.GetPreviousCurrencyInHierarchy(currency);
    const engine::Decimal multiplier = _currenciesTraderProperties.GetConversionMultiplier(previous);
    // A described currency without a conversion multiplier reads as 0, which must not reach the
    // division.
    if (multiplier <= engine::Decimal::Zero) continue;
    // With 60 missing, an amount multiplier of 0.5 and a conversion multiplier of 0.1, the price
    // is 60 * 0.5 / 0.1 = 300.
    prices.emplace_back(previous, LumoUtilities::ToLongSafe(
                                      missing * _currenciesTraderProperties.MissingCurrencyAmountMultiplier() / multiplier));
  }
  return prices;
}

}  // namespace isle
