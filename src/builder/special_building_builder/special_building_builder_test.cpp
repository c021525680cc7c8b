// Automatic placing: the tile comes back as the type asked for; one of another type is logged and
// taken off the island again.
#include "src/builder/special_building_builder/special_building_builder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/scenery_properties.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/tiles/scenery.h"
#include "src/grid/island/island.h"
#include "src/grid/testing/setup_builder.h"

namespace isle {
namespace {

// Test bodies are subclasses of the fixture, so the protected base still gives them the shared
// catalogue and island dependencies.
class SpecialBuildingBuilderTest : public ::testing::Test, protected testing::BuildingWorld {};

TEST_F(SpecialBuildingBuilderTest, ATileOfAnotherTypeIsLoggedAndTakenOffTheIsland) {
  Island island(StorageDictionary(), testing::UniformSetup(20, 20, 'G', IslandId::IslandA), IslandProperties{},
                islandDependencies);
  island.InstantUnlock();
  // A fatal check: calling front() on an empty list would be undefined.
  ASSERT_FALSE(catalogue.list.SceneryPropertiesList().empty());
  const SceneryProperties* scenery = catalogue.list.SceneryPropertiesList().front();
  SpecialBuildingBuilder builder(island);
  // The control case: the same properties asked for under their own type give a tile. It stands at
  // (5, 5), away from the cell the second half checks.
  EXPECT_NE(builder.CreateAutoPlacedGridTile<Scenery>(*scenery, GridIndex(5, 5)), nullptr);

  engine::testing::LogCapture log;
  EXPECT_EQ(builder.CreateAutoPlacedGridTile<Building>(*scenery, GridIndex(10, 10)), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be cast to"));
  // A null result alone would not show whether a tile was left behind, so the cell itself is
  // checked too.
  EXPECT_EQ(island.IsometricGrid().GetGridObject(GridIndex(10, 10)), nullptr);
}

}  // namespace
}  // namespace isle
