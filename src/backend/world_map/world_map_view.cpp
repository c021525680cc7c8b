/*
 * Keeps the world map's scene in step with the game: island markers, camera, HUD regions, music
 * and the reveal of unlocked islands. Initialize wires up the camera and markers and binds the
 * overworld's current map; after that, events carry control. A change of island view toggles the
 * map model, whose visibility event comes back through OnMapVisibilityChanged to ShowOrHide. Two
 * coroutines share _animationRunning and _isLoading: no reveal starts during a load, and a load
 * waits for a running reveal before it swaps maps. Deinitialize removes the subscriptions on
 * re-initialisation, on the popup manager's release and on destruction.
 */
#include "src/backend/world_map/world_map_view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/custom_yield_instruction.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "src/adsanalytics/analytics/screen_view.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/backend/world_map/model/world_map.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_island_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/citylife/cinematic/cinematic_hud.h"
#include "src/citylife/cinematic/cinematic_hud_request.h"
#include "src/grid/island/base_island.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

namespace {

// The constructor passes the complement of this set, so a region missing from the list is hidden
// while the map shows.
HUDRegionFlags WorldmapShownRegions() {
  using enum HUDRegionType;
  return HUDRegionFlags{CurrencyBars,       Level,         SettingsButton, PopulationBars, HUDIAPButtons,
                        AdventCalendarEventButton, IslandVisitingHUDHeader, HUDVideoButton} |
         HUDRegionFlags::LiveOpsEventButtons();
}

}  // namespace

// The requests are members so that the object that disables input or hides regions is also the one
// that later undoes it. The map's request lasts as long as the map shows; the cinematic one covers
// all regions and lasts for a reveal.
WorldMapView::WorldMapView()
    : _inputDisableRequest(InputDisableRequestSource::IslandRevealAnimation, InputHandlerFlags::WorldMap),
      _mapHideRequest(HUDRegionHideRequestSource::WorldMap, ~WorldmapShownRegions()),
      _cinematicHideRequest(HUDRegionHideRequestSource::WorldMap, HUDRegionFlags::All()) {}

WorldMapView::~WorldMapView() = default;

// A function-local static, so that Show and Hide in RevealRoutine are given the same request
// object.
const std::shared_ptr<const CinematicHUDRequest>& WorldMapView::CinematicRequest() {
  static const std::shared_ptr<const CinematicHUDRequest> request =
      std::make_shared<const CinematicHUDRequest>(BannerGradientType::Default_Black, std::nullopt, std::nullopt, false);
  return request;
}

// Scales 7 pixels at 72 dpi to the screen's density: 480 dpi gives 46.67, hence 47, and an
// unreported 0 counts as 96 and gives 9.33, hence 9.
int WorldMapView::DragThreshold(float dpi) {
  const float screenDpi = dpi > 0 ? dpi : 96;
  // Halves go to the even neighbour, as the default rounding mode does.
  return static_cast<int>(std::nearbyint(screenDpi * WantedPixelThresholdAtDefaultDPI / DefaultDPI));
}

void WorldMapView::Initialize(Dependencies dependencies) {
  // Removes the handlers of an earlier Initialize while _dependencies still names the objects they
  // hang on; after the assignment below those objects could no longer be reached.
  Deinitialize();
  _dependencies = std::move(dependencies);
  _islandsManagerView = _dependencies.islandsManagerView;
  _cinematicHUD = _dependencies.cinematicHUD;
  // From here on both objects are reached only through the ObjectRefs, since either may be
  // destroyed before this view.
  _dependencies.islandsManagerView = nullptr;
  _dependencies.cinematicHUD = nullptr;
  if (_dependencies.popupManager != nullptr) {
    _releasedHandle = _dependencies.popupManager->ReleasedEvent.Add([this] { Deinitialize(); });
  }
  WorldMapCameraOperatorView* camera = _objects.cameraOperatorView;
  if (camera != nullptr && _dependencies.timing != nullptr) {
    camera->Initialize(*_dependencies.timing, _dependencies.inputDisableRequestHandler);
  }
  for (WorldMapIslandView* island : _objects.islands) {
    // The marker takes references, so all three pointers must be set; if one is null, no marker is
    // initialised.
    if (_dependencies.popupManager == nullptr || _dependencies.overworldManager == nullptr || camera == nullptr) break;
    island->Initialize(*_dependencies.popupManager, *_dependencies.overworldManager,
                       _dependencies.inputDisableRequestHandler, *camera);
  }
  if (_objects.eventSystem != nullptr) _objects.eventSystem->SetPixelDragThreshold(DragThreshold(engine::Screen::dpi()));
  TakeCurrentWorldMap();
  if (_dependencies.overworldManager != nullptr) {
    _overworldIslandHandle =
        _dependencies.overworldManager->IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandOpened(island); });
  }
  if (IslandsManagerView* islandsView = _islandsManagerView.get()) {
    _islandViewHandle = islandsView->IslandChangedEvent.Add([this](BaseIslandView* view) { OnIslandViewChanged(view); });
  }
}

