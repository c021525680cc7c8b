// The trader's balance data: the chain of currencies it trades along, the shares of a wallet it
// asks for or makes up, and per currency the thresholds and bounds that grow with the level.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/decimal.h"

namespace isle {

// Declared only, since this header uses both by reference.
class IPropertyDictionary;
class IPropertyDictionaryRoot;

// The entry of one currency, with its amounts as they stand in the data, before any scaling.
// Pricing code should ask CurrenciesTraderProperties instead, which applies the level and handles
// currencies without an entry.
class CurrenciesTraderCurencyProperties {
 public:
  // Nested dictionaries of this type in the trader's section become currency entries.
  static constexpr std::string_view TypeName = "currenciesTraderCurrency";

  explicit CurrenciesTraderCurencyProperties(const IPropertyDictionary& dictionary);

  const std::string& Currency() const { return _currency; }
  // How much of the next currency in the chain one unit of this one is worth: at 0.1, ten units
  // make one.
  const engine::Decimal& ConversionMultiplier() const { return _conversionMultiplier; }
  const engine::Decimal& MissingCurrencyThreshold() const { return _missingCurrencyThreshold; }
  // A shortage has to be larger than this to lead to an offer; an equal one does not.
  const engine::Decimal& MissingCurrencyMinimumAmount() const { return _missingCurrencyMinimumAmount; }
  const engine::Decimal& ExcessCurrencyThreshold() const { return _excessCurrencyThreshold; }
  // The same strict test applies to the excess.
  const engine::Decimal& ExcessCurrencyMinimumAmount() const { return _excessCurrencyMinimumAmount; }
  // Clamping needs this and the maximum both above 0 after scaling.
  const engine::Decimal& MinimumOfferAmount() const { return _minimumOfferAmount; }
  const engine::Decimal& MaximumOfferAmount() const { return _maximumOfferAmount; }
  // The exponent gained per level, not a percentage: 0.1 multiplies amounts by exp(0.1), about
  // 1.105, for each level.
  const engine::Decimal& ScaleFactor() const { return _scaleFactor; }
  // Levels above this one scale like this one.
  std::int32_t MaxScaleFactorLevel() const { return _maxScaleFactorLevel; }

 private:
  std::string _currency;
  engine::Decimal _conversionMultiplier;
  engine::Decimal _missingCurrencyThreshold;
  engine::Decimal _missingCurrencyMinimumAmount;
  engine::Decimal _excessCurrencyThreshold;
  engine::Decimal _excessCurrencyMinimumAmount;
  engine::Decimal _minimumOfferAmount;
  engine::Decimal _maximumOfferAmount;
  engine::Decimal _scaleFactor;
  std::int32_t _maxScaleFactorLevel;
};

// Read-only once constructed. The plain getters return section values as loaded, while those
// taking a currency and a level look up the entry, scale it and round the result.
class CurrenciesTraderProperties {
 public:
  static constexpr std::string_view SectionKey = "currenciesTrader";
  // Marks a step off the chain. Pricing loops stop on it, so no real currency may carry this name.
  static constexpr std::string_view InvalidCurrency = "Invalid";

  explicit CurrenciesTraderProperties(const IPropertyDictionaryRoot& root);

  std::int32_t UnlockLevel() const { return _unlockLevel; }
  // Ordered from the lowest currency to the highest; the trader sells upward along it.
  const std::vector<std::string>& CurrencyHierarchy() const { return _currencyHierarchy; }
  // The part of a shortage that an offer tries to make up, so 0.5 aims at half of it.
  const engine::Decimal& MissingCurrencyAmountMultiplier() const { return _missingCurrencyAmountMultiplier; }
  // The part of the excess that is asked as a price, rounded down.
  const engine::Decimal& ExcessCurrencyAmountMultiplier() const { return _excessCurrencyAmountMultiplier; }
  // The part of the balance a price may take, unless the currency's minimum offer amount is
  // higher.
  const engine::Decimal& FromCurrencyOwnedAmountMultiplier() const { return _fromCurrencyOwnedAmountMultiplier; }
  double OfferDurationSeconds() const { return _offerDurationSeconds; }
  double RefreshIntervalSecondsMin() const { return _refreshIntervalSecondsMin; }
  double RefreshIntervalSecondsMax() const { return _refreshIntervalSecondsMax; }
  // Limits the split offers made for one price; the currency's place in the chain can limit them
  // further.
  std::int32_t SplitFromCurrenciesIterations() const { return _splitFromCurrenciesIterations; }

