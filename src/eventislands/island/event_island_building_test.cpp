// An event building's life on its island: bought with the event's cash and cranes, built, upgraded,
// demolished and put away, paid and reported under the event's own reasons, and read back from its
// save in every state.
#include "src/eventislands/island/event_island_building.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/properties/road_properties.h"
#include "src/eventislands/island/event_island_residential_building.h"
#include "src/eventislands/testing/event_island_world.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// Each test starts with 1000 of the event currency and 100 gold. The recorded calls are cleared
// after that funding, so SpentReasons lists only what the test itself spends.
class EventIslandBuildingTest : public ::testing::Test, protected testing::EventIslandWorld {
 protected:
  EventIslandBuildingTest() {
    balance.EarnCurrencies(Currency(CurrencyType::EventIsland_Currency1, 1000), {});
    balance.EarnCurrencies(Currency(CurrencyType::Gold, 100), {});
    RecordedAnalytics::Clear();
  }
  // Returns the building handed to the callback, or null when the purchase was refused. The
  // callback writes to a local variable, so this helper suits only purchases that are answered
  // before BuyBuilding returns; the declined hire further down calls BuyBuilding directly for that
  // reason.
  EventIslandBuilding* Buy(EventIsland& island, const std::string& name, Currency price, bool instant,
                           GridIndex index = {4, 4}) {
    EventIslandBuilding* bought = nullptr;
    island.BuyBuilding(Event(name), GridArea(index, Event(name).Size()),
                       {.Cost = price, .Instant = instant, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                       [&](IIslandBuilding* building) { bought = dynamic_cast<EventIslandBuilding*>(building); });
    return bought;
  }
  // Joins the first two arguments of each spend call, the amount and the reason, in the order they
  // were recorded, as in "Gold:5 EventIsland_CraneHire".
  static std::vector<std::string> SpentReasons() {
    std::vector<std::string> reasons;
    for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls("Analytics.SpendVirtualCurrency")) {
      reasons.push_back(call.Arguments.at(0) + " " + call.Arguments.at(1));
    }
    return reasons;
  }
  static Currency EventCurrency(std::int64_t value) { return Currency(CurrencyType::EventIsland_Currency1, value); }
  std::int64_t Xp() const { return balance.GetValue(CurrencyType::XP); }
};

TEST_F(EventIslandBuildingTest, ATimedPurchaseBuildsWithTheEventsCranesAndPaysTheMultipliedExperienceOnce) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  // Set before the purchase, though it shows only in the payment at the tap.
  liveOps.xpMultiplier = engine::Decimal(2);
  EventIslandBuilding* stall = Buy(*island, "stall", EventCurrency(150), false);

  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(stall->State(), BuildingState::Constructing);
  EXPECT_EQ(EventCash(), 850);
  EXPECT_EQ(cranes.requiredCounts, (std::vector<std::int32_t>{1}));
  ASSERT_EQ(cranes.tracked.size(), 1u);
  EXPECT_EQ(cranes.tracked[0]->CraneType, CraneType::Permanent);
  ASSERT_NE(stall->ConstructionCraneProcess(), nullptr);

  // 59 seconds leave the stall under construction and 59 + 1.1 = 60.1 finish it, which brackets
  // its build time closely from both sides.
  clock.Play(59);
  EXPECT_EQ(stall->State(), BuildingState::Constructing);
  clock.Play(1.1);
  EXPECT_EQ(stall->State(), BuildingState::WaitingForConstructionFinish);
  // The cranes are free as soon as the wait ends; the building still waits for its tap, but it no
  // longer occupies them.
  EXPECT_TRUE(cranes.tracked.empty());

  std::vector<std::pair<std::int64_t, engine::Decimal>> rewards;
  stall->RewardEarnedEvent.Add([&](const Currency& reward, engine::Decimal multiplier) {
    rewards.emplace_back(reward.Value(), multiplier);
  });
  const std::int64_t xpBefore = Xp();
  // The first tap pays and moves the stall to Normal. The second finds it already Normal, so the
  // rewards list must hold a single entry.
  stall->OnPressed();
  stall->OnPressed();
  EXPECT_EQ(stall->State(), BuildingState::Normal);
  EXPECT_EQ(Xp() - xpBefore, 20);
  // The event carries the amount as paid, 20, next to the multiplier 2, so a listener must not
  // multiply it again.
  EXPECT_EQ(rewards, (std::vector<std::pair<std::int64_t, engine::Decimal>>{{20, engine::Decimal(2)}}));
  EXPECT_EQ(SpentReasons(), (std::vector<std::string>{"EventIsland_Currency1:150 EventIsland_CashBuilding"}));
}

