/*
 * Takes buildings on an island through purchase, construction, upgrade, demolition, unlocking,
 * storage and saving, and checks state, wallet, popups and cranes on the way. The fixture's
 * helpers load an island and buy or place a cottage on it, then a test plays the clock to let
 * timed work run. Finished construction and upgrades wait for a press, which completes them and
 * pays the reward. The clock, wallet, cranes and popup queue belong to the fixture, so in tests
 * that loop over cases they carry over while the island is usually loaded anew; such tests reset
 * them or measure differences.
 */
#include "src/buildings/building/building.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/buildings/accessories/accessory_utilities.h"
#include "src/buildings/accessories/i_accessory_group_counts.h"
#include "src/buildings/building_manager/building_feature_manager.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/locked_blocks_expansion_manager.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/not_enough_currency_popup_request.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/speedup_popup/speedup_popup_request.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// A regular island of the shipped catalogue on a game clock that the test steps frame by frame.
class BuildingTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  // Gives the wallet 1000 cash at the start of a test, the figure behind the sums below: a
  // purchase of 150 leaves 850, one of 200 leaves 800.
  BuildingTest() { balance.EarnCurrencies(Currency(CurrencyType::Cash, 1000), {}); }

  // An empty dictionary gives a fresh island, one from Serialize a restored one. The island works
  // with the fixture's factory, catalogue and game state through islandDependencies, so it must go
  // before the fixture does; a local of the test body does.
  std::unique_ptr<Island> Load(StorageDictionary storage) {
    return std::make_unique<Island>(std::move(storage), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                    IslandProperties{}, islandDependencies);
  }
  // Dereferences the lookup without a check, so the shipped catalogue must contain this key.
  const GridTileProperties& Cottage() const { return *catalogue.list.GetGridTileProperties("sprigCottage"); }
  const BuildingProperties& CottageProperties() const { return static_cast<const BuildingProperties&>(Cottage()); }
  // Returns the building handed to the callback, or null when the purchase is refused. The
  // callback writes to a local of this method, so Buy suits purchases that are answered before
  // BuyBuilding returns; tests in which the answer comes later call BuyBuilding themselves with
  // variables that live long enough.
  Building* Buy(Island& island, Currency price, bool instant) {
    Building* bought = nullptr;
    island.BuyBuilding(Cottage(), GridArea({4, 4}, Cottage().Size()),
                       {.Cost = price, .Instant = instant, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                       [&](IIslandBuilding* building) { bought = dynamic_cast<Building*>(building); });
    return bought;
  }
  // A built cottage read from a save at the given level.
  Building* Place(Island& island, std::int32_t level, GridIndex index = {4, 4}) {
    // Builds the smallest save a finished cottage needs, its state and level. This way a test
    // reaches any level without a purchase, a wait or a charge.
    StorageDictionary tile;
    tile.Set("State", static_cast<std::int32_t>(BuildingState::Normal));
    tile.Set("level", level);
    std::unique_ptr<Building> building = factory.DeserializeBuilding(
        tile, &static_cast<const BuildingProperties&>(Cottage()), index, BuildingObtainSource::ShopCash);
    // The raw pointer is taken before the move empties the unique_ptr. It is returned only when
    // the grid accepts the building; a refused one gives null.
    Building* placed = building.get();
    return island.AddGridTile(std::move(building)) ? placed : nullptr;
  }
  // Null both for an empty cell and for an object that is not a Building, since dynamic_cast
  // passes null through.
  Building* At(Island& island, GridIndex index) {
    return dynamic_cast<Building*>(island.IsometricGrid().GetGridObject(index));
  }
  std::int64_t Cash() const { return balance.GetValue(CurrencyType::Cash); }
  std::int64_t Xp() const { return balance.GetValue(CurrencyType::XP); }
  // The reasons of the spendings reported since the last clear, in order.
  static std::vector<std::string> SpentReasons() {
    std::vector<std::string> reasons;
    // Joins the first two arguments of each recorded call, so one with "Cash:150" and
    // "CashBuilding" becomes "Cash:150 CashBuilding". A call with fewer than two arguments makes
    // at() throw and fails the test.
    for (const RecordedAnalyticsCall& call : RecordedAnalytics::Calls("Analytics.SpendVirtualCurrency")) {
      reasons.push_back(call.Arguments.at(0) + " " + call.Arguments.at(1));
    }
    return reasons;
  }
  // Looks at the last request of the newest queued sequence. An empty queue or a request of
  // another type gives null, so callers assert the result before they use it.
  template <class T>
  std::shared_ptr<T> LastPopup() const {
    if (popups.QueuedSequences().empty()) return nullptr;
    return std::dynamic_pointer_cast<T>(popups.QueuedSequences().back().back());
  }
};

TEST_F(BuildingTest, ATimedPurchaseConstructsWaitsForThePlayerAndPaysTheExperienceOnThePress) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 150), false);

  ASSERT_NE(cottage, nullptr);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  EXPECT_EQ(Cash(), 850);
  EXPECT_EQ(island->IsometricGrid().GetGridObject(GridIndex(4, 4)), cottage);

  // The cottage takes 60 seconds: at 59 it must still be under construction. The further 0.1 after
  // the sixtieth second gives the game one more step, so the check does not depend on which step
  // notices the end.
  clock.Play(59);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  clock.Play(1);
  clock.Play(0.1);
  EXPECT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
  // The process is gone as soon as the wait is over, even though the player has not pressed the
  // building yet.
  EXPECT_EQ(cottage->ConstructionUpspeedableProcess(), nullptr);

  std::vector<std::int64_t> rewards;
  // Added after construction has ended, so the list holds just what the press pays out.
  cottage->RewardEarnedEvent.Add([&](const Currency& reward, engine::Decimal) { rewards.push_back(reward.Value()); });
  // Experience is compared as a difference, which keeps the check independent of what the wallet
  // held before.
  const std::int64_t xpBefore = Xp();
  cottage->OnPressed();
  EXPECT_EQ(cottage->State(), BuildingState::Normal);
  EXPECT_EQ(Xp() - xpBefore, 10);
  EXPECT_EQ(rewards, (std::vector<std::int64_t>{10}));
}

TEST_F(BuildingTest, AnInstantPurchaseWaitsForThePlayerAndARefusedOneLeavesNoBuilding) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  // An instant purchase skips the timed construction but not the press: the building goes straight
  // to waiting for the player, with 1000 - 200 = 800 cash left.
  Building* instant = Buy(*island, Currency(CurrencyType::Cash, 200), true);
  ASSERT_NE(instant, nullptr);
  EXPECT_EQ(instant->State(), BuildingState::WaitingForConstructionFinish);
  EXPECT_EQ(Cash(), 800);

  // A price the wallet refuses: the new building is destroyed and never joins the island.
  bool answered = false;
  island->BuyBuilding(Cottage(), GridArea({10, 10}, Cottage().Size()),
                      {.Cost = Currency("Invalid", 1), .Instant = true, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                      [&](IIslandBuilding* building) {
                        // The flag tells an answer of null apart from no answer at all; the
                        // building pointer alone could not.
                        answered = true;
                        EXPECT_EQ(building, nullptr);
                      });
  EXPECT_TRUE(answered);
  EXPECT_EQ(island->GridObjectCollection().Buildings().size(), 1u);

  // A place the grid refuses (taken by the first cottage) is refused before the wallet is charged.
  answered = false;
  island->BuyBuilding(Cottage(), GridArea({4, 4}, Cottage().Size()),
                      {.Cost = Currency(CurrencyType::Cash, 150), .Instant = false,
                       .BuildingObtainSource = BuildingObtainSource::ShopCash},
                      [&](IIslandBuilding* building) {
                        answered = true;
                        EXPECT_EQ(building, nullptr);
                      });
  EXPECT_TRUE(answered);
  // Still 800. Had the wallet been charged before the grid was asked, 650 would be left here.
  EXPECT_EQ(Cash(), 800);
  EXPECT_EQ(island->GridObjectCollection().Buildings().size(), 1u);
}

