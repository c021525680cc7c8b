// The tiles of a visited island: read-only counterparts of the player's own buildings. They carry
// only what the visited player's game pushed, answer the grid and building faces the grid, views
// and popups ask, and refuse every change, so nothing done while visiting can alter a town.
#pragma once

#include <cstdint>
#include <string>

#include "src/backend/visiting/visiting_game.h"
#include "src/grid/grid_area.h"
#include "src/grid/i_island_grid_object.h"
#include "src/grid/island/i_building.h"
#include "src/grid/island/i_city_stat_buildings.h"
#include "src/grid/island/island_id.h"

namespace isle {

class BuildingProperties;
class IGridTileProperties;
class PopupManager;
class PortalBuildingProperties;
class VisitingIsland;

struct VisitingIslandBuildingDependencies {
  // May be null: pressing a building then opens nothing.
  isle::PopupManager* PopupManager = nullptr;
};

class VisitingGridTile : public IIslandGridObject {
 public:
  VisitingGridTile(const VisitingTile& stored, const IGridTileProperties& properties, const GridIndex& index);

  isle::GameContext GameContext() const final { return GameContext::Visiting; }
  const IGridTileProperties& Properties() const final { return *_properties; }
  GridArea Area() const final { return _area; }
  bool IsFlipped() const final { return _isFlipped; }
  const std::string& UniqueIdentifier() const final { return _uniqueIdentifier; }
  bool CanAddToGrid() const { return true; }

  // Throws std::logic_error: a visited town's tiles stay where their owner put them.
  void MoveTo(const GridIndex& gridIndex) final;
  // Only tiles the island placed itself (portals, scenery) may go; any other throws std::logic_error.
  void Destroy() final;
  void Flip(bool flipped) final { _isFlipped = flipped; }
  // Throws std::logic_error: a visited tile is never saved.
  StorageDictionary Serialize() const final;

  // Throws std::logic_error when the tile stands on an island already; a tile joins one island once.
  void AddToIsland(IBaseIsland* island) final;
  IBaseIsland* CurrentIsland() const final;
  bool IsDestroyed() const final { return _destroyed; }

 protected:
  // Null until the tile joins its island.
  VisitingIsland* Island() const { return _island; }
  virtual void OnIslandChanged(VisitingIsland* /*previous*/, VisitingIsland* /*next*/) {}

 private:
  const IGridTileProperties* _properties;
  GridArea _area;
  bool _isFlipped;
  std::string _uniqueIdentifier;
  VisitingIsland* _island = nullptr;
  bool _destroyed = false;
};

class VisitingBuilding : public VisitingGridTile, public IBuilding {
 public:
  VisitingBuilding(const VisitingTile& stored, const isle::BuildingProperties& properties, const GridIndex& index,
                   const VisitingIslandBuildingDependencies& dependencies);

  const isle::BuildingProperties& BuildingProperties() const { return *_buildingProperties; }
  bool HasRoad() const { return _hasRoad; }
  std::int32_t BoostedPercentage() const { return _boostedPercentage; }
  std::int32_t ClampedBoostPercentage() const;
  std::int32_t CurrentLevel() const { return _level; }
  std::int32_t AccessoryIndex() const { return _accessoryIndex; }
  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::None; }

  void OnPressed() override;
  void UpdateBoostPercentage() override {}

  // Each throws std::logic_error naming the refused action.
  void Unlock();
  void FinishConstruction();
  void StartUpgrade();
  void StartDemolishing();
  void BuildFromWarehouse();
  void TryMoveToWarehouse();
  void SetAccessoryIndex(std::int32_t accessoryIndex);

 private:
  const isle::BuildingProperties* _buildingProperties;
  VisitingIslandBuildingDependencies _dependencies;
  bool _hasRoad;
  std::int32_t _boostedPercentage;
  std::int32_t _level;
  std::int32_t _accessoryIndex;
};

class VisitingCommercialBuilding final : public VisitingBuilding, public ICommercialBuilding {
 public:
  VisitingCommercialBuilding(const VisitingTile& stored, const isle::BuildingProperties& properties,
                             const GridIndex& index, const VisitingIslandBuildingDependencies& dependencies)
      : VisitingBuilding(stored, properties, index, dependencies), _employees(stored.Employees), _jobs(stored.Jobs) {}
  std::int32_t Employees() const override { return _employees; }
  std::int32_t Jobs() const override { return _jobs; }
  const ITimingProcess* ProfitTimingProcess() const override { return nullptr; }

 private:
  std::int32_t _employees;
  std::int32_t _jobs;
};

class VisitingHappinessBuilding final : public VisitingBuilding, public IHappinessBuilding {
 public:
  VisitingHappinessBuilding(const VisitingTile& stored, const isle::BuildingProperties& properties,
                            const GridIndex& index, const VisitingIslandBuildingDependencies& dependencies)
      : VisitingBuilding(stored, properties, index, dependencies),
        _currentHappiness(stored.CurrentHappiness),
        _happiness(stored.Happiness) {}
  std::int32_t Happiness() const override { return _happiness; }
  std::int32_t CurrentHappiness() const override { return _currentHappiness; }

 private:
  std::int32_t _currentHappiness;
  std::int32_t _happiness;
};

class VisitingLandmarkBuilding final : public VisitingBuilding {
 public:
  VisitingLandmarkBuilding(const VisitingTile& stored, const isle::BuildingProperties& properties,
                           const GridIndex& index, const VisitingIslandBuildingDependencies& dependencies)
      : VisitingBuilding(stored, properties, index, dependencies),
        _boostPercentage(stored.BoostPercentage),
        _boostTiles(stored.BoostTiles) {}
  std::int32_t BoostPercentage() const { return _boostPercentage; }
  std::int32_t BoostTiles() const { return _boostTiles; }
  GridArea BoostedArea() const;

 private:
  std::int32_t _boostPercentage;
  std::int32_t _boostTiles;
};

class VisitingResidentialBuilding final : public VisitingBuilding, public IResidentialBuilding {
 public:
  VisitingResidentialBuilding(const VisitingTile& stored, const isle::BuildingProperties& properties,
                              const GridIndex& index, const VisitingIslandBuildingDependencies& dependencies)
      : VisitingBuilding(stored, properties, index, dependencies), _people(stored.People), _housing(stored.Housing) {}
  std::int32_t People() const override { return _people; }
  std::int32_t Housing() const override { return _housing; }

 private:
  std::int32_t _people;
  std::int32_t _housing;
};

// Placed by the visited island from its setup, never read from the pushed town.
class VisitingPortalBuilding final : public VisitingGridTile {
 public:
  VisitingPortalBuilding(const isle::PortalBuildingProperties& properties, const GridIndex& index);

  GridObjectKind Kind() const override { return GridObjectKind::PortalBuilding; }
  const isle::PortalBuildingProperties& PortalBuildingProperties() const { return *_portalProperties; }
  isle::IslandId IslandId() const;
  bool IsOnUnlockedExpansion() const { return _isOnUnlockedExpansion; }
  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::None; }

 protected:
  void OnIslandChanged(VisitingIsland* previous, VisitingIsland* next) override;

 private:
  const isle::PortalBuildingProperties* _portalProperties;
  bool _isOnUnlockedExpansion = false;
};

}  // namespace isle
