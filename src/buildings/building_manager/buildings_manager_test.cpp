// Shop prices by copies owned, unlock statuses, the new-building badges and their save.
#include "src/buildings/building_manager/buildings_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/buildings/building/building.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/building_warehouse/building_warehouse_properties.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/core/feature_flags/gold_cost_buckets_properties.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

// Balance data for five buildings, each standing for one pricing case: a cash price with three
// unlock levels, a gold price from the start, a level not yet reached, no unlock levels at all,
// and a decoration.
struct ManagerCatalogue : testing::TextCatalogue {
  ManagerCatalogue() : TextCatalogue(Text()) {}
  static std::string Text() {
    using testing::BuildingSection;
    // Shared by all five, so differences between them come from cost, unlock levels and type. An
    // increment of 5 with a limit of 20 reaches the limit at the fourth gold copy.
    const std::vector<std::string> gold = {"goldCostAtMax = 30", "goldCostIncrement = 5",
                                           "goldCostMaxIncrementValue = 20", "availability = Shop",
                                           "blocksX = 1", "blocksY = 1"};
    // Takes its lines by value and appends the shared ones to that copy, so one building's lines
    // never leak into the next.
    auto with = [&](std::vector<std::string> lines) {
      lines.insert(lines.end(), gold.begin(), gold.end());
      return lines;
    };
    return BuildingSection("cottage", "residential", with({"constructionCost = Cash,100", "unlocks = [1,5,10]"})) +
           BuildingSection("tower", "residential", with({"constructionCost = Gold,40", "unlocks = [1]"})) +
           BuildingSection("villa", "residential", with({"constructionCost = Cash,100", "unlocks = [8]"})) +
           BuildingSection("shed", "residential", with({"constructionCost = Cash,70", "constructionInstantGold = 9"})) +
           BuildingSection("bench", "decoration", with({"constructionCost = Cash,10", "unlocks = [1]"})) +
           "speedupGoldCost.buildingConstruction = [5,12]\nspeedupGoldCost.buildingDemolish = []\n"
           "speedupGoldCost.buildingUpgrade = []\nspeedupGoldCost.buildingCurrencyConversion = []\n"
           "speedupGoldCost.unlockIsland = []\n";
  }
};

// The manager is declared after the level, islands and warehouse it refers to, so it is destroyed
// before them and can still remove its handler from level6.
class BuildingsManagerTest : public ::testing::Test, protected testing::BuildingWorldOf<ManagerCatalogue> {
 protected:
  BuildingsManagerTest() { Reload(StorageDictionary()); }

  void Reload(StorageDictionary storage) {
    // The old manager goes first, so its level-up handler is removed before the new one
    // subscribes. The storage is a parameter by value, so Reload(manager->Serialize()) has its
    // data before the reset.
    manager.reset();
    manager = std::make_unique<BuildingsManager>(std::move(storage), level6, *islands, realWarehouse, catalogue.list,
                                                 goldCosts, switches.flags);
  }
  // The key must be one from ManagerCatalogue, since the result is dereferenced unchecked.
  const BuildingProperties& Kind(const char* key) { return *catalogue.list.GetBuildingProperties(key); }
  Island& FirstIsland() { return *dynamic_cast<Island*>(islands->CurrentIsland()); }
  // A finished copy bought as said, on the next free tile.
  void Own(const char* key, BuildingObtainSource source) {
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    // Fills the island row by row: copy number 13, counted from 0, lands on (3, 1). The 10 by 10
    // island holds at most 100 copies in one test.
    const GridIndex at(next % 10, next / 10);
    ++next;
    ASSERT_TRUE(FirstIsland().AddGridTile(factory.DeserializeGridTile(saved, &Kind(key), at, source)));
  }

