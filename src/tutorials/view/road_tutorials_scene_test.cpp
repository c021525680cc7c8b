// The road drawing tutorials in the game scene as a player meets them. The drag-roads one: a text,
// the roads button, the road type, the hand dragging along a strip of five tiles (one drag draws
// them), four texts and a goodbye (drag-roads-tutorial-*.png). The one-way-roads one: two texts, the
// roads button, the one-way type, three taps down a column, the arrow, a tap that turns the last
// tile, the regular road beside them, three texts and the apply button (one-way-roads-tutorial-*.png).
// Screenshots go to the screenshot folder.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/testing/taps.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/citylife/roads/road_layer.h"
#include "src/citylife/roads/road_preview.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/citylife/roads/roads_manager.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/geometry/direction.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/tutorials/model/roads/drag_roads_tutorial.h"
#include "src/tutorials/model/roads/one_way_roads_tutorial.h"
#include "src/tutorials/model/tutorial.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/model/tutorial_properties.h"
#include "src/tutorials/testing/tutorial_overlay.h"
#include "src/tutorials/view/tutorial_dragging_cursor.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle {
namespace {

using testing::FindInScene;

// Plays a whole game with a scripted finger: script places presses on numbered frames, Run moves
// the clock, and the frames are drawn off screen. The constructor and destructor set and put back
// the process-wide state, so one test does not leak into the next. OpenGame has to come first,
// because model, hud, tutorials and islandView are null until then.
class RoadTutorialsSceneTest : public ::testing::Test {
 protected:
  RoadTutorialsSceneTest() {
    // A fixed seed, so the engine's random draws are the same on every run.
    engine::Random::InitState(11);
    // The system's language is set to English before Localization starts over, so the texts do not
    // depend on the machine's own language.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    GameScenes::Register();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Polling hangs on the clock's loop, so scripted input moves on as the clock plays; otherwise
    // time would pass with the presses unread.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    renderer = engine::OffscreenRenderer::Create(1280, 720);
    frames = std::make_unique<engine::FrameRenderer>(clock.loop, *renderer);
  }
  ~RoadTutorialsSceneTest() override {
    // The game goes first, while the input and the localization are still set up. The model is
    // null when a test ended before OpenGame made one.
    if (model) model->Release();
    // The script is a member and dies with the fixture, so the static input must not keep pointing
    // to it.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    engine::SortingLayer::SetLayers({"Default"});
    // A static switch: a test that fails in the middle of a tutorial would otherwise leave the
    // next one with hidden buildings.
    IsometricGridView::SetTilesHidden(false);
    SystemLocale::ResetForTests();
    Localization::ResetForTests();
  }

