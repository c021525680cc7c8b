/*
 * Reads the three limits for asking from one section of the balance data.
 */
#include "src/services/rating_requester/rating_requester_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

RatingRequesterProperties::RatingRequesterProperties(const IPropertyDictionaryRoot& root) {
  // Each limit is read without a fallback, so a missing one throws instead of leaving the default
  // 0, which would loosen the rule.
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(SectionKey);
  MinimumLevel = dictionary.GetProperty<std::int32_t>("minimumLevel");
  MinimumSessionLengthSeconds = dictionary.GetProperty<std::int32_t>("minimumSessionLengthSeconds");
  DelayAfterRatingDays = dictionary.GetProperty<std::int32_t>("delayAfterRatingDays");
}

}  // namespace isle
