// A new player's first session played through the real scenes, as steps a test calls in order: the
// game's run offscreen at 1280x720, scripted taps and drags, and the game's clock advanced as a player
// would wait. Each step checks the model and what is on screen. The environment variable named at
// construction names a folder for a picture of every step; without it no pixel is drawn.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/base/random.h"
#include "engine/core/player_prefs.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input_source.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/testing/taps.h"
#include "src/backend/welcome_scene/welcome_view.h"
#include "src/builder/building_builder/building_builder.h"
#include "src/builder/building_builder/building_preview.h"
#include "src/buildings/kinds/residential_building.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/profit/profit_building.h"
#include "src/buildings/profit/profit_collection_handler.h"
#include "src/gui/grid_tile_icons/building_view_icons.h"
#include "src/gui/hud/crane_bar_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/grid_tile_icons/grid_tile_icon.h"
#include "src/gui/grid_tile_icons/grid_tile_icon_manager.h"
#include "src/popups/build_confirm_popup/build_confirm_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup.h"
#include "src/popups/building_warehouse_popup/building_warehouse_item_view.h"
#include "src/buildings/building_warehouse/building_warehouse_manager.h"
#include "src/popups/building_popup/building_popup.h"
#include "src/popups/building_popup/building_popup_contents.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/popups/shop_popup/shop_building_content.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/economy/shop/shop_menu_tabs.h"
#include "src/services/localization/number_formatting.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/builder/road_builder/road_builder_process.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/roads/roads_grid.h"
#include "src/buildings/building/building.h"
#include "src/buildings/expansion_chests/expansion_sign.h"
#include "src/buildings/properties/building_properties.h"
#include "src/core/game/game.h"
#include "src/core/properties_root/properties.h"
#include "src/gui/hud/hud_buttons.h"
#include "src/economy/xp_levels/popup/level_up_popup.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scenes/game_scenes.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/scene_queries.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/expansions/expansion_block.h"
#include "src/grid/expansions/expansion_manager.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "src/core/model/device/device.h"
#include "src/core/settings/settings.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/hud/hud_view.h"
#include "src/popups/buy_expansion_popup/buy_expansion_popup.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/generic_popup/generic_popup_button.h"
#include "src/popups/language_select_popup/language_select_popup.h"
#include "src/popups/road_selection_popup/road_selection_popup.h"
#include "src/popups/settings_popup/settings_popup.h"
#include "src/services/language_select/language_select_scene_button.h"
#include "src/services/language_select/language_select_scene_view.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/storage/storage_library/storage.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/model/initial/initial_tutorials.h"
#include "src/tutorials/model/kinds/build_tutorial.h"
#include "src/tutorials/model/tutorial_intermediary.h"
#include "src/tutorials/model/tutorial_manager.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"

namespace isle::testing::first_session {

using engine::Vector2;
using engine::testing::Centre;
using testing::FindInScene;
using testing::LoadedScenes;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr double kFrame = 1.0 / 30;
const engine::Vector2 kMiddle{kWidth / 2.0f, kHeight / 2.0f};

// One run of the game: its clock and loop, its input and its screen. A second start makes a new one
// on the same device and data folder.
struct GameRun {
  explicit GameRun(const testing::FakeDevice& device) {
    *clock.device = device;
    engine::Input::Reset();
    engine::Input::SetSource(&script);
    clock.loop.PollEvent.Add([] { engine::Input::Poll(); });
    // Every frame is laid out and collected as a player's is, but no step reads a pixel: only the
    // screenshots are rasterized.
    renderer->SetRasterizing(false);
  }
  ~GameRun() {
    engine::Input::SetSource(nullptr);
    engine::Input::Reset();
  }

  // Opened before the loop and closed after it, as in the game's main; SDL's dummy driver plays.
  engine::AudioSystem audio{nullptr, true};
  testing::FakeTrustedClock clock;
  engine::ScriptedInputSource script;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(kWidth, kHeight);
  engine::FrameRenderer frames{clock.loop, *renderer};
};

class FirstSessionPlay : public ::testing::Test {
 protected:
  explicit FirstSessionPlay(std::string screenshotsVariable) : _screenshotsVariable(std::move(screenshotsVariable)) {
    // The island's scenery is drawn at random, and where it stands decides where the session builds and
    // so whether a site's banner lies under the display; one seed makes the session the same every run.
    engine::Random::InitState(17);
    // What the game's main sets up before its first scene.
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    GameScenes::Register();
  }
  ~FirstSessionPlay() override {
    if (auto model = GameBootstrapper::TryGetModelFromSceneRequest()) model->Release();
    run.reset();
    engine::SortingLayer::SetLayers({"Default"});
  }

