// A visited player's island rebuilt from their pushed town: the island's own setup, the pushed
// tiles that the game knows and the grid accepts, the setup's portals, scenery from the stored seed,
// and the opened expansions. It refuses to be saved; nothing placed on it reaches the player's town.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/backend/visiting/islands/visiting_grid_tiles.h"
#include "src/backend/visiting/visiting_game.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/i_special_building_builder_island.h"
#include "src/grid/island/island_lock_state.h"
#include "src/grid/island/island_state.h"

namespace isle {

class BuildingPropertiesList;
class ExpansionPerimeterManager;
class SceneryManager;
class VisitingExpansionManager;

class VisitingIslandGridTileFactory {
 public:
  explicit VisitingIslandGridTileFactory(VisitingIslandBuildingDependencies dependencies)
      : _dependencies(dependencies) {}

  // Null for properties of a kind a visited island does not show.
  std::unique_ptr<IIslandGridObject> TryDeserializeGridTile(const VisitingTile& stored,
                                                            const IGridTileProperties* properties,
                                                            const GridIndex& index) const;
  // The same, with "Unknown GridTileProperties: <class>" logged for none.
  std::unique_ptr<IIslandGridObject> DeserializeGridTile(const VisitingTile& stored,
                                                         const IGridTileProperties* properties,
                                                         const GridIndex& index) const;

 private:
  VisitingIslandBuildingDependencies _dependencies;
};

struct VisitingIslandDependencies {
  const VisitingIslandGridTileFactory& GridTileFactory;
  const isle::BuildingPropertiesList& BuildingPropertiesList;
};

class VisitingIsland final : public BaseIsland, public ISpecialBuildingBuilderIsland, public ILockStateIsland {
 public:
  static constexpr std::string_view ExpansionPerimeterId = "EventIslandExpansionPerimeter";

  // pushed is null for an island the visited player has not unlocked: it stays locked and empty.
  VisitingIsland(const VisitingIslandData* pushed, isle::IslandSetup islandSetup,
                 const VisitingIslandDependencies& dependencies);
  ~VisitingIsland() override;

  using BaseIsland::Serialize;

  isle::GameContext GameContext() const override { return GameContext::Visiting; }
  bool IsActive() const override { return false; }
  isle::IslandState& IslandState() override { return *_islandState; }
  const isle::IslandState& IslandState() const { return *_islandState; }
  IslandLockState LockState() const override { return _lockState; }
  const VisitingExpansionManager& ExpansionManager() const { return *_expansionManager; }
  isle::ExpansionPerimeterManager& ExpansionPerimeterManager() { return *_expansionPerimeterManager; }
  bool IsIndexUnlocked(const GridIndex& index) const override;

  IIslandGridObject* CreateAutoPlacedGridTile(const IGridTileProperties& properties, const GridIndex& index) override;

 protected:
  // Throws std::logic_error: a visited island is never saved.
  void Serialize(StorageDictionary& storage) const override;

 private:
  void RebuildGrid(const VisitingIslandData& pushed);
  void LookAtTheTown();
  bool AddGridTile(std::unique_ptr<IIslandGridObject> tile);

  const VisitingIslandDependencies& _dependencies;
  IslandLockState _lockState;
  std::unique_ptr<isle::IslandState> _islandState;
  std::unique_ptr<VisitingExpansionManager> _expansionManager;
  std::unique_ptr<isle::ExpansionPerimeterManager> _expansionPerimeterManager;
  std::unique_ptr<SceneryManager> _sceneryManager;
  std::vector<std::unique_ptr<IIslandGridObject>> _tiles;
};

}  // namespace isle
