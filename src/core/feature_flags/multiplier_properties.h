// The global multipliers applied to costs, rewards, durations and profit while balance values are
// read. A multiplier without a key in the balance data is 1.
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/decimal.h"
#include "src/core/feature_flags/multiplier_type.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currency_type.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionaryRoot;

class MultiplierProperties {
 public:
  static constexpr std::string_view SectionKey = "multipliers";

  explicit MultiplierProperties(const IPropertyDictionaryRoot& root);
  // Every multiplier 1; event islands use one.
  static MultiplierProperties CreateEmpty();

  engine::Decimal GetMultiplier(MultiplierType type) const;

  // Rounded up; a product beyond the integer's range saturates at its limit.
  std::int64_t MultiplyProperty(std::int64_t base, MultiplierType type) const;
  std::int32_t MultiplyProperty(std::int32_t base, MultiplierType type) const;
  // Not rounded; saturates at the decimal's limits.
  engine::Decimal MultiplyProperty(const engine::Decimal& base, MultiplierType type) const;
  // Only the currency of that type, rounded to nearest; the same set when it lacks that currency.
  Currencies MultiplyProperty(const Currencies& base, CurrencyType currencyType, MultiplierType type) const;
  // Rounded up.
  Currency MultiplyProperty(const Currency& base, MultiplierType type) const;
  // Cash by the cash type, gold by the gold type, rounded to nearest; any other currency unchanged.
  Currency MultiplyProperty(const Currency& base, MultiplierType cashType, MultiplierType goldType) const;
  // Rounded to nearest when the currency is of that type, else unchanged.
  Currency MultiplyProperty(const Currency& base, CurrencyType currencyType, MultiplierType type) const;

 private:
  MultiplierProperties() = default;

  std::map<MultiplierType, PersistentProperty<engine::Decimal>> _multipliers;
};

}  // namespace isle
