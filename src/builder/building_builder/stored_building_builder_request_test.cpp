// Placing buildings out of the warehouse through the builder on a real island: a building that stood
// before comes back free, at once and at its level; it leaves the warehouse only once it stands;
// identical decorations chain and count down; a new one is built at the price and time chosen.
#include "src/builder/building_builder/stored_building_builder_request.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/testing/builder_world.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_warehouse/building_warehouse_properties.h"
#include "src/grid/island/island.h"
#include "src/grid/isometric_grid.h"

namespace isle {
namespace {

using Log = std::vector<std::string>;

// Connects a real warehouse to a real island's builder without any popup in between. Members are
// built in the order declared: the store reads prices, events listens to the island's builder, and
// the warehouse builder needs the store. Destruction runs the other way, so events goes before the
// island it listens to.
class StoredBuildingBuilderRequestTest : public ::testing::Test, protected testing::BuilderWorld {
 protected:
  StoredBuildingBuilderRequestTest() {
    // Known starting cash, so a free placement can be shown by the balance still being 1000.
    balance.EarnCurrencies(Currency::CashCurrency(1000), CurrenciesEarnedReason::Unknown);
    testing::Override(switches.flags.QuickBuildEnabled(), true);
  }

  // The isNew flag decides which list receives the entry: NewBuildings when true, StoredBuildings
  // when false.
  void Store(const char* key, std::int32_t level, bool isNew, std::int32_t accessoryIndex = -1) {
    store.SaveBuilding(Kind(key), accessoryIndex, level, isNew, BuildingObtainSource::ShopCash, std::nullopt);
  }
  BuildingBuilder& Builder() { return island->BuildingBuilder(); }
  // The latest finished building, or null when nothing has finished or the last object is no
  // Building.
  Building* Placed() const {
    return events.finished.empty() ? nullptr : dynamic_cast<Building*>(events.finished.back());
  }
  std::int64_t Cash() const { return balance.GetValue(CurrencyType::Cash); }

  BuildingWarehouseProperties prices{{100, 250, 500}};
  BuildingWarehouseManager store{StorageDictionary(), balance, catalogue.list, prices, popups, accessories};
  std::unique_ptr<Island> island = MakeIsland(testing::UniformSetup(12, 12));
  testing::BuilderEvents events{island->BuildingBuilder()};
  // What the game's request processor does once the player has the confirm bar: start placing.
  IslandBuildingWarehouseBuilder builder{store,
                                         [this](const StoredBuildingBuilderRequest::WarehouseRequest& request) {
                                           // Each request is wrapped as it arrives and started
                                           // near the middle of the 12x12 island, so a chained or
                                           // repeated placement takes the same route.
                                           Builder().StartBuilding(
                                               std::make_shared<StoredBuildingBuilderRequest>(request),
                                               GridIndex(5, 5), false);
                                         },
                                         popups};
};

// Places the same entry twice, cancelling the first time, to show that only finishing takes it out
// of the store.
TEST_F(StoredBuildingBuilderRequestTest, AStoredBuildingLeavesOnlyWhenItStandsAndComesBackFreeAtItsLevel) {
  Store("hut", 4, false);
  const std::shared_ptr<BuildingWarehouseManager::Entry> entry = store.StoredBuildings().front();
  builder.BuildFromWarehouse(entry, false);
  ASSERT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building);
  // A borrowed pointer that belongs to the builder, so it is read only before the placement is
  // cancelled.
  auto* request = dynamic_cast<StoredBuildingBuilderRequest*>(Builder().Request().get());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(&request->BuildingProperties(), &Kind("hut"));
  EXPECT_EQ(request->Price(), Currency::CashCurrency(0));
  EXPECT_TRUE(request->IsInstantBuild());
  EXPECT_FALSE(request->IsNewBuilding());
  EXPECT_EQ(request->BuildingSource(), BuildingSource::Warehouse);
  EXPECT_EQ(request->BuildingImageData()->Level(), 4);

  // Cancelled: still stored, and it can be placed again.
  Builder().CancelProcess(true);
  EXPECT_EQ(store.StoredBuildingCount(), 1);
  // Compares the shared pointer itself: cancelling must keep the original entry, not store a
  // replacement.
  EXPECT_EQ(store.StoredBuildings().front(), entry);

