/*
 * Reads the trader's section once, checks it, and then answers lookups from memory. Amounts that
 * depend on the level go from a public getter through Scaled, which finds the currency's entry, to
 * ScaleCurrencyAmount, which multiplies by an exponential scale and rounds. InverseScale divides
 * by that same scale, so the two directions must change together. Moves along the chain turn a
 * name into an index, step by one and let At handle the ends.
 */
#include "src/economy/currencies_trader/currencies_trader_properties.h"

#include <algorithm>
#include <cmath>

#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// An absent value reads as 0, and the pricing code gives that a meaning: a bound of 0 turns
// clamping off, and a scale factor of 0 gives a scale of exp(0) = 1.
engine::Decimal Optional(const IPropertyDictionary& dictionary, std::string_view key) {
  return dictionary.GetOptionalProperty<engine::Decimal>(key, engine::Decimal::Zero);
}

}  // namespace

// The currency's name is the key of its own dictionary, not a value inside it. Growth with the
// level needs both scaleFactor and maxScaleFactorLevel: with either left at 0, the scale stays 1
// from level 0 up.
CurrenciesTraderCurencyProperties::CurrenciesTraderCurencyProperties(const IPropertyDictionary& dictionary)
    : _currency(dictionary.BaseKey()),
      _conversionMultiplier(Optional(dictionary, "conversionMultiplier")),
      _missingCurrencyThreshold(Optional(dictionary, "missingCurrencyThreshold")),
      _missingCurrencyMinimumAmount(Optional(dictionary, "missingCurrencyMinimumAmount")),
      _excessCurrencyThreshold(Optional(dictionary, "excessCurrencyThreshold")),
      _excessCurrencyMinimumAmount(Optional(dictionary, "excessCurrencyMinimumAmount")),
      _minimumOfferAmount(Optional(dictionary, "minimumOfferAmount")),
      _maximumOfferAmount(Optional(dictionary, "maximumOfferAmount")),
      _scaleFactor(Optional(dictionary, "scaleFactor")),
      _maxScaleFactorLevel(dictionary.GetOptionalProperty<std::int32_t>("maxScaleFactorLevel", 0)) {}

// Delegates so that the section is looked up once and all members can be initialised from it.
CurrenciesTraderProperties::CurrenciesTraderProperties(const IPropertyDictionaryRoot& root)
    : CurrenciesTraderProperties(root.GetPropertyDictionary(SectionKey), FromSection{}) {}

// These values are read without a default, unlike those of the single currencies. The chain is not
// compared with the currency entries: a name in it without an entry is accepted, and then has
// thresholds of 0 and a conversion multiplier of 1.
CurrenciesTraderProperties::CurrenciesTraderProperties(const IPropertyDictionary& section, FromSection)
    : _unlockLevel(section.GetProperty<std::int32_t>("unlockLevel")),
      _currencyHierarchy(section.GetPropertyList<std::string>("currencyHierarchy")),
      _missingCurrencyAmountMultiplier(section.GetProperty<engine::Decimal>("missingCurrencyAmountMultiplier")),
      _excessCurrencyAmountMultiplier(section.GetProperty<engine::Decimal>("excessCurrencyAmountMultiplier")),
      _fromCurrencyOwnedAmountMultiplier(section.GetProperty<engine::Decimal>("fromCurrencyOwnedAmountMultiplier")),
      _offerDurationSeconds(section.GetProperty<double>("offerDurationSeconds")),
      _refreshIntervalSecondsMin(section.GetProperty<double>("refreshIntervalSecondsMin")),
      _refreshIntervalSecondsMax(section.GetProperty<double>("refreshIntervalSecondsMax")),
      _splitFromCurrenciesIterations(section.GetProperty<std::int32_t>("splitFromCurrenciesIterations")) {
  // Durations become date arithmetic and the interval an integer draw: both must stay in range.
  auto checkSeconds = [&](double value, std::string_view key) {
    // The finite test is needed for NaN, which would pass both comparisons. The limits themselves,
    // 0 and 1000000000, are accepted, and the upper one still fits a 32-bit integer.
    if (!std::isfinite(value) || value < 0 || value > 1e9) {
      throw PropertiesException("'" + std::string(SectionKey) + "." + std::string(key) +
                                "' must be between 0 and 1000000000 seconds");
    }
  };
  checkSeconds(_offerDurationSeconds, "offerDurationSeconds");
  checkSeconds(_refreshIntervalSecondsMin, "refreshIntervalSecondsMin");
  checkSeconds(_refreshIntervalSecondsMax, "refreshIntervalSecondsMax");
  section.GetAllNestedPropertyDictionariesWithType(CurrenciesTraderCurencyProperties::TypeName,
                                                   [&](const IPropertyDictionary& entry) {
                                                     CurrenciesTraderCurencyProperties currency(entry);
                                                     // Copied before the entry is moved into the map,
                                                     // since the error text still needs the name.
                                                     const std::string name = currency.Currency();
                                                     // emplace leaves an existing entry alone and reports
                                                     // false, so a second description stops the loading
                                                     // instead of being silently dropped.
                                                     if (!_currencyProperties.emplace(name, std::move(currency)).second) {
                                                       throw PropertiesException("Currency '" + name +
                                                                                 "' is described twice in '" +
                                                                                 std::string(SectionKey) + "'");
                                                     }
                                                     return 0;
                                                   });
}