TEST_F(BuildingTest, ASaveTakenMidConstructionResumesWithTheTimeLeft) {
  StorageDictionary saved;
  {
    // This island lives in its own scope so that it is destroyed before the save is loaded, while
    // the fixture's clock runs on.
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 150), false);
    ASSERT_NE(cottage, nullptr);
    clock.Play(20);
    saved = island->Serialize();
    // A tile lies in the save under "IsometricGrid", then its cell written as "(x,y)", then
    // "GridTile". The Try lookups are dereferenced, so a missing level of this path breaks the
    // test here.
    const StorageDictionary entry = *saved.GetStorageDict("IsometricGrid").TryGetStorageDict("(4,4)");
    const StorageDictionary tile = *entry.TryGetStorageDict("GridTile");
    // The default of -1 matches no state, so a missing key fails the check instead of passing as a
    // real value.
    EXPECT_EQ(tile.Get<std::int32_t>("State", -1), static_cast<std::int32_t>(BuildingState::Constructing));
    EXPECT_TRUE(tile.Contains("ConstructionUpspeedableProcess"));
  }
  // The old town is gone; the game goes on for a while before the save is read.
  clock.Play(15);

  std::unique_ptr<Island> island = Load(saved);
  auto* cottage = dynamic_cast<Building*>(island->IsometricGrid().GetGridObject(GridIndex(4, 4)));
  ASSERT_NE(cottage, nullptr);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  ASSERT_NE(cottage->ConstructionUpspeedableProcess(), nullptr);
  // Construction also advances while no island is loaded: 20 seconds before the save and 15 after
  // it leave 60 - 35 = 25. The half second allows for the steps of the clock.
  EXPECT_NEAR(cottage->ConstructionUpspeedableProcess()->TimeLeft(), 25, 0.5);

  // Of the 25 seconds left, 24 pass without a change; the next 1.5 cross the end.
  clock.Play(24);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  clock.Play(1.5);
  clock.Play(0.1);
  EXPECT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
}

TEST_F(BuildingTest, APressOnABrokenBuildingIsLoggedAndAStrayStateBecomesNormalOnTheIsland) {
  StorageDictionary tile;
  // Preview is not a state for a building on the island, so both a press and the placement below
  // must report it.
  tile.Set("State", static_cast<std::int32_t>(BuildingState::Preview));
  std::unique_ptr<Building> preview =
      factory.DeserializeBuilding(tile, &static_cast<const BuildingProperties&>(Cottage()), {4, 4},
                                  BuildingObtainSource::ShopCash);
  ASSERT_NE(preview, nullptr);
  {
    // The capture ends with this scope, so the second one below collects its own messages and
    // cannot be satisfied by this error.
    LogCapture log;
    preview->OnPressed();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A building in state Preview was pressed. This building might be broken."));
  }
  std::unique_ptr<Island> island = Load(StorageDictionary());
  LogCapture log;
  // The reference is taken before the unique_ptr is moved away; the island then keeps the object
  // alive.
  Building& placed = *preview;
  ASSERT_TRUE(island->AddGridTile(std::move(preview)));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "A building in state Preview was added to an island. Setting it to Normal instead."));
  EXPECT_EQ(placed.State(), BuildingState::Normal);
}

TEST_F(BuildingTest, TheBoostOfTheAreaIsReadWhenItChangesAndClampedForReaders) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 200), true);
  ASSERT_NE(cottage, nullptr);
  struct Case {
    std::int32_t boost;
    std::int32_t clamped;
  };
  // Each boost is set under the same key and takes the place of the one before: the second case
  // saves 150, not 40 + 150 = 190.
  for (const Case& c : {Case{40, 40}, Case{150, 100}, Case{-10, 0}}) {
    island->BoostGrid().SetBoost("landmark", GridArea({6, 6}, {6, 6}), c.boost);
    // The building keeps the raw sum and clamps it to 0..100 on reading. With a boost of 150
    // readers get 100 while the save holds 150, and -10 reads as 0 but is saved as -10.
    EXPECT_EQ(cottage->ClampedBoostPercentage(), c.clamped) << c.boost;
    const StorageDictionary saved = cottage->Serialize();
    EXPECT_EQ(saved.Get<std::int32_t>("BoostedPercentage", 0), c.boost);
  }
}

TEST_F(BuildingTest, ARoadLaidBesideTheBuildingGivesItARoadOnce) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 200), true);
  ASSERT_NE(cottage, nullptr);
  EXPECT_FALSE(cottage->HasRoad());
  std::vector<bool> changes;
  cottage->HasRoadChangedEvent.Add([&](bool hasRoad) { changes.push_back(hasRoad); });
  // Returns whether the grid took the tile, so that a road refused by the grid fails its own
  // assertion instead of looking like a building without a road.
  const auto lay = [&](GridIndex index) {
    return island->AddGridTile(catalogue.factory.DeserializeGridTile(StorageDictionary(), &catalogue.list.RoadProperties(),
                                                                      index, BuildingObtainSource::Road));
  };

  ASSERT_TRUE(lay({7, 4}));  // a tile away
  EXPECT_FALSE(cottage->HasRoad());
  ASSERT_TRUE(lay({5, 4}));
  ASSERT_TRUE(lay({5, 3}));
  EXPECT_TRUE(cottage->HasRoad());
  // Two tiles were laid after the distant one, yet a single change is announced: the event marks
  // the step from no road to a road, not each new road tile.
  EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(BuildingTest, AnUpgradeChargesRunsOnGameTimeAndPaysItsRewardOnThePress) {
  // Raises cash to 2000, because the timed upgrade from level 2 costs 1500 and the starting 1000
  // would lead to a popup instead. The gold covers the 20 of the instant upgrade.
  balance.EarnCurrencies(Currency(CurrencyType::Cash, 1000), {});
  balance.EarnCurrencies(Currency(CurrencyType::Gold, 100), {});
  struct Case {
    bool instant;
    CurrencyType costType;
    std::int64_t cost;
    double seconds;
    Currency reward;
  };
  // From level 2: timed costs cash, takes its time and pays silver keys; instant costs gold and pays gold keys.
  for (const Case& c : {Case{false, CurrencyType::Cash, 1500, 2700, Currency(CurrencyType::SilverKey, 2)},
                        Case{true, CurrencyType::Gold, 20, 0, Currency(CurrencyType::GoldKey, 1)}}) {
    SCOPED_TRACE(c.instant ? "instant" : "timed");
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    Building* cottage = Place(*island, 2);
    ASSERT_NE(cottage, nullptr);
    ASSERT_TRUE(cottage->CanStartUpgrade());
    // The wallet and the statistics live on from the timed case into the instant one, so cost,
    // reward and upgrade count are all compared with values read before the upgrade.
    const std::int64_t before = balance.GetValue(c.costType);
    const std::int64_t rewardBefore = balance.GetValue(c.reward.Name());
    const std::int64_t upgradesBefore = stats.NumberOfUpgrades().Value();
    std::vector<Building*> finished;
    cottage->UpgradeFinishedEvent.Add([&](Building& building) { finished.push_back(&building); });

    cottage->StartUpgrade(c.instant ? cottage->InstantUpgradeCost() : cottage->TimedUpgradeCost(), c.instant);
    EXPECT_EQ(before - balance.GetValue(c.costType), c.cost);
    if (!c.instant) {
      EXPECT_EQ(cottage->State(), BuildingState::Upgrading);
      EXPECT_FALSE(cottage->CanStartUpgrade());
      // Stops one second short, at 2699 of 2700, to show that the upgrade does not end early. The
      // instant case skips the clock altogether.
      clock.Play(c.seconds - 1);
      EXPECT_EQ(cottage->State(), BuildingState::Upgrading);
      clock.Play(1);
      clock.Play(0.1);
    }
    EXPECT_EQ(cottage->State(), BuildingState::WaitingForUpgradeFinish);
    // The new level arrives with the press, not with the end of the wait; until then the building
    // still counts as level 2.
    EXPECT_EQ(cottage->CurrentLevel(), 2);

    cottage->OnPressed();
    EXPECT_EQ(cottage->State(), BuildingState::Normal);
    EXPECT_EQ(cottage->CurrentLevel(), 3);
    EXPECT_TRUE(cottage->IsMaxLevel());
    EXPECT_EQ(balance.GetValue(c.reward.Name()) - rewardBefore, c.reward.Value());
    EXPECT_EQ(stats.NumberOfUpgrades().Value() - upgradesBefore, 1);
    // The listener must run exactly once per upgrade and receive this very building.
    EXPECT_EQ(finished, (std::vector<Building*>{cottage}));
    EXPECT_EQ(cottage->UpgradeUpspeedableProcess(), nullptr);
    // Checks the save as well as the accessor: a process left in it would come back on the next
    // load.
    EXPECT_FALSE(cottage->Serialize().Contains("UpgradeUpspeedableProcess"));
  }
}

