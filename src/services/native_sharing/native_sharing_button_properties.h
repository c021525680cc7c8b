// Which reward dialogs offer a share button, from the balance data's "nativeSharingButtons".
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace isle {

class IPropertyDictionaryRoot;

enum class NativeSharingButtonType : std::int32_t {
  WheelOfFortune = 0,
  Levelup = 1,
  ChallengeReward = 2,
  TreasureChest = 3,
  AdventCalendarReward = 4,
};

struct NativeSharingButtonProperties {
  static constexpr std::string_view SectionKey = "nativeSharingButtons";

  NativeSharingButtonProperties() = default;
  // Throws PropertiesException when one of the five switches is missing or not a bool.
  explicit NativeSharingButtonProperties(const IPropertyDictionaryRoot& root);

  std::map<NativeSharingButtonType, bool> ButtonEnabledStatus;
};

}  // namespace isle
