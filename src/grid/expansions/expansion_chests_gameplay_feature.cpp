/*
 * Holds one flag saying whether a chest is to be had, and reports the chest currencies only while
 * it is set. The constructor collects the currencies, computes the flag and subscribes to each
 * island's expansion manager; a chest change on one of them then triggers a new scan.
 */
#include "src/grid/expansions/expansion_chests_gameplay_feature.h"

#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/buildings/properties/i_grid_tile_properties_list.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/island_collection.h"

namespace isle {

ExpansionChestsGameplayFeature::ExpansionChestsGameplayFeature(const IslandCollection<Island>& islands,
                                                               const IGridTilePropertiesList& buildingPropertiesList)
    : _islands(islands) {
  // One set of chest properties serves every chest type of the regular islands.
  for (const auto& [currency, range] :
       buildingPropertiesList.GetExpansionChestProperties(ExpansionChestType::Type1).CurrencyRewards()) {
    _supportedCurrencies.push_back(currency);
  }
  // Needed once up front, because the events report only later changes.
  UpdateHasPendingChests();
  for (Island* island : _islands.Islands()) {
    IExpansionManager& manager = island->ExpansionManager();
    _subscriptions.emplace_back(&manager, manager.ExpansionChestChangedEvent.Add(
                                              [this](IExpansionBlock&, ExpansionChest*, ExpansionChest*) {
                                                UpdateHasPendingChests();
                                              }));
  }
}

ExpansionChestsGameplayFeature::~ExpansionChestsGameplayFeature() {
  // The handlers capture this object, so they must be removed before it goes.
  for (auto& [manager, handle] : _subscriptions) manager->ExpansionChestChangedEvent.Remove(handle);
}

std::vector<CurrencyType> ExpansionChestsGameplayFeature::SupportedCurrencies() const {
  return _hasPendingChests ? _supportedCurrencies : std::vector<CurrencyType>{};
}

// Scans anew instead of counting, so the order and content of the events do not matter; the first
// collectable chest ends the search.
void ExpansionChestsGameplayFeature::UpdateHasPendingChests() {
  _hasPendingChests = false;
  for (Island* island : _islands.Islands()) {
    auto* manager = dynamic_cast<ExpansionManagerBase*>(&island->ExpansionManager());
    // A manager of another kind has no block list to ask here and adds no pending chest.
    if (manager == nullptr) continue;
    for (ExpansionBlockBase* block : manager->AllExpansionBlocks()) {
      if (block->GetExpansionChestStatus().IsCollectable) {
        _hasPendingChests = true;
        return;
      }
    }
  }
}

}  // namespace isle