  void Play(int frames) {
    for (int i = 0; i < frames; ++i) run->clock.Play(kFrame);
  }
  // Frames until done, at most maxFrames; whether it came.
  bool PlayUntil(const std::function<bool()>& done, int maxFrames = 900) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      run->clock.Play(kFrame);
    }
    return done();
  }
  // Game time passing while the player waits with the town on screen, a second a frame. Nothing is
  // tapped meanwhile, so those frames go undrawn; the ten after it are drawn and laid out again.
  void Wait(double seconds) {
    run->frames.SetDrawing(false);
    for (double waited = 0; waited < seconds; waited += 1) run->clock.Play(1);
    run->frames.SetDrawing(true);
    Play(10);
  }
  void TapAt(Vector2 at) {
    engine::testing::ScriptTap(run->script, at);
    Play(4);
  }
  void Tap(const engine::Component* component) {
    ASSERT_NE(component, nullptr);
    ASSERT_TRUE(component->gameObject()->activeInHierarchy()) << component->gameObject()->name();
    TapAt(Centre(component));
  }
  void Screenshot(const std::string& name) {
    const char* folder = std::getenv(_screenshotsVariable.c_str());
    if (folder != nullptr && !picturesPaused) {
      run->renderer->SetRasterizing(true);
      Play(1);
      run->renderer->Screenshot(std::string(folder) + "/" + name + ".png");
      run->renderer->SetRasterizing(false);
    }
  }

  Model& GetModel() const { return *GameBootstrapper::TryGetModelFromSceneRequest(); }
  Game& GetGame() const { return *GetModel().GetGame(); }
  HUDView* Hud() const { return FindInScene<HUDView>(GameScenes::Game); }
  BaseIslandView* IslandViewShown() const {
    auto* islands = FindInScene<IslandsManagerView>(GameScenes::Game);
    return islands != nullptr && !islands->IsLoading() ? islands->CurrentIslandView() : nullptr;
  }
  Island& IslandShown() const { return *dynamic_cast<Island*>(IslandViewShown()->Island()); }
  Vector2 ScreenOf(const GridIndex& index) const {
    BaseIslandView* view = IslandViewShown();
    const engine::Camera* camera = view->CameraOperatorView()->CameraToOperate();
    // A tile is picked from its middle, half a tile back from the point it is named by.
    const engine::Vector3 world = view->IsometricGridView()->GridPointToWorldPosition(
        GridPoint(static_cast<float>(index.u) - 0.5f, static_cast<float>(index.v) - 0.5f));
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  bool WellOnScreen(Vector2 at) const { return at.x > 140 && at.x < kWidth - 140 && at.y > 200 && at.y < kHeight - 200; }

  // --- The steps ---------------------------------------------------------------------------------

  void FirstStartShowsTheLanguageChoice() {
    ASSERT_FALSE(Storage::HasStorageAt(StorageController::StoragePath()));
    engine::SceneManager::LoadScene(GameScenes::Start);
    ASSERT_TRUE(PlayUntil([] { return FindInScene<LanguageSelectSceneView>(GameScenes::LanguageSelect) != nullptr; }));
    Play(3);
    EXPECT_THAT(LoadedScenes(), ::testing::ElementsAre("LanguageSelect"));
    EXPECT_EQ(FindInScene<LanguageSelectSceneView>(GameScenes::LanguageSelect)->_headerText->text(), "Welcome!");
    Screenshot("01-language");
  }

  void PickingEnglishOpensTheWelcomeScene() {
    LanguageSelectSceneView* view = FindInScene<LanguageSelectSceneView>(GameScenes::LanguageSelect);
    LanguageSelectSceneButton* english = nullptr;
    for (LanguageSelectSceneButton* button : view->buttons()) {
      if (button->culture()->Identifier() == "English") english = button;
    }
    Tap(english);
    ASSERT_EQ(Localization::CurrentCulture().Identifier(), "English");
    Tap(testing::NamedInScene<engine::Button>(GameScenes::LanguageSelect, "Continue Button"));
    ASSERT_TRUE(PlayUntil([] { return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Welcome"}; },
                          1200));
    auto* welcome = FindInScene<WelcomeBootstrapper>(GameScenes::Welcome);
    ASSERT_NE(welcome, nullptr);
    ASSERT_NE(welcome->GetModel(), nullptr);
    EXPECT_EQ(welcome->GetModel()->GetDevice().GetSettings().CultureIdentifier(), "English");
    // The title's introduction plays, then the play button shows.
    Play(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
    LumoButton* play = testing::NamedInScene<LumoButton>(GameScenes::Welcome, "Play Button");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->gameObject()->activeInHierarchy());
    EXPECT_EQ(play->mainText()->text(), "Play");
    Screenshot("02-welcome");
  }

  void PlayOpensTheTownAfterItsIntroduction() {
    Tap(testing::NamedInScene<LumoButton>(GameScenes::Welcome, "Play Button"));
    ASSERT_TRUE(PlayUntil([this] {
      return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Game"} && IslandViewShown() != nullptr;
    }, 1200));
    // The first visit's introduction moves the camera over the island; then the advisor speaks.
    Play(200);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_TRUE(IslandShown().GridObjectCollection().Buildings().empty()) << "a new island starts empty";
    Screenshot("03-town");
  }

  // --- The guided first steps ----------------------------------------------------------------------

  TutorialType ActiveTutorial() const {
    const ITutorial* active = GetGame().TutorialManager().ActiveTutorial();
    return active != nullptr ? active->TutorialType() : TutorialType::None;
  }
  TutorialDialog* Dialog() const { return FindInScene<TutorialDialog>(GameScenes::Game); }
  TutorialMask* Mask() const { return FindInScene<TutorialMask>(GameScenes::Game); }
  bool MaskShown() const { return Mask() != nullptr && Mask()->gameObject()->activeInHierarchy() && Mask()->IsShown(); }
  // The advisor's words are on screen with their button; the shot is taken, then the button tapped.
  void Continue(const std::string& shot) {
    ASSERT_NE(Dialog(), nullptr);
    ASSERT_TRUE(PlayUntil([this] { return Dialog()->IsShown() && Dialog()->ShownButton() != nullptr; }, 120))
        << "no dialog for " << shot;
    Play(20);  // what closed beneath it has gone
    Screenshot(shot);
    Tap(Dialog()->ShownButton());
    Play(10);
  }
  // A slow drag across the town, as a player would pan; whether the camera followed.
  bool DragMovesTheCamera() {
    const Vector2 before = IslandViewShown()->CameraOperatorView()->CameraPosition();
    engine::ScriptedInputSource& script = run->script;
    const int frame = script.frame() + 1;
    script.Press(frame, kMiddle);
    for (int i = 1; i <= 20; ++i) script.Move(frame + i, kMiddle + Vector2{8.0f * i, 4.0f * i});
    script.Release(frame + 21, kMiddle + Vector2{160, 80});
    Play(40);
    const Vector2 after = IslandViewShown()->CameraOperatorView()->CameraPosition();
    return (after - before).magnitude() > 1;
  }

  void TheAdvisorWelcomesTheNewPlayer() {
    TutorialManager& tutorials = GetGame().TutorialManager();
    ASSERT_EQ(ActiveTutorial(), TutorialType::Start);
    EXPECT_FALSE(GetGame().TutorialIntermediary().InitialTutorialFinished());
    EXPECT_FALSE(Hud()->Objects().shopButton->gameObject()->activeInHierarchy()) << "the display hides while he speaks";
    EXPECT_FALSE(DragMovesTheCamera()) << "the town stands still while he speaks";
    Continue("04-tutorial-welcome");
    Continue("04-tutorial-introduction");
    Continue("04-tutorial-build-city");
    EXPECT_TRUE(tutorials.IsTutorialFinished(TutorialType::Start));
  }

  // --- The guided first buildings and road ----------------------------------------------------------

  TutorialPointer* Pointer() const { return FindInScene<TutorialPointer>(GameScenes::Game); }
  template <class TTutorial>
  TTutorial& Running() const {
    return dynamic_cast<TTutorial&>(*GetGame().TutorialManager().ActiveTutorial());
  }
  // The step's spot and hand have come to rest.
  void ExpectSpotShown(const std::string& what) {
    ASSERT_TRUE(PlayUntil([this] {
      return MaskShown() && Mask()->Spot().has_value() && Pointer() != nullptr && Pointer()->IsShown() &&
             Pointer()->Tip().has_value();
    }, 60)) << "no spot on " << what;
    Play(2);
  }
  // The spot covers the element and the hand points at it from above.
  void ExpectSpotOn(const engine::Component* target, const std::string& what) {
    ASSERT_NE(target, nullptr) << what;
    ExpectSpotShown(what);
    if (HasFatalFailure()) return;
    const auto corners = target->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const TutorialTarget::ScreenRect spot = *Mask()->Spot();
    EXPECT_NEAR(spot.min.x, corners[0].x, 2) << what;
    EXPECT_NEAR(spot.min.y, corners[0].y, 2) << what;
    EXPECT_NEAR(spot.max.x, corners[2].x, 2) << what;
    EXPECT_NEAR(spot.max.y, corners[2].y, 2) << what;
    EXPECT_NEAR(Pointer()->Tip()->x, (spot.min.x + spot.max.x) / 2, 2) << what;
  }
  // The spot lies around that point of the town.
  void ExpectSpotAround(Vector2 at, const std::string& what) {
    ExpectSpotShown(what);
    if (HasFatalFailure()) return;
    const TutorialTarget::ScreenRect spot = *Mask()->Spot();
    EXPECT_TRUE(at.x > spot.min.x && at.x < spot.max.x && at.y > spot.min.y && at.y < spot.max.y)
        << what << ": (" << at.x << ", " << at.y << ") outside (" << spot.min.x << ", " << spot.min.y << ")-("
        << spot.max.x << ", " << spot.max.y << ")";
    EXPECT_TRUE(WellOnScreen(at)) << what << " is brought into view";
  }
  // The advisor says the key's text and waits for the player to act: his balloon has no button.
  void ExpectSaying(const std::string& key) {
    ASSERT_TRUE(PlayUntil([this] { return Dialog() != nullptr && Dialog()->IsShown(); }, 60)) << "he does not say " << key;
    EXPECT_EQ(Localization::Translate(Dialog()->Shown()->BodyText()), Localization::Translate(Localization::Key(key)));
    EXPECT_EQ(Dialog()->ShownButton(), nullptr) << key;
  }
  bool Shown(const engine::Component* component) const {
    return component != nullptr && component->gameObject()->activeInHierarchy();
  }
  // A drag from the point, as a player would pan; whether the camera followed.
  bool DragFromMovesTheCamera(Vector2 from) {
    const Vector2 before = IslandViewShown()->CameraOperatorView()->CameraPosition();
    run->script.Drag(run->script.frame() + 1, from, from + Vector2{120, 60}, 20);
    Play(40);
    return (IslandViewShown()->CameraOperatorView()->CameraPosition() - before).magnitude() > 1;
  }

  // From the shop button to the placed building's site, along the tutorial's steps; the new building.
  Building* BuyTheTutorialsBuilding(BuildTutorial& tutorial, ShopMenuTabs tab, const std::string& shot, bool shutOnce = false) {
    using S = BuildTutorial::TutorialState;
    Tap(Hud()->Objects().shopButton);
    EXPECT_TRUE(PlayUntil([&] { return OpenPopup<ShopPopup>() != nullptr && tutorial.CurrentState() != S::OpenShop; }, 90));
    Play(20);
    ShopPopup* shop = OpenPopup<ShopPopup>();
    if (shop == nullptr) return nullptr;
    if (tutorial.CurrentState() == S::SelectTab) {
      ExpectSpotOn(shop->GetTutorialTabTarget(tab), shot + " tab");
      Screenshot(shot + "-tab");
      // Another tab lies beside the spot and stays shut.
      const ShopMenuTabs other = tab == ShopMenuTabs::Decorations ? ShopMenuTabs::Residential : ShopMenuTabs::Decorations;
      TapAt(Centre(shop->GetTutorialTabTarget(other)));
      Play(10);
      EXPECT_NE(shop->LastOpenedTab(), other) << "a tap outside the step is refused";
      Tap(shop->GetTutorialTabTarget(tab));
      EXPECT_TRUE(PlayUntil([&] { return tutorial.CurrentState() == S::SelectBuilding; }, 60));
    }
    EXPECT_EQ(tutorial.CurrentState(), S::SelectBuilding);
    EXPECT_EQ(shop->LastOpenedTab(), tab);
    auto* content = shop->GetShopContent<ShopPopupBuildingContent>(tab);
    EXPECT_NE(content, nullptr);
    if (content == nullptr) return nullptr;
    EXPECT_FALSE(content->Layout()->userScrollingEnabled()) << "the list holds still on the building";
    if (shutOnce) {
      // A shop shut halfway sends the player back to its button, the list free again.
      run->script.KeyPress(run->script.frame() + 1, engine::KeyCode::Escape);
      EXPECT_TRUE(PlayUntil([&] { return OpenPopup<ShopPopup>() == nullptr && tutorial.CurrentState() == S::OpenShop; }, 90));
      EXPECT_TRUE(content->Layout()->userScrollingEnabled());
      ExpectSpotOn(Hud()->Objects().shopButton, shot + " shop button again");
      return BuyTheTutorialsBuilding(tutorial, tab, shot, false);
    }
    BuildingShopItemView* card = nullptr;
    for (auto* shown : shop->GetComponentsInChildren<BuildingShopItemView>(false)) {
      if (card == nullptr && shown->Building() == &tutorial.BuildingToBuild() && shown->IsUnlocked()) card = shown;
    }
    EXPECT_NE(card, nullptr) << "the tutorial's building is in view";
    if (card == nullptr) return nullptr;
    ExpectSpotOn(card->MaskArea(), shot + " card");
    const Currency cost = GetGame().BuildingsManager().GetConstructionCost(tutorial.BuildingToBuild());
    EXPECT_GE(GetGame().Balance().GetValue(cost.ToCurrencyType()), cost.Value()) << "the tutorial makes up what is missing";
    Screenshot(shot + "-card");
    Tap(card->GetParts().buyButton);
    EXPECT_TRUE(PlayUntil([&] { return tutorial.CurrentState() == S::ConfirmBuilding; }, 60));
    Play(30);
    auto* purchase = dynamic_cast<BuildingPopup*>(FindInScene<PopupManagerView>(GameScenes::Game)->TopPopup());
    EXPECT_NE(purchase, nullptr);
    if (purchase == nullptr) return nullptr;
    EXPECT_FALSE(MaskShown()) << "the purchase is the player's own choice";
    BuildingPopupCurrencyPurchaseButton& timed = *purchase->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton;
    const std::string time = Localization::Translate(Localization::TimeSpan(
        engine::TimeSpan::FromSeconds(tutorial.ConstructionDurationSecondsOverride()), true, TimeSpanFormatting::OnePart));
    std::vector<std::string> texts;
    for (auto* text : timed.gameObject()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
    EXPECT_THAT(texts, ::testing::Contains(time)) << "the purchase shows the tutorial's construction time";
    Screenshot(shot + "-purchase");
    Tap(timed.Button());
    EXPECT_TRUE(PlayUntil([&] { return tutorial.CurrentState() == S::ConfirmBuild; }, 90));
    Play(45);  // the bar opens and the camera moves to the preview
    auto* bar = OpenPopup<BuildConfirmPopup>();
    EXPECT_NE(bar, nullptr);
    if (bar == nullptr) return nullptr;
    const std::string shortened = Localization::Translate(Localization::TimeSpan(
        engine::TimeSpan::FromSeconds(tutorial.ConstructionDurationSecondsOverride()), true, TimeSpanFormatting::TwoParts));
    EXPECT_EQ(bar->Objects().durationText->text(), shortened) << "the bar shows the tutorial's construction time";
    EXPECT_FALSE(Shown(Hud()->Objects().shopButton)) << "the display hides while placing";
    EXPECT_FALSE(Shown(Hud()->Objects().roadsButton));
    EXPECT_TRUE(content->Layout()->userScrollingEnabled()) << "the shut shop's list scrolls again";
    Screenshot(shot + "-place");
    EXPECT_TRUE(DragFromMovesTheCamera({220, 560})) << "the camera stays free while placing";
    const std::shared_ptr<BuildingPreview> preview = IslandShown().BuildingBuilder().BuildingPreview();
    EXPECT_NE(preview, nullptr);
    if (preview == nullptr) return nullptr;
    const TutorialType type = tutorial.TutorialType();
    Building* built = nullptr;
    if (drawnRoad.empty()) {
      // Nothing to stand beside yet: the builder's own free spot will do.
      EXPECT_TRUE(preview->CanPlace()) << "the builder offers a free spot";
      const GridIndex at = preview->Area().Index();
      Tap(bar->Objects().confirmButton);
      built = dynamic_cast<Building*>(IslandShown().IsometricGrid().GetGridObject(at));
      EXPECT_NE(built, nullptr);
      if (built == nullptr) return nullptr;
      EXPECT_EQ(built->State(), BuildingState::Constructing);
      Screenshot(shot + "-site");
    } else {
      // The preview is carried to the road, as the camera is.
      built = PlaceBesideTheRoad(tutorial.BuildingToBuild(), shot);
    }
    EXPECT_TRUE(PlayUntil([&] { return GetGame().TutorialManager().IsTutorialFinished(type); }, 60));
    return built;
  }

  void TheFirstHouseIsBoughtInTheShopAndPlaced() {
    ASSERT_EQ(ActiveTutorial(), TutorialType::BuildResidential);
    auto& tutorial = Running<BuildTutorial>();
    EXPECT_EQ(tutorial.CurrentState(), BuildTutorial::TutorialState::OpenShop);
    ExpectSpotOn(Hud()->Objects().shopButton, "the shop button");
    ExpectSaying("tutorial.first_residential_building");
    ASSERT_TRUE(PlayUntil([this] { return !Shown(Hud()->Objects().settingsButton); }, 60)) << "the display hides";
    EXPECT_TRUE(Shown(Hud()->Objects().shopButton));
    EXPECT_FALSE(Shown(Hud()->Objects().roadsButton)) << "there is nothing to connect yet";
    Screenshot("04a-house-open-shop");
    // Beside the spot nothing answers.
    EXPECT_FALSE(DragMovesTheCamera());
    EXPECT_EQ(FindInScene<PopupManagerView>(GameScenes::Game)->TopPopup(), nullptr);
    const BuildingProperties& kind = tutorial.BuildingToBuild();
    firstHouse = BuyTheTutorialsBuilding(tutorial, ShopMenuTabs::Residential, "04a-house");
    ASSERT_NE(firstHouse, nullptr);
    EXPECT_EQ(&firstHouse->BuildingProperties(), &kind);
  }

  void TheFirstConstructionIsOpenedWithATap() {
    using S = FinishConstructionTutorial::TutorialState;
    ASSERT_TRUE(PlayUntil([this] { return ActiveTutorial() == TutorialType::FinishConstruction; }, 60));
    auto& tutorial = Running<FinishConstructionTutorial>();
    EXPECT_EQ(tutorial.Building(), firstHouse);
    EXPECT_EQ(tutorial.CurrentState(), S::WaitForConstruction);
    Play(10);
    EXPECT_FALSE(Dialog()->IsShown()) << "the construction is waited for in silence";
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Shown(Hud()->Objects().shopButton));
    // The house's view is away while the construction ends: the step says its words and waits for
    // the house before lighting it. (Only where asked: the pause moves what follows by some frames.)
    GridObjectView* houseView = IslandViewShown()->IsometricGridView()->GetGridObjectView(firstHouse);
    ASSERT_NE(houseView, nullptr);
    if (houseAwayWhileItsConstructionEnds) houseView->gameObject()->SetActive(false);
    // The tutorial's shortened construction, with the town on screen.
    run->frames.SetDrawing(false);
    for (int seconds = 0; seconds < 120 && firstHouse->State() == BuildingState::Constructing; ++seconds) run->clock.Play(1);
    run->frames.SetDrawing(true);
    ASSERT_EQ(firstHouse->State(), BuildingState::WaitingForConstructionFinish);
    ASSERT_TRUE(PlayUntil([&] { return tutorial.CurrentState() == S::TapBuilding; }, 30));
    if (houseAwayWhileItsConstructionEnds) {
      Play(10);
      ExpectSaying("tutorial_finish_construction_text");
      EXPECT_FALSE(MaskShown()) << "no spot before the house is there";
      houseView->gameObject()->SetActive(true);
    }
    Play(30);  // the camera comes to the house
    ExpectSaying("tutorial_finish_construction_text");
    for (const GridIndex& tile : firstHouse->Area().Indices()) ExpectSpotAround(ScreenOf(tile), "the finished house");
    Screenshot("04b-open-house");
    const TutorialTarget::ScreenRect spot = *Mask()->Spot();
    TapAt((spot.min + spot.max) / 2);
    Play(30);
    EXPECT_EQ(firstHouse->State(), BuildingState::Normal);
    ASSERT_TRUE(PlayUntil([this] { return GetGame().TutorialManager().IsTutorialFinished(TutorialType::FinishConstruction); }, 30));
    // Opening it may take the player to the next level.
    CollectTheLevelUps(GetGame().XPLevel().Level(), "04b");
  }

  // The game quits in the middle of the guided steps and starts again there.
  void AQuitMidTutorialResumesAtTheSameStep() {
    ASSERT_TRUE(PlayUntil([this] { return ActiveTutorial() == TutorialType::BuildRoad; }, 60));
    const GridIndex houseAt = firstHouse->Area().Index();
    Restart("04c-welcome-mid-tutorial");
    if (HasFatalFailure()) return;
    firstHouse = dynamic_cast<Building*>(IslandShown().IsometricGrid().GetGridObject(houseAt));
    ASSERT_NE(firstHouse, nullptr);
    EXPECT_EQ(firstHouse->State(), BuildingState::Normal);
    TutorialManager& tutorials = GetGame().TutorialManager();
    for (TutorialType done : {TutorialType::Start, TutorialType::BuildResidential, TutorialType::FinishConstruction}) {
      EXPECT_TRUE(tutorials.IsTutorialFinished(done)) << static_cast<int>(done);
    }
    EXPECT_FALSE(tutorials.IsTutorialFinished(TutorialType::BuildRoad));
    ASSERT_TRUE(PlayUntil([this] { return ActiveTutorial() == TutorialType::BuildRoad; }, 120)) << "the road step again";
  }

  void TheFirstRoadIsLaidTileByTile() {
    using S = BuildRoadTutorial::TutorialState;
    ASSERT_EQ(ActiveTutorial(), TutorialType::BuildRoad);
    auto& tutorial = Running<BuildRoadTutorial>();
    ASSERT_TRUE(tutorial.TutorialData().has_value());
    EXPECT_EQ(tutorial.TutorialData()->Building(), firstHouse);
    EXPECT_EQ(tutorial.CurrentState(), S::OpenRoadsPopup);
    ExpectSpotOn(Hud()->Objects().roadsButton, "the roads button");
    ExpectSaying("tutorial_build_road_2");
    EXPECT_TRUE(Shown(Hud()->Objects().shopButton));
    EXPECT_FALSE(Shown(Hud()->Objects().settingsButton));
    Screenshot("04d-road-open");
    Tap(Hud()->Objects().roadsButton);
    ASSERT_TRUE(PlayUntil([&] { return tutorial.CurrentState() == S::BuildRoad; }, 60));
    Island& island = IslandShown();
    RoadBuilderProcess* process = island.RoadBuilder()->CurrentProcess();
    ASSERT_NE(process, nullptr);
    EXPECT_EQ(process->CurrentRoadType(), tutorial.TutorialData()->RoadType()) << "the toolbar picks the tutorial's road";
    const std::vector<BuildRoadIndex>& strip = tutorial.TutorialData()->BuildRoadIndices();
    ASSERT_FALSE(strip.empty());
    for (std::size_t i = 0; i < strip.size(); ++i) {
      const GridIndex tile = strip[i].GridArea().Index();
      ASSERT_EQ(tutorial.NextRoadIndex(), &strip[i]);
      Play(30);  // the camera comes to the tile
      ExpectSpotAround(ScreenOf(tile), "tile " + tile.ToString());
      Screenshot("04d-road-tile-" + std::to_string(i + 1));
      if (i + 1 < strip.size()) {
        const GridIndex later = strip[i + 1].GridArea().Index();
        TapAt(ScreenOf(later));
        Play(5);
        EXPECT_EQ(process->GetRoadPreview(later), nullptr) << "only the pointed tile takes a road";
      }
      TapAt(ScreenOf(tile));
      Play(10);
      EXPECT_NE(process->GetRoadPreview(tile), nullptr) << tile.ToString();
    }
    ASSERT_TRUE(PlayUntil([&] { return tutorial.CurrentState() == S::ApplyRoads; }, 30));
    auto* toolbar = OpenPopup<RoadSelectionPopup>();
    ASSERT_NE(toolbar, nullptr);
    ExpectSpotOn(toolbar->ApplyButtonTutorialMask(), "the apply button");
    ExpectSaying("tutorial_lumo6_roads_apply_changes");
    Screenshot("04d-road-apply");
    std::vector<GridIndex> tiles;
    for (const BuildRoadIndex& index : strip) tiles.push_back(index.GridArea().Index());
    Tap(toolbar->ApplyButtonTutorialMask());
    ASSERT_TRUE(PlayUntil([this] { return GetGame().TutorialManager().IsTutorialFinished(TutorialType::BuildRoad); }, 60));
    EXPECT_TRUE(firstHouse->HasRoad());
    for (const GridIndex& tile : tiles) EXPECT_NE(island.RoadsGrid().GetRoad(tile), nullptr) << tile.ToString();
    drawnRoad = tiles;
  }

  void ABusinessAndACommunityBuildingFollow() {
    struct Step {
      TutorialType type;
      ShopMenuTabs tab;
      const char* key;
      const char* shot;
    };
    for (const Step& step : {Step{TutorialType::BuildCommercial, ShopMenuTabs::Commercial, "tutorial_build_commercial", "04e-business"},
                             Step{TutorialType::BuildCommunity, ShopMenuTabs::Community,
                                  "tutorial.community_building_attract_citizens_town", "04f-community"}}) {
      SCOPED_TRACE(step.shot);
      ASSERT_TRUE(PlayUntil([&] { return ActiveTutorial() == step.type; }, 120));
      auto& tutorial = Running<BuildTutorial>();
      ExpectSpotOn(Hud()->Objects().shopButton, "the shop button");
      ExpectSaying(step.key);
      EXPECT_TRUE(Shown(Hud()->Objects().roadsButton)) << "the roads button stays at hand";
      EXPECT_FALSE(Shown(Hud()->Objects().settingsButton));
      Screenshot(std::string(step.shot) + "-open-shop");
      const BuildingProperties& kind = tutorial.BuildingToBuild();
      Building* built = BuyTheTutorialsBuilding(tutorial, step.tab, step.shot, step.type == TutorialType::BuildCommercial);
      ASSERT_NE(built, nullptr);
      EXPECT_EQ(&built->BuildingProperties(), &kind);
      if (step.type == TutorialType::BuildCommercial) shop = built;
    }
    // The business's shortened construction was over before the station was placed, so the one crane
    // was free for it; the station holds it now, which the crane limit's step explains next.
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->State(), BuildingState::WaitingForConstructionFinish);
    EXPECT_EQ(GetGame().CraneManager().TotalCraneCount(), 1);
    EXPECT_EQ(GetGame().CraneManager().AvailableCraneCount(), 0);
  }

  void TheAdvisorExplainsTheCranesAndTheCityBars() {
    TutorialManager& tutorials = GetGame().TutorialManager();
    // The crane limit: the display is back, dimmed all around the crane bar.
    ASSERT_TRUE(PlayUntil([this] { return ActiveTutorial() == TutorialType::Cranes; }, 120));
    ASSERT_TRUE(PlayUntil([this] { return MaskShown() && Mask()->Spot().has_value(); }, 60));
    const auto crane = Hud()->Objects().craneBar->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const TutorialTarget::ScreenRect spot = *Mask()->Spot();
    EXPECT_NEAR(spot.min.x, crane[0].x, 1);
    EXPECT_NEAR(spot.max.y, crane[2].y, 1);
    // Beside the spot nothing answers: the shop stays shut and the town does not pan.
    ASSERT_TRUE(Hud()->Objects().shopButton->gameObject()->activeInHierarchy());
    TapAt(Centre(Hud()->Objects().shopButton));
    Play(20);
    EXPECT_EQ(OpenPopup<ShopPopup>(), nullptr) << "a tap outside the step is refused";
    EXPECT_FALSE(DragMovesTheCamera());
    Continue("04-tutorial-crane-limit");

    // The quit button beside the advisor asks first; cancelling leaves the step as it was.
    LumoButton* quit = FindInScene<TutorialQuitButtons>(GameScenes::Game)->Buttons()[0];
    ASSERT_TRUE(quit->gameObject()->activeInHierarchy()) << "the advisor stands on the left";
    Tap(quit);
    Play(30);
    auto* confirm = OpenPopup<GenericPopup>();
    ASSERT_NE(confirm, nullptr);
    Screenshot("04-tutorial-quit-confirm");
    EXPECT_FALSE(Dialog()->IsShown()) << "the step hides under the question";
    std::vector<GenericPopupButton*> answers = confirm->GetComponentsInChildren<GenericPopupButton>(true);
    ASSERT_EQ(answers.size(), 2u);
    Tap(answers[1]->ShownButton());
    ASSERT_TRUE(PlayUntil([this] { return OpenPopup<GenericPopup>() == nullptr; }, 120));
    EXPECT_EQ(ActiveTutorial(), TutorialType::Cranes);
    Continue("04-tutorial-hire-cranes");

    // The promised temporary cranes, when this player has some, come in a reward to collect.
    if (ActiveTutorial() == TutorialType::CraneGift) {
      ASSERT_FALSE(tutorials.ActiveTutorial()->CanQuit());
      ASSERT_NE(Dialog(), nullptr);
      ASSERT_TRUE(PlayUntil([this] { return Dialog()->IsShown(); }, 60));
      for (LumoButton* quit : FindInScene<TutorialQuitButtons>(GameScenes::Game)->Buttons()) {
        EXPECT_FALSE(quit->gameObject()->activeInHierarchy()) << "the gift cannot be given up";
      }
      Continue("04-tutorial-crane-gift");
      ASSERT_TRUE(PlayUntil([this] { return FindInScene<PopupManagerView>(GameScenes::Game)->TopPopup() != nullptr; }, 120));
      Play(45);
      Screenshot("04-tutorial-crane-gift-reward");
      run->script.KeyPress(run->script.frame() + 1, engine::KeyCode::Escape);
      ASSERT_TRUE(PlayUntil([this] { return FindInScene<PopupManagerView>(GameScenes::Game)->TopPopup() == nullptr; }, 300));
    }

    ASSERT_EQ(ActiveTutorial(), TutorialType::CityStatsBars);
    ASSERT_TRUE(PlayUntil([this] { return MaskShown(); }, 60)) << "the city bars are shown";
    Continue("04-tutorial-city-bars");
    Continue("04-tutorial-good-luck");

    EXPECT_TRUE(GetGame().TutorialIntermediary().InitialTutorialFinished());
    // A live timeline's events wait for the guidance to end and begin within a second of it; the
    // player lets that second pass before taking the town.
    Play(45);
    if (eventsFollowTheGuidance) return;
    ExpectTheTownIsThePlayersAgain();
    Screenshot("04-tutorial-done");
  }

  // Nothing guides, dims or hides the display any more, and a drag pans the town.
  void ExpectTheTownIsThePlayersAgain() {
    EXPECT_EQ(ActiveTutorial(), TutorialType::None);
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(Hud()->Objects().shopButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(DragMovesTheCamera()) << "the town is the player's again";
  }

  // The guided steps left the camera close on the road; the player wheels back out over the town.
  void ThePlayerZoomsOutOverTheTown() {
    IslandCameraOperatorView& camera = *IslandViewShown()->CameraOperatorView();
    const float wanted = camera.CenterZoom();
    run->script.Move(run->script.frame() + 1, kMiddle);
    Play(2);
    for (int i = 0; i < 40 && camera.Zoom() < wanted; ++i) {
      run->script.Scroll(run->script.frame() + 1, {0, -1});
      Play(2);
    }
    Play(30);
    EXPECT_GE(camera.Zoom(), wanted * 0.9f);
  }

  // Six free grass tiles in a row, in view and clear of everything, for a road.
  std::optional<std::vector<GridIndex>> FreeRow(const RoadBuilderProcess& process) const {
    Island& island = IslandShown();
    const GridSize size = island.IsometricGrid().Size();
    for (std::int32_t v = 0; v < size.v; ++v) {
      for (std::int32_t u = 0; u + 6 <= size.u; ++u) {
        std::vector<GridIndex> row;
        for (std::int32_t k = 0; k < 6; ++k) {
          const GridIndex index(u + k, v);
          if (!WellOnScreen(ScreenOf(index)) || !process.CanBuildTile(index, nullptr) ||
              island.RoadsGrid().IsIndexRoadAdjacent(index) ||
              island.IsometricGrid().GetSurfaceType(index) != SurfaceType::Grass) {
            break;
          }
          row.push_back(index);
        }
        if (row.size() == 6) return row;
      }
    }
    return std::nullopt;
  }

  void DrawingARoadLaysItOnApply() {
    Island& island = IslandShown();
    const std::size_t roadsBefore = island.GridObjectCollection().Roads().size();
    const Currencies walletBefore = GetGame().Balance().GetCurrentBalance();
    // A banner or balloon of the display may take the first tap; the player taps again.
    for (int i = 0; i < 3 && island.RoadBuilder()->CurrentProcess() == nullptr; ++i) {
      Tap(Hud()->Objects().roadsButton);
      if (island.RoadBuilder()->CurrentProcess() == nullptr) Play(30);
    }
    RoadBuilderProcess* process = island.RoadBuilder()->CurrentProcess();
    ASSERT_NE(process, nullptr);
    Play(15);
    const std::optional<std::vector<GridIndex>> row = FreeRow(*process);
    ASSERT_TRUE(row.has_value()) << "no free row of six tiles in view";
    run->script.Press(run->script.frame(), ScreenOf(row->front()));
    Play(15);
    for (std::size_t i = 1; i < row->size(); ++i) {
      run->script.Move(run->script.frame(), ScreenOf(row->at(i)));
      Play(3);
    }
    run->script.Release(run->script.frame(), ScreenOf(row->back()));
    Play(20);
    Screenshot("05-road-drawn");
    auto* toolbar = FindInScene<RoadSelectionPopup>(GameScenes::Game);
    ASSERT_NE(toolbar, nullptr);
    Tap(toolbar->ApplyButtonTutorialMask());
    Play(30);
    EXPECT_EQ(island.RoadBuilder()->CurrentProcess(), nullptr);
    EXPECT_EQ(island.GridObjectCollection().Roads().size(), roadsBefore + 6);
    for (const GridIndex& index : *row) EXPECT_NE(island.RoadsGrid().GetRoad(index), nullptr) << index.ToString();
    drawnRoad = *row;
    (void)walletBefore;
  }

  // The block for sale whose sign stands nearest the middle of the view.
  ExpansionBlockBase* NearestBlockForSale() const {
    auto& blocks = dynamic_cast<ExpansionManagerBase&>(IslandShown().ExpansionManager());
    ExpansionBlockBase* nearest = nullptr;
    for (IReadOnlyExpansionBlock* readOnly : blocks.ReadOnlyExpansionBlocks()) {
      auto* block = dynamic_cast<ExpansionBlockBase*>(readOnly);
      if (block == nullptr || !block->IsPlayerUnlockable() || block->BuySign() == nullptr) continue;
      if (nearest == nullptr || (SignOnScreen(*block) - kMiddle).magnitude() < (SignOnScreen(*nearest) - kMiddle).magnitude()) {
        nearest = block;
      }
    }
    return nearest;
  }
  // A finger drags the town so that the point comes to the middle of the view, and rests before it
  // lifts so that the camera does not glide on past it.
  void DragToTheMiddle(Vector2 point) {
    engine::ScriptedInputSource& script = run->script;
    const Vector2 from = kMiddle + (kMiddle - point) * 0.5f;
    const Vector2 to = from + (kMiddle - point);
    const int frame = script.frame() + 1;
    script.Press(frame, from);
    for (int i = 1; i <= 90; ++i) script.Move(frame + i, from + (to - from) * (i / 90.0f));
    script.Release(frame + 96, to);
    Play(120);
  }
  Vector2 SignOnScreen(ExpansionBlockBase& block) const {
    auto* view = IslandViewShown()->IsometricGridView()->GetGridObjectView(block.BuySign());
    const engine::Vector3 at = view->transform()->position() + engine::Vector3{0, 30, 0};
    const engine::Vector3 screen = IslandViewShown()->CameraOperatorView()->CameraToOperate()->WorldToScreenPoint(at);
    return {screen.x, screen.y};
  }
  template <class TPopup>
  TPopup* OpenPopup() const {
    auto* popup = FindInScene<TPopup>(GameScenes::Game);
    return popup != nullptr && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
  }

  void BuyingALandBlockOpensIt() {
    ExpansionBlockBase* block = NearestBlockForSale();
    ASSERT_NE(block, nullptr) << "no land for sale";
    if (!WellOnScreen(SignOnScreen(*block))) DragToTheMiddle(SignOnScreen(*block));
    ASSERT_TRUE(WellOnScreen(SignOnScreen(*block)));
    TapAt(SignOnScreen(*block));
    Play(20);
    BuyExpansionPopup* popup = OpenPopup<BuyExpansionPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ExpansionBlock(), block);
    Screenshot("23-buy-land");
    Balance& wallet = GetGame().Balance();
    const Currency price = block->CashPrice();
    ASSERT_GE(wallet.GetValue(CurrencyType::Cash), price.Value()) << "the first block is affordable";
    const std::int64_t cashBefore = wallet.GetValue(CurrencyType::Cash);
    Tap(popup->GetParts().cashPurchaseButton);
    Play(40);
    EXPECT_TRUE(block->Unlocked());
    EXPECT_EQ(wallet.GetValue(CurrencyType::Cash), cashBefore - price.Value());
    EXPECT_EQ(OpenPopup<BuyExpansionPopup>(), nullptr);
    EXPECT_EQ(block->BuySign(), nullptr);
    Screenshot("24-land-bought");
  }

  void ChangingTheLanguageReloadsTheTownInIt() {
    Tap(Hud()->Objects().settingsButton);
    Play(30);
    ASSERT_NE(OpenPopup<SettingsPopup>(), nullptr);
    Tap(testing::NamedInScene<LumoButton>(GameScenes::Game, "Language", true));
    Play(30);
    auto* list = OpenPopup<LanguageSelectPopup>();
    ASSERT_NE(list, nullptr);
    LanguageSelectButtonView* german = nullptr;
    for (auto* button : list->GetComponentsInChildren<LanguageSelectButtonView>(true)) {
      if (button->Culture()->Identifier() == "German") german = button;
    }
    Tap(german);
    Play(30);
    auto* confirm = OpenPopup<GenericPopup>();
    ASSERT_NE(confirm, nullptr);
    std::vector<GenericPopupButton*> buttons = confirm->GetComponentsInChildren<GenericPopupButton>(true);
    ASSERT_EQ(buttons.size(), 2u);
    Tap(buttons[0]->ShownButton());
    EXPECT_EQ(Localization::CurrentCulture().Identifier(), "German");
    ASSERT_TRUE(PlayUntil([this] {
      return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Game"} && IslandViewShown() != nullptr;
    }, 1200));
    Play(200);
    Tap(Hud()->Objects().settingsButton);
    Play(30);
    std::vector<std::string> texts;
    for (auto* text : OpenPopup<SettingsPopup>()->GetComponentsInChildren<LumoText>(false)) texts.push_back(text->text());
    EXPECT_THAT(texts, ::testing::Contains("Einstellungen"));
    Screenshot("25-settings-german");
    OpenPopup<SettingsPopup>()->Close(false);
    Play(30);
  }

  // What a player would notice had changed after a restart.
  struct Town {
    std::vector<std::string> buildings;  // name, tile and level of each
    std::vector<std::string> wallet;
    int level = 0;
    std::size_t roads = 0;
    std::size_t openBlocks = 0;
    Vector2 camera;
    std::string culture;
    bool operator==(const Town&) const = default;
  };
  Town TownShown() const {
    Town town;
    Island& island = IslandShown();
    for (IBuilding* placed : island.GridObjectCollection().Buildings()) {
      const auto* building = dynamic_cast<const Building*>(placed);
      if (building == nullptr) continue;
      town.buildings.push_back(building->BuildingProperties().PrefabName() + "@" + building->Area().Index().ToString() +
                               " level " + std::to_string(building->CurrentLevel()));
    }
    std::sort(town.buildings.begin(), town.buildings.end());
    const Currencies wallet = GetGame().Balance().GetCurrentBalance();
    for (size_t i = 0; i < wallet.KeyCount(); ++i) town.wallet.push_back(wallet[i].ToString());
    town.level = GetGame().XPLevel().Level();
    town.roads = island.GridObjectCollection().Roads().size();
    auto& blocks = dynamic_cast<ExpansionManagerBase&>(island.ExpansionManager());
    for (IReadOnlyExpansionBlock* block : blocks.ReadOnlyExpansionBlocks()) town.openBlocks += block->Unlocked() ? 1 : 0;
    town.camera = IslandViewShown()->CameraOperatorView()->CameraPosition();
    town.culture = Localization::CurrentCulture().Identifier();
    return town;
  }


  // --- Buying and placing from the shop -----------------------------------------------------------

  Vector2 ScreenOfWorld(engine::Vector3 world) const {
    const engine::Vector3 screen = IslandViewShown()->CameraOperatorView()->CameraToOperate()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  // Where a world-space canvas draws an element, on screen.
  Vector2 ScreenOfWorldUI(const engine::Component& component) const {
    const auto corners = component.gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return ScreenOfWorld({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0});
  }
  // The area touches a road tile along one of its sides.
  bool BesideRoad(const GridArea& area) const {
    for (const GridIndex& road : drawnRoad) {
      for (const GridIndex& next : {GridIndex(road.u + 1, road.v), GridIndex(road.u - 1, road.v),
                                    GridIndex(road.u, road.v + 1), GridIndex(road.u, road.v - 1)}) {
        if (area.IsWithinBounds(next)) return true;
      }
    }
    return false;
  }

  // Opens the shop on a tab and picks the first building of the kind that the wallet affords in that
  // currency and that fits beside the road; ends with its preview on the island and the placing bar open.
  const BuildingProperties* PickInTheShop(const char* tab, BuildingType type, CurrencyType currency,
                                          const std::string& shot) {
    Tap(Hud()->Objects().shopButton);
    Play(30);
    auto* shop = OpenPopup<ShopPopup>();
    EXPECT_NE(shop, nullptr);
    if (shop == nullptr) return nullptr;
    Tap(testing::NamedInScene<LumoButton>(GameScenes::Game, tab, true));
    Play(20);
    BuildingShopItemView* card = nullptr;
    for (auto* shown : shop->GetComponentsInChildren<BuildingShopItemView>(false)) {
      const BuildingProperties* kind = shown->Building();
      if (card == nullptr && shown->IsUnlocked() && kind->BuildingType() == type && kind->Size().u <= 2 &&
          kind->Size().v <= 2 && shown->Price().IsMatchingName(currency) &&
          GetGame().Balance().GetValue(currency) >= shown->Price().Value()) {
        card = shown;
      }
    }
    std::string offered;
    for (auto* shown : shop->GetComponentsInChildren<BuildingShopItemView>(false)) {
      offered += " " + shown->Building()->PrefabName() + (shown->IsUnlocked() ? "" : " (locked)") + " " + shown->Price().ToString();
    }
    EXPECT_NE(card, nullptr) << "nothing affordable on " << tab << ":" << offered;
    if (card == nullptr) return nullptr;
    Screenshot(shot + "-shop");
    const BuildingProperties* kind = card->Building();
    Tap(card->GetParts().buyButton);
    Play(30);
    auto* purchase = dynamic_cast<BuildingPopup*>(FindInScene<PopupManagerView>(GameScenes::Game)->TopPopup());
    EXPECT_NE(purchase, nullptr) << "the card opens the building's purchase popup";
    if (purchase == nullptr) return nullptr;
    BuildingPopupCurrencyPurchaseButton& timed = *purchase->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton;
    Tap(timed.Button());
    Play(45);  // the bar opens and the camera moves to the preview
    EXPECT_EQ(OpenPopup<ShopPopup>(), nullptr) << "placing closes the shop";
    EXPECT_NE(IslandShown().BuildingBuilder().BuildingPreview(), nullptr);
    return kind;
  }

  // Carries the preview to a free spot beside the drawn road and confirms: a bought building is paid
  // and starts its construction; one from the warehouse stands at once, free.
  enum class Placing { Bought, Stored };
  Building* PlaceBesideTheRoad(const BuildingProperties& kind, const std::string& shot, Placing placing = Placing::Bought) {
    Island& island = IslandShown();
    BuildingBuilder& builder = island.BuildingBuilder();
    const std::shared_ptr<BuildingPreview> preview = builder.BuildingPreview();
    if (preview == nullptr) return nullptr;
    IsometricGridView& grid = *IslandViewShown()->IsometricGridView();
    const GridSize size = kind.Size();
    const GridIndex start = preview->Area().Index();
    const auto screenOf = [&](GridIndex anchor) {
      return ScreenOfWorld(grid.GridPointToWorldPosition(GridArea(anchor, size).Center()));
    };
    const auto inView = [](Vector2 at) { return at.x > 320 && at.x < kWidth - 320 && at.y > 260 && at.y < kHeight - 200; };
    // A free spot in view, else the free spot nearest the preview.
    GridIndex target = GridIndex::Invalid;
    GridIndex nearest = GridIndex::Invalid;
    const auto steps = [&](GridIndex at) { return std::abs(at.u - start.u) + std::abs(at.v - start.v); };
    // What needs no road goes near it, where the player's eye is.
    const std::int32_t reach = kind.CheckForRoad() ? 1 : 4;
    for (const GridIndex& road : drawnRoad) {
      for (std::int32_t du = -size.u - reach; du <= size.u + reach && target.IsInvalid(); ++du) {
        for (std::int32_t dv = -size.v - reach; dv <= size.v + reach && target.IsInvalid(); ++dv) {
          const GridArea area({road.u + du, road.v + dv}, size);
          if ((kind.CheckForRoad() && !BesideRoad(area)) || preview->Area().IsOverlapping(area) ||
              !island.CanPlaceBuilding(kind, area, kind.SurfaceType(), nullptr)) {
            continue;
          }
          if (inView(screenOf(area.Index()))) target = area.Index();
          if (nearest.IsInvalid() || steps(area.Index()) < steps(nearest)) nearest = area.Index();
        }
      }
    }
    // The finger holds the middle of the footprint, half its depth above the anchor's tile.
    const auto fingerFor = [&](GridIndex anchor) {
      engine::Vector3 world = grid.GridPointToWorldPosition(GridPoint(anchor.u - 0.5f, anchor.v - 0.5f));
      world.y += 0.5f * IsometricGridView::ElementSize.y * static_cast<float>(size.v);
      return ScreenOfWorld(world);
    };
    if (target.IsInvalid() && !nearest.IsInvalid()) {
      // Out of view: the player drags the town until the preview and the spot are both in reach, clear
      // of the placing bar.
      constexpr float kTop = 100;
      constexpr float kBottom = kHeight - 180;
      const auto inReach = [](Vector2 at) { return at.x > 100 && at.x < kWidth - 100 && at.y > kTop && at.y < kBottom; };
      for (int drag = 0; drag < 3 && !(inReach(fingerFor(start)) && inReach(fingerFor(nearest))); ++drag) {
        const Vector2 by = Vector2{kWidth / 2.0f, (kTop + kBottom) / 2} - (fingerFor(start) + fingerFor(nearest)) / 2;
        // Pressed away from the preview, which a press would carry instead.
        Vector2 from = kMiddle;
        float farthest = -1;
        for (const Vector2 point : {Vector2{200, 160}, Vector2{640, 160}, Vector2{1080, 160}, Vector2{200, 480},
                                    Vector2{640, 480}, Vector2{1080, 480}}) {
          const Vector2 to = point + by;
          const float away = (point - fingerFor(start)).magnitude();
          if (to.x > 0 && to.x < kWidth && to.y > 0 && to.y < kHeight && away > farthest) {
            from = point;
            farthest = away;
          }
        }
        // Held still before the release, so the town does not glide on.
        engine::ScriptedInputSource& script = run->script;
        const int frame = script.frame() + 1;
        script.Press(frame, from);
        for (int i = 1; i <= 16; ++i) script.Move(frame + i, from + by * (i / 16.0f));
        script.Release(frame + 24, from + by);
        Play(40);
      }
      if (inReach(fingerFor(start)) && inReach(fingerFor(nearest))) target = nearest;
    }
    EXPECT_FALSE(target.IsInvalid()) << "no free spot beside the road in reach";
    if (target.IsInvalid()) return nullptr;
    const Vector2 from = fingerFor(start);
    const Vector2 there = fingerFor(target);
    engine::ScriptedInputSource& script = run->script;
    const int frame = script.frame() + 1;
    script.Press(frame, from);
    for (int i = 1; i <= 16; ++i) script.Move(frame + i, from + (there - from) * (i / 16.0f));
    script.Release(frame + 20, there);
    Play(30);
    EXPECT_EQ(preview->Area().Index(), target);
    EXPECT_TRUE(preview->CanPlace());
    Screenshot(shot + "-preview");
    if (placing == Placing::Bought) {
      // With every crane at work this player waits, the crane bar in view, for one to come free
      // rather than hire one.
      EXPECT_TRUE(PlayUntil([&] { return GetGame().CraneManager().AvailableCraneCount() >= kind.ConstructionCranes(); },
                            30 * 60))
          << "no crane came free for " << kind.PrefabName();
    }
    const Currencies walletBefore = GetGame().Balance().GetCurrentBalance();
    const Currency price = GetGame().BuildingsManager().GetConstructionCost(kind);
    Tap(FindInScene<BuildConfirmPopup>(GameScenes::Game)->Objects().confirmButton);
    Play(30);
    auto* built = dynamic_cast<Building*>(island.IsometricGrid().GetGridObject(target));
    EXPECT_NE(built, nullptr);
    if (built == nullptr) return nullptr;
    EXPECT_EQ(&built->BuildingProperties(), &kind);
    if (kind.CheckForRoad()) {
      EXPECT_TRUE(built->HasRoad());
    }
    if (placing == Placing::Bought) {
      EXPECT_EQ(built->State(), BuildingState::Constructing);
      EXPECT_LT(GetGame().Balance().GetValue(price.ToCurrencyType()), walletBefore.GetValue(price.ToCurrencyType()))
          << price.ToString();
    } else {
      EXPECT_EQ(built->State(), BuildingState::Normal);
      EXPECT_EQ(GetGame().Balance().GetCurrentBalance(), walletBefore);
    }
    // A bought decoration offers the next copy at once; the player has enough of them.
    if (placing == Placing::Bought && kind.BuildingType() == BuildingType::Decoration) {
      EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Building);
      Tap(FindInScene<BuildConfirmPopup>(GameScenes::Game)->Objects().cancelButton);
      Play(30);
    }
    EXPECT_EQ(builder.Mode(), BuildingBuilder::BuilderMode::Idle);
    Screenshot(shot + "-site");
    return built;
  }

  GridTileIconManager* IconsOf(const Building& building) const {
    GridObjectView* view = IslandViewShown()->IsometricGridView()->GetGridObjectView(&building);
    auto* icons = view != nullptr ? view->GetComponent<BuildingViewIcons>() : nullptr;
    return icons != nullptr ? icons->IconManager() : nullptr;
  }

  // Waits out the construction with the town on screen, then cuts the opening banner.
  void WaitForTheConstructionAndOpen(Building& building, const std::string& shot) {
    // A tutorial's construction may be over already.
    if (building.State() == BuildingState::Constructing) Wait(building.BuildingProperties().ConstructionDurationSeconds() + 1);
    Play(30);
    ASSERT_EQ(building.State(), BuildingState::WaitingForConstructionFinish);
    GridTileIconManager* icons = IconsOf(building);
    ASSERT_NE(icons, nullptr);
    GridTileIcon* banner = icons->GetIcon(GridTileIconType::OpeningBannerOverlay);
    ASSERT_NE(banner, nullptr) << "a finished construction shows its opening banner";
    Screenshot(shot + "-banner");
    TapAt(ScreenOfWorldUI(*banner));
    Play(30);
    EXPECT_EQ(building.State(), BuildingState::Normal);
    EXPECT_FALSE(icons->HasIcon(GridTileIconType::OpeningBannerOverlay));
  }

  // The guided steps' house, open beside its road.
  void TheFirstHouseFillsWithResidents() {
    house = firstHouse;
    ASSERT_NE(house, nullptr);
    ASSERT_EQ(house->State(), BuildingState::Normal);
    // Residents move in once it is open.
    auto* home = dynamic_cast<ResidentialBuilding*>(house);
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(PlayUntil([home] { return home->People() > 0; }, 900)) << "nobody moved in";
    Screenshot("09-residents");
  }

  // The balloon over the building that pays its profit, once it shows.
  GridTileIcon* ProfitBalloonOver(const Building& building) const {
    GridTileIconManager* icons = IconsOf(building);
    if (icons == nullptr) return nullptr;
    for (GridTileIconType type : {GridTileIconType::ProfitBalloon, GridTileIconType::MultiTapProfitBalloon}) {
      GridTileIcon* icon = icons->GetIcon(type);
      if (icon != nullptr && icon->VisibilityState() == VisibilityStateMachine::VisibilityStatus::Showing) return icon;
    }
    return nullptr;
  }

  // Waits, with nothing drawn, until the open business's profit balloon shows (at most an hour), then
  // taps it and checks the wallet grew. beforeTap, when given, puts away what opened meanwhile.
  void CollectTheProfitOf(Building& business, const std::string& shot, const std::function<void()>& beforeTap) {
    // The profit comes in on game time, while the houses' residents work there.
    ASSERT_NE(dynamic_cast<IProfitBuilding&>(business).ProfitCollectionHandler(), nullptr);
    run->frames.SetDrawing(false);
    for (int seconds = 0; seconds < 3600 && ProfitBalloonOver(business) == nullptr; ++seconds) run->clock.Play(1);
    run->frames.SetDrawing(true);
    Play(20);
    if (beforeTap) beforeTap();
    GridTileIcon* balloon = ProfitBalloonOver(business);
    ASSERT_NE(balloon, nullptr) << "no profit within an hour";
    Screenshot(shot);
    Balance& wallet = GetGame().Balance();
    const Currencies before = wallet.GetCurrentBalance();
    TapAt(ScreenOfWorldUI(*balloon));
    Play(5);
    EXPECT_NE(wallet.GetCurrentBalance(), before) << "the tap pays the profit";
  }

  // The guided steps' business, placed beside the first road, is opened and earns.
  void TheFirstBusinessEarnsAndItsProfitIsCollected() {
    ASSERT_NE(shop, nullptr);
    WaitForTheConstructionAndOpen(*shop, "11-shop");
    if (HasFatalFailure()) return;
    CollectTheProfitOf(*shop, "12-profit", nullptr);
    if (HasFatalFailure()) return;
    Screenshot("13-coins-flying");
    Balance& wallet = GetGame().Balance();
    // The flying currencies land in their bars, which then show the wallet.
    Play(90);
    for (HUDCurrencyBar* bar : {Hud()->Objects().cashCurrencyBar, Hud()->Objects().goldCurrencyBar}) {
      CurrencyBarView* view = bar->BarView();
      EXPECT_EQ(view->CurrentValue(), engine::Decimal(wallet.GetValue(view->CurrencyType())));
    }
  }

  // The shown button of the popup whose label reads the key's text.
  static LumoButton* ButtonLabelled(const engine::Component& popup, const std::string& key) {
    const std::string label = Localization::Translate(Localization::Key(key));
    for (LumoButton* button : popup.gameObject()->GetComponentsInChildren<LumoButton>(false)) {
      if (button->mainText() != nullptr && button->mainText()->text() == label) return button;
    }
    return nullptr;
  }

  // Collects the level-up popups, one per level reached up to that level, each paying its reward.
  void CollectTheLevelUps(std::int32_t upTo, const std::string& shot) {
    XPLevel& xp = GetGame().XPLevel();
    Balance& wallet = GetGame().Balance();
    while (xp.LastRewardedLevel() < upTo) {
      const std::int32_t next = xp.LastRewardedLevel() + 1;
      ASSERT_TRUE(PlayUntil([this, next] {
        LevelUpPopup* popup = OpenPopup<LevelUpPopup>();
        return popup != nullptr && popup->ShownLevel() != nullptr && popup->ShownLevel()->Level() == next;
      }, 600)) << "no popup for level " << next;
      LevelUpPopup* popup = OpenPopup<LevelUpPopup>();
      const Currencies reward = popup->ShownLevel()->Reward();
      Play(45);  // it opens and counts its reward in
      Screenshot(shot + "-level-" + std::to_string(next));
      const Currencies before = wallet.GetCurrentBalance();
      Tap(ButtonLabelled(*popup, "collect"));
      // A cash reward is followed by its bonus offer; this player wants no ad and leaves it with the
      // back key, which pays the reward without the bonus.
      ASSERT_TRUE(PlayUntil([&] {
        return xp.LastRewardedLevel() == next || OpenPopup<RewardedInterstitialPopup>() != nullptr;
      }, 300)) << "level " << next << " neither collected nor offered a bonus";
      if (OpenPopup<RewardedInterstitialPopup>() != nullptr) {
        Play(30);
        run->script.KeyPress(run->script.frame() + 1, engine::KeyCode::Escape);
      }
      ASSERT_TRUE(PlayUntil([&] { return xp.LastRewardedLevel() == next; }, 300)) << "level " << next << " not collected";
      for (CurrencyType currency : {CurrencyType::Cash, CurrencyType::Gold}) {
        EXPECT_EQ(wallet.GetValue(currency), before.GetValue(currency) + reward.GetValue(currency)) << next;
      }
    }
    EXPECT_TRUE(PlayUntil([this] { return OpenPopup<LevelUpPopup>() == nullptr; }, 300)) << "a popup stays";
    Play(30);
  }

  // A fountain bought for gold takes the player past the next level: its popup shows that level's
  // reward, and collecting pays it.
  void AFountainFromTheShopLevelsUp() {
    XPLevel& xp = GetGame().XPLevel();
    const std::int32_t start = xp.Level();
    const BuildingProperties* kind = PickInTheShop("shop.decorations", BuildingType::Decoration, CurrencyType::Gold, "14-fountain");
    ASSERT_NE(kind, nullptr);
    fountain = PlaceBesideTheRoad(*kind, "14-fountain");
    ASSERT_NE(fountain, nullptr);
    WaitForTheConstructionAndOpen(*fountain, "15-fountain");
    ASSERT_GT(xp.Level(), start) << xp.CurrentXP() << " experience";
    CollectTheLevelUps(xp.Level(), "16");
  }

  // The building at that spot on the screen; the tap opens its popup.
  // The footprint's middle, above its anchor tile.
  Vector2 ScreenMiddleOf(const Building& building) const {
    GridObjectView* view = IslandViewShown()->IsometricGridView()->GetGridObjectView(&building);
    if (view == nullptr) return {-1, -1};
    const GridSize size = building.Area().Size();
    const engine::Vector3 anchor = view->transform()->position();
    return ScreenOfWorld({anchor.x + IsometricGridView::ElementSize.x / 2 * static_cast<float>(size.v - size.u),
                          anchor.y + IsometricGridView::ElementSize.y / 2 * static_cast<float>(size.u + size.v), anchor.z});
  }
  void TapBuilding(const Building& building) {
    ASSERT_NE(IslandViewShown()->IsometricGridView()->GetGridObjectView(&building), nullptr);
    TapAt(ScreenMiddleOf(building));
    Play(30);
  }
  BuildingPopup* BuildingPopupOf(const Building& building) const {
    auto* popup = OpenPopup<BuildingPopup>();
    return popup != nullptr && popup->Building() == &building ? popup : nullptr;
  }

  // Upgrades open at a later level than a first session's few buildings reach. The rest of the way is
  // more of the same play, so the test gives its experience at once: two levels in one go, two popups.
  void TheHouseIsUpgradedFromItsPopup() {
    XPLevel& xp = GetGame().XPLevel();
    const XPLevelRequirement* upgrades = house->UpgradeUnlockLevelRequirement();
    ASSERT_NE(upgrades, nullptr);
    if (!upgrades->IsUnlocked()) {
      const XPLevelProperties* needed = GetGame().Properties().XPLevelsProperties().GetLevelProperties(upgrades->UnlockLevel());
      ASSERT_NE(needed, nullptr);
      GetGame().Balance().EarnCurrencies(Currency::XPCurrency(needed->XpNeeded() - xp.CurrentXP()),
                                         CurrenciesEarnedReason::Unknown);
      CollectTheLevelUps(upgrades->UnlockLevel(), "17");
      if (HasFatalFailure()) return;
      // These levels open the starter pack, daily progress and a one-time offer; the player puts them away,
      // and quits the introductions of the features they open.
      GetGame().PopupManager().CloseAllPopups(true);
      Play(30);
      for (int i = 0; i < 10 && GetGame().TutorialManager().ActiveTutorial() != nullptr; ++i) {
        GetGame().TutorialManager().QuitTutorial();
        Play(2);
      }
    }
    ASSERT_TRUE(house->IsUpgradeAvailable());
    TapBuilding(*house);
    BuildingPopup* popup = BuildingPopupOf(*house);
    ASSERT_NE(popup, nullptr) << "a tap on the house opens its popup";
    BuildingPopupCurrencyPurchaseButton& timed = *popup->GetParts().purchaseButtonsContent->GetParts().timedPurchaseButton;
    ASSERT_TRUE(timed.IsShown());
    const Currency price = house->TimedUpgradeCost();
    EXPECT_EQ(timed.CurrentPrice(), price);
    Screenshot("18-house-popup");
    const std::int64_t before = GetGame().Balance().GetValue(price.ToCurrencyType());
    Tap(timed.Button());
    Play(30);
    EXPECT_EQ(house->State(), BuildingState::Upgrading);
    EXPECT_EQ(GetGame().Balance().GetValue(price.ToCurrencyType()), before - price.Value());
    EXPECT_EQ(OpenPopup<BuildingPopup>(), nullptr);
    Wait(house->TimedUpgradeDuration() + 1);
    ASSERT_EQ(house->State(), BuildingState::WaitingForUpgradeFinish);
    Screenshot("19-upgrade-done");
    const std::int32_t level = house->CurrentLevel();
    TapBuilding(*house);
    EXPECT_EQ(house->State(), BuildingState::Normal);
    EXPECT_EQ(house->CurrentLevel(), level + 1);
    if (OpenPopup<BuildingPopup>() != nullptr) OpenPopup<BuildingPopup>()->Close(false);
    Play(30);
  }

  // The fountain goes into the warehouse from its popup and comes out again through the display's
  // warehouse button, placed free and at once.
  void TheFountainIsStoredAndPlacedAgain() {
    BuildingWarehouseManager& warehouse = GetGame().BuildingWarehouseManager();
    const BuildingProperties& kind = fountain->BuildingProperties();
    const GridIndex stood = fountain->Area().Index();
    TapBuilding(*fountain);
    BuildingPopup* popup = BuildingPopupOf(*fountain);
    ASSERT_NE(popup, nullptr) << "a tap on the fountain opens its popup";
    Screenshot("20-fountain-popup");
    Tap(popup->GetParts().buttonsContent->GetParts().warehouseButton);
    Play(45);
    fountain = nullptr;
    EXPECT_EQ(IslandShown().IsometricGrid().GetGridObject(stood), nullptr);
    ASSERT_EQ(warehouse.StoredBuildingCount(), 1);
    EXPECT_EQ(&warehouse.StoredBuildings().front()->BuildingProperties(), &kind);

    Tap(Hud()->Objects().warehouseButton->Button());
    Play(45);
    auto* list = OpenPopup<BuildingWarehousePopup>();
    ASSERT_NE(list, nullptr);
    Tap(ButtonLabelled(*list, "warehouse_tab_stored"));
    Play(20);
    ASSERT_EQ(list->ActiveTab(), BuildingWarehouseTab::Stored);
    Screenshot("21-warehouse");
    LumoButton* place = nullptr;
    for (auto* card : list->GetParts().storedRecyclerLayout->GetComponentsInChildren<BuildingWarehouseItemView>(false)) {
      if (place == nullptr) place = card->GetParts().placeButtonView->GetComponentInChildren<LumoButton>();
    }
    Tap(place);
    Play(45);
    EXPECT_EQ(OpenPopup<BuildingWarehousePopup>(), nullptr);
    fountain = PlaceBesideTheRoad(kind, "22-fountain", Placing::Stored);
    ASSERT_NE(fountain, nullptr);
    EXPECT_EQ(warehouse.StoredBuildingCount(), 0);
  }

  // Quits, which saves, and starts a new process on the same device and data folder a minute (or
  // away seconds) later, through the welcome scene to the town.
  void Restart(const std::string& shot, double away = 60) {
    run->clock.loop.RequestQuit();
    Play(1);
    ASSERT_TRUE(Storage::HasStorageAt(StorageController::StoragePath()));
    testing::FakeDevice device = *run->clock.device;
    if (auto model = GameBootstrapper::TryGetModelFromSceneRequest()) model->Release();
    run.reset();
    Loader::ResetForTests();
    Localization::ResetForTests();
    engine::PlayerPrefs::ReloadForTests();
    device.Pass(away);
    run.emplace(device);
    engine::SceneManager::LoadScene(GameScenes::Start);
    bool languageChoiceShown = false;
    ASSERT_TRUE(PlayUntil([&] {
      languageChoiceShown = languageChoiceShown || engine::SceneManager::GetSceneByName(GameScenes::LanguageSelect).IsValid();
      return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Welcome"};
    }, 1200));
    EXPECT_FALSE(languageChoiceShown);
    Play(static_cast<int>(WelcomeView::AnimationDuration * 30) + 40);
    Screenshot(shot);
    Tap(testing::NamedInScene<LumoButton>(GameScenes::Welcome, "Play Button"));
    ASSERT_TRUE(PlayUntil([this] {
      return !Loader::IsLoading() && LoadedScenes() == std::vector<std::string>{"Game"} && IslandViewShown() != nullptr;
    }, 1200));
    Play(200);
  }

  // What the player owns and has built is what was left, in the language it was left in.
  void ExpectTheTownAsLeft(const Town& town) const {
    EXPECT_EQ(town.buildings, left.buildings);
    EXPECT_EQ(town.wallet, left.wallet);
    EXPECT_EQ(town.level, left.level);
    EXPECT_EQ(town.roads, left.roads);
    EXPECT_EQ(town.openBlocks, left.openBlocks);
    EXPECT_EQ(town.culture, left.culture);
  }

  // A first start on a fresh data folder: the language choice, the title and the town.
  void AFirstStartOpensTheTown() {
    FirstStartShowsTheLanguageChoice();
    if (HasFatalFailure()) return;
    PickingEnglishOpensTheWelcomeScene();
    if (HasFatalFailure()) return;
    PlayOpensTheTownAfterItsIntroduction();
  }

  void SecondStartShowsTheTownAsItWasLeft() {
    Restart("26-welcome-again");
    if (HasFatalFailure()) return;
    EXPECT_EQ(ActiveTutorial(), TutorialType::None) << "the first session's guidance is over for good";
    const Town town = TownShown();
    ExpectTheTownAsLeft(town);
    EXPECT_NEAR(town.camera.x, left.camera.x, 1);
    EXPECT_NEAR(town.camera.y, left.camera.y, 1);
    Screenshot("27-town-again");
  }

  testing::RecordedServices services;
  // While set, the steps take no pictures: for a test that plays them on its way to steps of its own.
  bool picturesPaused = false;
  Town left;
  std::vector<GridIndex> drawnRoad;
  // The first house's view is taken away while its construction ends, to see the step wait for it.
  bool houseAwayWhileItsConstructionEnds = false;
  // A live timeline's events introduce themselves once the guidance ends: the caller puts them away
  // and then sees that the town is the player's again.
  bool eventsFollowTheGuidance = false;
  Building* house = nullptr;
  // The guided steps' house, which the first road connects.
  Building* firstHouse = nullptr;
  Building* shop = nullptr;
  Building* fountain = nullptr;
  testing::FakeDevice device;
  std::optional<GameRun> run{std::in_place, device};

 private:
  std::string _screenshotsVariable;
};

}  // namespace isle::testing::first_session