// Binds the view to the overworld's current map and islands manager. ReleaseCurrentWorldMap must
// have run before, as Initialize and LoadingRoutine see to; otherwise the old handles would be
// overwritten and their handlers could not be removed.
void WorldMapView::TakeCurrentWorldMap() {
  OverworldManager* overworld = _dependencies.overworldManager;
  if (overworld == nullptr) return;
  _currentWorldMap = overworld->CurrentWorldMap();
  _currentIslandsManager = &overworld->CurrentIslandsManager();
  for (WorldMapIslandView* island : _objects.islands) {
    island->InitializeWorldMapIsland(_currentWorldMap != nullptr ? _currentWorldMap->GetIsland(island->GetIslandId())
                                                                 : nullptr);
  }
  if (_currentWorldMap == nullptr) {
    ShowOrHide(false);
    return;
  }
  IslandsManagerView* islandsView = _islandsManagerView.get();
  // Brings the model in line with the open island before VisibilityChangedEvent is subscribed, so
  // this toggle does not come back through OnMapVisibilityChanged. ShowOrHide below then applies
  // the result without the camera flight.
  OnIslandViewChanged(islandsView != nullptr ? islandsView->CurrentIslandView() : nullptr);
  ShowOrHide(_currentWorldMap->IsVisible());
  _visibilityHandle = _currentWorldMap->VisibilityChangedEvent.Add([this](bool visible) { OnMapVisibilityChanged(visible); });
  _selectedHandle = _currentWorldMap->IslandSelectedEvent.Add([this](IslandId id) { OnIslandSelected(id); });
  // An unlock while the map is hidden starts nothing, because the callee checks IsVisible;
  // ShowOrHide tries again at the next showing.
  _unlockedHandle = _currentIslandsManager->IslandUnlockedEvent.Add([this](IslandId) { TryStartUnlockIslandAnimation(); });
}

// Unsubscribes through the held pointers, not the overworld's present ones, which may already
// belong to another map. With nothing bound, only the markers are deinitialised.
void WorldMapView::ReleaseCurrentWorldMap() {
  if (_currentWorldMap != nullptr) {
    _currentWorldMap->VisibilityChangedEvent.Remove(_visibilityHandle);
    _currentWorldMap->IslandSelectedEvent.Remove(_selectedHandle);
  }
  if (_currentIslandsManager != nullptr) _currentIslandsManager->IslandUnlockedEvent.Remove(_unlockedHandle);
  _visibilityHandle = _selectedHandle = _unlockedHandle = 0;
  for (WorldMapIslandView* island : _objects.islands) island->DeinitializeWorldMapIsland();
  _currentWorldMap = nullptr;
  _currentIslandsManager = nullptr;
}

bool WorldMapView::IsVisible() const { return _currentWorldMap != nullptr && _currentWorldMap->IsVisible(); }

bool WorldMapView::IsVisiting() const {
  return _dependencies.overworldManager != nullptr && _dependencies.overworldManager->IsVisiting();
}

// A null view means that no island is open, and only then is the map toggled on.
void WorldMapView::OnIslandViewChanged(BaseIslandView* islandView) {
  if (_currentWorldMap != nullptr) _currentWorldMap->ToggleWorldMap(islandView == nullptr);
}

void WorldMapView::OnMapVisibilityChanged(bool visible) {
  // Must come first: it scrolls the camera to the last opened island, and the x read for the
  // flight below is taken from there.
  ShowOrHide(visible);
  WorldMapCameraOperatorView* camera = _objects.cameraOperatorView;
  if (!visible || camera == nullptr) return;
  // The lock holds the camera at height 0, so it is lifted for the flight and set again when the
  // flight finishes.
  camera->ToggleCameraPositionLock(false);
  CameraAnimationBuilder builder(CameraAnimationDuration);
  builder.SetPosition(std::nullopt, {camera->CameraPosition().x, 0}, std::nullopt);
  builder.SetZoom(WorldMapCameraOperatorView::MaxZoom, WorldMapCameraOperatorView::DefaultZoom, std::nullopt);
  // The callback may run after the camera is gone, so it captures a reference it can check. It
  // locks again whatever flag it is given.
  engine::ObjectRef<WorldMapCameraOperatorView> cameraRef = camera;
  builder.SetFinishedCallback([cameraRef](bool) {
    if (WorldMapCameraOperatorView* operated = cameraRef.get()) operated->ToggleCameraPositionLock(true);
  });
  camera->StartAnimation(std::move(builder), true);
}

