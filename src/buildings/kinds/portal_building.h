// The link to another island, standing on an expansion of its own island. Once both islands are
// open and the partner's surroundings are, the portal opens the expansions around it.
#pragma once

#include "engine/base/event.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/portal_building_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"
#include "src/grid/islands_manager/i_island_portal.h"

namespace isle {

class IExpansionManager;

class PortalBuilding final : public GridTile<IExpansionIsland>, public IIslandPortal {
 public:
  PortalBuilding(StorageDictionary storage, const GridTileInstanceData<isle::PortalBuildingProperties>& instanceData,
                 const BuildingDependencies& dependencies);
  ~PortalBuilding() override;

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::CanHide; }
  GridObjectKind Kind() const override { return GridObjectKind::PortalBuilding; }
  const isle::PortalBuildingProperties& PortalBuildingProperties() const { return *_portalBuildingProperties; }
  isle::IslandId UnlocksIslandId() const override { return _portalBuildingProperties->ToIsland(); }
  bool IsMainBuilding() const { return _portalBuildingProperties->IsMainBuilding(); }

  bool IsOnUnlockedExpansion() const override;
  void UnlockSurroundingExpansions() override;

  // Asks for the dialog about the island the portal leads to.
  void OnPressed() override;

 protected:
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;
  void OnDestroyed() override;

 private:
  void StopListening();

  const BuildingDependencies* _dependencies;
  const isle::PortalBuildingProperties* _portalBuildingProperties;
  IExpansionManager* _expansionManager = nullptr;
  engine::EventHandle _expansionUnlockedHandle = 0;
};

}  // namespace isle
