#include "src/buildings/kinds/commercial_building.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/adsanalytics/ads/base_video_ads_manager.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/building_world.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

// A working bakery of the shipped catalogue (20 cash and 2 experience every 300 s, 3 jobs) beside a
// road on a regular island whose game clock the test steps.
class CommercialBuildingTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  std::unique_ptr<Island> Load(StorageDictionary storage) {
    auto island = std::make_unique<Island>(std::move(storage), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                           IslandProperties{}, islandDependencies);
    island->InstantUnlock();
    return island;
  }
  const GridTileProperties& Bakery() const { return *catalogue.list.GetGridTileProperties("kelpAndCrumbBakery"); }
  CommercialBuilding* PlaceShop(Island& island, std::int32_t employees) {
    StorageDictionary storage;
    storage.SetEnum(Building::StateKey, BuildingState::Normal);
    storage.Set(CommercialBuilding::EmployeesKey, employees);
    for (GridIndex road : {GridIndex(5, 4), GridIndex(5, 3)}) {
      island.AddGridTile(factory.DeserializeGridTile(StorageDictionary(), &catalogue.list.RoadProperties(), road,
                                                     BuildingObtainSource::Road));
    }
    // A saved shop's staff is already in its island's saved numbers, and as many people live in
    // the town, so the staff stays.
    static_cast<IBaseIsland&>(island).IslandState().AddEmployees(employees);
    static_cast<IBaseIsland&>(island).IslandState().AddPopulation(employees);
    island.AddGridTile(factory.DeserializeGridTile(storage, &Bakery(), GridIndex(4, 4), BuildingObtainSource::ShopCash));
    return dynamic_cast<CommercialBuilding*>(island.IsometricGrid().GetGridObject(GridIndex(4, 4)));
  }
  void Play(double seconds) {
    for (double left = seconds; left > 0; left -= 10) clock.Play(left < 10 ? left : 10);
    clock.Play(0.01);
  }
  std::int64_t Cash() const { return balance.GetValue(CurrencyType::Cash); }
  std::int64_t Xp() const { return balance.GetValue(CurrencyType::XP); }
};

TEST_F(CommercialBuildingTest, AStaffedShopEarnsItsShareOverGameTimeAndATapPaysIt) {
  struct Case {
    std::int32_t employees;
    std::int64_t cash, xp;
    bool maxed;
  };
  // 2 of 3 jobs: 20 * 2/3 and 2 * 2/3, each rounded to the nearest whole amount.
  for (const Case& c : {Case{3, 20, 2, true}, Case{2, 13, 1, false}}) {
    SCOPED_TRACE(c.employees);
    std::unique_ptr<Island> island = Load(StorageDictionary());
    CommercialBuilding* shop = PlaceShop(*island, c.employees);
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->HasRoad());
    EXPECT_EQ(shop->Jobs(), 3);
    ProfitCollectionHandler& handler = *shop->ProfitCollectionHandler();

    Play(299);
    EXPECT_FALSE(handler.HasProfit());
    Play(2);
    ASSERT_TRUE(handler.HasProfit());
    auto* profit = dynamic_cast<FullProfitCollectBehaviour*>(handler.CurrentProfitCollectBehaviour());
    ASSERT_NE(profit, nullptr);
    EXPECT_EQ(profit->Maxed(), c.maxed);
    // No new period runs while the profit waits.
    Play(600);
    EXPECT_EQ(shop->ProfitTimingProcess() == nullptr || shop->ProfitTimingProcess()->Paused(), true);

    const std::int64_t cashBefore = Cash();
    const std::int64_t xpBefore = Xp();
    shop->OnPressed();
    EXPECT_EQ(Cash() - cashBefore, c.cash);
    EXPECT_EQ(Xp() - xpBefore, c.xp);
    EXPECT_FALSE(handler.HasProfit());
    // A second tap has nothing to pay.
    shop->OnPressed();
    EXPECT_EQ(Cash() - cashBefore, c.cash);

    // The next period starts in the frame after it is collected.
    clock.Play(0.01);
    ASSERT_NE(shop->ProfitTimingProcess(), nullptr);
    EXPECT_FALSE(shop->ProfitTimingProcess()->Paused());
    Play(301);
    EXPECT_TRUE(handler.HasProfit());
  }
}

TEST_F(CommercialBuildingTest, ABoostRaisesProfitAndJobs) {
  struct Case {
    std::int32_t boost;
    std::int64_t cash, xp;
    std::int32_t jobs;
  };
  // Profits round to the nearest whole amount (2.5 experience to the even 2), jobs round up, and a
  // boost counts at most 100.
  for (const Case& c : {Case{0, 20, 2, 3}, Case{25, 25, 2, 4}, Case{50, 30, 3, 5}, Case{150, 40, 4, 6}}) {
    SCOPED_TRACE(c.boost);
    std::unique_ptr<Island> island = Load(StorageDictionary());
    CommercialBuilding* shop = PlaceShop(*island, 3);
    ASSERT_NE(shop, nullptr);
    island->BoostGrid().SetBoost("landmark", GridArea({6, 6}, GridSize(6, 6)), c.boost);
    shop->UpdateBoostPercentage();
    EXPECT_EQ(shop->CurrentProfit().GetValue(CurrencyType::Cash), c.cash);
    EXPECT_EQ(shop->CurrentProfit().GetValue(CurrencyType::XP), c.xp);
    EXPECT_EQ(shop->Jobs(), c.jobs);
  }
}

TEST_F(CommercialBuildingTest, ASaveTakenMidProfitResumesWithTheTimeLeft) {
  StorageDictionary saved;
  {
    std::unique_ptr<Island> island = Load(StorageDictionary());
    CommercialBuilding* shop = PlaceShop(*island, 3);
    ASSERT_NE(shop, nullptr);
    Play(100);
    saved = island->Serialize();
  }
  std::unique_ptr<Island> island = Load(saved);
  auto* shop = dynamic_cast<CommercialBuilding*>(island->IsometricGrid().GetGridObject(GridIndex(4, 4)));
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->ProfitTimingProcess(), nullptr);
  EXPECT_NEAR(shop->ProfitTimingProcess()->TimeLeft(), 200, 0.5);
  Play(198);
  EXPECT_FALSE(shop->ProfitCollectionHandler()->HasProfit());
  Play(3);
  EXPECT_TRUE(shop->ProfitCollectionHandler()->HasProfit());

  // An uncollected profit survives the save too.
  saved = island->Serialize();
  island.reset();
  island = Load(saved);
  shop = dynamic_cast<CommercialBuilding*>(island->IsometricGrid().GetGridObject(GridIndex(4, 4)));
  ASSERT_NE(shop, nullptr);
  const std::int64_t cashBefore = Cash();
  shop->OnPressed();
  EXPECT_EQ(Cash() - cashBefore, 20);
}

}  // namespace
}  // namespace isle