TEST_F(BuildingTest, AnUpgradeThatIsRefusedOrNotAllowedChangesNothing) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  // One building that could still be upgraded and one at level 3, the maximum. They stand on
  // separate cells of the same island.
  Building* fresh = Place(*island, 0, {4, 4});
  Building* top = Place(*island, 3, {10, 10});
  ASSERT_NE(fresh, nullptr);
  ASSERT_NE(top, nullptr);
  struct Case {
    Building* building;
    Currency cost;
    bool instant;
  };
  // The two reasons for a refusal are kept apart. The fresh cottage may upgrade but the wallet
  // rejects the currency; the top one has a price of 10 that the wallet could pay, so there the
  // level alone stops it. Both are tried timed and instant.
  for (const Case& c : {Case{fresh, Currency("Invalid", 1), false}, Case{fresh, Currency("Invalid", 1), true},
                        Case{top, Currency(CurrencyType::Cash, 10), false},
                        Case{top, Currency(CurrencyType::Cash, 10), true}}) {
    SCOPED_TRACE(c.building->CurrentLevel());
    const std::int64_t cash = Cash();
    const std::int32_t level = c.building->CurrentLevel();
    c.building->StartUpgrade(c.cost, c.instant);
    // Plays a step before the checks, so that an upgrade started by mistake would have a chance to
    // show.
    clock.Play(0.1);
    EXPECT_EQ(c.building->State(), BuildingState::Normal);
    EXPECT_EQ(c.building->CurrentLevel(), level);
    EXPECT_EQ(c.building->UpgradeUpspeedableProcess(), nullptr);
    EXPECT_EQ(Cash(), cash);
  }
}

TEST_F(BuildingTest, AnUpgradePaidLateThroughThePopupIsChargedOnlyWhileItCanStillStart) {
  struct Case {
    std::string name;
    bool demolishWhilePopupIsOpen;
  };
  for (const Case& c : {Case{"still wanted", false}, Case{"demolishing meanwhile", true}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    Building* cottage = Place(*island, 2);
    ASSERT_NE(cottage, nullptr);
    // The upgrade costs 1500 and the wallet holds 1000, so 500 are missing. The assertion below
    // matters: with nothing missing no popup would open and the rest would test something else.
    const std::int64_t missing = cottage->TimedUpgradeCost().Value() - Cash();
    ASSERT_GT(missing, 0);
    cottage->StartUpgrade(cottage->TimedUpgradeCost(), false);
    ASSERT_FALSE(popups.QueuedSequences().empty());
    auto popup = std::dynamic_pointer_cast<NotEnoughCurrencyPopupRequest>(popups.QueuedSequences().back().back());
    ASSERT_NE(popup, nullptr);
    // While the popup is open the building is not reserved in any way. It stays Normal, which is
    // why another action can get in between.
    EXPECT_EQ(cottage->State(), BuildingState::Normal);

    if (c.demolishWhilePopupIsOpen) cottage->StartDemolishing();
    balance.EarnCurrencies(Currency(CurrencyType::Cash, missing), {});
    const std::int64_t before = Cash();
    // Fetches the callback of the popup and runs it, as happens once the player has bought the
    // missing cash. The upgrade must check the building again at this point, not rely on the check
    // made when the popup was opened.
    popup->PurchasedExtraCallback()();
    if (c.demolishWhilePopupIsOpen) {
      // With the cash now at 1500 the price could be paid, so an unchanged balance shows that the
      // state was checked before the charge.
      EXPECT_EQ(Cash(), before);
      EXPECT_EQ(cottage->State(), BuildingState::Demolishing);
    } else {
      EXPECT_EQ(Cash(), 0);
      EXPECT_EQ(cottage->State(), BuildingState::Upgrading);
    }
    // After the first case the wallet is at 0; bringing it to 1000 makes the second case fall
    // short by 500 again.
    balance.EarnCurrencies(Currency(CurrencyType::Cash, 1000 - Cash()), {});
  }
}

TEST_F(BuildingTest, ADemolitionRemovesTheBuildingAfterItsTime) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Place(*island, 1);
  ASSERT_NE(cottage, nullptr);
  std::vector<BuildingState> states;
  // Records each announced state, so the order is checked too: Demolishing at the start, Destroyed
  // at the end, with nothing between them.
  cottage->StateChangedEvent.Add([&](BuildingState state) { states.push_back(state); });

  cottage->StartDemolishing();
  EXPECT_EQ(cottage->State(), BuildingState::Demolishing);
  // A cottage takes 30 seconds to demolish; at 29 the same object must still stand on its cell.
  clock.Play(29);
  EXPECT_EQ(At(*island, {4, 4}), cottage);
  clock.Play(1);
  clock.Play(0.1);
  // The island has let the building go by now, so cottage must not be used from here on.
  EXPECT_EQ(At(*island, {4, 4}), nullptr);
  EXPECT_TRUE(island->GridObjectCollection().Buildings().empty());
  EXPECT_EQ(states, (std::vector<BuildingState>{BuildingState::Demolishing, BuildingState::Destroyed}));
  // The cell is missing from the save as well, so the building does not return on the next load.
  EXPECT_FALSE(island->Serialize().GetStorageDict("IsometricGrid").Contains("(4,4)"));
}

TEST_F(BuildingTest, ABusyBuildingIsNotDemolished) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 150), false);
  ASSERT_NE(cottage, nullptr);
  LogCapture log;
  cottage->StartDemolishing();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "This 'sprigCottage' cannot be demolished right now!"));
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  // The refusal comes before a process is made, so nothing is left behind that a later save could
  // pick up.
  EXPECT_EQ(cottage->DemolishUpspeedableProcess(), nullptr);
}

TEST_F(BuildingTest, ASaveTakenMidUpgradeOrMidDemolitionResumesWithTheTimeLeft) {
  struct Case {
    const char* name;
    bool upgrade;
    double duration;
    const char* processKey;
    BuildingState state;
  };
  // The fourth value is the save key of the process in question and the third its full length: 300
  // seconds for the upgrade from level 0, 30 for the demolition.
  for (const Case& c : {Case{"upgrade", true, 300, "UpgradeUpspeedableProcess", BuildingState::Upgrading},
                        Case{"demolition", false, 30, "DemolishUpspeedableProcess", BuildingState::Demolishing}}) {
    SCOPED_TRACE(c.name);
    StorageDictionary saved;
    {
      std::unique_ptr<Island> island = Load(StorageDictionary());
      island->InstantUnlock();
      Building* cottage = Place(*island, 0);
      ASSERT_NE(cottage, nullptr);
      if (c.upgrade) {
        cottage->StartUpgrade(cottage->TimedUpgradeCost(), false);
      } else {
        cottage->StartDemolishing();
      }
      clock.Play(10);
      saved = island->Serialize();
      const StorageDictionary tile =
          *saved.GetStorageDict("IsometricGrid").TryGetStorageDict("(4,4)")->TryGetStorageDict("GridTile");
      EXPECT_EQ(tile.Get<std::int32_t>("State", -1), static_cast<std::int32_t>(c.state));
      EXPECT_TRUE(tile.Contains(c.processKey));
    }
    clock.Play(5);

    std::unique_ptr<Island> island = Load(saved);
    Building* cottage = At(*island, {4, 4});
    ASSERT_NE(cottage, nullptr);
    EXPECT_EQ(cottage->State(), c.state);
    const CraneUpspeedableProcess* process =
        c.upgrade ? cottage->UpgradeUpspeedableProcess() : cottage->DemolishUpspeedableProcess();
    ASSERT_NE(process, nullptr);
    // Ten seconds before the save and five after it count, which leaves 285 for the upgrade and 15
    // for the demolition.
    EXPECT_NEAR(process->TimeLeft(), c.duration - 15, 0.5);

    // Plays up to one second before the end: 284 seconds for the upgrade, 14 for the demolition.
    // The next 1.5 carry both past it.
    clock.Play(c.duration - 16);
    EXPECT_EQ(cottage->State(), c.state);
    clock.Play(1.5);
    clock.Play(0.1);
    if (c.upgrade) {
      EXPECT_EQ(cottage->State(), BuildingState::WaitingForUpgradeFinish);
      // Read just before the press, so the difference is the reward of this upgrade alone.
      const std::int64_t keys = balance.GetValue(CurrencyType::SilverKey);
      cottage->OnPressed();
      EXPECT_EQ(cottage->CurrentLevel(), 1);
      EXPECT_EQ(balance.GetValue(CurrencyType::SilverKey) - keys, 1);  // the timed reward
    } else {
      // A demolition needs no press at the end; the building leaves the island by itself.
      EXPECT_EQ(At(*island, {4, 4}), nullptr);
    }
  }
}

