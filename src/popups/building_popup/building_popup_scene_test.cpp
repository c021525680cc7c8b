// The building popup in the game scene of a new game, drawn offscreen at 1280x720: the player taps
// a house, upgrades it from its popup, waits for the upgrade on the stepped loop and taps the house
// again to finish it; the popup's road and move buttons start drawing roads and moving the house;
// a key deal bought from its popup is placed, paid in keys and counted; and the popup of every
// building kind is drawn to the screenshot folder as bp-kind-<kind>.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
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
#include "src/builder/building_builder/building_builder_request.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/builder/building_property_lines/building_property_lines_layout.h"
#include "src/builder/building_renderer/building_image.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/buildings/building/building.h"
#include "src/buildings/currency_buildings/currency_conversion_building.h"
#include "src/buildings/properties/road_properties.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/citylife/camera_operator/island_camera_operator.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/game_scene_request.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/economy/key_deals/key_deal.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/popups/building_popup/building_popup_conversion_contents.h"
#include "src/popups/building_popup/building_popup_request.h"
#include "src/popups/building_popup/built_building_popup_request.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"
#include "src/core/testing/new_game_scene.h"

namespace isle {
namespace {

using engine::Vector2;

// Runs a whole game on a stepped clock with scripted input. The constructor sets the process-wide
// state (random seed, language, sorting layers, input source), OpenNewGame builds the model and
// loads the scene, and the tests then alternate between a tap or a request and Play, because
// nothing in the game moves on until the clock is played. A test reads what is shown through
// ShownPopup and compares it with the game's own state.
class BuildingPopupSceneTest : public ::testing::Test {
 protected:
  engine::testing::ScreenshotFolder shots;

