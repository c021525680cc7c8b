// Which buildings need a road: those whose every surface is land. One that may also stand on water
// does without, unless the player's first version asks water buildings for roads too.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/buildings/building/building.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

struct RoadNeedCatalogue : testing::TextCatalogue {
  RoadNeedCatalogue()
      : TextCatalogue(testing::BuildingSection("cottage", "residential", {"surface = AnyTypeOfLand", "checkForRoad = true"}) +
                      testing::BuildingSection("pier", "residential", {"surface = All", "checkForRoad = true"}) +
                      testing::BuildingSection("shack", "residential", {"surface = Grass", "checkForRoad = false"})) {}
};

TEST(BuildingRoadNeed, OnlyABuildingWhoseEverySurfaceIsLandWaitsForARoad) {
  testing::BuildingWorldOf<RoadNeedCatalogue> world;
  Island island(StorageDictionary(), testing::UniformSetup(10, 10), IslandProperties{}, world.islandDependencies);
  island.InstantUnlock();
  const struct {
    const char* key;
    GridIndex at;
    bool hasRoad;
  } cases[] = {{"cottage", {2, 2}, false}, {"pier", {6, 2}, true}, {"shack", {2, 6}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    std::unique_ptr<IIslandGridObject> tile = world.factory.DeserializeGridTile(
        saved, world.catalogue.list.GetGridTileProperties(c.key), c.at, BuildingObtainSource::ShopCash);
    auto* building = dynamic_cast<Building*>(tile.get());
    ASSERT_NE(building, nullptr);
    ASSERT_TRUE(island.AddGridTile(std::move(tile)));
    EXPECT_EQ(building->HasRoad(), c.hasRoad);
    // The sidewalk follows the same rule: a building that may stand on water has none.
    EXPECT_EQ(building->BuildingProperties().HasStoep(), SurfaceTypeExtensions::IsLand(building->BuildingProperties().SurfaceType()));
  }
}

}  // namespace
}  // namespace isle