TEST_F(BuildingTest, ATimedBuildTakesAFreeCraneOrPaysItsHireWithThePrice) {
  struct Case {
    const char* name;
    Currency hireCost;
    bool temporaryCraneFree;
    CraneType craneType;
    std::vector<std::string> spent;
  };
  for (const Case& c :
       {Case{"permanent crane free", Currency::Invalid, false, CraneType::Permanent, {"Cash:150 CashBuilding"}},
        Case{"temporary crane free", Currency::Invalid, true, CraneType::Temporary, {"Cash:150 CashBuilding"}},
        Case{"crane hired", Currency(CurrencyType::Cash, 40), true, CraneType::Hired,
             {"Cash:150 CashBuilding", "Cash:40 CraneHire"}}}) {
    SCOPED_TRACE(c.name);
    // Sets what the crane service answers. Currency::Invalid stands for a crane that costs nothing
    // to use, a real amount for a hire the player has to pay.
    cranes.answer = c.hireCost;
    cranes.temporaryCraneAvailable = c.temporaryCraneFree;
    // Analytics are recorded globally, so the calls of the previous case are cleared before this
    // purchase.
    RecordedAnalytics::Clear();
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 150), false);

    ASSERT_NE(cottage, nullptr);
    // Price and hire are reported as two spendings, with the price first. Only the hired crane
    // adds the second entry.
    EXPECT_EQ(SpentReasons(), c.spent);
    EXPECT_EQ(cranes.requiredCounts.back(), CottageProperties().ConstructionCranes());
    const CraneProcess* crane = cottage->ConstructionCraneProcess();
    ASSERT_NE(crane, nullptr);
    EXPECT_EQ(cottage->GetCurrentCraneProcess(), crane);
    // A hire cost decides the type before anything else: in the last case a temporary crane is
    // free too, yet the process is marked Hired.
    EXPECT_EQ(crane->CraneType, c.craneType);
    EXPECT_EQ(cottage->ConstructionUpspeedableProcess()->CraneType(), c.craneType);
    // The service must track one process, and it must be the very object the building hands out,
    // not a copy.
    EXPECT_EQ(cranes.tracked, (std::vector<const CraneProcess*>{crane}));

    clock.Play(60);
    clock.Play(0.1);
    EXPECT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
    // The cranes are given back when the time is up, not when the player presses: the building is
    // still waiting here.
    EXPECT_TRUE(cranes.tracked.empty());
    EXPECT_EQ(cottage->GetCurrentCraneProcess(), nullptr);
  }
}

TEST_F(BuildingTest, AHireThePlayerDeclinesFailsThePurchaseAndOneAcceptedLaterIsPaid) {
  struct Case {
    const char* name;
    bool hire;
  };
  for (const Case& c : {Case{"declined", false}, Case{"hired", true}}) {
    SCOPED_TRACE(c.name);
    // Without an answer the crane service holds the request, as if its popup were still open, and
    // the test decides later how it ends. Clearing the held requests makes held[0] the one of this
    // case.
    cranes.answer.reset();
    cranes.held.clear();
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    const std::int64_t cash = Cash();
    // Both variables are written by the callback after BuyBuilding has returned, so they are
    // declared outside the call and stay alive until the request is settled.
    bool answered = false;
    Building* bought = nullptr;
    island->BuyBuilding(Cottage(), GridArea({4, 4}, Cottage().Size()),
                        {.Cost = Currency(CurrencyType::Cash, 150), .BuildingObtainSource = BuildingObtainSource::ShopCash},
                        [&](IIslandBuilding* building) {
                          answered = true;
                          bought = dynamic_cast<Building*>(building);
                        });
    EXPECT_FALSE(answered);
    ASSERT_EQ(cranes.held.size(), 1u);

    if (c.hire) {
      // Accepting the hire lets the waiting purchase go on at once: 150 for the building and 40
      // for the crane make the 190 checked below.
      cranes.held[0].Available(Currency(CurrencyType::Cash, 40));
      ASSERT_NE(bought, nullptr);
      EXPECT_EQ(bought->State(), BuildingState::Constructing);
      EXPECT_EQ(bought->ConstructionCraneProcess()->CraneType, CraneType::Hired);
      EXPECT_EQ(cash - Cash(), 190);
      EXPECT_EQ(At(*island, {4, 4}), bought);
    } else {
      // Declining must still answer the buyer, with null, and leave wallet, cell and building list
      // as they were.
      cranes.held[0].Cancel();
      EXPECT_TRUE(answered);
      EXPECT_EQ(bought, nullptr);
      EXPECT_EQ(Cash(), cash);
      EXPECT_EQ(At(*island, {4, 4}), nullptr);
      EXPECT_TRUE(island->GridObjectCollection().Buildings().empty());
    }
  }
}

TEST_F(BuildingTest, TheConstructionExperienceFollowsTheLiveEventAndStopsAtTheMaximumLevel) {
  struct Case {
    const char* name;
    const char* multiplier;
    bool atMaximumLevel;
    std::int64_t xp;
    // The icon count is the multiplier rounded to a whole number, with halves going to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. The experience itself is not rounded that way: 10
    // times 2.5 is 25.
    int flyingIcons;
  };
  // The maximum level comes last: the level never falls again.
  for (const Case& c : {Case{"no event", "1", false, 10, 1}, Case{"event of 2.5", "2.5", false, 25, 2},
                        Case{"event of 3.5", "3.5", false, 35, 4}, Case{"maximum level", "2", true, 0, 0}}) {
    SCOPED_TRACE(c.name);
    liveOps.xpMultiplier = engine::Decimal::Parse(c.multiplier);
    // Reaching the maximum changes the fixture's wallet for good, hence its place at the end of
    // the list.
    if (c.atMaximumLevel) balance.EarnCurrencies(Currency::XPCurrency(testing::BuildingSwitches::MaxXP), {});
    ASSERT_EQ(xpLevel.HasReachedMaxLevel(), c.atMaximumLevel);
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 200), true);
    ASSERT_NE(cottage, nullptr);
    std::vector<int> icons;
    const engine::EventHandle watch = balance.BalanceChangedEvent.Add([&](const Currencies& before, const Currencies& after, const FlyingCurrenciesData& flying) {
      // The event also reports changes of other currencies; comparing the experience before and
      // after keeps those out of the list.
      if (after.GetValue(CurrencyType::XP) != before.GetValue(CurrencyType::XP)) icons.push_back(flying.AmountOfFlyingCurrencies);
    });
    std::vector<std::string> rewards;
    cottage->RewardEarnedEvent.Add([&](const Currency& reward, engine::Decimal multiplier) {
      rewards.push_back(reward.ToString() + " x" + multiplier.ToString());
    });
    const std::int64_t before = Xp();

    cottage->OnPressed();
    EXPECT_EQ(cottage->State(), BuildingState::Normal);
    EXPECT_EQ(Xp() - before, c.xp);
    if (c.atMaximumLevel) {
      // At the maximum level the press still completes the building, but neither a reward event
      // nor flying icons follow.
      EXPECT_TRUE(rewards.empty());
      EXPECT_TRUE(icons.empty());
    } else {
      EXPECT_EQ(rewards, (std::vector<std::string>{"XP:" + std::to_string(c.xp) + " x" + c.multiplier}));
      EXPECT_EQ(icons, (std::vector<int>{c.flyingIcons}));
    }
    // The wallet outlives this pass of the loop while icons does not. Without the removal the
    // listener would write to a dead vector in the next case.
    balance.BalanceChangedEvent.Remove(watch);
  }
}