 public:
  BuildingPopupSceneTest() {
    // The island's scenery is drawn from the shared generator: one seed, one island, so the spots
    // these tests build on are always free.
    engine::Random::InitState(17);
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    // The list is global to the engine, so the destructor puts the single default layer back for
    // the tests that follow.
    engine::SortingLayer::SetLayers({"Ground", "Default", "Buildings", "Overlay"});
    GameScenes::Register();
    engine::Input::Reset();
    // Input keeps using this fixture's own member, so the destructor has to detach it before the
    // members are destroyed.
    engine::Input::SetSource(&script);
    // Ties the script to the clock: input is read only when the loop raises this event, so a
    // scheduled press takes effect only while Play is running.
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
  }
  // The body runs before the members are destroyed, so the input source is detached while script
  // still exists. The rest undoes process-wide settings, among them a language that a test has
  // switched.
  ~BuildingPopupSceneTest() override {
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
    engine::SortingLayer::SetLayers({"Default"});
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  void Play(double seconds, double step = 1.0 / 30) {
    // Hands the time to the clock in pieces of at most step, the last one shortened: Play(0.05)
    // gives 1/30 and then about 0.0167. The 1e-9 margin absorbs the rounding left by repeated
    // subtraction, which could otherwise add a tiny extra step.
    for (double left = seconds; left > 1e-9; left -= step) clock.Play(std::min(left, step));
  }

  // A new game whose player may upgrade and has the cash for it, past the first visit's introduction
  // and without the popups that greet a new player.
  void OpenNewGame() {
    clock.Start();
    // What the start scene sets up for every later scene: the styles, pictures and sounds. Without
    // it the road bar finds no road pictures and draws blank buttons.
    engine::Scene active = engine::SceneManager::GetActiveScene();
    AudioScene::Build(active);
    // The model runs on the stepped clock, so construction and upgrade times pass only as fast as
    // a test plays them.
    model = std::make_shared<Model>(clock.clock());
    // A town past its first session: the advisor would hold the display and the input.
    isle::testing::MarkFirstSessionGuided(model->GetStorageController().GameRoot());
    // Both marks are written to storage before StartGame, so that they are already there when the
    // game starts.
    isle::testing::MarkFeatureTutorialsGuided(model->GetStorageController().GameRoot());
    Game& game = model->StartGame();
    // The experience comes first because the loop below collects the levels it leads to; the first
    // test relies on it reaching at least level 4.
    game.Balance().EarnCurrencies(Currency::XPCurrency(20000), CurrenciesEarnedReason::Unknown);
    game.Balance().EarnCurrencies(Currency(CurrencyType::Cash, 1'000'000), CurrenciesEarnedReason::Unknown);
    game.Balance().EarnCurrencies(Currency::GoldCurrency(10'000), CurrenciesEarnedReason::Unknown);
    // The levels are collected, so no level-up popup waits for the town.
    for (std::int32_t level = game.XPLevel().LastRewardedLevel() + 1; level <= game.XPLevel().Level(); ++level) {
      // Collected in ascending order, beginning after the last rewarded level: with 1 rewarded and
      // level 4 reached, this runs for 2, 3 and 4. The start is read once, so it does not matter
      // that collecting moves the last rewarded level.
      game.XPLevel().EarnLevelUpReward(level, {});
    }
    Loader::LoadScene(std::make_shared<GameSceneRequest>(model));
    // Waits for the load at most 400 steps, about 13 seconds of game time, so a load that never
    // ends cannot hang the test.
    for (int i = 0; i < 400; ++i) {
      clock.Play(1.0 / 30);
      auto* islands = testing::FindInScene<IslandsManagerView>(GameScenes::Game);
      // The first three steps never end the wait. After them the loader must be idle and the view
      // must have a current island and have finished its own loading, since the taps later need
      // that island's view.
      if (i > 2 && !Loader::IsLoading() && islands != nullptr && islands->CurrentIslandView() != nullptr &&
          !islands->IsLoading()) {
        break;
      }
    }
    // Past the first visit's introduction, which holds the island's input.
    Play(6);
    // Every collected level queues its bonus offer; they show one after another, so the town is
    // clear only once a few quiet frames pass with none.
    for (int i = 0, quiet = 0; i < 200 && quiet < 3; ++i) {
      // Looks every half second, so the three quiet looks in a row span 1.5 seconds, and the limit
      // of 200 looks ends the wait after 100 seconds.
      Play(0.5);
      if (!Popups().IsShowingPopup()) {
        ++quiet;
        continue;
      }
      // A popup found after two quiet looks sets the count back to 0, so the looks have to be
      // consecutive; a new offer may follow the one closed here.
      quiet = 0;
      Popups().CloseAllPopups(true);
    }
  }

  // Usable only after OpenNewGame, which sets model; until then the pointer is null. The helpers
  // that go through the game share this condition.
  Game& GetGame() { return *model->GetGame(); }
  PopupManager& Popups() { return GetGame().PopupManager(); }
  // Expects the current island to be an Island, as the result of the cast is dereferenced
  // directly.
  Island& CurrentIsland() { return *dynamic_cast<Island*>(GetGame().IslandsManager().CurrentIsland()); }
  PopupManagerView* PopupsView() { return testing::FindInScene<PopupManagerView>(GameScenes::Game); }
  // Null when there is no view, when nothing is open and also when the top popup is of another
  // type. A null result therefore says that no building popup is on top, not that the screen is
  // clear.
  BuildingPopup* ShownPopup() {
    PopupManagerView* view = PopupsView();
    return view != nullptr ? dynamic_cast<BuildingPopup*>(view->TopPopup()) : nullptr;
  }

  // A standing building of the kind on the first free spot of the first open block, from the cursor on.
  Building* Place(const BuildingProperties& kind, GridIndex& cursor) {
    Island& island = CurrentIsland();
    const GridSize gridSize = island.IsometricGrid().Size();
    // Scans row by row. The cursor's u counts only in its own row: from (5, 2) the scan goes on
    // with (6, 2) and later starts the next row at (0, 3).
    for (std::int32_t v = cursor.v; v < gridSize.v; ++v) {
      for (std::int32_t u = v == cursor.v ? cursor.u : 0; u < gridSize.u; ++u) {
        // A tile's index is its corner with the highest u and v, while the scan walks over the
        // lowest one. A 2x3 building scanned at (4, 1) gets the anchor (5, 3) and covers u 4 to 5
        // and v 1 to 3.
        const GridIndex anchor(u + kind.Size().u - 1, v + kind.Size().v - 1);
        // The footprint with a ring of one tile around it: for that 2x3 building the corner is (6,
        // 4) and the size 4x5, so u 3 to 6 and v 0 to 4. The ring keeps buildings apart and leaves
        // a free row beside each one, where a test can lay a road.
        const GridArea room(anchor.WithOffset(1, 1), {kind.Size().u + 2, kind.Size().v + 2});
        if (!island.CanPlaceBuilding(kind, room, kind.SurfaceType(), nullptr)) continue;
        // A saved record that holds nothing but the state is enough to create the tile. With
        // Normal in it the building stands finished at once, without going through the builder.
        StorageDictionary saved;
        saved.SetEnum(Building::StateKey, BuildingState::Normal);
        std::unique_ptr<IIslandGridObject> tile =
            GetGame().IslandGridTileFactory().DeserializeGridTile(saved, &kind, anchor, BuildingObtainSource::ShopCash);
        // The plain pointer is taken before the tile is moved into the island, which owns it from
        // then on. If the island refuses the tile, the search ends with null instead of trying the
        // next spot.
        auto* building = dynamic_cast<Building*>(tile.get());
        if (building == nullptr || !island.AddGridTile(std::move(tile))) return nullptr;
        // Moves on so far that the rings do not overlap: after a building on u 4 to 5 the next
        // scan starts at 8, whose ring begins at 7, while the first ring ends at 6.
        cursor = GridIndex(u + kind.Size().u + 2, v);
        return building;
      }
    }
    // No spot was found and the cursor is unchanged, so the caller can try another kind from the
    // same place.
    return nullptr;
  }

  // The first shipped building of the kind that fits a small spot on land.
  const BuildingProperties* Kind(BuildingType type) {
    // Takes the first match in the order of the list, so a test gets the same kind on each run;
    // null when none fits.
    for (const BuildingProperties* kind : GetGame().Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
      if (kind->BuildingType() == type && kind->Size().u <= 3 && kind->Size().v <= 3 &&
          kind->SurfaceType() != SurfaceType::Water) {
        return kind;
      }
    }
    return nullptr;
  }

  void TapAt(Vector2 at) {
    // Press and release fall on two successive frames, starting with the one after the current
    // frame, so the game sees the pointer go down before it comes up. The four steps played
    // afterwards let both take effect before the helper returns.
    const int frame = script.frame() + 1;
    script.Press(frame, at).Release(frame + 1, at);
    Play(4.0 / 30);
  }

  // The middle of the building's footprint on the screen.
  void TapBuilding(const Building& building) {
    BaseIslandView* islandView = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    // A failed ASSERT leaves only this helper, not the test that called it; the test carries on
    // and fails at its own checks.
    ASSERT_NE(islandView, nullptr);
    GridObjectView* view = islandView->IsometricGridView()->GetGridObjectView(&building);
    ASSERT_NE(view, nullptr);
    const GridSize size = building.Area().Size();
    const engine::Vector3 anchor = view->transform()->position();
    // Half the footprint's extent, measured from the view's position in isometric axes: u leads
    // left and up, v right and up. A 2x2 building gives (0, 50), straight above the anchor, and a
    // 2x3 one gives (25, 62.5).
    const engine::Vector3 middle{anchor.x + 25.0f * static_cast<float>(size.v - size.u),
                                 anchor.y + 12.5f * static_cast<float>(size.u + size.v), anchor.z};
    auto* camera = testing::FindInScene<IslandCameraOperatorView>(GameScenes::Game)->CameraToOperate();
    // Depends on where the camera stands now, so the building has to be scrolled into view and the
    // camera at rest before the tap.
    const engine::Vector3 screen = camera->WorldToScreenPoint(middle);
    TapAt({screen.x, screen.y});
  }

  void TapButton(const engine::Component& button) {
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre. For the interface the
    // world position is used directly as the screen position, without the camera conversion that
    // buildings need.
    const auto corners = button.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    TapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  // Members are destroyed in reverse order: the model goes first, while the clock it was given,
  // the script and the recorded services still exist.
  testing::RecordedServices services;
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::shared_ptr<Model> model;
};

TEST_F(BuildingPopupSceneTest, TheHouseTappedIsUpgradedFromItsPopupAndTappedAgainWhenTheUpgradeIsDone) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  // Declared after the renderer it draws with and local to the test, so it is gone before both the
  // renderer and the fixture's clock. It exists before the game opens, so the frames drawn while
  // loading go through it too.
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  ASSERT_GE(GetGame().XPLevel().Level(), 4);
  const BuildingProperties* houseKind = Kind(BuildingType::Residential);
  ASSERT_NE(houseKind, nullptr);
  // Levels count from 0, so a maximum of 1 is the least that allows the single upgrade made here.
  ASSERT_GE(houseKind->MaximumLevel(), 1);
  GridIndex cursor(0, 0);
  Building* house = Place(*houseKind, cursor);
  ASSERT_NE(house, nullptr);
  // The second played after this lets the camera come to rest, because TapBuilding works out its
  // point from the camera's position at that moment.
  CurrentIsland().CameraOperator().ScrollTo(*house, 0.1f);
  Play(1);

  TapBuilding(*house);
  Play(1);
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-tapped-house.png"));
  BuildingPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr) << "a tap on a standing house opens its popup";
  EXPECT_EQ(popup->Building(), house);
  BuildingPopupCurrencyPurchaseButton& timed = *popup->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton;
  ASSERT_TRUE(timed.IsShown());
  // Price and balance are both read before the tap, because the tap spends the money and changes
  // the house's state.
  const Currency price = house->TimedUpgradeCost();
  EXPECT_EQ(timed.CurrentPrice(), price);
  const std::int64_t before = GetGame().Balance().GetValue(price.ToCurrencyType());

  TapButton(*timed.Button());
  Play(1);
  EXPECT_EQ(house->State(), BuildingState::Upgrading);
  // The difference must equal the price exactly, so a second charge or a charge in another
  // currency would show.
  EXPECT_EQ(before - GetGame().Balance().GetValue(price.ToCurrencyType()), price.Value());
  EXPECT_EQ(ShownPopup(), nullptr);
  // The check above rules out only a building popup on top; anything else still open is closed so
  // that it cannot take the next tap.
  Popups().CloseAllPopups(true);
  Play(1);

  // The upgrade runs on game time; the stepped loop waits it out.
  const double duration = house->TimedUpgradeDuration();
  // Steps of 30 seconds keep the wait short: an upgrade of 600 seconds takes 21 pieces, the last
  // of 2 seconds, where the default step would need 18,060. The two extra seconds carry the clock
  // past the end.
  Play(duration + 2, 30.0);
  EXPECT_EQ(house->State(), BuildingState::WaitingForUpgradeFinish);
  // Running out of time does not raise the level; the house waits at level 0 until the player taps
  // it.
  EXPECT_EQ(house->CurrentLevel(), 0);
  Popups().CloseAllPopups(true);
  Play(1);
  // In this state the tap finishes the upgrade, where the same tap on the standing house opened
  // its popup.
  TapBuilding(*house);
  Play(1);
  EXPECT_EQ(house->State(), BuildingState::Normal);
  EXPECT_EQ(house->CurrentLevel(), 1);
}

TEST_F(BuildingPopupSceneTest, TheRoadAndMoveButtonsOfAHousesPopupStartTheirTools) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  const BuildingProperties* houseKind = Kind(BuildingType::Residential);
  ASSERT_NE(houseKind, nullptr);
  ASSERT_TRUE(houseKind->Movable());
  GridIndex cursor(0, 0);
  Building* house = Place(*houseKind, cursor);
  ASSERT_NE(house, nullptr);
  CurrentIsland().CameraOperator().ScrollTo(*house, 0.1f);
  Play(1);
  RoadBuilder& roads = *CurrentIsland().RoadBuilder();
  BuildingBuilder& builder = CurrentIsland().BuildingBuilder();

  // A house without a road warns of it, and the warning's button starts drawing roads.
  TapBuilding(*house);
  Play(1);
  BuildingPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  // Place lays no road, which is what brings up this warning. The type is asserted before the
  // button is looked up, because an expansion warning could have a button of its own.
  ASSERT_EQ(popup->GetParts().warningContent->Type(), BuildingPopupWarningContent::ContentType::RoadRequired);
  auto* roadButton = popup->GetParts().warningContent->GetComponentInChildren<LumoButton>(false);
  ASSERT_NE(roadButton, nullptr);
  TapButton(*roadButton);
  Play(1);
  EXPECT_NE(roads.CurrentProcess(), nullptr);
  EXPECT_EQ(ShownPopup(), nullptr) << "the popup closes for the road drawing";
  auto* roadBar = testing::FindInScene<RoadSelectionPopup>(GameScenes::Game);
  ASSERT_NE(roadBar, nullptr);
  EXPECT_TRUE(roadBar->IsOpen());
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-road-drawing.png"));
  // Closes the road bar as well, which ends the drawing process; the assertion below makes sure of
  // it, since the next tap has to reach the house and not the road tool.
  Popups().CloseAllPopups(true);
  Play(1);
  ASSERT_EQ(roads.CurrentProcess(), nullptr);

  // The move button opens the placing bar on the house where it stands.
  TapBuilding(*house);
  Play(1);
  // Fetched again after the second tap, since the pointer from the first opening belongs to a
  // popup that was closed.
  popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  LumoButton* move = popup->GetParts().buttonsContent->GetParts().moveButton;
  // Checked first, so that a disabled button is reported here and not as a placing bar that failed
  // to open.
  ASSERT_TRUE(move->interactable());
  TapButton(*move);
  Play(1);
  EXPECT_EQ(ShownPopup(), nullptr);
  auto* bar = testing::FindInScene<BuildConfirmPopup>(GameScenes::Game);
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsOpen());
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Moving);
  ASSERT_NE(builder.BuildingPreview(), nullptr);
  EXPECT_EQ(builder.BuildingPreview()->OriginalBuilding(), house);
  // Nothing has been dragged yet, so the preview covers exactly the tiles of the original, which
  // the builder still refers to.
  EXPECT_EQ(builder.BuildingPreview()->Area(), house->Area());
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-moving.png"));
  Popups().CloseAllPopups(true);
  Play(1);
  // Closing the bar without confirming has to bring the builder back to idle, not leave it in the
  // middle of a move.
  EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
}

TEST_F(BuildingPopupSceneTest, AKeyDealBoughtFromItsPopupIsPlacedPaidInKeysAndCounted) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  Game& game = GetGame();
  const BuildingProperties* houseKind = Kind(BuildingType::Residential);
  ASSERT_NE(houseKind, nullptr);
  const Currency price = Currency::SilverKeyCurrency(3);
  game.Balance().EarnCurrencies(Currency::SilverKeyCurrency(10), CurrenciesEarnedReason::Unknown);
  // Read after all earnings, so any later difference could come only from the purchase.
  const std::int64_t cash = game.Balance().GetValue(CurrencyType::Cash);
  const auto counted = game.GameStats().NumberOfKeyDealsWithoutLandmarksPurchased().Value();
  auto deal = std::make_shared<KeyDeal>(*houseKind, game.GameStats(), -1, price);
  int purchased = 0;
  // A counter and not a flag, so that an event raised twice would show up as 2.
  deal->PurchasedEvent.Add([&purchased] { ++purchased; });