  // Each scaled to the level; 0 for a currency the data does not describe.
  engine::Decimal GetMissingCurrencyThreshold(std::string_view currency, std::int32_t level) const;
  engine::Decimal GetMissingCurrencyMinimumAmount(std::string_view currency, std::int32_t level) const;
  engine::Decimal GetExcessCurrencyThreshold(std::string_view currency, std::int32_t level) const;
  engine::Decimal GetExcessCurrencyMinimumAmount(std::string_view currency, std::int32_t level) const;
  engine::Decimal GetMinimumOfferAmount(std::string_view currency, std::int32_t level) const;
  engine::Decimal GetMaximumOfferAmount(std::string_view currency, std::int32_t level) const;
  // An amount at the level taken back to level 0; 0 for an undescribed currency.
  engine::Decimal InverseScale(std::string_view currency, const engine::Decimal& amount, std::int32_t level) const;
  // 1 for an undescribed currency.
  engine::Decimal GetConversionMultiplier(std::string_view currency) const;
  // 0 is the bottom of the chain; -1 means the currency is not in it.
  int GetCurrencyHierarchyIndex(std::string_view currency) const;
  // "Invalid" past either end of the chain.
  std::string GetNextCurrencyInHierarchy(std::string_view currency) const;
  // A currency that is not in the chain also gives "Invalid".
  std::string GetPreviousCurrencyInHierarchy(std::string_view currency) const;

  // Returns a whole amount, rounded the way offer amounts are.
  static engine::Decimal ScaleCurrencyAmount(const engine::Decimal& amount, std::int32_t level, std::int32_t maxLevel,
                                             const engine::Decimal& scaleFactor);
  // Positive for any input, so callers may divide by it.
  static engine::Decimal GetExponentialScale(std::int32_t level, std::int32_t maxLevel,
                                             const engine::Decimal& scaleFactor);

 private:
  // An empty tag that tells the private constructor, which takes the section itself, from the
  // public one, which takes the root.
  struct FromSection {};
  CurrenciesTraderProperties(const IPropertyDictionary& section, FromSection);

  using Field = const engine::Decimal& (CurrenciesTraderCurencyProperties::*)() const;
  // Null for a currency without an entry; each caller picks its own fallback, 0 for amounts and 1
  // for the conversion multiplier.
  const CurrenciesTraderCurencyProperties* Find(std::string_view currency) const;
  engine::Decimal Scaled(std::string_view currency, std::int32_t level, Field field) const;
  // Accepts any index and answers "Invalid" outside the chain, so callers can step by one without
  // checking.
  std::string At(int index) const;

  std::int32_t _unlockLevel;
  std::vector<std::string> _currencyHierarchy;
  engine::Decimal _missingCurrencyAmountMultiplier;
  engine::Decimal _excessCurrencyAmountMultiplier;
  engine::Decimal _fromCurrencyOwnedAmountMultiplier;
  double _offerDurationSeconds;
  double _refreshIntervalSecondsMin;
  double _refreshIntervalSecondsMax;
  std::int32_t _splitFromCurrenciesIterations;
  // The transparent std::less<> lets Find search by string_view without building a string.
  std::map<std::string, CurrenciesTraderCurencyProperties, std::less<>> _currencyProperties;
};

}  // namespace isle
