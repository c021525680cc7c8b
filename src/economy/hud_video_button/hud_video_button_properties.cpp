/*
 * Reads the video button's settings out of the property tree. The timing values come from the
 * button's own section, and the nested dictionaries of the reward type in that section become the
 * reward table, one object for each. The values are copied into members while constructing.
 */
#include "src/economy/hud_video_button/hud_video_button_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

HUDVideoButtonRewardProperties::HUDVideoButtonRewardProperties(const IPropertyDictionary& section)
    : _currencyType(section.BaseKey()),
      _minimumAmount(section.GetProperty<std::int32_t>("minimumAmount")),
      _maximumAmount(section.GetProperty<std::int32_t>("maximumAmount")),
      _weight(section.GetProperty<float>("weight")),
      _enabled(section.GetProperty<bool>("enabled")) {}

// The section is looked up by the same key for each member, so all four settings must sit in one
// section.
HUDVideoButtonProperties::HUDVideoButtonProperties(const IPropertyDictionaryRoot& root)
    : _availableIntervalMinutes(root.GetPropertyDictionary(SectionKey).GetProperty<std::int64_t>("availableIntervalMinutes")),
      _availableDurationSeconds(root.GetPropertyDictionary(SectionKey).GetProperty<double>("availableDurationSeconds")),
      _showAfterSeconds(root.GetPropertyDictionary(SectionKey).GetProperty<double>("showAfterSeconds")),
      _rewardProperties(root.GetPropertyDictionary(SectionKey).GetAllNestedPropertyDictionariesWithType(
          HUDVideoButtonRewardProperties::Type,
          [](const IPropertyDictionary& row) { return HUDVideoButtonRewardProperties(row); })) {}

}  // namespace isle