TEST_F(EventIslandBuildingTest, AnInstantPurchasePaysAnEventCurrencyRewardUnmultipliedAndARefusedOneLeavesNothing) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  liveOps.xpMultiplier = engine::Decimal(3);
  EventIslandBuilding* hut = Buy(*island, "hut", EventCurrency(200), true);
  ASSERT_NE(hut, nullptr);
  EXPECT_EQ(hut->State(), BuildingState::WaitingForConstructionFinish);
  // An instant purchase never asks the crane manager for cranes, yet the building still waits for
  // a tap before it pays.
  EXPECT_TRUE(cranes.requiredCounts.empty());
  hut->OnPressed();
  EXPECT_EQ(hut->State(), BuildingState::Normal);
  // The reward of 10 is in the event currency, so the multiplier of 3 leaves it alone: 1000 - 200
  // + 10 = 810, where a multiplied reward would give 830.
  EXPECT_EQ(EventCash(), 1000 - 200 + 10);

  // The wallet refuses: no building, no state, nothing charged.
  EventIslandBuilding* refused = Buy(*island, "hut", EventCurrency(100'000), true, {10, 10});
  EXPECT_EQ(refused, nullptr);
  EXPECT_EQ(island->Buildings().size(), 1u);
  EXPECT_EQ(EventCash(), 810);
  // The refused purchase adds no entry of its own, so only the 200 of the first hut is listed.
  EXPECT_EQ(SpentReasons(), (std::vector<std::string>{"EventIsland_Currency1:200 EventIsland_CashBuildingInstant"}));
}

TEST_F(EventIslandBuildingTest, CranesDecideTheCraneTypeAndAHireIsPaidWithThePriceInOnePurchase) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  // No cranes needed: hired, yet tracked while it runs.
  EventIslandBuilding* manor = Buy(*island, "manor", EventCurrency(10), false);
  ASSERT_NE(manor, nullptr);
  ASSERT_EQ(cranes.tracked.size(), 1u);
  EXPECT_EQ(cranes.tracked[0]->CraneType, CraneType::Hired);
  // A gold speed-up is priced and reported as the event's.
  RecordedAnalytics::Clear();
  cranes.tracked[0]->UpspeedableProcess->PaidSpeedup();
  // The speed-up ends the process, but the waiting routine notices only when the clock moves,
  // hence the short step.
  clock.Play(0.1);
  EXPECT_EQ(manor->State(), BuildingState::WaitingForConstructionFinish);
  EXPECT_EQ(SpentReasons(), (std::vector<std::string>{"Gold:1 Speedup_EventIsland_BuildingConstruction"}));
  // Taken after the speed-up, so that its 1 gold does not blur the hire price checked below.
  const std::int64_t goldAfterSpeedup = balance.GetValue(CurrencyType::Gold);

  // All cranes busy and one hired.
  cranes.answer = Currency(CurrencyType::Gold, 5);
  RecordedAnalytics::Clear();
  EventIslandBuilding* stall = Buy(*island, "stall", EventCurrency(100), false, {10, 10});
  ASSERT_NE(stall, nullptr);
  EXPECT_EQ(cranes.tracked.back()->CraneType, CraneType::Hired);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), goldAfterSpeedup - 5);
  // One purchase gives two spend records, the building's price first and the hire second, each
  // with its own reason.
  EXPECT_EQ(SpentReasons(), (std::vector<std::string>{"EventIsland_Currency1:100 EventIsland_CashBuilding",
                                                      "Gold:5 EventIsland_CraneHire"}));

  // Declining the hire fails the purchase and charges nothing.
  cranes.answer.reset();
  bool answered = false;
  island->BuyBuilding(Event("hut"), GridArea({14, 14}, Event("hut").Size()),
                      {.Cost = EventCurrency(10), .Instant = false}, [&](IIslandBuilding* building) {
                        answered = true;
                        EXPECT_EQ(building, nullptr);
                      });
  ASSERT_EQ(cranes.held.size(), 1u);
  // Cancelling must still answer the buyer, with a null building; a caller waiting on the callback
  // would otherwise never hear back.
  cranes.held[0].Cancel();
  EXPECT_TRUE(answered);
  // 1000 - 10 for the manor - 100 for the stall = 890, so the declined hut took none of its 10.
  EXPECT_EQ(EventCash(), 890);
}

