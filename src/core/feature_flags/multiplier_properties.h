// The global multipliers applied to costs, rewards, durations and profit while balance values are
// read. A multiplier without a key in the balance data is 1.
#pragma once

#include <cstdint>
#include <map>

#include "engine/base/decimal.h"
#include "src/core/feature_flags/multiplier_type.h"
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

 private:
  MultiplierProperties() = default;

  std::map<MultiplierType, PersistentProperty<engine::Decimal>> _multipliers;
};

}  // namespace isle
