/*
 * Tracks which islands the world map holds, whether the map is shown, and which unlocked islands
 * still wait for their reveal. BaseWorldMap works on plain pointers and raises the events, while
 * WorldMap owns the entries behind those pointers. Lock and opened state are read from the live
 * island at each query, so only the reveal flag goes through storage. Loading hands each entry its
 * own sub-dictionary, and saving writes it back under the same key.
 */
#include "src/backend/world_map/model/world_map.h"

#include <algorithm>

#include "src/grid/island/base_island.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_lock_state.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace isle {

namespace {

bool IsInitiallyUnlocked(IslandId id) {
  return std::ranges::find(IslandsManager::InitiallyUnlockedIslands, id) !=
         IslandsManager::InitiallyUnlockedIslands.end();
}

}  // namespace

BaseWorldMap::BaseWorldMap(std::vector<IWorldMapIsland*> worldMapIslands) : _worldMapIslands(std::move(worldMapIslands)) {
  _isVisible = true;
  VisibilityChangedEvent.Fire(true);
}

IWorldMapIsland* BaseWorldMap::GetIsland(IslandId islandId) const {
  for (IWorldMapIsland* island : _worldMapIslands) {
    if (island->Island().IslandId() == islandId) return island;
  }
  return nullptr;
}

// The state changes before the event fires, so a handler that asks IsVisible gets the new value.
void BaseWorldMap::ToggleWorldMap(bool visible) {
  if (_isVisible == visible) return;
  _isVisible = visible;
  VisibilityChangedEvent.Fire(visible);
}

void BaseWorldMap::SelectIsland(IslandId islandId) { IslandSelectedEvent.Fire(islandId); }

// Without a saved flag, initially unlocked islands count as revealed. The flag is read from
// _storage, so _storage must stay declared before it.
WorldMapIsland::WorldMapIsland(StorageDictionary storage, BaseIsland& island)
    : _storage(std::move(storage)),
      _island(island),
      _hasBeenRevealed(_storage.Get<bool>(HasBeenRevealedKey, IsInitiallyUnlocked(island.IslandId()))) {}

// Opening an island does not set the flag; Serialize may therefore save false for an opened
// island.
bool WorldMapIsland::HasBeenRevealed() const { return _island.HasBeenOpened() || _hasBeenRevealed; }

// An island without a lock state never asks for a reveal.
bool WorldMapIsland::ShouldBeRevealed() const {
  const auto* lockState = dynamic_cast<const ILockStateIsland*>(&_island);
  return !HasBeenRevealed() && lockState != nullptr && lockState->LockState() == IslandLockState::Unlocked;
}

StorageDictionary WorldMapIsland::Serialize() const {
  StorageDictionary storage = _storage;
  storage.Set(HasBeenRevealedKey, _hasBeenRevealed);
  return storage;
}

// Copied, not moved: the arguments may be evaluated in either order, and CreateIslands still needs
// the storage.
WorldMap::WorldMap(StorageDictionary storage, const IslandsManager& islandsManager)
    : WorldMap(storage, CreateIslands(storage, islandsManager)) {}

// Faces runs before the move, and moving the unique_ptrs leaves the pointed-to entries in place.
WorldMap::WorldMap(StorageDictionary storage, std::vector<std::unique_ptr<WorldMapIsland>> islands)
    : BaseWorldMap(Faces(islands)), _storage(std::move(storage)), _islands(std::move(islands)) {}

WorldMap::~WorldMap() = default;

std::vector<std::unique_ptr<WorldMapIsland>> WorldMap::CreateIslands(StorageDictionary& storage,
                                                                     const IslandsManager& islandsManager) {
  std::vector<std::unique_ptr<WorldMapIsland>> islands;
  for (Island* island : islandsManager.Islands().Islands()) {
    BaseIsland& baseIsland = *island;
    islands.push_back(std::make_unique<WorldMapIsland>(
        storage.GetStorageDict(IslandsManager::GetIslandStorageKey(baseIsland.IslandId())), baseIsland));
  }
  return islands;
}

std::vector<IWorldMapIsland*> WorldMap::Faces(const std::vector<std::unique_ptr<WorldMapIsland>>& islands) {
  std::vector<IWorldMapIsland*> faces;
  faces.reserve(islands.size());
  for (const auto& island : islands) faces.push_back(island.get());
  return faces;
}

bool WorldMap::HasNewIslandToReveal() const {
  return std::ranges::any_of(_islands, [](const auto& island) { return island->ShouldBeRevealed(); });
}

StorageDictionary WorldMap::Serialize() const {
  // Starting from the loaded storage keeps entries under keys that match no current island.
  StorageDictionary storage = _storage;
  for (const auto& island : _islands) {
    storage.Set(IslandsManager::GetIslandStorageKey(island->Island().IslandId()), island->Serialize());
  }
  return storage;
}

}  // namespace isle