// The pointer leads into the map, which is filled in the constructor and not changed by any method
// here, so it holds as long as this object does.
const CurrenciesTraderCurencyProperties* CurrenciesTraderProperties::Find(std::string_view currency) const {
  auto found = _currencyProperties.find(currency);
  return found == _currencyProperties.end() ? nullptr : &found->second;
}

// The shared path of the six getters below; field selects which value of the entry is scaled. A
// value of 100 at level 10, with a highest scaling level of 5 and a factor of 0.1, becomes 100 *
// exp(0.5), about 164.9, and is rounded to 160.
engine::Decimal CurrenciesTraderProperties::Scaled(std::string_view currency, std::int32_t level, Field field) const {
  const CurrenciesTraderCurencyProperties* properties = Find(currency);
  if (properties == nullptr) return engine::Decimal::Zero;
  return ScaleCurrencyAmount((properties->*field)(), level, properties->MaxScaleFactorLevel(),
                             properties->ScaleFactor());
}

// With 0 for an undescribed currency, a wallet that is not overdrawn is never short of it.
engine::Decimal CurrenciesTraderProperties::GetMissingCurrencyThreshold(std::string_view currency,
                                                                        std::int32_t level) const {
  return Scaled(currency, level, &CurrenciesTraderCurencyProperties::MissingCurrencyThreshold);
}

engine::Decimal CurrenciesTraderProperties::GetMissingCurrencyMinimumAmount(std::string_view currency,
                                                                            std::int32_t level) const {
  return Scaled(currency, level, &CurrenciesTraderCurencyProperties::MissingCurrencyMinimumAmount);
}

// With 0 for an undescribed currency, its whole balance counts as excess.
engine::Decimal CurrenciesTraderProperties::GetExcessCurrencyThreshold(std::string_view currency,
                                                                       std::int32_t level) const {
  return Scaled(currency, level, &CurrenciesTraderCurencyProperties::ExcessCurrencyThreshold);
}

engine::Decimal CurrenciesTraderProperties::GetExcessCurrencyMinimumAmount(std::string_view currency,
                                                                           std::int32_t level) const {
  return Scaled(currency, level, &CurrenciesTraderCurencyProperties::ExcessCurrencyMinimumAmount);
}

// Scaling rounds to whole amounts, so a scaled minimum of 0.5 or less becomes 0 and turns clamping
// off.
engine::Decimal CurrenciesTraderProperties::GetMinimumOfferAmount(std::string_view currency, std::int32_t level) const {
  return Scaled(currency, level, &CurrenciesTraderCurencyProperties::MinimumOfferAmount);
}

