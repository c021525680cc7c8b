/*
 * Turns the starter pack entries of the balance data into definitions. The constructor that reads
 * a dictionary delegates to the one taking plain values, so the check of the duration there covers
 * parsed definitions and those built in code alike.
 */
#include "src/economy/starter_pack/starter_pack_properties.h"

#include <cmath>
#include <utility>

#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// An empty iapFullPrice is accepted; the running pack then has no full-price product.
StarterPackProperties::StarterPackProperties(const IPropertyDictionary& dictionary)
    : StarterPackProperties(dictionary.GetProperty<bool>("enabled"), dictionary.GetProperty<std::string>("id"),
                            dictionary.GetProperty<std::string>("iap"),
                            dictionary.GetProperty<std::string>("iapFullPrice"),
                            dictionary.GetProperty<double>("durationHours"),
                            dictionary.GetProperty<std::int32_t>("unlockLevel")) {}

StarterPackProperties::StarterPackProperties(bool enabled, std::string id, std::string iap, std::string iapFullPrice,
                                             double durationHours, std::int32_t unlockLevel)
    : _enabled(enabled),
      _id(std::move(id)),
      _iap(std::move(iap)),
      _iapFullPrice(std::move(iapFullPrice)),
      _durationHours(durationHours),
      _unlockLevel(unlockLevel) {
  // The end time is date arithmetic, which throws out of range.
  if (!std::isfinite(_durationHours) || _durationHours <= 0 || _durationHours > 24.0 * 3650) {
    // Uses the member, as the id parameter has been moved from.
    throw PropertiesException("Starter pack '" + _id + "': durationHours must be between 0 and 87600");
  }
}

std::vector<StarterPackProperties> StarterPackProperties::ReadAll(const IPropertyDictionaryRoot& root) {
  return root.GetPropertyDictionariesWithType(
      TypeName, [](const IPropertyDictionary& entry) { return StarterPackProperties(entry); });
}

}  // namespace isle
