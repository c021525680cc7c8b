// The preview's moves, flips, fit and boost reach.
#include "src/builder/building_builder/building_preview.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/builder/building_builder/testing/builder_world.h"
#include "src/buildings/kinds/landmark_building.h"

namespace isle {
namespace {

// Each test gets a fresh 10 by 10 island, so buildings placed in one test cannot block a preview
// in another.
class BuildingPreviewTest : public ::testing::Test, protected testing::BuilderWorld {
 protected:
  // Builds a preview for a new building: no original, unflipped, and null image data, which the
  // constructor replaces.
  BuildingPreview NewPreview(const char* key, GridIndex at) {
    return BuildingPreview(Kind(key), nullptr, GridArea(at, Kind(key).Size()), false, *island, BuildingSource::Shop,
                           nullptr);
  }
  std::unique_ptr<Island> island = MakeIsland(testing::UniformSetup(10, 10));
};

TEST_F(BuildingPreviewTest, MovesAndFlipsRaiseTheirEventsOnlyOnAChange) {
  BuildingPreview preview = NewPreview("hut", {2, 2});
  int moves = 0;
  int flips = 0;
  // The handler checks the whole event: the sender, the old anchor and the new area, with the hut
  // covering one tile.
  preview.MovedEvent.Add([&](IGridObject& moved, GridArea from, GridArea to) {
    EXPECT_EQ(&moved, &preview);
    EXPECT_EQ(from.Index(), GridIndex(2, 2));
    EXPECT_EQ(to, GridArea(GridIndex(4, 3), GridSize(1, 1)));
    ++moves;
  });
  preview.FlippedEvent.Add([&](IGridObject&) { ++flips; });
  // The first move goes to the tile the preview already stands on, so of the two calls just the
  // second may count.
  preview.MoveTo({2, 2});
  preview.MoveTo({4, 3});
  // The preview starts unflipped, so of these three calls the middle one alone is a change.
  preview.Flip(false);
  preview.Flip(true);
  preview.Flip(true);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(flips, 1);
  EXPECT_TRUE(preview.IsFlipped());
  EXPECT_EQ(preview.UniqueIdentifier(), "Preview");
  EXPECT_THROW(static_cast<void>(preview.Serialize()), std::logic_error);
}

TEST_F(BuildingPreviewTest, PropertiesThatMayNotMirrorNeverFlip) {
  // The kind comes from a catalogue written for this test, because it needs mirroring switched
  // off.
  testing::TextCatalogue fixed(testing::BuildingSection("statue", "decoration", {"mirrorable = false"}));
  const BuildingProperties& statue = *fixed.list.GetBuildingProperties("statue");
  BuildingPreview preview(statue, nullptr, GridArea({3, 3}, statue.Size()), false, *island, BuildingSource::Shop, nullptr);
  preview.Flip(true);
  EXPECT_FALSE(preview.IsFlipped());
}

TEST_F(BuildingPreviewTest, AMovedBuildingFitsWhereItStandsAndOnlyWhereNothingElseIs) {
  Building* hut = Place(*island, "hut", {3, 3});
  Place(*island, "hut", {5, 5});
  BuildingPreview preview(Kind("hut"), hut, hut->Area(), false, *island, BuildingSource::Moving, nullptr);
  EXPECT_TRUE(preview.CanPlace());
  // The second hut stands here, and it is not the original, so it blocks the move.
  preview.MoveTo({5, 5});
  EXPECT_FALSE(preview.CanPlace());
  EXPECT_FALSE(NewPreview("hut", {3, 3}).CanPlace()) << "a new building is blocked by the hut";
}

TEST_F(BuildingPreviewTest, ALandmarkReachesItsLevelsTilesWhenMovedAndTheFirstLevelsWhenNew) {
  EXPECT_EQ(NewPreview("tower", {2, 2}).BoostTiles(), 3);
  EXPECT_EQ(NewPreview("hut", {2, 2}).BoostTiles(), 0);
  StorageDictionary saved;
  saved.SetEnum(Building::StateKey, BuildingState::Normal);
  // The saved level 1 must give the tower 5 boost tiles, while a new one gets the 3 of its first
  // level.
  saved.Set<std::int32_t>(Building::LevelKey, 1);
  std::unique_ptr<IIslandGridObject> tile =
      factory.DeserializeGridTile(saved, &Kind("tower"), {6, 6}, BuildingObtainSource::ShopCash);
  // The raw pointer is taken before ownership passes to the island and stays usable while the
  // island holds the tower.
  auto* tower = dynamic_cast<LandmarkBuilding*>(tile.get());
  ASSERT_NE(tower, nullptr);
  ASSERT_TRUE(island->AddGridTile(std::move(tile)));
  BuildingPreview moved(Kind("tower"), tower, tower->Area(), false, *island, BuildingSource::Moving, nullptr);
  EXPECT_EQ(moved.BoostTiles(), 5);
}

}  // namespace
}  // namespace isle
