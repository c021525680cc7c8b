// The road drawing on a real island: previews mirror the placed roads, taps and drags edit them,
// apply writes every changed tile in one batch and cancel leaves the island as it was.
#include "src/builder/road_builder/road_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "src/buildings/building/building.h"
#include "src/buildings/testing/test_islands.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/road_preview.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/testing/setup_builder.h"
#include "src/popups/road_selection_popup/road_selection_popup_request.h"

namespace isle {
namespace {

// A grass island with a pond in its south corner: rows are v, columns u.
const std::vector<std::string> kPond = {
    "GGGGGGGGGG",  //
    "GGGGGGGGGG",  //
    "GGGGGGGGGG",  //
    "GGGGGGGGGG",  //
    "GGGGGGGGGG",  //
    "GGGGGGGWWW",  //
    "GGGGGGGWWW",  //
    "GGGGGGGWWW",  //
};

struct RoadWorld : testing::TestIslandServices {
  explicit RoadWorld(const std::vector<std::string>& rows = kPond) {
    islandDependencies.PopupManager = &popups;
    island = std::make_unique<Island>(StorageDictionary(), testing::DrawSetup(rows), IslandProperties{}, islandDependencies);
    island->InstantUnlock();
  }
  ~RoadWorld() {
    island.reset();
    // Tiles and processes ended during the test go at the end of a frame.
    loop.Step(0);
  }

  RoadBuilder& Builder() { return *island->RoadBuilder(); }
  Road* RoadAt(GridIndex index) { return dynamic_cast<Road*>(island->RoadsGrid().GetRoad(index)); }
  Building* AddHouse(GridIndex index) {
    StorageDictionary saved;
    saved.SetEnum(Building::StateKey, BuildingState::Normal);
    const IGridTileProperties* house = list.GetGridTileProperties("sprigCottage");
    std::unique_ptr<IIslandGridObject> tile = factory.DeserializeGridTile(saved, house, index, BuildingObtainSource::ShopCash);
    auto* building = dynamic_cast<Building*>(tile.get());
    return island->AddGridTile(std::move(tile)) ? building : nullptr;
  }
  // A drag that starts on the first tile and enters the others in turn.
  static void Drag(RoadBuilderProcess& process, const std::vector<GridIndex>& tiles) {
    process.PlaceRoad(tiles.front(), false, false);
    process.StartDragging();
    for (std::size_t i = 1; i < tiles.size(); ++i) {
      process.TryRotateRoad(tiles[i - 1], tiles[i - 1].GetSingleMoveDirection(tiles[i]));
      if (process.CanUpdateIndex(tiles[i])) process.PlaceRoad(tiles[i], false, false);
    }
    process.StopDragging();
  }
  static std::vector<GridIndex> Row(std::int32_t v, std::int32_t fromU, std::int32_t count) {
    std::vector<GridIndex> tiles;
    for (std::int32_t u = fromU; u < fromU + count; ++u) tiles.emplace_back(u, v);
    return tiles;
  }

