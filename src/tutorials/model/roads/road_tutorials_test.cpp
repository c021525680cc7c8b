/*
 * Runs the two road tutorials against a real game model and checks the step they show after each
 * player action. The fixture starts a game, hands its managers to a separate tutorial manager
 * holding one tutorial, and draws through the town's road builder process. Tests ask the running
 * tutorial directly which tiles it lets through and whether applying is allowed, then place,
 * remove or turn tiles on the process and read the state again. The area searches and the tile
 * layout are also checked without a running tutorial.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/core/game/game.h"
#include "src/core/input_filters/input_filters.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/tutorials/model/roads/drag_roads_tutorial.h"
#include "src/tutorials/model/roads/one_way_roads_tutorial.h"
#include "src/tutorials/model/tutorial_properties.h"

namespace isle {
namespace {

// One road tutorial run by a manager of its own over a new town's managers.
class RoadTutorialsTest : public testing::GameFixture {
 protected:
  // The game comes from the model, so the model has to be constructed first; the member order
  // below sees to that. The dependencies point into this game and are valid as long as it lives.
  RoadTutorialsTest() : game(model.StartGame()) {
    dependencies = TutorialDependencies{
        .TutorialManagerProperties = &game.Properties().TutorialManagerProperties(),
        .OverworldManager = &game.OverworldManager(),
        .IslandsManager = &game.IslandsManager(),
        .PopupManager = &game.PopupManager(),
        .GameStats = &game.GameStats(),
        .Balance = &game.Balance(),
        .XPLevel = &game.XPLevel(),
        .RoadsManager = &game.RoadsManager(),
        .InputFilters = &game.InputFilters(),
    };
  }
  ~RoadTutorialsTest() override {
    // The manager is null in tests that never call Start. It goes before the model is released,
    // because its dependencies point into the model's game.
    if (manager) manager->Release();
    manager.reset();
    model.Release();
  }
  template <class T>
  void Start() {
    // Building the manager already starts the tutorial when its requirements are met, so a test
    // sets the level or unlocks the road type before this call. If they are met later,
    // TryStartTutorial has to be called.
    manager = std::make_unique<TutorialManager>(
        save, dependencies,
        [](TutorialManager& owner, const TutorialManager::GetTutorialStorage& storage, const TutorialDependencies& deps) {
          std::vector<std::unique_ptr<ITutorial>> tutorials;
          tutorials.push_back(std::make_unique<T>(storage, owner, deps));
          return tutorials;
        });
  }
  template <class T>
  T* Active() const {
    // Null both when no tutorial is running and when the running one is not a T, so a null check
    // on the result covers both.
    return dynamic_cast<T*>(manager->ActiveTutorial());
  }
  Island& Town() const { return *dynamic_cast<Island*>(game.IslandsManager().CurrentIsland()); }
  RoadBuilderProcess& Draw(RoadType type) { return Town().RoadBuilder()->StartProcess(type); }
  // The running tutorial's answers as the road builder asks them; the game's own tutorials, which a
  // new town runs too, answer through the game's filters.
  IRoadBuilderInputFilter& Filter() const { return *dynamic_cast<IRoadBuilderInputFilter*>(manager->ActiveTutorial()); }
  bool Allows(const GridIndex& index, RoadType type) { return Filter().CanInteractWithIndex(index, type); }
  bool AllowsApplying() { return Filter().CanApplyChanges(); }
  void PlaceRoadOnIsland(const GridIndex& index) {
    Town().PlaceRoad(game.Properties().BuildingPropertiesList().RoadProperties(), index, nullptr);
  }
  // Roads on every free tile but the kept ones.
  void FillIslandBut(const std::vector<GridIndex>& kept) {
    // Sizes are exclusive bounds: a grid of 10 by 10 is walked from 0 to 9 each way.
    const GridSize size = Town().IsometricGrid().Size();
    for (std::int32_t u = 0; u < size.u; ++u) {
      for (std::int32_t v = 0; v < size.v; ++v) {
        const GridIndex index(u, v);
        if (std::find(kept.begin(), kept.end(), index) != kept.end()) continue;
        // Tested one tile at a time, because a road can be placed only where the ground is free;
        // tiles that are locked or taken are passed over.
        if (DragRoadsTutorialData::IsValidArea(&Town(), GridArea(index, GridSize(1, 1)))) PlaceRoadOnIsland(index);
      }
    }
  }

  // Declared before the game reference, which is initialised from it; members are initialised in
  // the order of declaration, not in that of the initialiser list.
  Model model{trusted, clock};
  Game& game;
  TutorialDependencies dependencies;
  StorageDictionary save;
  std::unique_ptr<TutorialManager> manager;
};

using Drag = DragRoadsTutorial::TutorialState;
using OneWay = OneWayRoadsTutorial::TutorialState;

TEST_F(RoadTutorialsTest, DragRoadsWaitsForItsLevelAndLeadsAFiveTileDragInOrderUntilTheRoadsAreApplied) {
  const std::int32_t level = game.Properties().TutorialManagerProperties().DragRoadsTutorialProperties().Level();
  // Keeps level - 1 at 1 or more, so the step below its level is a real level.
  ASSERT_GT(level, 1);
  game.XPLevel().SetLastRewardedLevel(level - 1);
  Start<DragRoadsTutorial>();
  EXPECT_EQ(manager->ActiveTutorial(), nullptr) << "below its level";
  game.XPLevel().SetLastRewardedLevel(level);
  manager->TryStartTutorial();
  DragRoadsTutorial* drag = Active<DragRoadsTutorial>();
  ASSERT_NE(drag, nullptr);
  ASSERT_TRUE(drag->TutorialData().has_value());
  const DragRoadsTutorialData& data = *drag->TutorialData();
  const GridArea strip = data.TutorialArea();
  EXPECT_EQ(strip.Size(), GridSize(1, 5)) << "a column while the island has one";
  std::vector<GridIndex> tiles;
  // Copied as plain positions, so the check of the finished roads at the end does not read the
  // tutorial's data after the tutorial has completed.
  for (const BuildRoadIndex& index : data.BuildRoadIndices()) tiles.push_back(index.GridArea().Index());
  ASSERT_EQ(tiles.size(), 5u);
  // The strip's index is its end with the highest v. For an index of (3, 7) the tiles due are (3,
  // 7), (3, 6), (3, 5), (3, 4) and (3, 3).
  for (std::int32_t i = 0; i < 5; ++i) EXPECT_EQ(tiles[i], strip.Index().WithOffset(0, -i)) << "from its index down";
  EXPECT_EQ(data.First().GridArea().Index(), tiles.front());
  EXPECT_EQ(data.Last().GridArea().Index(), tiles.back());

  EXPECT_EQ(drag->CurrentState(), Drag::WelcomeText);
  drag->TextDismissed();
  EXPECT_EQ(drag->CurrentState(), Drag::OpenRoadsPopup);
  // Opening the drawing with the wrong type must lead to the selecting step, not on to placing.
  RoadBuilderProcess& process = Draw(RoadType::Path);
  EXPECT_EQ(drag->CurrentState(), Drag::SelectDragRoad) << "a path is not the road it teaches";
  process.SetRoadType(RoadType::Road);
  EXPECT_EQ(drag->CurrentState(), Drag::PlaceDragRoad);
  process.SetRoadType(RoadType::Path);
  EXPECT_EQ(drag->CurrentState(), Drag::SelectDragRoad) << "another type chosen mid-way";
  process.SetRoadType(RoadType::Road);

  process.StartDragging();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    EXPECT_EQ(drag->CurrentState(), Drag::PlaceDragRoad) << i;
    EXPECT_TRUE(Allows(tiles[i], RoadType::Road)) << "the tile due next, " << i;
    // Covers tiles already drawn as well as those still to come. With tile 2 due, 0 and 1 are
    // refused too, so a drawn tile cannot be tapped again during the drag.
    for (std::size_t j = 0; j < tiles.size(); ++j) {
      if (j != i) {
        EXPECT_FALSE(Allows(tiles[j], RoadType::Road)) << "tile " << j << " while " << i << " is due";
      }
    }
    // One step in u leaves the column, whose tiles share the same u.
    EXPECT_FALSE(Allows(tiles[i].WithOffset(1, 0), RoadType::Road)) << "beside the strip";
    EXPECT_FALSE(AllowsApplying());
    process.PlaceRoad(tiles[i], false, false);
  }
  process.StopDragging();
  EXPECT_EQ(drag->CurrentState(), Drag::DrawFastAndEasyText);
  EXPECT_FALSE(Allows(tiles.back(), RoadType::Road)) << "every tile drawn";

  // A gap in the middle: tiles 3 and 4 keep their previews, yet tile 2 is due, because the data
  // looks for the first tile without one rather than counting.
  process.RemoveRoad(tiles[2]);
  EXPECT_EQ(drag->CurrentState(), Drag::PlaceDragRoad) << "a removed tile is due again";
  EXPECT_TRUE(Allows(tiles[2], RoadType::Road));
  process.PlaceRoad(tiles[2], false, false);
  EXPECT_EQ(drag->CurrentState(), Drag::DrawFastAndEasyText);

  // Four taps lead from DrawFastAndEasyText to ByeText. Applying is tested before each tap, so it
  // is refused at the four texts ahead of the last one.
  for (Drag next : {Drag::WorksOnAllTypesOfPathsText, Drag::EvenWorksForDemolishText, Drag::IllLeaveYouToItText, Drag::ByeText}) {
    EXPECT_FALSE(AllowsApplying());
    drag->TextDismissed();
    EXPECT_EQ(drag->CurrentState(), next);
  }
  EXPECT_TRUE(AllowsApplying());
  // Applying at the last text finishes the tutorial without another tap.
  process.ApplyRoads();
  EXPECT_TRUE(drag->IsCompleted());
  EXPECT_EQ(manager->ActiveTutorial(), nullptr);
  for (const GridIndex& tile : tiles) EXPECT_NE(Town().RoadsGrid().GetRoad(tile), nullptr) << "a road at the tile";
}

TEST_F(RoadTutorialsTest, DragRoadsGoesBackWhenTheDrawingEndsUnappliedAndStartsItsTextsOverWhenBegunAgain) {
  game.XPLevel().SetLastRewardedLevel(game.Properties().TutorialManagerProperties().DragRoadsTutorialProperties().Level());
  Start<DragRoadsTutorial>();
  DragRoadsTutorial* drag = Active<DragRoadsTutorial>();
  ASSERT_NE(drag, nullptr);
  drag->TextDismissed();
  RoadBuilderProcess& process = Draw(RoadType::Road);
  // No drag is started here: the tutorial follows the previews, however they were placed.
  for (const BuildRoadIndex& index : drag->TutorialData()->BuildRoadIndices()) process.PlaceRoad(index.GridArea().Index(), false, false);
  ASSERT_EQ(drag->CurrentState(), Drag::DrawFastAndEasyText);
  // Cancelling ends the drawing and takes the five previews away, so both the state and the data
  // have to fall back.
  process.Cancel();
  EXPECT_EQ(drag->CurrentState(), Drag::OpenRoadsPopup) << "the previews went with the drawing";
  EXPECT_FALSE(drag->TutorialData()->HasBuiltAllRoads());

  manager->StopTutorial();
  manager->TryStartTutorial();
  // Fetched again after the restart, which also shows that the manager has a running tutorial once
  // more.
  drag = Active<DragRoadsTutorial>();
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->CurrentState(), Drag::WelcomeText);
  drag->TextDismissed();
  EXPECT_EQ(drag->CurrentState(), Drag::OpenRoadsPopup);
}

TEST_F(RoadTutorialsTest, DragRoadsSearchesAgainForABlockedStripAndFallsBackToARow) {
  std::optional<DragRoadsTutorialData> data;
  // With no data yet this has to search; the second call below finds the strip still free and
  // keeps it.
  ASSERT_TRUE(DragRoadsTutorialData::TryFindArea(&Town(), data));
  const GridArea first = data->TutorialArea();
  ASSERT_TRUE(DragRoadsTutorialData::TryFindArea(&Town(), data));
  EXPECT_EQ(data->TutorialArea(), first) << "kept while free";
  // The middle tile of the five; one taken tile is enough to make the whole strip unusable.
  PlaceRoadOnIsland(first.Index().WithOffset(0, -2));
  ASSERT_TRUE(DragRoadsTutorialData::TryFindArea(&Town(), data));
  EXPECT_NE(data->TutorialArea(), first) << "blocked, so searched again";
  EXPECT_TRUE(DragRoadsTutorialData::IsValidArea(&Town(), data->TutorialArea()));

  // Only a row of five is left free.
  const GridArea row = *DragRoadsTutorialData::FindArea(Town(), GridSize(5, 1));
  // The row's index is its end with the highest u, so the kept tiles run down from it: an index of
  // (6, 2) keeps u 6 to 2 at v 2.
  std::vector<GridIndex> kept;
  for (std::int32_t i = 0; i < 5; ++i) kept.push_back(row.Index().WithOffset(-i, 0));
  // The column found above shares at most one tile with this row, so filling the rest blocks it.
  // No other column of five is left, which forces the fallback to a row.
  FillIslandBut(kept);
  ASSERT_TRUE(DragRoadsTutorialData::TryFindArea(&Town(), data));
  EXPECT_EQ(data->TutorialArea(), row);
  std::vector<GridIndex> tiles;
  for (const BuildRoadIndex& index : data->BuildRoadIndices()) tiles.push_back(index.GridArea().Index());
  EXPECT_EQ(tiles, kept) << "from its index down in u";

  // Taking the end tile leaves four in a line, one too few. The failed search must also clear the
  // old data, or a caller would go on using a blocked strip.
  PlaceRoadOnIsland(kept[4]);
  EXPECT_FALSE(DragRoadsTutorialData::TryFindArea(&Town(), data)) << "no strip of five left";
  EXPECT_FALSE(data.has_value());
  EXPECT_FALSE(DragRoadsTutorialData::TryFindArea(nullptr, data));
}

TEST(OneWayRoadsTutorialDataTest, TheColumnRunsAlongTheAreasMiddleWithTheRegularTileBesideTheSecond) {
  struct Case {
    GridIndex at;
    GridIndex oneWay1, oneWay2, oneWay3, regular;
  };
  // In the second case the 3 x 3 area covers 0 to 2 both ways, so the third tile lands on v 0, the
  // edge of the grid.
  for (const Case& c : {Case{{5, 5}, {4, 5}, {4, 4}, {4, 3}, {5, 4}}, Case{{2, 2}, {1, 2}, {1, 1}, {1, 0}, {2, 1}}}) {
    const OneWayRoadsTutorialData data(GridArea(c.at, GridSize(3, 3)));
    EXPECT_EQ(data.OneWayRoad1Index().GridArea().Index(), c.oneWay1);
    EXPECT_EQ(data.OneWayRoad2Index().GridArea().Index(), c.oneWay2);
    EXPECT_EQ(data.OneWayRoad3Index().GridArea().Index(), c.oneWay3);
    EXPECT_EQ(data.RegularRoadIndex().GridArea().Index(), c.regular);
  }
}

class OneWayRoadsTest : public RoadTutorialsTest {
 protected:
  // Begun, its two texts read and the drawing open with the one-way type.
  OneWayRoadsTutorial& BeginAndDraw() {
    // Has to come before Start, as the tutorial does not begin while the one-way type is locked.
    game.RoadsManager().UnlockRoadType(RoadType::OneWayRoad);
    Start<OneWayRoadsTutorial>();
    tutorial = Active<OneWayRoadsTutorial>();
    // A fatal ASSERT returns from its function without a value, so it cannot be used in this one,
    // which returns a reference.
    EXPECT_NE(tutorial, nullptr);
    // One tap for WelcomeText and one for UnlockedNewFeatureText.
    tutorial->TextDismissed();
    tutorial->TextDismissed();
    process = &Draw(RoadType::OneWayRoad);
    return *tutorial;
  }
  GridIndex Tile(const BuildRoadIndex& index) const { return index.GridArea().Index(); }
  // Usable once BeginAndDraw has set the tutorial.
  const OneWayRoadsTutorialData& Data() const { return *tutorial->TutorialData(); }

  // Owned by the manager; the pointer is valid while the manager lives.
  OneWayRoadsTutorial* tutorial = nullptr;
  RoadBuilderProcess* process = nullptr;
};

TEST_F(OneWayRoadsTest, WaitsForTheUnlockAndWalksEveryStepWithOnlyTheDueTileAndTypeAllowed) {
  Start<OneWayRoadsTutorial>();
  EXPECT_EQ(manager->ActiveTutorial(), nullptr) << "one-way roads still locked";
  game.RoadsManager().UnlockRoadType(RoadType::OneWayRoad);
  manager->TryStartTutorial();
  OneWayRoadsTutorial* oneWay = Active<OneWayRoadsTutorial>();
  ASSERT_NE(oneWay, nullptr);
  ASSERT_TRUE(oneWay->TutorialData().has_value());
  const OneWayRoadsTutorialData& data = *oneWay->TutorialData();
  EXPECT_EQ(data.TutorialArea().Size(), GridSize(3, 3));
  const GridIndex one1 = data.OneWayRoad1Index().GridArea().Index();
  const GridIndex one2 = data.OneWayRoad2Index().GridArea().Index();
  const GridIndex one3 = data.OneWayRoad3Index().GridArea().Index();
  const GridIndex regular = data.RegularRoadIndex().GridArea().Index();

  EXPECT_EQ(oneWay->CurrentState(), OneWay::WelcomeText);
  oneWay->TextDismissed();
  EXPECT_EQ(oneWay->CurrentState(), OneWay::UnlockedNewFeatureText);
  oneWay->TextDismissed();
  EXPECT_EQ(oneWay->CurrentState(), OneWay::OpenRoadsPopup);
  // Opened with the regular type on purpose, to show that the one-way type is asked for first.
  RoadBuilderProcess& drawing = Draw(RoadType::Road);
  EXPECT_EQ(oneWay->CurrentState(), OneWay::SelectOneWayRoad);
  EXPECT_FALSE(Allows(one1, RoadType::Road));
  drawing.SetRoadType(RoadType::OneWayRoad);

  // Each placing step: the state, the one tile and type it lets through, and the tap it waits for.
  struct Step {
    OneWay state;
    GridIndex allowed;
    RoadType type;
    bool rotate;
  };
  const Step steps[] = {
      {OneWay::PlaceOneWayRoad1, one1, RoadType::OneWayRoad, false},
      {OneWay::PlaceOneWayRoad2, one2, RoadType::OneWayRoad, false},
      {OneWay::PlaceOneWayRoad3, one3, RoadType::OneWayRoad, false},
  };
  for (const Step& step : steps) {
    EXPECT_EQ(oneWay->CurrentState(), step.state);
    EXPECT_TRUE(Allows(step.allowed, step.type));
    EXPECT_FALSE(Allows(step.allowed, RoadType::Road)) << "the wrong type";
    // The regular tile is among those tried, so it is refused even though it belongs to the
    // lesson.
    for (const GridIndex& other : {one1, one2, one3, regular}) {
      if (other != step.allowed) {
        EXPECT_FALSE(Allows(other, step.type)) << "another tile";
      }
    }
    EXPECT_FALSE(AllowsApplying());
    drawing.PlaceRoad(step.allowed, true, true);
  }
  EXPECT_EQ(oneWay->CurrentState(), OneWay::NoticeDirectionArrowText);
  // The same tile and type are refused here and allowed after the tap, so the text stands between
  // placing and turning.
  EXPECT_FALSE(Allows(one3, RoadType::OneWayRoad)) << "read first";
  oneWay->TextDismissed();
  EXPECT_EQ(oneWay->CurrentState(), OneWay::TapRoadText);
  EXPECT_TRUE(Allows(one3, RoadType::OneWayRoad));
  EXPECT_FALSE(Allows(one2, RoadType::OneWayRoad));
  drawing.PlaceRoad(one3, true, true);  // a tap on a placed one-way tile turns it
  EXPECT_EQ(oneWay->CurrentState(), OneWay::RotateText);
  ASSERT_NE(drawing.GetRoadPreview(one3), nullptr) << "turned, not taken away";
  oneWay->TextDismissed();
  EXPECT_EQ(oneWay->CurrentState(), OneWay::SelectRegularRoad);
  drawing.SetRoadType(RoadType::Road);
  EXPECT_EQ(oneWay->CurrentState(), OneWay::PlaceRegularRoad);
  EXPECT_TRUE(Allows(regular, RoadType::Road));
  EXPECT_FALSE(Allows(regular, RoadType::OneWayRoad));
  // The column's tiles stay closed to the regular type, so the turned tile cannot be replaced by
  // it.
  EXPECT_FALSE(Allows(one3, RoadType::Road));
  drawing.PlaceRoad(regular, true, true);
  for (OneWay next : {OneWay::ConnectRegularRoadsText, OneWay::NiftyRoadNetworksText, OneWay::DeadEndText,
                      OneWay::ApplyChangesText}) {
    EXPECT_EQ(oneWay->CurrentState(), next);
    EXPECT_FALSE(Allows(regular.WithOffset(1, 0), RoadType::Road)) << "no tile during the texts";
    EXPECT_EQ(AllowsApplying(), next == OneWay::ApplyChangesText);
    // Tapping the last text away would finish the tutorial here, before the roads are applied
    // below.
    if (next != OneWay::ApplyChangesText) oneWay->TextDismissed();
  }
  drawing.ApplyRoads();
  EXPECT_TRUE(oneWay->IsCompleted());
  for (const GridIndex& tile : {one1, one2, one3, regular}) EXPECT_NE(Town().RoadsGrid().GetRoad(tile), nullptr);
}

TEST_F(OneWayRoadsTest, OneWayTilesCountInOrderAndOnlyTheThirdTilesTurnCounts) {
  BeginAndDraw();
  const GridIndex one1 = Tile(Data().OneWayRoad1Index()), one2 = Tile(Data().OneWayRoad2Index());
  const GridIndex one3 = Tile(Data().OneWayRoad3Index());
  struct Step {
    GridIndex tile;
    bool place;
    std::int32_t count;
  };
  // Drawing the second and third tiles counts 0 while the first is missing, and drawing the first
  // jumps to 3. Taking out the second drops to 1 although the third is still there; putting it
  // back gives 3, and taking out the third gives 2.
  const Step steps[] = {{one2, true, 0}, {one3, true, 0}, {one1, true, 3}, {one2, false, 1}, {one2, true, 3}, {one3, false, 2}};
  for (const Step& step : steps) {
    if (step.place) {
      // Placed straight on the process, which allows an order the tutorial's own filter would
      // refuse.
      process->PlaceRoad(step.tile, false, false);
    } else {
      process->RemoveRoad(step.tile);
    }
    EXPECT_EQ(Data().GetOneWayRoadsBuiltCount(), step.count) << step.tile.u << "," << step.tile.v;
    EXPECT_EQ(Data().HasBuiltOneWayRoads(), step.count == 3);
  }
  // A turn is recorded on the tile it hits, while HasRotatedOneWayRoad reads the third tile's
  // record.
  process->TryRotateRoad(one2, Direction::SW);
  EXPECT_FALSE(Data().HasRotatedOneWayRoad()) << "the second tile turned";
  EXPECT_FALSE(Data().HasBuiltRegularRoad());
}

TEST_F(OneWayRoadsTest, RemovingTheSecondTileGoesBackToIt) {
  OneWayRoadsTutorial& oneWay = BeginAndDraw();
  for (const BuildRoadIndex* index : {&Data().OneWayRoad1Index(), &Data().OneWayRoad2Index(), &Data().OneWayRoad3Index()}) {
    process->PlaceRoad(Tile(*index), true, true);
  }
  ASSERT_EQ(oneWay.CurrentState(), OneWay::NoticeDirectionArrowText);
  // The third tile keeps its preview, so this shows that a gap in front of it brings back the step
  // for the second tile.
  process->RemoveRoad(Tile(Data().OneWayRoad2Index()));
  EXPECT_EQ(Data().GetOneWayRoadsBuiltCount(), 1);
  EXPECT_EQ(oneWay.CurrentState(), OneWay::PlaceOneWayRoad2);
}

TEST_F(OneWayRoadsTest, TurningTheTileBeforeReadingTheArrowTextGoesStraightToTheRotateText) {
  OneWayRoadsTutorial& oneWay = BeginAndDraw();
  for (const BuildRoadIndex* index : {&Data().OneWayRoad1Index(), &Data().OneWayRoad2Index(), &Data().OneWayRoad3Index()}) {
    process->PlaceRoad(Tile(*index), true, true);
  }
  ASSERT_EQ(oneWay.CurrentState(), OneWay::NoticeDirectionArrowText);
  // The arrow text has not been tapped away, so the state must follow the turn rather than wait
  // for that tap.
  process->TryRotateRoad(Tile(Data().OneWayRoad3Index()), Direction::SW);
  EXPECT_TRUE(Data().HasRotatedOneWayRoad());
  EXPECT_EQ(oneWay.CurrentState(), OneWay::RotateText);
}

TEST_F(OneWayRoadsTest, ChoosingTheRegularRoadTooEarlyAsksForTheOneWayTypeAgain) {
  OneWayRoadsTutorial& oneWay = BeginAndDraw();
  process->PlaceRoad(Tile(Data().OneWayRoad1Index()), true, true);
  ASSERT_EQ(oneWay.CurrentState(), OneWay::PlaceOneWayRoad2);
  // One tile is drawn by now. The chosen type is looked at before the count, so the type is asked
  // for first, and choosing it again resumes at the second tile.
  process->SetRoadType(RoadType::Road);
  EXPECT_EQ(oneWay.CurrentState(), OneWay::SelectOneWayRoad);
  process->SetRoadType(RoadType::OneWayRoad);
  EXPECT_EQ(oneWay.CurrentState(), OneWay::PlaceOneWayRoad2);
  process->Cancel();
  EXPECT_EQ(oneWay.CurrentState(), OneWay::OpenRoadsPopup) << "the drawing ended unapplied";
  EXPECT_EQ(Data().GetOneWayRoadsBuiltCount(), 0);
}

}  // namespace
}  // namespace isle
