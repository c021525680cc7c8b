/*
 * Builds what a visit shows in one pass: the islands from the property list, their setups and the
 * pushed game, then a world map over those islands. Each layer refers to the one before it without
 * owning it, so construction and destruction order matter throughout.
 */
#include "src/backend/visiting/islands/visiting_islands_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "src/grid/island/island_properties.h"

namespace isle {

VisitingIslandsManager::VisitingIslandsManager(const VisitingGame& game, const VisitingIslandDependencies& dependencies,
                                               const IslandPropertiesList& islandPropertiesList,
                                               const std::vector<std::shared_ptr<const IslandSetup>>& islandSetups) {
  std::vector<VisitingIsland*> islands;
  for (const IslandProperties& properties : islandPropertiesList.AllIslandProperties()) {
    const IslandSetup* setup = nullptr;
    // The search does not stop at a match, so with two setups for one island the later one is
    // used. Null entries are skipped.
    for (const auto& candidate : islandSetups) {
      if (candidate && candidate->IslandId == properties.IslandId) setup = candidate.get();
    }
    if (setup == nullptr) {
      engine::Log::ErrorFormat("Island {0} has no setup and is left out of the visit.", properties.IslandId);
      continue;
    }
    // FindIsland gives null for an island that was not pushed, which leaves it locked and empty.
    // The raw pointers collected here stay valid when _islands grows, because only the owning
    // pointers move.
    _islands.push_back(
        std::make_unique<VisitingIsland>(game.FindIsland(ToString(properties.IslandId)), *setup, dependencies));
    islands.push_back(_islands.back().get());
  }
  _collection = std::make_unique<isle::IslandCollection<VisitingIsland>>(std::move(islands));
}

VisitingIslandsManager::~VisitingIslandsManager() = default;

VisitingWorldMap::VisitingWorldMap(const VisitingIslandsManager& islandsManager)
    : VisitingWorldMap(CreateIslands(islandsManager)) {}

// The base is initialized before _islands, so Faces reads the vector before it is moved from. The
// faces stay valid afterwards, since the move leaves the map islands at their addresses.
VisitingWorldMap::VisitingWorldMap(std::vector<std::unique_ptr<VisitingWorldMapIsland>> islands)
    : BaseWorldMap(Faces(islands)), _islands(std::move(islands)) {
  ToggleWorldMap(true);
}

std::vector<std::unique_ptr<VisitingWorldMapIsland>> VisitingWorldMap::CreateIslands(
    const VisitingIslandsManager& islandsManager) {
  std::vector<std::unique_ptr<VisitingWorldMapIsland>> islands;
  for (VisitingIsland* island : islandsManager.Islands()) islands.push_back(std::make_unique<VisitingWorldMapIsland>(*island));
  return islands;
}

std::vector<IWorldMapIsland*> VisitingWorldMap::Faces(const std::vector<std::unique_ptr<VisitingWorldMapIsland>>& islands) {
  std::vector<IWorldMapIsland*> faces;
  for (const auto& island : islands) faces.push_back(island.get());
  return faces;
}

// The members are built in declaration order, each using earlier ones, and are destroyed in
// reverse, so the map goes before the islands it refers to. Reordering them in the class would
// break this.
VisitedTown::VisitedTown(const VisitingGame& game, const VisitingTownServices& services)
    : _factory(services.BuildingDependencies),
      _dependencies{.GridTileFactory = _factory, .BuildingPropertiesList = services.BuildingPropertiesList},
      _islandsManager(std::make_unique<VisitingIslandsManager>(game, _dependencies, services.IslandPropertiesList,
                                                               services.IslandSetups)),
      _worldMap(std::make_unique<VisitingWorldMap>(*_islandsManager)) {}

}  // namespace isle
