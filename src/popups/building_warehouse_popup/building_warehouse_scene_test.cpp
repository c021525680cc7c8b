// The warehouse in the game scene of a new game, drawn offscreen at 1280x720 and driven by scripted
// touches: a stored decoration is placed from the warehouse beside the road (and a cancelled placement
// keeps it stored); a received house opens its building dialog, which builds it for nothing; a
// standing house goes back into the warehouse from its popup. Screenshots go to the screenshot folder as
// warehouse-scene-*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_builder/stored_building_builder_request.h"
#include "src/buildings/building/building.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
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
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/building_warehouse_popup/building_warehouse_item_view.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::Vector2;

// The offscreen renderer, the on-screen limits and the middle of the screen are worked out from
// this one size, so computed touch points and the drawn picture agree.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Drives the real game scene by touch alone where it can: a test opens a new game, puts a building
// into the warehouse, then taps points worked out from live views and checks the game's state.
// Game time moves only through Play, so each tap or request needs some played time before its
// effect is read. The accessors for the game, island and views need OpenNewGame to have run first.
class BuildingWarehouseSceneTest : public ::testing::Test {
 protected:
  engine::testing::ScreenshotFolder shots;

 public:
  BuildingWarehouseSceneTest() {
    // The dialog titles are compared with the English word "Build", so the language is pinned
    // before any text is looked up.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    // Input is polled from the clock's loop, which ties the script to played time: a scheduled
    // touch takes effect only once Play has run that far.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  }
  ~BuildingWarehouseSceneTest() override {
    // The model is still null when a test stopped at its renderer check, before OpenNewGame.
    if (model != nullptr) model->Release();
    // Input holds a plain pointer to the script, which is a member of this fixture, so it is
    // detached here before the member is destroyed.
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    engine::SortingLayer::SetLayers({"Default"});
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  // Runs the game in small steps and shortens the last one to fit: Play(0.05) makes one step of
  // 1/30 s and one of about 0.017 s. The 1e-9 limit keeps the rounding left by repeated
  // subtraction from causing an extra, nearly empty step.
  void Play(double seconds, double step = 1.0 / 30) {
    for (double left = seconds; left > 1e-9; left -= step) clock.Play(std::min(left, step));
  }

  // A new game past the first visit's introduction and the popups that greet a new player.
  void OpenNewGame() {
    // What the start scene sets up for every later scene: the styles, pictures and sounds.
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
    // The callback grants the XP and cash and collects the levels they reach, so that the tests
    // don't depend on a new player's means. Tests read their cash baseline after this.
    model = testing::LoadNewGameScene(clock, [](Game& game) {
      game.Balance().EarnCurrencies(Currency::XPCurrency(20000), CurrenciesEarnedReason::Unknown);
      game.Balance().EarnCurrencies(Currency(CurrencyType::Cash, 1'000'000), CurrenciesEarnedReason::Unknown);
      testing::CollectReachedLevels(game);
    });
    Play(6);
    // Popups can follow one another, so each round waits a second and closes what is showing; the
    // first second without a popup ends the loop. It gives up after 20 rounds, so opening takes
    // between 7 and 26 seconds of game time.
    for (int i = 0; i < 20; ++i) {
      Play(1);
      if (!Popups().IsShowingPopup()) break;
      Popups().CloseAllPopups(true);
    }
  }

  Game& GetGame() { return *model->GetGame(); }
  PopupManager& Popups() { return GetGame().PopupManager(); }
  BuildingWarehouseManager& Warehouse() { return GetGame().BuildingWarehouseManager(); }
  // The cast is dereferenced unchecked, so the current island has to be an Island.
  Island& CurrentIsland() { return *dynamic_cast<Island*>(GetGame().IslandsManager().CurrentIsland()); }
  BaseIslandView& IslandView() {
    return *testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
  }
  // The camera that the island's operator moves. Screen points derived from it hold only while it
  // stays put, so they are computed shortly before the touch.
  engine::Camera& Camera() { return *IslandView().CameraOperatorView()->CameraToOperate(); }
  // Looks at the top popup alone and gives null when there is none, when it is of another type or
  // when the popup view isn't in the scene. A popup covered by another one therefore counts as not
  // shown.
  template <class T>
  T* Shown() {
    PopupManagerView* view = testing::FindInScene<PopupManagerView>(GameScenes::Game);
    return view != nullptr ? dynamic_cast<T*>(view->TopPopup()) : nullptr;
  }

  // The first shipped building of the type, on land, at most the size given.
  const BuildingProperties* Kind(BuildingType type, std::int32_t size) {
    for (const BuildingProperties* kind : GetGame().Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
      if (kind->BuildingType() == type && kind->Size().u <= size && kind->Size().v <= size &&
          kind->Size().u == kind->Size().v && kind->SurfaceType() != SurfaceType::Water &&
          kind->SurfaceType() != SurfaceType::Beach) {
        return kind;
      }
    }
    return nullptr;
  }

  // Corners 0 and 2 lie diagonally opposite, so their midpoint is the rect's centre whatever its
  // pivot. The component's object must have a RectTransform.
  static Vector2 Centre(const engine::Component& component) {
    const auto corners = component.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  }
  // Schedules the press for the script's next frame and the release for the one after, then plays
  // four steps so that both are consumed before the caller goes on. Longer reactions, such as a
  // popup opening, need a further Play.
  void TapAt(Vector2 at) {
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Play(4.0 / 30);
  }
  void Tap(const engine::Component& button) { TapAt(Centre(button)); }
  Vector2 ScreenOf(engine::Vector3 world) {
    const engine::Vector3 screen = Camera().WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // Keeps clear of the screen's borders: x must lie between 80 and 1200 and y between 240 and 600,
  // limits excluded.
  bool OnScreen(Vector2 point) const {
    return point.x > 80 && point.x < kWidth - 80 && point.y > 240 && point.y < kHeight - 120;
  }
  // Where a finger holds a preview of the size whose anchor is at the index.
  Vector2 FingerFor(GridIndex anchor, GridSize size) {
    IsometricGridView& grid = *IslandView().IsometricGridView();
    // Starts from the corner half a tile below the anchor on both axes, then goes up by half an
    // element height per tile of size. For anchor (5, 7) that is grid point (4.5, 6.5), raised by
    // half an element for a 1x1 building and by a whole one for a 2x2.
    engine::Vector3 world = grid.GridPointToWorldPosition(GridPoint(anchor.u - 0.5f, anchor.v - 0.5f));
    world.y += 0.5f * IsometricGridView::ElementSize.y * static_cast<float>(size.v);
    return ScreenOf(world);
  }

  // The free spot nearest the screen's middle away from the preview, with a road laid along its front edge.
  GridIndex SpotBesideANewRoad(const BuildingProperties& kind, const BuildingPreview& preview) {
    Island& island = CurrentIsland();
    const RoadProperties& roadKind = GetGame().Properties().BuildingPropertiesList().RoadProperties();
    IsometricGridView& grid = *IslandView().IsometricGridView();
    const GridSize size = kind.Size();
    const GridIndex start = preview.Area().Index();
    const GridSize gridSize = island.IsometricGrid().Size();
    // A lone road tile joins nothing and shows no street; two make one.
    const std::int32_t roadLength = std::max(size.u, 2);
    GridIndex best = GridIndex::Invalid;
    float bestDistance = 0;
    // Stops one row early because the road goes into row v + 1, which must still be inside the
    // grid.
    for (std::int32_t v = 0; v + 1 < gridSize.v; ++v) {
      for (std::int32_t u = 0; u < gridSize.u; ++u) {
        const GridArea area({u, v}, size);
        const GridArea front({u, v + 1}, {roadLength, 1});
        // Skips spots fewer than three tiles away, counted along the axes, so that the drag really
        // has to move the preview. From a start of (10, 10), (11, 11) is too near at 2 and (12,
        // 11) will do at 3.
        if (std::abs(u - start.u) + std::abs(v - start.v) < 3) continue;
        // Both the building's area and the road's strip must be free, and the strip unlocked. The
        // preview is compared separately with each, so neither the target nor the road lies under
        // its present place.
        if (!island.CanPlaceBuilding(kind, area, kind.SurfaceType(), nullptr) || preview.Area().IsOverlapping(area) ||
            !island.IsAreaUnlocked(front) ||
            !island.IsometricGrid().CanPlaceGridObject(front, roadKind.SurfaceType(), false, nullptr) ||
            preview.Area().IsOverlapping(front)) {
          continue;
        }
        const Vector2 screen = ScreenOf(grid.GridPointToWorldPosition(area.Center()));
        if (!OnScreen(screen)) continue;
        const Vector2 offset = screen - Vector2{kWidth / 2.0f, kHeight / 2.0f};
        // The squared distance is enough, as only the order matters. The first candidate is taken
        // through the invalid check, so the initial bestDistance of 0 is not compared; on a tie
        // the earlier spot stays.
        const float distance = offset.x * offset.x + offset.y * offset.y;
        if (best.IsInvalid() || distance < bestDistance) {
          best = {u, v};
          bestDistance = distance;
        }
      }
    }
    if (best.IsInvalid()) return best;
    // Tiles run from lower u up to and including the spot's own: for a best of (10, 6) and a
    // length of 2 they are (9, 7) and (10, 7). A tile that can't be placed gives the same invalid
    // index as finding no spot, and tiles laid before it stay.
    for (std::int32_t r = best.u - roadLength + 1; r <= best.u; ++r) {
      if (island.PlaceRoad(roadKind, {r, best.v + 1}) == nullptr) return GridIndex::Invalid;
    }
    return best;
  }

  // The card's place button of the first element of the list.
  LumoButton* PlaceButtonOfFirstCard(BuildingWarehousePopupRecyclerLayout& list, bool stored) {
    for (const BuildingWarehouseItemElement& element : *list.Elements()) {
      if (!element.GroupedWarehouseBuildings.has_value() || element.IsNewBuilding == stored) continue;
      BuildingWarehouseItemView* card = nullptr;
      if (!list.TryGetElementView(element, card)) return nullptr;
      return card->GetParts().placeButtonView->GetComponentInChildren<LumoButton>();
    }
    return nullptr;
  }

  // Returns null unless the warehouse is the top popup after 1.5 seconds. The tab is set by a
  // direct call, not by a touch, and gets a moment of its own so that its cards can be looked up.
  BuildingWarehousePopup* OpenWarehouse(BuildingWarehouseTab tab) {
    // What the display's warehouse button asks for.
    Popups().RequestSinglePopup(std::make_shared<BuildingWarehousePopupRequest>());
    Play(1.5);
    BuildingWarehousePopup* popup = Shown<BuildingWarehousePopup>();
    if (popup != nullptr) {
      popup->SetActiveTab(tab);
      Play(0.3);
    }
    return popup;
  }

  // Members are destroyed in reverse order, so the test's hold on the model goes first, while the
  // script, clock and services still exist.
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::shared_ptr<Model> model;
};

TEST_F(BuildingWarehouseSceneTest, AStoredDecorationIsPlacedBesideTheRoadAndACancelledPlacementKeepsIt) {
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  // Works on the same loop that Play drives, so it has to be created before the scene runs.
  // Declared after the renderer, it is also destroyed before it.
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  const BuildingProperties* decoration = Kind(BuildingType::Decoration, 1);
  ASSERT_NE(decoration, nullptr);
  // The false flag files the decoration among the stored buildings; the house of the other test is
  // saved with true and counts as new.
  Warehouse().SaveBuilding(*decoration, -1, 0, false, BuildingObtainSource::ShopCash, std::nullopt);
  // Read after the opening grants, so an equal value at the end shows that placing took no cash.
  const std::int64_t cash = GetGame().Balance().GetValue(CurrencyType::Cash);
  BuildingBuilder& builder = CurrentIsland().BuildingBuilder();

  // Placing, then cancelling from the bar: the decoration stays stored.
  BuildingWarehousePopup* warehouse = OpenWarehouse(BuildingWarehouseTab::Stored);
  ASSERT_NE(warehouse, nullptr);
  LumoButton* place = PlaceButtonOfFirstCard(*warehouse->GetParts().storedRecyclerLayout, true);
  ASSERT_NE(place, nullptr);
  Tap(*place);
  Play(1.5);
  auto* bar = Shown<BuildConfirmPopup>();
  ASSERT_NE(bar, nullptr) << "placing asks for the confirm bar";
  ASSERT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building);
  // The request's type tells a placement out of the warehouse from an ordinary purchase.
  EXPECT_NE(dynamic_cast<StoredBuildingBuilderRequest*>(builder.Request().get()), nullptr);
  EXPECT_FALSE(bar->Objects().priceRoot->activeSelf()) << "a stored building costs nothing";
  EXPECT_TRUE(bar->Objects().instantRoot->activeSelf());
  Tap(*bar->Objects().cancelButton);
  Play(1);
  // Cancelling must do two things: end the builder's mode and leave the count at 1. The second
  // round below relies on both.
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
  ASSERT_EQ(Warehouse().StoredBuildingCount(), 1);

  // Placing again and carrying the preview beside a road: it stands there, and the warehouse is empty.
  warehouse = OpenWarehouse(BuildingWarehouseTab::Stored);
  ASSERT_NE(warehouse, nullptr);
  // The warehouse was opened anew, so the button is looked up again instead of reusing the earlier
  // pointer.
  place = PlaceButtonOfFirstCard(*warehouse->GetParts().storedRecyclerLayout, true);
  ASSERT_NE(place, nullptr);
  Tap(*place);
  Play(1.5);
  bar = Shown<BuildConfirmPopup>();
  ASSERT_NE(bar, nullptr);
  // A shared pointer of its own keeps the preview valid for the checks after the drag, whatever
  // the builder does with its copy.
  const std::shared_ptr<BuildingPreview> preview = builder.BuildingPreview();
  ASSERT_NE(preview, nullptr);
  const GridIndex target = SpotBesideANewRoad(*decoration, *preview);
  ASSERT_FALSE(target.IsInvalid()) << "no free spot on screen";
  // Gives the game two steps to take in the new road tiles before adjacency is asked for.
  Play(2.0 / 30);
  ASSERT_TRUE(CurrentIsland().RoadsGrid().IsIndexRoadAdjacent(target));
  // The finger goes down on the bar, slides onto the preview and carries it to the spot.
  const Vector2 flip = Centre(*bar->Objects().flipButton);
  const Vector2 onPreview = FingerFor(preview->Area().Index(), decoration->Size());
  const Vector2 there = FingerFor(target, decoration->Size());
  // One unbroken gesture in frames: press at 0, moves 1 to 12 from the flip button to the preview,
  // 13 to 24 on to the spot, release at 30. The finger thus rests at the spot for a few frames
  // before it lifts. The 1.5 seconds played afterwards are 45 steps, enough for the whole gesture.
  const int frame = script.frame() + 1;
  script.Press(frame, flip);
  for (int i = 1; i <= 12; ++i) script.Move(frame + i, flip + (onPreview - flip) * (i / 12.0f));
  for (int i = 1; i <= 12; ++i) script.Move(frame + 12 + i, onPreview + (there - onPreview) * (i / 12.0f));
  script.Release(frame + 30, there);
  Play(1.5);
  // Asserted before confirming, since the later lookup of the placed building uses the target's
  // index.
  ASSERT_EQ(preview->Area().Index(), target);
  EXPECT_TRUE(preview->CanPlace());
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-scene-preview.png"));
  Tap(*bar->Objects().confirmButton);
  Play(1.5);

  auto* placed = dynamic_cast<Building*>(CurrentIsland().IsometricGrid().GetGridObject(target));
  ASSERT_NE(placed, nullptr);
  // Addresses are compared: the building must refer to the very properties object from the list,
  // not to an equal one.
  EXPECT_EQ(&placed->BuildingProperties(), decoration);
  EXPECT_EQ(placed->State(), BuildingState::Normal) << "a stored building is placed, not built";
  EXPECT_EQ(Warehouse().StoredBuildingCount(), 0);
  EXPECT_EQ(GetGame().Balance().GetValue(CurrencyType::Cash), cash);
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-scene-placed.png"));

  // The go-to-chests button leads to the shop, asked for its chests tab, and closes the warehouse.
  warehouse = OpenWarehouse(BuildingWarehouseTab::Rewarded);
  ASSERT_NE(warehouse, nullptr);
  ASSERT_NE(warehouse->GetParts().goToChestsText, nullptr);
  Tap(*warehouse->GetParts().goToChestsText);
  Play(1.5);
  // The request is read rather than the view, because it carries the tab that was asked for.
  auto shop = std::dynamic_pointer_cast<ShopPopupRequest>(Popups().TopPopupRequest());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Tab(), ShopMenuTabs::Chests);
  EXPECT_EQ(Shown<BuildingWarehousePopup>(), nullptr);
}

TEST_F(BuildingWarehouseSceneTest, AReceivedHouseIsBuiltFromItsDialogAndAStandingOneGoesBackToTheWarehouse) {
  auto renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  const BuildingProperties* house = Kind(BuildingType::Residential, 2);
  ASSERT_NE(house, nullptr);
  // Saved as new with the true flag, so it appears on the rewarded tab and in NewBuildingCount.
  Warehouse().SaveBuilding(*house, -1, 1, true, BuildingObtainSource::ShopCash, std::nullopt);
  const std::int64_t cash = GetGame().Balance().GetValue(CurrencyType::Cash);
  BuildingBuilder& builder = CurrentIsland().BuildingBuilder();

  // A received building opens its dialog, which builds it timed for nothing or at once for gold.
  BuildingWarehousePopup* warehouse = OpenWarehouse(BuildingWarehouseTab::Rewarded);
  ASSERT_NE(warehouse, nullptr);
  LumoButton* place = PlaceButtonOfFirstCard(*warehouse->GetParts().rewardedRecyclerLayout, false);
  ASSERT_NE(place, nullptr);
  Tap(*place);
  Play(1.5);
  auto* dialog = Shown<BuildingPopup>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle) << "nothing is placed before the dialog";
  const BuildingPopupPurchaseButtonsContent::Parts& buttons = dialog->GetParts().purchaseButtonsContent->GetParts();
  EXPECT_EQ(buttons.titleText->text(), "Build");
  ASSERT_TRUE(buttons.timedPurchaseButton->IsShown());
  // The timed build is offered at a price of zero cash, while the instant one must cost a positive
  // amount of gold.
  EXPECT_EQ(buttons.timedPurchaseButton->CurrentPrice(), Currency::CashCurrency(0));
  ASSERT_TRUE(buttons.instantPurchaseButton->IsShown());
  EXPECT_TRUE(buttons.instantPurchaseButton->CurrentPrice().IsMatchingName(CurrencyType::Gold));
  EXPECT_GT(buttons.instantPurchaseButton->CurrentPrice().Value(), 0);
  // The generic button belongs to the stored case, checked at the end of this test; here the two
  // priced buttons take its place.
  EXPECT_FALSE(buttons.genericPurchaseButton->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-scene-dialog.png"));

  Tap(*buttons.timedPurchaseButton->Button());
  Play(1.5);
  auto* bar = Shown<BuildConfirmPopup>();
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building);
  // The house is built where the preview first appears, without a drag. The index is copied before
  // confirming, to find the building afterwards.
  const GridIndex at = builder.BuildingPreview()->Area().Index();
  ASSERT_TRUE(builder.BuildingPreview()->CanPlace());
  Tap(*bar->Objects().confirmButton);
  Play(1.5);
  auto* built = dynamic_cast<Building*>(CurrentIsland().IsometricGrid().GetGridObject(at));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(&built->BuildingProperties(), house);
  // Unlike the stored decoration, which stands as Normal at once, a received building goes through
  // construction.
  EXPECT_EQ(built->State(), BuildingState::Constructing);
  EXPECT_EQ(Warehouse().NewBuildingCount(), 0);
  EXPECT_EQ(GetGame().Balance().GetValue(CurrencyType::Cash), cash);
  // Shown sees the top popup only, so whatever the build brought up is closed before the next
  // popup is requested.
  Popups().CloseAllPopups(true);
  Play(1);

