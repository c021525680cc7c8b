// Placing a house in the game scene of a new game, drawn offscreen at 1280x720 and driven by
// scripted touches: the finger that pressed a button at the screen's edge carries the preview to a
// free spot beside a road, the confirm button buys it, and its construction starts there.
// ISLE_PLACING_SCREENSHOT names a file for the frame of the preview over the buildable overlay.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_builder/building_builder_request_processor.h"
#include "src/builder/building_builder/building_builder_view.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/building_preview_view.h"
#include "src/builder/building_renderer/building_sprite.h"
#include "src/buildings/views/building_view.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/grid_point.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/buildings/testing/building_world.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

// Both sizes feed the offscreen renderer, the edge margins in OnScreen and the row flip in
// PixelAt, so all three follow when they change.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Holds a whole game on a hand-driven clock. A test first creates its renderer and FrameRenderer
// on the clock's loop, then calls OpenNewGame, which fills model, and from there alternates
// between queueing touches in script and calling Play to let them take effect. Layers and input
// are process-wide, so the destructor puts them back for whatever test runs next.
class PlacingSceneTest : public ::testing::Test {
 public:
  PlacingSceneTest() {
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Scripted touches reach the game through this poll, so a queued press does nothing until Play
    // runs the loop.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  }
  ~PlacingSceneTest() override {
    // The model is still null when a test stops before OpenNewGame, for example because no
    // renderer could be created.
    if (model != nullptr) model->Release();
    // Input holds a plain pointer to the script member, so it has to let go before the members are
    // destroyed.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    engine::SortingLayer::SetLayers({"Default"});
  }

  // Time passes only here, a thirtieth of a second per frame: Play(30) is one second of game time
  // and Play(45) one and a half.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) clock.Play(1.0 / 30);
  }

  void OpenNewGame() {
    // What the start scene sets up for every later scene: the styles, pictures and sounds.
    engine::Scene active = engine::SceneManager::GetActiveScene();
    // The sounds are built into the scene active before loading, so this has to come before the
    // game scene is opened.
    AudioScene::Build(active);
    model = testing::LoadNewGameScene(clock);
    // Past the first visit's introduction.
    Play(150);
  }

  // The first shop house of at most 2x2 tiles that needs a road.
  const BuildingProperties* House() const {
    for (const BuildingProperties* kind :
         model->GetGame()->Properties().BuildingPropertiesList().GetBuildings(BuildingAvailability::Shop,
                                                                              BuildingType::Residential)) {
      // Of footprints up to 2x2 only the square ones pass, so 1x1 and 2x2 qualify and 1x2 does
      // not. Callers rely on this when they use one side for both directions. The price has to be
      // in cash because the purchase is checked against the cash balance.
      if (kind->CheckForRoad() && kind->Size().u <= 2 && kind->Size().v <= 2 && kind->Size().u == kind->Size().v &&
          kind->BaseConstructionCost().IsMatchingName(CurrencyType::Cash)) {
        return kind;
      }
    }
    // A catalogue without such a house gives null, which both tests assert against before using
    // the result.
    return nullptr;
  }

