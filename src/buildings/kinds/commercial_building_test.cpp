/*
 * Checks a shop's profit, staffing, boosts, saves and conversions by stepping game time and
 * reading the results. One fixture uses a bakery of the shipped catalogue with a 300-second
 * period, the other a small test shop with a 60-second one. Both put the staff into the shop's
 * save and into the island's totals, so that the two agree from the start. Payments are measured
 * as the difference in the balance around a tap, since a fixture's balance carries over from case
 * to case.
 */
#include "src/buildings/kinds/commercial_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/kinds_world.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currency_conversion/currency_conversion_properties.h"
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
  // Serves both a new island, from an empty storage, and a reloaded one, from the result of
  // Serialize.
  std::unique_ptr<Island> Load(StorageDictionary storage) {
    auto island = std::make_unique<Island>(std::move(storage), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                           IslandProperties{}, islandDependencies);
    island->InstantUnlock();
    return island;
  }
  const GridTileProperties& Bakery() const { return *catalogue.list.GetGridTileProperties("kelpAndCrumbBakery"); }
  // The save holds no job count, so the shop starts with 0 jobs and gets its 3 from the catalogue
  // when it updates its statistics. Returns null if no shop stands at (4,4) afterwards.
  CommercialBuilding* PlaceShop(Island& island, std::int32_t employees) {
    StorageDictionary storage;
    // Saved as finished, so the shop works from the start instead of being built first.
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
    island.AddGridTile(
        factory.DeserializeGridTile(storage, &Bakery(), GridIndex(4, 4), BuildingObtainSource::ShopCash));
    return dynamic_cast<CommercialBuilding*>(island.IsometricGrid().GetGridObject(GridIndex(4, 4)));
  }
  // Advances in steps of at most 10 seconds, then adds one short frame so that routines that have
  // just come due can react. Play(299) makes 29 steps of 10, one of 9 and one of 0.01, so each
  // call runs slightly longer than asked.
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

    // Stops just short of the 300-second period; the next two seconds cross its end.
    Play(299);
    EXPECT_FALSE(handler.HasProfit());
    Play(2);
    ASSERT_TRUE(handler.HasProfit());
    // The behaviour is reached through its general type, and only the full profit knows whether it
    // was earned with all jobs filled.
    auto* profit = dynamic_cast<FullProfitCollectBehaviour*>(handler.CurrentProfitCollectBehaviour());
    ASSERT_NE(profit, nullptr);
    EXPECT_EQ(profit->Maxed(), c.maxed);
    // No new period runs while the profit waits.
    Play(600);
    // Either form is accepted: no timer at all, or one that stands still.
    EXPECT_EQ(shop->ProfitTimingProcess() == nullptr || shop->ProfitTimingProcess()->Paused(), true);

    // Both cases pay into the same balance, so only the difference tells what this tap paid.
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
    // With a boost of 25, cash is 20 * 1.25 = 25, experience 2.5 becomes 2, and jobs 3.75 become
    // 4. A boost of 150 counts as 100 and doubles everything.
    SCOPED_TRACE(c.boost);
    std::unique_ptr<Island> island = Load(StorageDictionary());
    CommercialBuilding* shop = PlaceShop(*island, 3);
    ASSERT_NE(shop, nullptr);
    // The area has to cover the shop at (4,4), or its numbers would stay as they are.
    island->BoostGrid().SetBoost("landmark", GridArea({6, 6}, GridSize(6, 6)), c.boost);
    shop->UpdateBoostPercentage();
    EXPECT_EQ(shop->CurrentProfit().GetValue(CurrencyType::Cash), c.cash);
    EXPECT_EQ(shop->CurrentProfit().GetValue(CurrencyType::XP), c.xp);
    EXPECT_EQ(shop->Jobs(), c.jobs);
  }
}

