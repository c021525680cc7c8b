// The building of the currencies trader, placed where the island's setup names it. Pressing it
// shows the trader's offer, and it tells the trader once the land it stands on is open.
#pragma once

#include "engine/base/event.h"
#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/currencies_trader_building_properties.h"
#include "src/buildings/tiles/grid_tile.h"
#include "src/grid/island/i_expansion_island.h"

namespace isle {

class IExpansionManager;

class CurrenciesTraderBuilding final : public GridTile<IExpansionIsland> {
 public:
  CurrenciesTraderBuilding(StorageDictionary storage,
                           const GridTileInstanceData<CurrenciesTraderBuildingProperties>& instanceData,
                           const BuildingDependencies& dependencies);
  ~CurrenciesTraderBuilding() override;

  isle::BuildingViewFlags BuildingViewFlags() const override {
    using F = isle::BuildingViewFlags;
    return static_cast<F>(static_cast<int>(F::CanShowWarningIcons) | static_cast<int>(F::CanHide));
  }
  GridObjectKind Kind() const override { return GridObjectKind::CurrenciesTraderBuilding; }
  // None when the game was built without a trader.
  isle::CurrenciesTrader* CurrenciesTrader() const { return _currenciesTrader; }

  void OnPressed() override;

  engine::Event<> ExpansionUnlockedEvent;

 protected:
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;
  void OnDestroyed() override;

 private:
  void StopListening();
  void CheckExpansionUnlocked();

  IExpansionManager* _expansionManager = nullptr;
  engine::EventHandle _expansionUnlockedHandle = 0;
  isle::CurrenciesTrader* _currenciesTrader;
};

}  // namespace isle