  // The request shares ownership of the deal, so the builder's request can later be compared with
  // this very object.
  Popups().RequestSinglePopup(std::make_shared<KeyDealBuildingPopupRequest>(deal));
  Play(1);
  BuildingPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  BuildingPopupCurrencyPurchaseButton& timed = *popup->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton;
  ASSERT_TRUE(timed.IsShown());
  EXPECT_EQ(timed.CurrentPrice(), price);
  TapButton(*timed.Button());
  Play(2);

  // The placing bar opens on the deal's building with the deal's own request.
  EXPECT_EQ(ShownPopup(), nullptr);
  auto* bar = testing::FindInScene<BuildConfirmPopup>(GameScenes::Game);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->IsOpen());
  BuildingBuilder& builder = CurrentIsland().BuildingBuilder();
  // Null both when the builder has no request and when it has one of another type, so the
  // assertion below covers both cases.
  const auto request = std::dynamic_pointer_cast<KeyDealBuildingBuilderRequest>(builder.Request());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->KeyDeal(), deal);
  EXPECT_EQ(request->Price(), price);
  EXPECT_EQ(request->DurationSeconds(), houseKind->ConstructionDurationSeconds());
  EXPECT_EQ(request->BuildingObtainSource(), BuildingObtainSource::Keydeal);
  ASSERT_NE(builder.BuildingPreview(), nullptr);
  ASSERT_TRUE(builder.BuildingPreview()->CanPlace());
  // The spot is noted before confirming, because the finished building is looked up by it and the
  // preview is only the builder's temporary object.
  const GridIndex at = builder.BuildingPreview()->Area().Index();
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-key-deal-placing.png"));
  // Tapping the price only opens the placing bar; the deal counts as bought once the placement is
  // confirmed.
  EXPECT_FALSE(deal->Purchased());

  TapButton(*bar->Objects().confirmButton);
  Play(2);
  auto* built = dynamic_cast<Building*>(CurrentIsland().IsometricGrid().GetGridObject(at));
  ASSERT_NE(built, nullptr);
  // Compares addresses: the building must refer to the very definition the deal was made with, not
  // to an equal one.
  EXPECT_EQ(&built->BuildingProperties(), houseKind);
  EXPECT_EQ(built->BuildingObtainSource(), BuildingObtainSource::Keydeal);
  EXPECT_EQ(built->State(), BuildingState::Constructing);
  // 10 keys earned less the price of 3 leaves 7, which counts on a new game starting without
  // silver keys.
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::SilverKey), 7);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), cash) << "a deal is paid in keys only";
  EXPECT_TRUE(deal->Purchased());
  EXPECT_EQ(purchased, 1);
  EXPECT_EQ(game.GameStats().NumberOfKeyDealsWithoutLandmarksPurchased().Value(), counted + 1);
}

