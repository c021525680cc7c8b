// Balance data of daily progress (section "dailyProgress"): the level that opens it, the fixed
// rewards by day, and what follows them at a fixed day interval.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "src/economy/currencies/currency.h"
#include "src/economy/daily_progress/daily_rewards_notification_mode.h"

namespace isle {

class IPropertyDictionary;
class IPropertyDictionaryRoot;

class DailyProgressRewardProperties {
 public:
  static constexpr std::string_view TypeName = "dailyProgressReward";

  explicit DailyProgressRewardProperties(const IPropertyDictionary& dictionary);
  DailyProgressRewardProperties(bool enabled, std::int32_t target, isle::Currency reward)
      : _isEnabled(enabled), _target(target), _reward(std::move(reward)) {}

  bool IsEnabled() const { return _isEnabled && _target > 0; }
  std::int32_t Target() const { return _target; }
  // What the player gets after watching the video.
  const isle::Currency& Reward() const { return _reward; }

 private:
  bool _isEnabled;
  std::int32_t _target;
  isle::Currency _reward;
};

class DailyProgressManagerProperties {
 public:
  static constexpr std::string_view SectionKey = "dailyProgress";

  // Throws PropertiesException for a missing key, no enabled fixed reward, no streak reward or a
  // streak increment below 1 (the day numbers must keep growing).
  explicit DailyProgressManagerProperties(const IPropertyDictionaryRoot& root);
  DailyProgressManagerProperties(std::int32_t unlockLevel, DailyRewardsNotificationMode mode,
                                 std::int32_t notificationPreSeconds, std::vector<isle::Currency> randomStreakRewards,
                                 std::int32_t randomStreakTargetIncrement,
                                 std::vector<DailyProgressRewardProperties> rewards);

  std::int32_t UnlockLevel() const { return _unlockLevel; }
  DailyRewardsNotificationMode NotificationMode() const { return _notificationMode; }
  std::int32_t NotificationPreSeconds() const { return _notificationPreSeconds; }
  const std::vector<isle::Currency>& RandomStreakRewards() const { return _randomStreakRewards; }
  std::int32_t RandomStreakTargetIncrement() const { return _randomStreakTargetIncrement; }
  // Enabled entries only, by target.
  const std::vector<DailyProgressRewardProperties>& DeterminedRewards() const { return _determinedRewards; }

 private:
  void Check() const;

  std::int32_t _unlockLevel;
  DailyRewardsNotificationMode _notificationMode;
  std::int32_t _notificationPreSeconds;
  std::vector<isle::Currency> _randomStreakRewards;
  std::int32_t _randomStreakTargetIncrement;
  std::vector<DailyProgressRewardProperties> _determinedRewards;
};

}  // namespace isle
