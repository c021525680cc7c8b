// Buys an island's land in a test the way a player would reach a place: block by block, always the
// block for sale closest to it.
#pragma once

#include <cstdlib>

#include "src/economy/currencies/currency.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/grid_area.h"

namespace isle::testing {

// Stops once the area is open or nothing more is for sale.
inline void BuyLandToward(IExpansionManager& blocks, const GridArea& area) {
  const ExpansionIndex goal = IExpansionManager::ToExpansionIndex(area.Index());
  for (int step = 0; step < 64 && !IsAreaUnlocked(blocks, area); ++step) {
    ExpansionBlockBase* closest = nullptr;
    int best = 0;
    for (IReadOnlyExpansionBlock* readOnly : blocks.ReadOnlyExpansionBlocks()) {
      auto* block = dynamic_cast<ExpansionBlockBase*>(readOnly);
      if (block == nullptr || !block->CanPurchase()) continue;
      const int distance = std::abs(block->ExpansionIndex().U - goal.U) + std::abs(block->ExpansionIndex().V - goal.V);
      if (closest == nullptr || distance < best) {
        closest = block;
        best = distance;
      }
    }
    if (closest == nullptr) return;
    closest->TryPurchase(Currency::Invalid);
  }
}

}  // namespace isle::testing
