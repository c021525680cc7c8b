/*
 * Checks where a landmark's boost comes from, which tiles it reaches and when it goes away. The
 * first tests read numbers and areas without placing a tower; the later ones place it and watch
 * the houses near and far, as well as the island's boost grid. Between them they cover losing the
 * road, demolition, a broken save, a refused move and a move to another island. The effect is read
 * through the houses because their housing changes with the boost.
 */
#include "src/buildings/kinds/landmark_building.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/testing/kinds_world.h"

namespace isle {
namespace {

// The test catalogue's tower (10 % over 2 tiles, then 20 % over 3) anchored at (4,4) beside a road
// column at u = 5; a house stands within its reach at (4,7) and one beyond it at (4,12).
class LandmarkBuildingTest : public ::testing::Test, protected testing::KindsWorld {
 protected:
  // The road runs past every building, so the houses keep a road when a test removes the tiles
  // beside the tower.
  LandmarkBuildingTest() : island(NewIsland()) {
    RoadColumn(*island, 5, 0, 19);
    near = Place<ResidentialBuilding>(*island, "house", {4, 7});
    far = Place<ResidentialBuilding>(*island, "house", {4, 12});
  }

  std::unique_ptr<Island> island;
  // Both houses belong to the island, so these pointers must not be used once it is reset.
  ResidentialBuilding* near = nullptr;
  ResidentialBuilding* far = nullptr;
};

TEST_F(LandmarkBuildingTest, ItsBoostAndReachDefaultToTheLevelTablesClampedToTheirEnds) {
  struct Case {
    std::int32_t level;
    std::int32_t percentage, tiles;
  };
  // Levels are clamped to the two entries: 7 uses the last, 20 % over 3 tiles, and -3 the first,
  // 10 % over 2.
  for (const Case& c : {Case{0, 10, 2}, Case{1, 20, 3}, Case{7, 20, 3}, Case{-3, 10, 2}}) {
    SCOPED_TRACE(c.level);
    StorageDictionary saved;
    saved.Set(Building::LevelKey, c.level);
    // The tower is built but never placed, so the numbers are those the constructor set, with no
    // later stats update.
    std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(
        saved, catalogue.list.GetGridTileProperties("tower"), {4, 4}, BuildingObtainSource::ShopCash);
    auto* tower = dynamic_cast<LandmarkBuilding*>(tile.get());
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->BoostPercentage(), c.percentage);
    EXPECT_EQ(tower->BoostTiles(), c.tiles);
  }
  StorageDictionary saved;
  // Saved numbers win over the level tables, even where they match no level.
  saved.Set(LandmarkBuilding::BoostPercentageKey, 35);
  saved.Set(LandmarkBuilding::BoostTilesKey, 9);
  std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(
      saved, catalogue.list.GetGridTileProperties("tower"), {4, 4}, BuildingObtainSource::ShopCash);
  auto* tower = dynamic_cast<LandmarkBuilding*>(tile.get());
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->BoostPercentage(), 35);
  EXPECT_EQ(tower->BoostTiles(), 9);
  EXPECT_EQ(tower->Serialize().Get<std::int32_t>(LandmarkBuilding::BoostTilesKey, 0), 9);
}

TEST_F(LandmarkBuildingTest, TheBoostAreaGrowsByTheReachOnEverySide) {
  // An area is anchored at its highest corner: (5,5) with size 2 covers 4 to 5, and grown by 1 it
  // covers 3 to 6, so the anchor becomes (6,6) and the size 4.
  EXPECT_EQ(LandmarkBuilding::GetBoostArea(GridArea({5, 5}, GridSize(2, 2)), 1), GridArea({6, 6}, GridSize(4, 4)));
  EXPECT_EQ(LandmarkBuilding::GetBoostArea(GridArea({5, 5}, GridSize(2, 2)), 0), GridArea({5, 5}, GridSize(2, 2)));
}

TEST_F(LandmarkBuildingTest, APlacedTowerWithARoadBoostsWhatItReachesAndAnnouncesItsNumbers) {
  std::vector<BuildingProperty> changes;
  std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(
      [] {
        StorageDictionary saved;
        saved.SetEnum(Building::StateKey, BuildingState::Normal);
        return saved;
      }(),
      catalogue.list.GetGridTileProperties("tower"), {4, 4}, BuildingObtainSource::ShopCash);
  auto* tower = dynamic_cast<LandmarkBuilding*>(tile.get());
  ASSERT_NE(tower, nullptr);
  // Listening starts before the tower is added, since the events of its first stats update come
  // while it is being placed.
  tower->StatsChangedEvent.Add([&](BuildingProperty property) { changes.push_back(property); });
  // The island takes ownership here; the plain pointer stays usable because the tower itself does
  // not move in memory.
  ASSERT_TRUE(island->AddGridTile(std::move(tile)));

  EXPECT_TRUE(tower->HasRoad());
  // The tower covers 3 to 4 on both axes; a reach of 2 makes that 1 to 6, which touches the near
  // house.
  EXPECT_EQ(tower->BoostedArea(), GridArea({6, 6}, GridSize(6, 6)));
  EXPECT_EQ(near->ClampedBoostPercentage(), 10);
  // 4 × 1.1 = 4.4 is rounded up.
  EXPECT_EQ(near->Housing(), 5);
  EXPECT_EQ(far->ClampedBoostPercentage(), 0);
  EXPECT_EQ(far->Housing(), 4);
  // Further updates may announce more, so only the first two events and their order are fixed.
  ASSERT_GE(changes.size(), 2u);
  EXPECT_EQ(changes[0], BuildingProperty::BoostPercentage);
  EXPECT_EQ(changes[1], BuildingProperty::BoostReach);
}

