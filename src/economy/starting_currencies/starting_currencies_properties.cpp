/*
 * Reads the starting cash and the three nested A/B tests out of the "startingCurrencies" section
 * once, at construction.
 */
#include "src/economy/starting_currencies/starting_currencies_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// Each initialiser looks the section up for itself. The nested names have to match the data keys,
// as in startingCurrencies.startingGoldAbTest.testId.
StartingCurrenciesProperties::StartingCurrenciesProperties(const IPropertyDictionaryRoot& root)
    : _cashValue(root.GetPropertyDictionary(SectionKey).GetProperty<std::int64_t>("cashValue")),
      _startingGoldAbTestProperties(root.GetPropertyDictionary(SectionKey).GetNestedPropertyDictionary("startingGoldAbTest")),
      _startingCranesAbTestProperties(
          root.GetPropertyDictionary(SectionKey).GetNestedPropertyDictionary("startingCranesAbTest")),
      _startingTemporaryCranesAbTestProperties(
          root.GetPropertyDictionary(SectionKey).GetNestedPropertyDictionary("startingTemporaryCranesAbTest")) {}

}  // namespace isle