TEST_F(BuildingPopupSceneTest, ThePopupOfEveryBuildingKindIsDrawn) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  OpenNewGame();
  // The largest first, so that all fit on the first block.
  const std::vector<std::pair<BuildingType, std::string>> kinds{{BuildingType::Landmark, "landmark"},
                                                                {BuildingType::Commercial, "commercial"},
                                                                {BuildingType::Residential, "residential"},
                                                                {BuildingType::Community, "community"},
                                                                {BuildingType::Decoration, "decoration"}};
  // One cursor serves all kinds, so each building is placed beyond the one before it and they all
  // stay standing.
  GridIndex cursor(0, 0);
  for (const auto& [type, name] : kinds) {
    SCOPED_TRACE(name);
    // The first of the kind that finds room on the first block.
    Building* building = nullptr;
    for (const BuildingProperties* kind : GetGame().Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
      // The type is tested first, so Place runs only for matching kinds. A kind that finds no room
      // leaves the cursor alone and the loop tries the next; the first one placed ends it.
      if (kind->BuildingType() == type && (building = Place(*kind, cursor)) != nullptr) break;
    }
    ASSERT_NE(building, nullptr);
    // Requested directly instead of by a tap, so the building need not be on the screen.
    Popups().RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(*building));
    Play(1);
    BuildingPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->GetParts().buildingPropertyLinesLayout->LineViews().empty());
    ASSERT_TRUE(renderer->Screenshot(shots / ("bp-kind-" + name + ".png")));
    // Without this the next kind's request would meet a popup that is still open, and ShownPopup
    // could return the old one.
    Popups().CloseAllPopups(true);
    Play(0.5);
  }

  // A converting shop with a road and its staff offers its conversions.
  SCOPED_TRACE("conversion");
  Building* converter = nullptr;
  for (const BuildingProperties* kind : GetGame().Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    if (kind->BuildingType() != BuildingType::Commercial) continue;
    // Each candidate searches from a copy, so the shared cursor stays where it is. Shops that turn
    // out not to convert are left standing, and the search for the next one has to get past them.
    GridIndex at = cursor;
    if ((converter = Place(*kind, at)) == nullptr) continue;
    if (dynamic_cast<CurrencyConversionBuilding*>(converter) != nullptr) break;
    // Cleared so that a loop that runs out of kinds ends with null and fails the assertion below,
    // instead of going on with an ordinary shop.
    converter = nullptr;
  }
  ASSERT_NE(converter, nullptr);
  const GridArea area = converter->Area();
  const RoadProperties& road = GetGame().Properties().BuildingPropertiesList().RoadProperties();
  // Lays road along one whole side, in the row just past the building's highest v: for a 2 wide
  // shop with index (5, 3) these are (4, 4) and (5, 4). They lie in the ring that Place kept free.
  for (std::int32_t u = area.Index().u - area.Size().u + 1; u <= area.Index().u; ++u) {
    ASSERT_NE(CurrentIsland().PlaceRoad(road, {u, area.Index().v + 1}), nullptr);
  }
  Play(1);
  Popups().RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(*converter));
  Play(1);
  BuildingPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  // The conversions are expected only when no warning stands, so this would show a road that did
  // not connect.
  EXPECT_EQ(popup->GetParts().warningContent->Type(), BuildingPopupWarningContent::ContentType::None);
  EXPECT_TRUE(popup->GetParts().currencyConversionsContentParent->gameObject()->activeSelf());
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-kind-conversion.png"));
}

