// The building of the currencies trader, placed where the island's setup names it.
#pragma once

#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/currencies_trader_building_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class CurrenciesTraderBuilding final : public GridTile<IExpansionIsland> {
 public:
  CurrenciesTraderBuilding(StorageDictionary storage,
                           const GridTileInstanceData<CurrenciesTraderBuildingProperties>& instanceData,
                           const BuildingDependencies& dependencies);

  isle::BuildingViewFlags BuildingViewFlags() const override {
    using F = isle::BuildingViewFlags;
    return static_cast<F>(static_cast<int>(F::CanShowWarningIcons) | static_cast<int>(F::CanHide));
  }
  GridObjectKind Kind() const override { return GridObjectKind::CurrenciesTraderBuilding; }
};

}  // namespace isle
