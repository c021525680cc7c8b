/*
 * Ties one button to the map, the islands and the trader, and works out its badge afresh from
 * their current state when one of them signals. The handlers ignore what the events carry and
 * reread everything in UpdateBadge, so the badge does not depend on the order of events.
 * Initialize and Deinitialize work as a pair: pointers and handles are set together and cleared
 * together, and a null pointer means that source has no subscription to remove.
 */
#include "src/gui/hud/hud_world_map_button.h"

#include "engine/core/game_object.h"
#include "src/backend/world_map/model/world_map.h"
#include "src/buildings/currency_buildings/currencies_trader_building.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/economy/currencies_trader/currencies_trader_offer.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace isle {

void HUDWorldMapButton::Initialize(WorldMap& worldMap, IslandsManager& islandsManager, CurrenciesTrader& currenciesTrader) {
  // Dropping the earlier subscriptions first lets Initialize run again without leaving a handler
  // registered twice.
  Deinitialize();
  _worldMap = &worldMap;
  _islandsManager = &islandsManager;
  _currenciesTrader = &currenciesTrader;
  _clickedHandle = ClickedEvent.Add([this] {
    if (_islandsManager != nullptr) _islandsManager->CloseCurrentIsland();
  });
  _visibilityHandle = worldMap.VisibilityChangedEvent.Add([this](bool) { UpdateBadge(); });
  _unlockedHandle = islandsManager.IslandUnlockedEvent.Add([this](IslandId) {
    // An unlock can take the count from 1 to 2, where ShouldShow turns true, so the region is
    // refreshed along with the badge.
    UpdateRegion(false);
    UpdateBadge();
  });
  _offerHandle = currenciesTrader.CurrentOfferChangedEvent.Add(
      [this](const std::shared_ptr<CurrenciesTraderOffer>&) { UpdateBadge(); });
  _attentionHandle = currenciesTrader.AttentionRequiredChangedEvent.Add([this](bool) { UpdateBadge(); });
  UpdateRegion(true);
  UpdateBadge();
}

void HUDWorldMapButton::Deinitialize() {
  ClickedEvent.Remove(_clickedHandle);
  if (_worldMap != nullptr) _worldMap->VisibilityChangedEvent.Remove(_visibilityHandle);
  if (_islandsManager != nullptr) _islandsManager->IslandUnlockedEvent.Remove(_unlockedHandle);
  if (_currenciesTrader != nullptr) {
    _currenciesTrader->CurrentOfferChangedEvent.Remove(_offerHandle);
    _currenciesTrader->AttentionRequiredChangedEvent.Remove(_attentionHandle);
  }
  // Cleared only after the removals, which need the old values. A second call, such as OnDestroy
  // after an explicit Deinitialize, then skips all three sources.
  _clickedHandle = _visibilityHandle = _unlockedHandle = _offerHandle = _attentionHandle = 0;
  _worldMap = nullptr;
  _islandsManager = nullptr;
  _currenciesTrader = nullptr;
}

bool HUDWorldMapButton::ShouldShow() const {
  return _islandsManager != nullptr && _islandsManager->UnlockedIslandsCount() > 1;
}

void HUDWorldMapButton::UpdateBadge() {
  engine::GameObject* badge = _badge.get();
  if (badge == nullptr) return;
  bool on = false;
  // A waiting island settles the matter alone; the offer is consulted only when none waits.
  if (_worldMap != nullptr && _worldMap->HasNewIslandToReveal()) {
    on = true;
  } else if (_currenciesTrader != nullptr && _islandsManager != nullptr) {
    const auto& offer = _currenciesTrader->CurrentOffer();
    if (offer != nullptr && !offer->DidViewOffer()) {
      const Island* traderIsland = _islandsManager->FindUnlockedIsland([](const Island& island) {
        return island.GridObjectCollection().FindSpecialBuilding<CurrenciesTraderBuilding>() != nullptr;
      });
      // With the trader on island 2 and an unseen offer, the badge is on while island 1 is current
      // and off while island 2 is. It is also on when no unlocked island holds the trader.
      on = traderIsland == nullptr || static_cast<const BaseIsland*>(traderIsland) != _islandsManager->CurrentIsland();
    }
  }
  badge->SetActive(on);
}

}  // namespace isle
