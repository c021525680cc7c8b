/*
 * Copies the section's three values once in the constructor, so the getters never go back to the
 * dictionary. The values are kept as they come; PerformanceMonitor itself raises a window below
 * one.
 */
#include "src/services/performance_monitor/performance_monitor_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

PerformanceMonitorProperties::PerformanceMonitorProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& section = root.GetPropertyDictionary(SectionKey);
  _minimumAcceptableFrameRate = section.GetProperty<float>("minimumAcceptableFrameRate");
  _rollingAverageFrameRateSeconds = section.GetProperty<std::int32_t>("rollingAverageFrameRateSeconds");
  _featureDisabledCooldownSeconds = section.GetProperty<double>("featureDisabledCooldownSeconds");
}

}  // namespace isle