TEST_F(EventIslandBuildingTest, UpgradeCostsAndDurationsFollowTheLevelClampedToTheTable) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  struct Case {
    std::int32_t level;
    std::int64_t cost;
    std::int64_t gold;
    std::int32_t duration;
    bool available;
  };
  // Levels 0 to 2 each read their own row. Level 3 is past the last one, so cost, gold and
  // duration stay at 30, 3 and 300 while IsUpgradeAvailable turns false; level 5 gives the same.
  // Callers must therefore ask IsUpgradeAvailable, since a valid price does not mean there is a
  // level to buy.
  const std::vector<Case> cases = {
      {0, 10, 1, 100, true}, {1, 20, 2, 200, true}, {2, 30, 3, 300, true}, {3, 30, 3, 300, false}, {5, 30, 3, 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    std::unique_ptr<EventIslandBuilding> manor = Make("manor", Built(c.level));
    EXPECT_EQ(manor->TimedUpgradeCost(), EventCurrency(c.cost));
    EXPECT_EQ(manor->InstantUpgradeCost().Value(), c.gold);
    EXPECT_EQ(manor->TimedUpgradeDuration(), c.duration);
    EXPECT_EQ(manor->IsUpgradeAvailable(), c.available);
    // An upgrade has no reward, and that is expressed as an invalid currency rather than an amount
    // of zero.
    EXPECT_FALSE(manor->TimedUpgradeReward().IsValid());
    EXPECT_FALSE(manor->InstantUpgradeReward().IsValid());
  }
}

TEST_F(EventIslandBuildingTest, AnUpgradePaysNothingAndIsAnnouncedOnceAtTheTapThroughRestarts) {
  StorageDictionary saved;
  {
    std::unique_ptr<EventIsland> island = Load(StorageDictionary());
    EventIslandBuilding* manor = Place(*island, "manor", Built(0));
    ASSERT_NE(manor, nullptr);
    manor->StartUpgrade(manor->TimedUpgradeCost(), false);
    EXPECT_EQ(manor->State(), BuildingState::Upgrading);
    EXPECT_EQ(EventCash(), 990);
    // Level 0 takes 100 seconds, so half a second more carries the upgrade past its end but not
    // past the tap.
    clock.Play(100.5);
    EXPECT_EQ(manor->State(), BuildingState::WaitingForUpgradeFinish);
    // The finished process is kept while the building waits for its tap, and it has to survive the
    // save and the load below as well.
    ASSERT_NE(manor->UpgradeUpspeedableProcess(), nullptr);
    // Saved between the end of the wait and the tap, the point where a restart could lose the
    // upgrade or announce it twice. The first island is gone before the second is loaded.
    saved = island->Serialize();
  }
  std::unique_ptr<EventIsland> island = Load(saved);
  ASSERT_EQ(island->Buildings().size(), 1u);
  EventIslandBuilding& manor = *island->Buildings()[0];
  EXPECT_EQ(manor.State(), BuildingState::WaitingForUpgradeFinish);
  EXPECT_NE(manor.UpgradeUpspeedableProcess(), nullptr);
  int finished = 0;
  int upgraded = 0;
  // Both the building's own event and the island's are counted, as each must fire once for the
  // tap. They are added after the load, so an announcement made during loading would not be
  // counted here.
  manor.UpgradeFinishedEvent.Add([&](EventIslandBuilding&) { ++finished; });
  island->BuildingUpgradedEvent.Add([&](EventIslandBuilding&) { ++upgraded; });
  const std::int64_t cashBefore = EventCash();
  const std::int64_t xpBefore = Xp();
  manor.OnPressed();
  EXPECT_EQ(manor.State(), BuildingState::Normal);
  // The level rises at the tap, not when the timer runs out.
  EXPECT_EQ(manor.CurrentLevel(), 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(upgraded, 1);
  EXPECT_EQ(EventCash(), cashBefore);
  EXPECT_EQ(Xp(), xpBefore);

  // An instant upgrade leaves no process and finishes with a tap too.
  manor.StartUpgrade(manor.InstantUpgradeCost(), true);
  EXPECT_EQ(manor.State(), BuildingState::WaitingForUpgradeFinish);
  // Here the process left by the timed upgrade must be gone too, or this would still return it.
  EXPECT_EQ(manor.UpgradeUpspeedableProcess(), nullptr);
  manor.OnPressed();
  EXPECT_EQ(manor.CurrentLevel(), 2);
  EXPECT_EQ(finished, 2);
}

TEST_F(EventIslandBuildingTest, ADemolitionWithoutCraneSwitchStillHoldsItsCranesAndCancellingKeepsTheBuilding) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  EventIslandBuilding* manor = Place(*island, "manor", Built(2));
  ASSERT_NE(manor, nullptr);
  manor->StartDemolishing();
  EXPECT_EQ(manor->State(), BuildingState::Demolishing);
  // The request asks for 0 cranes, while the tracked record still carries the 2 cranes the
  // demolition occupies. The two numbers come from different rules and should not be merged.
  EXPECT_EQ(cranes.requiredCounts, (std::vector<std::int32_t>{0}));
  ASSERT_EQ(cranes.tracked.size(), 1u);
  EXPECT_EQ(cranes.tracked[0]->CraneCount, 2);

  // The tracked record exposes the process as const, so the test casts that away to cancel it as a
  // player would. The routine reports the cancellation on the next clock step.
  std::const_pointer_cast<UpspeedableProcess>(cranes.tracked[0]->UpspeedableProcess)->Cancel();
  clock.Play(0.1);
  EXPECT_EQ(manor->State(), BuildingState::Normal);
  EXPECT_EQ(manor->CurrentLevel(), 2);
  EXPECT_TRUE(cranes.tracked.empty());

  // Run reuses a process that is still kept, so the cancelled one has to be dropped by now for
  // this second demolition to go through.
  manor->StartDemolishing();
  clock.Play(30.5);
  // The island has removed the building, so manor must not be used from here on.
  EXPECT_TRUE(island->Buildings().empty());

  // Nothing that is not standing built can be demolished.
  EventIslandBuilding* hut = Buy(*island, "hut", EventCurrency(1), false);
  ASSERT_NE(hut, nullptr);
  LogCapture log;
  // The hut is still under construction, so the call logs an error and changes nothing.
  hut->StartDemolishing();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "This 'hut' cannot be demolished right now!"));
  EXPECT_EQ(hut->State(), BuildingState::Constructing);
}

