// The expansions of an event island: the regular blocks, bought under the event's own spent reason
// and with only the sale discounts the event allows.
#pragma once

#include <memory>

#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/island/island_setup.h"

namespace isle {

// Behaves as the base block does, apart from the reason its purchases are booked under. The
// allowed discounts are simply passed on to the base.
class EventIslandExpansionBlock final : public ExpansionBlockBase {
 public:
  EventIslandExpansionBlock(StorageDictionary storage, const isle::IslandSetupExpansion& islandSetupExpansion,
                            const GridSize& size, const ExpansionBlockServices& services,
                            ExpansionDiscountType allowedDiscountTypes)
      : ExpansionBlockBase(std::move(storage), islandSetupExpansion, size, services, allowedDiscountTypes) {}

  // The type needs its namespace because the method has the same name and hides it inside the
  // class.
  isle::CurrenciesSpentReason CurrenciesSpentReason() const override {
    return isle::CurrenciesSpentReason::EventIsland_Expansion;
  }
};

// Adds no behaviour of its own: it only gives the base manager a function that builds event blocks
// from their storage, setup and size.
class EventIslandExpansionManager final : public ExpansionManagerBase {
 public:
  EventIslandExpansionManager(StorageDictionary storage, const IslandSetup& islandSetup,
                              const ExpansionBlockServices& services, ExpansionDiscountType allowedDiscountTypes)
      : ExpansionManagerBase(std::move(storage), islandSetup,
                             [services, allowedDiscountTypes](StorageDictionary blockStorage,
                                                              const IslandSetupExpansion& expansion,
                                                              const GridSize& size) -> std::unique_ptr<ExpansionBlockBase> {
                               // The services and discount types are captured by value, so the
                               // function stays usable after the constructor's parameters are
                               // gone.
                               return std::make_unique<EventIslandExpansionBlock>(std::move(blockStorage), expansion,
                                                                                  size, services, allowedDiscountTypes);
                             }) {}
};

}  // namespace isle