TEST_F(BuildingTest, AnUpgradeWaitsForTheUpgradeLevel) {
  // Uses a level of its own, one short of the upgrade level, since the fixture's cottages can be
  // upgraded from the start. It shares the fixture's wallet, through which it is raised further
  // down.
  XPLevel below(LevelStorage(testing::BuildingSwitches::UpgradeUnlockLevel - 1), switches.xpLevels, balance, gameState, stats);
  BuildingFeatureManager features(switches.flags, catalogue.list, popups, below, gameState, gameplayFeatures);
  BuildingDependencies::Services services = Services();
  // Both services are replaced, so the building and the feature manager judge by the same level.
  // The objects from here to the island refer to those declared before them, and this order lets
  // them be destroyed safely in reverse.
  services.XPLevel = &below;
  services.BuildingFeatureManager = &features;
  const BuildingDependencies dependencies(services);
  const IslandGridTileFactory localFactory(dependencies);
  const IslandDependencies localIsland{localFactory, catalogue.list, gameState};
  Island island(StorageDictionary(), testing::UniformSetup(20, 20, 'G', IslandId::IslandA), IslandProperties{},
                localIsland);
  island.InstantUnlock();
  StorageDictionary tile;
  tile.Set("State", static_cast<std::int32_t>(BuildingState::Normal));
  // Place would use the fixture's factory and with it the fixture's level, so the cottage is made
  // here with the local factory.
  std::unique_ptr<Building> created = localFactory.DeserializeBuilding(
      tile, &CottageProperties(), {4, 4}, BuildingObtainSource::ShopCash);
  Building& cottage = *created;
  ASSERT_TRUE(island.AddGridTile(std::move(created)));

  ASSERT_NE(cottage.UpgradeUnlockLevelRequirement(), nullptr);
  EXPECT_EQ(cottage.UpgradeUnlockLevelRequirement()->UnlockLevel(), testing::BuildingSwitches::UpgradeUnlockLevel);
  EXPECT_FALSE(cottage.IsUpgradeAvailable());
  EXPECT_FALSE(cottage.CanStartUpgrade());
  const std::int64_t cash = Cash();
  cottage.StartUpgrade(cottage.TimedUpgradeCost(), false);
  // The wallet could be charged, but the level blocks the upgrade: neither state nor cash may
  // change.
  EXPECT_EQ(cottage.State(), BuildingState::Normal);
  EXPECT_EQ(Cash(), cash);

  // Earns the whole experience the level requires. The same building must then become upgradable
  // without being made or loaded again.
  balance.EarnCurrencies(Currency::XPCurrency(switches.xpLevels.GetXpRequiredForLevel(testing::BuildingSwitches::UpgradeUnlockLevel)), {});
  EXPECT_TRUE(cottage.IsUpgradeAvailable());
  cottage.StartUpgrade(cottage.TimedUpgradeCost(), false);
  EXPECT_EQ(cottage.State(), BuildingState::Upgrading);
}

TEST_F(BuildingTest, DemolitionIsOfferedForDecorationsAlwaysAndForOtherBuildingsByTheSwitch) {
  // The cast is unchecked and holds as long as the catalogue's first decoration is a building.
  const auto& flowers = static_cast<const BuildingProperties&>(catalogue.FirstOfType("decoration"));
  struct Case {
    const BuildingProperties* properties;
    bool demolishEnabled;
    bool offered;
  };
  // The cottage follows the switch in both positions. The flowers are tried with the switch off,
  // the one position in which their exemption can be seen.
  for (const Case& c : {Case{&CottageProperties(), true, true},
                        Case{&CottageProperties(), false, false}, Case{&flowers, false, true}}) {
    SCOPED_TRACE(c.properties->BaseKey() + (c.demolishEnabled ? " on" : " off"));
    testing::Override(switches.flags.DemolishEnabled(), c.demolishEnabled);
    // The building is not added to an island; the answer follows from its properties and the
    // switch.
    std::unique_ptr<Building> building =
        factory.DeserializeBuilding(StorageDictionary(), c.properties, {4, 4}, BuildingObtainSource::ShopCash);
    EXPECT_EQ(building->IsDemolishEnabled(), c.offered);
  }
}

TEST_F(BuildingTest, ADemolitionAsksForItsCranesOnlyWhileTheSwitchSaysSo) {
  const BuildingProperties* landmark = nullptr;
  for (const GridTileProperties* tile : catalogue.list.AllGridTileProperties()) {
    const auto* properties = dynamic_cast<const BuildingProperties*>(tile);
    // Looks for a destructible building that needs cranes for its demolition. With a count of
    // zero, the two positions of the switch would give the same result below.
    if (properties != nullptr && properties->DemolishCranes() > 0 && properties->Destructible()) landmark = properties;
  }
  ASSERT_NE(landmark, nullptr);
  for (const bool cranesNeeded : {true, false}) {
    SCOPED_TRACE(cranesNeeded);
    testing::Override(switches.flags.DemolishCraneEnabled(), cranesNeeded);
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    // Made by hand because Place creates cottages and this test needs the building found above.
    StorageDictionary tile;
    tile.Set("State", static_cast<std::int32_t>(BuildingState::Normal));
    std::unique_ptr<Building> created =
        factory.DeserializeBuilding(tile, landmark, {4, 4}, BuildingObtainSource::ShopCash);
    Building& building = *created;
    ASSERT_TRUE(island->AddGridTile(std::move(created)));

    building.StartDemolishing();
    // With the switch off the demolition still asks the crane service, but for zero cranes, so it
    // does not have to wait for a free one.
    EXPECT_EQ(cranes.requiredCounts.back(), cranesNeeded ? landmark->DemolishCranes() : 0);
    ASSERT_NE(building.DemolishCraneProcess(), nullptr);
    // The crane count the process occupies is the building's, whether or not it had to be free.
    EXPECT_EQ(building.DemolishCraneProcess()->CraneCount, landmark->DemolishCranes());
  }
}

TEST_F(BuildingTest, OnlyABuiltMovableBuildingGoesToAVacantWarehouseSlot) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* constructing = Buy(*island, Currency(CurrencyType::Cash, 150), false);
  Building* built = Place(*island, 2, {10, 10});
  ASSERT_NE(constructing, nullptr);
  ASSERT_NE(built, nullptr);
  EXPECT_FALSE(built->CanMoveToWarehouse());  // no slot yet
  EXPECT_TRUE(constructing->Movable());
  // Turning the switch off takes away the mobility of the building under construction and leaves
  // the finished one as it was.
  testing::Override(switches.flags.MovableWhileConstructingEnabled(), false);
  EXPECT_FALSE(constructing->Movable());
  EXPECT_TRUE(built->Movable());

  // Now there is room, so the refusal that follows comes from the building's state and not from a
  // full warehouse.
  warehouse.vacantSlots = 1;
  EXPECT_FALSE(constructing->TryMoveToWarehouse());
  EXPECT_EQ(constructing->State(), BuildingState::Constructing);
  EXPECT_EQ(At(*island, {4, 4}), constructing);
  EXPECT_TRUE(warehouse.stored.empty());

  // A successful move takes the building off the island, so built is not used after this line.
  // What the warehouse received is read from its own record.
  ASSERT_TRUE(built->TryMoveToWarehouse());
  EXPECT_EQ(At(*island, {10, 10}), nullptr);
  ASSERT_EQ(warehouse.stored.size(), 1u);
  const testing::RecordingWarehouse::Stored& stored = warehouse.stored[0];
  EXPECT_EQ(stored.Properties, &CottageProperties());
  EXPECT_EQ(stored.Level, 2);
  EXPECT_FALSE(stored.NewBuilding);
  EXPECT_EQ(stored.Source, BuildingObtainSource::ShopCash);
}

