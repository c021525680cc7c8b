/*
 * Builds the game's scenes in code and registers a builder function under each scene's name. A
 * builder creates objects and components in the scene it is given, wires them together, and hands
 * them to the bootstrapper or loader that runs the scene. The scene owns what is built, so the raw
 * pointers passed between parts are good only while it lives. The town, the loading screens and
 * the splash over the town stand at separate places with cameras of their own, and camera depth
 * decides which picture lies on top.
 */
#include "src/buildings/views/building_view_templates.h"
#include "src/buildings/views/building_view_icon_overlays.h"
#include "src/core/scene_loading/scenes/game_scenes.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_registry.h"
#include "engine/core/layer_mask.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/multi_touch_input_module.h"
#include "engine/ui/events/physics2d_raycaster.h"
#include "src/backend/world_map/cinematic_effect_builder.h"
// The world map.
#include "src/backend/world_map/world_map_scene_builder.h"
// Photo mode.
#include "src/gui/components/interface_components.h"
#include "src/popups/photo_mode_popup/photo_mode_popup_builder.h"
#include "src/popups/photo_mode_popup/photo_mode_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/cinematic/cinematic_hud_builder.h"
#include "src/popups/advent_calendar_popup/advent_calendar_popups_builder.h"
#include "src/popups/weekly_challenges_popup/weekly_challenges_popup_builder.h"
#include "src/quests/city_situations/views/catching_crooks_event_view.h"
#include "src/quests/city_situations/views/catching_crooks_templates.h"
#include "src/citylife/roads/views/road_view.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/multi_touch_input_module.h"
#include "src/core/managers/auto_saver.h"
#include "src/backend/cloud_storage/views/scene_cloud_save_resolver.h"
#include "src/backend/welcome_scene/back_button_handler_view_welcome.h"
#include "src/backend/welcome_scene/welcome_scene_builder.h"
#include "src/citylife/audio/audio_scene.h"
#include "src/core/damaged_data/damaged_data_report.h"
#include "src/core/damaged_data/views/damaged_data_scene_builder.h"
#include "src/core/scene_loading/bootstrappers/first_bootstrapper.h"
#include "src/core/scene_loading/bootstrappers/first_town_frame_log.h"
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"
#include "src/services/performance_monitor/performance_listener_view.h"
#include "src/services/performance_monitor/performance_monitor_view.h"
#include "src/core/scene_loading/core/lumo_loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/core/splash_screen_loader.h"
#include "src/core/scene_loading/scenes/loading_screen_style.h"
#include "src/core/scene_loading/views/color_panel.h"
#include "src/core/scene_loading/views/fade_group.h"
#include "src/core/scene_loading/views/progress_bar_view.h"
#include "src/core/session_restarter/session_restarter.h"
#include "src/core/splash_screen/splash_screen_animation_view.h"
#include "src/core/splash_screen/splash_screen_trigger_view.h"
#include "src/economy/currencies/popup/reward_popup_builders.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/backend/visiting/views/visiting_island_view.h"
#include "src/eventislands/views/event_island_view.h"
#include "src/foundations/back_button_handler/back_button_handler_view_game.h"
#include "src/foundations/timing/timing_view.h"
#include "src/core/wallet/views/balance_view.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/island/view/island_view_template.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/builder/building_renderer/building_pool_items.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/builder/stoeps/stoep_ui_view.h"
#include "src/gui/hud/currency_animation_spawner.h"
#include "src/gui/hud/hud_builder.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup_builder.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup_builder.h"
#include "src/quests/treasure_chests/popup/treasure_chest_contents_popup_builder.h"
#include "src/quests/treasure_chests/popup/treasure_chest_popup_builder.h"
#include "src/economy/key_deals/views/key_deals_popup_builder.h"
#include "src/popups/daily_progress_popup/daily_progress_popup_builder.h"
#include "src/popups/newsletter_popup/newsletter_popup_builder.h"
#include "src/popups/vardel_login_popup/vardel_login_popups_builder.h"
#include "src/popups/link_device_popup/link_device_popups_builder.h"
#include "src/popups/info_panels_popup/event_help_popups_builder.h"
#include "src/popups/leaderboard_popup/leaderboard_popup_builder.h"
#include "src/popups/lei_leaderboard_popup/lei_leaderboard_popup_builder.h"
#include "src/popups/one_time_offer_popup/one_time_offer_popup_builder.h"
#include "src/popups/cross_promotion_popup/cross_promo_popup_builder.h"
#include "src/popups/starter_pack_popup/starter_pack_popup_builder.h"
#include "src/popups/building_packs_popup/building_packs_popup_builder.h"
#include "src/popups/build_confirm_popup/build_confirm_popup_builder.h"
#include "src/popups/buy_expansion_popup/buy_expansion_popup_builder.h"
#include "src/popups/buy_expansion_popup/land_popups_style.h"
#include "src/popups/island_popup/island_popup_builder.h"
#include "src/popups/building_popup/building_popup_builder.h"
#include "src/popups/building_popup/game_building_popup_services.h"
#include "src/popups/popup_views/popup_manager_view_builder.h"
#include "src/popups/speedup_popup/speedup_popup_builder.h"
#include "src/buildings/cranes/views/crane_popups_builder.h"
#include "src/popups/building_warehouse_popup/building_warehouse_popup_builder.h"
#include "src/popups/event_island_building_popup/event_island_building_popup_builder.h"
#include "src/popups/event_island_building_warehouse_popup/event_island_building_warehouse_popup_builder.h"
#include "src/popups/popup_views/popup_style.h"
#include "src/popups/road_selection_popup/road_selection_popup_builder.h"
#include "src/popups/settings_popup/settings_popup_builder.h"
#include "src/popups/shop_popup/shop_popup_builder.h"
#include "src/quests/views/quest_hud_notifications.h"
#include "src/services/language_select/language_select_scene_builder.h"
#include "src/services/object_pools/global_object_pools.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/tutorials/view/tutorial_island_guide.h"
#include "src/tutorials/view/tutorial_manager_view_builder.h"
#include "src/popups/dialogs/views/dialog_views_builder.h"
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup_builder.h"