  // Level 6 lies between the cottage's unlocks at 5 and 10 and below the villa's at 8; the tests'
  // expected counts depend on it.
  XPLevel level6{LevelStorage(6), switches.xpLevels, balance, gameState, stats};
  GoldCostBucketsProperties goldCosts{*catalogue.root, catalogue.multipliers};
  IslandPropertiesList islandProperties{{IslandProperties{.IslandId = IslandId::IslandA}}};
  IslandDependencies islandServices{factory, catalogue.list, gameState};
  // The setup's island id must match the one in islandProperties, and its tiles are uniform, so
  // Own can place any of the 1 by 1 buildings anywhere.
  std::unique_ptr<IslandsManager> islands = std::make_unique<IslandsManager>(
      StorageDictionary(), islandServices, islandProperties,
      std::vector<std::shared_ptr<const IslandSetup>>{
          std::make_shared<const IslandSetup>(testing::UniformSetup(10, 10, 'G', IslandId::IslandA))});
  BuildingWarehouseProperties warehousePrices{{0, 0, 0}};
  BuildingWarehouseManager realWarehouse{StorageDictionary(), balance, catalogue.list, warehousePrices, popups,
                                         accessories};
  std::unique_ptr<BuildingsManager> manager;
  std::int32_t next = 0;
};

TEST_F(BuildingsManagerTest, ACashBuildingTurnsToGoldOnceTheLevelsCopiesAreBoughtAndTheWarehouseCounts) {
  const BuildingProperties& cottage = Kind("cottage");
  // Levels 1 and 5 of [1,5,10] are reached at level 6, hence two copies for cash.
  EXPECT_EQ(BuildingsManager::GetTotalUnlockedCount(6, cottage.UnlockLevels()), 2);
  EXPECT_EQ(manager->GetConstructionCost(cottage), Currency::CashCurrency(100));
  Own("cottage", BuildingObtainSource::ShopCash);
  // One cash copy is still below the allowance of two.
  EXPECT_EQ(manager->GetConstructionCost(cottage), Currency::CashCurrency(100));
  // The second copy waits in the warehouse: storing it does not make the next one cheaper.
  realWarehouse.SaveBuilding(cottage, -1, 0, false, BuildingObtainSource::ShopCash, std::nullopt);
  // One copy stands on the island and one lies in the warehouse's stored list.
  EXPECT_EQ(manager->GetTotalBuildingCount(cottage), 2);
  // Two cash copies meet the allowance of two, so the price becomes goldCostAtMax; without gold
  // copies nothing is added to the 30.
  EXPECT_EQ(manager->GetConstructionCost(cottage), Currency::GoldCurrency(30));

  // Without the switch a common building is limited to the level's copies.
  testing::Override(switches.flags.CashBuildingsForGoldAfterMaxEnabled(), false);
  EXPECT_FALSE(manager->CanBeBought(cottage));
  // Level 6 is enough for the building, but both copies are taken, so the status points to 10, the
  // next level that allows another.
  EXPECT_EQ(manager->GetBuildingUnlockStatus(cottage), (BuildingUnlockStatus{BuildingUnlockStatusType::LevelLocked, 10}));
  BuildingUnlockStatus next;
  EXPECT_FALSE(manager->TryGetNextBuildingUnlockStatus(cottage, next)) << "level 10 lies beyond the last level, 6";
  // The switch is read on each call, so the same manager follows the change without a reload.
  testing::Override(switches.flags.CashBuildingsForGoldAfterMaxEnabled(), true);
  EXPECT_TRUE(manager->CanBeBought(cottage));
  EXPECT_EQ(manager->GetBuildingUnlockStatus(cottage), BuildingsManager::UnlockedStatus);

  // The third copy, bought with gold, makes the fourth dearer by the increment.
  Own("cottage", BuildingObtainSource::ShopGold);
  // One gold copy gives 30 + 1 * 5. The two cash copies add nothing to the increment.
  EXPECT_EQ(manager->GetConstructionCost(cottage), Currency::GoldCurrency(35));
}

