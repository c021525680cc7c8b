#include "src/buildings/currency_buildings/currencies_trader_building.h"

#include <utility>

namespace isle {

CurrenciesTraderBuilding::CurrenciesTraderBuilding(
    StorageDictionary storage, const GridTileInstanceData<CurrenciesTraderBuildingProperties>& instanceData,
    const BuildingDependencies& /*dependencies*/)
    : GridTile(std::move(storage), instanceData) {}

}  // namespace isle
