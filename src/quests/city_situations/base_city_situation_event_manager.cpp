/*
 * Decides when a situation of one kind may start, and keeps the history that the decision rests
 * on: past plays, the drawn cooldown and rewards not yet collected. StartEvent connects to an
 * active event that has already been set, passing its state changes on and storing its rewards.
 * StopEvent disconnects it, records the play and draws the next cooldown, which StartCooldown then
 * waits for. The history is loaded in the constructor and written by Serialize.
 */
#include "src/quests/city_situations/base_city_situation_event_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/deferred_destruction.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game_state/game_state.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/services/notifications/notifications_manager.h"

namespace isle {

namespace {

// Both ends included; a range that reaches the 32-bit limit is drawn without overflowing.
std::int32_t RandomWithin(const Range<std::int32_t>& range) {
  // Equal or reversed ends give the minimum: 30 to 30 and 30 to 10 both yield 30.
  if (range.Maximum <= range.Minimum) return range.Minimum;
  if (range.Maximum == INT32_MAX) return engine::Random::Range(range.Minimum, range.Maximum);
  // The upper end is raised by one so that it can be drawn too: 30 to 60 is passed on as 30 and
  // 61.
  return engine::Random::Range(range.Minimum, range.Maximum + 1);
}

}  // namespace

BaseCitySituationEventManager::BaseCitySituationEventManager(
    StorageDictionary storage, const BaseCitySituationProperties& properties, GameState& gameState, XPLevel& xpLevel,
    IslandsManager& islandsManager, RoutineRunner* routineRunner, const BuildingPropertiesList& buildingPropertiesList,
    NotificationsManager* localNotificationManager, const AntiCheatDateTime& clock)
    : _gameState(gameState),
      _islandsManager(islandsManager),
      _routineRunner(routineRunner),
      _clock(clock),
      _storage(std::move(storage)),
      _properties(properties),
      _localNotificationManager(localNotificationManager),
      _levelRequirement(std::make_unique<XPLevelRequirement>(xpLevel, properties.UnlockLevel)) {
  // Missing keys mean a first run: the identifier then comes from the balance data and the
  // cooldown is 0.
  _eventIdentifier = _storage.Get<std::string>(EventIdentifierKey, properties.Identifier);
  _playedEvents = _storage.GetDateTimes(PlayedEventsKey);
  for (StorageDictionary& entry : _storage.GetList<StorageDictionary>(PendingRewardsKey)) {
    _pendingRewards.emplace_back(entry, buildingPropertiesList);
  }
  _currentEventCooldown = _storage.Get<std::int32_t>(CooldownTimeKey, 0);
  _unlockedHandle = _levelRequirement->UnlockedEvent.Add([this] { FireRequirementsChanged(); });
  // Registration comes last, when the saved plays that the notification time depends on are
  // loaded.
  if (_localNotificationManager != nullptr) _localNotificationManager->RegisterNotificationProvider(*this);
}

BaseCitySituationEventManager::~BaseCitySituationEventManager() {
  StopCooldown();
  if (_localNotificationManager != nullptr) _localNotificationManager->UnregisterNotificationProvider(*this);
  _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
  if (_activeEvent) {
    // The listeners go before Release, since Release may still change the state to Ended and would
    // otherwise fire events of a manager that is being destroyed.
    _activeEvent->StateChangedEvent.Remove(_eventStateHandle);
    _activeEvent->RewardEarnedEvent.Remove(_eventRewardHandle);
    _activeEvent->Release();
  }
}

BaseCitySituationEvent::EventState BaseCitySituationEventManager::CurrentState() const {
  return _activeEvent ? _activeEvent->CurrentState() : BaseCitySituationEvent::EventState::None;
}

bool BaseCitySituationEventManager::HasStarted() const { return _activeEvent && _activeEvent->HasStarted(); }

bool BaseCitySituationEventManager::IsEnabled() const {
  // A limit of 0 plays per timespan switches the situation off just as the flag does.
  return _properties.IsEnabled && _properties.MaxEventsPerTimespan > 0;
}

// Not const, because the timing check drops expired plays from the history.
bool BaseCitySituationEventManager::CanStart() {
  return IsEnabled() && !_activeEvent && _levelRequirement->IsUnlocked() && HasMetMinimumStartRequirements() &&
         HasMetTimingRequirements();
}

bool BaseCitySituationEventManager::HasMetMinimumStartRequirements() const {
  // The cast gives null when the current island is missing or is not an Island, so
  // CanStartOnIsland can be handed null.
  return CanStartOnIsland(dynamic_cast<const Island*>(_islandsManager.CurrentIsland()));
}

void BaseCitySituationEventManager::PrunePlayedEvents() {
  const engine::DateTime now = _clock.UtcNow();
  const double window = static_cast<double>(_properties.TimespanDurationHours) * 3600.0;
  // A play exactly as old as the window is dropped: with 24 hours that is at 86400 seconds.
  std::erase_if(_playedEvents, [&](const engine::DateTime& played) { return (now - played).TotalSeconds() >= window; });
}

std::optional<double> BaseCitySituationEventManager::SecondsSinceLastEvent() const {
  if (_playedEvents.empty()) return std::nullopt;
  // Plays are appended as they end, so the last entry is the most recent one.
  return (_clock.UtcNow() - _playedEvents.back()).TotalSeconds();
}

// The longest of the open waits, and at least one second. With a minimum session of 300 seconds of
// which 120 are played, and a cooldown of 600 whose event ended 200 seconds ago, the waits are 180
// and 400, so the result is 400. The limit on plays per timespan is not part of it.
double BaseCitySituationEventManager::GetWaitForTimingSeconds() {
  PrunePlayedEvents();
  const double played = static_cast<double>(_gameState.SecondsPlayedInThisSession());
  const std::optional<double> since = SecondsSinceLastEvent();
  const double cooldownLeft = since ? static_cast<double>(_currentEventCooldown) - *since : 0.0;
  return std::max({1.0, static_cast<double>(_properties.MinSessionTimeSeconds) - played, cooldownLeft});
}

bool BaseCitySituationEventManager::HasMetTimingRequirements() {
  PrunePlayedEvents();
  // Only plays inside the window are left after pruning, so with a limit of 3 the third one blocks
  // until the oldest has expired.
  if (static_cast<std::int64_t>(_playedEvents.size()) >= _properties.MaxEventsPerTimespan) return false;
  const double played = static_cast<double>(_gameState.SecondsPlayedInThisSession());
  // The comparison is strict: with a minimum of 300 seconds, exactly 300 played are not enough.
  if (!(static_cast<double>(_properties.MinSessionTimeSeconds) < played)) return false;
  const std::optional<double> since = SecondsSinceLastEvent();
  if (!since) return true;
  return *since > GetWaitForTimingSeconds();
}

void BaseCitySituationEventManager::StartEvent() {
  if (!_activeEvent) return;
  StopCooldown();
  BaseCitySituationEvent& event = *_activeEvent;
  _eventStateHandle = event.StateChangedEvent.Add(
      [this](BaseCitySituationEvent::EventState state) { StateChangedEvent.Fire(*_activeEvent, state); });
  _eventRewardHandle = event.RewardEarnedEvent.Add([this](const Reward& reward) {
    // The reward is stored before it is offered, so that OnRewardCollected finds it even if it is
    // collected during the offer. Until then Serialize saves it with the rest.
    _pendingRewards.push_back(reward);
    EarnPendingReward(reward);
  });
  // The event entered PreStart in its own constructor, before this listener existed, so its
  // present state is announced by hand.
  StateChangedEvent.Fire(event, event.CurrentState());
}

void BaseCitySituationEventManager::StopEvent() {
  if (_activeEvent) {
    // Disconnected first, so an Ended state set by Release is not passed on from here.
    _activeEvent->StateChangedEvent.Remove(_eventStateHandle);
    _activeEvent->RewardEarnedEvent.Remove(_eventRewardHandle);
    _activeEvent->Release();
    // It may be ending from inside one of its own routines or events: it goes once they returned.
    engine::DestroyAtEndOfFrame(std::move(_activeEvent));
  }
  // The play counts from its end, not its start. StartCooldown reads both this entry and the newly
  // drawn cooldown, so it belongs after StopEvent.
  _playedEvents.push_back(_clock.UtcNow());
  _currentEventCooldown = RandomWithin(_properties.CooldownSeconds);
}

void BaseCitySituationEventManager::StartCooldown() {
  // Without a runner no wait takes place and CooldownEndedEvent does not fire.
  if (_routineRunner == nullptr) return;
  StopCooldown();
  _waitForTimingRoutine = WaitForTimingRoutine(_clock.UtcNow().AddSeconds(GetWaitForTimingSeconds()));
  _routineRunner->StartRoutine(*_waitForTimingRoutine);
}

void BaseCitySituationEventManager::StopCooldown() {
  if (!_waitForTimingRoutine) return;
  engine::Routine stopped = std::move(*_waitForTimingRoutine);
  _waitForTimingRoutine.reset();
  if (_routineRunner != nullptr) _routineRunner->StopRoutine(stopped);
}

// The time is taken by value, so the routine keeps its own copy while it is suspended.
engine::Routine BaseCitySituationEventManager::WaitForTimingRoutine(engine::DateTime until) {
  co_yield WaitUntilUTCDateTime(_clock, until);
  // Emptied before the event fires: a listener may call StartCooldown, which would otherwise stop
  // this running routine, and clearing later would discard the new one.
  _waitForTimingRoutine.reset();
  CooldownEndedEvent.Fire();
}

void BaseCitySituationEventManager::EarnPendingRewards() {
  // A copy: offering a reward may call back into the list.
  const std::vector<Reward> pending = _pendingRewards;
  // Offering does not remove a reward; only OnRewardCollected does, so a further call offers the
  // uncollected ones again.
  for (const Reward& reward : pending) EarnPendingReward(reward);
}

void BaseCitySituationEventManager::OnRewardCollected(const Reward& reward) {
  const std::string wanted = reward.ToString();
  // Rewards are matched by their text. Of two equal ones only the first is removed and the other
  // stays pending; without a match nothing changes.
  const auto found = std::find_if(_pendingRewards.begin(), _pendingRewards.end(),
                                  [&](const Reward& pending) { return pending.ToString() == wanted; });
  if (found != _pendingRewards.end()) _pendingRewards.erase(found);
}

bool BaseCitySituationEventManager::CanShowNotification() const {
  if (!IsEnabled() || !_properties.WillSendNotification || !_levelRequirement->IsUnlocked()) return false;
  // One suitable island is enough, whether or not the player is on it.
  for (Island* island : _islandsManager.Islands().Islands()) {
    if (CanStartOnIsland(island)) return true;
  }
  return false;
}

std::int64_t BaseCitySituationEventManager::GetSecondsTillNotification() const {
  const engine::DateTime now = _clock.UtcNow();
  const double window = static_cast<double>(_properties.TimespanDurationHours) * 3600.0;
  std::vector<engine::DateTime> inWindow;
  for (const engine::DateTime& played : _playedEvents) {
    // This method is const and so counts without pruning, with the same boundary as
    // PrunePlayedEvents.
    if ((now - played).TotalSeconds() < window) inWindow.push_back(played);
  }
  if (static_cast<std::int64_t>(inWindow.size()) < _properties.MaxEventsPerTimespan) {
    return _properties.NotificationTimeSeconds;
  }
  // Waits for the oldest play to leave the window. With 24 hours, a limit of 2, plays 80000 and
  // 10000 seconds ago and a notification time of 600, that is 6400 + 600 = 7000 seconds. Reading
  // the front needs a limit of at least 1, which CanShowNotification checks through IsEnabled.
  const double remaining = std::max(0.0, window - (now - inWindow.front()).TotalSeconds());
  return static_cast<std::int64_t>(remaining) + _properties.NotificationTimeSeconds;
}

std::vector<NotificationData> BaseCitySituationEventManager::GetNotifications() const {
  if (!CanShowNotification()) return {};
  std::optional<NotificationData> data = GetNotificationData();
  if (!data) return {};
  return {std::move(*data)};
}

StorageDictionary BaseCitySituationEventManager::Serialize() const {
  // Starting from the loaded storage keeps entries under keys that are not written here.
  StorageDictionary storage = _storage;
  storage.Set(EventIdentifierKey, _eventIdentifier);
  storage.SetDateTimes(PlayedEventsKey, _playedEvents);
  std::vector<StorageDictionary> rewards;
  rewards.reserve(_pendingRewards.size());
  for (const Reward& reward : _pendingRewards) rewards.push_back(reward.Serialize());
  storage.Set(PendingRewardsKey, rewards);
  storage.Set(CooldownTimeKey, _currentEventCooldown);
  return storage;
}

}  // namespace isle
