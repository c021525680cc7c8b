// Taps over an island walk the input chain (road builder, expansions, grid view) and reach the
// object under the pointer through its view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/ui/testing/world_input_fixture.h"
#include "src/core/input_filters/input_filters.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/view_test_island.h"
#include "src/grid/view/grid_object_view.h"
#include "src/builder/building_renderer/grid_tile_view.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/input/input_disable_request_handler.h"

namespace isle {
namespace {

constexpr int kGridObjectsLayer = 8;

// Writes "name event" into a journal shared with the other handlers before it answers, so the
// journal shows who was asked and in what order, not who took the event.
class RecordingHandler final : public IIslandPointerHandler {
 public:
  RecordingHandler(IslandPointerHandlerPriority priority, std::string name, std::vector<std::string>& journal)
      : _priority(priority), _name(std::move(name)), _journal(journal) {}
  IslandPointerHandlerPriority Priority() const override { return _priority; }
  bool AllowWhileBlocked() const override { return allowWhileBlocked; }
  bool HandlePointerClick(engine::PointerEventData&) override { return Record("click"); }
  bool HandlePointerDown(engine::PointerEventData&) override { return Record("down"); }
  bool HandlePointerUp(engine::PointerEventData&) override { return Record("up"); }
  bool HandleDrag(engine::PointerEventData&) override { return Record("drag"); }

  bool takes = false;
  bool allowWhileBlocked = false;

 private:
  bool Record(const char* what) {
    _journal.push_back(_name + " " + what);
    return takes;
  }
  IslandPointerHandlerPriority _priority;
  std::string _name;
  std::vector<std::string>& _journal;
};

// Lets the player touch the grid but refuses the one building that refused points to, compared by
// address. While refused is null, no building is refused.
class TutorialFilter final : public IBuildingInputFilter {
 public:
  bool CanInteractWithGrid() override { return true; }
  bool CanInteractWithBuilding(IGridObject& gridObject) override { return &gridObject != refused; }
  const IGridObject* refused = nullptr;
};

// Builds a small island with one house on tile (1, 1), an input over it, a grid view, and two
// recording handlers that stand before the grid view in the chain. Both handlers decline events
// until a test sets takes.
class IslandInputTest : public engine::testing::WorldInputFixture {
 protected:
  void SetUp() override {
    WorldInputFixture::SetUp();
    // Must come before IslandInput::Initialize, which looks the layer up by this name once and
    // keeps the id.
    engine::LayerMask::SetLayerName(kGridObjectsLayer, IslandInput::GridObjectsLayerName);
    island = std::make_unique<testing::ViewTestIsland>(StorageDictionary(), testing::UniformSetup(8, 8));

    engine::GameObject* root = engine::GameObject::Create("Island View");
    // Wide enough to lie under every point the tests tap, so a tap beside the house still reaches
    // the input.
    root->AddComponent<engine::BoxCollider2D>()->SetSize({100000, 100000});
    input = root->AddComponent<IslandInput>();
    input->SetSceneObjects(raycaster, eventSystem);
    input->Initialize(*handler, mask);
    // The grid view stands so that tile (1, 1) lies in the middle of the screen.
    engine::GameObject* gridObject = engine::GameObject::Create("Grid", root->transform());
    // Tile (1, 1) has one corner at local (0, -50) and the opposite one at (0, -100), so its
    // middle is (0, -75). Raising the grid by 75 brings that middle to height 0.
    gridObject->transform()->SetPosition({0, 75, 0});
    grid = gridObject->AddComponent<IsometricGridView>();
    dependencies.Templates = &templates;
    grid->Initialize(*island, filters, *input, dependencies, {grid});
    island->IsometricGrid().AddGridObject(house);

    road = std::make_unique<RecordingHandler>(IslandPointerHandlerPriority::RoadBuilder, "road", journal);
    expansions = std::make_unique<RecordingHandler>(IslandPointerHandlerPriority::ExpansionManager, "expansions", journal);
    // Registered out of order: the chain sorts them.
    input->RegisterPointerHandler(*expansions);
    input->RegisterPointerHandler(*road);
    // Marks in the journal when the press is announced, which shows its place relative to the
    // handlers.
    input->PointerDownEvent.Add([this](engine::PointerEventData&) { journal.push_back("pressed"); });
  }

  void TearDown() override {
    if (input != nullptr) {
      // The input keeps plain pointers to the handlers, so they leave it while they still exist.
      input->UnregisterPointerHandler(*road);
      input->UnregisterPointerHandler(*expansions);
    }
    engine::Destroy(input->gameObject());
    // Runs a frame after Destroy while handler and mask, which IslandInput::OnDestroy uses, are
    // still there.
    Run(1);
    WorldInputFixture::TearDown();
    // Layer names are static state and would otherwise carry over into other tests.
    engine::LayerMask::ResetNames();
  }