TEST_F(BuildingTest, ALockedBuildingUnlocksIntoAConstructionPaidAsALockedBuilding) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Place(*island, 0);
  ASSERT_NE(cottage, nullptr);
  // Locks a building that is already on the island, which saves building a separate save for it.
  cottage->SetLocked();
  EXPECT_EQ(cottage->State(), BuildingState::Locked);
  // A press on a locked building opens the same popup as for a built one and starts nothing by
  // itself.
  cottage->OnPressed();
  auto builtPopup = LastPopup<BuiltBuildingPopupRequest>();
  ASSERT_NE(builtPopup, nullptr);
  EXPECT_EQ(builtPopup->Building(), cottage);

  RecordedAnalytics::Clear();
  const std::int64_t cash = Cash();
  cottage->Unlock(Currency(CurrencyType::Cash, 150), false);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  EXPECT_EQ(cash - Cash(), 150);
  // The spending carries its own reason, LockedBuilding, while a shop purchase with cash is
  // reported as CashBuilding.
  EXPECT_EQ(SpentReasons(), (std::vector<std::string>{"Cash:150 LockedBuilding"}));
  {
    LogCapture log;
    // The wallet still holds enough for a second payment, so it is the state check that prevents a
    // double charge.
    cottage->Unlock(Currency(CurrencyType::Cash, 150), false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to unlock sprigCottage while its state is 'Constructing'"));
    EXPECT_EQ(cash - Cash(), 150);
  }

  cottage->OnPressed();
  auto speedup = LastPopup<SpeedupPopupRequest>();
  ASSERT_NE(speedup, nullptr);
  EXPECT_EQ(speedup->AnalyticsScreenName(), "building_construction");
  // Compares addresses: the popup must act on the building's own process, or speeding it up would
  // have no effect on the construction.
  EXPECT_EQ(&speedup->Process(), cottage->ConstructionUpspeedableProcess());
  ASSERT_TRUE(speedup->CancelButton().has_value());
  EXPECT_EQ(speedup->CancelButton()->Text, Localization::Key("wait"));
  EXPECT_TRUE(speedup->IsValid());
}

TEST_F(BuildingTest, TheSpeedupPopupOfADemolitionStopsIt) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Place(*island, 0);
  ASSERT_NE(cottage, nullptr);
  cottage->StartDemolishing();
  cottage->OnPressed();
  auto speedup = LastPopup<SpeedupPopupRequest>();
  ASSERT_NE(speedup, nullptr);
  EXPECT_EQ(speedup->AnalyticsScreenName(), "building_demolish");
  // The button and its action are checked together, because calling an empty std::function throws.
  ASSERT_TRUE(speedup->CancelButton() && speedup->CancelButton()->Action);
  speedup->CancelButton()->Action();
  // The cancellation is followed by one step of the clock before the state is read, which gives
  // the waiting routine its turn to end.
  clock.Play(0.1);
  EXPECT_EQ(cottage->State(), BuildingState::Normal);
  EXPECT_EQ(At(*island, {4, 4}), cottage);
  // With the demolition stopped, the popup no longer has anything to speed up and must report
  // itself invalid.
  EXPECT_FALSE(speedup->IsValid());
}

TEST_F(BuildingTest, ABuildingOnALockedBlockRefreshesOnceItsBlockOpens) {
  auto blocks = std::make_unique<testing::LockedBlocksExpansionManager>(
      std::vector<ExpansionIndex>{{1, 1}, {2, 2}});
  // The reference is kept before ownership moves to the island, so the test can still open blocks
  // afterwards. It is valid as long as the island lives.
  testing::LockedBlocksExpansionManager& expansions = *blocks;
  Island island(StorageDictionary(), testing::UniformSetup(24, 24, 'G', IslandId::IslandA), IslandProperties{},
                islandDependencies, std::move(blocks));
  island.InstantUnlock();
  Building* locked = Place(island, 0, {9, 9});
  Building* open = Place(island, 0, {4, 4});
  ASSERT_NE(locked, nullptr);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(locked->IsExpansionLocked());
  EXPECT_FALSE(open->IsExpansionLocked());
  std::vector<BuildingState> refreshed;
  locked->StateChangedEvent.Add([&](BuildingState state) { refreshed.push_back(state); });
  std::vector<BuildingState> others;
  open->StateChangedEvent.Add([&](BuildingState state) { others.push_back(state); });

  expansions.Open({2, 2});
  // Opening a block the building does not stand on must not refresh it.
  EXPECT_TRUE(refreshed.empty());
  expansions.Open({1, 1});
  EXPECT_FALSE(locked->IsExpansionLocked());
  // The state was Normal before and still is. The event is raised anyway so that listeners update
  // a building whose block has just opened.
  EXPECT_EQ(refreshed, (std::vector<BuildingState>{BuildingState::Normal}));
  expansions.Open({3, 3});
  // The building has had its refresh, so blocks opened later cause no second one.
  EXPECT_EQ(refreshed.size(), 1u);
  EXPECT_TRUE(others.empty());
}

TEST_F(BuildingTest, ABuildingThatLeavesMidConstructionGivesItsCranesBack) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  ASSERT_NE(Buy(*island, Currency(CurrencyType::Cash, 150), false), nullptr);
  ASSERT_EQ(cranes.tracked.size(), 1u);
  // Destroying the island destroys the building and its running process, whose destructor returns
  // the cranes. The crane service belongs to the fixture and can still be asked afterwards.
  island.reset();
  EXPECT_TRUE(cranes.tracked.empty());
}

TEST_F(BuildingTest, AnUnlockPressedTwiceWhileThePlayerBuysTheMissingCashIsPaidOnce) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Place(*island, 0);
  ASSERT_NE(cottage, nullptr);
  cottage->SetLocked();
  // Costs 100 more than the wallet holds, 1100 against 1000, so each Unlock ends in a popup and
  // the building stays locked.
  const Currency price(CurrencyType::Cash, Cash() + 100);
  cottage->Unlock(price, true);
  auto first = LastPopup<NotEnoughCurrencyPopupRequest>();
  cottage->Unlock(price, true);
  auto second = LastPopup<NotEnoughCurrencyPopupRequest>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The second press must have queued a popup of its own. If both pointers named the same request,
  // the test would not cover two late payments.
  ASSERT_NE(first, second);

  balance.EarnCurrencies(Currency(CurrencyType::Cash, 100), {});
  first->PurchasedExtraCallback()();
  EXPECT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
  EXPECT_EQ(Cash(), 0);
  // Refills the wallet to the full price, so the second callback could pay. The balance stays at
  // 1100 because the building is no longer locked.
  balance.EarnCurrencies(price, {});
  second->PurchasedExtraCallback()();
  EXPECT_EQ(Cash(), price.Value());
}

// Three variants of the cottage's picture.
class ThreeCottageVariants : public IAccessoryGroupCounts {
 public:
  // Returns 0 for other prefabs, which leaves buildings other than the cottage without variants.
  std::int32_t GetAccessoryGroupCount(std::string_view prefabName) const override {
    return prefabName == "sprigCottage" ? 3 : 0;
  }
};

// Installed for one test, removed even when it fails.
struct InstalledGroupCounts {
  // Registers the address in a global place, not a copy, so counts must outlive this object. The
  // test declares it first for that reason.
  explicit InstalledGroupCounts(const IAccessoryGroupCounts& counts) { AccessoryUtilities::SetAccessoryGroupCounts(&counts); }
  ~InstalledGroupCounts() { AccessoryUtilities::SetAccessoryGroupCounts(nullptr); }
};

TEST_F(BuildingTest, CopiesTakeTheVariantsInTurnAndAGivenUpVariantIsTakenNext) {
  ThreeCottageVariants counts;
  // Has to be in place before the first cottage joins the island, since the variants are handed
  // out on the way there.
  InstalledGroupCounts installed(counts);
  std::unique_ptr<Island> island = Load({});
  std::vector<std::int32_t> variants;
  for (GridIndex index : {GridIndex{4, 4}, GridIndex{8, 4}, GridIndex{12, 4}}) {
    Building* cottage = Place(*island, 0, index);
    ASSERT_NE(cottage, nullptr);
    variants.push_back(cottage->AccessoryIndex());
  }
  EXPECT_EQ(variants, (std::vector<std::int32_t>{0, 1, 2}));

  Building* second = At(*island, {8, 4});
  std::int32_t announced = -1;
  second->AccessoryIndexChangedEvent.Add([&](std::int32_t index) { announced = index; });
  // The second cottage goes from variant 1 to 2, which two cottages may share. That leaves 0, 2
  // and 2 in use, so the next cottage gets 1, the gap.
  second->SetAccessoryIndex(2);
  EXPECT_EQ(announced, 2);
  EXPECT_EQ(Place(*island, 0, {16, 4})->AccessoryIndex(), 1) << "variant 1 was given up";

  // A saved claim stands as it was read, and outside the mask it is no claim at all.
  StorageDictionary tile;
  tile.Set("State", static_cast<std::int32_t>(BuildingState::Normal));
  tile.Set("AccessoryIndex", 40);
  std::unique_ptr<Building> stray =
      factory.DeserializeBuilding(tile, &CottageProperties(), {4, 12}, BuildingObtainSource::ShopCash);
  // The number 40 is replaced by NoAccessory on reading, before the building is placed anywhere.
  EXPECT_EQ(stray->AccessoryIndex(), AccessoryIndexUsage::NoAccessory);
}

