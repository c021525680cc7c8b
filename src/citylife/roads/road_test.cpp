/*
 * Tests road layers from the single tile up to a saved island. The first tests work on RoadLayers
 * and the enum helpers alone; RoadConnectionsTest places tiles on a bare grid and checks how their
 * layers join; RoadIslandTest goes through a real island, including saving, reading and destroying
 * roads. Layers builds the input for these, and Types reduces a tile to its layer types in held
 * order.
 */
#include "src/citylife/roads/road.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/testing/test_islands.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/core/game_stats/game_stats.h"

namespace isle {
namespace {

// The optional is dereferenced unchecked, so only types that have a description may be passed.
BaseRoadTypeData Data(RoadType type) { return *RoadEnumExtensions::TryGetBaseRoadTypeData(type); }

// The result of TryAddLayer is ignored: a pair whose sort order is already taken is silently left
// out, and the order of the list does not affect the order held.
RoadLayers Layers(std::initializer_list<std::pair<RoadType, Direction>> layers) {
  RoadLayers result;
  for (const auto& [type, direction] : layers) result.TryAddLayer(Data(type), direction);
  return result;
}

std::vector<RoadType> Types(const IRoadLayers& layers) {
  std::vector<RoadType> types;
  for (const RoadLayer& layer : layers.Layers()) types.push_back(layer.RoadType());
  return types;
}

TEST(RoadLayersTest, OneLayerPerSortOrderLowestFirst) {
  struct Case {
    std::vector<RoadType> added;
    std::vector<RoadType> held;
    RoadCrossingType crossing;
  };
  // The first two rows add the higher layer first to show that sort order, not insertion, decides
  // the position. In the last row the one-way road finds the sort order of the road taken, so the
  // road stays alone.
  const Case cases[] = {
      {{RoadType::Road, RoadType::River}, {RoadType::River, RoadType::Road}, RoadCrossingType::Water},
      {{RoadType::Road, RoadType::Path}, {RoadType::Path, RoadType::Road}, RoadCrossingType::Land},
      {{RoadType::OneWayRiver, RoadType::Path}, {RoadType::OneWayRiver, RoadType::Path}, RoadCrossingType::Land},
      {{RoadType::Path}, {RoadType::Path}, RoadCrossingType::None},
      {{RoadType::Road, RoadType::OneWayRoad}, {RoadType::Road}, RoadCrossingType::None},
  };
  for (const Case& c : cases) {
    RoadLayers layers;
    for (RoadType type : c.added) layers.TryAddLayer(Data(type), Direction::NE_SE_SW_NW);
    EXPECT_EQ(Types(layers), c.held);
    EXPECT_EQ(layers.CrossingType(), c.crossing);
  }
  RoadLayers layers = Layers({{RoadType::Road, Direction::NE_SE_SW_NW}});
  // A one-way road can take the place of a road only once that has been removed, and a second
  // removal finds nothing and returns false.
  EXPECT_FALSE(layers.TryAddLayer(Data(RoadType::OneWayRoad), Direction::NE));
  EXPECT_TRUE(layers.TryRemoveLayer(RoadType::Road));
  EXPECT_FALSE(layers.TryRemoveLayer(RoadType::Road));
  EXPECT_TRUE(layers.TryAddLayer(Data(RoadType::OneWayRoad), Direction::NE));
  // Comparing pointers shows that both lookups reach the same layer: a one-way road joins type
  // Road, although its own type differs.
  EXPECT_EQ(layers.TryGetConnectingLayer(RoadType::Road), layers.TryGetLayer(RoadType::OneWayRoad));
}

TEST(RoadLayersTest, OnlyAOneWayLayerTurnsAndOnlyToASingleDirection) {
  RoadLayer oneWay(Data(RoadType::OneWayRoad), Direction::NE);
  // A pair of directions, no direction and all directions are each ignored, leaving the earlier
  // flow in place.
  for (Direction refused : {Direction::NE_SW, Direction::None, Direction::All}) {
    oneWay.SetMoveDirection(refused);
    EXPECT_EQ(oneWay.MoveDirection(), Direction::NE);
  }
  oneWay.SetMoveDirection(Direction::SW);
  EXPECT_EQ(oneWay.MoveDirection(), Direction::SW);
  // Even a valid single direction leaves a two-way layer unchanged.
  RoadLayer twoWay(Data(RoadType::Road), Direction::NE_SE_SW_NW);
  twoWay.SetMoveDirection(Direction::NE);
  EXPECT_EQ(twoWay.MoveDirection(), Direction::NE_SE_SW_NW);
}

TEST(RoadLayersTest, AnUnknownSavedLayerIsDroppedWithTwoErrors) {
  RoadLayers layers = Layers({{RoadType::River, Direction::NE_SE_SW_NW}, {RoadType::Road, Direction::NE_SE_SW_NW}});
  // The saved form is altered by hand: an entry of type 64, a value no RoadType member has, goes
  // in front, so dropping it must not stop the reading of the two real layers behind it.
  StorageDictionary saved = layers.Serialize();
  std::vector<StorageDictionary> entries = saved.GetList<StorageDictionary>(RoadLayers::RoadLayersKey);
  StorageDictionary unknown;
  unknown.Set(RoadLayer::RoadTypeKey, std::int32_t{64});
  entries.insert(entries.begin(), unknown);
  saved.Set(RoadLayers::RoadLayersKey, entries);

  // The capture has to exist before the layers are read, since the errors are logged during that
  // construction.
  engine::testing::LogCapture log;
  const RoadLayers read(saved);
  EXPECT_EQ(Types(read), (std::vector<RoadType>{RoadType::River, RoadType::Road}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "There is no BaseRoadTypeData available for RoadType '64'"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Failed to get BaseRoadTypeData for RoadType 64. This road layer will be ignored!"));
  // The dropped entry leaves no gap or placeholder: the layers equal those saved before it was
  // inserted.
  EXPECT_TRUE(read.Equals(layers));
}

TEST(RoadEnumExtensionsTest, BaseTypesAndWalkerRoads) {
  EXPECT_EQ(RoadEnumExtensions::BaseRoadTypes(),
            (std::array<RoadType, 5>{RoadType::Road, RoadType::Path, RoadType::River, RoadType::OneWayRoad,
                                     RoadType::OneWayRiver}));
  EXPECT_FALSE(RoadEnumExtensions::IsBaseRoad(RoadType::Any));
  EXPECT_TRUE(RoadEnumExtensions::IsValid(RoadType::Any));
  // The value 3 is Road and Path together. It is a usable flag set but not a valid type, whereas
  // Any, with the value 7, is a member and passes.
  EXPECT_FALSE(RoadEnumExtensions::IsValid(static_cast<RoadType>(3)));
  EXPECT_EQ(RoadEnumExtensions::ToRoadType(WalkerType::Boat), RoadType::River);
  engine::testing::LogCapture log;
  // A walker type outside the known ones falls back to Path and logs an error with its number.
  EXPECT_EQ(RoadEnumExtensions::ToRoadType(static_cast<WalkerType>(7)), RoadType::Path);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot convert WalkerType to RoadType: 7"));
}

// A road tile of a roads grid of its own, as the drawing process's previews are.
class GridRoad final : public RoadBase {
 public:
  // The tile enters itself into the grid before it receives its layers. The grid stores only its
  // address, so the object must stay where it is; the fixture therefore holds each one through a
  // unique_ptr.
  GridRoad(RoadsGrid& grid, const isle::RoadProperties& properties, GridIndex index, const isle::RoadLayers& layers)
      : RoadBase(StorageDictionary(),
                 GridTileInstanceData<isle::RoadProperties>(properties, index, GameContext::Default)),
        _grid(grid) {
    _grid.AddRoad(index, *this);
    SetRoadLayers(layers);
  }
  RoadsGrid* GetRoadsGrid() const override { return &_grid; }

 private:
  RoadsGrid& _grid;
};

class RoadConnectionsTest : public ::testing::Test, protected testing::TestIslandServices {
 protected:
  // A new tile can change the joins of those placed earlier, so all of them are worked out again
  // after each placement. The returned reference stays valid as the vector grows, because only the
  // owning pointers move.
  GridRoad& Place(GridIndex index, const RoadLayers& layers) {
    roads.push_back(std::make_unique<GridRoad>(grid, list.RoadProperties(), index, layers));
    for (const auto& road : roads) road->UpdateWithNeighbours();
    return *roads.back();
  }
  // The tile must hold a layer of that type, as the lookup result is used without a null check.
  static const RoadLayerConnections& Of(const GridRoad& road, RoadType type) {
    return road.RoadLayers().TryGetLayer(type)->Connections();
  }

  // Declared before the roads, the grid is destroyed after them, so the reference each road holds
  // stays valid to its end.
  RoadsGrid grid;
  std::vector<std::unique_ptr<GridRoad>> roads;
};

TEST_F(RoadConnectionsTest, OneWayRoadsJoinOnlyWhenTheyFlowTheSameWay) {
  // Head-on along v: the first flows SW (towards v + 1), the second NE.
  GridRoad& a = Place({2, 2}, Layers({{RoadType::OneWayRoad, Direction::SW}}));
  Place({2, 3}, Layers({{RoadType::OneWayRoad, Direction::NE}}));
  EXPECT_FALSE(Of(a, RoadType::OneWayRoad).SW.IsConnected());

  // Both flow SW: joined, entry refused from the downstream side, exit allowed there.
  GridRoad& upstream = Place({5, 2}, Layers({{RoadType::OneWayRoad, Direction::SW}}));
  GridRoad& downstream = Place({5, 3}, Layers({{RoadType::OneWayRoad, Direction::SW}}));
  // The two flags are entry and exit. The upstream tile may be left towards SW but not entered
  // from there; the downstream tile mirrors this at its NE side. The recorded type is Road, the
  // type that one-way roads join, not OneWayRoad.
  EXPECT_EQ(Of(upstream, RoadType::OneWayRoad).SW, (RoadLayerConnection{RoadType::Road, false, true}));
  EXPECT_EQ(Of(downstream, RoadType::OneWayRoad).NE, (RoadLayerConnection{RoadType::Road, true, false}));
}

TEST_F(RoadConnectionsTest, ARiverNeitherEntersACrossingNorLeavesTowardsOne) {
  // The tile at {3, 3} has a plain river to the NW at {2, 3}, another crossing to the SW at {3,
  // 4}, and a lone path to the NE at {3, 2}.
  GridRoad& crossing = Place({3, 3}, Layers({{RoadType::River, Direction::NE_SE_SW_NW}, {RoadType::Path, Direction::NE_SE_SW_NW}}));
  Place({2, 3}, Layers({{RoadType::River, Direction::NE_SE_SW_NW}}));
  Place({3, 4}, Layers({{RoadType::River, Direction::NE_SE_SW_NW}, {RoadType::Road, Direction::NE_SE_SW_NW}}));
  Place({3, 2}, Layers({{RoadType::Path, Direction::NE_SE_SW_NW}}));

  const RoadLayerConnections& river = Of(crossing, RoadType::River);
  // The crossing's river may be left towards the plain river but not entered from it.
  EXPECT_EQ(river.NW, (RoadLayerConnection{RoadType::River, false, true}));
  // With a crossing on both sides neither entry nor exit is allowed, yet the layers still count as
  // joined by type.
  EXPECT_EQ(river.SW, (RoadLayerConnection{RoadType::River, false, false}));
  EXPECT_FALSE(river.NE.IsConnected());  // a path only
  const RoadLayerConnections& path = Of(crossing, RoadType::Path);
  EXPECT_EQ(path.NE, (RoadLayerConnection{RoadType::Path, true, true}));
  // The SW tile holds a river and a road but no path, so the path has nothing to join there.
  EXPECT_FALSE(path.SW.IsConnected());
}

TEST_F(RoadConnectionsTest, TheGridFindsRoadsAndTheirNeighbours) {
  EXPECT_EQ(grid.GetRoad({1, 1}), nullptr);
  EXPECT_FALSE(grid.IsIndexRoadAdjacent({1, 1}));
  GridRoad& first = Place({1, 2}, Layers({{RoadType::Road, Direction::NE_SE_SW_NW}}));
  EXPECT_TRUE(grid.IsIndexRoadAdjacent({1, 1}));
  EXPECT_EQ(grid.GetNeighbourRoad({1, 1}, Direction::SW), &first);
  // A second road at the same index takes over the grid entry, while the first object lives on in
  // the fixture's list.
  GridRoad& second = Place({1, 2}, Layers({{RoadType::Path, Direction::NE_SE_SW_NW}}));
  EXPECT_EQ(grid.GetRoad({1, 2}), &second);
}

TEST_F(RoadConnectionsTest, EachLayerCountsAsARoadBuilt) {
  const GridRoad& crossing = Place({1, 1}, Layers({{RoadType::Path, Direction::NE_SE_SW_NW}, {RoadType::Road, Direction::NE_SE_SW_NW}}));
  const GridRoad& single = Place({4, 4}, Layers({{RoadType::Road, Direction::NE_SE_SW_NW}}));
  stats.RoadAdded(crossing.RoadLayers());
  stats.RoadAdded(single.RoadLayers());
  // Layers are counted, not tiles: the crossing adds 2 and the single road 1, which makes 3.
  // Removing the crossing takes 2 away and leaves 1.
  EXPECT_EQ(stats.NumberOfRoadsBuilt().Value(), 3);
  stats.RoadRemoved(crossing.RoadLayers());
  EXPECT_EQ(stats.NumberOfRoadsBuilt().Value(), 1);
}

// A regular island read from a save.
class SavedIsland : private testing::TestIslandServices, public Island {
 public:
  // The services are the first base class, so they are built before the Island constructor uses
  // their dependencies and destroyed after the island.
  explicit SavedIsland(StorageDictionary storage)
      : Island(std::move(storage), testing::UniformSetup(8, 8), IslandProperties{}, islandDependencies) {
    InstantUnlock();
  }
  using TestIslandServices::list;
};

TEST(RoadIslandTest, SavedRoadsJoinTheirNeighboursWhenTheIslandIsRead) {
  StorageDictionary saved;
  {
    // The first island lives only in this block. What is checked later comes from an island built
    // from the saved data alone.
    SavedIsland island{StorageDictionary()};
    const RoadLayers road = Layers({{RoadType::Road, Direction::NE_SE_SW_NW}});
    // A row from north-east to south-west: v grows towards the south-west.
    for (GridIndex index : {GridIndex{4, 2}, GridIndex{4, 3}, GridIndex{4, 4}}) {
      ASSERT_NE(island.PlaceRoad(island.list.RoadProperties(), index, &road), nullptr);
    }
    const RoadLayers crossing = Layers({{RoadType::Road, Direction::NE_SE_SW_NW}, {RoadType::River, Direction::NE_SE_SW_NW}});
    ASSERT_NE(island.PlaceRoad(island.list.RoadProperties(), {1, 1}, &crossing), nullptr);
    saved = island.Serialize();
  }
  SavedIsland island(saved);
  const RoadBase* middle = island.RoadsGrid().GetRoad({4, 3});
  ASSERT_NE(middle, nullptr);
  const RoadLayerConnections& joins = middle->RoadLayers().Layers()[0].Connections();
  // The middle tile at {4, 3} lies between {4, 2} to the NE and {4, 4} to the SW, so just these
  // two sides are joined, both ways.
  EXPECT_EQ(joins.NE, (RoadLayerConnection{RoadType::Road, true, true}));
  EXPECT_EQ(joins.SW, (RoadLayerConnection{RoadType::Road, true, true}));
  EXPECT_FALSE(joins.NW.IsConnected());
  EXPECT_FALSE(joins.SE.IsConnected());
  const RoadLayerConnections& end = island.RoadsGrid().GetRoad({4, 2})->RoadLayers().Layers()[0].Connections();
  EXPECT_TRUE(end.SW.IsConnected());
  EXPECT_FALSE(end.NE.IsConnected());

  const RoadBase* crossing = island.RoadsGrid().GetRoad({1, 1});
  ASSERT_NE(crossing, nullptr);
  EXPECT_EQ(crossing->RoadLayers().CrossingType(), RoadCrossingType::Water);
  // The crossing was given with the road first; after saving and reading, the river is held below
  // it.
  EXPECT_EQ(Types(crossing->RoadLayers()), (std::vector<RoadType>{RoadType::River, RoadType::Road}));

  // A destroyed road leaves the grid, and its neighbours let go of it.
  int changes = 0;
  RoadBase* first = island.RoadsGrid().GetRoad({4, 2});
  // The listener captures a local counter by reference. The expected count of 1 means that the
  // neighbour reports its lost join once.
  first->RoadTileChangedEvent.Add([&] { ++changes; });
  island.RoadsGrid().GetRoad({4, 3})->Destroy();
  EXPECT_EQ(island.RoadsGrid().GetRoad({4, 3}), nullptr);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(first->RoadLayers().Layers()[0].Connections().SW.IsConnected());
}

TEST(RoadIslandTest, ATileWithoutSavedLayersHasNone) {
  testing::TestIslandServices services;
  const Road road(StorageDictionary(),
                  GridTileInstanceData<RoadProperties>(services.list.RoadProperties(), {0, 0}, GameContext::Default));
  EXPECT_TRUE(road.RoadLayers().Layers().empty());
  // This road was built without an island, so it has no grid. The layers key is still written to
  // both storages when there are no layers.
  EXPECT_EQ(road.GetRoadsGrid(), nullptr);
  EXPECT_TRUE(road.Serialize().Contains(RoadBase::RoadLayersKey));
  EXPECT_TRUE(road.CreateVisitingStorage().Contains(RoadBase::RoadLayersKey));
}

}  // namespace
}  // namespace isle
