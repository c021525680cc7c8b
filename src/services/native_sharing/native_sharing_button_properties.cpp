/*
 * Reads five on/off switches from one section of the balance data into a map keyed by button type.
 * The sharing view later copies that map and looks kinds up in it.
 */
#include "src/services/native_sharing/native_sharing_button_properties.h"

#include <utility>

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

NativeSharingButtonProperties::NativeSharingButtonProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(SectionKey);
  const std::pair<const char*, NativeSharingButtonType> keys[] = {
      {"wheelOfFortuneButtonIsEnabled", NativeSharingButtonType::WheelOfFortune},
      {"levelUpButtonIsEnabled", NativeSharingButtonType::Levelup},
      {"challengeRewardButtonIsEnabled", NativeSharingButtonType::ChallengeReward},
      {"treasureChestButtonIsEnabled", NativeSharingButtonType::TreasureChest},
      {"adventCalendarButtonIsEnabled", NativeSharingButtonType::AdventCalendarReward},
  };
  // Every switch is required: a throw here leaves the constructor, so no half-filled object
  // reaches a caller.
  for (const auto& [key, type] : keys) ButtonEnabledStatus[type] = dictionary.GetProperty<bool>(key);
}

}  // namespace isle