// Listeners are told last, so they find the scene, HUD and music already changed. The hide branch
// also runs with no showing before it, as when a hidden map is taken.
void WorldMapView::ShowOrHide(bool visible) {
  if (_objects.root != nullptr) _objects.root->SetActive(visible);
  auto updater = _dependencies.hudRegionUpdater;
  if (visible) {
    if (updater) updater->RequestHide(_mapHideRequest, true);
    if (_currentIslandsManager != nullptr && _objects.cameraOperatorView != nullptr) {
      const IslandId last = _currentIslandsManager->LastOpenedIsland();
      for (WorldMapIslandView* island : _objects.islands) {
        // A marker without an island in the current map is passed over, and the camera then stays
        // where it is.
        if (island->GetIslandId() == last && island->WorldMapIsland() != nullptr) {
          _objects.cameraOperatorView->ScrollToIsland(*island, 0);
          break;
        }
      }
    }
    TryStartUnlockIslandAnimation();
    ScreenView::SetBottomScreenView(ScreenViewName);
    _screenViewSet = true;
    AudioManager::RequestPlayMusic(MusicScene::WorldMap, MusicClip::GrassIsland);
  } else {
    if (updater) updater->RequestShow(_mapHideRequest, true);
    // Hiding the map during a reveal gives input back here instead of at the routine's end.
    if (_dependencies.inputDisableRequestHandler) _dependencies.inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
    // The flag limits the removal to a name this view has set itself.
    if (_screenViewSet) ScreenView::RemoveBottomScreenView(ScreenViewName);
    _screenViewSet = false;
    AudioManager::RemoveRequestMusic(MusicScene::WorldMap);
  }
  VisibilityChangedEvent.Fire(visible);
}

// Flies to the opened island's marker and zooms to MaxZoom, where the next showing begins its zoom
// out. The position lock stays off afterwards; the flight of the next showing sets it again.
void WorldMapView::OnIslandOpened(BaseIsland* island) {
  WorldMapCameraOperatorView* camera = _objects.cameraOperatorView;
  if (island == nullptr || camera == nullptr || !IslandEnumExtensions::IsRegularIsland(island->IslandId())) return;
  WorldMapIslandView* marker = nullptr;
  for (WorldMapIslandView* candidate : _objects.islands) {
    if (candidate->GetIslandId() == island->IslandId()) marker = candidate;
  }
  if (marker == nullptr) return;
  camera->ToggleCameraPositionLock(false);
  CameraAnimationBuilder builder(CameraAnimationDuration);
  builder.SetPosition(marker->CameraPositionTarget(), 0, std::nullopt);
  builder.SetZoom(std::nullopt, WorldMapCameraOperatorView::MaxZoom, std::nullopt);
  camera->StartAnimation(std::move(builder), true);
}

// Searches the markers itself instead of calling TryGetWorldMapIslandView, so an island without a
// marker is ignored with no error logged.
void WorldMapView::OnIslandSelected(IslandId islandId) {
  for (WorldMapIslandView* island : _objects.islands) {
    if (island->GetIslandId() == islandId) {
      island->SelectIsland();
      return;
    }
  }
}

WorldMapIslandView* WorldMapView::TryGetWorldMapIslandView(IslandId islandId) const {
  for (WorldMapIslandView* island : _objects.islands) {
    if (island->GetIslandId() == islandId) return island;
  }
  engine::Log::ErrorFormat("WorldMapIsland for island `{0}` could not be found.", ToString(islandId));
  return nullptr;
}

// Starts the reveal of the first marker, in list order, whose island waits for one, and returns
// whether it did. RevealRoutine does not look for a further island: of two waiting, the second
// stays for the next showing or unlock event.
bool WorldMapView::TryStartUnlockIslandAnimation() {
  if (_animationRunning || _isLoading || !IsVisible()) return false;
  for (WorldMapIslandView* island : _objects.islands) {
    IWorldMapIsland* entry = island->WorldMapIsland();
    if (entry == nullptr || !entry->ShouldBeRevealed()) continue;
    // Set before the coroutine starts, so an unlock event that arrives while the routine is still
    // waiting cannot start a second reveal.
    _animationRunning = true;
    StartCoroutine(RevealRoutine(*island));
    return true;
  }
  return false;
}