// Saves and reloads twice: once in the middle of a period, and once with a finished profit still
// waiting.
TEST_F(CommercialBuildingTest, ASaveTakenMidProfitResumesWithTheTimeLeft) {
  StorageDictionary saved;
  {
    // The inner scope destroys the first island before the saved one is loaded, so two copies of
    // the shop never exist together.
    std::unique_ptr<Island> island = Load(StorageDictionary());
    CommercialBuilding* shop = PlaceShop(*island, 3);
    ASSERT_NE(shop, nullptr);
    Play(100);
    saved = island->Serialize();
  }
  std::unique_ptr<Island> island = Load(saved);
  // The reloaded shop is a new object, so it has to be looked up again.
  auto* shop = dynamic_cast<CommercialBuilding*>(island->IsometricGrid().GetGridObject(GridIndex(4, 4)));
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->ProfitTimingProcess(), nullptr);
  // 300 seconds less the 100 played leaves 200; the tolerance covers the extra frame that Play
  // adds.
  EXPECT_NEAR(shop->ProfitTimingProcess()->TimeLeft(), 200, 0.5);
  // Without the restored period the shop would need a full 300 seconds, and the profit expected
  // three seconds later would be missing.
  Play(198);
  EXPECT_FALSE(shop->ProfitCollectionHandler()->HasProfit());
  Play(3);
  EXPECT_TRUE(shop->ProfitCollectionHandler()->HasProfit());

  // An uncollected profit survives the save too.
  saved = island->Serialize();
  // From here until the next lookup, shop points to a destroyed building.
  island.reset();
  island = Load(saved);
  shop = dynamic_cast<CommercialBuilding*>(island->IsometricGrid().GetGridObject(GridIndex(4, 4)));
  ASSERT_NE(shop, nullptr);
  const std::int64_t cashBefore = Cash();
  shop->OnPressed();
  // All 3 jobs are filled, so the full 20 cash is paid.
  EXPECT_EQ(Cash() - cashBefore, 20);
}

}  // namespace
}  // namespace isle

namespace isle {
namespace {

// The test catalogue's shop (4 jobs; 12 cash and 4 experience a minute) anchored at (4,4) beside a
// road column at u = 5, in a town where as many people live as it employs.
class ShopTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  // Staff and jobs go into the shop's save and the island's totals alike. The 4 jobs must match
  // the catalogue, or the shop would add a difference of its own. The population is separate, so a
  // test can leave people without work or staff without people.
  CommercialBuilding* SavedShop(Island& island, std::int32_t employees, std::int32_t population) {
    StorageDictionary saved;
    saved.Set(CommercialBuilding::EmployeesKey, employees);
    saved.Set(CommercialBuilding::JobsKey, 4);
    island.IslandState().AddEmployees(employees);
    island.IslandState().AddJobs(4);
    island.IslandState().AddPopulation(population);
    return Place<CommercialBuilding>(island, "shop", {4, 4}, saved);
  }
};

TEST_F(ShopTest, AShopEarnsItsShareOfTheFullProfitByTheJobsFilled) {
  struct Case {
    std::int32_t employees;
    std::int64_t cash, xp;
    bool maxed;
  };
  // With 3 of 4 jobs filled, 12 cash gives 9 and 4 experience gives 3. Both are whole numbers, so
  // rounding plays no part here.
  for (const Case& c : {Case{3, 9, 3, false}, Case{4, 12, 4, true}}) {
    SCOPED_TRACE(c.employees);
    std::unique_ptr<Island> island = NewIsland();
    RoadColumn(*island, 5, 0, 10);
    CommercialBuilding* shop = SavedShop(*island, c.employees, c.employees);
    ASSERT_NE(shop, nullptr);
    // Just past one period of 60 seconds and well short of a second.
    Play(60.2);
    ASSERT_TRUE(shop->ProfitCollectionHandler()->HasProfit());
    auto* profit =
        dynamic_cast<FullProfitCollectBehaviour*>(shop->ProfitCollectionHandler()->CurrentProfitCollectBehaviour());
    ASSERT_NE(profit, nullptr);
    EXPECT_EQ(profit->Maxed(), c.maxed);
    const std::int64_t cashBefore = balance.GetValue(CurrencyType::Cash);
    const std::int64_t xpBefore = balance.GetValue(CurrencyType::XP);
    shop->OnPressed();
    EXPECT_EQ(balance.GetValue(CurrencyType::Cash) - cashBefore, c.cash);
    EXPECT_EQ(balance.GetValue(CurrencyType::XP) - xpBefore, c.xp);
    RemoveAt(*island, {4, 4});
  }
}

// Goes through the three reasons for staff to change: people without work, more staff than people,
// and a lost road.
TEST_F(ShopTest, EmployeesFollowThePopulationOneAtATimeAndLeaveWithoutARoad) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 10);
  CommercialBuilding* shop = SavedShop(*island, 0, 3);
  ASSERT_NE(shop, nullptr);
  std::vector<std::int32_t> counts;
  // Checks the size of each change as it happens, since the final count alone would not show a
  // jump of two.
  shop->EmployeeCountChangedEvent.Add([&](std::int32_t count, std::int32_t diff) {
    EXPECT_EQ(std::abs(diff), 1);
    counts.push_back(count);
  });
  // The first step comes after 1 second and the others at most 3 seconds apart, so three hires
  // take no more than 7 seconds whatever the random waits are.
  Play(30);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(island->IslandState().Employees(), 3);

  // One person is left for three employees, so two of them leave.
  island->IslandState().AddPopulation(-2);
  Play(30);
  EXPECT_EQ(shop->Employees(), 1);

  // With 11 people in town there is no shortage, so only the missing road can make the last
  // employee leave.
  island->IslandState().AddPopulation(10);
  RemoveAt(*island, {5, 4});
  RemoveAt(*island, {5, 3});
  Play(30);
  EXPECT_FALSE(shop->HasRoad());
  EXPECT_EQ(shop->Employees(), 0);
  EXPECT_EQ(StateOf(*island).employees, 0);
}

