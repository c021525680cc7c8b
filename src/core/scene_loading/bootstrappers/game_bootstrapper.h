// The game scene's bootstrapper: it takes the Model from the scene request that opened the scene,
// connects the scene's views to it in a fixed order, and passes the application's pause and quit
// notices on: to the auto-saver first, then to the model, then to the session restarter.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class AutoSaver;
class BalanceView;
class CinematicEffect;
class CurrencyAnimationSpawner;
class CatchingCrooksEventView;
class GameBuildingPopupServices;
class CinematicHUD;
class BackButtonHandlerViewGame;
class GameSceneLoader;
class IGridTileViewTemplates;
class HUDController;
class HUDNotificationsManager;
class QuestsHUDNotificationsTrigger;
class HUDView;
class VisitingManagerView;
class HUDRoadsButton;
class HUDRegionUpdater;
class InputDisableRequestHandler;
class IslandCameraOperatorView;
class IslandInputLayerMask;
class IslandsManagerView;
class OverworldManagerView;
class Model;
class PurchaseHandler;
class RewardDistributorView;
class PopupManagerView;
class SessionRestarter;
class SplashScreenTriggerView;
class TimingView;
class TutorialManagerView;
class DialogManagerView;
// The world map.
class WorldMapView;
// Photo mode.
class PhotoModeView;

class GameBootstrapper : public engine::Component {
 public:
  // The scene's objects, set by the scene's builder; a missing one is not connected.
  struct SceneObjects {
    TimingView* timingView = nullptr;
    BalanceView* balanceView = nullptr;
    AutoSaver* autoSaver = nullptr;
    GameSceneLoader* gameSceneLoader = nullptr;
    SessionRestarter* sessionRestarter = nullptr;
    SplashScreenTriggerView* splashScreenTriggerView = nullptr;
    PurchaseHandler* purchaseHandler = nullptr;
    IslandsManagerView* islandsManagerView = nullptr;
    OverworldManagerView* overworldManagerView = nullptr;
    // Shared by the views that block island and world-map input; lives as long as the scene.
    std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler;
    // Shared by every island view of the scene.
    std::shared_ptr<IslandInputLayerMask> islandInputLayerMask;
    std::shared_ptr<IGridTileViewTemplates> gridTileViewTemplates;
    // The views of placed roads, which stand under the grid view's roads parent.
    std::shared_ptr<IGridTileViewTemplates> roadViewTemplates;
    // The scene's one keeper of heads-up display hide requests.
    std::shared_ptr<HUDRegionUpdater> hudRegionUpdater;
    // Handed to the island views, which initialise the camera for the island they show.
    IslandCameraOperatorView* islandCameraOperatorView = nullptr;
    CinematicHUD* cinematicHUD = nullptr;
    CinematicEffect* cinematicEffect = nullptr;
    // The heads-up display regions that popups and other features hide; lives as long as the scene.
    PopupManagerView* popupManagerView = nullptr;
    BackButtonHandlerViewGame* backButtonHandler = nullptr;
    // The town's heads-up display, its controller and the maker of flying icons.
    HUDController* hudController = nullptr;
    HUDView* hudView = nullptr;
    HUDNotificationsManager* hudNotificationsManager = nullptr;
    // Beside the banner queue: announce the achievements and the day's quests as they are done.
    QuestsHUDNotificationsTrigger* ongoingQuestsBanners = nullptr;
    QuestsHUDNotificationsTrigger* dailyQuestsBanners = nullptr;
    CurrencyAnimationSpawner* currencyAnimationSpawner = nullptr;
    CatchingCrooksEventView* catchingCrooksEventView = nullptr;
    // What the building popup's template was handed; bound to the model here.
    std::shared_ptr<GameBuildingPopupServices> buildingPopupServices;
    // Shows the running tutorial over everything but the cinematic bars.
    TutorialManagerView* tutorialManagerView = nullptr;
    DialogManagerView* dialogManagerView = nullptr;
    // The world map.
    WorldMapView* worldMapView = nullptr;
    // Photo mode.
    PhotoModeView* photoModeView = nullptr;
    VisitingManagerView* visitingManagerView = nullptr;
  };

