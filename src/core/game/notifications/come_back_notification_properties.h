// The come-back reminders' balance data (section "comeBackNotification"): when in the day they go
// out, and the rewards that fall due on given days after the first play.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/economy/currencies/reward/reward.h"
#include "src/economy/daily_progress/daily_rewards_notification_mode.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

class BuildingPropertiesList;
class IPropertyDictionary;
class IPropertyDictionaryRoot;

// One present and the day it belongs to, counted from the first play. The values do not change
// through its methods after construction.
class ComeBackRewardProperties {
 public:
  static constexpr std::string_view TypeName = "comebackNotificationReward";

  ComeBackRewardProperties(const IPropertyDictionary& dictionary, const BuildingPropertiesList& buildings);
  ComeBackRewardProperties(isle::Reward reward, std::int32_t days, bool enabled)
      : _reward(std::move(reward)), _days(days), _enabled(enabled) {}

  std::int32_t Days() const { return _days; }
  // Inside this class the plain name Reward means this method, so the type has to be written
  // isle::Reward.
  const isle::Reward& Reward() const { return _reward; }
  // The flag alone is not enough: an entry switched on for day 3 with an empty reward is still not
  // enabled, nor is one with a negative day.
  bool IsEnabled() const { return _enabled && _days >= 0 && !_reward.IsEmpty(); }

 private:
  isle::Reward _reward;
  std::int32_t _days;
  bool _enabled;
};

// Both constructors sort the rewards and there is no setter, so RewardProperties().back() is the
// furthest day whenever HasRewards() is true.
class ComeBackNotificationProperties {
 public:
  static constexpr std::string_view SectionKey = "comeBackNotification";

  ComeBackNotificationProperties(const IPropertyDictionaryRoot& root, const BuildingPropertiesList& buildings);
  ComeBackNotificationProperties(DailyRewardsNotificationMode mode, std::vector<ComeBackRewardProperties> rewards);

  DailyRewardsNotificationMode NotificationMode() const { return _notificationMode; }
  // By days, soonest first.
  const std::vector<ComeBackRewardProperties>& RewardProperties() const { return _rewardProperties; }
  // Counts entries as they stand in the data, including those whose IsEnabled() is false.
  bool HasRewards() const { return !_rewardProperties.empty(); }

 private:
  DailyRewardsNotificationMode _notificationMode;
  std::vector<ComeBackRewardProperties> _rewardProperties;
};

}  // namespace isle
