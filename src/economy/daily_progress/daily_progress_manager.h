// Daily progress: one counted day for each UTC day on which the game runs while the feature is
// unlocked, and a strip of up to five rewards tied to day numbers. The first rewards come from the
// balance data, later ones follow at a fixed interval with a currency drawn at random. It also plans
// two reminders a day, against the device's clock, as the device's scheduler counts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/core/daily/daily_manager.h"
#include "src/economy/daily_progress/daily_progress_reward.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/services/notifications/notification_data.h"

namespace isle {

class AntiCheatDateTime;
class Balance;
class BaseVideoAdsManager;
class DailyFirstAppOpenTracker;
class DailyProgressManagerProperties;
class GameplayFeaturesManager;
class LocalNotificationManager;
class PopupManager;
class RoutineRunner;
class XPLevel;
class XPLevelRequirement;
class DailyProgressManager;

class DailyProgressGameplayFeature final : public IGameplayFeature {
 public:
  DailyProgressGameplayFeature(DailyProgressManager& manager, const DailyProgressManagerProperties& properties);
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::DailyRewards; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  const XPLevelRequirement& LevelRequirement() const;
  void OnCallToAction() override;

 private:
  DailyProgressManager& _manager;
  std::vector<CurrencyType> _supportedCurrencies;
};

class DailyProgressManager final : public DailyManager, public INotificationProvider {
 public:
  static constexpr std::string_view HasCollectedKey = "HasCollected";
  static constexpr std::string_view DayKey = "Day";
  static constexpr std::string_view RewardsKey = "Rewards";
  static constexpr std::int32_t CollectedRewardCount = 2;
  static constexpr std::int32_t MaxRewardCount = 5;
  static const engine::Decimal Multiplier;

  struct Services {
    RoutineRunner& routineRunner;
    const AntiCheatDateTime& clock;
    Balance& balance;
    XPLevel& xpLevel;
    PopupManager& popupManager;
    BaseVideoAdsManager& videoAdsManager;
    const DailyFirstAppOpenTracker& dailyFirstAppOpenTracker;
    LocalNotificationManager* localNotificationManager = nullptr;
    GameplayFeaturesManager* gameplayFeaturesManager = nullptr;
    // The device's clock for the reminders; by default the trusted clock's idea of it.
    std::function<engine::DateTime()> deviceUtcNow{};
  };

  // Everything given outlives the manager.
  DailyProgressManager(StorageDictionary storage, Services services, const DailyProgressManagerProperties& properties);
  ~DailyProgressManager() override;
  DailyProgressManager(const DailyProgressManager&) = delete;
  DailyProgressManager& operator=(const DailyProgressManager&) = delete;

  using DailyManager::Serialize;
  void Release();
  void TryOpenPopup();
  void TryOpenPopupToCollect();

  std::vector<NotificationData> GetNotifications() const override;

  const std::vector<std::unique_ptr<DailyProgressReward>>& Rewards() const { return _rewards; }
  bool HasPendingReward() const;
  // The first reward not collected whose day is today or later.
  DailyProgressReward* NextReward() const;
  std::int32_t NextUpcomingTarget() const;
  // Negative when no reward lies ahead.
  std::int32_t ProgressRemaining() const;
  const XPLevelRequirement& LevelRequirement() const { return *_levelRequirement; }
  std::int32_t CurrentDay() const { return _currentDay; }
  bool HasCollected() const { return _hasCollected; }
  // Ends when the manager is destroyed, so a view that outlives the game lets go of it.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }

  engine::Event<> RewardCollectedEvent;

 protected:
  void OnDayLapsed(engine::TimeSpan timeSinceEnd) override;
  void Serialize(StorageDictionary& storage) const override;

 private:
  void StartRewards();
  void IncrementDay();
  void UpdateRewards();
  std::unique_ptr<DailyProgressReward> CreateNewReward() const;
  void Subscribe(DailyProgressReward& reward);
  void UpdateRewardsOnce();
  void OnRewardCollected();
  engine::DateTime DeviceUtcNow() const;
  engine::DateTime DetermineNotificationDate(engine::DateTime time) const;
  void SetNotification(std::vector<NotificationData>& notifications, engine::DateTime time,
                       std::string_view textKey) const;

  Services _services;
  const DailyProgressManagerProperties& _properties;
  std::vector<std::unique_ptr<DailyProgressReward>> _rewards;
  // Rewards taken off the strip while one of them may still be raising its event or be shown by the
  // collect dialog; freed when the next day is counted.
  std::vector<std::unique_ptr<DailyProgressReward>> _droppedRewards;
  bool _hasCollected = false;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  std::int32_t _currentDay = 0;
  engine::EventHandle _unlockedHandle = 0;
  std::unique_ptr<DailyProgressGameplayFeature> _gameplayFeature;
  bool _released = false;
  // An automatic collection inside an update asks for another update: it runs after the current one
  // rather than inside it, so that the list is not changed under the running pass.
  bool _updating = false;
  bool _updateAgain = false;
  engine::Lifetime _lifetime;
};

}  // namespace isle