  engine::Vector2 ScreenOf(engine::Camera& camera, engine::Vector3 world) const {
    const engine::Vector3 screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the rectangle. The
  // result goes to the script as a touch position without passing through a camera. The
  // component's object must have a RectTransform, since the lookup is dereferenced at once.
  static engine::Vector2 Centre(const engine::Component& component) {
    const auto corners = component.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // Keeps a strip free along each edge. At 1280x720 a point passes with x between 80 and 1200 and
  // y between 240 and 600, so (640, 300) is accepted and (640, 200) is not.
  bool OnScreen(engine::Vector2 point) const {
    return point.x > 80 && point.x < kWidth - 80 && point.y > 240 && point.y < kHeight - 120;
  }
  // Screen points count y from the bottom and the picture counts rows from the top, hence the
  // flip: y = 0 reads row 719 and y = 500 reads row 219. Fractions are cut off before the flip.
  engine::Color32 PixelAt(engine::Renderer& renderer, engine::Vector2 screen) const {
    return renderer.ReadPixel(static_cast<int>(screen.x), kHeight - 1 - static_cast<int>(screen.y));
  }

  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  // Declared last and therefore destroyed first, while the clock, the script and the recorded
  // services still exist.
  std::shared_ptr<Model> model;
};

// Runs in stages that depend on each other: pay in the price and request the builder, search the
// grid for a spot, lay a road along it, drag the preview there in one touch, then confirm. The
// preview is checked before and after the finger lifts, so a failure shows which half of the
// gesture went wrong.
TEST_F(PlacingSceneTest, AHouseCarriedFromTheBarToASpotBesideARoadIsBoughtAndBuiltThere) {
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  // Has to be attached to the loop before any frames are played, since the pixels read later come
  // from what it drew into the renderer.
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  Game& game = *model->GetGame();
  auto* island = dynamic_cast<Island*>(game.IslandsManager().CurrentIsland());
  ASSERT_NE(island, nullptr);
  BaseIslandView* view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
  ASSERT_NE(view, nullptr);
  IsometricGridView& grid = *view->IsometricGridView();
  engine::Camera& camera = *view->CameraOperatorView()->CameraToOperate();

  const BuildingProperties* house = House();
  ASSERT_NE(house, nullptr);
  const Currency price = game.BuildingsManager().GetConstructionCost(*house);
  // The exact price is paid in, so the purchase does not depend on what a new game starts with.
  // The balance is read only after this, so that buying must lower cashBefore by the price and
  // nothing else.
  game.Balance().EarnCurrencies(price, CurrenciesEarnedReason::Unknown);
  const std::int64_t cashBefore = game.Balance().GetValue(CurrencyType::Cash);
  game.BuildingBuilderRequestProcessor().RequestBuildingBuilder(std::make_shared<ShopBuildingBuilderRequest>(
      *house, nullptr, price, house->ConstructionDurationSeconds(), true));
  Play(45);  // the bar opens and the camera moves to the preview

  auto* popup = testing::FindInScene<BuildConfirmPopup>(GameScenes::Game);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsOpen());
  BuildingBuilder& builder = island->BuildingBuilder();
  ASSERT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building);
  const std::shared_ptr<BuildingPreview> preview = builder.BuildingPreview();
  ASSERT_NE(preview, nullptr);
  auto* islandView = dynamic_cast<IslandView*>(view);
  ASSERT_NE(islandView, nullptr);
  ASSERT_NE(islandView->BuildingBuilderView(), nullptr);
  ASSERT_NE(islandView->BuildingBuilderView()->PreviewBuildingView(), nullptr);
  {
    // The house floats on its sidewalk, over its floor, arrows and hole.
    const BuildingPreviewView::SceneObjects& shown = islandView->BuildingBuilderView()->PreviewBuildingView()->Objects();
    EXPECT_EQ(shown.buildingSprite->transform()->localPosition(), BuildingViewExtensions::GetPositionOffset(*house));
    const GridSize footprint = house->Size();
    // The expected order is that of a single tile one footprint back from the origin, (-2, -2) for
    // a 2x2 house. If that is N, the floor has N - 1, the arrows N - 2 and the hole N - 3, so the
    // floor covers the arrows and the arrows cover the hole.
    const std::int32_t order = IsometricGrid::GetSortingOrder(
        GridPoint{-static_cast<float>(footprint.u), -static_cast<float>(footprint.v)}, GridSize::One);
    EXPECT_EQ(shown.floor->sortingOrder(), order - 1);
    EXPECT_EQ(shown.hole->sortingOrder(), order - 3);
    for (const BuildingPreviewArrowView* arrow : shown.arrows) EXPECT_EQ(arrow->Renderer()->sortingOrder(), order - 2);
    EXPECT_EQ(shown.buildingSprite->MainSpriteRenderer()->sortingOrder(), 1);
  }

