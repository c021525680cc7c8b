#include <gtest/gtest.h>

#include <memory>

#include "src/citylife/testing/city_life_world.h"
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
  IslandCityLifeTest() {
    islandDependencies.Timing = timing.get();
    islandDependencies.RoutineRunner = &lifeRunner;
    islandDependencies.XPLevel = &xpLevel;
    islandDependencies.Balance = &balance;
    islandDependencies.WalkerPropertiesList = &kinds;
    islandDependencies.WeatherManagerProperties = &weather;
    islandDependencies.WalkerBalloonSpawnerProperties = &balloons;
  }

  RoutineRunner lifeRunner{"CityLifeRunner"};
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
    saved = island.Serialize();
  }
  EXPECT_EQ(saved.GetStorageDict(BaseIsland::WeatherManagerKey).Get<std::int32_t>(WeatherManager::CurrentStateKey, -1), 1);
  EXPECT_TRUE(saved.GetStorageDict(Island::WalkerBalloonSpawnerKey).TryGetStorageDict("WalkerBalloonFactory").has_value());

  Island island(saved, testing::UniformSetup(12, 4), IslandProperties{}, islandDependencies);
  ASSERT_NE(island.WalkerSpawnerManager(), nullptr);
  EXPECT_EQ(island.WeatherManager()->CurrentStateIndex(), 1);
  // Ten road tiles: one car (10 × 1/7).
  EXPECT_EQ(island.RoadAgentManager().RoadAgents().size(), 1u);
  EXPECT_EQ(island.RoadAgentManager().RoadAgents().front()->WalkerType(), WalkerType::Car);
}

}  // namespace
}  // namespace isle
