// The road drawing played in the game scene by scripted input: the heads-up display's roads button
// opens it, a held press and a drag lay six tiles, apply places them. ISLE_ROADS_SCREENSHOTS names a
// folder for pictures of the toolbar with the previews and of the drawn road.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/builder/road_builder/road_builder_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/roads/road.h"
#include "src/citylife/roads/road_preview.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/citylife/roads/views/road_preview_view.h"
#include "src/citylife/roads/views/road_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "src/builder/building_renderer/grid_object_renderer.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/scene_steps.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/view/overlays/buildable_tiles_grid_overlay.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/testing/kit_styles.h"
#include "src/builder/road_builder/i_road_builder_input_filter.h"
#include "src/core/input_filters/input_filters.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currencies.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_body.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/services/localization/localization.h"
#include "src/core/testing/new_game_scene.h"

namespace isle {
namespace {

using testing::FindInScene;

class RoadBuilderSceneTest : public ::testing::Test {
 public:
  RoadBuilderSceneTest() {
    GameScenes::Register();
    currencyViews->Initialize();
    roadPictures->Initialize();
    roadSettings->Initialize();
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  }
  ~RoadBuilderSceneTest() override {
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    if (model) model->Release();
  }

  void OpenGame() {
    clock.Start();
    model = std::make_shared<Model>(clock.clock());
    // A town past its first session: the advisor would hold the display and the input.
    isle::testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    model->StartGame();
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    testing::StepUntilIdle(clock);
    // The first visit's introduction, after which the town stands still.
    Play(200);
    islandView = FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    ASSERT_NE(islandView, nullptr);
    island = dynamic_cast<Island*>(islandView->Island());
    ASSERT_NE(island, nullptr);
  }
  Game& GetGame() { return *model->GetGame(); }
  Currencies GetWallet() { return GetGame().Balance().GetCurrentBalance(); }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) clock.Play(1.0 / 30);
  }
  static engine::Vector2 Centre(const engine::Component& component) {
    const auto corners = component.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  void TapAt(engine::Vector2 at) {
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Play(4);
  }
  engine::Vector2 ScreenOf(const GridIndex& index) const {
    const engine::Camera* camera = islandView->CameraOperatorView()->CameraToOperate();
    // The picking point of a position is one tile on from the point it was made from.
    const engine::Vector3 world = islandView->IsometricGridView()->GridPointToWorldPosition(
        GridPoint(static_cast<float>(index.u) - 0.5f, static_cast<float>(index.v) - 0.5f));
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // Six free tiles in a row along u, all well inside the screen, clear of the bars and the toolbar.
  std::optional<std::vector<GridIndex>> FindFreeRow(const RoadBuilderProcess& process) const {
    const GridSize size = island->IsometricGrid().Size();
    for (std::int32_t v = 0; v < size.v; ++v) {
      for (std::int32_t u = 0; u + 6 <= size.u; ++u) {
        std::vector<GridIndex> row;
        for (std::int32_t k = 0; k < 6; ++k) {
          const GridIndex index(u + k, v);
          const engine::Vector2 at = ScreenOf(index);
          const bool onScreen = at.x > 120 && at.x < 1160 && at.y > 240 && at.y < 540;
          // Clear of the island's other objects, so that no neighbour changes what each tile shows.
          if (!onScreen || !process.CanBuildTile(index, nullptr) || island->RoadsGrid().IsIndexRoadAdjacent(index) ||
              island->IsometricGrid().GetSurfaceType(index) != SurfaceType::Grass) {
            break;
          }
          row.push_back(index);
        }
        if (row.size() == 6) return row;
      }
    }
    return std::nullopt;
  }
  void Screenshot(const char* name) {
    if (const char* folder = std::getenv("ISLE_ROADS_SCREENSHOTS")) renderer->Screenshot(std::string(folder) + "/" + name);
  }

  testing::KitStyles styles;
  std::unique_ptr<CurrencyViewSettings> currencyViews = CurrencyViewSettings::Load();
  // The run's first scene registers these; this test opens the game scene at once.
  std::unique_ptr<RoadLayerSettingsAssetCollection> roadPictures = RoadLayerSettingsAssetCollection::Load();
  std::unique_ptr<RoadSettingsAssetCollection> roadSettings = RoadSettingsAssetCollection::Load();
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  engine::FrameRenderer frames{clock.loop, *renderer};
  std::shared_ptr<Model> model;
  BaseIslandView* islandView = nullptr;
  Island* island = nullptr;
};

TEST_F(RoadBuilderSceneTest, TheRoadsButtonOpensTheDrawingAndASixTileDragIsPlacedOnApply) {
  OpenGame();
  HUDView* hud = FindInScene<HUDView>(GameScenes::Game);
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->Objects().roadsButton, nullptr);
  const std::size_t roadsBefore = island->GridObjectCollection().Roads().size();
  Screenshot("town.png");

  TapAt(Centre(*hud->Objects().roadsButton));
  RoadBuilderProcess* process = island->RoadBuilder()->CurrentProcess();
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(process->CurrentRoadType(), RoadType::Road);
  // The buildable-tiles overlay shows where roads may go while the drawing lasts.
  auto* overlays = dynamic_cast<IslandView*>(islandView);
  ASSERT_NE(overlays, nullptr);
  using Mode = GridColorManager::OverlayMode;
  EXPECT_NE(overlays->BuildableTilesOverlay()->CurrentMode() & Mode::RoadsEdit, Mode::None);
  auto* popup = FindInScene<RoadSelectionPopup>(GameScenes::Game);
  ASSERT_NE(popup, nullptr);
  Play(15);
  ASSERT_TRUE(popup->IsOpen());
  EXPECT_FALSE(popup->RoadButtons().empty());
  RoadSelectionButton* roadButton = popup->TryGetButton(RoadType::Road);
  ASSERT_NE(roadButton, nullptr);
  EXPECT_TRUE(roadButton->IsSelected());
  // One preview view per placed road.
  EXPECT_EQ(islandView->IsometricGridView()->GetComponentsInChildren<RoadPreviewView>().size(), roadsBefore);

  const std::optional<std::vector<GridIndex>> row = FindFreeRow(*process);
  ASSERT_TRUE(row.has_value()) << "no free row of six tiles in view";
  const engine::Color32 groundBefore = renderer->ReadPixel(static_cast<int>(ScreenOf(row->at(2)).x),
                                                           static_cast<int>(ScreenOf(row->at(2)).y));
  const engine::Vector2 firstTileOnScreen = ScreenOf(row->front());
  // Held for longer than the long press, then dragged tile by tile.
  script.Press(script.frame(), ScreenOf(row->front()));
  Play(15);
  EXPECT_TRUE(process->IsDragging());
  EXPECT_NE(process->GetRoadPreview(row->front()), nullptr);
  for (std::size_t i = 1; i < row->size(); ++i) {
    script.Move(script.frame(), ScreenOf(row->at(i)));
    Play(3);
  }
  script.Release(script.frame(), ScreenOf(row->back()));
  Play(20);
  // The stroke drew roads; it did not move the camera.
  EXPECT_NEAR(ScreenOf(row->front()).x, firstTileOnScreen.x, 1);
  EXPECT_NEAR(ScreenOf(row->front()).y, firstTileOnScreen.y, 1);
  Screenshot("road-selection-popup.png");
  EXPECT_FALSE(process->IsDragging());
  for (const GridIndex& index : *row) {
    const RoadPreview* preview = process->GetRoadPreview(index);
    ASSERT_NE(preview, nullptr) << index.ToString();
    ASSERT_EQ(preview->RoadLayers().Layers().size(), 1u);
    EXPECT_EQ(preview->RoadLayers().Layers()[0].RoadType(), RoadType::Road);
  }
  const std::vector<RoadPreviewView*> views = islandView->IsometricGridView()->GetComponentsInChildren<RoadPreviewView>();
  EXPECT_EQ(views.size(), roadsBefore + 6);
  for (RoadPreviewView* view : views) {
    // Settled: back on the roads layer, the pit gone, tinted as a change.
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_EQ(view->CurrentSortingLayer(), RoadPreviewView::RoadsSortingLayer);
    EXPECT_FALSE(view->GetParts().floorRenderer->gameObject()->activeSelf());
    if (!view->Preview()->IsDirty()) continue;
    ASSERT_EQ(view->RoadRenderer()->RoadLayerRenderers().size(), 1u);
    const engine::Color tint = view->RoadRenderer()->RoadLayerRenderers()[0]->MainRenderer()->SpriteRenderer()->color();
    EXPECT_FLOAT_EQ(tint.b, RoadPreviewView::PreviewColor.b);
    EXPECT_FLOAT_EQ(tint.r, RoadPreviewView::PreviewColor.r);
  }

  TapAt(Centre(*popup->ApplyButtonTutorialMask()));
  Play(20);
  EXPECT_EQ(island->RoadBuilder()->CurrentProcess(), nullptr);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(overlays->BuildableTilesOverlay()->CurrentMode() & Mode::RoadsEdit, Mode::None);
  EXPECT_EQ(island->GridObjectCollection().Roads().size(), roadsBefore + 6);
  for (const GridIndex& index : *row) EXPECT_NE(dynamic_cast<Road*>(island->RoadsGrid().GetRoad(index)), nullptr);
  EXPECT_TRUE(islandView->IsometricGridView()->GetComponentsInChildren<RoadPreviewView>().empty());
  Screenshot("road-network.png");
  // The middle of the road is grey asphalt where grass was.
  const engine::Color32 road = renderer->ReadPixel(static_cast<int>(ScreenOf(row->at(2)).x),
                                                   static_cast<int>(ScreenOf(row->at(2)).y));
  EXPECT_GT(groundBefore.g, groundBefore.r + 20);
  EXPECT_LT(std::abs(static_cast<int>(road.r) - static_cast<int>(road.g)), 30);
}

// A tutorial's filter: tiles and closing as it says.
class ScriptedRoadFilter final : public IRoadBuilderInputFilter {
 public:
  bool CanInteractWithIndex(const GridIndex& gridIndex, RoadType /*roadType*/) override { return gridIndex != forbidden; }
  bool CanApplyChanges() override { return canApply; }

