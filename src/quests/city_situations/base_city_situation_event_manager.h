// Keeps one kind of city situation: whether it may start now (switch, level, island, session length,
// its cool-down and how many ended within the counting window), the situation while it runs, and
// the rewards it earned until the player has collected them. Offers a reminder when one could come.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/quests/city_situations/base_city_situation_event.h"
#include "src/services/notifications/notification_data.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class AntiCheatDateTime;
class BaseIsland;
class BuildingPropertiesList;
class GameState;
class Island;
class IslandsManager;
class NotificationsManager;
class RoutineRunner;
class XPLevel;
class XPLevelRequirement;

// Abstract base that a subclass completes with the situation it builds, its reward hand-out and
// its notification. CitySituationsManager asks CanStart, calls StartEvent on the manager it picks
// and StopEvent once that manager reports Ended.
class BaseCitySituationEventManager : public IStorable, public INotificationProvider {
 public:
  static constexpr std::string_view EventIdentifierKey = "EventIdentifier";
  static constexpr std::string_view PlayedEventsKey = "PlayedEvents";
  static constexpr std::string_view PendingRewardsKey = "PendingRewards";
  static constexpr std::string_view CooldownTimeKey = "CooldownTime";

  ~BaseCitySituationEventManager() override;
  // Not copyable: CitySituationsManager's handlers capture the manager's address, so a copy would
  // not be the object they act on.
  BaseCitySituationEventManager(const BaseCitySituationEventManager&) = delete;
  BaseCitySituationEventManager& operator=(const BaseCitySituationEventManager&) = delete;

  std::vector<NotificationData> GetNotifications() const override;
  StorageDictionary Serialize() const override;

  // On a false answer CitySituationsManager calls StartCooldown, so that a later
  // CooldownEndedEvent leads to another try.
  virtual bool CanStart();
  virtual bool IsEnabled() const;
  virtual bool HasMetMinimumStartRequirements() const;
  virtual bool HasMetTimingRequirements();
  // An override has to pass its new situation to SetActiveEvent before it calls this base version,
  // as CatchingCrooksEventManager does.
  virtual void StartEvent();
  virtual void StopEvent();
  // The default takes any island but null. An override replaces the null check too and has to make
  // its own before it reads the island.
  virtual bool CanStartOnIsland(const Island* island) const { return island != nullptr; }

  void StartCooldown();
  void StopCooldown();
  // Offers every pending reward again (after a reload).
  void EarnPendingRewards();
  void OnRewardCollected(const Reward& reward);

  BaseCitySituationEvent::EventState CurrentState() const;
  bool HasStarted() const;
  // Null while no situation is held. The manager keeps ownership, so the pointer goes stale as
  // soon as SetActiveEvent puts another in its place.
  BaseCitySituationEvent* ActiveEvent() const { return _activeEvent.get(); }
  const BaseCitySituationProperties& Properties() const { return _properties; }
  const XPLevelRequirement& LevelRequirement() const { return *_levelRequirement; }
  const std::vector<engine::DateTime>& PlayedEvents() const { return _playedEvents; }
  const std::vector<Reward>& PendingRewards() const { return _pendingRewards; }
  std::int32_t CurrentEventCooldown() const { return _currentEventCooldown; }
  // The wait before the timing may allow a start: at least a second.
  double GetWaitForTimingSeconds();
  bool IsWaitingForTiming() const { return _waitForTimingRoutine.has_value(); }

  engine::Event<> CooldownEndedEvent;
  // CitySituationsManager calls StopEvent from inside its handler when the active manager reports
  // Ended, so code that fires this must allow for the situation being stopped before Fire returns.
  engine::Event<BaseCitySituationEvent&, BaseCitySituationEvent::EventState> StateChangedEvent;
  // Says that something CanStart depends on may have changed. CitySituationsManager tries again
  // only if no situation is active and no shared cool-down is running.
  engine::Event<> RequirementsChangedEvent;

 protected:
  BaseCitySituationEventManager(StorageDictionary storage, const BaseCitySituationProperties& properties,
                                GameState& gameState, XPLevel& xpLevel, IslandsManager& islandsManager,
                                RoutineRunner* routineRunner, const BuildingPropertiesList& buildingPropertiesList,
                                NotificationsManager* localNotificationManager, const AntiCheatDateTime& clock);

  virtual std::optional<NotificationData> GetNotificationData() const = 0;
  // Pure virtual, so the base constructor can't reach it; the subclass constructor calls
  // EarnPendingRewards once its own members exist.
  virtual void EarnPendingReward(const Reward& reward) = 0;
  // The subclass builds the situation; StartEvent then takes it.
  void SetActiveEvent(std::unique_ptr<BaseCitySituationEvent> event) { _activeEvent = std::move(event); }
  bool CanShowNotification() const;
  std::int64_t GetSecondsTillNotification() const;
  void FireRequirementsChanged() { RequirementsChangedEvent.Fire(); }

  GameState& _gameState;
  IslandsManager& _islandsManager;
  // May be null; CitySituationsManager hands over the same pointer that it checks before use.
  RoutineRunner* _routineRunner;
  const AntiCheatDateTime& _clock;

 private:
  void PrunePlayedEvents();
  std::optional<double> SecondsSinceLastEvent() const;
  engine::Routine WaitForTimingRoutine(engine::DateTime until);

  StorageDictionary _storage;
  const BaseCitySituationProperties& _properties;
  NotificationsManager* _localNotificationManager;
  std::string _eventIdentifier;
  std::vector<engine::DateTime> _playedEvents;
  std::vector<Reward> _pendingRewards;
  // Holds a value while a wait is under way, which is what IsWaitingForTiming reports.
  std::optional<engine::Routine> _waitForTimingRoutine;
  std::int32_t _currentEventCooldown = 0;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  engine::EventHandle _unlockedHandle = 0;
  std::unique_ptr<BaseCitySituationEvent> _activeEvent;
  engine::EventHandle _eventStateHandle = 0;
  engine::EventHandle _eventRewardHandle = 0;
};

}  // namespace isle
