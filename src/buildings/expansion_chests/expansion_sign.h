// The "for sale" sign on an expansion the player can buy.
#pragma once

#include "src/buildings/properties/expansion_sign_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class ExpansionSign final : public GridTile<IExpansionIsland> {
 public:
  ExpansionSign(StorageDictionary storage, const GridTileInstanceData<ExpansionSignProperties>& instanceData);

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::CanShowWarningIcons; }
  GridObjectKind Kind() const override { return GridObjectKind::ExpansionSign; }
};

}  // namespace isle
