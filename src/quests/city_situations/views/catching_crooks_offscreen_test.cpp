// A chase on a new game's first island, drawn offscreen at 1280x720: the police car drives out with
// its balloon, a tap on the balloon starts the chase, the robbers walk the sidewalks and each tap on
// one through the island's input catches it; the score panel fills, the last catch ends the chase,
// and collecting the reward pays once. Screenshots go to the test's screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/testing/screenshot_folder.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_layer.h"
#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/road_agents/road_agent_view.h"
#include "src/citylife/roads/views/road_layer_settings.h"
#include "src/core/game/game.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/grid/expansions/views/testing/land_scene_fixture.h"
#include "src/core/game_state/game_state.h"
#include "src/grid/island/island.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/dialogs/model/dialog_manager.h"
#include "src/popups/dialogs/views/dialog_views.h"
#include "src/popups/generic_popup/generic_popup.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/testing/popup_layer.h"
#include "src/quests/city_advisor/city_advisor.h"
#include "src/services/localization/localization.h"
#include "src/quests/city_situations/base_city_situation_event_manager.h"
#include "src/quests/city_situations/catching_crooks/catching_crooks_event.h"
#include "src/quests/city_situations/city_situations_manager.h"
#include "src/quests/city_situations/city_situations_properties.h"
#include "src/quests/city_situations/views/catching_crooks_event_view.h"
#include "src/quests/city_situations/views/catching_crooks_road_agent_views.h"
#include "src/quests/city_situations/views/hud_catching_crooks_button_view.h"

namespace isle {
namespace {

using State = BaseCitySituationEvent::EventState;

class CatchingCrooksOffscreenTest : public testing::LandSceneFixture {
 protected:
  CatchingCrooksOffscreenTest() {
    engine::SortingLayer::SetLayers({"Ground", "Roads", "Default", "Buildings", "BuildingPreview", "Overlay"});
    roadPictures->Initialize();
    roadSettings->Initialize();
    particles->Initialize();
    engine::Random::InitState(58);
  }
  // The scene's views go with the loop, after the test's situations: they are handed back first.
  ~CatchingCrooksOffscreenTest() override {
    if (eventView == nullptr || model == nullptr || model->GetGame() == nullptr) return;
    Game& game = *model->GetGame();
    eventView->Initialize({&game.CitySituationsManager(), &game.DialogManager(), bootstrapper->GetCinematicHUD(),
                           bootstrapper->GetHUDRegionUpdater(), bootstrapper->GetInputDisableRequestHandler(),
                           bootstrapper->GetIslandInputLayerMask(), popups});
    if (hudButton != nullptr) hudButton->Initialize(game.CitySituationsManager());
  }

  void OpenTown() {
    model = testing::LoadNewGameScene(clock, [](Game& game) {
      game.Balance().EarnCurrencies(Currency::CashCurrency(100000), CurrenciesEarnedReason::Unknown);
    });
    Frames(150);
    ClosePopups();
    view = testing::FindInScene<IslandsManagerView>(GameScenes::Game)->CurrentIslandView();
    island = dynamic_cast<Island*>(model->GetGame()->IslandsManager().CurrentIsland());
    popups = testing::FindInScene<PopupManagerView>(GameScenes::Game);
    agents = testing::FindInScene<RoadAgentManagerView>(GameScenes::Game);
    bootstrapper = testing::FindInScene<GameBootstrapper>(GameScenes::Game);
    eventView = testing::FindInScene<CatchingCrooksEventView>(GameScenes::Game);
  }

