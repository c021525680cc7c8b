/*
 * Connects the views of a game scene to the running game. SetSceneObjects stores what the scene
 * offers, then Start takes the model from the last scene request and initializes the views one
 * after another, passing earlier ones on to later ones, so the order of the blocks matters. Most
 * views are optional and are skipped when null. The component holds the model while the scene
 * runs, forwards pause and quit to the saver and the model, and lets go of the model on quit.
 */
#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"

#include <utility>

#include "engine/core/log.h"
#include "src/adsanalytics/cross_promotion/views/cross_promo_popup_scheduler_view.h"
#include "src/builder/road_builder/i_road_builder_island.h"
#include "src/builder/road_builder/road_builder.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/backend/cloud_storage/views/scene_cloud_save_resolver.h"
// The world map.
#include "src/backend/world_map/world_map_view.h"
// Photo mode.
#include "src/popups/photo_mode_popup/photo_mode_view.h"
#include "src/services/native_sharing/photo_mode_properties.h"
#include "src/core/game/game.h"
#include "src/core/trackers/trackers.h"
#include "src/core/wallet/views/balance_view.h"
#include "src/core/managers/auto_saver.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/i_model_scene_request.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"
#include "src/core/session_restarter/session_restarter.h"
#include "src/core/splash_screen/splash_screen_trigger_view.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/foundations/back_button_handler/back_button_handler_view_game.h"
#include "src/foundations/timing/timing_view.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/grid/overworld/overworld_manager_view.h"
#include "src/builder/building_renderer/grid_tile_view_templates.h"
#include "src/economy/currencies/reward/reward_distributor_view.h"
#include "src/gui/hud/currency_animation_spawner.h"
#include "src/gui/hud/hud_notifications.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/daily_quests/daily_quests_manager.h"
#include "src/quests/model/quests_manager.h"
#include "src/quests/views/quest_hud_notifications.h"
#include "src/gui/hud/hud_view.h"
#include "src/backend/visiting/views/visiting_manager_view.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/quests/city_situations/views/catching_crooks_event_view.h"
#include "src/popups/building_popup/game_building_popup_services.h"
#include "src/popups/shop_popup/game_shop_buildings.h"
#include "src/popups/shop_popup/shop_popup_request.h"
#include "src/services/performance_monitor/performance_monitor_view.h"
#include "src/services/rating_requester/rating_requester_view.h"
#include "src/liveops/views/gameplay_event_art_view.h"
#include "src/services/native_sharing/views/native_sharing_view.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/tutorials/view/tutorial_manager_view.h"
#include "src/popups/dialogs/views/dialog_views.h"

