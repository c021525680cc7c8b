/*
 * Builds a regular island from a set of shared services, lays roads, stands a house and a shop
 * beside them, and follows what city life makes of it. Claimed walkers are traced from a
 * building's reservation to the island's road agents, balloons from their factory to the popup
 * queue, and weather to its saved state and its listener. The fixture owns the services and the
 * island gets them as pointers, so a test fills islandDependencies before it constructs an island
 * and lets the island go first. Save tests serialize one island in an inner scope, then construct
 * a second from the dictionary. Balloon tests ask a factory directly instead of waiting for a
 * spawner, then call Shown and Collect themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "src/buildings/building/building.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/citylife/walker_balloons/walker_balloons_spawner.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/quests/city_advisor/i_city_advisor.h"
#include "src/services/performance_monitor/performance_listener.h"
#include "src/citylife/walker_balloons/walker_balloon_properties.h"
#include "src/citylife/walkers/walker_spawner_manager.h"
#include "src/citylife/weather/weather_manager.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"

namespace isle {
namespace {

// A regular island given the game's city-life services.
class IslandCityLifeTest : public ::testing::Test, protected testing::CityLifeWorld {
 protected:
  // The members below are already constructed when this body runs, so their addresses can be
  // handed out here. A test that needs a further service, such as a popup manager or a weather
  // listener, adds it before it makes its island.
  IslandCityLifeTest() {
    islandDependencies.Timing = timing.get();
    islandDependencies.RoutineRunner = &lifeRunner;
    islandDependencies.XPLevel = &xpLevel;
    islandDependencies.Balance = &balance;
    islandDependencies.WalkerPropertiesList = &kinds;
    islandDependencies.WeatherManagerProperties = &weather;
    islandDependencies.WalkerBalloonSpawnerProperties = &balloons;
  }

  // A road along row 3 with a house and a shop on its near side, sidewalks round both.
  void BuildTown(Island& island) {
    // A failed ASSERT in here returns from BuildTown alone and the test goes on, which is why
    // callers check house and shop for null before using them.
    island.InstantUnlock();
    const RoadLayers road = testing::LayersOf({{RoadType::Road, Direction::NE_SE_SW_NW}});
    // Tiles u = 0 to 11 fill the whole row of the 12-wide islands that the tests pass in.
    for (std::int32_t u = 0; u < 12; ++u) ASSERT_NE(island.PlaceRoad(list.RoadProperties(), {u, 3}, &road), nullptr);
    house = Place(island, "sprigCottage", {2, 2});
    shop = Place(island, "kelpAndCrumbBakery", {7, 2});
  }
  // Makes a building the way a load does, from a dictionary holding just its state, so it starts
  // out Normal. Returns null if the tile is no Building or the island refuses it.
  Building* Place(Island& island, std::string_view key, GridIndex anchor) {
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    std::unique_ptr<IIslandGridObject> tile =
        factory.DeserializeGridTile(saved, list.GetBuildingProperties(key), anchor, BuildingObtainSource::ShopCash);
    // The plain pointer is taken before the move below, since tile is empty afterwards. From then
    // on the island owns the building and the caller merely borrows it.
    auto* building = dynamic_cast<Building*>(tile.get());
    if (building == nullptr || !island.AddGridTile(std::move(tile))) return nullptr;
    return building;
  }
  // Looks for this very walker by address, not by kind, so a replacement of the same kind does not
  // pass for the one it replaced. A null walker matches no agent.
  static bool OnTheMap(Island& island, const Walker* walker) {
    for (const RoadAgent* agent : island.RoadAgentManager().RoadAgents()) {
      if (agent == walker) return true;
    }
    return false;
  }
  // A kind without cooldowns, so that it is available at once.
  static std::shared_ptr<const WalkerBalloonProperties> BalloonKind(WalkerBalloonType type) {
    // The Community group named here has to be the group FactoryOf sets up. Each call makes a new
    // object, so the kind a test passes to TryCreateBalloon is an equal one, not the instance the
    // factory holds.
    return std::make_shared<const WalkerBalloonProperties>(true, type, WalkerBalloonType::Community, 45, 0, 0);
  }
  // Gives a factory with no saved state, one group and one kind, so a null balloon comes from the
  // conditions of that kind and not from a choice among several.
  std::unique_ptr<WalkerBalloonFactory> FactoryOf(const WalkerBalloonDependencies& dependencies, WalkerBalloonType type) {
    return std::make_unique<WalkerBalloonFactory>(
        StorageDictionary(), dependencies, std::vector{WalkerBalloonGroupProperties(WalkerBalloonType::Community, 0)},
        std::vector{BalloonKind(type)});
  }

  // Leaves CityAdvisor unset, which the advisor test relies on for its first check. The result
  // points at the island, so it must not be used after the island is gone.
  WalkerBalloonDependencies dependenciesOf(Island& island) {
    WalkerBalloonDependencies dependencies;
    dependencies.GameState = &gameState;
    dependencies.XPLevel = &xpLevel;
    dependencies.PopupManager = &popups;
    dependencies.Island = &island;
    return dependencies;
  }

  // Null until BuildTown sets them. They point into the island that was passed to it and dangle
  // once that island is destroyed.
  Building* house = nullptr;
  Building* shop = nullptr;
  RoutineRunner lifeRunner{"CityLifeRunner"};
  // Members are constructed in the order they are declared: xpLevel takes both balance and levels,
  // so these two must stay above it.
  Balance balance{StorageDictionary(), 1000000000, popups, stats};
  XPLevelsProperties levels{*loaded.root, multipliers};
  XPLevel xpLevel{StorageDictionary(), levels, balance, gameState, stats};
  WalkerPropertiesList kinds{*loaded.root, list};
  WeatherManagerProperties weather{*loaded.root};
  WalkerBalloonSpawnerProperties balloons{*loaded.root, &multipliers};
};

TEST_F(IslandCityLifeTest, ASavedIslandSendsCarsDownItsRoadsAndKeepsItsWeatherAndBalloonBranches) {
  StorageDictionary saved;
  {
    Island island(StorageDictionary(), testing::UniformSetup(12, 4), IslandProperties{}, islandDependencies);
    island.InstantUnlock();
    const RoadLayers road = testing::LayersOf({{RoadType::Road, Direction::NE_SE_SW_NW}});
    for (std::int32_t u = 0; u < 10; ++u) ASSERT_NE(island.PlaceRoad(list.RoadProperties(), {u, 1}, &road), nullptr);
    ASSERT_NE(island.WeatherManager(), nullptr);
    ASSERT_NE(island.WalkerBalloonsSpawner(), nullptr);
    island.WeatherManager()->SetState(1, timing->GameTime(), 45);
    // Taken after SetState, so the dictionary holds state 1. The block then ends the first island
    // before the second is built from its save.
    saved = island.Serialize();
  }
  // The fallback of -1 makes a missing key fail the check instead of passing for a state.
  EXPECT_EQ(saved.GetStorageDict(BaseIsland::WeatherManagerKey).Get<std::int32_t>(WeatherManager::CurrentStateKey, -1), 1);
  EXPECT_TRUE(saved.GetStorageDict(Island::WalkerBalloonSpawnerKey).TryGetStorageDict("WalkerBalloonFactory").has_value());

  Island island(saved, testing::UniformSetup(12, 4), IslandProperties{}, islandDependencies);
  ASSERT_NE(island.WalkerSpawnerManager(), nullptr);
  EXPECT_EQ(island.WeatherManager()->CurrentStateIndex(), 1);
  // Ten road tiles: one car (10 × 1/7).
  EXPECT_EQ(island.RoadAgentManager().RoadAgents().size(), 1u);
  // 10 / 7 is about 1.43, which gives one whole car. No house or shop stands in this test, so no
  // claimed citizen adds to the count.
  EXPECT_EQ(island.RoadAgentManager().RoadAgents().front()->WalkerType(), WalkerType::Car);
}

TEST_F(IslandCityLifeTest, HousesAndShopsSendOutTheirWalkersWhileTheyStand) {
  Island island(StorageDictionary(), testing::UniformSetup(12, 6), IslandProperties{}, islandDependencies);
  BuildTown(island);
  ASSERT_NE(house, nullptr);
  ASSERT_NE(shop, nullptr);
  for (const Building* building : {house, shop}) {
    ASSERT_EQ(building->WalkerReservations().size(), 1u) << building->BuildingProperties().BaseKey();
    const IWalkerReservation& reservation = *building->WalkerReservations().front();
    EXPECT_EQ(reservation.WalkerProperties().WalkerType(), WalkerType::Pedestrian);
    ASSERT_NE(reservation.Walker(), nullptr);
    EXPECT_TRUE(OnTheMap(island, reservation.Walker()));
  }
  EXPECT_EQ(house->WalkerReservations().front()->WalkerProperties().BaseKey(), "walkerCitizenBlue");

  // A claimed walker that walks out of town is replaced by one of the same kind.
  Walker* first = house->WalkerReservations().front()->Walker();
  first->Remove();
  // The walker is read from the reservation again because the reservation stays while its walker
  // changes. No frame is run in between, so the replacement must be there as soon as Remove
  // returns.
  const Walker* second = house->WalkerReservations().front()->Walker();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->WalkerProperties().BaseKey(), "walkerCitizenBlue");

  // Gone with its building.
  house->Destroy();
  EXPECT_TRUE(house->WalkerReservations().empty());
  EXPECT_FALSE(OnTheMap(island, second));
  // The shop's claim is its own and outlasts the demolition of the house.
  EXPECT_EQ(shop->WalkerReservations().size(), 1u);
}

TEST_F(IslandCityLifeTest, ALoadedTownSendsItsHousesWalkersOutOnceItsSidewalksAreLaid) {
  StorageDictionary saved;
  {
    Island island(StorageDictionary(), testing::UniformSetup(12, 6), IslandProperties{}, islandDependencies);
    BuildTown(island);
    saved = island.Serialize();
  }
  Island island(saved, testing::UniformSetup(12, 6), IslandProperties{}, islandDependencies);
  // Counted so that the test cannot pass on an island that loaded no buildings, where the loop
  // would check nothing.
  std::size_t claimed = 0;
  // The buildings are fetched from the loaded island because house and shop still point to tiles
  // of the first one, which ended with its scope.
  for (IBuilding* candidate : island.GridObjectCollection().Buildings()) {
    const auto* building = dynamic_cast<const Building*>(candidate);
    ASSERT_NE(building, nullptr);
    ASSERT_EQ(building->WalkerReservations().size(), 1u);
    EXPECT_TRUE(OnTheMap(island, building->WalkerReservations().front()->Walker()));
    ++claimed;
  }
  EXPECT_EQ(claimed, 2u);
}

TEST_F(IslandCityLifeTest, AnUpgradeBalloonSendsThePlayerToTheFirstHouseThatCanBeUpgraded) {
  // Must be set before the island is constructed. The building popup expected after OK is looked
  // for in this same queue.
  islandDependencies.PopupManager = &popups;
  Island island(StorageDictionary(), testing::UniformSetup(12, 6), IslandProperties{}, islandDependencies);
  const WalkerBalloonDependencies dependencies = dependenciesOf(island);
  std::unique_ptr<WalkerBalloonFactory> factory = FactoryOf(dependencies, WalkerBalloonType::Upgrade);
  // No house yet: nothing to upgrade.
  EXPECT_EQ(factory->TryCreateBalloon(BalloonKind(WalkerBalloonType::Upgrade), WalkerType::Pedestrian), nullptr);
  BuildTown(island);
  ASSERT_NE(house, nullptr);

  std::unique_ptr<WalkerBalloon> balloon =
      factory->TryCreateBalloon(BalloonKind(WalkerBalloonType::Upgrade), WalkerType::Pedestrian);
  ASSERT_NE(balloon, nullptr);
  auto* upgrade = dynamic_cast<UpgradeWalkerBalloon*>(balloon.get());
  ASSERT_NE(upgrade, nullptr);
  EXPECT_EQ(upgrade->Building(), house);
  balloon->Shown();
  balloon->Collect();
  EXPECT_TRUE(balloon->IsExpired());
  // Collecting makes the balloon let go of its house, though the dialog it queued must still lead
  // there.
  EXPECT_EQ(upgrade->Building(), nullptr);
  ASSERT_EQ(popups.QueuedSequences().size(), 1u);
  auto dialog = std::dynamic_pointer_cast<GenericPopupRequest>(popups.QueuedSequences().back().front());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->AnalyticsScreenName(), "upgrade_walker_balloon");
  ASSERT_TRUE(dialog->LeftButton().has_value());
  const auto* icon = dynamic_cast<const BuildingIconSettings*>(dialog->IconSettings().get());
  ASSERT_NE(icon, nullptr);
  // Compares addresses: the icon has to refer to the house's own properties object, not to an
  // equal copy.
  EXPECT_EQ(icon->BuildingProperties, &house->BuildingProperties());

  // OK, after the balloon has gone: the camera goes to the house and its popup opens.
  balloon.reset();
  std::optional<GridPoint> scrolledTo;
  island.CameraOperator().ScrollToEvent.Add([&](GridPoint target, float duration) {
    scrolledTo = target;
    EXPECT_FLOAT_EQ(duration, 0.6f);
  });
  dialog->LeftButton()->Action();
  EXPECT_TRUE(scrolledTo.has_value());
  // The dialog was never closed, so it still counts as the first sequence and the building popup
  // is the second.
  ASSERT_EQ(popups.QueuedSequences().size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<BuiltBuildingPopupRequest>(popups.QueuedSequences().back().front()), nullptr);

  // A house that is demolished takes its balloon with it; OK on an old dialog then does nothing.
  std::unique_ptr<WalkerBalloon> second =
      factory->TryCreateBalloon(BalloonKind(WalkerBalloonType::Upgrade), WalkerType::Pedestrian);
  ASSERT_NE(second, nullptr);
  second->Shown();
  house->Destroy();
  EXPECT_TRUE(second->IsExpired());
  // Counted after the demolition and just before the tap, so the comparison measures what OK alone
  // adds.
  const std::size_t requested = popups.QueuedSequences().size();
  dialog->LeftButton()->Action();
  EXPECT_EQ(popups.QueuedSequences().size(), requested);
}

// Stands in for the city advisor, with advice switched on by a flag. The advice holds a reference
// to the advisor's counter, so showings stay countable after the advice is freed, but the advisor
// must outlive the advice.
class Advisor final : public ICityAdvisor {
 public:
  struct Advice final : ICityAdvisorAdvice {
    explicit Advice(int& shown) : _shown(shown) {}
    void ShowAdvice() override { ++_shown; }
    int& _shown;
  };
  std::shared_ptr<ICityAdvisorAdvice> TryGenerateAdvice() override {
    return hasAdvice ? std::make_shared<Advice>(shown) : nullptr;
  }
  bool hasAdvice = false;
  int shown = 0;
};

TEST_F(IslandCityLifeTest, AnAdvisorBalloonCarriesAdviceAndShowsItWhenTapped) {
  Island island(StorageDictionary(), testing::UniformSetup(12, 6), IslandProperties{}, islandDependencies);
  WalkerBalloonDependencies dependencies = dependenciesOf(island);
  std::unique_ptr<WalkerBalloonFactory> withoutAdvisor = FactoryOf(dependencies, WalkerBalloonType::Advisor);
  EXPECT_EQ(withoutAdvisor->TryCreateBalloon(BalloonKind(WalkerBalloonType::Advisor), WalkerType::Car), nullptr);

  Advisor advisor;
  dependencies.CityAdvisor = &advisor;
  std::unique_ptr<WalkerBalloonFactory> factory = FactoryOf(dependencies, WalkerBalloonType::Advisor);
  // An advisor is present but has nothing to say, so there is still no balloon. The same factory
  // succeeds once hasAdvice is set, which shows that advice is asked for at each attempt and not
  // when the factory is made.
  EXPECT_EQ(factory->TryCreateBalloon(BalloonKind(WalkerBalloonType::Advisor), WalkerType::Car), nullptr);
  advisor.hasAdvice = true;
  std::unique_ptr<WalkerBalloon> balloon = factory->TryCreateBalloon(BalloonKind(WalkerBalloonType::Advisor), WalkerType::Car);
  ASSERT_NE(balloon, nullptr);
  EXPECT_NE(dynamic_cast<AdvisorWalkerBalloon*>(balloon.get()), nullptr);
  balloon->Shown();
  balloon->Collect();
  // A second tap must not show the advice again: the counter stays at 1.
  balloon->Collect();
  EXPECT_EQ(advisor.shown, 1);
}

TEST_F(IslandCityLifeTest, TheWeatherFollowsItsPerformanceListener) {
  StorageDictionary switchedOff;
  switchedOff.Set(PerformanceListener::IsFeatureActiveKey, false);
  PerformanceListener listener(switchedOff, *timing, "WeatherSystemPerformanceListener");
  // The listener is already off when the island is built, so the first check proves that the
  // weather takes over the current state, and the later ones that it follows changes. Being
  // declared before the island, the listener also outlives it.
  islandDependencies.WeatherPerformanceListener = &listener;
  Island island(StorageDictionary(), testing::UniformSetup(12, 4), IslandProperties{}, islandDependencies);
  ASSERT_NE(island.WeatherManager(), nullptr);
  EXPECT_FALSE(island.WeatherManager()->IsPerformanceEnabled());
  listener.EnableFeature();
  EXPECT_TRUE(island.WeatherManager()->IsPerformanceEnabled());
  listener.DisableFeature(600);
  EXPECT_FALSE(island.WeatherManager()->IsPerformanceEnabled());
}

}  // namespace
}  // namespace isle
