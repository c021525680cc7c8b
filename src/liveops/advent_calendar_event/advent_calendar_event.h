// The advent calendar: one wrapped present per event day. Once per claim day (from one daily reset to
// the next) the player opens any unopened present and gets a random reward of the current bag; an
// emptied bag is followed by the next. A claim day without a claim is lost.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/event.h"
#include "src/core/daily/daily_manager.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_local_properties.h"
#include "src/liveops/advent_calendar_event/advent_calendar_live_ops_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_requests.h"
#include "src/services/notifications/notification_data.h"

namespace isle {

class AntiCheatDateTime;
class NotificationsManager;
class PopupRequest;
class RewardDistributor;
class RoutineRunner;

class AdventCalendarReward : public IStorable {
 public:
  explicit AdventCalendarReward(isle::Reward reward);
  AdventCalendarReward(StorageDictionary storage, const IBuildingPropertiesList& buildings);

  const isle::Reward& Reward() const { return _reward; }
  bool HasBeenClaimed() const { return _hasBeenClaimed; }
  std::int32_t PopupItemIndex() const { return _popupItemIndex; }
  void SetRewardClaimed(std::int32_t popupItemIndex) {
    _hasBeenClaimed = true;
    _popupItemIndex = popupItemIndex;
  }
  StorageDictionary Serialize() const override;

 private:
  mutable StorageDictionary _storage;
  isle::Reward _reward;
  bool _hasBeenClaimed = false;
  std::int32_t _popupItemIndex = -1;
};

class AdventCalendarRewardBag : public IStorable {
 public:
  explicit AdventCalendarRewardBag(const AdventCalendarRewardBagProperties& properties);
  AdventCalendarRewardBag(StorageDictionary storage, const IBuildingPropertiesList& buildings);

  bool HaveAllRewardsBeenClaimed() const;
  std::vector<AdventCalendarReward*> ClaimedRewards();
  std::vector<AdventCalendarReward*> UnclaimedRewards();
  const std::vector<std::shared_ptr<AdventCalendarReward>>& Rewards() const { return _rewards; }
  StorageDictionary Serialize() const override;

 private:
  mutable StorageDictionary _storage;
  std::vector<std::shared_ptr<AdventCalendarReward>> _rewards;
};

class AdventCalendarDailyManager final : public DailyManager {
 public:
  AdventCalendarDailyManager(StorageDictionary storage, RoutineRunner& routineRunner, const AntiCheatDateTime& clock,
                             std::int32_t offsetMinutes)
      : DailyManager(std::move(storage), routineRunner, clock, offsetMinutes) {}
  // Lapses a day that is due first.
  void StartLapseDayRoutineNow() {
    TryLapseDay();
    StartLapseDayRoutine();
  }
  engine::Event<> DayLapsedEvent;

 protected:
  void OnDayLapsed(engine::TimeSpan) override { DayLapsedEvent.Fire(); }
};

class AdventCalendarEvent;

class AdventCalendarEventPopupRequest final : public GameplayEventPopupRequest<AdventCalendarEvent> {
 public:
  static constexpr std::string_view PopupTypeName = "AdventCalendarEventPopup";
  explicit AdventCalendarEventPopupRequest(AdventCalendarEvent& calendar);
};

// The claim popup's request: shows the reward found in a present and pays it when collected.
class AdventCalendarEventClaimRewardPopupRequest final : public GameplayEventPopupRequest<AdventCalendarEvent> {
 public:
  static constexpr std::string_view PopupTypeName = "AdventCalendarEventClaimRewardPopup";
  AdventCalendarEventClaimRewardPopupRequest(AdventCalendarEvent& calendar, std::int32_t popupItemIndex,
                                  std::shared_ptr<AdventCalendarReward> reward);
  std::int32_t PopupItemIndex() const { return _popupItemIndex; }
  const std::shared_ptr<AdventCalendarReward>& Reward() const { return _reward; }
  // Records the present and hands its reward to the distributor, only when the calendar takes the
  // claim: a second claim popup of the same day pays nothing. False when nothing was paid.
  bool Collect(RewardDistributor& distributor);

