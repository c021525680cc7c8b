#include "src/core/feature_flags/multiplier_properties.h"

#include <stdexcept>

#include "src/foundations/utilities/lumo_utilities.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// A product beyond the decimal range saturates, so that a huge multiplier from a server caps an
// amount instead of failing the game's start.
engine::Decimal SaturatingProduct(const engine::Decimal& base, const engine::Decimal& multiplier) {
  try {
    return base * multiplier;
  } catch (const std::overflow_error&) {
    return base.IsNegative() != multiplier.IsNegative() ? engine::Decimal::MinValue : engine::Decimal::MaxValue;
  }
}

engine::Decimal Ceiling(const engine::Decimal& value) {
  return LumoUtilities::Round(value, LumoUtilities::RoundingMethod::Ceiling, 0);
}

}  // namespace

MultiplierProperties::MultiplierProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  for (const auto& entry : EnumNames<MultiplierType>::kValues) {
    _multipliers.emplace(entry.value, PersistentProperty<engine::Decimal>(section, entry.name, engine::Decimal::One));
  }
}

MultiplierProperties MultiplierProperties::CreateEmpty() { return MultiplierProperties(); }

engine::Decimal MultiplierProperties::GetMultiplier(MultiplierType type) const {
  const auto found = _multipliers.find(type);
  return found == _multipliers.end() ? engine::Decimal::One : found->second.Value;
}

std::int64_t MultiplierProperties::MultiplyProperty(std::int64_t base, MultiplierType type) const {
  return LumoUtilities::ToLongSafe(Ceiling(SaturatingProduct(base, GetMultiplier(type))));
}

std::int32_t MultiplierProperties::MultiplyProperty(std::int32_t base, MultiplierType type) const {
  return LumoUtilities::ToInt(MultiplyProperty(static_cast<std::int64_t>(base), type));
}

engine::Decimal MultiplierProperties::MultiplyProperty(const engine::Decimal& base, MultiplierType type) const {
  return SaturatingProduct(base, GetMultiplier(type));
}

}  // namespace isle