namespace isle {

namespace {

// The loading screens' camera sees 10 units from bottom to top.
constexpr float kScreenHalfHeight = 5;
// The scene layer the grid objects' tap areas lie on.
constexpr int kGridObjectsLayer = 8;
// The chase's robbers, which can be tapped only while the chase is played.
constexpr int kCatchingCrooksLayer = 9;
// The grid objects a tutorial's step lets the player touch while the island's input is blocked.
constexpr int kTutorialGridObjectsLayer = 10;
// Wider than any window is, and a little taller than the view.
constexpr engine::Vector2 kCovering{60, 12};
// In scene units: at 720 pixels for the 10 units of height, one unit is 72 pixels and the bar is
// about 346 by 17 pixels.
constexpr engine::Vector2 kBarSize{4.8f, 0.24f};
// Relative to the bar's parent. The view reaches 5 units below its centre, so the bar sits 2 units
// above the bottom edge.
constexpr engine::Vector3 kBarPosition{0, -3, 0};
// The splash over the town sits apart from the town and from the loading screens, so that only its
// own camera sees it, wherever the town's camera looks.
constexpr engine::Vector3 kTownSplashOrigin{0, -10000, 0};
// Has to stay under the loader camera's depth of 100, so that a loading screen still covers this
// splash, and above the town camera's depth, so that the splash covers the town.
constexpr float kTownSplashCameraDepth = 50;

// Takes only x and y from the position; z is fixed at -10, which keeps the camera ten units away
// from the pictures built at z 0. A caller that needs another view height, as the island camera
// does, sets the size again afterwards.
engine::Camera* AddCamera(engine::Scene& scene, const char* name, engine::Vector3 position, engine::Color background) {
  engine::GameObject* object = scene.CreateGameObject(name);
  object->transform()->SetPosition({position.x, position.y, -10});
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(kScreenHalfHeight);
  camera->SetBackgroundColor(background);
  return camera;
}

// Drawn over every other camera, and clearing nothing, so that a fade shows what lies below.
void AddLoaderCamera(engine::Scene& scene) {
  // Shares LoaderOrigin with the objects of the loading and splash scenes; moving one without the
  // other would leave the loading picture out of view. The black background is not painted while
  // the clear flags are Nothing.
  engine::Camera* camera = AddCamera(scene, "Loader Camera", GameScenes::LoaderOrigin, engine::Color::Black());
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  camera->SetDepth(100);
}

// Creates the child under its parent and places it before the component is added, so the component
// finds its object already in position. The position is local: moving the parent afterwards moves
// the child along. The returned pointer is owned by the new object, not by the caller.
template <class T>
T* AddChild(engine::GameObject* parent, const char* name, engine::Vector3 localPosition = {}) {
  engine::GameObject* object = engine::GameObject::Create(name, parent->transform());
  object->transform()->SetLocalPosition(localPosition);
  return object->AddComponent<T>();
}

// The panel's opacity is tied to the group it is given, so panels that must fade together have to
// share one group. A higher order draws over a lower one, and callers number their panels from the
// back: 0 for the backdrop, then upwards.
ColorPanel* AddPanel(engine::GameObject* parent, const char* name, engine::Vector2 size, engine::Color color,
                     FadeGroup* group, int order, engine::Vector3 position = {}, PanelShape shape = PanelShape::Rectangle) {
  auto* panel = AddChild<ColorPanel>(parent, name, position);
  panel->Initialize(size, color, group, shape);
  panel->SetSortingOrder(order);
  return panel;
}

// Joins the given fade group like a panel does, so the bar appears and vanishes with the picture
// around it. The order has to be above the highest one used by that picture.
ProgressBarView* AddBar(engine::GameObject* parent, engine::Color track, engine::Color fill, FadeGroup* group,
                        int order) {
  auto* bar = AddChild<ProgressBarView>(parent, "Progress Bar", kBarPosition);
  bar->Initialize(kBarSize, track, fill, group);
  bar->SetSortingOrder(order);
  return bar;
}

// The splash picture on a fade group of its own, invisible until an intro fades it in.
FadeGroup* AddSplashPicture(engine::GameObject* splash, const LoadingScreenStyle::Splash& style) {
  auto* group = splash->AddComponent<FadeGroup>();
  group->SetAlpha(0);
  AddPanel(splash, "Backdrop", kCovering, style.backdrop, group, 0);
  // Both diamonds share a centre 0.6 above the middle and the same 2:1 shape. The shore is 3.4
  // wide against the island's 2.8, so a rim of 0.3 shows at the left and right corners, and 0.15
  // at the top and bottom. The island needs the higher order, or the shore would hide it.
  AddPanel(splash, "Shore", {3.4f, 1.7f}, style.emblemShore, group, 1, {0, 0.6f, 0}, PanelShape::Diamond);
  AddPanel(splash, "Island", {2.8f, 1.4f}, style.emblem, group, 2, {0, 0.6f, 0}, PanelShape::Diamond);
  return group;
}

// The camera sits under the animation root, so it draws only while the splash shows.
SplashScreenTriggerView* AddTownSplash(engine::Scene& scene) {
  const LoadingScreenStyle::Splash style = LoadingScreenStyle::Load().splash;
  engine::GameObject* object = scene.CreateGameObject("Splash Screen Trigger");
  auto* trigger = object->AddComponent<SplashScreenTriggerView>();

  engine::GameObject* root = engine::GameObject::Create("Splash Animation", object->transform());
  // A world position, set before the children are added. They are placed locally, so the camera
  // ends up at (0, -10000, -10) and the panels lie around (0, -10000, 0), in front of it.
  root->transform()->SetPosition(kTownSplashOrigin);
  auto* camera = AddChild<engine::Camera>(root, "Splash Camera", {0, 0, -10});
  camera->SetOrthographicSize(kScreenHalfHeight);
  camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  camera->SetDepth(kTownSplashCameraDepth);
  FadeGroup* group = AddSplashPicture(root, style);
  // Lives on the root that is switched off below, so it can play only after the root has been
  // activated.
  auto* animation = root->AddComponent<SplashScreenAnimationView>();
  animation->Initialize(group, style.introSeconds, style.outroSeconds);
  // Nothing loads behind this splash, so nothing else would start its outro.
  animation->SetOutroFollowsIntro(true);

  // The trigger sits on the parent object, outside the root it controls. That keeps the trigger
  // active while the splash is hidden; on the root itself it would be switched off together with
  // the picture.
  trigger->_animationRoot = root;
  trigger->_splashScreenAnimationView = animation;
  // Comes last, once the camera, picture and animation are in place and the trigger knows them.
  // Left active, the splash camera would draw over the town from the first frame.
  root->SetActive(false);
  return trigger;
}

// Sets up just a black view and the audio objects; what happens next is up to FirstBootstrapper.
void BuildStart(engine::Scene& scene) {
  AddCamera(scene, "Main Camera", {}, engine::Color::Black());
  AudioScene::Build(scene);
  scene.CreateGameObject("Bootstrapper")->AddComponent<FirstBootstrapper>();
}

// Unlike the game scene, the bootstrapper is attached before its parts exist, because the views
// are built after it. It gets them through SetParts before this builder returns, so it must not
// count on them at the moment it is attached.
void BuildWelcome(engine::Scene& scene) {
  AddCamera(scene, "Main Camera", {}, {0.16f, 0.38f, 0.56f, 1});
  engine::GameObject* root = scene.CreateGameObject("Welcome");
  root->AddComponent<WelcomeSceneLoader>();
  auto* autoSaver = root->AddComponent<AutoSaver>();
  auto* bootstrapper = root->AddComponent<WelcomeBootstrapper>();
  const WelcomeSceneObjects views = BuildWelcomeSceneViews(scene);
  // The values in braces are evaluated from top to bottom, so the components join the root in the
  // order written here. Reordering the entries changes that order, and designated initializers
  // must also follow the order of the struct's fields.
  bootstrapper->SetParts({.autoSaver = autoSaver,
                          .cloudSaveResolver = root->AddComponent<WelcomeSceneCloudSaveResolver>(),
                          .performanceMonitorView = root->AddComponent<PerformanceMonitorView>(),
                          .antiAliasingPerformanceView = root->AddComponent<AntiAliasingPerformanceView>(),
                          .welcomeView = views.welcomeView,
                          .backButtonHandler = root->AddComponent<BackButtonHandlerViewWelcome>(),
                          .popupManagerView = views.popupManagerView});
}

// The island camera: the island view sizes its bounds box from the island's setup. The box only
// limits the camera, so it catches no touches.
IslandCameraOperatorView* AddIslandCamera(engine::Scene& scene) {
  engine::Camera* camera = AddCamera(scene, "Main Camera", {}, {0.16f, 0.38f, 0.56f, 1});
  // Replaces the half-height of 5 that AddCamera set for the loading screens, so the town opens at
  // the operator's smallest zoom value.
  camera->SetOrthographicSize(IslandCameraOperatorView::MinZoom);
  auto* bounds = scene.CreateGameObject("Camera Bounds")->AddComponent<engine::BoxCollider2D>();
  bounds->SetEnabled(false);
  // Put on the camera's own object. BuildGame relies on CameraToOperate returning this camera, so
  // both setters have to run before the view is returned.
  auto* view = camera->gameObject()->AddComponent<IslandCameraOperatorView>();
  view->SetCameraToOperate(camera);
  view->SetCameraBounds(bounds);
  return view;
}

// Recycled cards (shop, warehouse, rewards) draw their building pictures from these without making
// objects; the world's buildings keep their own sprite parts.
void AddGlobalObjectPools(engine::Scene& scene) {
  engine::GameObject* object = scene.CreateGameObject("Global Object Pools");
  // Both pools hang under one object of this scene, so they and the children they keep go away
  // with the scene and are built anew with the next game scene.
  auto* images = engine::GameObject::Create("Building Image Children", object->transform())
                     ->AddComponent<BuildingImageChildObjectPool>();
  images->SetTemplate(BuildingImageChild::Template());
  auto* stoeps = engine::GameObject::Create("Stoep UI Views", object->transform())->AddComponent<StoepUIViewObjectPool>();
  stoeps->SetTemplate(StoepUIView::Template());
  // The pools are handed over after their templates have been set. The slot between the two is
  // left null: no pool of that kind is made here.
  object->AddComponent<GlobalObjectPools>()->SetPools(images, nullptr, stoeps);
}

// Builds the town scene in order of dependence. The camera, raycaster and event system come first
// because the island templates and the world map take pointers to them. The popups and the HUD
// follow, and the bootstrapper is added at the end with everything collected in one SceneObjects
// value. A new part has to be built after what it points to and stored in that value before the
// last line moves it away.
void BuildGame(engine::Scene& scene) {
  IslandCameraOperatorView* islandCamera = AddIslandCamera(scene);
  // Attached to the camera's object, so touches are cast from the same camera that shows the
  // island.
  auto* raycaster = islandCamera->CameraToOperate()->gameObject()->AddComponent<engine::Physics2DRaycaster>();
  // The scene's one event system: taps reach popups and the island; two fingers (or the wheel) pinch.
  engine::GameObject* eventSystemObject = scene.CreateGameObject("EventSystem");
  auto* eventSystem = eventSystemObject->AddComponent<DynamicDragThresholdEventSystem>();
  eventSystemObject->AddComponent<engine::MultiTouchInputModule>();
  SplashScreenTriggerView* splashScreenTrigger = AddTownSplash(scene);

  engine::GameObject* islands = scene.CreateGameObject("Islands");
  auto* islandsManagerView = islands->AddComponent<IslandsManagerView>();
  // Nothing is instantiated yet: the manager keeps a function and calls it with the parent for a
  // new island. The captured pointers are plain copies that keep nothing alive, so the function
  // must not be called once this scene's objects are gone.
  islandsManagerView->SetIslandViewTemplate([islandCamera, raycaster, eventSystem](engine::Transform* parent) {
    return IslandViewTemplate::Instantiate(parent, {islandCamera, raycaster, eventSystem});
  });
  // Own, event and visited islands differ in their view type but get the same camera, raycaster
  // and event system, so there is one view and one source of touches whichever island is shown.
  islandsManagerView->SetEventIslandViewTemplate([islandCamera, raycaster, eventSystem](engine::Transform* parent) {
    return EventIslandView::Instantiate(parent, {islandCamera, raycaster, eventSystem});
  });
  islandsManagerView->SetVisitingIslandViewTemplate([islandCamera, raycaster, eventSystem](engine::Transform* parent) {
    return VisitingIslandView::Instantiate(parent, {islandCamera, raycaster, eventSystem});
  });
  auto* overworldManagerView = islands->AddComponent<OverworldManagerView>();

  engine::GameObject* root = scene.CreateGameObject("Game");
  // Needs the islands manager, which is why the root object is made after the islands.
  root->AddComponent<FirstTownFrameLog>()->Initialize(islandsManagerView);
  AddGlobalObjectPools(scene);
  // Holds two kinds of parts. Components are raw pointers owned by their scene objects; helpers
  // that are no components, such as the layer mask and the view templates, are shared pointers and
  // live as long as someone holds them.
  GameBootstrapper::SceneObjects objects;
  objects.islandsManagerView = islandsManagerView;
  objects.overworldManagerView = overworldManagerView;
  objects.islandInputLayerMask = std::make_shared<IslandInputLayerMask>();
  // The building views' balloons and plings go through the display's icons of each building.
  objects.gridTileViewTemplates = std::make_shared<BuildingViewTemplates>(
      [](engine::GameObject& root) -> IBuildingViewOverlays* { return root.AddComponent<BuildingViewIconOverlays>(); });
  objects.roadViewTemplates = std::make_shared<RoadViewTemplates>();
  objects.gameSceneLoader = root->AddComponent<GameSceneLoader>();
  objects.timingView = root->AddComponent<TimingView>();
  objects.balanceView = root->AddComponent<BalanceView>();
  objects.autoSaver = root->AddComponent<AutoSaver>();
  objects.sessionRestarter = root->AddComponent<SessionRestarter>();
  // Built further up, before the islands, and still switched off at this point.
  objects.splashScreenTriggerView = splashScreenTrigger;
  objects.purchaseHandler = root->AddComponent<PurchaseHandler>();
  objects.inputDisableRequestHandler = std::make_shared<InputDisableRequestHandler>();
  objects.hudRegionUpdater = std::make_shared<HUDRegionUpdater>();
  objects.islandCameraOperatorView = islandCamera;
  objects.cinematicHUD = CinematicHUDBuilder::Build(scene);
  objects.cinematicEffect = CinematicEffectBuilder::Build(scene);
  // Loaded once and shared by all the popup templates. It is const, so no builder can change the
  // look of another's popup.
  auto popupStyle = std::make_shared<const PopupStyle>(PopupStyle::Load());
  std::vector<PopupManagerView::PopupTemplate> popupTemplates = popup_builders::PopupTemplates(popupStyle);
  // Some builders return several templates at once. These are moved one by one into the single
  // list that the popup manager receives; the emptied source is a temporary that ends with the
  // loop.
  for (auto& rewardTemplate : popup_builders::RewardPopupTemplates(popupStyle)) {
    popupTemplates.push_back(std::move(rewardTemplate));
  }
  popupTemplates.push_back(popup_builders::SettingsPopupTemplate(popupStyle));
  // The land dialogs share one layout file, read once.
  auto landLayout = std::make_shared<const LandPopupsStyle>(LandPopupsStyle::Load());
  for (auto& landTemplate : popup_builders::ExpansionPopupTemplates(popupStyle, landLayout)) {
    popupTemplates.push_back(std::move(landTemplate));
  }
  // Uses the same layout object as the expansion popups, so a change in the land layout file shows
  // in both groups.
  for (auto& islandTemplate : popup_builders::IslandPopupTemplates(popupStyle, landLayout)) {
    popupTemplates.push_back(std::move(islandTemplate));
  }
  popupTemplates.push_back(popup_builders::LanguageSelectPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::RoadSelectionPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::BuildConfirmPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::ShopPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::SpeedupPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::CraneHireBuyPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::CranesOverviewPopupTemplate(popupStyle));
  // The go-to-chests button asks the shop for its chests tab once the shop hands in its request.
  popupTemplates.push_back(popup_builders::BuildingWarehousePopupTemplate(popupStyle));
  // Event islands.
  popupTemplates.push_back(popup_builders::EventIslandBuildingWarehousePopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::EventIslandBuildingPopupTemplate(popupStyle));
  // The building popup is made before the bootstrapper has a game: it reaches the game through this.
  objects.buildingPopupServices = std::make_shared<GameBuildingPopupServices>();
  // The template and the scene objects refer to the same services object. When the bootstrapper
  // later supplies the game through its pointer, a building popup made from this template sees it
  // too; a second object here would leave the popup without a game.
  popupTemplates.push_back(popup_builders::BuildingPopupTemplate(
      popupStyle, GameBuildingPopupServices::Services(objects.buildingPopupServices)));
  popupTemplates.push_back(popup_builders::CurrenciesTraderPopupTemplate(popupStyle));
  // Treasure chests.
  popupTemplates.push_back(popup_builders::TreasureChestPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::TreasureChestContentsPopupTemplate(popupStyle));
  // Key deals.
  popupTemplates.push_back(popup_builders::KeyDealsPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::DailyProgressPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::StarterPackPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::CrossPromoPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::OneTimeOfferPopupTemplate(popupStyle));
  // Building packs.
  popupTemplates.push_back(popup_builders::BuildingPacksPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::NewsletterPopupTemplate(popupStyle));
  // Social sign-in.
  for (auto& form : popup_builders::VardelLoginPopupTemplates(popupStyle)) popupTemplates.push_back(std::move(form));
  // Same pattern as the reward templates: the loop variable is a non-const reference, because a
  // const one would turn the move into a copy.
  for (auto& link : popup_builders::LinkDevicePopupTemplates(popupStyle)) popupTemplates.push_back(std::move(link));
  // Leaderboards.
  popupTemplates.push_back(popup_builders::LeaderboardPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::LEILeaderboardPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::LEILeaderboardInfoPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::LeaderboardInfoPopupTemplate(popupStyle));
  // Gameplay events.
  for (auto& popupTemplate : popup_builders::AdventCalendarPopupTemplates(popupStyle)) {
    popupTemplates.push_back(std::move(popupTemplate));
  }
  popupTemplates.push_back(popup_builders::WeeklyChallengesPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::InfoPanelsPopupTemplate(popupStyle));
  popupTemplates.push_back(popup_builders::EndOfEventPopupTemplate(popupStyle));
  // Live events.
  popupTemplates.push_back(popup_builders::CurrencyExchangePopupTemplate(popupStyle));
  // The wheel of fortune.
  popupTemplates.push_back(popup_builders::WheelOfFortunePopupTemplate(popupStyle));
  // Photo mode.
  popupTemplates.push_back(popup_builders::PhotoModePopupTemplate(popupStyle));
  // The list is moved into the manager here, so a popup template pushed after this line would not
  // reach it. New popups belong above.
  objects.popupManagerView = popup_builders::BuildPopupManagerView(popupStyle, std::move(popupTemplates), &scene);
  objects.backButtonHandler = root->AddComponent<BackButtonHandlerViewGame>();
  objects.catchingCrooksEventView = CatchingCrooksTemplates::BuildEventView(scene, CatchingCrooksStyle::Load());
  // The HUD is built under an object of its own, and its parts are copied out field by field, as
  // the bootstrapper does not receive the HUDObjects value itself.
  const HUDObjects hud = BuildHUD(*scene.CreateGameObject("HUD"));
  objects.hudController = hud.controller;
  objects.hudView = hud.view;
  objects.hudNotificationsManager = hud.notifications;
  objects.visitingManagerView = hud.visiting;
  // The notifications may be missing, and then the two banner fields keep their initial value.
  // Otherwise one object carries two triggers of the same type, one for ongoing and one for daily
  // quests. A lookup by type on that object could not tell them apart, so they are passed on as
  // separate pointers.
  if (hud.notifications != nullptr) {
    objects.ongoingQuestsBanners = hud.notifications->gameObject()->AddComponent<QuestsHUDNotificationsTrigger>();
    objects.dailyQuestsBanners = hud.notifications->gameObject()->AddComponent<QuestsHUDNotificationsTrigger>();
  }
  objects.currencyAnimationSpawner = hud.spawner;
  // Read once, so the function below keeps converting with this camera even if the operator is
  // given another one later.
  engine::Camera* islandCameraToOperate = islandCamera->CameraToOperate();
  // The spawner has to exist here, unlike the notifications above. Its function turns a place in
  // the town into a screen point, so that animations can start over a building and move in the
  // interface. An empty result means there is no place to convert.
  hud.spawner->SetWorldToInterface([islandCameraToOperate](engine::Vector3 world) -> std::optional<engine::Vector3> {
    if (islandCameraToOperate == nullptr) return std::nullopt;
    return islandCameraToOperate->WorldToScreenPoint(world);
  });
  objects.tutorialManagerView = TutorialManagerViewBuilder::Build(scene);
  objects.dialogManagerView = dialog_views_builder::Build(scene);
  // The world map.
  objects.worldMapView = WorldMapSceneBuilder::Build(scene, eventSystem);
  // Photo mode.
  objects.photoModeView = root->AddComponent<PhotoModeView>();
  // Has to stay last. The move empties the local value, and the bootstrapper gets the complete set
  // in one call, so a field filled after this line would be lost.
  root->AddComponent<GameBootstrapper>()->SetSceneObjects(std::move(objects));
}

// Makes two independent fade groups at the loader's place: the screen with its bar, and an overlay
// on top. Both begin invisible, so loading this scene over another changes nothing on screen until
// LumoLoader starts fading.
void BuildLoading(engine::Scene& scene) {
  const LoadingScreenStyle::Loading style = LoadingScreenStyle::Load().loading;
  AddLoaderCamera(scene);

  engine::GameObject* screen = scene.CreateGameObject("Loading Screen");
  screen->transform()->SetPosition(GameScenes::LoaderOrigin);
  auto* canvasGroup = screen->AddComponent<FadeGroup>();
  canvasGroup->SetAlpha(0);
  // The covering size of 60 by 12 fills the 10 units of height with 1 to spare above and below,
  // and the width of any window up to six times as wide as it is high.
  AddPanel(screen, "Backdrop", kCovering, style.backdrop, canvasGroup, 0);
  ProgressBarView* bar = AddBar(screen, style.barTrack, style.barFill, canvasGroup, 1);

  engine::GameObject* crossFade = scene.CreateGameObject("Cross Fade");
  crossFade->transform()->SetPosition(GameScenes::LoaderOrigin);
  // Kept apart from the screen's group because the overlay has to be able to fade while the
  // loading screen stays as it is. With order 2 it lies over the backdrop at 0 and the bar at 1.
  auto* crossFadeGroup = crossFade->AddComponent<FadeGroup>();
  crossFadeGroup->SetAlpha(0);
  AddPanel(crossFade, "Overlay", kCovering, style.overlay, crossFadeGroup, 2);

  engine::GameObject* loaderObject = scene.CreateGameObject("Loader");
  auto* autoSaver = loaderObject->AddComponent<AutoSaver>();
  auto* loader = loaderObject->AddComponent<LumoLoader>();
  // Both groups are already at alpha 0 when the loader receives them, and the bar is already sized
  // and coloured. The auto saver sits on the loader's own object.
  loader->Initialize(canvasGroup, crossFadeGroup, bar, autoSaver);
  loader->SetFade(style.fadeSeconds, nullptr);
}

// Shows the same picture as the splash over the town, but at the loader's place, with a progress
// bar and the loader camera.
void BuildSplash(engine::Scene& scene) {
  const LoadingScreenStyle::Splash style = LoadingScreenStyle::Load().splash;
  AddLoaderCamera(scene);

  engine::GameObject* splash = scene.CreateGameObject("Splash");
  splash->transform()->SetPosition(GameScenes::LoaderOrigin);
  FadeGroup* group = AddSplashPicture(splash, style);
  // The picture uses orders 0 to 2, so the bar takes 3. A further layer in AddSplashPicture would
  // need this number raised as well. Sharing the picture's group makes the bar fade in and out
  // with it.
  ProgressBarView* bar = AddBar(splash, style.barTrack, style.barFill, group, 3);

  engine::GameObject* root = scene.CreateGameObject("Splash Loader");
  auto* view = root->AddComponent<SplashScreenAnimationView>();
  // The outro is not tied to the intro here as it is over the town: something loads behind this
  // splash, and SplashScreenLoader holds the view and the bar to follow it.
  view->Initialize(group, style.introSeconds, style.outroSeconds);
  root->AddComponent<SplashScreenLoader>()->Initialize(view, bar);
}

// Takes a plain function pointer, so a builder cannot carry state along; what it needs it must
// load or create itself. The name is copied into a string, so the view need not outlive the call.
void Register(std::string_view name, void (*builder)(engine::Scene&)) {
  engine::SceneRegistry::Register(std::string(name), builder);
}

}  // namespace

// Names the layers and then registers the builders, without building any scene. It has to run
// before the first of these scenes is loaded by name. Calling it again leaves the layer names
// alone but registers the scenes once more.
void GameScenes::Register() {
  // A negative answer means that no layer has this name yet. A name that is already on another
  // layer stays there: were it on 12, layer 8 would not be named. Code elsewhere should therefore
  // look the layer up by name and not assume the number.
  if (engine::LayerMask::NameToLayer(IslandInput::GridObjectsLayerName) < 0) {
    engine::LayerMask::SetLayerName(kGridObjectsLayer, IslandInput::GridObjectsLayerName);
  }
  if (engine::LayerMask::NameToLayer(CatchingCrooksEventView::LayerName) < 0) {
    engine::LayerMask::SetLayerName(kCatchingCrooksLayer, CatchingCrooksEventView::LayerName);
  }
  if (engine::LayerMask::NameToLayer(TutorialGridObjectsLayerName) < 0) {
    engine::LayerMask::SetLayerName(kTutorialGridObjectsLayer, TutorialGridObjectsLayerName);
  }
  // The qualifier is needed: inside this member function a bare Register would find
  // GameScenes::Register itself, which takes no arguments. The names must equal the strings that
  // scene requests return, such as the loader scene of WelcomeSceneRequest.
  isle::Register(Start, &BuildStart);
  isle::Register(LanguageSelect, &BuildLanguageSelectScene);
  isle::Register(Welcome, &BuildWelcome);
  isle::Register(Game, &BuildGame);
  isle::Register(Loading, &BuildLoading);
  isle::Register(SplashKorvel, &BuildSplash);
  // The name comes from DamagedDataReport, not from GameScenes. A load that fails on damaged data
  // leads to this scene, so it has to be registered along with the regular ones.
  isle::Register(DamagedDataReport::SceneName, &BuildDamagedDataScene);
}

}  // namespace isle
