/*
 * Reads the cash pricing values from their section of the balance data and scales the listed costs
 * while loading, so callers get final numbers.
 */
#include "src/grid/expansions/expansion_cost_properties.h"

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/feature_flags/multiplier_type.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

ExpansionCostProperties::ExpansionCostProperties(const IPropertyDictionaryRoot& root,
                                                 const MultiplierProperties& multipliers)
    : ExpansionCostProperties(root.GetPropertyDictionary(SectionKey), multipliers) {}

// The currency has a default of Cash, while the minimum price and the rounding switch must be
// present.
ExpansionCostProperties::ExpansionCostProperties(const IPropertyDictionary& dictionary,
                                                 const MultiplierProperties& multipliers)
    : _costsCurrencyType(dictionary.GetOptionalProperty<CurrencyType>("costsCurrencyType", CurrencyType::Cash)),
      _minimumPrice(dictionary.GetProperty<std::int64_t>("minimumPrice")),
      _applyPriceRounding(dictionary.GetProperty<bool>("applyPriceRounding")) {
  for (std::int64_t cost : dictionary.GetPropertyList<std::int64_t>("costs")) {
    // The multiplier touches the listed costs alone. The minimum price stays as written, so
    // scaling costs down can leave more blocks at the minimum.
    _costs.push_back(multipliers.MultiplyProperty(cost, MultiplierType::ExpansionCashCost));
  }
}

}  // namespace isle