 private:
  std::int32_t _popupItemIndex;
  std::shared_ptr<AdventCalendarReward> _reward;
};

class AdventCalendarEvent final : public GameplayEvent<AdventCalendarLiveOpsEvent>, public INotificationProvider {
 public:
  static constexpr const char* HasClaimedRewardTodayKey = "HasClaimedRewardToday";
  static constexpr const char* WeeksKey = "weeks";
  static constexpr const char* LastClaimedKey = "LastClaimed";
  static constexpr const char* ItemColoursKey = "ItemColours";
  static constexpr const char* DailyManagerKey = "AdventCalendarDailyManager";
  static constexpr std::array<PresentColours, 4> Colours{PresentColours::Blue, PresentColours::Green,
                                                         PresentColours::Red, PresentColours::Yellow};

  struct Dependencies {
    Balance* Wallet = nullptr;
    PopupManager* Popups = nullptr;
    RoutineRunner* Runner = nullptr;
    const AntiCheatDateTime* Clock = nullptr;
    const AdventCalendarEventLocalProperties* LocalProperties = nullptr;
    const IBuildingPropertiesList* Buildings = nullptr;
    NotificationsManager* Notifications = nullptr;
  };
  AdventCalendarEvent(StorageDictionary storage, const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent,
                      const Dependencies& dependencies);
  ~AdventCalendarEvent() override;

  static std::unique_ptr<AdventCalendarEvent> CreateNew(const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent,
                                                        const Dependencies& dependencies);
  // None, logged, when the stored calendar belongs to another live event.
  static std::unique_ptr<AdventCalendarEvent> TryLoadFromStorage(
      StorageDictionary storage, const std::shared_ptr<AdventCalendarLiveOpsEvent>& liveOpsEvent,
      const Dependencies& dependencies);

  bool CanClaimReward() const { return !_hasClaimedRewardToday; }
  // When the next claim day begins; none before the first reset.
  const std::optional<engine::DateTime>& TimeTillNextDay() const { return _dailyManager->EndTimestampUTC(); }
  std::int32_t TotalEventDays() const;
  std::int32_t CurrentEventDay() const;
  bool HaveAllRewardsBeenClaimed() const;
  AdventCalendarRewardBag* CurrentRewardBag() const { return _rewardBags.empty() ? nullptr : _rewardBags.back().get(); }
  const std::vector<std::unique_ptr<AdventCalendarRewardBag>>& RewardBags() const { return _rewardBags; }
  const std::vector<PresentColours>& ItemColours() const { return _itemColours; }

  // Chosen only; nothing is recorded until ClaimReward.
  std::shared_ptr<AdventCalendarReward> GetRandomReward() const;
  // Records the present opened; the caller pays the reward in onClaimed. Nothing on a day already claimed.
  void ClaimReward(std::int32_t popupItemIndex, const std::shared_ptr<AdventCalendarReward>& reward,
                   const std::function<void(const AdventCalendarReward&)>& onClaimed);
  // The reward found in that present, or null.
  const AdventCalendarReward* HasIndexBeenClaimed(std::int32_t popupItemIndex) const;
  PresentColours GetPresentColourForItemIndex(std::int32_t index) const;
  void OpenEventPopup();
  // What a click on an unopened present does: picks the reward and asks for the claim popup, which pays
  // it through the reward distributor and then calls ClaimReward. False when nothing can be claimed.
  bool TryOpenPresent(std::int32_t popupItemIndex);

  std::vector<NotificationData> GetNotifications() const override;
  void Release() override;
  StorageDictionary Serialize() const override;

  engine::Event<bool> CanClaimRewardChangedEvent;

 protected:
  bool CanEndAfterExpire() const override { return true; }
  void EnterEnabledState() override;
  void EnterExpiredState() override {}
  void EnterEndedState() override {}
  void ApplyAssets() override {}
  std::shared_ptr<InfoPanelsPopupRequest> CreateInfoPopupRequest() override;

 private:
  void OnDayLapsed();
  void TryCreateNextRewardBag();
  std::vector<PresentColours> GenerateColours() const;
  engine::DateTime UtcNow() const;

  Dependencies _dependencies;
  std::shared_ptr<PopupRequest> _eventPopupRequest;
  std::vector<std::unique_ptr<AdventCalendarRewardBag>> _rewardBags;
  bool _hasClaimedRewardToday;
  engine::DateTime _lastClaimedDateTime;
  std::vector<PresentColours> _itemColours;
  std::unique_ptr<AdventCalendarDailyManager> _dailyManager;
  bool _notificationsRegistered = false;
};

}  // namespace isle