TEST_F(BuildingTest, AnUpgradeFinishedFromABrokenSaveAtTheTopLevelStaysThere) {
  std::unique_ptr<Island> island = Load({});
  StorageDictionary tile;
  tile.Set("State", static_cast<std::int32_t>(BuildingState::WaitingForUpgradeFinish));
  // The largest level an int32 can hold: adding 1 on the press would overflow, which is undefined
  // for signed integers.
  tile.Set("level", std::numeric_limits<std::int32_t>::max());
  std::unique_ptr<Building> building =
      factory.DeserializeBuilding(tile, &CottageProperties(), {4, 4}, BuildingObtainSource::ShopCash);
  Building* cottage = building.get();
  ASSERT_TRUE(island->AddGridTile(std::move(building)));
  cottage->OnPressed();
  EXPECT_EQ(cottage->State(), BuildingState::Normal);
  // The press still brings the building out of its waiting state, but the level is left alone
  // because it is already past the top.
  EXPECT_EQ(cottage->CurrentLevel(), std::numeric_limits<std::int32_t>::max());
}

// The saved form of a building through its life, as the save file holds it (Base64 of the tagged value
// bytes), its random identity left out. A change here is a change of the save format.
TEST_F(BuildingTest, ItsSavedFormThroughItsLifeStaysAsItWas) {
  std::unique_ptr<Island> island = Load({});
  island->InstantUnlock();
  std::vector<std::pair<std::string, std::string>> forms;
  // Serializes the building and drops its identity, which differs on each run and would make a
  // fixed expectation impossible.
  const auto keep = [&forms](const char* stage, const Building& building) {
    StorageDictionary saved = building.Serialize();
    saved.Remove("UniqueIdentifier");
    forms.emplace_back(stage, DictToString(saved));
  };
  StorageDictionary locked;
  locked.SetEnum(Building::StateKey, BuildingState::Locked);
  locked.Set(Building::LevelKey, 2);
  locked.Set(Building::AccessoryIndexKey, 1);
  // The temporary building lives until the end of this statement, long enough for keep to read it
  // through the reference.
  keep("locked", *factory.DeserializeBuilding(locked, &CottageProperties(), {0, 0}, BuildingObtainSource::Chest));
  keep("preview", *factory.DeserializeBuilding({}, &CottageProperties(), {0, 0}, BuildingObtainSource::ShopGold));

  Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 150), false);
  ASSERT_NE(cottage, nullptr);
  cottage->Flip(true);
  clock.Play(20);
  keep("constructing", *cottage);
  // Together with the 20 seconds above this makes 62, safely past the 60 of the construction, in
  // steps of one second.
  for (int i = 0; i < 42; ++i) clock.Play(1);
  keep("constructed", *cottage);
  cottage->OnPressed();
  keep("normal", *cottage);
  cottage->StartUpgrade(cottage->TimedUpgradeCost(), false);
  clock.Play(10);
  keep("upgrading", *cottage);
  // Ten seconds are already played, so this reaches 310 and passes the 300 of the upgrade from
  // level 0.
  for (int i = 0; i < 300; ++i) clock.Play(1);
  keep("upgraded", *cottage);
  cottage->OnPressed();
  keep("next level", *cottage);
  cottage->StartDemolishing();
  clock.Play(5);
  keep("demolishing", *cottage);
  Building* other = Place(*island, 0, {10, 10});
  ASSERT_NE(other, nullptr);
  // Earns the exact price in whatever currency it is set, so the instant upgrade is paid at once
  // and opens no popup.
  balance.EarnCurrencies(other->InstantUpgradeCost(), {});
  other->StartUpgrade(other->InstantUpgradeCost(), true);
  ASSERT_EQ(other->State(), BuildingState::WaitingForUpgradeFinish);
  keep("upgraded at once", *other);

  // One pair per keep call, in the order of the calls. A new stage, or one moved above, needs the
  // same change here.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"locked",
       "ewkkBVN0YXRlaQAAAAYkBWxldmVsaQAAAAIkDkFjY2Vzc29yeUluZGV4aQAAAAEkCE1pcnJvcmVkMCQHSGFzUm9hZDAkEUJvb3N0"
       "ZWRQZXJjZW50YWdlaQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAYkBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAAAA=="},
      {"preview",
       "ewkkCE1pcnJvcmVkMCQFU3RhdGVpAAAAACQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdlaQAAAAAkFEJ1aWxkaW5nT2J0YWlu"
       "U291cmNlaQAAAAIkBWxldmVsaQAAAAAkDkFjY2Vzc29yeUluZGV4af////8kBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAAAA=="},
      {"constructing",
       "ewokDkFjY2Vzc29yeUluZGV4af////8kCE1pcnJvcmVkMSQFU3RhdGVpAAAAASQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdl"
       "aQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAEkBWxldmVsaQAAAAAkHkNvbnN0cnVjdGlvblVwc3BlZWRhYmxlUHJvY2Vz"
       "c3sJJAlTdGFydFRpbWVkAAAAAAAAAAAkB0VuZFRpbWVkQE4AAAAAAAAkCVBhdXNlVGltZWQAAAAAAAAAACQGUGF1c2VkMCQJQ2Fu"
       "Y2VsbGVkMCQNRGVsdGFUaW1lVHlwZWkAAAACJAZTcGVkVXAwJA1UaW1lc0hhbHZlZFVwaQAAAAAkCUNyYW5lVHlwZWkAAAAAJAZw"
       "ZW9wbGVpAAAAACQJbWF4UGVvcGxlaQAAAAA="},
      {"constructed",
       "ewkkDkFjY2Vzc29yeUluZGV4af////8kCE1pcnJvcmVkMSQFU3RhdGVpAAAAAiQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdl"
       "aQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAEkBWxldmVsaQAAAAAkBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAAAA=="},
      {"normal",
       "ewkkDkFjY2Vzc29yeUluZGV4af////8kCE1pcnJvcmVkMSQFU3RhdGVpAAAAAyQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdl"
       "aQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAEkBWxldmVsaQAAAAAkBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAABA=="},
      {"upgrading",
       "ewokDkFjY2Vzc29yeUluZGV4af////8kCE1pcnJvcmVkMSQFU3RhdGVpAAAAByQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdl"
       "aQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAEkBWxldmVsaQAAAAAkBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAABCQZ"
       "VXBncmFkZVVwc3BlZWRhYmxlUHJvY2Vzc3sJJAlTdGFydFRpbWVkQE8AAAAAAAAkB0VuZFRpbWVkQHagAAAAAAAkCVBhdXNlVGlt"
       "ZWQAAAAAAAAAACQGUGF1c2VkMCQJQ2FuY2VsbGVkMCQNRGVsdGFUaW1lVHlwZWkAAAACJAZTcGVkVXAwJA1UaW1lc0hhbHZlZFVw"
       "aQAAAAAkCUNyYW5lVHlwZWkAAAAA"},
      {"upgraded",
       "ewokDkFjY2Vzc29yeUluZGV4af////8kCE1pcnJvcmVkMSQFU3RhdGVpAAAACCQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdl"
       "aQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAEkBWxldmVsaQAAAAAkBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAABCQZ"
       "VXBncmFkZVVwc3BlZWRhYmxlUHJvY2Vzc3sJJAlTdGFydFRpbWVkQE8AAAAAAAAkB0VuZFRpbWVkQHagAAAAAAAkCVBhdXNlVGlt"
       "ZWQAAAAAAAAAACQGUGF1c2VkMCQJQ2FuY2VsbGVkMCQNRGVsdGFUaW1lVHlwZWkAAAACJAZTcGVkVXAwJA1UaW1lc0hhbHZlZFVw"
       "aQAAAAAkCUNyYW5lVHlwZWkAAAAA"},
      {"next level",
       "ewkkDkFjY2Vzc29yeUluZGV4af////8kCE1pcnJvcmVkMSQFU3RhdGVpAAAAAyQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdl"
       "aQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAEkBWxldmVsaQAAAAEkBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAABg=="},
      {"demolishing",
       "ewokDkFjY2Vzc29yeUluZGV4af////8kCE1pcnJvcmVkMSQFU3RhdGVpAAAABCQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdl"
       "aQAAAAAkFEJ1aWxkaW5nT2J0YWluU291cmNlaQAAAAEkBWxldmVsaQAAAAEkBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAABiQa"
       "RGVtb2xpc2hVcHNwZWVkYWJsZVByb2Nlc3N7CSQJU3RhcnRUaW1lZEB3QAAAAAAAJAdFbmRUaW1lZEB5IAAAAAAAJAlQYXVzZVRp"
       "bWVkAAAAAAAAAAAkBlBhdXNlZDAkCUNhbmNlbGxlZDAkDURlbHRhVGltZVR5cGVpAAAAAiQGU3BlZFVwMCQNVGltZXNIYWx2ZWRV"
       "cGkAAAAAJAlDcmFuZVR5cGVpAAAAAg=="},
      {"upgraded at once",
       "ewkkBVN0YXRlaQAAAAgkBWxldmVsaQAAAAAkCE1pcnJvcmVkMCQHSGFzUm9hZDAkEUJvb3N0ZWRQZXJjZW50YWdlaQAAAAAkFEJ1"
       "aWxkaW5nT2J0YWluU291cmNlaQAAAAEkDkFjY2Vzc29yeUluZGV4af////8kBnBlb3BsZWkAAAAAJAltYXhQZW9wbGVpAAAABA=="},
  };
  EXPECT_EQ(forms, expected);
}