  void ClosePopups() {
    PopupManager& queue = model->GetGame()->PopupManager();
    for (int i = 0, quiet = 0; i < 900 && quiet < 60; ++i) {
      Frames(1);
      if (!queue.IsShowingPopup()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      queue.CloseAllPopups(true);
    }
  }

  // A road of twelve tiles with a house and a shop beside it on the first free strip of grass.
  void BuildTown() {
    const GridSize size = island->IsometricGrid().Size();
    std::optional<GridIndex> strip;
    for (std::int32_t v = 0; v + 4 <= size.v && !strip; ++v) {
      for (std::int32_t u = 0; u + 12 <= size.u && !strip; ++u) {
        if (island->CanPlaceGridObject(GridArea(GridIndex(u + 11, v + 3), GridSize(12, 4)), SurfaceType::Grass, false,
                                       nullptr)) {
          strip = GridIndex(u, v);
        }
      }
    }
    ASSERT_TRUE(strip.has_value());
    Game& game = *model->GetGame();
    const RoadProperties& road = game.Properties().BuildingPropertiesList().RoadProperties();
    for (std::int32_t u = strip->u; u < strip->u + 12; ++u) ASSERT_NE(island->PlaceRoad(road, {u, strip->v + 3}), nullptr);
    island->FireRoadsChangedEvent();
    for (const auto& [key, offset] : {std::pair{"sprigCottage", 3}, std::pair{"kelpAndCrumbBakery", 8}}) {
      StorageDictionary saved;
      saved.SetEnum(Building::StateKey, BuildingState::Normal);
      std::unique_ptr<IIslandGridObject> tile = game.IslandGridTileFactory().DeserializeGridTile(
          saved, game.Properties().BuildingPropertiesList().GetBuildingProperties(key),
          GridIndex(strip->u + offset, strip->v + 2), BuildingObtainSource::ShopCash);
      ASSERT_TRUE(island->AddGridTile(std::move(tile)));
    }
    Frames(10);
  }

  // A chase of three robbers that may start at once, run by a situations manager of the test's own
  // (the shipped one waits for a later level and a bigger town), shown by the scene's views.
  void StartSituations() {
    chase = std::make_shared<CatchingCrooksProperties>();
    chase->Identifier = "CatchingCrooks";
    chase->IsEnabled = true;
    chase->UnlockLevel = 1;
    chase->CooldownSeconds = {600, 600};
    chase->MinSessionTimeSeconds = -1;
    chase->PreStartDurationSeconds = 60;
    chase->EventPlayDurationSeconds = 40;
    chase->TimespanDurationHours = 24;
    chase->MaxEventsPerTimespan = 3;
    chase->MinPaths = 1;
    chase->RewardPerCaughtCrook = Currencies::Parse("Cash,10");
    chase->CrooksAmountRange = {3, 3};
    properties = std::make_unique<CitySituationsProperties>(
        Range<std::int32_t>(900, 900), std::vector<std::shared_ptr<const BaseCitySituationProperties>>{chase});
    Game& game = *model->GetGame();
    situations = std::make_unique<CitySituationsManager>(
        StorageDictionary(), *properties, game.GameState(), game.XPLevel(), game.PopupManager(), game.IslandsManager(),
        &game.GameRoutineRunner(), game.DialogManager(), game.Timing(), game.Properties().WalkerPropertiesList(),
        game.Properties().BuildingPropertiesList(), nullptr);
    eventView->Initialize({situations.get(), &game.DialogManager(), bootstrapper->GetCinematicHUD(),
                           bootstrapper->GetHUDRegionUpdater(), bootstrapper->GetInputDisableRequestHandler(),
                           bootstrapper->GetIslandInputLayerMask(), popups});
    hudButton = testing::FindInScene<HUDView>(GameScenes::Game)->Objects().catchingCrooksButton;
    ASSERT_NE(hudButton, nullptr);
    hudButton->Initialize(*situations);
    situations->TryStartCitySituation();
    Frames(45);
  }

  RoadAgentView* ViewOf(const RoadAgent& agent) const { return agents->FindRoadAgentView(agent); }

  // Follows the agent with the camera, then taps the middle of its picture through the input.
  void TapAgent(const RoadAgent& agent) {
    RoadAgentView* agentView = ViewOf(agent);
    ASSERT_NE(agentView, nullptr);
    const engine::Vector3 at = agentView->transform()->position();
    view->CameraOperatorView()->SetCameraPosition({at.x, at.y});
    Frames(2);
    TapWorld(agentView->transform()->position() + engine::Vector3{0, 20, 0});
  }

  void Shot(const std::string& name) {
    frames->RequestScreenshot(shots / name, [name](bool written) { EXPECT_TRUE(written) << name; });
    Frame();
  }

  engine::testing::ScreenshotFolder shots;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  std::unique_ptr<engine::FrameRenderer> frames =
      renderer ? std::make_unique<engine::FrameRenderer>(clock.loop, *renderer) : nullptr;
  std::unique_ptr<RoadLayerSettingsAssetCollection> roadPictures = RoadLayerSettingsAssetCollection::Load();
  std::unique_ptr<RoadSettingsAssetCollection> roadSettings = RoadSettingsAssetCollection::Load();
  std::unique_ptr<ParticlesAssetCollection> particles = ParticlesAssetCollection::Load();
  RoadAgentManagerView* agents = nullptr;
  GameBootstrapper* bootstrapper = nullptr;
  CatchingCrooksEventView* eventView = nullptr;
  HUDCatchingCrooksButtonView* hudButton = nullptr;
  std::shared_ptr<CatchingCrooksProperties> chase;
  std::unique_ptr<CitySituationsProperties> properties;
  std::unique_ptr<CitySituationsManager> situations;
};

TEST_F(CatchingCrooksOffscreenTest, TappedRobbersAreCaughtOnceAndTheRewardIsPaidOnce) {
  ASSERT_NE(renderer, nullptr);
  OpenTown();
  ASSERT_NE(island, nullptr);
  ASSERT_NE(eventView, nullptr);
  BuildTown();
  Game& game = *model->GetGame();

  // The island's advisor, asked as its balloon asks: the town lacks jobs, so it names a shop to build.
  game.GameState().AddGlobalHousing(60);
  ASSERT_NE(island->CityAdvisor(), nullptr);
  std::shared_ptr<ICityAdvisorAdvice> advice = island->CityAdvisor()->TryGenerateAdvice();
  ASSERT_NE(advice, nullptr);
  advice->ShowAdvice();
  Frames(40);
  auto* dialog = OpenPopup<GenericPopup>();
  ASSERT_NE(dialog, nullptr);
  EXPECT_NE(testing::ButtonLabelled(*dialog, "build"), nullptr);
  Shot("advisor.png");
  game.PopupManager().CloseAllPopups(true);
  game.GameState().AddGlobalHousing(-60);
  Frames(10);

  StartSituations();

  // The police car drives out; the display's button counts down while it waits to be noticed.
  auto* event = dynamic_cast<CatchingCrooksEvent*>(situations->ActiveEvent());
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->CurrentState(), State::PreStart);
  ASSERT_NE(event->ThePoliceCar(), nullptr);
  EXPECT_TRUE(hudButton->Region()->IsEnabled());
  RoadAgentView* carView = ViewOf(*event->ThePoliceCar());
  ASSERT_NE(carView, nullptr);
  PoliceCarView* car = carView->gameObject()->GetComponent<PoliceCarView>();
  ASSERT_NE(car, nullptr);
  ASSERT_NE(car->Balloon(), nullptr);
  const engine::Vector3 carAt = carView->transform()->position();
  view->CameraOperatorView()->SetCameraPosition({carAt.x, carAt.y});
  Frames(2);
  Shot("crooks-police-car.png");

