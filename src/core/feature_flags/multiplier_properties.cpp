/*
 * Scales amounts and currencies by multipliers from the balance data, where a missing key means
 * one. All the overloads take their factor from GetMultiplier and multiply through
 * SaturatingProduct, so an overflow ends at a limit. They differ in rounding: plain whole numbers,
 * and a currency scaled by one type alone, are rounded up, while the overloads that name a
 * currency type or separate cash and gold round to the nearest. With a factor of 1.12, an amount
 * of 10 becomes 12 in the first group and 11 in the second.
 */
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
    // The limit follows the sign of the true product: different signs give the smallest decimal,
    // equal signs the largest. A zero base cannot get here, as its product does not overflow.
    return base.IsNegative() != multiplier.IsNegative() ? engine::Decimal::MinValue : engine::Decimal::MaxValue;
  }
}

std::int64_t Rounded(std::int64_t base, const engine::Decimal& multiplier, LumoUtilities::RoundingMethod method) {
  // The rounding is done on the decimal, before the conversion to 64 bits, so the chosen method
  // decides about the fraction.
  return LumoUtilities::ToLongSafe(LumoUtilities::Round(SaturatingProduct(base, multiplier), method, 0));
}

bool IsOfType(const Currency& currency, CurrencyType type) {
  return currency.Name() == CurrencyEnumExtensions::ToCurrencyString(type);
}

}  // namespace

MultiplierProperties::MultiplierProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  for (const auto& entry : EnumNames<MultiplierType>::kValues) {
    _multipliers.emplace(entry.value, PersistentProperty<engine::Decimal>(section, entry.name, engine::Decimal::One));
  }
}

// Leaves the map empty, so GetMultiplier falls back to one for each type.
MultiplierProperties MultiplierProperties::CreateEmpty() { return MultiplierProperties(); }

engine::Decimal MultiplierProperties::GetMultiplier(MultiplierType type) const {
  const auto found = _multipliers.find(type);
  return found == _multipliers.end() ? engine::Decimal::One : found->second.Value;
}

std::int64_t MultiplierProperties::MultiplyProperty(std::int64_t base, MultiplierType type) const {
  return Rounded(base, GetMultiplier(type), LumoUtilities::RoundingMethod::Ceiling);
}

std::int32_t MultiplierProperties::MultiplyProperty(std::int32_t base, MultiplierType type) const {
  // Uses the 64-bit overload, so the rounding is the same, and narrows the result at the end.
  return LumoUtilities::ToInt(MultiplyProperty(static_cast<std::int64_t>(base), type));
}

// The decimal overload keeps the fraction; rounding is left to the caller.
engine::Decimal MultiplierProperties::MultiplyProperty(const engine::Decimal& base, MultiplierType type) const {
  return SaturatingProduct(base, GetMultiplier(type));
}

Currencies MultiplierProperties::MultiplyProperty(const Currencies& base, CurrencyType currencyType,
                                                  MultiplierType type) const {
  const std::string name = CurrencyEnumExtensions::ToCurrencyString(currencyType);
  // A set without this currency comes back unchanged, so scaling does not add an entry for it.
  if (!base.Contains(name)) return base;
  Currencies result = base;
  result.SetValue(name, Rounded(base.GetValue(name), GetMultiplier(type), LumoUtilities::RoundingMethod::Nearest));
  return result;
}

Currency MultiplierProperties::MultiplyProperty(const Currency& base, MultiplierType type) const {
  return Currency(base.Name(), Rounded(base.Value(), GetMultiplier(type), LumoUtilities::RoundingMethod::Ceiling));
}

// Picks the multiplier by the currency's own name; anything but cash and gold is returned as it
// is. The calls pass a CurrencyType second, which selects the overload that rounds to the nearest
// and not the one that rounds up.
Currency MultiplierProperties::MultiplyProperty(const Currency& base, MultiplierType cashType,
                                                MultiplierType goldType) const {
  if (IsOfType(base, CurrencyType::Cash)) return MultiplyProperty(base, CurrencyType::Cash, cashType);
  if (IsOfType(base, CurrencyType::Gold)) return MultiplyProperty(base, CurrencyType::Gold, goldType);
  return base;
}

Currency MultiplierProperties::MultiplyProperty(const Currency& base, CurrencyType currencyType,
                                                MultiplierType type) const {
  // A currency of another type passes through unscaled, so callers may hand in any currency
  // without checking it first.
  if (!IsOfType(base, currencyType)) return base;
  return Currency(base.Name(), Rounded(base.Value(), GetMultiplier(type), LumoUtilities::RoundingMethod::Nearest));
}

}  // namespace isle