engine::Decimal CurrenciesTraderProperties::GetMaximumOfferAmount(std::string_view currency, std::int32_t level) const {
  return Scaled(currency, level, &CurrenciesTraderCurencyProperties::MaximumOfferAmount);
}

engine::Decimal CurrenciesTraderProperties::InverseScale(std::string_view currency, const engine::Decimal& amount,
                                                         std::int32_t level) const {
  const CurrenciesTraderCurencyProperties* properties = Find(currency);
  if (properties == nullptr) return engine::Decimal::Zero;
  const engine::Decimal scale = GetExponentialScale(level, properties->MaxScaleFactorLevel(), properties->ScaleFactor());
  // Rounding in both directions makes this an approximate inverse. At a scale of exp(0.5), 160
  // gives about 97, which is rounded to 100.
  return engine::Decimal(CurrenciesTrader::RoundCurrencyAmount(amount / scale));
}

// An entry without a conversionMultiplier gives 0, not 1, so code that divides by the result must
// test it first.
engine::Decimal CurrenciesTraderProperties::GetConversionMultiplier(std::string_view currency) const {
  const CurrenciesTraderCurencyProperties* properties = Find(currency);
  return properties == nullptr ? engine::Decimal::One : properties->ConversionMultiplier();
}

// Counts from 0 at the bottom of the chain and gives -1 for a name that is not in it. A name
// listed twice is found at its first place, so names need to be distinct for steps along the chain
// to work.
int CurrenciesTraderProperties::GetCurrencyHierarchyIndex(std::string_view currency) const {
  auto found = std::find(_currencyHierarchy.begin(), _currencyHierarchy.end(), currency);
  return found == _currencyHierarchy.end() ? -1 : static_cast<int>(found - _currencyHierarchy.begin());
}

std::string CurrenciesTraderProperties::At(int index) const {
  // The index is signed so that a step below the bottom arrives as -1; it has to be caught before
  // the cast, which would turn it into a huge position.
  if (index < 0 || index >= static_cast<int>(_currencyHierarchy.size())) return std::string(InvalidCurrency);
  return _currencyHierarchy[static_cast<std::size_t>(index)];
}

std::string CurrenciesTraderProperties::GetNextCurrencyInHierarchy(std::string_view currency) const {
  // For the top currency the index equals the size of the chain, which At answers with "Invalid".
  return At(GetCurrencyHierarchyIndex(currency) + 1);
}

std::string CurrenciesTraderProperties::GetPreviousCurrencyInHierarchy(std::string_view currency) const {
  const int index = GetCurrencyHierarchyIndex(currency);
  return index < 0 ? std::string(InvalidCurrency) : At(index - 1);
}

// Rounds after multiplying, so even at a scale of 1 the result is a rounded figure: 123 gives 120.
engine::Decimal CurrenciesTraderProperties::ScaleCurrencyAmount(const engine::Decimal& amount, std::int32_t level,
                                                                std::int32_t maxLevel,
                                                                const engine::Decimal& scaleFactor) {
  return engine::Decimal(
      CurrenciesTrader::RoundCurrencyAmount(amount * GetExponentialScale(level, maxLevel, scaleFactor)));
}

// Growth stops at maxLevel. Level 30 with a maximum of 20 and a factor of 0.05 gives exp(20 *
// 0.05), about 2.718, the same as level 20.
engine::Decimal CurrenciesTraderProperties::GetExponentialScale(std::int32_t level, std::int32_t maxLevel,
                                                                const engine::Decimal& scaleFactor) {
  // Multiplied as decimals, so that a factor such as 0.1 gathers no binary error before exp is
  // taken.
  const double exponent = (engine::Decimal(std::min(level, maxLevel)) * scaleFactor).ToDouble();
  // Held within what a decimal amount can carry, and never zero, since amounts are divided by it.
  const double scale = std::exp(std::clamp(exponent, -40.0, 40.0));
  return engine::Decimal::FromDouble(scale);
}

}  // namespace isle
