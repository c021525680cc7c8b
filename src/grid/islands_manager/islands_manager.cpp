/*
 * Builds the islands from balance data, setups and the save, then keeps them connected to the rest
 * of the game. The constructor's order matters: the weather listener and dependencies come first,
 * then the islands with their relays, then the collection and the objects that refer to it, and
 * only then are islands unlocked, opened and summed. Counts and searches walk the collection
 * afresh on each call, so there are no cached totals to keep in step. Opening and closing move two
 * remembered identifiers, which Serialize writes beside the islands' own branches. Release undoes
 * the feature registration and the event subscriptions.
 */
#include "src/grid/islands_manager/islands_manager.h"

#include "src/services/performance_monitor/performance_listener.h"
#include "src/services/performance_monitor/performance_monitor.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/core/game_state/game_state.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/grid/expansions/expansion_chests_gameplay_feature.h"
#include "src/grid/i_grid_tile_properties.h"
#include "src/grid/island/i_island_building.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/islands_manager/island_connection_manager.h"
#include "src/grid/islands_manager/surface_type_tracker.h"
#include "src/grid/wrapping_int.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"

namespace isle {

namespace {

// Null entries are skipped and the first match wins. The result is borrowed from the shared
// pointer in the list, so it is valid only while that list or another owner keeps the setup.
const IslandSetup* FindSetup(const std::vector<std::shared_ptr<const IslandSetup>>& setups, IslandId id) {
  for (const auto& setup : setups) {
    if (setup != nullptr && setup->IslandId == id) return setup.get();
  }
  return nullptr;
}

// Counts the accepted buildings on the given islands, whatever their lock state. A building that
// is not an IIslandBuilding is passed over before the predicate is asked, so the predicate can
// rely on that interface.
template <class F>
std::int32_t CountBuildings(std::span<Island* const> islands, F&& accept) {
  std::int32_t count = 0;
  for (const Island* island : islands) {
    for (IBuilding* candidate : island->GridObjectCollection().Buildings()) {
      const auto* building = dynamic_cast<const IIslandBuilding*>(candidate);
      if (building != nullptr && accept(*building)) ++count;
    }
  }
  return count;
}

// Without a clock the branch is kept as it was read.
std::unique_ptr<PerformanceListener> MakeWeatherListener(StorageDictionary& storage, const Timing* timing) {
  // Fetched before the clock is tested, so the branch is asked for either way. It also comes
  // before the islands' branches, an order of keys the new-game test checks.
  StorageDictionary branch = storage.GetStorageDict(IslandsManager::WeatherSystemPerformanceListenerKey);
  if (timing == nullptr) return nullptr;
  return std::make_unique<PerformanceListener>(std::move(branch), *timing,
                                               IslandsManager::WeatherSystemPerformanceListenerKey);
}

}  // namespace

// Members are initialised in the order the class declares them, and this relies on it: _storage
// must be filled before the listener and the two identifiers are read from it, and the copied
// dependencies must exist before _dependencies refers to them. A save without the identifiers
// yields IslandA for both, so a new game opens that island; a saved None stays None.
IslandsManager::IslandsManager(StorageDictionary storage, const IslandDependencies& dependencies,
                               const IslandPropertiesList& islandPropertiesList,
                               const std::vector<std::shared_ptr<const IslandSetup>>& islandSetups)
    : _storage(std::move(storage)),
      _weatherSystemPerformanceListener(MakeWeatherListener(_storage, dependencies.Timing)),
      _islandDependencies(std::make_unique<IslandDependencies>(dependencies)),
      _dependencies(*_islandDependencies),
      _returnToIslandId(_storage.GetEnum(ReturnToIslandIdKey, IslandId::IslandA)),
      _lastOpenedIsland(_storage.GetEnum(LastOpenedIslandKey, IslandId::IslandA)) {
  // Registered first: under load the weather is the first feature to go.
  _islandDependencies->WeatherPerformanceListener = _weatherSystemPerformanceListener.get();
  if (_weatherSystemPerformanceListener && dependencies.PerformanceMonitor != nullptr) {
    dependencies.PerformanceMonitor->RegisterPerformanceListener(*_weatherSystemPerformanceListener);
  }

  std::vector<Island*> islands;
  for (const IslandProperties& properties : islandPropertiesList.AllIslandProperties()) {
    const IslandSetup* setup = FindSetup(islandSetups, properties.IslandId);
    if (setup == nullptr) {
      engine::Log::ErrorFormat("Island {0} has no setup and is left out.", properties.IslandId);
      continue;
    }
    // The island gets _dependencies, the copy that carries the weather listener, and not the
    // constructor's parameter, which may lack it. The listener therefore has to be set in the copy
    // before this loop.
    auto island = std::make_unique<Island>(_storage.GetStorageDict(GetIslandStorageKey(properties.IslandId)), *setup,
                                           properties, _dependencies);
    // Taken before the pointer is moved into _islands. The island itself stays where it is on the
    // heap, so the reference and the collection's pointers remain valid as the vector grows.
    Island& added = *island;
    IslandSubscriptions subscriptions{&added};
    subscriptions.buildingAdded =
        added.BuildingAddedEvent.Add([this](IIslandBuilding& building, IslandId id) { BuildingAddedEvent.Fire(building, id); });
    subscriptions.buildingRemoved = added.BuildingRemovedEvent.Add(
        [this](IIslandBuilding& building, IslandId id) { BuildingRemovedEvent.Fire(building, id); });
    subscriptions.expansionUnlocked = added.ExpansionManager().ExpansionUnlockedEvent.Add(
        [this](IExpansionBlock&, const Currency&) { AnyExpansionUnlockedEvent.Fire(); });
    // Only the change to Unlocked is passed on; the other lock states stay inside the island.
    subscriptions.lockStateChanged = added.LockStateChangedEvent.Add([this](IslandId id, IslandLockState state) {
      if (state == IslandLockState::Unlocked) IslandUnlockedEvent.Fire(id);
    });
    _subscriptions.push_back(subscriptions);
    islands.push_back(&added);
    _islands.push_back(std::move(island));
  }

  // Throws when two entries built the same island, which ends the construction here.
  _islandCollection = std::make_unique<isle::IslandCollection<Island>>(std::move(islands));
  _surfaceTypeTracker = std::make_unique<isle::SurfaceTypeTracker>(*_islandCollection);
  _islandConnectionManager = std::make_unique<isle::IslandConnectionManager>(*_islandCollection);

  // Runs after the connection manager has subscribed, so a lock change raised here can open
  // portals too. The test for Locked leaves alone an island the save already has in another state.
  for (IslandId id : InitiallyUnlockedIslands) {
    Island* island = _islandCollection->GetIsland(id);
    if (island != nullptr && island->LockState() == IslandLockState::Locked) island->InstantUnlock();
  }
  // With None saved, no island is opened and CurrentIsland stays null until someone opens one.
  if (_returnToIslandId != IslandId::None) OpenIsland(_returnToIslandId);
  // Comes after the initial unlocking, so the sums are taken from the state the islands have at
  // the end of loading.
  CorrectGlobalStats();
  _expansionChestsGameplayFeature =
      std::make_unique<ExpansionChestsGameplayFeature>(*_islandCollection, _dependencies.BuildingPropertiesList);
  if (_dependencies.GameplayFeaturesManager != nullptr) {
    _dependencies.GameplayFeaturesManager->RegisterFeature(*_expansionChestsGameplayFeature);
  }
}

IslandsManager::~IslandsManager() { Release(); }

// May be called before destruction; the flag makes the destructor's later call do nothing.
// Afterwards the manager no longer relays its islands' events, but the islands still exist and can
// be read and saved. The feature is unregistered while it is still alive, since its owner destroys
// it only after this.
void IslandsManager::Release() {
  if (_released) return;
  _released = true;
  if (_dependencies.GameplayFeaturesManager != nullptr && _expansionChestsGameplayFeature) {
    _dependencies.GameplayFeaturesManager->UnregisterFeature(*_expansionChestsGameplayFeature);
  }
  for (const IslandSubscriptions& subscriptions : _subscriptions) {
    Island& island = *subscriptions.island;
    island.BuildingAddedEvent.Remove(subscriptions.buildingAdded);
    island.BuildingRemovedEvent.Remove(subscriptions.buildingRemoved);
    island.ExpansionManager().ExpansionUnlockedEvent.Remove(subscriptions.expansionUnlocked);
    island.LockStateChangedEvent.Remove(subscriptions.lockStateChanged);
  }
  _subscriptions.clear();
}

std::string IslandsManager::GetIslandStorageKey(IslandId id) { return ToString(id); }

const IIslandCollection& IslandsManager::IslandCollection() const { return *_islandCollection; }

// Sums the islands' own figures, locked islands included, and hands them to the game state, which
// compares them with its game-wide ones. The islands are the reference: a global value that
// differs gives way to their sum.
void IslandsManager::CorrectGlobalStats() {
  IslandStats sum;
  for (const Island* island : _islandCollection->Islands()) {
    const GlobalizedIslandState& state = island->IslandState();
    // Tampered saves may hold any value; the sums wrap as the island statistics do.
    sum.population = WrapAdd(sum.population, state.Population());
    sum.housing = WrapAdd(sum.housing, state.Housing());
    sum.happiness = WrapAdd(sum.happiness, state.Happiness());
    sum.employees = WrapAdd(sum.employees, state.Employees());
    sum.jobs = WrapAdd(sum.jobs, state.Jobs());
  }
  _dependencies.GameState.CorrectGlobalIslandStatsIfNeeded(sum.population, sum.housing, sum.happiness, sum.employees,
                                                           sum.jobs);
}

// Asks only whether the island is in the collection, so an island that is already unlocked also
// yields true.
bool IslandsManager::IsUnlockable(IslandId islandId) const { return _islandCollection->ContainsIsland(islandId); }

std::int32_t IslandsManager::UnlockedIslandsCount() const {
  const auto islands = _islandCollection->Islands();
  return static_cast<std::int32_t>(std::count_if(islands.begin(), islands.end(), [](const Island* island) {
    return island->LockState() == IslandLockState::Unlocked;
  }));
}

// Everything that is not Unlocked counts as locked, including an island still being unlocked. With
// three islands and one unlocked the result is 3 - 1 = 2.
std::int32_t IslandsManager::LockedIslandsCount() const {
  return static_cast<std::int32_t>(_islandCollection->Islands().size()) - UnlockedIslandsCount();
}

// Also true for an empty collection, where the count is 0 - 0.
bool IslandsManager::AreAllIslandsUnlocked() const { return LockedIslandsCount() == 0; }

// Locked islands are asked as well, so expansions left on one of them make this false.
bool IslandsManager::HasUnlockedAllExpansions() const {
  const auto islands = _islandCollection->Islands();
  return std::none_of(islands.begin(), islands.end(),
                      [](const Island* island) { return island->ExpansionManager().HasExpansionsLeft(); });
}

std::int32_t IslandsManager::GetTotalLockedExpansionCount() const {
  std::int32_t count = 0;
  for (const Island* island : _islandCollection->Islands()) count += island->ExpansionManager().GetLockedExpansionCount();
  return count;
}

std::int32_t IslandsManager::GetTotalBuildingCount() const {
  std::int32_t count = 0;
  for (const Island* island : _islandCollection->Islands()) {
    count += static_cast<std::int32_t>(island->GridObjectCollection().Buildings().size());
  }
  return count;
}

// Covers locked islands too, unlike the searches by FindBuilding. The lambda keeps only a view of
// the key, which is enough because the count is finished before this returns.
std::int32_t IslandsManager::GetBuildingCount(std::string_view baseKey) const {
  return CountBuildings(_islandCollection->Islands(),
                        [baseKey](const IIslandBuilding& building) { return building.GridObject().Properties().BaseKey() == baseKey; });
}

std::int32_t IslandsManager::GetBuildingCount(std::string_view baseKey, BuildingObtainSource buildingObtainSource) const {
  return CountBuildings(_islandCollection->Islands(), [baseKey, buildingObtainSource](const IIslandBuilding& building) {
    return building.GridObject().Properties().BaseKey() == baseKey &&
           building.BuildingObtainSource() == buildingObtainSource;
  });
}

// Each island supplies the base keys of the buildings that count, repeated keys included. Every
// entry raises the total, while the set keeps one of each key across islands. With sprigCottage
// once on each of two islands, the total is 2 and the unique count 1.
IslandsManager::LeaderboardScoreComponents IslandsManager::GetLeaderboardScoreComponents() const {
  LeaderboardScoreComponents components;
  std::set<std::string> unique;
  for (const Island* island : _islandCollection->Islands()) {
    for (std::string& baseKey : island->GetLeaderboardScoreComponents()) {
      ++components.maxLevelBuildingsCount;
      unique.insert(std::move(baseKey));
    }
  }
  components.uniqueMaxLevelBuildingsCount = static_cast<std::int32_t>(unique.size());
  return components;
}

// The lock state is tested first, so the predicate is called for unlocked islands only. The
// wrapping lambda also stands in for an absent predicate, which FindIsland could not call.
Island* IslandsManager::FindUnlockedIsland(const std::function<bool(const Island&)>& predicate) const {
  return _islandCollection->FindIsland([&predicate](const Island& island) {
    return island.LockState() == IslandLockState::Unlocked && (!predicate || predicate(island));
  });
}

// Does nothing unless the open island is an event island, so it can be called while a regular
// island or none is open.
void IslandsManager::CloseEventIsland() {
  const BaseIsland* current = CurrentIsland();
  if (current == nullptr || !IslandEnumExtensions::IsEventIsland(current->IslandId())) return;
  if (_returnToIslandId == IslandId::None) {
    CloseCurrentIsland();
  } else {
    OpenIsland(_returnToIslandId);
  }
}

// An island that is not an Island, such as an event island, leaves both identifiers as they are.
// That keeps the last regular island known while the other one is open.
void IslandsManager::OnIslandOpened(BaseIsland& island) {
  if (dynamic_cast<Island*>(&island) == nullptr) return;
  _lastOpenedIsland = island.IslandId();
  _returnToIslandId = island.IslandId();
}

// Clears only the island to return to. _lastOpenedIsland stays, so after IslandB is closed the
// save holds IslandB as last opened and None to return to.
void IslandsManager::OnIslandClosed(BaseIsland& island) {
  if (dynamic_cast<Island*>(&island) != nullptr) _returnToIslandId = IslandId::None;
}

// Starts from the dictionary that was loaded and overwrites the keys this class knows. Branches
// without an owner therefore survive a load and save, for example that of an island left out for
// want of a setup, or the weather branch when there is no listener.
StorageDictionary IslandsManager::Serialize() const {
  StorageDictionary storage = _storage;
  storage.SetEnum(LastOpenedIslandKey, _lastOpenedIsland);
  storage.SetEnum(ReturnToIslandIdKey, _returnToIslandId);
  if (_weatherSystemPerformanceListener) {
    storage.Set(WeatherSystemPerformanceListenerKey, _weatherSystemPerformanceListener->Serialize());
  }
  for (const Island* island : _islandCollection->Islands()) {
    storage.Set(GetIslandStorageKey(island->IslandId()), island->Serialize());
  }
  return storage;
}

// Starts from an empty storage, so a visitor receives just the unlocked islands, under the same
// keys as in the save, and neither the remembered identifiers nor the weather branch.
VisitingStorageDictionary IslandsManager::CreateVisitingStorage() const {
  VisitingStorageDictionary storage;
  for (const Island* island : _islandCollection->Islands()) {
    if (island->LockState() == IslandLockState::Unlocked) {
      storage.SetVisitingConvertable(GetIslandStorageKey(island->IslandId()), *island);
    }
  }
  return storage;
}

}  // namespace isle