  // Over the middle of tile (1, 1), which the house stands on.
  void TapHouse() { TapAt({100, 50}); }
  // Sets the tap for the frame after those that earlier taps used, then runs four frames. The
  // first tap of a test is set for frame 1 and the second for frame 5.
  void TapAt(engine::Vector2 point) {
    Tap(_frame + 1, point);
    Run(4);
    _frame += 4;
  }
  int _frame = 0;

  std::unique_ptr<testing::ViewTestIsland> island;
  std::shared_ptr<InputDisableRequestHandler> handler = std::make_shared<InputDisableRequestHandler>();
  IslandInputLayerMask mask;
  InputFilters filters;
  GridTileViewTemplates templates;
  GridTileViewDependencies dependencies;
  // Declared before house, whose initializer uses it; members are built in the order of
  // declaration.
  testing::FakeTileProperties houseProperties{"house", {1, 1}};
  testing::TappableGridObject house{houseProperties, {1, 1}, "house"};
  IslandInput* input = nullptr;
  IsometricGridView* grid = nullptr;
  std::vector<std::string> journal;
  std::unique_ptr<RecordingHandler> road;
  std::unique_ptr<RecordingHandler> expansions;
};

// Three taps move the taker down the chain: first the road handler, then the expansions, then
// neither, so that the house gets the tap.
TEST_F(IslandInputTest, ATapWalksTheChainByPriorityAndTheFirstTakerEndsIt) {
  ASSERT_NE(grid->GetGridObjectView(&house), nullptr);
  road->takes = true;
  TapHouse();
  // The expansions are missing because the road handler ended each walk, yet "pressed" is there,
  // since the press event does not depend on who took it.
  EXPECT_EQ(journal, (std::vector<std::string>{"road down", "pressed", "road up", "road click"}));
  EXPECT_EQ(house.taps, 0);

  journal.clear();
  road->takes = false;
  expansions->takes = true;
  TapHouse();
  // The road handler now declines but is still listed, because it records before it answers.
  EXPECT_EQ(journal, (std::vector<std::string>{"road down", "expansions down", "pressed", "road up", "expansions up",
                                               "road click", "expansions click"}));
  EXPECT_EQ(house.taps, 0);

  // Nobody before the grid view takes it: the house's view does.
  journal.clear();
  expansions->takes = false;
  TapHouse();
  EXPECT_EQ(house.presses, 1);
  EXPECT_EQ(house.releases, 1);
  EXPECT_EQ(house.taps, 1);
  // The same journal as when the expansions took the tap; only the house's counters show that the
  // events went on to it this time.
  EXPECT_EQ(journal, (std::vector<std::string>{"road down", "expansions down", "pressed", "road up", "expansions up",
                                               "road click", "expansions click"}));
}

TEST_F(IslandInputTest, ATapBesideTheHouseReachesNoObject) {
  // This point is 50 across and 25 in height away from the one TapHouse uses.
  TapAt({150, 25});
  EXPECT_EQ(house.presses, 0);
  EXPECT_EQ(house.taps, 0);
  // Two handlers for each of down, up and click make six entries, and "pressed" makes the seventh.
  EXPECT_EQ(journal.size(), 7u);  // every handler was asked; the press was announced
}

// Covers both effects of disabling, the blocked chain and the mask without the grid objects'
// layer, then the filter that lets the grid view through, and last the return to normal.
TEST_F(IslandInputTest, WhileIslandInputIsDisabledOnlyHandlersAllowedWhileBlockedSeeTaps) {
  const InputDisableRequest dialog(InputDisableRequestSource::Dialog, InputHandlerFlags::Island);
  handler->RequestDisableInput(dialog);
  EXPECT_TRUE(input->PointerHandlersBlocked());
  EXPECT_FALSE(raycaster->eventMask().Contains(kGridObjectsLayer));
  // A second source asks for the same while the first request still stands; the layer must stay
  // out of the mask.
  handler->RequestDisableInput(InputDisableRequest(InputDisableRequestSource::Tutorial, InputHandlerFlags::Island));
  EXPECT_FALSE(mask.LayerMask().Contains(kGridObjectsLayer));

  expansions->allowWhileBlocked = true;
  TapHouse();
  // The road handler is skipped without being asked, while "pressed" still appears because the
  // press event ignores the block.
  EXPECT_EQ(journal, (std::vector<std::string>{"expansions down", "pressed", "expansions up", "expansions click"}));
  EXPECT_EQ(house.taps, 0);

  // A tutorial that lets the player touch the grid lets the grid view through.
  TutorialFilter tutorial;
  filters.RegisterInputFilter(tutorial);
  TapHouse();
  EXPECT_EQ(house.taps, 1);
  // ... but not to a building it refuses; the tap is then dropped.
  tutorial.refused = &house;
  TapHouse();
  EXPECT_EQ(house.taps, 1);
  // The filter is a local object and filters outlives it, so it is taken out before the test ends.
  filters.DeregisterInputFilter(tutorial);

  handler->RequestEnableInput(dialog);
  // A newly built request with the same source and flags withdraws the earlier one, so the caller
  // need not keep the object. Input counts as enabled here after both sources have withdrawn
  // theirs.
  handler->RequestEnableInput(InputDisableRequest(InputDisableRequestSource::Tutorial, InputHandlerFlags::Island));
  EXPECT_FALSE(input->PointerHandlersBlocked());
  EXPECT_TRUE(raycaster->eventMask().Contains(kGridObjectsLayer));
}

TEST_F(IslandInputTest, RegisteringTwiceKeepsOneEntry) {
  input->RegisterPointerHandler(*road);
  // The handler has to decline here: if it took the click, the walk would end at its first entry
  // and a second one would go unnoticed.
  road->takes = false;
  TapHouse();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "road click"), 1);
}