TEST_F(EventIslandBuildingTest, OnlyAStandingMovableBuildingGoesToTheEventsWarehouseAndComesBackWithoutReward) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  EventIslandBuilding* building = Buy(*island, "hut", EventCurrency(1), false);
  ASSERT_NE(building, nullptr);
  // A building under construction is refused, and the refusal leaves both the hut and the
  // warehouse count as they were.
  EXPECT_FALSE(building->TryMoveToWarehouse());
  EXPECT_EQ(eventWarehouse.AllBuildingsCount(), 0);

  EventIslandBuilding* manor = Place(*island, "manor", Built(2), {10, 10});
  ASSERT_NE(manor, nullptr);
  EXPECT_TRUE(manor->TryMoveToWarehouse());
  ASSERT_EQ(eventWarehouse.StoredBuildingCount(), 1);
  EXPECT_EQ(eventWarehouse.StoredBuildings()[0]->Level(), 2);
  // The one building left is the hut that was refused above; the manor has left the island.
  EXPECT_EQ(island->Buildings().size(), 1u);
  // The event has a warehouse of its own, and the other one must stay empty.
  EXPECT_TRUE(warehouse.stored.empty());

  const std::int64_t cashBefore = EventCash();
  std::unique_ptr<EventIslandBuilding> back = Make("hut", StorageDictionary(), {10, 10});
  // The hut goes straight to Normal at level 2, with no process and no tap, so there is no moment
  // at which a construction reward could be paid.
  back->BuildFromWarehouse(false, 2);
  EXPECT_EQ(back->State(), BuildingState::Normal);
  EXPECT_EQ(back->CurrentLevel(), 2);
  EXPECT_EQ(EventCash(), cashBefore);
}