  // A free spot of the open ground on screen, away from where the preview is.
  const GridSize size = house->Size();
  // Copied by value, because the preview's own area changes during the drag while the search and
  // the finger's path still need the starting index.
  const GridIndex start = preview->Area().Index();
  const RoadProperties& roadKind = game.Properties().BuildingPropertiesList().RoadProperties();
  GridIndex target = GridIndex::Invalid;
  const GridSize gridSize = island->IsometricGrid().Size();
  // The last row is left out because the road needs row v + 1. Both loops also stop as soon as a
  // target is set, so the first match in row order wins.
  for (std::int32_t v = 0; v + 1 < gridSize.v && target.IsInvalid(); ++v) {
    for (std::int32_t u = 0; u < gridSize.u && target.IsInvalid(); ++u) {
      // The index names the corner with the highest u and v, and the area reaches back from it. A
      // 2x2 spot at (5, 5) covers u 4 to 5 and v 4 to 5, and its road strip covers u 4 to 5 at v =
      // 6.
      const GridArea area({u, v}, size);
      // The road runs along the spot's front edge.
      const GridArea front({u, v + 1}, {size.u, 1});
      // Requires at least three steps along the two axes together: an offset of (1, 1) is skipped
      // and (2, 1) is far enough. Otherwise the drag might barely move the preview and prove
      // little.
      if (std::abs(u - start.u) + std::abs(v - start.v) < 3) continue;
      // The house must fit on its area and a road on the strip in front, and the strip must be
      // unlocked. The preview's present area is tested separately for both.
      if (!island->CanPlaceBuilding(*house, area, house->SurfaceType(), nullptr) || preview->Area().IsOverlapping(area) ||
          !island->IsAreaUnlocked(front) ||
          !island->IsometricGrid().CanPlaceGridObject(front, roadKind.SurfaceType(), false, nullptr) ||
          preview->Area().IsOverlapping(front)) {
        continue;
      }
      if (OnScreen(ScreenOf(camera, grid.GridPointToWorldPosition(area.Center())))) target = {u, v};
    }
  }
  ASSERT_FALSE(target.IsInvalid()) << "no free spot on screen";
  // A new game has no road yet: the town's first one runs along the spot.
  for (std::int32_t u = target.u - size.u + 1; u <= target.u; ++u) {
    // Lays one tile per column of the footprint: for a 2x2 house at (5, 5) the roads go to (4, 6)
    // and (5, 6).
    ASSERT_NE(island->PlaceRoad(roadKind, {u, target.v + 1}), nullptr);
  }
  Play(2);
  // House picks a kind that needs a road, so without this adjacency the later CanPlace check would
  // fail for a reason unrelated to dragging.
  ASSERT_TRUE(island->RoadsGrid().IsIndexRoadAdjacent(target));

  // The finger holds the middle of the footprint, half its depth above the anchor's tile.
  const auto fingerFor = [&](GridIndex anchor) {
    // For anchor (5, 5) the point starts at (4.5, 4.5) and is then raised by half an element's
    // height per tile of depth: half an element for a 1x1 house, a full one for 2x2. Using v alone
    // is enough because the footprint is square.
    engine::Vector3 world = grid.GridPointToWorldPosition(GridPoint(anchor.u - 0.5f, anchor.v - 0.5f));
    world.y += 0.5f * IsometricGridView::ElementSize.y * static_cast<float>(size.v);
    return ScreenOf(camera, world);
  };
  const engine::Vector2 flip = Centre(*popup->Objects().flipButton);
  const engine::Vector2 onPreview = fingerFor(start);
  // Both ends of the path are worked out before the touch starts, so they hold only while the
  // camera stays where it is during the drag.
  const engine::Vector2 there = fingerFor(target);
  int frame = script.frame() + 1;
  // The touch begins on a button and is not released there; the same finger goes on to pick up the
  // preview.
  script.Press(frame, flip);
  // Dividing by 12.0f keeps the fraction; with whole numbers every step but the last would be
  // zero. Step 12 lands exactly on the preview, so the second leg starts without a jump.
  for (int i = 1; i <= 12; ++i) script.Move(frame + i, flip + (onPreview - flip) * (i / 12.0f));
  for (int i = 1; i <= 12; ++i) script.Move(frame + 12 + i, onPreview + (there - onPreview) * (i / 12.0f));
  // Covers the press, the 24 moves and a few frames of holding still at the target, with the
  // finger down.
  Play(30);
  EXPECT_EQ(preview->Area().Index(), target);
  EXPECT_TRUE(preview->CanPlace());

