#include "src/buildings/building/building.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/adsanalytics/ads/base_video_ads_manager.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/testing/game_clock.h"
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

using engine::LogLevel;
using engine::testing::LogCapture;

// A regular island of the shipped catalogue on a game clock that the test steps frame by frame.
class BuildingTest : public ::testing::Test {
 protected:
  BuildingTest() { balance.EarnCurrencies(Currency(CurrencyType::Cash, 1000), {}); }

  std::unique_ptr<Island> Load(StorageDictionary storage) {
    return std::make_unique<Island>(std::move(storage), testing::UniformSetup(20, 20, 'G', IslandId::IslandA),
                                    IslandProperties{}, islandDependencies);
  }
  const GridTileProperties& Cottage() const { return *catalogue.list.GetGridTileProperties("sprigCottage"); }
  Building* Buy(Island& island, Currency price, bool instant) {
    Building* bought = nullptr;
    island.BuyBuilding(Cottage(), GridArea({4, 4}, Cottage().Size()),
                       {.Cost = price, .Instant = instant, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                       [&](Building* building) { bought = building; });
    return bought;
  }
  std::int64_t Cash() const { return balance.GetValue(CurrencyType::Cash); }
  std::int64_t Xp() const { return balance.GetValue(CurrencyType::XP); }

  testing::GameClock clock;
  RoutineRunner runner{"GameRoutineRunner"};
  testing::ManualClock utc;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, utc.Source()};
  PopupManager popups;
  Balance balance{StorageDictionary(), 1'000'000, popups, stats};
  GameState gameState{StorageDictionary(), popups, runner, stats, utc.Source()};
  VideoAds2Manager ads{std::make_shared<sdk::LocalRewardedVideoSdk>()};
  testing::ShippedCatalogue catalogue;
  BuildingDependencies buildingDependencies{BuildingDependencies::Services{
      .RoutineRunner = &runner,
      .Timing = const_cast<Timing*>(&clock.timing()),
      .Balance = &balance,
      .GameStats = &stats,
      .PopupManager = &popups,
      .VideoAds2Manager = &ads,
      .BuildingPropertiesList = &catalogue.list,
      .BuildingXpSourcesProperties = &catalogue.xpSources,
  }};
  IslandGridTileFactory factory{buildingDependencies};
  IslandDependencies islandDependencies{factory, catalogue.list, gameState};
};

TEST_F(BuildingTest, ATimedPurchaseConstructsWaitsForThePlayerAndPaysTheExperienceOnThePress) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 150), false);

  ASSERT_NE(cottage, nullptr);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  EXPECT_EQ(Cash(), 850);
  EXPECT_EQ(island->IsometricGrid().GetGridObject(GridIndex(4, 4)), cottage);

  clock.Play(59);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  clock.Play(1);
  clock.Play(0.1);
  EXPECT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
  EXPECT_EQ(cottage->ConstructionUpspeedableProcess(), nullptr);

  std::vector<std::int64_t> rewards;
  cottage->RewardEarnedEvent.Add([&](const Currency& reward, engine::Decimal) { rewards.push_back(reward.Value()); });
  const std::int64_t xpBefore = Xp();
  cottage->OnPressed();
  EXPECT_EQ(cottage->State(), BuildingState::Normal);
  EXPECT_EQ(Xp() - xpBefore, 10);
  EXPECT_EQ(rewards, (std::vector<std::int64_t>{10}));
}

TEST_F(BuildingTest, AnInstantPurchaseWaitsForThePlayerAndARefusedOneLeavesNoBuilding) {
  std::unique_ptr<Island> island = Load(StorageDictionary());
  island->InstantUnlock();
  Building* instant = Buy(*island, Currency(CurrencyType::Cash, 200), true);
  ASSERT_NE(instant, nullptr);
  EXPECT_EQ(instant->State(), BuildingState::WaitingForConstructionFinish);
  EXPECT_EQ(Cash(), 800);

  // A price the wallet refuses: the new building is destroyed and never joins the island.
  bool answered = false;
  island->BuyBuilding(Cottage(), GridArea({10, 10}, Cottage().Size()),
                      {.Cost = Currency("Invalid", 1), .Instant = true, .BuildingObtainSource = BuildingObtainSource::ShopCash},
                      [&](Building* building) {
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
                      [&](Building* building) {
                        answered = true;
                        EXPECT_EQ(building, nullptr);
                      });
  EXPECT_TRUE(answered);
  EXPECT_EQ(Cash(), 800);
  EXPECT_EQ(island->GridObjectCollection().Buildings().size(), 1u);
}

TEST_F(BuildingTest, ASaveTakenMidConstructionResumesWithTheTimeLeft) {
  StorageDictionary saved;
  {
    std::unique_ptr<Island> island = Load(StorageDictionary());
    island->InstantUnlock();
    Building* cottage = Buy(*island, Currency(CurrencyType::Cash, 150), false);
    ASSERT_NE(cottage, nullptr);
    clock.Play(20);
    saved = island->Serialize();
    const StorageDictionary entry = *saved.GetStorageDict("IsometricGrid").TryGetStorageDict("(4,4)");
    const StorageDictionary tile = *entry.TryGetStorageDict("GridTile");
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
  EXPECT_NEAR(cottage->ConstructionUpspeedableProcess()->TimeLeft(), 25, 0.5);

  clock.Play(24);
  EXPECT_EQ(cottage->State(), BuildingState::Constructing);
  clock.Play(1.5);
  clock.Play(0.1);
  EXPECT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish);
}

TEST_F(BuildingTest, APressOnABrokenBuildingIsLoggedAndAStrayStateBecomesNormalOnTheIsland) {
  StorageDictionary tile;
  tile.Set("State", static_cast<std::int32_t>(BuildingState::Preview));
  std::unique_ptr<Building> preview =
      factory.DeserializeBuilding(tile, &static_cast<const BuildingProperties&>(Cottage()), {4, 4},
                                  BuildingObtainSource::ShopCash);
  ASSERT_NE(preview, nullptr);
  {
    LogCapture log;
    preview->OnPressed();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A building in state Preview was pressed. This building might be broken."));
  }
  std::unique_ptr<Island> island = Load(StorageDictionary());
  LogCapture log;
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
  for (const Case& c : {Case{40, 40}, Case{150, 100}, Case{-10, 0}}) {
    island->BoostGrid().SetBoost("landmark", GridArea({6, 6}, {6, 6}), c.boost);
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
  const auto lay = [&](GridIndex index) {
    return island->AddGridTile(catalogue.factory.DeserializeGridTile(StorageDictionary(), &catalogue.list.RoadProperties(),
                                                                      index, BuildingObtainSource::Road));
  };

  ASSERT_TRUE(lay({7, 4}));  // a tile away
  EXPECT_FALSE(cottage->HasRoad());
  ASSERT_TRUE(lay({5, 4}));
  ASSERT_TRUE(lay({5, 3}));
  EXPECT_TRUE(cottage->HasRoad());
  EXPECT_EQ(changes, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace isle
