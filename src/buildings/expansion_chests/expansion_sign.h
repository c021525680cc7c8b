// The "for sale" sign on an expansion the player can buy; pressing it offers the block.
#pragma once

#include "src/buildings/properties/expansion_sign_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class ExpansionBlockBase;

class ExpansionSign final : public GridTile<IExpansionIsland> {
 public:
  ExpansionSign(StorageDictionary storage, const GridTileInstanceData<ExpansionSignProperties>& instanceData);

  isle::BuildingViewFlags BuildingViewFlags() const override { return isle::BuildingViewFlags::CanShowWarningIcons; }
  GridObjectKind Kind() const override { return GridObjectKind::ExpansionSign; }
  // Null while the sign stands on no island.
  ExpansionBlockBase* ExpansionBlock() const { return _expansionBlock; }

  void OnPressed() override;

 protected:
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;

 private:
  ExpansionBlockBase* _expansionBlock = nullptr;
};

}  // namespace isle