// Follows one object through removal, return and a move, and checks each time which view the grid
// view holds for it.
TEST_F(IslandInputTest, TheGridViewFollowsTheGridsObjects) {
  GridObjectView* view = grid->GetGridObjectView(&house);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject()->name(), "house (1,1)");
  // The object's move carries its view.
  island->IsometricGrid().RemoveGridObject(house);
  EXPECT_EQ(grid->GetGridObjectView(&house), nullptr);
  grid->HideGridObject(house);  // logged: no view
  Run(1);
  island->IsometricGrid().AddGridObject(house);
  house.MoveTo({3, 2});
  // Fetched again, because the view found at the start went with the object's removal.
  view = grid->GetGridObjectView(&house);
  ASSERT_NE(view, nullptr);
  // Each step in U adds 50 to x and each step in V takes 50 away, while both lower y by 25 from a
  // start of -50. For (3, 2) that gives x = 50 * (3 - 2) = 50 and y = -50 - 25 * (3 + 2) = -175.
  EXPECT_FLOAT_EQ(view->transform()->localPosition().x, 50);
  EXPECT_FLOAT_EQ(view->transform()->localPosition().y, -175);
  TapHouse();
  EXPECT_EQ(house.taps, 0);  // it left tile (1, 1)
}

TEST(IsometricGridViewCoordinates, PointsIndicesAndSortingOrders) {
  EXPECT_EQ(IsometricGridView::GridPointToLocalPosition({0, 0}), (engine::Vector3{0, -50, 0}));
  EXPECT_EQ(IsometricGridView::GridPointToLocalPosition({1, 0}), (engine::Vector3{50, -75, 0}));
  EXPECT_EQ(IsometricGridView::GridPointToLocalPosition({0, 1}), (engine::Vector3{-50, -75, 0}));
  EXPECT_EQ(IsometricGridView::GridIndexToLocalPosition(3, 2), (engine::Vector3{50, -175, 0}));
  // The two directions are not inverses: index (0, 0) is placed at (0, -50), but that position
  // reads back as (1, 1). Reading leaves out the offset of -50, so U + V = 50 / 25 = 2 and U - V =
  // 0.
  EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex({0, -50, 0}), (GridIndex{1, 1}));
  EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex({0, -60, 0}), (GridIndex{1, 1}));
  // U and V are both 40 / 50 = 0.8 here, which rounds down to tile 0; at -60 they are 1.2, which
  // gives tile 1.
  EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex({0, -40, 0}), (GridIndex{0, 0}));
  // U + V = 150 / 25 = 6 and U - V = 50 / 50 = 1 give the point (3.5, 2.5), the middle of tile (3,
  // 2).
  EXPECT_EQ(IsometricGridView::LocalPositionToGridIndex({50, -150, 0}), (GridIndex{3, 2}));
  const GridPoint back = IsometricGridView::LocalPositionToGridPoint({0, -50, 0});
  EXPECT_FLOAT_EQ(back.U, 1);
  EXPECT_FLOAT_EQ(back.V, 1);
  EXPECT_EQ(IsometricGrid::GetSortingOrder(GridIndex{10, 5}, GridSize{2, 2}), 130);
  EXPECT_EQ(IsometricGrid::GetSortingOrder(GridPoint{10.5f, 5.5f}, GridSize{1, 1}), 150);
}

}  // namespace
}  // namespace isle