  // A town past its first session with every other tutorial seen; prepare readies the played one.
  void OpenGame(TutorialType played, const std::function<void(Game&)>& prepare) {
    clock.Start();
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
    model = std::make_shared<Model>(clock.clock());
    // The storage is filled before StartGame, so the game starts with these flags already in
    // place.
    StorageDictionary root = model->GetStorageController().GameRoot();
    testing::MarkFirstSessionGuided(root);
    testing::MarkFeatureTutorialsGuided(root);
    // Has to follow the two helpers: they mark the tutorials as seen, and this takes the played
    // one out again. Entries are keyed by the tutorial type's number written as text.
    root.GetStorageDict(Game::TutorialManagerKey)
        .GetStorageDict(TutorialManager::TutorialsKey)
        .GetStorageDict(std::to_string(static_cast<std::int32_t>(played)))
        .Set(TutorialBase::IsCompletedKey, false);
    Game& game = model->StartGame();
    // Runs on the started game but before its scene is loaded, so what the tutorial waits for is
    // already fulfilled when the views come up.
    prepare(game);
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIslandShows(clock);
    Run(6);
    // The level-ups' popups out of the way; the tutorial's welcome waits for them.
    for (int i = 0, quiet = 0; i < 200 && quiet < 3; ++i) {
      // Ends after three rounds in a row without a popup, which is 1.5 seconds of quiet; a single
      // quiet round could be the gap between two popups. A popup sets the count back to zero, and
      // 200 rounds, 100 seconds of play, are the limit.
      Run(0.5);
      if (!GetGame().PopupManager().IsShowingPopup()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      GetGame().PopupManager().CloseAllPopups(true);
    }
    hud = FindInScene<HUDView>(GameScenes::Game);
    tutorials = FindInScene<TutorialManagerView>(GameScenes::Game);
    islandView = FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
  }

  Game& GetGame() { return *model->GetGame(); }
  Island& CurrentIsland() { return *dynamic_cast<Island*>(GetGame().IslandsManager().CurrentIsland()); }
  RoadBuilderProcess* Process() { return CurrentIsland().RoadBuilder()->CurrentProcess(); }
  void Run(double seconds) {
    // Plays 30 frames a second, and the 0.5 rounds to the nearest frame: Run(0.5) plays 15 and
    // Run(1.0 / 30) plays 1. Without it, a product a hair under a whole number would lose a frame.
    for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) clock.Play(1.0 / 30);
  }
  // Null when no tutorial is active or when it is of another type, so it shows the end of a
  // tutorial as well as its start.
  template <class TTutorial>
  TTutorial* RunningAs() {
    return dynamic_cast<TTutorial*>(GetGame().TutorialManager().ActiveTutorial());
  }
  RoadSelectionPopup* RoadPopup() {
    auto* popups = FindInScene<PopupManagerView>(GameScenes::Game);
    // The top popup alone counts: a road selection with another popup over it gives null.
    return popups != nullptr ? dynamic_cast<RoadSelectionPopup*>(popups->TopPopup()) : nullptr;
  }
  const TutorialManagerView::SceneObjects& Overlay() const { return tutorials->Objects(); }
  bool SpotHolds(engine::Vector2 point) const {
    // Without a shown mask, or with a mask that has no spot, no point is inside. A point on the
    // edge of the spot counts as inside.
    if (!Overlay().mask->IsShown() || !Overlay().mask->Spot().has_value()) return false;
    const auto& spot = *Overlay().mask->Spot();
    return spot.min.x <= point.x && point.x <= spot.max.x && spot.min.y <= point.y && point.y <= spot.max.y;
  }
  bool SpotHolds(const engine::Component* component) const {
    // Asks for the middle of the component, not for its whole area.
    return component != nullptr && SpotHolds(engine::testing::Centre(component));
  }
  std::string ShownText() const {
    // Empty when no dialog is up, so a comparison with a real text fails instead of reading a
    // missing request.
    return Overlay().dialog->Shown().has_value() ? Localization::Translate(Overlay().dialog->Shown()->BodyText()) : std::string();
  }
  void TapAt(engine::Vector2 at) {
    // Down on one frame and up on the next, too short to count as the long press that starts a
    // drag. The half second after it plays 15 frames, which takes in both.
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Run(0.5);
  }
  void Tap(const engine::Component* component) { TapAt(engine::testing::Centre(component)); }
  void Continue() {
    LumoButton* button = testing::DialogButtonWhenReady(Overlay(), [this] { Run(0.1); });
    ASSERT_NE(button, nullptr);
    Tap(button);
  }
  void RunUntilDialog(double seconds) {
    // Two rounds to the second, so RunUntilDialog(5) tries ten times. It ends quietly when no
    // dialog comes; the check after it in the test has to notice.
    for (int i = 0; i < static_cast<int>(seconds * 2) && !Overlay().dialog->IsShown(); ++i) Run(0.5);
  }
  // The middle of a tile on the screen.
  engine::Vector2 ScreenOf(const GridIndex& index) const {
    // The tile is treated as an area of one by one and located on screen as the camera stands now,
    // so the result goes stale when the camera moves.
    const std::optional<TutorialTarget::ScreenRect> rect =
        TutorialTarget::OnIsland(*islandView, GridArea(index, GridSize(1, 1))).locate();
    // A tile that cannot be located gives a point off the picture, so a tap there hits no tile.
    if (!rect) return {-1, -1};
    return {(rect->min.x + rect->max.x) / 2, (rect->min.y + rect->max.y) / 2};
  }
  static float Distance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
  void Shot(const char* name) { ASSERT_TRUE(renderer->Screenshot(shots / name)); }

  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  // Members are destroyed in reverse order, so frames goes before the renderer and the clock whose
  // loop it was built on.
  std::unique_ptr<engine::OffscreenRenderer> renderer;
  std::unique_ptr<engine::FrameRenderer> frames;
  std::shared_ptr<Model> model;
  HUDView* hud = nullptr;
  TutorialManagerView* tutorials = nullptr;
  BaseIslandView* islandView = nullptr;
  engine::testing::ScreenshotFolder shots;
};

TEST_F(RoadTutorialsSceneTest, DragRoadsLeadsOneDragAlongAStripOfFiveAndRefusesEveryOtherTile) {
  OpenGame(TutorialType::DragRoads, [](Game& game) {
    XPLevel& levels = game.XPLevel();
    const std::int32_t level = game.Properties().TutorialManagerProperties().DragRoadsTutorialProperties().Level();
    // Earns the difference and not the full amount: if the level needs 500 points, say, and the
    // player has 120, then 380 are added and the level is just reached.
    game.Balance().EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(level) - levels.CurrentXP()),
                                  CurrenciesEarnedReason::Unknown);
    testing::CollectReachedLevels(game);
  });
  ASSERT_NE(tutorials, nullptr);
  DragRoadsTutorial* drag = RunningAs<DragRoadsTutorial>();
  ASSERT_NE(drag, nullptr) << "the player has reached its level";
  RunUntilDialog(5);
  EXPECT_EQ(drag->CurrentState(), DragRoadsTutorialState::WelcomeText);
  EXPECT_EQ(ShownText(), Localization::Translate(Localization::Key("tutorial_lumo6_roads_hey_show_little_trick")));
  Shot("drag-roads-tutorial-welcome.png");
  Continue();

  ASSERT_EQ(drag->CurrentState(), DragRoadsTutorialState::OpenRoadsPopup);
  ASSERT_NE(hud->Objects().roadsButton, nullptr);
  EXPECT_TRUE(SpotHolds(hud->Objects().roadsButton));
  EXPECT_TRUE(Overlay().pointer->IsShown());
  Shot("drag-roads-tutorial-roads-button.png");
  Tap(hud->Objects().roadsButton);
  Run(0.5);
  RoadSelectionPopup* popup = RoadPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(Process(), nullptr);

  // Another type chosen first: the hand goes to the road.
  popup->SelectRoadType(RoadType::Path);
  Run(0.5);
  ASSERT_EQ(drag->CurrentState(), DragRoadsTutorialState::SelectDragRoad);
  ASSERT_NE(popup->TryGetButton(RoadType::Road), nullptr);
  // The view lights the button's own tutorial area when it has one, so the test asks whether the
  // button's middle is in the spot and not whether the two rectangles match.
  EXPECT_TRUE(SpotHolds(popup->TryGetButton(RoadType::Road)));
  EXPECT_TRUE(IsometricGridView::TilesHidden()) << "the buildings make way for the drawing";
  Shot("drag-roads-tutorial-select-road.png");
  Tap(popup->TryGetButton(RoadType::Road));
  ASSERT_EQ(drag->CurrentState(), DragRoadsTutorialState::PlaceDragRoad);
  EXPECT_EQ(Process()->CurrentRoadType(), RoadType::Road);

  Run(1);  // the camera settles on the strip
  const DragRoadsTutorialData& data = *drag->TutorialData();
  std::vector<GridIndex> tiles;
  // Copied out, because the list is still read after the tutorial has ended, when data, a
  // reference into the tutorial, should no longer be used.
  for (const BuildRoadIndex& index : data.BuildRoadIndices()) tiles.push_back(index.GridArea().Index());
  TutorialDraggingCursor* cursor = Overlay().draggingCursor;
  ASSERT_NE(cursor, nullptr);
  ASSERT_TRUE(cursor->IsShown());
  EXPECT_FALSE(Overlay().pointer->IsShown()) << "the dragging hand, not the pointing one";
  for (const GridIndex& tile : tiles) EXPECT_TRUE(SpotHolds(ScreenOf(tile))) << "the whole strip is lit";
  // The hand starts on the first tile and ends each loop on the last.
  std::optional<engine::Vector2> start, end;
  bool held = false;
  // Watches the hand frame by frame for 140 frames, about 4.7 seconds, and picks its samples by
  // the loop's own time, since the loop may be at any point when the watching begins.
  for (int i = 0; i < 140; ++i) {
    Run(1.0 / 30);
    const TutorialDragLoop& loop = cursor->Loop();
    // The hand has no tip on some frames, and those are passed over.
    if (!cursor->Tip()) continue;
    // Later samples replace earlier ones, so the last one inside the window is kept.
    if (loop.Time() > 0.1f && loop.Time() < 0.4f) start = cursor->Tip();
    if (loop.Time() > 3.2f && loop.Time() < 3.5f) end = cursor->Tip();
    // The window is 0.2 seconds wide, about six frames; the flag makes the checks and the
    // screenshot happen once.
    if (!held && loop.Time() > 1.0f && loop.Time() < 1.2f) {
      held = true;
      EXPECT_EQ(cursor->GetParts().handCursor->CurrentState(), CursorState::Hold);
      EXPECT_GT(cursor->GetParts().clock->Fill(), 0.4f);
      Shot("drag-roads-tutorial-drag-hold.png");
    }
  }
  // Both windows must have been met, or the distances below would read an empty optional.
  ASSERT_TRUE(start && end);
  EXPECT_LT(Distance(*start, ScreenOf(tiles.front())), 4);
  EXPECT_LT(Distance(*end, ScreenOf(tiles.back())), 4);
  Shot("drag-roads-tutorial-drag.png");

  // Beside the strip and further along it the taps draw nothing.
  TapAt(ScreenOf(tiles.front().WithOffset(1, 0)));
  // The strip has to begin at its first tile, so a tap on the third one must be refused although
  // it lies inside the lit spot.
  TapAt(ScreenOf(tiles[2]));
  EXPECT_EQ(Process()->GetRoadPreview(tiles.front().WithOffset(1, 0)), nullptr) << "outside the spot";
  EXPECT_EQ(Process()->GetRoadPreview(tiles[2]), nullptr) << "not the tile due next";
  ASSERT_EQ(drag->CurrentState(), DragRoadsTutorialState::PlaceDragRoad);

  // One drag: held on the first tile past the long press, then along the strip.
  script.Press(script.frame(), ScreenOf(tiles.front()));
  // No release is scripted yet, so the finger stays down for these 15 frames, which turns the
  // press into a drag.
  Run(0.5);
  EXPECT_TRUE(Process()->IsDragging());
  // Starts at 1 because the finger is already on the first tile. Each further tile gets its own
  // move and three frames, so the drag passes over it and does not jump from the first tile to the
  // last.
  for (std::size_t i = 1; i < tiles.size(); ++i) {
    script.Move(script.frame(), ScreenOf(tiles[i]));
    Run(0.1);
  }
  script.Release(script.frame(), ScreenOf(tiles.back()));
  Run(0.5);
  // Before the apply the drawn roads are looked for in the process's preview; after it, at the end
  // of the test, in the island's RoadsGrid.
  for (const GridIndex& tile : tiles) EXPECT_NE(Process()->GetRoadPreview(tile), nullptr) << tile.ToString();
  ASSERT_EQ(drag->CurrentState(), DragRoadsTutorialState::DrawFastAndEasyText);
  EXPECT_FALSE(cursor->IsShown());
  Shot("drag-roads-tutorial-drawn.png");

  // Each entry is the state expected after the tap, so the list begins with the second text: the
  // first is already showing.
  for (DragRoadsTutorialState next :
       {DragRoadsTutorialState::WorksOnAllTypesOfPathsText, DragRoadsTutorialState::EvenWorksForDemolishText,
        DragRoadsTutorialState::IllLeaveYouToItText, DragRoadsTutorialState::ByeText}) {
    Continue();
    EXPECT_EQ(drag->CurrentState(), next);
  }
  Shot("drag-roads-tutorial-bye.png");
  Continue();
  // Looked up anew, since drag points to a tutorial that has just ended.
  EXPECT_EQ(RunningAs<DragRoadsTutorial>(), nullptr);
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::DragRoads));
  EXPECT_FALSE(IsometricGridView::TilesHidden()) << "the buildings are back";
  EXPECT_FALSE(Overlay().mask->IsShown());
  // The drawing is the player's again.
  ASSERT_NE(RoadPopup(), nullptr);
  // The tutorial ends with the road selection still open and the strip not yet applied, so the
  // apply is an ordinary tap that shows the drawing survived the tutorial.
  Tap(RoadPopup()->ApplyButtonTutorialMask());
  Run(0.5);
  for (const GridIndex& tile : tiles) EXPECT_NE(CurrentIsland().RoadsGrid().GetRoad(tile), nullptr) << tile.ToString();
}

