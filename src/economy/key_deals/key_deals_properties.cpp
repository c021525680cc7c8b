/*
 * Builds the settings of key deals either from plain values, taken as given, or from a property
 * section, which is read and then checked. A failed check throws out of the constructor, so a
 * caller never holds settings that were read but refused. After that the values are handed out
 * through getters alone.
 */
#include "src/economy/key_deals/key_deals_properties.h"

#include <string>
#include <utility>

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// Checks nothing, so the caller answers for a period of at least 1, an amount of 0 or more and a
// valid price range.
KeyDealsProperties::KeyDealsProperties(std::int32_t unlockLevel, Currency refreshCost, std::int32_t refreshTimeSeconds,
                                       std::int32_t maxLevelsHigherCashBuilding,
                                       std::int32_t maxLevelsHigherGoldBuilding, std::int32_t amount,
                                       Range<engine::Decimal> priceModifierRange)
    : _unlockLevel(unlockLevel),
      _refreshCost(std::move(refreshCost)),
      _refreshTimeSeconds(refreshTimeSeconds),
      _maxLevelsHigherCashBuilding(maxLevelsHigherCashBuilding),
      _maxLevelsHigherGoldBuilding(maxLevelsHigherGoldBuilding),
      _amount(amount),
      _priceModifierRange(priceModifierRange) {}

// The delegated call only gives the members starting values; each is overwritten from the section
// before the checks below look at it.
KeyDealsProperties::KeyDealsProperties(const IPropertyDictionaryRoot& root)
    : KeyDealsProperties(0, Currency::Invalid, 0, 0, 0, 0, {}) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(DictionaryKey);
  _unlockLevel = section.GetProperty<std::int32_t>("unlockLevel");
  _refreshCost = section.GetProperty<Currency>("refreshCost");
  _refreshTimeSeconds = section.GetProperty<std::int32_t>("refreshTimeSeconds");
  _maxLevelsHigherCashBuilding = section.GetProperty<std::int32_t>("maxLevelsHigherCashBuilding");
  _maxLevelsHigherGoldBuilding = section.GetProperty<std::int32_t>("maxLevelsHigherGoldBuilding");
  _amount = section.GetProperty<std::int32_t>("amount");
  _priceModifierRange = section.GetProperty<Range<engine::Decimal>>("priceModifierRange");
  // A period of zero would renew every frame; a negative count or an upside-down range means nothing.
  if (_refreshTimeSeconds < 1) {
    throw PropertiesException("Key deals '" + section.GetFullKey("refreshTimeSeconds") + "' must be at least 1");
  }
  // Zero passes and asks for an empty selection.
  if (_amount < 0) throw PropertiesException("Key deals '" + section.GetFullKey("amount") + "' is negative");
  // The order of the bounds is tested first, then the lower one against zero: 0.8 to 1.2 passes,
  // -0.1 to 1.2 throws. A lower bound of exactly 0 is allowed.
  if (!_priceModifierRange.IsValid() || _priceModifierRange.Minimum < engine::Decimal(0)) {
    throw PropertiesException("Key deals '" + section.GetFullKey("priceModifierRange") + "' is not a range of factors");
  }
}

}  // namespace isle