namespace isle {

// Gives null in three cases that Start treats alike: there was no request, since a cast of null
// stays null; the request is of a kind that carries no model; or it carries one that is null.
std::shared_ptr<Model> GameBootstrapper::TryGetModelFromSceneRequest() {
  const auto* request = dynamic_cast<const IModelSceneRequest*>(Loader::LastSceneRequest().get());
  return request != nullptr ? request->GetModel() : nullptr;
}

// Only stores the objects and initializes none of them. Start reads these fields, so this has to
// be called before it; a view handed over later would stay unconnected. A second call overwrites
// each field set here, also with null where the new set lacks a view.
void GameBootstrapper::SetSceneObjects(SceneObjects objects) {
  _timingView = objects.timingView;
  _balanceView = objects.balanceView;
  _autoSaver = objects.autoSaver;
  _gameSceneLoader = objects.gameSceneLoader;
  _sessionRestarter = objects.sessionRestarter;
  _splashScreenTriggerView = objects.splashScreenTriggerView;
  _purchaseHandler = objects.purchaseHandler;
  _islandsManagerView = objects.islandsManagerView;
  _overworldManagerView = objects.overworldManagerView;
  _inputDisableRequestHandler = std::move(objects.inputDisableRequestHandler);
  _islandInputLayerMask = std::move(objects.islandInputLayerMask);
  _gridTileViewTemplates = std::move(objects.gridTileViewTemplates);
  _roadViewTemplates = std::move(objects.roadViewTemplates);
  _hudRegionUpdater = std::move(objects.hudRegionUpdater);
  _islandCameraOperatorView = objects.islandCameraOperatorView;
  _cinematicHUD = objects.cinematicHUD;
  _cinematicEffect = objects.cinematicEffect;
  _popupManagerView = objects.popupManagerView;
  _backButtonHandler = objects.backButtonHandler;
  _hudController = objects.hudController;
  _hudView = objects.hudView;
  _tutorialManagerView = objects.tutorialManagerView;
  _dialogManagerView = objects.dialogManagerView;
  _hudNotificationsManager = objects.hudNotificationsManager;
  _ongoingQuestsBanners = objects.ongoingQuestsBanners;
  _dailyQuestsBanners = objects.dailyQuestsBanners;
  _currencyAnimationSpawner = objects.currencyAnimationSpawner;
  _catchingCrooksEventView = objects.catchingCrooksEventView;
  _buildingPopupServices = std::move(objects.buildingPopupServices);
  // The world map.
  _worldMapView = objects.worldMapView;
  // Photo mode.
  _photoModeView = objects.photoModeView;
  _visitingManagerView = objects.visitingManagerView;
}

void GameBootstrapper::Start() {
  _model = TryGetModelFromSceneRequest();
  if (!_model) {
    engine::Log::Error("Scene was not loaded using Scene Loader!");
    return;
  }
  Game* game = _model->GetGame();
  if (game == nullptr) {
    engine::Log::Error("The game scene was opened without a running game.");
    // The pause and quit callbacks test only the model, not its game, so dropping it here makes
    // them return at once for a scene that was never connected.
    _model = nullptr;
    return;
  }
  const Properties& properties = game->Properties();
  _initializationOrder.clear();
  // Called after a view's Initialize has returned, so the list gives the connected views in the
  // order they were connected. With no timing view in the scene, for example, it starts with
  // "RewardDistributorView". The names are passed as string views, for which the literals used
  // here live long enough.
  const auto connected = [this](std::string_view name) { _initializationOrder.push_back(name); };
  if (_timingView != nullptr) {
    _timingView->Initialize(game->Timing());
    connected("TimingView");
  }
  // Before every view that shows a reward.
  if (_rewardDistributorView == nullptr) _rewardDistributorView = gameObject()->AddComponent<RewardDistributorView>();
  // The view is kept in a field because the popups' view model is handed the same one further
  // down.
  _rewardDistributorView->Initialize(game->Balance(), &game->BuildingsManager());
  connected("RewardDistributorView");
  // Before any view draws a currency or a character: the running events' art in the shared looks.
  gameObject()->AddComponent<GameplayEventArtView>()->Initialize(game->GameplayEventArt());
  connected("GameplayEventArtView");
  // The islands view needs the input handler and the layer mask as well, so all three must be
  // present. The world map and overworld views are connected inside this block because both are
  // handed the islands view; when it cannot be connected, they are skipped too.
  if (_islandsManagerView != nullptr && _inputDisableRequestHandler && _islandInputLayerMask) {
    // The dependencies are mostly bare pointers into the game and into this component's fields.
    // They own nothing, so the game and the fields behind the templates and the layer mask must
    // outlive the island views' use of them.
    IslandViewDependencies islandViewDependencies;
    islandViewDependencies.Timing = &game->Timing();
    islandViewDependencies.InputFilters = &game->InputFilters();
    islandViewDependencies.GridTileViewDependencies.Templates = _gridTileViewTemplates.get();
    islandViewDependencies.GridTileViewDependencies.RoadTemplates = _roadViewTemplates.get();
    islandViewDependencies.PopupManagerView = _popupManagerView;
    islandViewDependencies.GridTileViewDependencies.Timing = &game->Timing();
    islandViewDependencies.GridTileViewDependencies.RoutineRunner = &game->GameRoutineRunner();
    islandViewDependencies.GridTileViewDependencies.InputFilters = &game->InputFilters();
    islandViewDependencies.GridTileViewDependencies.Balance = &game->Balance();
    islandViewDependencies.GridTileViewDependencies.XPLevel = &game->XPLevel();
    islandViewDependencies.GridTileViewDependencies.OverworldManager = &game->OverworldManager();
    islandViewDependencies.InputDisableRequestHandler = _inputDisableRequestHandler;
    islandViewDependencies.IslandInputLayerMask = _islandInputLayerMask.get();
    islandViewDependencies.CinematicHUD = _cinematicHUD;
    islandViewDependencies.HUDRegionUpdater = _hudRegionUpdater;
    _islandsManagerView->Initialize(game->OverworldManager(), islandViewDependencies);
    connected("IslandsManagerView");
    // The world map.
    if (_worldMapView != nullptr) {
      _worldMapView->Initialize({.timing = &game->Timing(),
                                 .popupManager = &game->PopupManager(),
                                 .overworldManager = &game->OverworldManager(),
                                 .islandsManagerView = _islandsManagerView,
                                 .inputDisableRequestHandler = _inputDisableRequestHandler,
                                 .hudRegionUpdater = _hudRegionUpdater,
                                 .cinematicHUD = _cinematicHUD});
      connected("WorldMapView");
    }
    if (_overworldManagerView != nullptr) {
      // Set before Initialize, so that the overworld view already has the map, itself connected
      // just above, when it starts its work.
      if (_worldMapView != nullptr) _overworldManagerView->SetWorldMapView(_worldMapView);
      // The profile cache comes from the model's Forever part and not from the game, which is why
      // this call reaches past the game to the model.
      _overworldManagerView->Initialize(game->OverworldManager(), *_islandsManagerView, &game->VisitingManager(),
                                        &_model->GetForever().GetGameServer().VardelServer().GameProfileCache());
      connected("OverworldManagerView");
    }
  }
  // Photo mode, before the display whose button asks it.
  if (_photoModeView != nullptr) {
    _photoModeView->Initialize(game->PopupManager(), properties.PhotoModeProperties(), _islandsManagerView,
                               _worldMapView);
    connected("PhotoModeView");
  }
  // Connected after the overworld view, whose pointer it receives. The display is nested inside
  // because it is built on the controller: without a controller, neither the display nor the
  // handlers of its roads and shop buttons are set up.
  if (_hudController != nullptr) {
    _hudController->Initialize(_islandsManagerView, _hudRegionUpdater, _overworldManagerView);
    connected("HUDController");
    if (_hudView != nullptr) {
      // The display also connects the event views it holds (event islands, weekly challenges, calendar).
      _hudView->Initialize(*game, HUDViewViewDependencies{_hudController, _overworldManagerView,
                                                          _inputDisableRequestHandler, _photoModeView});
      connected("HUDView");
      // The roads button opens the road drawing of the island in view.
      if (HUDRoadsButton* roads = _hudView->Objects().roadsButton) {
        // The handler holds the model weakly, so a button that is still there does not keep a
        // finished game alive. Each click locks it anew, and the lock keeps the model alive until
        // the click has been handled.
        std::weak_ptr<Model> model = _model;
        // The button and the handle are both remembered because OnDestroy needs the two of them to
        // take the handler off again.
        _roadsButton = roads;
        _roadsButtonHandle = roads->ClickedEvent.Add([model] {
          const std::shared_ptr<Model> running = model.lock();
          Game* current = running != nullptr ? running->GetGame() : nullptr;
          if (current == nullptr) return;
          // The island is looked up at each click, so the one shown at that moment counts, not the
          // one shown when the scene started. The cast gives null when there is no island or when
          // it has no road building, and the click then does nothing.
          auto* island = dynamic_cast<IRoadBuilderIsland*>(current->OverworldManager().CurrentIslandsManager().CurrentIsland());
          if (island != nullptr && island->RoadBuilder() != nullptr) island->RoadBuilder()->StartProcess();
        });
      }
      // The shop button opens the shop on the tab seen last, for as long as this model runs the game.
      if (HUDButton* shop = _hudView->Objects().shopButton) {
        // Goes by the same weak hold as the roads button: once the model or its game is gone, a
        // click opens nothing. The handle is not kept, so that test is what ends the handler's
        // effect.
        shop->ClickedEvent.Add([weak = std::weak_ptr<Model>(_model)] {
          if (auto model = weak.lock(); model != nullptr && model->GetGame() != nullptr) {
            RequestShopPopup(model->GetGame()->PopupManager());
          }
        });
      }
    }
  }
  if (_hudNotificationsManager != nullptr) {
    _hudNotificationsManager->Initialize(*_model);
    connected("HUDNotificationsManager");
    // The queue is asked for only after the manager was initialized. Both quest banners write into
    // this one queue, so without it neither is connected, even if the scene has them.
    if (HUDNotificationsQueue* queue = _hudNotificationsManager->Queue()) {
      QuestsManager& quests = game->QuestsManager();
      if (_ongoingQuestsBanners != nullptr) {
        _ongoingQuestsBanners->Initialize(quests.OngoingQuestsManager(), *queue, "ui/buttons/Misc_OngoingQuest");
      }
      if (_dailyQuestsBanners != nullptr) {
        _dailyQuestsBanners->Initialize(quests.DailyQuestsManager(), *queue, "ui/buttons/Misc_DailyQuest");
      }
    }
  }
  if (_visitingManagerView != nullptr) {
    // The controller and the map are passed as they are and may be null, since this block tests
    // only the visiting view itself.
    _visitingManagerView->Initialize(game->VisitingManager(),
                                     {.hudController = _hudController,
                                      .worldMapView = _worldMapView,
                                      .videoButtonManager = &game->HUDVideoButtonManager(),
                                      .visitingOverworld = &game->VisitingOverworld()});
    connected("VisitingManagerView");
  }
  if (_balanceView != nullptr) {
    _balanceView->Initialize(game->Balance());
    connected("BalanceView");
  }
  if (_splashScreenTriggerView != nullptr) {
    _splashScreenTriggerView->Initialize(game->CriticalProcesses(), properties.SplashScreenTriggerProperties(),
                                         properties.FeatureFlagProperties(), _inputDisableRequestHandler,
                                         _model->TrustedClock());
    connected("SplashScreenTriggerView");
  }
  // Comes before the popup view, which receives this handler in its view model. The store and the
  // storage controller are the model's, while popups, statistics and product consumers are the
  // game's.
  if (_purchaseHandler != nullptr) {
    _purchaseHandler->Initialize(_model->GetForever().GetGameServer().IAPStore(), game->PopupManager(),
                                 game->CriticalProcesses(), game->GameStats(), _model->GetStorageController(),
                                 game->ProductConsumers());
    connected("PurchaseHandler");
  }
  // Bound before the popup view is connected, so that the building popups' services have their
  // model by the time that view begins its work.
  if (_buildingPopupServices != nullptr) _buildingPopupServices->Bind(_model);
  if (_popupManagerView != nullptr) {
    // These four values are given by position and must keep the order in which the struct declares
    // its members; the rest are set by name below.
    PopupViewModel popupViewModel{_hudRegionUpdater, _inputDisableRequestHandler, _purchaseHandler, _overworldManagerView};
    // Photo mode.
    popupViewModel.photoModeView = _photoModeView;
    // The shop's cards read the buildings manager; a picked card opens the building's purchase.
    auto shopBuildings = std::make_shared<GameShopBuildings>(game->BuildingsManager(), game->PopupManager());
    // One object fills both roles, so the cards that are shown and the card that is picked go
    // through the same buildings and popup managers.
    popupViewModel.shopBuildings = shopBuildings;
    popupViewModel.shopBuildingPicker = shopBuildings;
    popupViewModel.sessionRestarter = _sessionRestarter;
    popupViewModel.rewardDistributorView = _rewardDistributorView;
    // The view gets the model as a bare pointer and does not prolong its life. The view model is
    // moved away here, so each of its members has to be set before this call.
    _popupManagerView->Initialize(game->PopupManager(), _model.get(), std::move(popupViewModel));
    connected("PopupManagerView");
  }
  // Platform services.
  gameObject()->AddComponent<RatingRequesterView>()->Initialize(game->RatingRequester(), game->PopupManager(),
                                                                 _worldMapView);
  connected("RatingRequesterView");
  // Connected ahead of the cloud save resolver and the session restarter, which are both handed
  // this loader further down.
  if (_gameSceneLoader != nullptr) {
    _gameSceneLoader->Initialize(_worldMapView, _islandsManagerView);
    connected("GameSceneLoader");
  }
  // Slow seconds switch optional effects off; seconds spent loading islands do not count.
  gameObject()->AddComponent<GameScenePerformanceMonitorView>()->Initialize(game->Trackers().GetPerformanceMonitor(),
                                                                          _islandsManagerView);
  connected("PerformanceMonitorView");
  // This view is created on the spot instead of being handed over by the scene, so there is no
  // null to test and its name is recorded whenever Start gets this far.
  gameObject()->AddComponent<CrossPromoPopupSchedulerView>()->Initialize(game->CrossPromoPopupScheduler(),
                                                                         _islandsManagerView);
  connected("CrossPromoPopupSchedulerView");
  if (_currencyAnimationSpawner != nullptr) {
    // Initialize comes first and the triggers are added to the spawner afterwards. Cranes and the
    // warehouse come from the game and are always there, while the island trigger takes a
    // reference to a view that the scene may lack, hence its own test.
    _currencyAnimationSpawner->Initialize(game->Balance(), &game->RoadsManager(), game->PopupManager());
    _currencyAnimationSpawner->AddCraneTrigger(game->CraneManager());
    _currencyAnimationSpawner->AddWarehouseTrigger(game->BuildingWarehouseManager());
    if (_islandsManagerView != nullptr) _currencyAnimationSpawner->AddIslandTrigger(*_islandsManagerView);
    connected("CurrencyAnimationSpawner");
  }
  // Both are needed, because the handler takes the popup view by reference and a null cannot be
  // passed on.
  if (_backButtonHandler != nullptr && _popupManagerView != nullptr) {
    _backButtonHandler->Initialize(_model->GetGameQuitter(), *_popupManagerView);
    connected("BackButtonHandler");
  }
  if (_tutorialManagerView != nullptr) {
    // Collects views from nearly every block above, which is why the tutorial comes this late:
    // those present have been through their own blocks by now. Missing ones are passed on as null.
    TutorialViewDependencies tutorialViews;
    tutorialViews.PopupManagerView = _popupManagerView;
    tutorialViews.IslandsManagerView = _islandsManagerView;
    tutorialViews.WorldMapView = _worldMapView;
    tutorialViews.HUDView = _hudView;
    tutorialViews.GameQuitter = &_model->GetGameQuitter();
    tutorialViews.InputDisableRequestHandler = _inputDisableRequestHandler;
    tutorialViews.HUDRegionUpdater = _hudRegionUpdater;
    _tutorialManagerView->Initialize(game->TutorialManager(), game->PopupManager(), std::move(tutorialViews));
    connected("TutorialManagerView");
  }
  if (_dialogManagerView != nullptr) {
    _dialogManagerView->Initialize(game->DialogManager(), game->PopupManager(), _inputDisableRequestHandler,
                                   _hudRegionUpdater);
    connected("DialogManagerView");
  }
  if (_catchingCrooksEventView != nullptr) {
    // The values are matched to the dependency struct by position, so their order here has to
    // follow its declaration.
    _catchingCrooksEventView->Initialize({&game->CitySituationsManager(), &game->DialogManager(), _cinematicHUD,
                                          _hudRegionUpdater, _inputDisableRequestHandler, _islandInputLayerMask,
                                          _popupManagerView});
    connected("CatchingCrooksEventView");
  }
  if (_autoSaver != nullptr) {
    _autoSaver->Initialize(_model->GetStorageController());
    connected("AutoSaver");
  }
  // The cloud save's judgement, made while the game loaded or whenever the player signs in.
  gameObject()->AddComponent<GameSceneCloudSaveResolver>()->Initialize(_model, _gameSceneLoader);
  connected("CloudSaveResolver");
  // The popup view was already given this restarter's pointer, but the restarter has its model,
  // loader and settings only from here on. Nothing connected earlier may count on it while it is
  // being initialized.
  if (_sessionRestarter != nullptr) {
    _sessionRestarter->Initialize(_model, _gameSceneLoader, game->CriticalProcesses(),
                                  properties.SessionRestarterProperties(), properties.FeatureFlagProperties());
    connected("SessionRestarter");
  }
  // The static settings are given before the component is added, so they are in place when it
  // comes to life.
  NativeSharingView::Initialize(game->Properties().FeatureFlagProperties(),
                                game->Properties().NativeSharingButtonProperties());
  gameObject()->AddComponent<NativeSharingView>();
  connected("NativeSharingView");
}

// Runs on pausing and on returning, told apart by the flag. The saver hears of it first, then the
// model, and the restarter last, so it acts on a model that already knows. Without a model there
// is no running game to tell.
void GameBootstrapper::OnApplicationPause(bool paused) {
  if (!_model) return;
  if (_autoSaver != nullptr) _autoSaver->ApplicationPaused(paused);
  _model->ApplicationPaused(paused);
  if (_sessionRestarter != nullptr) _sessionRestarter->ApplicationPause(paused);
}

// The button belongs to the display and may outlive this component, so the handler is taken off
// here. If Start returned early or found no button, there is nothing to remove.
void GameBootstrapper::OnDestroy() {
  if (HUDRoadsButton* roads = _roadsButton.get()) roads->ClickedEvent.Remove(_roadsButtonHandle);
}

// The saver goes first, while the model it saves from is still held, and the model is told next.
// Letting go of it last turns any later pause or quit call into a no-op, and the buttons' weak
// holds expire once no other owner is left.
void GameBootstrapper::OnApplicationQuit() {
  if (!_model) return;
  if (_autoSaver != nullptr) _autoSaver->ApplicationQuit();
  _model->ApplicationQuit();
  _model = nullptr;
}

}  // namespace isle
