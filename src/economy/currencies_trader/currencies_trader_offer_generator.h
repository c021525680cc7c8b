// The two ways the trader finds a price: currencies the wallet holds well beyond a threshold, and
// currencies it lacks, paid for with the currency below them in the chain. A candidate offer pairs
// such a price with the currency it buys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"

namespace isle {

class Balance;
class CurrenciesTraderProperties;

struct CurrenciesTraderOfferCurrencies {
  CurrenciesTraderOfferCurrencies(const Currencies& fromCurrencies, const Currency& toCurrency)
      : FromCurrencies(fromCurrencies), ToCurrencies{toCurrency} {}
  CurrenciesTraderOfferCurrencies(Currencies fromCurrencies, Currencies toCurrencies)
      : FromCurrencies(std::move(fromCurrencies)), ToCurrencies(std::move(toCurrencies)) {}

  std::string ToString() const { return FromCurrencies.ToString() + " -> " + ToCurrencies.ToString(); }

  Currencies FromCurrencies;
  Currencies ToCurrencies;
};

class CurrenciesTraderOfferGenerator {
 public:
  // Both outlive the generator.
  CurrenciesTraderOfferGenerator(const CurrenciesTraderProperties& properties, const Balance& balance)
      : _currenciesTraderProperties(properties), _balance(balance) {}
  virtual ~CurrenciesTraderOfferGenerator() = default;

  virtual std::vector<Currency> GenerateOfferPrices(std::int32_t level) const = 0;

 protected:
  const CurrenciesTraderProperties& _currenciesTraderProperties;
  const Balance& _balance;
};

class CurrenciesTraderExcessCurrenciesOfferGenerator final : public CurrenciesTraderOfferGenerator {
 public:
  using CurrenciesTraderOfferGenerator::CurrenciesTraderOfferGenerator;
  std::vector<Currency> GenerateOfferPrices(std::int32_t level) const override;
};

class CurrenciesTraderMissingCurrenciesOfferGenerator final : public CurrenciesTraderOfferGenerator {
 public:
  using CurrenciesTraderOfferGenerator::CurrenciesTraderOfferGenerator;
  std::vector<Currency> GenerateOfferPrices(std::int32_t level) const override;
};

}  // namespace isle
