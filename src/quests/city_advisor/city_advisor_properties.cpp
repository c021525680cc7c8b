/*
 * Fills the advisor's balance data from the "cityAdvisor" dictionary, which holds one nested
 * dictionary for each kind of advice. Each of these is looked up by its key and handed to the
 * per-kind constructor, which takes the switch, the threshold and the priority from it.
 */
#include "src/quests/city_advisor/city_advisor_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// Threshold and priority are read once, here, while Enabled is given the dictionary and its key. A
// threshold of 15 in the data is stored as 0.15.
CityAdvisorAdviceProperties::CityAdvisorAdviceProperties(const IPropertyDictionary& dictionary)
    : Enabled(dictionary, "enabled"),
      ThresholdPercentage(dictionary.GetProperty<float>("thresholdPercentage") / 100.0f),
      Priority(dictionary.GetProperty<std::int32_t>("priority")) {}

namespace {
const IPropertyDictionary& Nested(const IPropertyDictionaryRoot& root, std::string_view key) {
  return root.GetPropertyDictionary("cityAdvisor").GetNestedPropertyDictionary(key);
}
}  // namespace

CityAdvisorProperties::CityAdvisorProperties(const IPropertyDictionaryRoot& root)
    : CommunityAdviceProperties(Nested(root, "CommunityAdvice")),
      CommercialAdviceProperties(Nested(root, "CommercialAdvice")),
      ResidentialAdviceProperties(Nested(root, "ResidentialAdvice")),
      Residential2AdviceProperties(Nested(root, "Residential2Advice")),
      ExpansionAdviceProperties(Nested(root, "ExpansionAdvice")),
      GenericAdviceProperties(Nested(root, "GenericAdvice")) {}

}  // namespace isle