  // The scene's views in the order Start connected them; kept so the order can be checked.
  const std::vector<std::string_view>& InitializationOrder() const { return _initializationOrder; }

  // The model the last scene request carries, or none.
  static std::shared_ptr<Model> TryGetModelFromSceneRequest();

  const std::shared_ptr<Model>& GetModel() const { return _model; }
  const std::shared_ptr<InputDisableRequestHandler>& GetInputDisableRequestHandler() const {
    return _inputDisableRequestHandler;
  }

  const std::shared_ptr<HUDRegionUpdater>& GetHUDRegionUpdater() const { return _hudRegionUpdater; }
  const std::shared_ptr<IslandInputLayerMask>& GetIslandInputLayerMask() const { return _islandInputLayerMask; }
  IslandCameraOperatorView* GetIslandCameraOperatorView() const { return _islandCameraOperatorView; }
  CinematicHUD* GetCinematicHUD() const { return _cinematicHUD; }
  CinematicEffect* GetCinematicEffect() const { return _cinematicEffect; }
  // The world map.
  WorldMapView* GetWorldMapView() const { return _worldMapView; }
  // Photo mode.
  PhotoModeView* GetPhotoModeView() const { return _photoModeView; }

  void SetSceneObjects(SceneObjects objects);

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  TimingView* _timingView = nullptr;
  BalanceView* _balanceView = nullptr;
  AutoSaver* _autoSaver = nullptr;
  GameSceneLoader* _gameSceneLoader = nullptr;
  std::vector<std::string_view> _initializationOrder;
  SessionRestarter* _sessionRestarter = nullptr;
  SplashScreenTriggerView* _splashScreenTriggerView = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  IslandsManagerView* _islandsManagerView = nullptr;
  OverworldManagerView* _overworldManagerView = nullptr;
  std::shared_ptr<InputDisableRequestHandler> _inputDisableRequestHandler;
  std::shared_ptr<IslandInputLayerMask> _islandInputLayerMask;
  std::shared_ptr<IGridTileViewTemplates> _gridTileViewTemplates;
  std::shared_ptr<IGridTileViewTemplates> _roadViewTemplates;
  std::shared_ptr<HUDRegionUpdater> _hudRegionUpdater;
  IslandCameraOperatorView* _islandCameraOperatorView = nullptr;
  CinematicHUD* _cinematicHUD = nullptr;
  CinematicEffect* _cinematicEffect = nullptr;
  PopupManagerView* _popupManagerView = nullptr;
  BackButtonHandlerViewGame* _backButtonHandler = nullptr;
  HUDController* _hudController = nullptr;
  HUDView* _hudView = nullptr;
  HUDNotificationsManager* _hudNotificationsManager = nullptr;
  QuestsHUDNotificationsTrigger* _ongoingQuestsBanners = nullptr;
  QuestsHUDNotificationsTrigger* _dailyQuestsBanners = nullptr;
  CurrencyAnimationSpawner* _currencyAnimationSpawner = nullptr;
  CatchingCrooksEventView* _catchingCrooksEventView = nullptr;
  std::shared_ptr<GameBuildingPopupServices> _buildingPopupServices;
  TutorialManagerView* _tutorialManagerView = nullptr;
  DialogManagerView* _dialogManagerView = nullptr;
  // The world map.
  WorldMapView* _worldMapView = nullptr;
  // Photo mode.
  PhotoModeView* _photoModeView = nullptr;
  RewardDistributorView* _rewardDistributorView = nullptr;
  VisitingManagerView* _visitingManagerView = nullptr;
  std::shared_ptr<Model> _model;
  // Scene objects may go first.
  engine::ObjectRef<HUDRoadsButton> _roadsButton;
  engine::EventHandle _roadsButtonHandle = 0;
};

}  // namespace isle