TEST_F(BuildingPopupSceneTest, ThePopupReadsRightToLeftInArabic) {
  auto renderer = engine::OffscreenRenderer::Create(1280, 720);
  ASSERT_NE(renderer, nullptr);
  engine::FrameRenderer frames(clock.loop, *renderer);
  // A player who chose Arabic starts the game in it.
  Localization::SetCulture(LanguageType::Arabic);
  OpenNewGame();
  GridIndex cursor(0, 0);
  Building* shop = nullptr;
  for (const BuildingProperties* kind : GetGame().Properties().BuildingPropertiesList().GetAllBuildingProperties()) {
    if (kind->BuildingType() == BuildingType::Commercial && (shop = Place(*kind, cursor)) != nullptr) break;
  }
  ASSERT_NE(shop, nullptr);
  Popups().RequestSinglePopup(std::make_shared<BuiltBuildingPopupRequest>(*shop));
  Play(1);
  BuildingPopup* popup = ShownPopup();
  ASSERT_NE(popup, nullptr);
  const std::string title = popup->GetParts().purchaseButtonsContent->GetParts().titleText->text();
  // Checks only that the English word is gone, so the test does not depend on the wording of the
  // translation.
  EXPECT_EQ(title.find("Upgrade"), std::string::npos) << title;
  // Mirrored: the picture stands right of the figures, the move button and the timed price are read first.
  const auto centreX = [](const engine::Component& part) {
    // Works on the corners' mean, so the result is the same whichever way a mirrored part orders
    // its left and right corners.
    const auto corners = part.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return (corners[0].x + corners[2].x) / 2;
  };
  const BuildingPopup::Parts& parts = popup->GetParts();
  const BuildingPopupButtonsContent::Parts& buttons = parts.buttonsContent->GetParts();
  const BuildingPopupPurchaseButtonsContent::Parts& prices = parts.purchaseButtonsContent->GetParts();
  const auto readsRightToLeft = [&] {
    // All pairs must hold together. Larger x is further right, so the chain puts move, warehouse
    // and demolish in that order from right to left.
    return centreX(*parts.buildingImage) > centreX(*parts.buildingPropertyLinesLayout) &&
           centreX(*buttons.moveButton) > centreX(*buttons.warehouseButton) &&
           centreX(*buttons.warehouseButton) > centreX(*buttons.demolishButton) &&
           centreX(*prices.timedPurchaseButton) > centreX(*prices.instantPurchaseButton);
  };
  EXPECT_TRUE(readsRightToLeft());
  ASSERT_TRUE(renderer->Screenshot(shots / "bp-kind-commercial-arabic.png"));
  // A language read left to right puts everything back while the popup is shown.
  Localization::SetCulture(LanguageType::English);
  // Gives the open popup time to lay itself out again. It is not reopened, so the references to
  // its parts taken above are used for the second comparison as well.
  Play(0.5);
  EXPECT_LT(centreX(*parts.buildingImage), centreX(*parts.buildingPropertyLinesLayout));
  EXPECT_LT(centreX(*buttons.moveButton), centreX(*buttons.demolishButton));
  EXPECT_LT(centreX(*prices.timedPurchaseButton), centreX(*prices.instantPurchaseButton));
}

}  // namespace
}  // namespace isle