// A banner HUD that is gone counts as not animating, so the waits in RevealRoutine end instead of
// hanging.
bool WorldMapView::BannersAnimating() const {
  const CinematicHUD* banners = _cinematicHUD.get();
  return banners != nullptr && banners->IsAnimating();
}

engine::Routine WorldMapView::RevealRoutine(WorldMapIslandView& island) {
  co_yield engine::WaitWhile([] { return CinematicEffect::IsAvailable() && CinematicEffect::Instance()->IsShowing(); });
  // Listeners hear of the reveal only after the wait above, whereas IsPlayingAnimation is true
  // from the moment it was started.
  AnimationPlayingChangedEvent.Fire(true);
  WorldMapCameraOperatorView* camera = _objects.cameraOperatorView;
  if (camera != nullptr) camera->ToggleCameraPositionLock(false);
  auto handler = _dependencies.inputDisableRequestHandler;
  auto updater = _dependencies.hudRegionUpdater;
  if (handler) handler->RequestDisableInput(_inputDisableRequest);
  // The routine is this view's own: it ends with the view, so it may ask the view's references.
  CinematicHUD* banners = _cinematicHUD.get();
  if (banners != nullptr) banners->Show(CinematicRequest());
  if (updater) updater->RequestHide(_cinematicHideRequest, false);
  co_yield engine::WaitWhile([this] { return BannersAnimating(); });
  co_yield island.UnlockAnimationRoutine();
  // Frames have passed during the yields, so the reference is asked again in case the HUD was
  // destroyed meanwhile.
  banners = _cinematicHUD.get();
  if (banners != nullptr) banners->Hide(CinematicRequest());
  if (camera != nullptr) camera->MoveBackToNeutral();
  co_yield engine::WaitWhile([this] { return BannersAnimating(); });
  if (camera != nullptr) camera->ToggleCameraPositionLock(true);
  if (handler) handler->RequestEnableInput(_inputDisableRequest);
  if (updater) updater->RequestShow(_cinematicHideRequest, false);
  // Cleared after the last step, because a waiting LoadingRoutine then releases the markers, and
  // before the event, so listeners that ask IsPlayingAnimation get false.
  _animationRunning = false;
  AnimationPlayingChangedEvent.Fire(false);
}

// Does nothing if the held map and manager are still the overworld's. With no map held, as between
// release and take in LoadingRoutine, it stops the running load and starts afresh, so two loads
// never overlap.
void WorldMapView::StartLoadingCurrentWorldMap() {
  if (_dependencies.overworldManager == nullptr) return;
  if (_currentWorldMap != nullptr && _currentWorldMap == _dependencies.overworldManager->CurrentWorldMap() &&
      _currentIslandsManager == &_dependencies.overworldManager->CurrentIslandsManager()) {
    return;
  }
  if (_isLoading) StopCoroutine(_loadingRoutine);
  _loadingRoutine = StartCoroutine(LoadingRoutine());
}

engine::Routine WorldMapView::LoadingRoutine() {
  // Blocks new reveals at once, so the wait below is for the running one alone.
  _isLoading = true;
  co_yield engine::WaitWhile([this] { return _animationRunning; });
  ReleaseCurrentWorldMap();
  // TakeCurrentWorldMap reads the current island view to decide whether the map shows, so the
  // islands view must have finished loading.
  co_yield engine::WaitWhile([this] {
    const IslandsManagerView* islandsView = _islandsManagerView.get();
    return islandsView != nullptr && islandsView->IsLoading();
  });
  TakeCurrentWorldMap();
  _isLoading = false;
}

void WorldMapView::Deinitialize() {
  if (_dependencies.popupManager != nullptr) _dependencies.popupManager->ReleasedEvent.Remove(_releasedHandle);
  if (_dependencies.overworldManager != nullptr) _dependencies.overworldManager->IslandChangedEvent.Remove(_overworldIslandHandle);
  if (IslandsManagerView* islandsView = _islandsManagerView.get()) islandsView->IslandChangedEvent.Remove(_islandViewHandle);
  _releasedHandle = _overworldIslandHandle = _islandViewHandle = 0;
  ReleaseCurrentWorldMap();
  if (_dependencies.inputDisableRequestHandler) _dependencies.inputDisableRequestHandler->RequestEnableInput(_inputDisableRequest);
  if (_screenViewSet) ScreenView::RemoveBottomScreenView(ScreenViewName);
  _screenViewSet = false;
  // Comes last, since the steps above reach the managers and the input handler through these
  // pointers.
  _dependencies = {};
}

void WorldMapView::OnDestroy() { Deinitialize(); }

}  // namespace isle
