/*
 * Listens to the expansions of the island it stands on until its area is unlocked, then tells the
 * trader and fires its own event. A non-null _expansionManager means a live subscription, and
 * StopListening is the one place that ends it.
 */
#include "src/buildings/currency_buildings/currencies_trader_building.h"

#include <utility>

#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/grid/expansions/i_expansion_manager.h"

namespace isle {

CurrenciesTraderBuilding::CurrenciesTraderBuilding(
    StorageDictionary storage, const GridTileInstanceData<CurrenciesTraderBuildingProperties>& instanceData,
    const BuildingDependencies& dependencies)
    : GridTile(std::move(storage), instanceData), _currenciesTrader(dependencies.CurrenciesTrader()) {}

CurrenciesTraderBuilding::~CurrenciesTraderBuilding() { StopListening(); }

void CurrenciesTraderBuilding::OnPressed() {
  GridTile::OnPressed();
  if (_currenciesTrader != nullptr) _currenciesTrader->ShowOffer();
}

void CurrenciesTraderBuilding::StopListening() {
  if (_expansionManager == nullptr) return;
  _expansionManager->ExpansionUnlockedEvent.Remove(_expansionUnlockedHandle);
  _expansionManager = nullptr;
}

void CurrenciesTraderBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                               const std::optional<Registration>& newIslandRegistration) {
  StopListening();
  GridTile::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  if (!newIslandRegistration) return;
  _expansionManager = &newIslandRegistration->Island().ExpansionManager();
  _expansionUnlockedHandle =
      _expansionManager->ExpansionUnlockedEvent.Add([this](IExpansionBlock&, const Currency&) { CheckExpansionUnlocked(); });
  // The event tells only of later unlocks, so land already open on joining has to be checked here.
  CheckExpansionUnlocked();
}

void CurrenciesTraderBuilding::CheckExpansionUnlocked() {
  if (_expansionManager == nullptr || !IsAreaUnlocked(*_expansionManager, Area())) return;
  // Unsubscribing comes first, so a handler that leads back here finds no manager and returns.
  // Joining an island again subscribes anew and can report again.
  StopListening();
  if (_currenciesTrader != nullptr) _currenciesTrader->SetExpansionUnlocked();
  ExpansionUnlockedEvent.Fire();
}

// An ended building may be freed after its island: it lets go of the island's expansions now.
void CurrenciesTraderBuilding::OnDestroyed() {
  StopListening();
  GridTile::OnDestroyed();
}

}  // namespace isle
