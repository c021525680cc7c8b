/*
 * Keeps two groups of walkers on the paths: free island walkers, up to a target taken from the
 * number of spawnable indices, and one walker for each building reservation. The manager passes
 * road changes and building registrations on to one spawner per walker type. A spawner owns its
 * walkers in _owned and listens to their RemovedEvent; when a walker leaves, OnRoadAgentRemoved
 * drops it and fills both groups again.
 */
#include "src/citylife/walkers/walker_spawner_manager.h"

#include <algorithm>

#include "engine/core/deferred_destruction.h"
#include "src/citylife/road_agents/road_agent_manager.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/grid/isometric_grid.h"

namespace isle {

namespace {

// A missing item is no error, since a reserved walker is in _activeWalkers but not in
// _islandWalkers.
template <class T>
void EraseFirst(std::vector<T>& list, const T& item) {
  const auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

}  // namespace

WalkerSpawner::WalkerSpawner(const IsometricGrid& grid, const Timing& timing, const PathsGrid& pathsGrid,
                             RoadAgentManager& roadAgentManager, const WalkerPropertiesList& walkerPropertiesList,
                             isle::WalkerType walkerType, float roadToAgentRatio, IRandomProvider* random)
    : _timing(timing),
      _pathsGrid(pathsGrid),
      _roadAgentManager(roadAgentManager),
      _random(korv_detail::ProviderOrDefault(random)),
      _islandWalkerKinds(walkerPropertiesList.GetWalkerPropertiesList([&](const WalkerProperties& kind) {
        // Checked once, at construction. If no kind passes, SpawnIslandWalkers does nothing and
        // the spawner serves reservations alone.
        return kind.WalkerType() == walkerType && kind.Availability() == WalkerAvailability::Island &&
               grid.HasSurfaceType(kind.SurfaceType());
      })),
      _walkerType(walkerType),
      _roadToAgentRatio(roadToAgentRatio) {}

// The island goes: its walkers go with it, without leaving town one by one.
WalkerSpawner::~WalkerSpawner() {
  for (auto& [walker, owned] : _owned) {
    // Detached first, so nothing done here can call back into the dying spawner and spawn
    // replacements.
    walker->RemovedEvent.Remove(owned.second);
    _roadAgentManager.Forget(*walker);
  }
}

// A walker the road agent manager refuses is destroyed on return, and the caller gets null. An
// accepted one is owned here, but the caller must record whether it belongs to a reservation or to
// _islandWalkers.
Walker* WalkerSpawner::TrySpawnWalker(const WalkerProperties& walkerProperties) {
  auto walker = std::make_unique<Walker>(walkerProperties, _timing, _pathsGrid, &_random);
  if (!_roadAgentManager.TrySpawnRoadAgent(*walker)) return nullptr;
  Walker* raw = walker.get();
  _activeWalkers.push_back(raw);
  const engine::EventHandle handle = raw->RemovedEvent.Add([this, raw](RoadAgent&) { OnRoadAgentRemoved(*raw); });
  _owned.emplace(raw, std::make_pair(std::move(walker), handle));
  return raw;
}

// The reservation stays even if its walker could not be spawned; SpawnReservedWalkers tries again
// later. The reference survives growth of _reservations because each reservation is its own heap
// object.
WalkerReservation& WalkerSpawner::CreateReservation(const WalkerProperties& walkerProperties) {
  auto reservation = std::make_unique<WalkerReservation>(walkerProperties);
  reservation->SetWalker(TrySpawnWalker(walkerProperties));
  _reservations.push_back(std::move(reservation));
  return *_reservations.back();
}

void WalkerSpawner::CancelReservation(WalkerReservation& reservation) {
  const auto found = std::find_if(_reservations.begin(), _reservations.end(),
                                  [&](const auto& held) { return held.get() == &reservation; });
  if (found == _reservations.end()) return;
  // Freed only after its walker has left, which clears it through the walker's removal.
  std::unique_ptr<WalkerReservation> cancelled = std::move(*found);
  // Taken off the list before the walker leaves, because that removal runs SpawnReservedWalkers,
  // which must not fill this claim again.
  _reservations.erase(found);
  if (Walker* walker = cancelled->Walker()) walker->Remove();
}

void WalkerSpawner::SpawnReservedWalkers() {
  const std::size_t count = _reservations.size();
  // Limited by the count at entry and by the current size, so reservations added meanwhile wait
  // for the next call and dropped ones are not read past the end.
  for (std::size_t i = 0; i < count && i < _reservations.size(); ++i) {
    WalkerReservation& reservation = *_reservations[i];
    if (reservation.Walker() != nullptr) continue;
    if (Walker* walker = TrySpawnWalker(reservation.WalkerProperties())) reservation.SetWalker(walker);
  }
}

void WalkerSpawner::SpawnIslandWalkers(bool refreshRoadAgents) {
  if (_islandWalkerKinds.empty()) return;
  const auto spawnable = static_cast<float>(_pathsGrid.GetSpawnableIndices(_walkerType).size());
  // Rounds down: 20 spawnable indices at the pedestrian ratio of 1/3 give 6 walkers, and 6 at the
  // car ratio of 1/7 give none.
  const auto target = static_cast<std::size_t>(spawnable * _roadToAgentRatio);
  // Surplus walkers are picked at random, with or without a balloon.
  while (_islandWalkers.size() > target) {
    Walker* walker = _islandWalkers[static_cast<std::size_t>(
        _random.Range(0, static_cast<std::int32_t>(_islandWalkers.size())))];
    RemoveWalkerWithoutCallback(*walker);
  }
  if (refreshRoadAgents) {
    // Also rounds down: a target of 6 gives 1.98, so one walker is replaced. Walkers carrying a
    // balloon are passed over, so fewer may go.
    const auto refresh = static_cast<std::size_t>(static_cast<float>(target) * RefreshAgentRatio);
    std::size_t removed = 0;
    for (std::size_t i = _islandWalkers.size(); i-- > 0 && removed < refresh;) {
      // Checked again in case a removal shortened the list by more than one.
      if (i >= _islandWalkers.size()) continue;
      Walker* walker = _islandWalkers[i];
      if (walker->WalkerBalloon() != nullptr) continue;
      RemoveWalkerWithoutCallback(*walker);
      ++removed;
    }
  }
  while (_islandWalkers.size() < target) {
    const WalkerProperties& kind = *_islandWalkerKinds[static_cast<std::size_t>(
        _random.Range(0, static_cast<std::int32_t>(_islandWalkerKinds.size())))];
    Walker* walker = TrySpawnWalker(kind);
    // Without this the loop could run forever when there is no room; the next call tries again.
    if (walker == nullptr) break;
    _islandWalkers.push_back(walker);
  }
}

// Takes a walker out of every list and reservation without starting a refill, so
// SpawnIslandWalkers can call it inside its own loops.
void WalkerSpawner::RemoveWalkerWithoutCallback(Walker& walker) {
  EraseFirst(_islandWalkers, &walker);
  EraseFirst(_activeWalkers, &walker);
  for (const auto& reservation : _reservations) {
    if (reservation->Walker() == &walker) {
      reservation->SetWalker(nullptr);
      break;
    }
  }
  const auto owned = _owned.find(&walker);
  if (owned == _owned.end()) return;
  // Moved out before the erase, which would otherwise destroy the walker while it is still needed
  // below.
  std::unique_ptr<Walker> held = std::move(owned->second.first);
  // Must come before Remove, or the walker's leaving would reach OnRoadAgentRemoved and spawn a
  // replacement.
  walker.RemovedEvent.Remove(owned->second.second);
  _owned.erase(owned);
  walker.Remove();
  // It may be inside its own RemovedEvent now.
  engine::DestroyAtEndOfFrame(std::move(held));
}

void WalkerSpawner::OnRoadAgentRemoved(Walker& walker) {
  RemoveWalkerWithoutCallback(walker);
  // Reservations come before free walkers, so a building gets the first chance at the room that
  // was freed.
  SpawnReservedWalkers();
  SpawnIslandWalkers(false);
}

WalkerSpawnerManager::WalkerSpawnerManager(const IsometricGrid& grid, engine::Event<>& roadsChangedEvent,
                                           const Timing& timing, const PathsGrid& pathsGrid,
                                           RoadAgentManager& roadAgentManager,
                                           const WalkerPropertiesList& walkerPropertiesList, IRandomProvider* random)
    : _roadsChangedEvent(roadsChangedEvent), _walkerPropertiesList(walkerPropertiesList) {
  for (const auto& [walkerType, ratio] : RoadToRoadAgentRatio) {
    _spawners.push_back(std::make_unique<WalkerSpawner>(grid, timing, pathsGrid, roadAgentManager,
                                                        walkerPropertiesList, walkerType, ratio, random));
  }
  _roadsChangedHandle = _roadsChangedEvent.Add([this] { SpawnRoadAgents(false); });
}

WalkerSpawnerManager::~WalkerSpawnerManager() { Release(); }

// Can run twice, as the destructor calls it too; a zero handle means already unsubscribed. The
// reservation pointers are cleared before the spawners that own the reservations.
void WalkerSpawnerManager::Release() {
  if (_roadsChangedHandle != 0) _roadsChangedEvent.Remove(_roadsChangedHandle);
  _roadsChangedHandle = 0;
  _reservationsPerBuilding.clear();
  _spawners.clear();
}

WalkerSpawner* WalkerSpawnerManager::GetSpawner(WalkerType walkerType) const {
  for (const auto& spawner : _spawners) {
    if (spawner->WalkerType() == walkerType) return spawner.get();
  }
  return nullptr;
}

const std::vector<IWalkerReservation*>& WalkerSpawnerManager::RegisterBuilding(const IWalkerBuilding& walkerBuilding) {
  static const std::vector<IWalkerReservation*> kNone;
  const std::vector<const WalkerProperties*>& kinds =
      _walkerPropertiesList.GetWalkerPropertiesListForBuilding(walkerBuilding.WalkerBuildingProperties());
  if (kinds.empty()) return kNone;
  // Cancels the claims of an earlier registration, so a building never holds two sets.
  DeregisterBuilding(walkerBuilding);
  std::vector<IWalkerReservation*> reservations;
  for (const WalkerProperties* kind : kinds) {
    if (WalkerSpawner* spawner = GetSpawner(kind->WalkerType())) reservations.push_back(&spawner->CreateReservation(*kind));
  }
  // The reference points into the map and is good until the building is deregistered or the
  // manager released.
  return _reservationsPerBuilding[&walkerBuilding] = std::move(reservations);
}

void WalkerSpawnerManager::DeregisterBuilding(const IWalkerBuilding& walkerBuilding) {
  const auto found = _reservationsPerBuilding.find(&walkerBuilding);
  if (found == _reservationsPerBuilding.end()) return;
  const std::vector<IWalkerReservation*> reservations = std::move(found->second);
  // Erased before cancelling, so a call that comes back here while walkers leave finds the
  // building already gone.
  _reservationsPerBuilding.erase(found);
  for (IWalkerReservation* reservation : reservations) {
    if (WalkerSpawner* spawner = GetSpawner(reservation->WalkerProperties().WalkerType())) {
      // The cast holds because these pointers come from CreateReservation, which makes
      // WalkerReservation objects.
      spawner->CancelReservation(static_cast<WalkerReservation&>(*reservation));
    }
  }
}

// The predicate must not spawn or remove walkers, since the loop runs over the spawner's live
// list.
std::vector<Walker*> WalkerSpawnerManager::FindWalkers(const Predicate& predicate) const {
  std::vector<Walker*> found;
  for (const auto& spawner : _spawners) {
    for (Walker* walker : spawner->ActiveWalkers()) {
      if (predicate(*walker)) found.push_back(walker);
    }
  }
  return found;
}

Walker* WalkerSpawnerManager::FindWalker(const Predicate& predicate) const {
  for (const auto& spawner : _spawners) {
    for (Walker* walker : spawner->ActiveWalkers()) {
      if (predicate(*walker)) return walker;
    }
  }
  return nullptr;
}

// Road changes pass false and just fit the numbers to the new paths; true also swaps some free
// walkers for new ones.
void WalkerSpawnerManager::SpawnRoadAgents(bool refreshRoadAgents) {
  for (const auto& spawner : _spawners) {
    spawner->SpawnReservedWalkers();
    spawner->SpawnIslandWalkers(refreshRoadAgents);
  }
}

}  // namespace isle