// The clock doesn't move in this test, so the staff has to fall within the call that removes the
// boost, not through the slower hiring steps.
TEST_F(ShopTest, LoweringTheBoostBelowTheStaffLowersItAtOnce) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 10);
  CommercialBuilding* shop = SavedShop(*island, 4, 10);
  ASSERT_NE(shop, nullptr);
  // 4 jobs with a boost of 50 make 6.
  island->BoostGrid().SetBoost("landmark", GridArea({4, 4}, GridSize(2, 2)), 50);
  EXPECT_EQ(shop->Jobs(), 6);
  // Fills the two extra jobs directly, without waiting for the hiring steps.
  shop->SetEmployees(6);
  island->IslandState().AddPopulation(2);

  std::vector<BuildingProperty> changes;
  // Added after the setup, so that only the changes caused by removing the boost are recorded.
  shop->StatsChangedEvent.Add([&](BuildingProperty property) { changes.push_back(property); });
  island->BoostGrid().RemoveBoost("landmark");
  EXPECT_EQ(shop->Jobs(), 4);
  EXPECT_EQ(shop->Employees(), 4);
  EXPECT_EQ(island->IslandState().Employees(), 4);
  EXPECT_EQ(island->IslandState().Jobs(), 4);
  // One event comes from the jobs and one from the staff, in that order. The profit timer isn't
  // mentioned because the shop still has employees and keeps its running state.
  EXPECT_EQ(changes, (std::vector<BuildingProperty>{BuildingProperty::Employees, BuildingProperty::Employees}));
}

TEST_F(ShopTest, TheProfitTimerAnnouncesItsStartPausesAndEnd) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 10);
  std::vector<BuildingProperty> changes;
  CommercialBuilding* shop = nullptr;
  {
    // Listening from the first moment on the island needs the shop before it is placed.
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    // Without the road flag, the new period could be paused as soon as it starts, which would add
    // another timer change to the count below.
    saved.Set(Building::HasRoadKey, true);
    saved.Set(CommercialBuilding::EmployeesKey, 4);
    saved.Set(CommercialBuilding::JobsKey, 4);
    island->IslandState().AddEmployees(4);
    island->IslandState().AddJobs(4);
    island->IslandState().AddPopulation(4);
    std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(
        saved, catalogue.list.GetGridTileProperties("shop"), {4, 4}, BuildingObtainSource::ShopCash);
    // The pointer stays valid after the move below, because only the ownership passes to the
    // island and the object stays where it is.
    shop = dynamic_cast<CommercialBuilding*>(tile.get());
    ASSERT_NE(shop, nullptr);
    shop->StatsChangedEvent.Add([&](BuildingProperty property) { changes.push_back(property); });
    island->AddGridTile(std::move(tile));
  }
  // Counts only the timer's changes, as staff and job changes reach the same listener.
  const auto timerChanges = [&] {
    return std::count(changes.begin(), changes.end(), BuildingProperty::TimeUntilProfit);
  };
  // Creating the period fires once; the check that follows finds it already running and adds
  // nothing.
  EXPECT_EQ(timerChanges(), 1);  // a new period began
  ASSERT_NE(shop->ProfitTimingProcess(), nullptr);

  // Without staff the period pauses, and the first employees to return resume it. Each of the two
  // switches fires once.
  shop->SetEmployees(0);
  EXPECT_TRUE(shop->ProfitTimingProcess()->Paused());
  EXPECT_EQ(timerChanges(), 2);
  shop->SetEmployees(2);
  EXPECT_FALSE(shop->ProfitTimingProcess()->Paused());
  EXPECT_EQ(timerChanges(), 3);

  // No time passed during the pause, so a full period is still to be played. Staff hired meanwhile
  // fires no timer change, since the shop had at least one employee already.
  Play(60.2);
  EXPECT_EQ(shop->ProfitTimingProcess(), nullptr);
  EXPECT_EQ(timerChanges(), 4);  // the period ended
}

