// The chest found on a newly unlocked expansion.
#pragma once

#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class ExpansionChest final : public GridTile<IExpansionIsland> {
 public:
  ExpansionChest(StorageDictionary storage, const GridTileInstanceData<ExpansionChestProperties>& instanceData,
                 const IExpansionChestDependencies& dependencies);

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::CanShowWarningIcons; }
  GridObjectKind Kind() const override { return GridObjectKind::ExpansionChest; }
  const isle::ExpansionChestProperties& ExpansionChestProperties() const { return *_expansionChestProperties; }

 private:
  const isle::ExpansionChestProperties* _expansionChestProperties;
};

}  // namespace isle
