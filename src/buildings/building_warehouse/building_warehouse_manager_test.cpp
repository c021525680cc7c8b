// The warehouse: slot prices and purchases, where received and stored buildings go, what an entry
// keeps through a save, and saves from older versions or with unknown buildings.
#include "src/buildings/building_warehouse/building_warehouse_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/building_warehouse/building_warehouse_properties.h"
#include "src/buildings/testing/building_world.h"
#include "src/popups/generic_popup/generic_popup_request.h"

namespace isle {
namespace {

// Fixture that runs one manager over a BuildingWorld's balance, catalogue, popups and accessories.
// The manager is the last field and the world is a base class, so the manager is destroyed before
// everything it refers to.
class BuildingWarehouseManagerTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  BuildingWarehouseManagerTest() {
    // Covers all three slot prices together, 850 cash, so no purchase in these tests fails for
    // lack of money.
    balance.EarnCurrencies(Currency(CurrencyType::Cash, 10000), {});
    Start();
  }
  void Start() {
    // The old manager has to go before the new one is built. Its entries give back their accessory
    // claims when destroyed, and a plain assignment would build the new entries while the old
    // claims still stood.
    warehouse.reset();
    warehouse = std::make_unique<BuildingWarehouseManager>(storage, balance, catalogue.list, prices, popups,
                                                           accessories);
  }
  // Takes the state through a save and a load. The snapshot is taken first, because Start destroys
  // the manager it comes from.
  void Restart() {
    storage = warehouse->Serialize();
    Start();
  }
  const BuildingProperties& Cottage() const { return *catalogue.list.GetBuildingProperties("sprigCottage"); }
  // The newest popup of the newest sequence, or null when nothing is queued or that popup is of
  // another type.
  std::shared_ptr<GenericPopupRequest> LastPopup() const {
    if (popups.QueuedSequences().empty()) return nullptr;
    return std::dynamic_pointer_cast<GenericPopupRequest>(popups.QueuedSequences().back().back());
  }