  // A standing house goes back into the warehouse from its popup, at its level.
  const GridSize gridSize = CurrentIsland().IsometricGrid().Size();
  Building* standing = nullptr;
  // Both loops also test the pointer, so the search ends at the first spot that accepts the house.
  for (std::int32_t v = 0; v < gridSize.v && standing == nullptr; ++v) {
    for (std::int32_t u = 0; u < gridSize.u && standing == nullptr; ++u) {
      if (!CurrentIsland().CanPlaceBuilding(*house, GridArea({u, v}, house->Size()), house->SurfaceType(), nullptr)) {
        continue;
      }
      // Loading the house from saved values gives a finished one at level 2 directly, with no
      // construction time to play through. Level 2 is then followed into the warehouse and on to
      // the placement request.
      StorageDictionary saved;
      saved.SetEnum(Building::StateKey, BuildingState::Normal);
      saved.Set(Building::LevelKey, 2);
      std::unique_ptr<IIslandGridObject> tile =
          GetGame().IslandGridTileFactory().DeserializeGridTile(saved, house, {u, v}, BuildingObtainSource::ShopCash);
      // The plain pointer is taken before the move, because tile is empty afterwards and the
      // island owns the building. If the island refuses it, the pointer must not be used any more,
      // so it is cleared and the search goes on.
      standing = dynamic_cast<Building*>(tile.get());
      if (!CurrentIsland().AddGridTile(std::move(tile))) standing = nullptr;
    }
  }
  ASSERT_NE(standing, nullptr);
  // Copied now, because the building leaves the island below and standing isn't to be read after
  // that.
  const GridIndex home = standing->Area().Index();
  ASSERT_TRUE(standing->CanMoveToWarehouse());
  Popups().RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(*standing));
  Play(1.5);
  auto* popup = Shown<BuildingPopup>();
  ASSERT_NE(popup, nullptr);
  LumoButton* toWarehouse = popup->GetParts().buttonsContent->GetParts().warehouseButton;
  ASSERT_TRUE(toWarehouse->interactable());
  Tap(*toWarehouse);
  Play(1.5);
  EXPECT_EQ(Shown<BuildingPopup>(), nullptr);
  EXPECT_EQ(CurrentIsland().IsometricGrid().GetGridObject(home), nullptr);
  // Asserted, not just expected: the next lines call front(), which needs a non-empty list.
  ASSERT_EQ(Warehouse().StoredBuildingCount(), 1);
  EXPECT_EQ(&Warehouse().StoredBuildings().front()->BuildingProperties(), house);
  EXPECT_EQ(Warehouse().StoredBuildings().front()->Level(), 2);

  // Its dialog from the warehouse offers only placing it, free and at once.
  Popups().CloseAllPopups(true);
  Play(1);
  // Opens the dialog by a direct call instead of a tap on the card, with the warehouse popup
  // closed.
  GetGame().BuildingWarehouseBuilder().ShowBuildingInfo(Warehouse().StoredBuildings().front(), false);
  Play(1.5);
  dialog = Shown<BuildingPopup>();
  ASSERT_NE(dialog, nullptr);
  const BuildingPopupPurchaseButtonsContent::Parts& placing = dialog->GetParts().purchaseButtonsContent->GetParts();
  EXPECT_EQ(placing.titleText->text(), "Build");
  // The reverse of the received house's dialog: both priced buttons are hidden and the generic one
  // is shown.
  EXPECT_FALSE(placing.timedPurchaseButton->IsShown());
  EXPECT_FALSE(placing.instantPurchaseButton->IsShown());
  ASSERT_TRUE(placing.genericPurchaseButton->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "warehouse-scene-stored-dialog.png"));
  Tap(*placing.genericPurchaseButton->GetComponentInChildren<LumoButton>());
  Play(1.5);
  ASSERT_NE(Shown<BuildConfirmPopup>(), nullptr);
  // The request shows what confirming would do, so the test ends here without placing the house:
  // not new, free, instant and still at the level 2 it was saved with.
  auto* request = dynamic_cast<StoredBuildingBuilderRequest*>(builder.Request().get());
  ASSERT_NE(request, nullptr);
  EXPECT_FALSE(request->IsNewBuilding());
  EXPECT_EQ(request->Price(), Currency::CashCurrency(0));
  EXPECT_TRUE(request->IsInstantBuild());
  EXPECT_EQ(request->BuildingImageData()->Level(), 2);
}

}  // namespace
}  // namespace isle