  builder.BuildFromWarehouse(entry, false);
  // Copied before finishing, since the preview belongs to the placement that is about to end. The
  // building is then looked up where the preview really was, without assuming (5, 5).
  const GridIndex at = Builder().BuildingPreview()->Area().Index();
  Builder().FinishProcess();
  // The first start and stop are the cancelled attempt, which has no finish; the second attempt
  // has all three.
  EXPECT_EQ(events.log, (Log{"start", "stop", "start", "finish", "stop"}));
  Building* hut = Placed();
  ASSERT_NE(hut, nullptr);
  EXPECT_EQ(island->IsometricGrid().GetGridObject(at), hut);
  EXPECT_EQ(hut->State(), BuildingState::Normal) << "placed at once, without construction";
  EXPECT_EQ(hut->CurrentLevel(), 4);
  EXPECT_EQ(Cash(), 1000);
  EXPECT_EQ(store.StoredBuildingCount(), 0);
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Idle);
}

TEST_F(StoredBuildingBuilderRequestTest, IdenticalDecorationsChainFromTheirOwnListAndCountDown) {
  Store("flowerbed", 1, false);
  Store("flowerbed", 2, false);
  Store("flowerbed", 1, true);  // a received one waits in the other list
  // The front entry is the one stored last, here the level 2 flowerbed.
  builder.BuildFromWarehouse(store.StoredBuildings().front(), false);
  ASSERT_NE(Builder().Request(), nullptr);
  // The count includes the flowerbed being placed: two are in the stored list, and the third is
  // left out because it is new.
  EXPECT_EQ(Builder().AmountRemaining(), 2);
  Builder().FinishProcess();
  EXPECT_EQ(Builder().Mode(), BuildingBuilder::BuilderMode::Building) << "the next stored flowerbed follows";
  EXPECT_EQ(Builder().AmountRemaining(), 1);
  EXPECT_EQ(store.StoredBuildingCount(), 1);
  Builder().FinishProcess();
  // There is no stop between the two placements because the chain continues; it comes only once no
  // next request can be made. The follow-up start is logged with the camera, unlike the first.
  EXPECT_EQ(events.log, (Log{"start", "finish", "start+camera", "finish", "stop"}));
  EXPECT_EQ(store.StoredBuildingCount(), 0);
  EXPECT_EQ(store.NewBuildingCount(), 1) << "a received flowerbed is not placed as a stored one";
  ASSERT_EQ(events.finished.size(), 2u);
  std::vector<std::int32_t> levels;
  // Casting to a reference throws if something other than a Building was placed, so a wrong object
  // cannot slip by as null.
  for (IIslandBuilding* placed : events.finished) levels.push_back(dynamic_cast<Building&>(*placed).CurrentLevel());
  EXPECT_EQ(levels, (std::vector<std::int32_t>{2, 1})) << "most recent first, each at its own level";
}

TEST_F(StoredBuildingBuilderRequestTest, ANewBuildingIsBuiltAtThePriceAndTimeTheDialogChose) {
  Store("hut", 1, true);
  const std::shared_ptr<BuildingWarehouseManager::Entry> entry = store.NewBuildings().front();
  builder.BuildNewTimed(entry, Currency::CashCurrency(0), 89.5);
  auto* request = dynamic_cast<StoredBuildingBuilderRequest*>(Builder().Request().get());
  ASSERT_NE(request, nullptr);
  EXPECT_TRUE(request->IsNewBuilding());
  // 89.5 seconds is rounded up to 90; cutting off the fraction would give 89.
  EXPECT_EQ(request->DurationSeconds(), 90) << "a part second is still waited for";
  Builder().FinishProcess();
  Building* hut = Placed();
  ASSERT_NE(hut, nullptr);
  // The duration is not zero, so the hut stands as a construction site, unlike the stored hut that
  // was placed at once.
  EXPECT_EQ(hut->State(), BuildingState::Constructing);
  // Starting construction is enough to take the entry out of the warehouse; it does not wait for
  // the hut to be finished.
  EXPECT_EQ(store.NewBuildingCount(), 0);
  EXPECT_EQ(Cash(), 1000);
}

}  // namespace
}  // namespace isle
