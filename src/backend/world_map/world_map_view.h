// The world map as the player sees it: fixed island markers under the world-map camera, shown exactly
// while no island is open. It follows the overworld's current map (the player's own, or a visited
// player's), moves the camera in and out as islands open and close, and plays a short reveal for each
// island unlocked since the map last showed it, one per showing.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/grid/island/island_id.h"
#include "src/gui/input/input_disable_request.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"

namespace engine {
class EventSystem;
class GameObject;
}  // namespace engine

namespace isle {

class BaseIsland;
class BaseIslandView;
class CinematicHUD;
class CinematicHUDRequest;
class HUDRegionUpdater;
class IIslandsManager;
class IWorldMap;
class InputDisableRequestHandler;
class IslandsManagerView;
class OverworldManager;
class PopupManager;
class Timing;
class WorldMapCameraOperatorView;
class WorldMapIslandView;

class WorldMapView : public engine::Component {
 public:
  static constexpr float DefaultDPI = 72;
  static constexpr float WantedPixelThresholdAtDefaultDPI = 7;
  static constexpr float CameraAnimationDuration = 1.2f;
  static constexpr const char* ScreenViewName = "worldmap";

  struct SceneObjects {
    engine::GameObject* root = nullptr;
    engine::EventSystem* eventSystem = nullptr;
    WorldMapCameraOperatorView* cameraOperatorView = nullptr;
    std::vector<WorldMapIslandView*> islands;
  };

  struct Dependencies {
    const Timing* timing = nullptr;
    PopupManager* popupManager = nullptr;
    OverworldManager* overworldManager = nullptr;
    IslandsManagerView* islandsManagerView = nullptr;
    std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler;
    std::shared_ptr<HUDRegionUpdater> hudRegionUpdater;
    CinematicHUD* cinematicHUD = nullptr;
  };

  WorldMapView();
  ~WorldMapView() override;

  void SetSceneObjects(SceneObjects objects) { _objects = std::move(objects); }
  const SceneObjects& Objects() const { return _objects; }

  // Everything but the handlers and the banners must be given; all outlive the view.
  void Initialize(Dependencies dependencies);
  // The drag threshold for a screen of this density (none reported counts as 96).
  static int DragThreshold(float dpi);

  void StartLoadingCurrentWorldMap();
  bool IsLoading() const { return _isLoading; }
  bool IsVisible() const;
  bool IsVisiting() const;
  bool IsPlayingAnimation() const { return _animationRunning; }
  WorldMapCameraOperatorView* CameraOperatorView() const { return _objects.cameraOperatorView; }
  // Null, with an error logged, when no marker stands for the island.
  WorldMapIslandView* TryGetWorldMapIslandView(IslandId islandId) const;
  bool TryStartUnlockIslandAnimation();

  engine::Event<bool> VisibilityChangedEvent;
  engine::Event<bool> AnimationPlayingChangedEvent;

 protected:
  void OnDestroy() override;

 private:
  // Lets go of the game's models, which are going away.
  void Deinitialize();
  void TakeCurrentWorldMap();
  void ReleaseCurrentWorldMap();
  void OnIslandViewChanged(BaseIslandView* islandView);
  void OnMapVisibilityChanged(bool visible);
  void ShowOrHide(bool visible);
  void OnIslandOpened(BaseIsland* island);
  void OnIslandSelected(IslandId islandId);
  bool BannersAnimating() const;
  engine::Routine RevealRoutine(WorldMapIslandView& island);
  engine::Routine LoadingRoutine();
  static const std::shared_ptr<const CinematicHUDRequest>& CinematicRequest();

  SceneObjects _objects;
  Dependencies _dependencies;
  // Scene objects that may go first.
  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
  engine::ObjectRef<CinematicHUD> _cinematicHUD;
  IWorldMap* _currentWorldMap = nullptr;
  IIslandsManager* _currentIslandsManager = nullptr;
  InputDisableRequest _inputDisableRequest;
  HUDRegionHideRequest _mapHideRequest;
  HUDRegionHideRequest _cinematicHideRequest;
  bool _isLoading = false;
  bool _animationRunning = false;
  bool _screenViewSet = false;
  engine::Coroutine _loadingRoutine;
  engine::EventHandle _overworldIslandHandle = 0;
  engine::EventHandle _islandViewHandle = 0;
  engine::EventHandle _visibilityHandle = 0;
  engine::EventHandle _selectedHandle = 0;
  engine::EventHandle _unlockedHandle = 0;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