  // The overlay shows where the house may go; the picture is checked by eye.
  const engine::Vector2 freeTile = ScreenOf(camera, grid.GridPointToWorldPosition(GridPoint(target.u + 2.5f, target.v + 2.5f)));
  // Has to be read while the preview is still up, as the last drawn frame is what gets sampled.
  const engine::Color32 withOverlay = PixelAt(*renderer, freeTile);
  if (const char* path = std::getenv("ISLE_PLACING_SCREENSHOT")) {
    frames.RequestScreenshot(path);
    Play(1);
  }
  // The frame number is read afresh because the optional screenshot plays one more frame.
  frame = script.frame() + 1;
  script.Release(frame, there);
  Play(5);
  // Lifting the finger must leave the preview where it was dragged.
  EXPECT_EQ(preview->Area().Index(), target);

  const engine::Vector2 confirm = Centre(*popup->Objects().confirmButton);
  frame = script.frame() + 1;
  script.Press(frame, confirm).Release(frame + 1, confirm);
  Play(30);

  // The cast gives null both for an empty tile and for a grid object of another kind, so the
  // assertion covers both.
  auto* built = dynamic_cast<Building*>(island->IsometricGrid().GetGridObject(target));
  ASSERT_NE(built, nullptr);
  // Compares addresses: the building must refer to the very catalogue entry that was requested,
  // not merely an equal one.
  EXPECT_EQ(&built->BuildingProperties(), house);
  EXPECT_EQ(built->Area().Index(), target);
  EXPECT_EQ(built->State(), BuildingState::Constructing);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), cashBefore - price.Value());
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
  EXPECT_FALSE(popup->IsOpen());
  Play(10);
  if (const char* path = std::getenv("ISLE_PLACING_SCREENSHOT_AFTER")) {
    frames.RequestScreenshot(path);
    Play(1);
  }
  const engine::Color32 without = PixelAt(*renderer, freeTile);
  // Packs red, green and blue into one number so that a difference in any channel counts; (1, 2,
  // 3) becomes 66051. Alpha is left out.
  EXPECT_NE(withOverlay.r * 65536 + withOverlay.g * 256 + withOverlay.b, without.r * 65536 + without.g * 256 + without.b)
      << "the buildable overlay goes away with the preview";
}

// A request that can still place three more in a row, as the warehouse's decorations do.
class CountedRequest final : public BaseShopBuildingBuilderRequest {
 public:
  // A price and duration of zero are what make the bar show the placement as instant and without a
  // price.
  explicit CountedRequest(const IBuildingProperties& properties)
      : BaseShopBuildingBuilderRequest(properties, nullptr, Currency::CashCurrency(0), 0, BuildingObtainSource::ShopCash) {}
  // A fixed answer that does not count down, so each opening of the bar sees the same three.
  std::optional<std::int32_t> AmountRemaining() const override { return 3; }
};

