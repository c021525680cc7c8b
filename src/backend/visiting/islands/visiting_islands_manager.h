// A visited player's islands and world map, rebuilt once per visit from their pushed town and
// dropped when the visit ends. Opening and closing islands here moves only the visitor's view.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "src/backend/visiting/islands/visiting_island.h"
#include "src/backend/world_map/model/world_map.h"
#include "src/grid/islands_manager/base_islands_manager.h"

namespace isle {

class IslandPropertiesList;

class VisitingIslandsManager final : public BaseIslandsManager {
 public:
  // One island per entry of the list that has a setup, in the list's order; the rest are left out.
  VisitingIslandsManager(const VisitingGame& game, const VisitingIslandDependencies& dependencies,
                         const IslandPropertiesList& islandPropertiesList,
                         const std::vector<std::shared_ptr<const IslandSetup>>& islandSetups);
  ~VisitingIslandsManager() override;

  const IIslandCollection& IslandCollection() const override { return *_collection; }
  std::span<VisitingIsland* const> Islands() const { return _collection->Islands(); }
  IslandId LastOpenedIsland() const override { return _lastOpenedIsland; }
  bool IsUnlockable(IslandId /*islandId*/) const override { return false; }

 protected:
  void OnIslandOpened(BaseIsland& island) override { _lastOpenedIsland = island.IslandId(); }
  void OnIslandClosed(BaseIsland& /*island*/) override {}

 private:
  std::vector<std::unique_ptr<VisitingIsland>> _islands;
  std::unique_ptr<isle::IslandCollection<VisitingIsland>> _collection;
  IslandId _lastOpenedIsland = IslandId::None;
};

class VisitingWorldMapIsland final : public IWorldMapIsland {
 public:
  explicit VisitingWorldMapIsland(VisitingIsland& island) : _island(island) {}
  BaseIsland& Island() const override { return _island; }
  bool ShouldBeRevealed() const override { return false; }
  void SetRevealed() override {}

 private:
  VisitingIsland& _island;
};

class VisitingWorldMap final : public BaseWorldMap {
 public:
  // Shown at once: a visit starts on the visited player's map.
  explicit VisitingWorldMap(const VisitingIslandsManager& islandsManager);

 private:
  VisitingWorldMap(std::vector<std::unique_ptr<VisitingWorldMapIsland>> islands);
  static std::vector<std::unique_ptr<VisitingWorldMapIsland>> CreateIslands(const VisitingIslandsManager& islandsManager);
  static std::vector<IWorldMapIsland*> Faces(const std::vector<std::unique_ptr<VisitingWorldMapIsland>>& islands);

  std::vector<std::unique_ptr<VisitingWorldMapIsland>> _islands;
};

// What a visit shows, built from the visitor's game services that a visited town needs.
struct VisitingTownServices {
  const isle::BuildingPropertiesList& BuildingPropertiesList;
  const isle::IslandPropertiesList& IslandPropertiesList;
  std::vector<std::shared_ptr<const IslandSetup>> IslandSetups;
  VisitingIslandBuildingDependencies BuildingDependencies;
};

class VisitedTown {
 public:
  VisitedTown(const VisitingGame& game, const VisitingTownServices& services);
  VisitedTown(const VisitedTown&) = delete;
  VisitedTown& operator=(const VisitedTown&) = delete;

  VisitingIslandsManager& IslandsManager() { return *_islandsManager; }
  VisitingWorldMap& WorldMap() { return *_worldMap; }

 private:
  VisitingIslandGridTileFactory _factory;
  VisitingIslandDependencies _dependencies;
  std::unique_ptr<VisitingIslandsManager> _islandsManager;
  std::unique_ptr<VisitingWorldMap> _worldMap;
};

}  // namespace isle