TEST_F(BuildingTest, APurchaseLeftUnansweredIsLetGoByTheNextAnsweredOnceAndItsLateAnswerChargesNothing) {
  std::unique_ptr<Island> island = Load({});
  std::vector<Building*> answers;
  // Costs one more than the wallet holds, so the purchase waits behind its popup and the callback
  // has not been called when BuyBuilding returns.
  island->BuyBuilding(Cottage(), GridArea({4, 4}, Cottage().Size()),
                      {.Cost = Currency(CurrencyType::Cash, Cash() + 1), .BuildingObtainSource = BuildingObtainSource::ShopCash},
                      [&](IIslandBuilding* building) { answers.push_back(dynamic_cast<Building*>(building)); });
  auto declined = LastPopup<NotEnoughCurrencyPopupRequest>();
  ASSERT_NE(declined, nullptr);
  EXPECT_TRUE(answers.empty());

  Building* bought = nullptr;
  // Affordable at a price of 1, so it completes during the call. Starting it ends the waiting
  // purchase, whose buyer receives null.
  island->BuyBuilding(Cottage(), GridArea({10, 10}, Cottage().Size()),
                      {.Cost = Currency(CurrencyType::Cash, 1), .BuildingObtainSource = BuildingObtainSource::ShopCash},
                      [&](IIslandBuilding* building) { bought = dynamic_cast<Building*>(building); });
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(answers, (std::vector<Building*>{nullptr})) << "the purchase let go is answered once";

  // Enough for the first price, so an unchanged balance below means that the late answer was
  // ignored and not merely unaffordable.
  balance.EarnCurrencies(Currency(CurrencyType::Cash, 10'000), {});
  const std::int64_t before = Cash();
  declined->PurchasedExtraCallback()();
  EXPECT_EQ(Cash(), before);
  // Still one answer: the null given when the purchase was let go must not be followed by a second
  // call.
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_EQ(At(*island, {4, 4}), nullptr);
}

TEST_F(BuildingTest, APurchaseLetGoWhileBothWaitForTheWalletNeverChargesWhicheverPopupIsAnsweredFirst) {
  struct Case {
    const char* name;
    bool letGoAnsweredFirst;
  };
  for (const Case& c : {Case{"the let-go purchase answered first", true}, Case{"the standing purchase answered first", false}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Island> island = Load({});
    // Read anew for each case, as the first one changes the wallet. Neither of the two purchases
    // can be paid at once, so both end up waiting.
    const Currency price(CurrencyType::Cash, Cash() + 1);
    std::vector<Building*> letGoAnswers;
    island->BuyBuilding(Cottage(), GridArea({4, 4}, Cottage().Size()),
                        {.Cost = price, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                        [&](IIslandBuilding* building) { letGoAnswers.push_back(dynamic_cast<Building*>(building)); });
    auto letGoPopup = LastPopup<NotEnoughCurrencyPopupRequest>();
    ASSERT_NE(letGoPopup, nullptr);
    std::vector<Building*> standingAnswers;
    island->BuyBuilding(Cottage(), GridArea({10, 10}, Cottage().Size()),
                        {.Cost = price, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                        [&](IIslandBuilding* building) { standingAnswers.push_back(dynamic_cast<Building*>(building)); });
    auto standingPopup = LastPopup<NotEnoughCurrencyPopupRequest>();
    ASSERT_NE(standingPopup, nullptr);
    ASSERT_NE(standingPopup, letGoPopup);
    // Starting the second purchase answers the first immediately, before either popup has been
    // settled.
    EXPECT_EQ(letGoAnswers, (std::vector<Building*>{nullptr}));
    EXPECT_TRUE(standingAnswers.empty());

    balance.EarnCurrencies(Currency(CurrencyType::Cash, 10'000), {});
    const std::int64_t before = Cash();
    // The standing purchase is settled in the middle, and the let-go one before or after it
    // depending on the case. A late answer must be harmless both while the other still waits and
    // after it has been paid.
    if (c.letGoAnsweredFirst) letGoPopup->PurchasedExtraCallback()();
    standingPopup->PurchasedExtraCallback()();
    if (!c.letGoAnsweredFirst) letGoPopup->PurchasedExtraCallback()();
    clock.Play(0.1);

    // In the first case 1000 + 10000 = 11000 less the price of 1001 leaves 9999. A charge for the
    // let-go purchase as well would take the price twice.
    EXPECT_EQ(Cash(), before - price.Value()) << "only the standing purchase is paid";
    EXPECT_EQ(letGoAnswers.size(), 1u);
    EXPECT_EQ(At(*island, {4, 4}), nullptr);
    ASSERT_EQ(standingAnswers.size(), 1u);
    ASSERT_NE(standingAnswers[0], nullptr);
    EXPECT_EQ(At(*island, {10, 10}), standingAnswers[0]);
  }
}

TEST_F(BuildingTest, APurchasePaidLateIsNotChargedWhenItsSpotWasTakenMeanwhile) {
  std::unique_ptr<Island> island = Load({});
  // Counted rather than flagged, so that a second answer to the same purchase would be noticed.
  int answers = 0;
  Building* answered = nullptr;
  island->BuyBuilding(Cottage(), GridArea({4, 4}, Cottage().Size()),
                      {.Cost = Currency(CurrencyType::Cash, Cash() + 1), .BuildingObtainSource = BuildingObtainSource::ShopCash},
                      [&](IIslandBuilding* building) {
                        ++answers;
                        answered = dynamic_cast<Building*>(building);
                      });
  auto popup = LastPopup<NotEnoughCurrencyPopupRequest>();
  ASSERT_NE(popup, nullptr);
  // Takes the cell while the popup is open. The waiting purchase does not reserve its place, so
  // the grid accepts this cottage.
  Building* standing = Place(*island, 0);
  ASSERT_NE(standing, nullptr);

  balance.EarnCurrencies(Currency(CurrencyType::Cash, 10'000), {});
  const std::int64_t before = Cash();
  // The wallet holds 11000 and could pay 1001, so the cell has to be checked again before the
  // charge. The buyer gets null and the cottage placed in between stays.
  popup->PurchasedExtraCallback()();
  EXPECT_EQ(Cash(), before);
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(answered, nullptr);
  EXPECT_EQ(At(*island, {4, 4}), standing);
}

}  // namespace
}  // namespace isle