// Uses the open and close helpers to run the bar through three placements in one game: an instant
// one with quick build off, the same with it on, and the move of a standing house. Each ends by
// closing the bar, and the builder has to be idle again before the next begins.
TEST_F(PlacingSceneTest, TheBarShowsWhatThePlacementIsAndClosingItCancelsIt) {
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  Game& game = *model->GetGame();
  auto* island = dynamic_cast<Island*>(game.IslandsManager().CurrentIsland());
  ASSERT_NE(island, nullptr);
  BuildingBuilder& builder = island->BuildingBuilder();
  const BuildingProperties* house = House();
  ASSERT_NE(house, nullptr);
  auto* popup = testing::FindInScene<BuildConfirmPopup>(GameScenes::Game);
  // A null object counts as hidden, so only the positive checks prove that a root exists.
  const auto shown = [](engine::GameObject* object) { return object != nullptr && object->activeSelf(); };
  // Asks the popup manager for the bar directly instead of going through the builder's request
  // processor. The popup is looked up again after the frames have run, and the result is false if
  // it is absent or not open.
  const auto open = [&](std::shared_ptr<BuildingBuilderRequest> request) {
    game.PopupManager().RequestInActiveSequence(std::make_shared<BuildConfirmPopupRequest>(builder, std::move(request), false));
    Play(20);
    popup = testing::FindInScene<BuildConfirmPopup>(GameScenes::Game);
    return popup != nullptr && popup->IsOpen();
  };
  const auto close = [&] {
    game.PopupManager().CloseAllOpenPopups(true);
    Play(20);
  };

  // An instant placement for nothing: "instant", no price; the count shows only with quick build on.
  testing::Override(game.Properties().BuildingFeatureFlagsProperties().QuickBuildEnabled(), false);
  ASSERT_TRUE(open(std::make_shared<CountedRequest>(*house)));
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building);
  // This reference is taken once and read after each later opening, which relies on the same popup
  // object being opened again.
  const BuildConfirmPopup::SceneObjects& bar = popup->Objects();
  EXPECT_TRUE(shown(bar.infoRoot));
  EXPECT_TRUE(shown(bar.instantRoot));
  EXPECT_FALSE(shown(bar.timedRoot));
  EXPECT_FALSE(shown(bar.priceRoot));
  EXPECT_FALSE(shown(bar.buildCountRoot));
  EXPECT_FALSE(shown(bar.warehouseButtonRoot));
  close();
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle) << "closing the bar cancels the placement";
  // Switched while the bar is closed, so the next opening is the one that shows the count.
  testing::Override(game.Properties().BuildingFeatureFlagsProperties().QuickBuildEnabled(), true);
  ASSERT_TRUE(open(std::make_shared<CountedRequest>(*house)));
  EXPECT_TRUE(shown(bar.buildCountRoot));
  ASSERT_TRUE(bar.buildCountText->localizedString().has_value());
  EXPECT_EQ(Localization::Translate(*bar.buildCountText->localizedString()), "(3x)");
  close();

  // Moving a standing house: no time or price, and the warehouse button as the warehouse allows.
  Building* standing = nullptr;
  const GridSize gridSize = island->IsometricGrid().Size();
  for (std::int32_t v = 0; v < gridSize.v && standing == nullptr; ++v) {
    for (std::int32_t u = 0; u < gridSize.u && standing == nullptr; ++u) {
      if (!island->CanPlaceBuilding(*house, GridArea({u, v}, house->Size()), house->SurfaceType(), nullptr)) continue;
      StorageDictionary saved;
      // Restoring a tile from saved data with the normal state yields a finished house straight
      // away, with no construction to wait for.
      saved.SetEnum(Building::StateKey, BuildingState::Normal);
      std::unique_ptr<IIslandGridObject> tile =
          game.IslandGridTileFactory().DeserializeGridTile(saved, house, {u, v}, BuildingObtainSource::ShopCash);
      standing = dynamic_cast<Building*>(tile.get());
      // Ownership passes to the island here and only the raw pointer is kept. If the island
      // refuses the tile, that pointer must not be used, so it is cleared and the search goes on.
      if (!island->AddGridTile(std::move(tile))) standing = nullptr;
    }
  }
  ASSERT_NE(standing, nullptr);
  // A copy of the area, to compare with after the cancelled move.
  const GridArea home = standing->Area();
  ASSERT_TRUE(open(std::make_shared<MoveBuildingBuilderRequest>(*standing)));
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Moving);
  EXPECT_FALSE(shown(bar.infoRoot));
  EXPECT_TRUE(shown(bar.warehouseButtonRoot));
  // Compared with the building's own answer instead of a fixed value, so the check holds whichever
  // way the warehouse decides.
  EXPECT_EQ(bar.warehouseButton->interactable(), standing->CanMoveToWarehouse());
  // Shifts the preview one tile so that cancelling has something to undo; without it the final
  // comparison would say nothing about the move.
  builder.BuildingPreview()->MoveTo(home.Index().WithOffset(0, 1));
  close();
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
  EXPECT_EQ(standing->Area(), home) << "a cancelled move leaves the building where it stood";
}

}  // namespace
}  // namespace isle