  // The shipped intro has no banner (the chase's bars carry its title); this one has, to show it first.
  const DialogSettingsAsset shippedIntro = *DialogSettingsAssetCollection::GetAsset(DialogType::CatchingCrooks_Start);
  DialogSettingsAsset bannered = shippedIntro;
  bannered.BannerLocalizationKey = "catching_crooks_dialog_go";
  DialogSettingsAssetCollection::SetAsset(DialogType::CatchingCrooks_Start, bannered);
  // A tap on the car's balloon starts the intro; the display hides and the island's input waits, and
  // the tiles of a magnified view come back for the chase.
  IsometricGridView::SetTilesHidden(true);
  TapWorld(car->Balloon()->transform()->position() + engine::Vector3{0, 50, 0});
  ASSERT_EQ(event->CurrentState(), State::IntroDialog);
  EXPECT_FALSE(IsometricGridView::TilesHidden());
  EXPECT_FALSE(hudButton->Region()->IsEnabled());
  DialogSettingsAssetCollection::SetAsset(DialogType::CatchingCrooks_Start, shippedIntro);
  ASSERT_TRUE(game.DialogManager().HasActiveDialog());
  // The intro's banner comes first, then the advisor with his first line.
  DialogManagerView* dialogs = testing::FindInScene<DialogManagerView>(GameScenes::Game);
  ASSERT_NE(dialogs, nullptr);
  auto* full = dynamic_cast<FullDialogView*>(dialogs->GetParts().dialogVisualisationTypeSettings.front().dialogView);
  ASSERT_NE(full, nullptr);
  EXPECT_TRUE(dialogs->GetParts().banner->IsShowing());
  EXPECT_FALSE(full->gameObject()->activeSelf()) << "the characters wait for the banner";
  Frames(45);
  ASSERT_TRUE(full->gameObject()->activeInHierarchy());
  DialogCharacterView* advisor = full->GetParts().characterViews.front().dialogCharacterView;
  EXPECT_TRUE(advisor->IsActive() && advisor->IsTalking());
  EXPECT_EQ(full->GetTextParts().dialogText->text(), Localization::Translate(Localization::Key("catching_crooks_dialog_start_1")));
  EXPECT_TRUE(full->GetParts().skipButton->gameObject()->activeSelf());
  Shot("crooks-intro-dialog.png");
  // The quit button asks first; cancelling keeps the dialog.
  TapUI(*full->GetParts().quitButton->gameObject()->GetComponentInChildren<LumoButton>());
  Frames(30);
  auto* confirm = OpenPopup<GenericPopup>();
  ASSERT_NE(confirm, nullptr);
  Shot("crooks-intro-quit.png");
  TapUI(*testing::ButtonLabelled(*confirm, "timewarp_cancel"));
  Frames(30);
  ASSERT_TRUE(game.DialogManager().HasActiveDialog());
  // Continue says the next line; the second line's continue starts the chase.
  LumoButton* next = full->GetParts().dialogTransform->gameObject()->GetComponentInChildren<LumoButton>();
  ASSERT_NE(next, nullptr);
  TapUI(*next);
  ASSERT_TRUE(game.DialogManager().HasActiveDialog());
  EXPECT_EQ(full->GetTextParts().dialogText->text(), Localization::Translate(Localization::Key("catching_crooks_dialog_start_2")));
  EXPECT_EQ(full->GetTextParts().buttonText->text(), Localization::Translate(Localization::Key("catching_crooks_dialog_go")));
  Frames(10);
  // The robbers' walks are drawn when the chase starts: the same walks whatever the dialogs took.
  engine::Random::InitState(58);
  // A second tap on the last line finds nothing left to say.
  full->OnContinueClicked();
  full->OnContinueClicked();
  Frames(30);
  EXPECT_FALSE(game.DialogManager().HasActiveDialog());
  ASSERT_EQ(event->CurrentState(), State::Playing);
  ASSERT_EQ(event->SpawnedRobbers().size(), 3u);
  CatchingCrooksUI* panel = eventView->UI();
  ASSERT_TRUE(panel->IsShowing());
  ASSERT_EQ(panel->ScoreView()->ScoreItems().size(), 3u);