  // Three prices make four slots in all, since the first slot is unlocked from the start.
  BuildingWarehouseProperties prices{{100, 250, 500}};
  StorageDictionary storage;
  std::unique_ptr<BuildingWarehouseManager> warehouse;
};

TEST_F(BuildingWarehouseManagerTest, SlotsCostTheirPricesInTurnThenHaveNone) {
  std::vector<std::int32_t> unlocked;
  warehouse->SlotUnlockedEvent.Add([&](std::int32_t index) { unlocked.push_back(index); });
  EXPECT_EQ(warehouse->UnlockedSlots(), 1);
  EXPECT_EQ(warehouse->LockedSlots(), 3);
  for (std::int64_t price : {100, 250, 500}) {
    SCOPED_TRACE(price);
    EXPECT_EQ(warehouse->GetNextUnlockPrice(), Currency::CashCurrency(price));
    // Read before the request, so that the difference below is the cost of this one purchase.
    const std::int64_t cash = balance.GetValue(CurrencyType::Cash);
    warehouse->UnlockSlot();
    std::shared_ptr<GenericPopupRequest> popup = LastPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->AnalyticsScreenName(), "building_warehouse_buy_slot_confirm");
    ASSERT_TRUE(popup->LeftButton().has_value());
    // Stands for the player's confirmation; requesting the popup alone buys nothing.
    popup->LeftButton()->Action();
    EXPECT_EQ(cash - balance.GetValue(CurrencyType::Cash), price);
  }
  // The event carries the index of the slot just opened, counted from 0. Slot 0 was open already,
  // so three purchases report 1, 2 and 3.
  EXPECT_EQ(unlocked, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_FALSE(warehouse->GetNextUnlockPrice().IsValid());
  EXPECT_TRUE(warehouse->AllSlotsUnlocked());
  // With no slot left to sell, a further request must leave the number of queued sequences as it
  // was.
  const std::size_t shown = popups.QueuedSequences().size();
  warehouse->UnlockSlot();
  EXPECT_EQ(popups.QueuedSequences().size(), shown);
  Restart();
  EXPECT_EQ(warehouse->UnlockedSlots(), 4);
}

TEST_F(BuildingWarehouseManagerTest, ASlotPopupStillShowingIsNotRequestedTwice) {
  // A separate popup manager is needed here so that the first request stays open while the second
  // is made.
  PopupManager showing;  // nobody closes what it shows
  BuildingWarehouseManager held(StorageDictionary(), balance, catalogue.list, prices, showing, accessories);
  int requested = 0;
  showing.CurrentPopupChangedEvent.Add([&](const std::shared_ptr<PopupRequest>&) { ++requested; });
  held.UnlockSlot();
  held.UnlockSlot();
  EXPECT_EQ(requested, 1);
}

TEST_F(BuildingWarehouseManagerTest, ReceivedBuildingsTakeNoSlotAndEntriesKeepLevelAndAccessory) {
  std::vector<std::pair<std::int32_t, std::int32_t>> removed;
  // Stored, not new, so it takes the only unlocked slot: 1 - 1 leaves 0 vacant. The two new
  // buildings below leave that number alone.
  warehouse->SaveBuilding(Cottage(), 2, 3, false, BuildingObtainSource::ShopCash, std::nullopt);
  EXPECT_EQ(warehouse->VacantUnlockedSlots(), 0);
  warehouse->SaveBuilding(Cottage(), -1, 1, true, BuildingObtainSource::Unknown, std::nullopt);
  warehouse->SaveBuilding(Cottage(), -1, 1, true, BuildingObtainSource::ShopCash, std::nullopt);
  EXPECT_EQ(warehouse->VacantUnlockedSlots(), 0);
  EXPECT_EQ(warehouse->AllBuildingsCount(), 3);
  EXPECT_EQ(warehouse->GetBuildingCount("sprigCottage", true, false), 1);
  // Counting by source looks through both lists: the stored building and one new one came from
  // ShopCash, and the Unknown one is left out.
  EXPECT_EQ(warehouse->GetBuildingCount("sprigCottage", BuildingObtainSource::ShopCash), 2);
  // Saved at once: the branch already holds them.
  EXPECT_EQ(storage.GetList<StorageDictionary>(BuildingWarehouseManager::NewBuildingsKey).size(), 2u);

  Restart();
  // The false picks the stored list, so this finds the level 3 entry and not one of the two new
  // ones at level 1.
  std::shared_ptr<BuildingWarehouseManager::Entry> stored = warehouse->FindBuilding("sprigCottage", false);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Level(), 3);
  EXPECT_EQ(stored->AccessoryIndex(), 2);
  EXPECT_EQ(stored->BuildingImageData().AccessoryIndex(), 2);
  EXPECT_EQ(stored->Source(), BuildingObtainSource::ShopCash);
  // An entry saved without this flag reads as viewed, so false here shows that the flag itself
  // went through the save.
  EXPECT_FALSE(stored->WasViewed());

  warehouse->WarehouseBuildingRemovedEvent.Add(
      [&](const BuildingProperties&, std::int32_t before, std::int32_t after) { removed.push_back({before, after}); });
  // The event reports totals over both lists, one stored plus two new, hence 3 before and 2 after.
  // The second call finds no such entry and must fire nothing; the shared pointer keeps the entry
  // valid for it.
  warehouse->RemoveBuilding(*stored, false);
  warehouse->RemoveBuilding(*stored, false);
  EXPECT_EQ(removed, (std::vector<std::pair<std::int32_t, std::int32_t>>{{3, 2}}));
  EXPECT_EQ(warehouse->VacantUnlockedSlots(), 1);
}

// The old entry has only a name, so its level and viewed flag come from the defaults used on
// reading. The unknown one stands first in the list to show that reading goes on after a dropped
// entry.
TEST_F(BuildingWarehouseManagerTest, OlderEntriesCountAsSeenAtLevelOneAndUnknownOnesAreDropped) {
  StorageDictionary old;
  old.Set("name", "sprigCottage");
  StorageDictionary unknown;
  unknown.Set("name", "noSuchBuilding");
  storage.SetCollection(BuildingWarehouseManager::NewBuildingsKey, std::vector<StorageDictionary>{unknown, old});
  // Must exist before Start, because the error is logged while the manager is being built.
  engine::testing::LogCapture log;
  // Not Restart, which would overwrite the prepared storage with the current manager's state.
  Start();
  ASSERT_EQ(warehouse->NewBuildingCount(), 1);
  EXPECT_EQ(warehouse->NewBuildings()[0]->Level(), 1);
  EXPECT_TRUE(warehouse->NewBuildings()[0]->WasViewed());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "noSuchBuilding"));
}

}  // namespace
}  // namespace isle