TEST_F(ShopTest, ConversionsNeedAWorkingShopAndNeverYieldItsOwnCurrency) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 10);
  CommercialBuilding* shop = SavedShop(*island, 1, 1);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->CanConvertCurrencies());
  // Builds an offer that differs only in what it yields, so the answer depends on that currency
  // alone.
  const auto into = [](Currency yield) {
    return CurrencyConversionProperties("offer", Currency(CurrencyType::Gold, 1), yield, 60, BuildingType::Commercial);
  };
  // Cash is what this shop earns, so an offer that yields it is refused, while one that yields
  // gold is allowed.
  EXPECT_FALSE(shop->IsCurrencyConversionAllowed(into(Currency(CurrencyType::Cash, 10))));
  EXPECT_TRUE(shop->IsCurrencyConversionAllowed(into(Currency(CurrencyType::Gold, 1))));
  EXPECT_FALSE(shop->IsConverting());
  EXPECT_EQ(shop->ConversionProcess(), nullptr);

  shop->SetEmployees(0);
  EXPECT_FALSE(shop->CanConvertCurrencies());
  shop->SetEmployees(1);
  // No time passes after the roads go, so the employee is still there and the refusal comes from
  // the road alone.
  RemoveAt(*island, {5, 4});
  RemoveAt(*island, {5, 3});
  EXPECT_FALSE(shop->CanConvertCurrencies());
}

TEST_F(ShopTest, TheConvertersBranchIsWrittenBackAsItWasReadAndVisitorsSeeTheStaff) {
  std::unique_ptr<Island> island = NewIsland();
  RoadColumn(*island, 5, 0, 10);
  StorageDictionary converter;
  // An entry the shop has no use for, to show that the branch is kept whole and not rebuilt from
  // known keys.
  converter.Set("Unknown", 5);
  StorageDictionary process;
  process.Set("EndTime", 120.5);
  converter.Set("CurrencyConversionProcess", process);
  StorageDictionary saved;
  saved.Set(CurrencyConversionBuilding::CurrencyConverterKey, converter);
  saved.Set(CommercialBuilding::EmployeesKey, 2);
  saved.Set(CommercialBuilding::JobsKey, 4);
  // The island's totals get the same staff and jobs as the save, and two people to match, so the
  // shop starts in balance.
  island->IslandState().AddEmployees(2);
  island->IslandState().AddJobs(4);
  island->IslandState().AddPopulation(2);
  CommercialBuilding* shop = Place<CommercialBuilding>(*island, "shop", {4, 4}, saved);
  ASSERT_NE(shop, nullptr);

  StorageDictionary written = shop->Serialize().GetStorageDict(CurrencyConversionBuilding::CurrencyConverterKey);
  EXPECT_EQ(written.Get<std::int32_t>("Unknown", 0), 5);
  EXPECT_DOUBLE_EQ(written.GetStorageDict("CurrencyConversionProcess").Get<double>("EndTime", 0), 120.5);

  // A shop saved before it had a converter writes an empty branch.
  CommercialBuilding* fresh = Place<CommercialBuilding>(*island, "shop", {4, 7});
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(
      fresh->Serialize().GetStorageDict(CurrencyConversionBuilding::CurrencyConverterKey).InternalDictionary().Empty());

  // The keys are written out here so that renaming a constant in the class fails the test. The
  // default of -1 tells a missing entry from a real zero.
  const VisitingStorageDictionary visiting = shop->CreateVisitingStorage();
  EXPECT_EQ(visiting.Get<std::int32_t>("maxEmployees", -1), 4);
  EXPECT_EQ(visiting.Get<std::int32_t>("employees", -1), 2);
  EXPECT_EQ(visiting.Get<std::string>("UniqueIdentifier", ""), shop->UniqueIdentifier());
  // Visitors get the staff numbers but not the running period, which the shop's own save does
  // hold.
  EXPECT_FALSE(visiting.Contains("ProfitProcess"));
}

}  // namespace
}  // namespace isle
