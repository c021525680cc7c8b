// The game's city situations: one event manager per configured situation, at most one situation
// running at a time, and a pause between any two. It tries to start one whenever the requirements
// change, a wait ends, or a situation has ended; a running situation is not saved.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/core/routine.h"
#include "src/quests/city_situations/base_city_situation_event.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class BaseCitySituationEventManager;
class BuildingPropertiesList;
class CitySituationsProperties;
class DialogManager;
class GameState;
class IslandsManager;
class NotificationsManager;
class PopupManager;
class RoutineRunner;
class Timing;
class WalkerPropertiesList;
class XPLevel;

class CitySituationsManager : public IStorable {
 public:
  static constexpr std::string_view CooldownTimeKey = "CooldownTime";
  static constexpr std::string_view PlayedEventsKey = "PlayedEvents";
  static constexpr std::string_view EventManagersKey = "EventManagers";

  // Everything outlives the manager; routineRunner and localNotificationManager may be null.
  CitySituationsManager(StorageDictionary storage, const CitySituationsProperties& properties, GameState& gameState,
                        XPLevel& xpLevel, PopupManager& popupManager, IslandsManager& islandsManager,
                        RoutineRunner* routineRunner, DialogManager& dialogManager, const Timing& timing,
                        const WalkerPropertiesList& walkerPropertiesList,
                        const BuildingPropertiesList& buildingPropertiesList,
                        NotificationsManager* localNotificationManager);
  ~CitySituationsManager() override;
  CitySituationsManager(const CitySituationsManager&) = delete;
  CitySituationsManager& operator=(const CitySituationsManager&) = delete;

  BaseCitySituationEvent::EventState CurrentState() const;
  BaseCitySituationEvent* ActiveEvent() const;
  bool HasStarted() const;
  bool CanStart();
  bool HasMetTimingRequirements();
  // 0 without an ended situation; may be negative once the pause is over.
  double GetCooldownSeconds();
  const std::vector<std::unique_ptr<BaseCitySituationEventManager>>& CitySituationEventManagers() const {
    return _citySituationEventManagers;
  }
  const std::vector<engine::DateTime>& PlayedEvents() const { return _playedEvents; }
  std::int32_t CurrentEventCooldown() const { return _currentEventCooldown; }
  bool IsWaitingForCooldown() const { return _cooldownRoutine.has_value(); }

  void TryStartCitySituation();
  StorageDictionary Serialize() const override;
  void Release();

  engine::Event<BaseCitySituationEvent&, BaseCitySituationEvent::EventState> CitySituationStateChangedEvent;

 private:
  struct Subscriptions {
    BaseCitySituationEventManager* manager;
    engine::EventHandle cooldownEnded;
    engine::EventHandle stateChanged;
    engine::EventHandle requirementsChanged;
  };

  void OnStateChanged(BaseCitySituationEventManager& manager, BaseCitySituationEvent& event,
                      BaseCitySituationEvent::EventState state);
  void PrunePlayedEvents();
  void StartCooldownRoutine();
  void StopCooldownRoutine();
  engine::Routine CooldownRoutine(engine::DateTime until);

  StorageDictionary _storage;
  StorageDictionary _managersStorage;
  const Timing& _timing;
  RoutineRunner* _routineRunner;
  const CitySituationsProperties& _properties;
  std::vector<std::unique_ptr<BaseCitySituationEventManager>> _citySituationEventManagers;
  std::vector<Subscriptions> _subscriptions;
  BaseCitySituationEventManager* _activeCitySituationManager = nullptr;
  std::int32_t _currentEventCooldown = 0;
  std::vector<engine::DateTime> _playedEvents;
  std::optional<engine::Routine> _cooldownRoutine;
  bool _released = false;
};

}  // namespace isle
