/*
 * Runs one chase from the police car to the payout. Building the event tries to put a clickable
 * car on the current island's roads; a click on it asks for the intro dialog, and StartPlaying
 * then sends out the robbers. Each robber click raises CaughtEvent, and the catch that completes
 * the count stops the event and clears the roads; the outro depends on the number caught. The
 * spawner owns the agents for as long as the event lives, so the event's raw robber pointers stay
 * readable after the robbers have left the roads.
 */
#include "src/quests/city_situations/catching_crooks/catching_crooks_event.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"
#include "src/adsanalytics/analytics/analytics.h"
#include "src/citylife/road_agents/road_agent_manager.h"
#include "src/citylife/walkers/walker_properties.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/foundations/timing/timing.h"
#include "src/grid/island/base_island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/dialogs/model/dialog_manager.h"
#include "src/quests/city_situations/city_situations_properties.h"

namespace isle {

void Robber::OnClicked() {
  if (_isCaught) return;
  // Set before CaughtEvent fires, because OnRobberCaught counts the robbers by this flag. If it
  // were set later, the last catch would be missed and the chase would not end on it.
  _isCaught = true;
  ClickableChangedEvent.Fire();
  CaughtEvent.Fire();
  Remove();
}

void PoliceCar::OnClicked() { _catchingCrooksEvent.StartIntroDialog(); }

CatchingCrooksRoadAgentSpawner::CatchingCrooksRoadAgentSpawner(const Timing& timing, BaseIsland& island,
                                                               const WalkerPropertiesList& walkerPropertiesList)
    : _timing(timing), _pathsGrid(island.PathsGrid()), _roadAgentManager(island.RoadAgentManager()) {
  // Both lookups are done once and kept. A null car kind or an empty robber list is allowed: the
  // matching spawn method then returns null.
  _policeCarProperties = walkerPropertiesList.GetWalkerProperties([](const WalkerProperties& kind) {
    return kind.WalkerType() == WalkerType::Car && kind.Availability() == WalkerAvailability::CatchingCrooks;
  });
  _allRobberProperties = walkerPropertiesList.GetWalkerPropertiesList([](const WalkerProperties& kind) {
    return kind.WalkerType() == WalkerType::Pedestrian && kind.Availability() == WalkerAvailability::CatchingCrooks;
  });
}

CatchingCrooksRoadAgentSpawner::~CatchingCrooksRoadAgentSpawner() {
  // Handlers go first, while the agents are still alive: _ownedRoadAgents is destroyed only after
  // this body.
  for (auto& [agent, handle] : _removedHandles) agent->RemovedEvent.Remove(handle);
  // Agents still on the roads leave the island's list without an event: their owner goes.
  for (RoadAgent* agent : _activeRoadAgents) _roadAgentManager.Forget(*agent);
}

// Takes ownership, announces the agent and, only on success, watches for its removal. On failure
// the agent is destroyed, so the callers return null instead of the raw pointer they kept.
bool CatchingCrooksRoadAgentSpawner::TrySpawn(std::unique_ptr<RoadAgent> agent) {
  RoadAgent& spawned = *agent;
  // Owned first: announcing it builds its view, which may look at it at once.
  _ownedRoadAgents.push_back(std::move(agent));
  if (!_roadAgentManager.TrySpawnRoadAgent(spawned)) {
    _ownedRoadAgents.pop_back();
    return false;
  }
  _removedHandles.emplace_back(&spawned,
                               spawned.RemovedEvent.Add([this](RoadAgent& removed) { OnRoadAgentRemoved(removed); }));
  _activeRoadAgents.push_back(&spawned);
  return true;
}

PoliceCar* CatchingCrooksRoadAgentSpawner::TrySpawnPoliceCar(CatchingCrooksEvent& event) {
  if (_policeCarProperties == nullptr) return nullptr;
  auto car = std::make_unique<PoliceCar>(*_policeCarProperties, _timing, _pathsGrid, event);
  PoliceCar* spawned = car.get();
  return TrySpawn(std::move(car)) ? spawned : nullptr;
}

Robber* CatchingCrooksRoadAgentSpawner::TrySpawnRobber() {
  if (_allRobberProperties.empty()) return nullptr;
  const auto count = static_cast<std::int32_t>(_allRobberProperties.size());
  // With three kinds, Range(0, 3) is clamped to 0 to 2, so the index stays inside the list even if
  // the upper bound were drawn.
  const std::int32_t index = std::clamp(engine::Random::Range(0, count), 0, count - 1);
  auto robber = std::make_unique<Robber>(*_allRobberProperties[static_cast<std::size_t>(index)], _timing, _pathsGrid);
  Robber* spawned = robber.get();
  return TrySpawn(std::move(robber)) ? spawned : nullptr;
}

// Takes an agent that left by itself or was caught off the active list and unsubscribes from it.
// The agent stays in _ownedRoadAgents, since the event still counts caught robbers through their
// pointers.
void CatchingCrooksRoadAgentSpawner::OnRoadAgentRemoved(RoadAgent& agent) {
  const auto active = std::find(_activeRoadAgents.begin(), _activeRoadAgents.end(), &agent);
  if (active == _activeRoadAgents.end()) return;
  _activeRoadAgents.erase(active);
  const auto handle = std::find_if(_removedHandles.begin(), _removedHandles.end(),
                                   [&](const auto& entry) { return entry.first == &agent; });
  if (handle != _removedHandles.end()) {
    agent.RemovedEvent.Remove(handle->second);
    _removedHandles.erase(handle);
  }
}

void CatchingCrooksRoadAgentSpawner::RemoveAllRoadAgents() {
  // Works on a local list and unsubscribes before the first Remove, so OnRoadAgentRemoved can't
  // edit these containers during the loops. A second call finds nothing left to remove, which lets
  // both StopEvent and OnReleased call it.
  const std::vector<RoadAgent*> agents = std::move(_activeRoadAgents);
  _activeRoadAgents.clear();
  for (auto& [agent, handle] : _removedHandles) agent->RemovedEvent.Remove(handle);
  _removedHandles.clear();
  for (RoadAgent* agent : agents) agent->Remove();
}

CatchingCrooksEvent::CatchingCrooksEvent(const CatchingCrooksProperties& properties, PopupManager& popupManager,
                                         IslandsManager& islandsManager, RoutineRunner* routineRunner,
                                         DialogManager& dialogManager, const Timing& timing,
                                         const WalkerPropertiesList& walkerPropertiesList)
    : BaseCitySituationEvent(properties, popupManager, islandsManager, routineRunner, timing.TrustedClock(),
                             CitySituationType::CatchingCrooks),
      _crooksProperties(properties),
      _dialogManager(dialogManager) {
  // The spawner is bound to the island that is current at this moment. Without one there is
  // neither spawner nor car, so later uses test the spawner for null.
  if (BaseIsland* island = islandsManager.CurrentIsland()) {
    _catchingCrooksRoadAgentSpawner =
        std::make_unique<CatchingCrooksRoadAgentSpawner>(timing, *island, walkerPropertiesList);
    _policeCar = _catchingCrooksRoadAgentSpawner->TrySpawnPoliceCar(*this);
  }
}

CatchingCrooksEvent::~CatchingCrooksEvent() {
  // The robbers are still alive here: the spawner that owns them is a member and goes only after
  // this body.
  for (auto& [robber, handle] : _caughtHandles) robber->CaughtEvent.Remove(handle);
}

// States outside the span from intro to outro don't count, so a car driving about unclicked is not
// yet a started chase.
bool CatchingCrooksEvent::HasStarted() const {
  const EventState state = CurrentState();
  return state == EventState::IntroDialog || state == EventState::Playing || state == EventState::SuccessOutroDialog ||
         state == EventState::FailedOutroDialog;
}

bool CatchingCrooksEvent::IsEnabled() const { return Properties().IsEnabled; }

std::int32_t CatchingCrooksEvent::CaughtRobbers() const {
  return static_cast<std::int32_t>(
      std::count_if(_spawnedRobbers.begin(), _spawnedRobbers.end(), [](const Robber* robber) { return robber->IsCaught(); }));
}

void CatchingCrooksEvent::ShowIntroDialog() {
  const engine::LifeGuard guard = _lifetime.guard();
  _dialogManager.StartDialog(
      DialogType::CatchingCrooks_Start, [this, guard] { if (guard) OnIntroDialogFinished(); }, true,
      [this, guard] { if (guard) OnDialogQuit(); }, true);
}

void CatchingCrooksEvent::StartPlaying() {
  // Only the intro leads into the chase. Without this check a second call while Playing would draw
  // a new amount and could add robbers.
  if (CurrentState() != EventState::IntroDialog) return;
  SpawnCrooks();
  BaseCitySituationEvent::StartPlaying();
  Analytics::LogEvent("catching_crooks_started");
}

void CatchingCrooksEvent::SpawnCrooks() {
  const Range<std::int32_t>& range = _crooksProperties.CrooksAmountRange;
  // The maximum is meant to be a possible amount, so 3 to 5 becomes Range(3, 6). INT32_MAX is
  // passed as it is, because adding one would overflow, and an empty or reversed range gives the
  // minimum.
  const std::int32_t wanted = range.Maximum <= range.Minimum ? range.Minimum
                              : range.Maximum == INT32_MAX    ? engine::Random::Range(range.Minimum, range.Maximum)
                                                              : engine::Random::Range(range.Minimum, range.Maximum + 1);
  const auto have = static_cast<std::int32_t>(_spawnedRobbers.size());
  if (have >= wanted || !_catchingCrooksRoadAgentSpawner) return;
  // A refused spawn uses up its pass. With 5 wanted and 2 refused, 3 robbers walk, and catching
  // those 3 completes the chase.
  for (std::int32_t attempt = have; attempt < wanted; ++attempt) {
    Robber* robber = _catchingCrooksRoadAgentSpawner->TrySpawnRobber();
    if (robber == nullptr) continue;
    _spawnedRobbers.push_back(robber);
    _caughtHandles.emplace_back(robber, robber->CaughtEvent.Add([this] { OnRobberCaught(); }));
  }
}

void CatchingCrooksEvent::OnRobberCaught() {
  if (CurrentState() != EventState::Playing) return;
  if (CaughtRobbers() == static_cast<std::int32_t>(_spawnedRobbers.size())) StopEvent(true);
}

void CatchingCrooksEvent::StopEvent(bool showEndDialog) {
  // Counted before the robbers leave the roads.
  if (CurrentState() == EventState::Playing) {
    Analytics::LogEvent("catching_crooks_ended",
                        {{"crooks_spawned", static_cast<std::int64_t>(_spawnedRobbers.size())},
                         {"crooks_caught", std::int64_t{CaughtRobbers()}}});
  }
  // The agents leave the roads before the base class carries on. They stay owned, so CaughtRobbers
  // still gives the right number in ShowOutroDialog.
  if (_catchingCrooksRoadAgentSpawner) _catchingCrooksRoadAgentSpawner->RemoveAllRoadAgents();
  BaseCitySituationEvent::StopEvent(showEndDialog);
}

void CatchingCrooksEvent::OnReleased() {
  if (_catchingCrooksRoadAgentSpawner) _catchingCrooksRoadAgentSpawner->RemoveAllRoadAgents();
}

void CatchingCrooksEvent::ShowOutroDialog() {
  const engine::LifeGuard guard = _lifetime.guard();
  // One catch is enough for success, however many robbers got away. The state is set before the
  // dialog opens, as OnSuccessOutroDialogFinished pays only in that state.
  if (CaughtRobbers() > 0) {
    SetState(EventState::SuccessOutroDialog);
    _dialogManager.StartDialog(
        DialogType::CatchingCrooks_Success, [this, guard] { if (guard) OnSuccessOutroDialogFinished(); }, false,
        [this, guard] { if (guard) OnDialogQuit(); }, false);
  } else {
    SetState(EventState::FailedOutroDialog);
    _dialogManager.StartDialog(
        DialogType::CatchingCrooks_Fail, [this, guard] { if (guard) OnFailedOutroDialogFinished(); }, false,
        [this, guard] { if (guard) OnDialogQuit(); }, false);
  }
}

void CatchingCrooksEvent::OnSuccessOutroDialogFinished() {
  // Paid once: a second finish of the outro finds the situation ended.
  if (CurrentState() != EventState::SuccessOutroDialog) return;
  const std::int32_t caught = CaughtRobbers();
  if (caught > 0) {
    // Multiplies a local copy, so the configured reward is unchanged for the next chase. With 50
    // of a currency per robber, 3 catches pay 150.
    Reward reward(_crooksProperties.RewardPerCaughtCrook);
    reward.MultiplyCurrencies(engine::Decimal(caught));
    FireRewardEarnedEvent(reward);
  }
  EndEvent();
}

}  // namespace isle
