/*
 * Reads the reward once at construction, so SubscribeReward only hands out the stored value and no
 * reference to the property root is kept.
 */
#include "src/economy/newsletter/newsletter_properties.h"

#include "src/economy/currencies/currency_property_kinds.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

NewsletterProperties::NewsletterProperties(const IPropertyDictionaryRoot& root)
    : _subscribeReward(root.GetPropertyDictionary(PropertiesBaseKey).GetProperty<Currencies>(SubscribeRewardKey)) {}

}  // namespace isle
