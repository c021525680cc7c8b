/*
 * Collects the distinct currencies that collectable expansion chests can pay out. The list is
 * rebuilt from all blocks at construction and again whenever the manager reports a changed chest,
 * so readers get a ready copy without a new scan.
 */
#include "src/eventislands/island/event_island_expansion_chests_feature.h"

#include <algorithm>

#include "src/buildings/properties/expansion_chest_properties.h"
#include "src/grid/expansions/expansion_manager.h"

namespace isle {

EventIslandExpansionChestsGameplayFeature::EventIslandExpansionChestsGameplayFeature(ExpansionManagerBase& manager,
                                                                                     isle::GameplayFeatureType type)
    : _manager(manager), _type(type) {
  Update();
  _chestChangedHandle = manager.ExpansionChestChangedEvent.Add(
      [this](IExpansionBlock&, ExpansionChest*, ExpansionChest*) { Update(); });
}

// The handler captures this, so it must leave the manager's event before the object goes.
EventIslandExpansionChestsGameplayFeature::~EventIslandExpansionChestsGameplayFeature() {
  _manager.ExpansionChestChangedEvent.Remove(_chestChangedHandle);
}

void EventIslandExpansionChestsGameplayFeature::Update() {
  // Each chest kind of the event has its own rewards; a currency is offered once however many give it.
  _supportedCurrencies.clear();
  for (ExpansionBlockBase* block : _manager.AllExpansionBlocks()) {
    const ExpansionChestStatus status = block->GetExpansionChestStatus();
    if (!status.IsCollectable || status.ExpansionChestProperties == nullptr) continue;
    for (const auto& [currency, range] : status.ExpansionChestProperties->CurrencyRewards()) {
      // Keeps the order of first sight: rewards A, B and then B, C give A, B, C.
      if (std::find(_supportedCurrencies.begin(), _supportedCurrencies.end(), currency) == _supportedCurrencies.end()) {
        _supportedCurrencies.push_back(currency);
      }
    }
  }
}

}  // namespace isle