  engine::Loop loop;
  std::unique_ptr<Island> island;
};

TEST(RoadBuilder, ASixTileDragAppliesInOneBatchAndGivesTheHouseBesideItItsRoad) {
  RoadWorld world;
  Building* house = world.AddHouse({3, 3});  // a 2 x 2 cottage anchored at its far corner
  ASSERT_NE(house, nullptr);
  ASSERT_FALSE(house->HasRoad());
  int roadChanges = 0;
  world.island->RoadsChangedEvent.Add([&] { ++roadChanges; });
  std::vector<bool> hasRoad;
  house->HasRoadChangedEvent.Add([&](bool value) { hasRoad.push_back(value); });

  RoadBuilderProcess& process = world.Builder().StartProcess(RoadType::Road);
  ASSERT_EQ(world.popups.QueuedSequences().size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<RoadSelectionPopupRequest>(world.popups.QueuedSequences().front().front()), nullptr);
  const std::vector<GridIndex> row = RoadWorld::Row(4, 0, 6);
  RoadWorld::Drag(process, row);
  EXPECT_EQ(process.AllRoadPreviews().size(), 6u);
  EXPECT_TRUE(process.HasChanges());
  // Nothing stands on the island before the drawing is applied.
  EXPECT_EQ(world.island->GridObjectCollection().Roads().size(), 0u);

  process.ApplyRoads();
  EXPECT_EQ(world.Builder().CurrentProcess(), nullptr);
  EXPECT_EQ(world.island->GridObjectCollection().Roads().size(), 6u);
  for (const GridIndex& index : row) ASSERT_NE(world.RoadAt(index), nullptr) << index.ToString();
  // The ends join one way, the middle both ways along u (NW and SE).
  EXPECT_TRUE(world.RoadAt({0, 4})->RoadLayers().Layers()[0].Connections().SE.IsConnected());
  EXPECT_FALSE(world.RoadAt({0, 4})->RoadLayers().Layers()[0].Connections().NW.IsConnected());
  EXPECT_TRUE(world.RoadAt({2, 4})->RoadLayers().Layers()[0].Connections().NW.IsConnected());
  EXPECT_TRUE(world.RoadAt({2, 4})->RoadLayers().Layers()[0].Connections().SE.IsConnected());
  EXPECT_TRUE(house->HasRoad());
  // One batch: the house looked once, after every tile was down.
  EXPECT_EQ(hasRoad, std::vector<bool>{true});
  EXPECT_EQ(roadChanges, 1);
}

TEST(RoadBuilder, CancelLeavesTheIslandAsItWasAndStillReportsTheEnd) {
  RoadWorld world;
  world.island->PlaceRoad(world.list.RoadProperties(), {2, 2});
  Road* placed = world.RoadAt({2, 2});
  ASSERT_NE(placed, nullptr);
  int applied = 0;
  int ended = 0;
  world.Builder().RoadsAppliedEvent.Add([&] { ++applied; });
  world.Builder().ProcessEndedEvent.Add([&] { EXPECT_EQ(applied, 1) << "applied comes first"; ++ended; });

  RoadBuilderProcess& process = world.Builder().StartProcess();
  ASSERT_EQ(process.AllRoadPreviews().size(), 1u);
  EXPECT_EQ(process.AllRoadPreviews()[0]->ExistingRoad(), placed);
  EXPECT_FALSE(process.HasChanges());
  RoadWorld::Drag(process, RoadWorld::Row(5, 0, 4));
  process.SetRoadType(RoadType::None);
  process.PlaceRoad({2, 2}, true, true);
  EXPECT_TRUE(process.AllRoadPreviews()[0]->IsDestroyPreview());
  EXPECT_TRUE(process.HasChanges());

  process.Cancel();
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(world.RoadAt({2, 2}), placed);
  EXPECT_EQ(world.island->GridObjectCollection().Roads().size(), 1u);
  EXPECT_FALSE(placed->IsDestroyed());
}

TEST(RoadBuilder, TheRemovalToolMarksPlacedRoadsAndDropsNewOnes) {
  RoadWorld world;
  world.island->PlaceRoad(world.list.RoadProperties(), {1, 1});
  RoadBuilderProcess& process = world.Builder().StartProcess(RoadType::Road);
  process.PlaceRoad({5, 1}, true, true);
  ASSERT_NE(process.GetRoadPreview({5, 1}), nullptr);
  std::vector<GridIndex> removed;
  process.RoadPreviewRemovedEvent.Add([&](const GridIndex& index, RoadPreview&) { removed.push_back(index); });

  process.SetRoadType(RoadType::None);
  EXPECT_TRUE(process.CanUpdateIndex({1, 1}));
  process.PlaceRoad({1, 1}, false, false);
  process.PlaceRoad({5, 1}, false, false);
  EXPECT_EQ(removed, std::vector<GridIndex>{GridIndex(5, 1)});
  ASSERT_NE(process.GetRoadPreview({1, 1}), nullptr);
  EXPECT_TRUE(process.GetRoadPreview({1, 1})->IsDestroyPreview());
  // Marked once, it is not marked again during the drag.
  EXPECT_FALSE(process.CanUpdateIndex({1, 1}));
  EXPECT_TRUE(process.CanUpdateIndex({5, 1}));

  process.ApplyRoads();
  EXPECT_EQ(world.RoadAt({1, 1}), nullptr);
  EXPECT_EQ(world.RoadAt({5, 1}), nullptr);
  EXPECT_EQ(world.island->GridObjectCollection().Roads().size(), 0u);
}

TEST(RoadBuilder, OneProcessAtATimeWithATypeTheIslandAllows) {
  {
    RoadWorld world;
    RoadBuilderProcess& process = world.Builder().StartProcess(RoadType::Path);
    EXPECT_EQ(process.CurrentRoadType(), RoadType::Path);
    EXPECT_EQ(&world.Builder().StartProcess(RoadType::River), &process);
    EXPECT_EQ(process.CurrentRoadType(), RoadType::Path);
    EXPECT_EQ(world.popups.QueuedSequences().size(), 1u);
    process.Cancel();
  }
  {
    // An island without water knows no one-way river: the default type comes instead.
    RoadWorld dry({"GGGG", "GGGG"});
    RoadBuilderProcess& process = dry.Builder().StartProcess(RoadType::OneWayRiver);
    EXPECT_EQ(process.CurrentRoadType(), RoadType::Road);
    std::vector<RoadType> selected;
    process.SelectedRoadTypeChangedEvent.Add([&](RoadType type) { selected.push_back(type); });
    process.SetRoadType(RoadType::OneWayRiver);
    EXPECT_EQ(selected, std::vector<RoadType>{RoadType::Road});
    process.Cancel();
  }
  {
    // Water only: roads are not allowed, paths are.
    RoadWorld wet({"WWW", "WWW"});
    EXPECT_EQ(wet.Builder().StartProcess().CurrentRoadType(), RoadType::Path);
  }
}

TEST(RoadBuilder, ADragDrawsEachTileOnceAndALongPressKeepsWhatIsThere) {
  RoadWorld world;
  RoadBuilderProcess& process = world.Builder().StartProcess(RoadType::Road);
  process.PlaceRoad({2, 2}, true, true);
  ASSERT_EQ(process.GetRoadPreview({2, 2})->RoadLayers().Layers().size(), 1u);
  // A long press on a tile that has the type keeps it.
  process.PlaceRoad({2, 2}, false, false);
  EXPECT_EQ(process.GetRoadPreview({2, 2})->RoadLayers().Layers().size(), 1u);
  process.StartDragging();
  process.PlaceRoad({3, 2}, false, false);
  EXPECT_FALSE(process.CanUpdateIndex({3, 2}));
  EXPECT_TRUE(process.CanUpdateIndex({4, 2}));
  process.StopDragging();
  EXPECT_TRUE(process.CanUpdateIndex({3, 2}));
  // A tap on a drawn tile takes the road away again: the new tile is gone.
  process.PlaceRoad({3, 2}, true, true);
  EXPECT_EQ(process.GetRoadPreview({3, 2}), nullptr);
}

TEST(RoadBuilder, OneWayRoadsFollowTheDragAndANewOneContinuesItsNeighboursFlow) {
  RoadWorld world;
  RoadBuilderProcess& process = world.Builder().StartProcess(RoadType::OneWayRoad);
  // Along v towards greater v: every piece left behind points SW.
  RoadWorld::Drag(process, {{1, 1}, {1, 2}, {1, 3}});
  for (std::int32_t v : {1, 2}) {
    EXPECT_EQ(process.GetRoadPreview({1, v})->GetOneWayRoadLayer()->MoveDirection(), Direction::SW) << v;
  }
  // The last piece took its neighbour's flow when it was laid.
  EXPECT_EQ(process.GetRoadPreview({1, 3})->GetOneWayRoadLayer()->MoveDirection(), Direction::SW);
  // A tap beyond it continues the flow; a tap on it turns it clockwise.
  process.PlaceRoad({1, 4}, true, true);
  EXPECT_EQ(process.GetRoadPreview({1, 4})->GetOneWayRoadLayer()->MoveDirection(), Direction::SW);
  process.PlaceRoad({1, 4}, true, true);
  EXPECT_EQ(process.GetRoadPreview({1, 4})->GetOneWayRoadLayer()->MoveDirection(), Direction::NW);
  // Joined along the flow; entry refused from the side it flows to.
  const RoadLayerConnections& middle = process.GetRoadPreview({1, 2})->RoadLayers().Layers()[0].Connections();
  EXPECT_TRUE(middle.NE.IsConnected());
  EXPECT_TRUE(middle.SW.IsConnected());
  EXPECT_FALSE(middle.SW.CanEnter);
  process.ApplyRoads();
  EXPECT_EQ(world.RoadAt({1, 2})->RoadLayers().Layers()[0].MoveDirection(), Direction::SW);
}

// Which layers a tile ends with after one tap (rotation and removal allowed) by the selected type.
TEST(RoadPreview, LayerRulesOnLandAndWater) {
  struct Case {
    const char* name;
    SurfaceType surface;
    std::vector<RoadType> before;
    RoadType drawn;
    std::vector<RoadType> after;
  };
  const Case cases[] = {
      {"road on grass", SurfaceType::Grass, {}, RoadType::Road, {RoadType::Road}},
      {"path under a road makes a crossing", SurfaceType::Grass, {RoadType::Road}, RoadType::Path, {RoadType::Path, RoadType::Road}},
      {"one-way replaces a road", SurfaceType::Grass, {RoadType::Road}, RoadType::OneWayRoad, {RoadType::OneWayRoad}},
      {"no third layer", SurfaceType::Grass, {RoadType::River, RoadType::Path}, RoadType::Road, {RoadType::River, RoadType::Path}},
      {"a tap takes the type away", SurfaceType::Grass, {RoadType::Path, RoadType::Road}, RoadType::Road, {RoadType::Path}},
      {"no road on water", SurfaceType::Water, {}, RoadType::Road, {}},
      {"a road drawn on water takes the river away", SurfaceType::Water, {RoadType::River}, RoadType::Road, {}},
      {"a path replaces what water held", SurfaceType::Water, {RoadType::River}, RoadType::Path, {RoadType::Path}},
      {"one-way river on water", SurfaceType::Water, {}, RoadType::OneWayRiver, {RoadType::OneWayRiver}},
  };
  testing::TestIslandServices services;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RoadsGrid grid;
    RoadPreview preview(GridTileInstanceData<RoadProperties>(services.list.RoadProperties(), {3, 3}, GameContext::Default),
                        nullptr, grid);
    grid.AddRoad({3, 3}, preview);
    RoadLayers layers;
    for (RoadType type : c.before) layers.TryAddLayer(*RoadEnumExtensions::TryGetBaseRoadTypeData(type), Direction::NE_SE_SW_NW);
    preview.SetRoadLayers(layers);
    preview.UpdateLayer(c.drawn, c.surface, true, true);
    std::vector<RoadType> after;
    for (const RoadLayer& layer : preview.RoadLayers().Layers()) after.push_back(layer.RoadType());
    EXPECT_EQ(after, c.after);
    grid.RemoveRoad({3, 3});
  }
}

TEST(RoadPreview, ANewOneWayTileTakesItsFlowFromTheNeighbours) {
  testing::TestIslandServices services;
  RoadsGrid grid;
  std::vector<std::unique_ptr<RoadPreview>> previews;
  const auto lay = [&](GridIndex index, std::optional<Direction> oneWay) -> RoadPreview& {
    previews.push_back(std::make_unique<RoadPreview>(
        GridTileInstanceData<RoadProperties>(services.list.RoadProperties(), index, GameContext::Default), nullptr, grid));
    grid.AddRoad(index, *previews.back());
    RoadLayers layers;
    layers.TryAddLayer(*RoadEnumExtensions::TryGetBaseRoadTypeData(oneWay ? RoadType::OneWayRoad : RoadType::Road),
                       oneWay.value_or(Direction::NE_SE_SW_NW));
    previews.back()->SetRoadLayers(layers);
    return *previews.back();
  };
  const auto drawn = [&](GridIndex index) {
    previews.push_back(std::make_unique<RoadPreview>(
        GridTileInstanceData<RoadProperties>(services.list.RoadProperties(), index, GameContext::Default), nullptr, grid));
    grid.AddRoad(index, *previews.back());
    previews.back()->UpdateLayer(RoadType::OneWayRoad, SurfaceType::Grass, false, false);
    return previews.back()->GetOneWayRoadLayer()->MoveDirection();
  };
  EXPECT_EQ(drawn({0, 0}), Direction::NE) << "alone";
  // A neighbour on the NW side (u - 1) that flows SE, into the new tile: its flow goes on.
  lay({4, 4}, Direction::SE);
  EXPECT_EQ(drawn({5, 4}), Direction::SE);
  // Two-way neighbours NE (v - 1) and SE (u + 1): the first visited of equal scores, NE.
  lay({9, 8}, std::nullopt);
  lay({10, 9}, std::nullopt);
  EXPECT_EQ(drawn({9, 9}), Direction::NE);
  for (const auto& preview : previews) grid.RemoveRoad(preview->Area().Index());
}

TEST(RoadPreview, IsNeverSaved) {
  testing::TestIslandServices services;
  RoadsGrid grid;
  RoadPreview preview(GridTileInstanceData<RoadProperties>(services.list.RoadProperties(), {1, 1}, GameContext::Default),
                      nullptr, grid);
  EXPECT_THROW(preview.Serialize(), std::logic_error);
  EXPECT_THROW(preview.CreateVisitingStorage(), std::logic_error);
  engine::testing::LogCapture log;
  preview.UpdateLayer(RoadType::Any, SurfaceType::Grass, true, true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unable to place roads of type Any"));
  EXPECT_TRUE(preview.IsDestroyPreview());
}

}  // namespace
}  // namespace isle