TEST_F(LandmarkBuildingTest, ATowerThatLosesItsRoadOrStartsDemolishingTakesItsBoostAwayAtOnce) {
  struct Case {
    const char* name;
    std::function<void(testing::KindsWorld&, Island&, LandmarkBuilding&)> act;
  };
  for (const Case& c : std::vector<Case>{
           {"road removed",
            [](testing::KindsWorld&world, Island&on, LandmarkBuilding&) {
              // The tower is two tiles deep and touches the road at v = 4 and v = 3, so both must
              // go before it is without one.
              world.RemoveAt(on, {5, 4});
              world.RemoveAt(on, {5, 3});
            }},
           {"demolition started",
            [](testing::KindsWorld&, Island&, LandmarkBuilding&tower) { tower.StartDemolishing(); }},
           {"destroyed", [](testing::KindsWorld&, Island&, LandmarkBuilding&tower) { tower.Destroy(); }},
       }) {
    SCOPED_TRACE(c.name);
    auto* tower = Place<LandmarkBuilding>(*island, "tower", {4, 4});
    ASSERT_NE(tower, nullptr);
    // Shows the boost was there first, so that the 0 below is the work of the case.
    ASSERT_EQ(near->ClampedBoostPercentage(), 10);
    c.act(*this, *island, *tower);
    EXPECT_EQ(near->ClampedBoostPercentage(), 0);
    EXPECT_EQ(near->Housing(), 4);
    // Covers tiles 0 to 19 on both axes, to find any boost left where no house stands.
    EXPECT_EQ(island->BoostGrid().GetBoostInArea(GridArea({19, 19}, GridSize(20, 20))), 0);
    // Back to a fresh tower beside a whole road for the next case.
    RemoveAt(*island, {4, 4});
    // Only the first case removes road; the column's ends are inclusive, so this puts back just
    // tiles 3 and 4.
    if (island->IsometricGrid().GetGridObject(GridIndex(5, 4)) == nullptr) RoadColumn(*island, 5, 3, 4);
  }
}

TEST_F(LandmarkBuildingTest, AReachFromABrokenSaveIsHeldToTheIsland) {
  StorageDictionary saved;
  // A tower in normal use would take its reach from the level table again, and the saved one would
  // not be tested.
  saved.SetEnum(Building::StateKey, BuildingState::Upgrading);
  saved.Set(LandmarkBuilding::BoostPercentageKey, 10);
  saved.Set(LandmarkBuilding::BoostTilesKey, 2'000'000'000);
  saved.Set(Building::HasRoadKey, true);
  auto* tower = Place<LandmarkBuilding>(*island, "tower", {4, 4}, saved);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(near->ClampedBoostPercentage(), 10);
  // The level's own reach of 2 would stop at v = 6, so a boost here shows that the saved reach was
  // used, held to the grid's size.
  EXPECT_EQ(far->ClampedBoostPercentage(), 10);
}

TEST_F(LandmarkBuildingTest, AMoveTheGridRefusesLeavesTheTowerAndItsBoostWhereTheyWere) {
  auto* tower = Place<LandmarkBuilding>(*island, "tower", {4, 4});
  ASSERT_NE(tower, nullptr);
  const GridArea area = tower->Area();
  // A copy, since BoostedArea() returns a reference that would follow any change and make the
  // later comparison pass regardless.
  const GridArea boosted = tower->BoostedArea();
  ASSERT_EQ(near->ClampedBoostPercentage(), 10);
  std::vector<GridArea> moves;
  tower->MovedEvent.Add([&](IGridObject&, GridArea, GridArea to) { moves.push_back(to); });

  // The far house stands there.
  EXPECT_THROW(tower->MoveTo({4, 12}), std::invalid_argument);

  EXPECT_TRUE(moves.empty());
  EXPECT_EQ(tower->Area(), area);
  EXPECT_EQ(tower->BoostedArea(), boosted);
  EXPECT_TRUE(tower->HasRoad());
  EXPECT_EQ(island->IsometricGrid().GetGridObject(GridIndex(4, 4)), tower);
  EXPECT_EQ(near->ClampedBoostPercentage(), 10);
  EXPECT_EQ(far->ClampedBoostPercentage(), 0);
  // Asks the grid itself, in case a boost was written at the refused place without the house
  // noticing.
  EXPECT_EQ(island->BoostGrid().GetBoostInArea(far->Area()), 0);
}

TEST_F(LandmarkBuildingTest, ATowerMovedToAnotherIslandTakesItsBoostAlong) {
  auto* tower = Place<LandmarkBuilding>(*island, "tower", {4, 4});
  ASSERT_NE(tower, nullptr);
  std::unique_ptr<Island> other = NewIsland(IslandId::IslandB);
  // The tower needs a road on the new island too, or it would boost nothing there.
  RoadColumn(*other, 5, 0, 10);
  // The tower now belongs to the island it stands on.
  ASSERT_TRUE(island->MoveGridTileTo(*tower, *other));
  EXPECT_EQ(near->ClampedBoostPercentage(), 0);
  EXPECT_EQ(island->BoostGrid().GetBoostInArea(GridArea({19, 19}, GridSize(20, 20))), 0);
  EXPECT_EQ(other->BoostGrid().GetBoostInArea(GridArea({4, 4}, GridSize(1, 1))), 10);

  // The first island ends what it lets go at the end of the frame; the tower is not among it, and
  // goes with the island that owns it now.
  Play(0.1);
  // The near and far houses end with this island, so neither is read after this line.
  island.reset();
  EXPECT_EQ(other->IsometricGrid().GetGridObject(GridIndex(4, 4)), tower);
  EXPECT_TRUE(other->Serialize().GetStorageDict("IsometricGrid").Contains("(4,4)"));
}

}  // namespace
}  // namespace isle