  GridIndex forbidden;
  bool canApply = true;
};

TEST_F(RoadBuilderSceneTest, CancellingADrawingAsksFirstAndATutorialCanHoldTheToolbarOpen) {
  OpenGame();
  const Currencies walletBefore = GetWallet();
  const std::size_t roadsBefore = island->GridObjectCollection().Roads().size();
  TapAt(Centre(*FindInScene<HUDView>(GameScenes::Game)->Objects().roadsButton));
  RoadBuilderProcess* process = island->RoadBuilder()->CurrentProcess();
  ASSERT_NE(process, nullptr);
  auto* popup = FindInScene<RoadSelectionPopup>(GameScenes::Game);
  Play(15);
  const std::optional<std::vector<GridIndex>> row = FindFreeRow(*process);
  ASSERT_TRUE(row.has_value());

  ScriptedRoadFilter filter;
  filter.forbidden = row->at(1);
  GetGame().InputFilters().RegisterInputFilter(filter);
  // Taps draw a road on a free tile, and nothing where the tutorial forbids it.
  TapAt(ScreenOf(row->at(0)));
  TapAt(ScreenOf(row->at(1)));
  ASSERT_NE(process->GetRoadPreview(row->at(0)), nullptr);
  EXPECT_EQ(process->GetRoadPreview(row->at(1)), nullptr);
  // While the tutorial forbids it, neither apply nor cancel closes the toolbar.
  filter.canApply = false;
  TapAt(Centre(*popup->ApplyButtonTutorialMask()));
  popup->OnCancelRoadClicked();
  Play(10);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(island->RoadBuilder()->CurrentProcess(), process);
  filter.canApply = true;

  // With a road drawn, cancel asks; "no" keeps the drawing.
  popup->OnCancelRoadClicked();
  Play(15);
  auto* question = FindInScene<GenericPopup>(GameScenes::Game);
  ASSERT_NE(question, nullptr);
  ASSERT_NE(question->Body()->Request(), nullptr);
  EXPECT_EQ(Localization::Translate(question->Body()->Request()->Body()), Localization::Translate(Localization::Key("confirm_undo")));
  Screenshot("road-building-confirm.png");
  question->Body()->OnRightButtonClicked();
  Play(15);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_NE(process->GetRoadPreview(row->at(0)), nullptr);

  // "Yes" throws it away: the island and the wallet are as they were.
  popup->OnCancelRoadClicked();
  Play(15);
  question->Body()->OnLeftButtonClicked();
  Play(20);
  EXPECT_EQ(island->RoadBuilder()->CurrentProcess(), nullptr);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(island->GridObjectCollection().Roads().size(), roadsBefore);
  EXPECT_EQ(island->RoadsGrid().GetRoad(row->at(0)), nullptr);
  EXPECT_EQ(GetWallet(), walletBefore);
  GetGame().InputFilters().DeregisterInputFilter(filter);
}

}  // namespace
}  // namespace isle
