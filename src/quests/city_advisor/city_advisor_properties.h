// The balance data of the city advisor: per kind of advice whether it may be given, the share by
// which the town must lag before it is, and the order in which the kinds are asked.
#pragma once

#include <cstdint>

#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class CityAdvisorAdviceProperties {
 public:
  explicit CityAdvisorAdviceProperties(const IPropertyDictionary& dictionary);
  CityAdvisorAdviceProperties(bool enabled, float thresholdPercentage, std::int32_t priority)
      : Enabled(enabled), ThresholdPercentage(thresholdPercentage), Priority(priority) {}

  // Read anew on every advice, so a changed value counts at once.
  PersistentProperty<bool> Enabled;
  // A fraction of 1 (the balance data give percent).
  float ThresholdPercentage;
  std::int32_t Priority;
};

class CityAdvisorProperties {
 public:
  // Throws PropertiesException when "cityAdvisor" or one of its keys is missing or malformed.
  explicit CityAdvisorProperties(const IPropertyDictionaryRoot& root);
  struct Values {
    bool enabled;
    float thresholdPercentage;  // a fraction of 1
    std::int32_t priority;
  };
  CityAdvisorProperties(Values community, Values commercial, Values residential, Values residential2,
                        Values expansion, Values generic)
      : CommunityAdviceProperties(community.enabled, community.thresholdPercentage, community.priority),
        CommercialAdviceProperties(commercial.enabled, commercial.thresholdPercentage, commercial.priority),
        ResidentialAdviceProperties(residential.enabled, residential.thresholdPercentage, residential.priority),
        Residential2AdviceProperties(residential2.enabled, residential2.thresholdPercentage, residential2.priority),
        ExpansionAdviceProperties(expansion.enabled, expansion.thresholdPercentage, expansion.priority),
        GenericAdviceProperties(generic.enabled, generic.thresholdPercentage, generic.priority) {}

  CityAdvisorAdviceProperties CommunityAdviceProperties;
  CityAdvisorAdviceProperties CommercialAdviceProperties;
  CityAdvisorAdviceProperties ResidentialAdviceProperties;
  CityAdvisorAdviceProperties Residential2AdviceProperties;
  CityAdvisorAdviceProperties ExpansionAdviceProperties;
  CityAdvisorAdviceProperties GenericAdviceProperties;
};

}  // namespace isle