TEST_F(RoadTutorialsSceneTest, OneWayRoadsLeadsThreeTapsATurnAndARegularRoadThenTheApply) {
  // This tutorial waits for the road type to be unlocked and not for a level, so that is the one
  // thing to prepare.
  OpenGame(TutorialType::OneWayRoads, [](Game& game) { game.RoadsManager().UnlockRoadType(RoadType::OneWayRoad); });
  ASSERT_NE(tutorials, nullptr);
  OneWayRoadsTutorial* oneWay = RunningAs<OneWayRoadsTutorial>();
  ASSERT_NE(oneWay, nullptr) << "one-way roads are unlocked";
  using State = OneWayRoadsTutorialState;
  RunUntilDialog(5);
  EXPECT_EQ(oneWay->CurrentState(), State::WelcomeText);
  Continue();
  ASSERT_EQ(oneWay->CurrentState(), State::UnlockedNewFeatureText);
  EXPECT_NE(ShownText().find(Localization::Translate(Localization::Key("one_way_roads"))), std::string::npos) << ShownText();
  Shot("one-way-roads-tutorial-unlocked.png");
  Continue();

  ASSERT_EQ(oneWay->CurrentState(), State::OpenRoadsPopup);
  EXPECT_TRUE(SpotHolds(hud->Objects().roadsButton));
  Tap(hud->Objects().roadsButton);
  Run(0.5);
  RoadSelectionPopup* popup = RoadPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(oneWay->CurrentState(), State::SelectOneWayRoad);
  ASSERT_NE(popup->TryGetButton(RoadType::OneWayRoad), nullptr);
  EXPECT_TRUE(SpotHolds(popup->TryGetButton(RoadType::OneWayRoad)));
  Shot("one-way-roads-tutorial-select.png");
  Tap(popup->TryGetButton(RoadType::OneWayRoad));
  ASSERT_EQ(oneWay->CurrentState(), State::PlaceOneWayRoad1);

  const OneWayRoadsTutorialData& data = *oneWay->TutorialData();
  // The four indices are copied by value, as the last loop reads them once the tutorial is over.
  const GridIndex one1 = data.OneWayRoad1Index().GridArea().Index();
  const GridIndex one2 = data.OneWayRoad2Index().GridArea().Index();
  const GridIndex one3 = data.OneWayRoad3Index().GridArea().Index();
  const GridIndex regular = data.RegularRoadIndex().GridArea().Index();
  Run(1);
  EXPECT_TRUE(SpotHolds(ScreenOf(one1)));
  ASSERT_TRUE(Overlay().pointer->Tip().has_value());
  EXPECT_LT(Distance(*Overlay().pointer->Tip(), ScreenOf(one1)), 4) << "the hand on the first tile";
  Shot("one-way-roads-tutorial-tap-first.png");
  // Out of turn on purpose: the second tile is tapped while the first is due, and must stay empty.
  TapAt(ScreenOf(one2));
  EXPECT_EQ(Process()->GetRoadPreview(one2), nullptr) << "not the tile due";
  // Pairs a tile with the state expected after its tap: one1 brings PlaceOneWayRoad2, one2 brings
  // PlaceOneWayRoad3, and one3 ends the placing.
  for (const auto& [tile, next] : {std::pair{one1, State::PlaceOneWayRoad2}, std::pair{one2, State::PlaceOneWayRoad3},
                                   std::pair{one3, State::NoticeDirectionArrowText}}) {
    // The camera scrolls to the tile of each step, so it gets a second to settle before ScreenOf
    // is asked; a point taken earlier would miss the tile.
    Run(1);
    TapAt(ScreenOf(tile));
    ASSERT_NE(Process()->GetRoadPreview(tile), nullptr) << tile.ToString();
    ASSERT_EQ(oneWay->CurrentState(), next);
  }
  Run(1);
  EXPECT_FALSE(Overlay().pointer->IsShown()) << "the arrow is to be looked at";
  Shot("one-way-roads-tutorial-arrow.png");
  const RoadLayer* layer = Process()->GetRoadPreview(one3)->GetOneWayRoadLayer();
  ASSERT_NE(layer, nullptr);
  // Kept by value, because the tap on the tile may change the layer or replace it; after the tap
  // the preview and its layer are fetched again.
  const Direction before = layer->MoveDirection();
  Continue();
  ASSERT_EQ(oneWay->CurrentState(), State::TapRoadText);
  Run(1);
  TapAt(ScreenOf(one3));
  ASSERT_EQ(oneWay->CurrentState(), State::RotateText);
  // Checks that the direction has changed, not which way it points now.
  EXPECT_NE(Process()->GetRoadPreview(one3)->GetOneWayRoadLayer()->MoveDirection(), before) << "turned";
  Shot("one-way-roads-tutorial-turned.png");
  Continue();

  ASSERT_EQ(oneWay->CurrentState(), State::SelectRegularRoad);
  EXPECT_TRUE(SpotHolds(popup->TryGetButton(RoadType::Road)));
  Tap(popup->TryGetButton(RoadType::Road));
  ASSERT_EQ(oneWay->CurrentState(), State::PlaceRegularRoad);
  Run(1);
  TapAt(ScreenOf(regular));
  ASSERT_NE(Process()->GetRoadPreview(regular), nullptr);
  ASSERT_EQ(oneWay->CurrentState(), State::ConnectRegularRoadsText);
  Run(1);
  // The spot has grown from a single tile to the tutorial's area, so the three one-way tiles and
  // the regular one have to be inside it together.
  for (const GridIndex& tile : {one1, one2, one3, regular}) EXPECT_TRUE(SpotHolds(ScreenOf(tile))) << "the whole area";
  Shot("one-way-roads-tutorial-connect.png");
  Continue();
  ASSERT_EQ(oneWay->CurrentState(), State::NiftyRoadNetworksText);
  Continue();
  ASSERT_EQ(oneWay->CurrentState(), State::DeadEndText);
  Shot("one-way-roads-tutorial-dead-end.png");
  Continue();
  ASSERT_EQ(oneWay->CurrentState(), State::ApplyChangesText);
  EXPECT_TRUE(SpotHolds(popup->ApplyButtonTutorialMask()));
  Shot("one-way-roads-tutorial-apply.png");
  // Here the apply is the tutorial's last step: the one tap builds the roads and ends the
  // tutorial, where the drag tutorial was over before its apply.
  Tap(popup->ApplyButtonTutorialMask());
  Run(0.5);
  EXPECT_EQ(RunningAs<OneWayRoadsTutorial>(), nullptr);
  EXPECT_TRUE(GetGame().TutorialManager().IsTutorialFinished(TutorialType::OneWayRoads));
  // The regular road is applied along with the one-way ones, so all four tiles are looked up on
  // the island's own grid.
  for (const GridIndex& tile : {one1, one2, one3, regular}) {
    EXPECT_NE(CurrentIsland().RoadsGrid().GetRoad(tile), nullptr) << tile.ToString();
  }
  EXPECT_FALSE(Overlay().dialog->IsShown());
}

}  // namespace
}  // namespace isle