  // Each tap through the island's input catches one robber (of two walking side by side, the one in
  // front); the marks fill from the first.
  const std::vector<Robber*> robbers = event->SpawnedRobbers();
  for (std::size_t i = 0; i < robbers.size(); ++i) {
    SCOPED_TRACE(i);
    const auto free = std::find_if(robbers.begin(), robbers.end(), [](const Robber* robber) { return !robber->IsCaught(); });
    ASSERT_NE(free, robbers.end());
    TapAgent(**free);
    EXPECT_EQ(event->CaughtRobbers(), static_cast<int>(i + 1));
    if (i == 0) {
      EXPECT_TRUE(panel->ScoreView()->ScoreItems()[0]->IsCaught());
      EXPECT_FALSE(panel->ScoreView()->ScoreItems()[1]->IsCaught());
      Frames(10);
      Shot("crooks-chase.png");
    }
  }
  // The last catch ends the chase at once; the full panel stays a moment.
  EXPECT_EQ(event->CurrentState(), State::SuccessOutroDialog);
  EXPECT_TRUE(panel->IsShowing());
  Frames(60);
  EXPECT_FALSE(panel->IsShowing());
  ASSERT_TRUE(game.DialogManager().HasActiveDialog());
  EXPECT_EQ(game.DialogManager().ActiveDialog()->DialogType(), DialogType::CatchingCrooks_Success);
  Frames(20);
  EXPECT_FALSE(dialogs->GetParts().banner->IsShowing()) << "the outro has no banner";
  EXPECT_EQ(full->GetTextParts().dialogText->text(), Localization::Translate(Localization::Key("catching_crooks_dialog_success")));
  EXPECT_FALSE(full->GetParts().skipButton->gameObject()->activeSelf()) << "the outro cannot be skipped";
  Shot("crooks-outro-dialog.png");
  TapUI(*next);
  EXPECT_EQ(situations->ActiveEvent(), nullptr);
  Frames(30);
  EXPECT_FALSE(dialogs->gameObject()->activeSelf()) << "the view rests once the last dialog is over";

  // The reward: three catches of 10 coins, paid once however often collect is pressed.
  const std::int64_t cash = game.Balance().GetValue(CurrencyType::Cash);
  Frames(40);
  LumoButton* collect = nullptr;
  for (const auto& request : popups->ShownPopupRequests()) {
    if (Popup* popup = popups->GetPopup(*request)) collect = collect != nullptr ? collect : testing::ButtonLabelled(*popup, "collect");
  }
  ASSERT_NE(collect, nullptr);
  Shot("crooks-reward.png");
  TapUI(*collect);
  TapUI(*collect);
  Frames(60);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), cash + 30);
  EXPECT_TRUE(situations->CitySituationEventManagers().front()->PendingRewards().empty());
  EXPECT_TRUE(hudButton->Region() != nullptr && !hudButton->Region()->IsEnabled());
  situations->Release();
}

}  // namespace
}  // namespace isle