TEST_F(EventIslandBuildingTest, ASaveTakenInAnyStateReadsBackAndABrokenStateBecomesNormal) {
  StorageDictionary saved;
  {
    std::unique_ptr<EventIsland> island = Load(StorageDictionary());
    EventIslandBuilding* stall = Buy(*island, "stall", EventCurrency(1), false);
    ASSERT_NE(stall, nullptr);
    clock.Play(20.05);
    saved = island->Serialize();
  }
  // Emptied so that the single entry expected after loading can come only from the loaded stall
  // taking its cranes again.
  cranes.tracked.clear();
  std::unique_ptr<EventIsland> island = Load(saved);
  ASSERT_EQ(island->Buildings().size(), 1u);
  EventIslandBuilding& stall = *island->Buildings()[0];
  EXPECT_EQ(stall.State(), BuildingState::Constructing);
  EXPECT_EQ(cranes.tracked.size(), 1u);
  // Progress made before the save counts: 20.05 + 39.5 = 59.55 seconds is still short of the end,
  // and one more second makes 60.55. A restart of the timer would leave the stall constructing
  // after both steps.
  clock.Play(39.5);
  EXPECT_EQ(stall.State(), BuildingState::Constructing);
  clock.Play(1);
  EXPECT_EQ(stall.State(), BuildingState::WaitingForConstructionFinish);

  struct Case {
    std::int32_t state;
    bool logged;
  };
  // States 0, 5 and 42 cannot stand on an island, so they are logged and replaced by Normal. State
  // 6 reads as Locked and is kept without a log entry.
  for (const Case c : {Case{0, true}, Case{5, true}, Case{42, true}, Case{6, false}}) {
    SCOPED_TRACE(c.state);
    StorageDictionary tile;
    tile.Set("State", c.state);
    LogCapture log;
    EventIslandBuilding* placed = Place(*island, "hut", tile, {12, 12});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(log.Contains(LogLevel::Error, "was added to an island. Setting it to Normal instead."), c.logged);
    EXPECT_EQ(placed->State(), c.logged ? BuildingState::Normal : BuildingState::Locked);
    // Each case uses the same spot at {12, 12}, so it has to be freed for the next one.
    placed->Destroy();
  }
}

TEST_F(EventIslandBuildingTest, AnUnlockedPreBuiltBuildingPaysItsRewardWhenFinished) {
  std::unique_ptr<EventIsland> island = Load(StorageDictionary());
  std::unique_ptr<EventIslandBuilding> made = Make("hut", StorageDictionary(), {4, 4}, BuildingObtainSource::PreBuilt);
  // The building is locked before it joins the island, and the reference is taken before made is
  // moved from, since the island owns the building afterwards.
  made->SetLocked();
  EventIslandBuilding& hut = *made;
  ASSERT_TRUE(island->AddGridTile(std::move(made)));
  EXPECT_EQ(hut.State(), BuildingState::Locked);
  hut.Unlock(EventCurrency(50), true);
  EXPECT_EQ(hut.State(), BuildingState::WaitingForConstructionFinish);
  hut.OnPressed();
  // The unlock price is charged and the reward is still paid at the tap: 1000 - 50 + 10 = 960.
  EXPECT_EQ(EventCash(), 1000 - 50 + 10);
  // Unlocking is reported under its own reason, not the one used for a building bought in the
  // shop.
  EXPECT_EQ(SpentReasons(), (std::vector<std::string>{"EventIsland_Currency1:50 EventIsland_LockedBuilding"}));
}

TEST(EventIslandBuilding, ARoadIsNeededOnlyWhereTheBuildingChecksForOne) {
  // This test builds its own world because it needs an extra building, "shop", whose properties
  // switch the road check on.
  testing::EventIslandWorld world(testing::EventBuildingLines("shop", "eventResidential", {"checkForRoad = true"}));
  std::unique_ptr<EventIsland> island = world.Load(StorageDictionary());
  StorageDictionary withRoad = testing::EventIslandWorld::Built();
  withRoad.Set("HasRoad", true);
  std::unique_ptr<EventIslandBuilding> off = world.Make("shop", withRoad);
  off->UpdateWithNeighbours();
  // Off the island there are no neighbours to look at, so the saved value stays even though this
  // building checks for roads.
  EXPECT_TRUE(off->HasRoad());

  EventIslandBuilding* shop = world.Place(*island, "shop", withRoad);
  ASSERT_NE(shop, nullptr);
  shop->UpdateWithNeighbours();
  // Once placed, the shop looks for a real road and finds none, so the saved true is overwritten.
  EXPECT_FALSE(shop->HasRoad());
  EventIslandBuilding* hut = world.Place(*island, "hut", testing::EventIslandWorld::Built(), {10, 10});
  ASSERT_NE(hut, nullptr);
  hut->UpdateWithNeighbours();
  // The hut has no road near it either, but it does not check for one, so its saved value stays.
  EXPECT_TRUE(hut->HasRoad());

  std::unique_ptr<IIslandGridObject> road = world.eventFactory.DeserializeGridTile(
      StorageDictionary(), &world.eventList.RoadProperties(), {5, 4}, BuildingObtainSource::Road);
  ASSERT_TRUE(island->AddGridTile(std::move(road)));
  // The shop picks up the new road when it is updated with its neighbours again.
  shop->UpdateWithNeighbours();
  EXPECT_TRUE(shop->HasRoad());
}

}  // namespace
}  // namespace isle
