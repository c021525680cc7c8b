// Reminders that ask an absent player to come back, and presents earned by staying away. Each time
// the game leaves the foreground the plan is made afresh: reward reminders while the balance data
// has rewards ahead, else six repeat reminders. Rewards whose moment passed wait, saved, until the
// player collects them from one reward popup.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/lifetime.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/services/localization/localized_string.h"
#include "src/services/notifications/notification_data.h"
#include "src/core/game/notifications/scheduled_come_back_reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class BuildingPropertiesList;
class ComeBackNotificationProperties;
class DailyFirstAppOpenTracker;
class FeatureFlagProperties;
class GameStats;
class LocalNotificationManager;
class PopupManager;
class ReceiveRewardPopupRequest;

class ComeBackNotificationsManager final : public IStorable, public INotificationProvider {
 public:
  static constexpr double DefaultScheduleTime = 12.0;
  static constexpr std::string_view ScheduledRewardsKey = "ScheduledRewards";
  static constexpr std::string_view PendingRewardKey = "PendingReward";

  // The trusted clock gives the base moment; delays and days are counted on the device's clock, as
  // the device shows them (empty: the device clock the trusted clock reads). random: uniform in
  // [0, 1); empty for the shared generator.
  struct Clocks {
    const AntiCheatDateTime& trusted;
    std::function<engine::DateTime()> deviceUtcNow{};
    std::function<double()> random{};
  };

  // Everything given outlives the manager.
  ComeBackNotificationsManager(LocalNotificationManager& localNotificationManager, StorageDictionary storage,
                               const ComeBackNotificationProperties& notificationProperties,
                               const BuildingPropertiesList& buildingPropertiesList,
                               const FeatureFlagProperties& featureFlagProperties, const GameStats& gameStats,
                               PopupManager& popupManager, const DailyFirstAppOpenTracker& dailyFirstAppOpenTracker,
                               Clocks clocks);
  ~ComeBackNotificationsManager() override;
  ComeBackNotificationsManager(const ComeBackNotificationsManager&) = delete;
  ComeBackNotificationsManager& operator=(const ComeBackNotificationsManager&) = delete;

  StorageDictionary Serialize() const override;
  std::vector<NotificationData> GetNotifications() const override;
  void ApplicationPaused(bool paused);
  void GiveEarnedRewards();

  bool AreRewardNotificationsActive() const;
  bool HasRewardNotificationsLeftToShow() const;
  const std::vector<ScheduledComeBackReward>& ScheduledRewards() const { return _scheduledRewards; }
  const Reward& PendingReward() const { return _pendingReward; }

 private:
  engine::DateTime DeviceUtcNow() const;
  std::int64_t GetDaysSinceFirstSession() const;
  std::int64_t GetSecondsToDate(engine::DateTime date) const;
  engine::DateTime GetFirstAppOpenDateTime() const;
  std::vector<NotificationData> RewardReminders() const;
  std::vector<NotificationData> RepeatReminders() const;
  void RandomizedNotificationTexts() const;
  void OnRewardClaimed(const Reward& reward);

  LocalNotificationManager& _localNotificationManager;
  StorageDictionary _storage;
  const ComeBackNotificationProperties& _notificationProperties;
  const FeatureFlagProperties& _featureFlagProperties;
  const GameStats& _gameStats;
  PopupManager& _popupManager;
  const DailyFirstAppOpenTracker& _dailyFirstAppOpenTracker;
  Clocks _clocks;
  // A scheduling pass reshuffles them and plans rewards anew, although asking for notifications
  // changes nothing the player sees.
  mutable std::array<LocalizedString, 7> _repeatNotificationLocalizations;
  mutable std::vector<ScheduledComeBackReward> _scheduledRewards;
  Reward _pendingReward;
  std::shared_ptr<ReceiveRewardPopupRequest> _rewardPopupRequest;
  engine::Lifetime _lifetime;
};

}  // namespace isle
