/*
 * Runs at most one city situation at a time across its managers and keeps a shared cool-down
 * between them. TryStartCitySituation is the centre: the end of a manager's own cool-down, a
 * change in its requirements, the end of the active situation and the end of the shared wait all
 * lead there. It either waits or starts one manager picked at random from those that can start.
 * When that manager reports Ended, the end time and a newly drawn cool-down are stored, and
 * Serialize saves both.
 */
#include "src/quests/city_situations/city_situations_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/quests/city_situations/base_city_situation_event_manager.h"
#include "src/quests/city_situations/catching_crooks/catching_crooks_event_manager.h"
#include "src/quests/city_situations/city_situations_properties.h"

namespace isle {

namespace {

// Meant to include both ends, so 60 to 90 becomes Range(60, 91). An empty or reversed range gives
// Minimum, and INT32_MAX is passed unchanged because one more would overflow.
std::int32_t RandomWithin(const Range<std::int32_t>& range) {
  if (range.Maximum <= range.Minimum) return range.Minimum;
  if (range.Maximum == INT32_MAX) return engine::Random::Range(range.Minimum, range.Maximum);
  return engine::Random::Range(range.Minimum, range.Maximum + 1);
}

}  // namespace

CitySituationsManager::CitySituationsManager(StorageDictionary storage, const CitySituationsProperties& properties,
                                             GameState& gameState, XPLevel& xpLevel, PopupManager& popupManager,
                                             IslandsManager& islandsManager, RoutineRunner* routineRunner,
                                             DialogManager& dialogManager, const Timing& timing,
                                             const WalkerPropertiesList& walkerPropertiesList,
                                             const BuildingPropertiesList& buildingPropertiesList,
                                             NotificationsManager* localNotificationManager)
    : _storage(std::move(storage)),
      _managersStorage(_storage.GetStorageDict(EventManagersKey)),
      _timing(timing),
      _routineRunner(routineRunner),
      _properties(properties) {
  _currentEventCooldown = _storage.Get<std::int32_t>(CooldownTimeKey, 0);
  _playedEvents = _storage.GetDateTimes(PlayedEventsKey);
  for (const auto& situation : _properties.CitySituations) {
    if (situation->EventType != CitySituationType::CatchingCrooks) continue;
    const auto* crooks = dynamic_cast<const CatchingCrooksProperties*>(situation.get());
    if (crooks == nullptr) continue;
    // Each manager gets the saved entry under its Identifier, and Serialize writes it back under
    // the same one. Identifiers therefore have to be unique and stay the same between saves.
    _citySituationEventManagers.push_back(std::make_unique<CatchingCrooksEventManager>(
        _managersStorage.GetStorageDict(situation->Identifier), *crooks, gameState, xpLevel, popupManager,
        islandsManager, routineRunner, dialogManager, timing, walkerPropertiesList, buildingPropertiesList,
        localNotificationManager));
  }
  // Subscribing waits until all managers exist, so nothing their constructors fire can start a
  // situation while the list is incomplete.
  for (const auto& owned : _citySituationEventManagers) {
    BaseCitySituationEventManager* manager = owned.get();
    _subscriptions.push_back(
        {manager, manager->CooldownEndedEvent.Add([this] { TryStartCitySituation(); }),
         manager->StateChangedEvent.Add([this, manager](BaseCitySituationEvent& event,
                                                        BaseCitySituationEvent::EventState state) {
           OnStateChanged(*manager, event, state);
         }),
         manager->RequirementsChangedEvent.Add([this] { TryStartCitySituation(); })});
  }
}

CitySituationsManager::~CitySituationsManager() { Release(); }

void CitySituationsManager::Release() {
  if (_released) return;
  // Set first, so a repeated call returns at once and TryStartCitySituation refuses from here on.
  // Below, each manager's handlers are removed before its cool-down is stopped, so the stop can't
  // call back into this object.
  _released = true;
  StopCooldownRoutine();
  for (const Subscriptions& subscription : _subscriptions) {
    subscription.manager->CooldownEndedEvent.Remove(subscription.cooldownEnded);
    subscription.manager->StateChangedEvent.Remove(subscription.stateChanged);
    subscription.manager->RequirementsChangedEvent.Remove(subscription.requirementsChanged);
    subscription.manager->StopCooldown();
  }
  _subscriptions.clear();
}

BaseCitySituationEvent::EventState CitySituationsManager::CurrentState() const {
  return _activeCitySituationManager != nullptr ? _activeCitySituationManager->CurrentState()
                                                : BaseCitySituationEvent::EventState::None;
}

BaseCitySituationEvent* CitySituationsManager::ActiveEvent() const {
  return _activeCitySituationManager != nullptr ? _activeCitySituationManager->ActiveEvent() : nullptr;
}

bool CitySituationsManager::HasStarted() const {
  return _activeCitySituationManager != nullptr && _activeCitySituationManager->HasStarted();
}

// Drops end times that no cool-down drawn from the range can still depend on. With a maximum of
// 600 seconds, an end 600 seconds ago goes and one 599 seconds ago stays.
void CitySituationsManager::PrunePlayedEvents() {
  const engine::DateTime now = _timing.TrustedClock().UtcNow();
  const double longest = static_cast<double>(_properties.CooldownBetweenCitySituationsSeconds.Maximum);
  std::erase_if(_playedEvents, [&](const engine::DateTime& played) { return (now - played).TotalSeconds() >= longest; });
}

double CitySituationsManager::GetCooldownSeconds() {
  PrunePlayedEvents();
  if (_playedEvents.empty()) return 0;
  // Measured from the latest end, which is last because ends are appended as they happen. A
  // cool-down of 300 with an end 120 seconds ago leaves 180; a negative result means the wait is
  // over.
  return static_cast<double>(_currentEventCooldown) -
         (_timing.TrustedClock().UtcNow() - _playedEvents.back()).TotalSeconds();
}

bool CitySituationsManager::HasMetTimingRequirements() { return GetCooldownSeconds() <= 0; }

bool CitySituationsManager::CanStart() { return _activeCitySituationManager == nullptr && HasMetTimingRequirements(); }

void CitySituationsManager::TryStartCitySituation() {
  // A running shared wait blocks other triggers as well, since its own end calls this method
  // again.
  if (_released || _activeCitySituationManager != nullptr || _cooldownRoutine) return;
  if (GetCooldownSeconds() > 0) {
    StartCooldownRoutine();
    return;
  }
  std::vector<BaseCitySituationEventManager*> candidates;
  for (const auto& manager : _citySituationEventManagers) {
    if (manager->CanStart()) {
      candidates.push_back(manager.get());
    } else {
      // A manager that can't start now is sent into its own wait, whose CooldownEndedEvent brings
      // control back here.
      manager->StartCooldown();
    }
  }
  if (candidates.empty()) return;
  const auto count = static_cast<std::int32_t>(candidates.size());
  const std::int32_t index = std::clamp(engine::Random::Range(0, count), 0, count - 1);
  StopCooldownRoutine();
  // Set before StartEvent, because OnStateChanged acts on Ended only for the active manager and
  // the start may already raise state changes. It also keeps a nested call of this method from
  // starting a second situation.
  _activeCitySituationManager = candidates[static_cast<std::size_t>(index)];
  _activeCitySituationManager->StartEvent();
}

void CitySituationsManager::OnStateChanged(BaseCitySituationEventManager& manager, BaseCitySituationEvent& event,
                                           BaseCitySituationEvent::EventState state) {
  // Listeners hear of the state first, so on Ended the ActiveEvent method still goes to the
  // manager that is finishing.
  CitySituationStateChangedEvent.Fire(event, state);
  if (state != BaseCitySituationEvent::EventState::Ended || &manager != _activeCitySituationManager) return;
  manager.StopEvent();
  // Cleared before the new try, which would otherwise return at once. As the end has just been
  // recorded, that try normally begins the shared wait; a drawn cool-down of 0 lets another
  // situation start straight away.
  _activeCitySituationManager = nullptr;
  _playedEvents.push_back(_timing.TrustedClock().UtcNow());
  _currentEventCooldown = RandomWithin(_properties.CooldownBetweenCitySituationsSeconds);
  TryStartCitySituation();
}

void CitySituationsManager::StartCooldownRoutine() {
  // Without a runner there is no timed retry, and the next try has to come from elsewhere, such as
  // a manager's event.
  if (_routineRunner == nullptr) return;
  StopCooldownRoutine();
  _cooldownRoutine = CooldownRoutine(_timing.TrustedClock().UtcNow().AddSeconds(GetCooldownSeconds()));
  _routineRunner->StartRoutine(*_cooldownRoutine);
}

void CitySituationsManager::StopCooldownRoutine() {
  if (!_cooldownRoutine) return;
  // The field is emptied before the runner is called, so code that runs during the stop already
  // sees no wait.
  engine::Routine stopped = std::move(*_cooldownRoutine);
  _cooldownRoutine.reset();
  if (_routineRunner != nullptr) _routineRunner->StopRoutine(stopped);
}

// Uses this again after the wait, so the routine has to be stopped before the object goes; Release
// does that.
engine::Routine CitySituationsManager::CooldownRoutine(engine::DateTime until) {
  co_yield WaitUntilUTCDateTime(_timing.TrustedClock(), until);
  // Has to come before the try, which returns early as long as _cooldownRoutine holds a value.
  _cooldownRoutine.reset();
  TryStartCitySituation();
}

StorageDictionary CitySituationsManager::Serialize() const {
  StorageDictionary storage = _storage;
  // Saves the full length and the end times, not the time left, so time spent with the game closed
  // counts towards the wait.
  storage.Set(CooldownTimeKey, _currentEventCooldown);
  storage.SetDateTimes(PlayedEventsKey, _playedEvents);
  // Starts from the loaded entries, so those of situations that got no manager are carried over.
  StorageDictionary managers = _managersStorage;
  for (const auto& manager : _citySituationEventManagers) {
    managers.Set(manager->Properties().Identifier, manager->Serialize());
  }
  storage.Set(EventManagersKey, managers);
  return storage;
}

}  // namespace isle