TEST_F(BuildingsManagerTest, GoldCopiesRaiseThePriceByTheIncrementUpToItsLimit) {
  const BuildingProperties& tower = Kind("tower");
  std::vector<std::int64_t> prices;
  for (int copy = 0; copy < 6; ++copy) {
    // The price is read before the copy is placed, so the first entry is the price with no copies
    // owned and the last is the price with five.
    prices.push_back(manager->GetConstructionCost(tower).Value());
    Own("tower", BuildingObtainSource::ShopGold);
  }
  // Four copies add 4 * 5 = 20, exactly the limit, so the fifth leaves the price at 60.
  EXPECT_EQ(prices, (std::vector<std::int64_t>{40, 45, 50, 55, 60, 60}));
  // Copies bought otherwise do not count towards it.
  Own("tower", BuildingObtainSource::Keydeal);
  EXPECT_EQ(manager->GetConstructionCost(tower), Currency::GoldCurrency(60));
}

TEST_F(BuildingsManagerTest, BuildingsWithoutUnlockLevelsAndDecorationsKeepTheirBaseCost) {
  const BuildingProperties& shed = Kind("shed");
  const BuildingProperties& bench = Kind("bench");
  EXPECT_EQ(BuildingsManager::GetTotalUnlockedCount(1, shed.UnlockLevels()), 1);
  // Three cash copies exceed the allowance of one for each kind. The shed still keeps its price
  // because it has no unlock levels, and the bench because it is a decoration.
  for (int copy = 0; copy < 3; ++copy) {
    Own("shed", BuildingObtainSource::ShopCash);
    Own("bench", BuildingObtainSource::ShopCash);
  }
  EXPECT_EQ(manager->GetConstructionCost(shed), Currency::CashCurrency(70));
  EXPECT_EQ(manager->GetConstructionCost(bench), Currency::CashCurrency(10));
  EXPECT_TRUE(manager->CanBeBought(bench));
}

TEST_F(BuildingsManagerTest, InstantCostIsTheLargerOfGoldPriceWithSpeedupAndTheInstantGoldCost) {
  // The only bucket prices any duration at 12 gold.
  EXPECT_EQ(manager->GetConstructionTimeSpeedupCost(Kind("tower")), Currency::GoldCurrency(12));
  EXPECT_EQ(manager->GetInstantConstructionCost(Kind("tower")), Currency::GoldCurrency(52));  // 40 + 12
  EXPECT_EQ(manager->GetInstantConstructionCost(Kind("shed")), Currency::GoldCurrency(12));   // cash: 0 + 12 > 9
}

TEST_F(BuildingsManagerTest, ViewedShopBuildingsAreRememberedOnceClearTheirBadgeAndAreSaved) {
  int changes = 0;
  // Added after the fixture built the manager, so the counter starts with the first view.
  manager->ViewedShopBuildingHistoryChangedEvent.Add([&] { ++changes; });
  // The villa unlocks only at level 8.
  EXPECT_EQ(manager->GetNewBuildingCount(BuildingType::Residential), 3);
  EXPECT_TRUE(manager->AddViewedShopBuilding(Kind("cottage")));
  // The second view of the same building reports false, and the counter below shows that it fired
  // no event.
  EXPECT_FALSE(manager->AddViewedShopBuilding(Kind("cottage")));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(manager->GetNewBuildingCount(BuildingType::Residential), 2);
  // Viewing a residential building leaves the decoration's badge alone.
  EXPECT_EQ(manager->GetNewBuildingCount(BuildingType::Decoration), 1);

  // A save and load through the manager's own dictionary; the tower, never viewed, shows that the
  // list is restored rather than everything being marked.
  Reload(manager->Serialize());
  EXPECT_TRUE(manager->HasViewedShopBuilding(Kind("cottage")));
  EXPECT_FALSE(manager->HasViewedShopBuilding(Kind("tower")));

  // A history of the wrong kind reads as empty rather than stopping the game.
  StorageDictionary broken;
  broken.Set(BuildingsManager::ViewedBuildingHistoryListKey, 5);
  Reload(broken);
  // The cottage was viewed before this reload, so a false here shows the list came from the broken
  // storage and not from the earlier manager.
  EXPECT_FALSE(manager->HasViewedShopBuilding(Kind("cottage")));
}

}  // namespace
}  // namespace isle
