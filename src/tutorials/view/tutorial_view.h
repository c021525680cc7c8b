// The base of every tutorial's view. A view never decides progress: on every change that can make a
// step showable or not (the tutorial's state, a popup, the world map, the island shown, its
// introduction) it hides
// all it showed and, when the scene allows, shows the current step again: the hidden display
// regions, the blocked input, the quit button on the advisor's side, and the concrete view's mask,
// pointer and dialog.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/layer_mask.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "src/backend/world_map/cinematic_effect.h"
#include "src/backend/world_map/world_map_camera_operator_view.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/citylife/camera_operator/island_camera_operator_view.h"
#include "src/citylife/cinematic/island_cinematic_view.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/i_grid_object.h"
#include "src/grid/island/view/island_input.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/grid/view/grid_object_view.h"
#include "src/grid/view/isometric_grid_view.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/gui/hud/hud_view.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/tutorial_type.h"
#include "src/tutorials/view/tutorial_dragging_cursor.h"
#include "src/tutorials/view/tutorial_island_guide.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"
#include "src/tutorials/view/tutorial_swiping_pointer.h"

namespace isle {

// Ties a tutorial to the scene around it and builds the current step anew whenever either changes.
// Initialize subscribes to the tutorial, the popups, the islands, the world map, the level bar and
// the cinematics, and their events lead to UpdateTutorialVisibility, which calls Hide and then
// TryShow. TryShow tests the shared obstacles, asks the concrete view through CanShowState, files
// the HUD and input requests and calls ShowState last. Requests, changed layers and a pending wait
// are kept as members so that Hide can take them back. Deinitialize removes the subscriptions,
// whose listeners hold the view by plain pointer.
class GameQuitter;

// The view keeps its own copy of this. A null entry means that the scene lacks the object, and the
// view goes on without it. The members bear the names of their types, so the types need the isle::
// prefix: inside the struct the bare name would mean the member.
struct TutorialViewDependencies {
  isle::TutorialMask* TutorialMask = nullptr;
  isle::TutorialPointer* TutorialPointer = nullptr;
  isle::TutorialSwipingPointer* TutorialSwipingPointer = nullptr;
  isle::TutorialDraggingCursor* TutorialDraggingCursor = nullptr;
  isle::TutorialDialog* TutorialDialog = nullptr;
  isle::TutorialQuitButtons* TutorialQuitButtons = nullptr;
  isle::PopupManagerView* PopupManagerView = nullptr;
  isle::IslandsManagerView* IslandsManagerView = nullptr;
  isle::WorldMapView* WorldMapView = nullptr;
  isle::HUDView* HUDView = nullptr;
  // Asked whether the player is leaving the game; none: never.
  const isle::GameQuitter* GameQuitter = nullptr;
  // Shared ownership keeps the two handlers alive for as long as a view may still have a request
  // to take back from them.
  std::shared_ptr<isle::InputDisableRequestHandler> InputDisableRequestHandler;
  std::shared_ptr<isle::HUDRegionUpdater> HUDRegionUpdater;
  // Ends with the tutorial manager, whose tutorials the views follow.
  engine::LifeGuard TutorialsAlive;
};

// The part that does not depend on the tutorial's type or its state enum, so views of different
// tutorials can be handled through one pointer type.
class BaseTutorialView : public engine::Component {
 public:
  virtual TutorialType Type() const = 0;
  virtual void Initialize(ITutorial& tutorial, const TutorialViewDependencies& dependencies) = 0;
  virtual void Deinitialize(bool isDestroyed) = 0;

 protected:
  // May follow an earlier Deinitialize(false). The second run then finds the tutorial and the
  // references empty and removes nothing twice.
  void OnDestroy() override { Deinitialize(true); }
};

// TTutorial has to offer StateChangedEvent, CurrentState and IsCompleted. TState must convert to
// an integer, and its value 0 stands for no step to show.
template <class TTutorial, class TState>
class TutorialView : public BaseTutorialView {
 public:
  void Initialize(ITutorial& tutorial, const TutorialViewDependencies& dependencies) final {
    // A tutorial of another type makes the reference cast throw std::bad_cast instead of giving a
    // null. Concrete views extend the typed overload below, since this one is final.
    Initialize(dynamic_cast<TTutorial&>(tutorial), dependencies);
  }

  void Deinitialize(bool isDestroyed) override {
    // Hide comes first because it still needs the dependencies, the island and the requests, which
    // are cleared further down.
    if (!isDestroyed) Hide();
    if (PopupManagerView* popups = _popupManagerView.get()) {
      popups->PopupShownEvent.Remove(_popupShownHandle);
      popups->PopupHiddenEvent.Remove(_popupHiddenHandle);
    }
    // The tutorial is held by plain pointer, which cannot tell that its object is gone, so the
    // guard is asked before it is touched. The scene objects around it are held by references that
    // can tell.
    if (_tutorial != nullptr && _dependencies.TutorialsAlive) _tutorial->StateChangedEvent.Remove(_stateHandle);
    if (IslandsManagerView* islands = _islandsManagerView.get()) {
      islands->IslandChangedEvent.Remove(_islandChangedHandle);
      islands->IslandLoadingStartedEvent.Remove(_islandLoadingHandle);
    }
    if (isle::WorldMapView* map = _worldMapView.get()) {
      map->VisibilityChangedEvent.Remove(_mapVisibilityHandle);
      map->AnimationPlayingChangedEvent.Remove(_mapAnimationHandle);
    }
    UnsubscribeCinematic();
    if (LevelBarView* levelBar = _hudLevelView.get()) levelBar->IsLevelingUpChangedEvent.Remove(_levelUpHandle);
    _hudLevelView = nullptr;
    if (CinematicEffect* effect = _cinematicEffect.get()) effect->IsShowingChangedEvent.Remove(_cinematicEffectHandle);
    _cinematicEffect = nullptr;
    _popupManagerView = nullptr;
    _islandsManagerView = nullptr;
    _worldMapView = nullptr;
    _subscribedIsland = nullptr;
    _awaitingIslandLoad = false;
    _tutorial = nullptr;
    // Lets go of the shared handlers and empties the guard, so a late call finds no tutorial to
    // show.
    _dependencies = {};
  }

  TTutorial* Tutorial() const { return _tutorial; }
  // Re-evaluates: hides, then shows the current state when it may.
  void UpdateTutorialVisibility() {
    // Hiding first gives every pass the same empty start, so two passes in a row neither stack up
    // requests nor leave parts of the previous step behind.
    Hide();
    TryShow();
  }

 protected:
  // The first show can happen inside this call, through OnIslandChanged or the last line. An
  // override must therefore have everything its CanShowState and ShowState use in place before it
  // calls this one. A second call needs a Deinitialize in between, as the event handles are
  // overwritten.
  virtual void Initialize(TTutorial& tutorial, const TutorialViewDependencies& dependencies) {
    _tutorial = &tutorial;
    _dependencies = dependencies;
    _popupManagerView = dependencies.PopupManagerView;
    _islandsManagerView = dependencies.IslandsManagerView;
    _worldMapView = dependencies.WorldMapView;
    _stateHandle = tutorial.StateChangedEvent.Add([this](TState) { UpdateTutorialVisibility(); });
    if (LevelBarView* levelBar = dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().levelView : nullptr) {
      _hudLevelView = levelBar;
      _levelUpHandle = levelBar->IsLevelingUpChangedEvent.Add([this](bool) { UpdateTutorialVisibility(); });
    }
    // The effect is a shared instance that need not exist, so its presence is asked before
    // Instance is called.
    if (CinematicEffect::IsAvailable()) {
      _cinematicEffect = CinematicEffect::Instance();
      _cinematicEffectHandle = _cinematicEffect->IsShowingChangedEvent.Add([this] { UpdateTutorialVisibility(); });
    }
    if (PopupManagerView* popups = _popupManagerView.get()) {
      // Goes through the virtual handlers, so a concrete view can react to a certain popup instead
      // of showing its step again at once.
      _popupShownHandle = popups->PopupShownEvent.Add([this](Popup& popup) { OnPopupShown(popup); });
      _popupHiddenHandle = popups->PopupHiddenEvent.Add([this](Popup& popup) { OnPopupHidden(popup); });
    }
    if (IslandsManagerView* islands = _islandsManagerView.get()) {
      _islandChangedHandle = islands->IslandChangedEvent.Add([this](BaseIslandView* view) { OnIslandChanged(view); });
      _islandLoadingHandle = islands->IslandLoadingStartedEvent.Add([this](IslandId) {
        _awaitingIslandLoad = true;
        UpdateTutorialVisibility();
      });
      // A load that began before this view subscribed has already sent its event, so the flag is
      // taken from the present state instead.
      _awaitingIslandLoad = islands->IsLoading();
      // The island already on show will send no change event, so it is handed over by hand. This
      // also subscribes to its introduction.
      OnIslandChanged(islands->CurrentIslandView());
    }
    if (isle::WorldMapView* map = _worldMapView.get()) {
      _mapVisibilityHandle = map->VisibilityChangedEvent.Add([this](bool visible) { OnWorldMapVisibilityChanged(visible); });
      _mapAnimationHandle = map->AnimationPlayingChangedEvent.Add([this](bool) { UpdateTutorialVisibility(); });
    }
    // Needed although OnIslandChanged may have shown the step already: that call does not happen
    // without an islands view, returns early without an island, and came before the map's
    // listeners were added.
    UpdateTutorialVisibility();
  }

  // With no flags TryShow files no HUD request at all, so a concrete view overrides this just for
  // states that hide regions.
  virtual HUDRegionFlags GetHUDRegionFlagsForState(TState /*state*/) const { return HUDRegionFlags(); }
  // Returning None leaves the player's input untouched, as TryShow then files no request.
  virtual InputHandlerFlags GetInputHandlerFlagsForState(TState /*state*/) const { return InputHandlerFlags::Tutorial; }
  virtual bool GetShouldHideBuildingsForState(TState /*state*/) const { return false; }
  virtual AdvisorPositionType GetAdvisorPositionForState(TState /*state*/) const { return AdvisorPositionType::Right; }
  // Asked by TryShow for a nonzero state of an unfinished tutorial, with no level-up or cinematic
  // effect running. Popups, the island and the map are left to the concrete view, which has
  // CanShowOnIsland, CanShowOnWorldMap and IsPopupShowing for it.
  virtual bool CanShowState(TState state) const = 0;
  // Runs again for the same state after every change in the scene, so it must not count on being
  // called once per step, and whatever it shows on its own has to be undone in Hide.
  virtual void ShowState(TState state, AdvisorPositionType advisorPosition) = 0;

  // Runs before every show, and so also when nothing is shown; each part copes with that. An
  // override has to call this one too, or the HUD and input requests of the last step would stay
  // in force.
  virtual void Hide() {
    if (auto* mask = _dependencies.TutorialMask) mask->Hide();
    if (auto* pointer = _dependencies.TutorialPointer) pointer->Hide();
    if (auto* swiping = _dependencies.TutorialSwipingPointer) swiping->Hide();
    if (auto* cursor = _dependencies.TutorialDraggingCursor) cursor->Hide();
    if (auto* dialog = _dependencies.TutorialDialog) dialog->HideDialog();
    if (auto* quit = _dependencies.TutorialQuitButtons) quit->Hide();
    // Withdraws the very request that TryShow filed, which is why it is kept: the flags of the
    // current state may already differ from those of the state that was shown.
    if (_hudRequest && _dependencies.HUDRegionUpdater) _dependencies.HUDRegionUpdater->RequestShow(*_hudRequest, false);
    _hudRequest.reset();
    if (_inputRequest && _dependencies.InputDisableRequestHandler) {
      _dependencies.InputDisableRequestHandler->RequestEnableInput(*_inputRequest);
    }
    _inputRequest.reset();
    RestoreGridObjectLayers();
    StopWaitingForGridObject();
  }
  virtual void OnPopupShown(Popup& /*popup*/) { UpdateTutorialVisibility(); }
  virtual void OnPopupHidden(Popup& /*popup*/) { UpdateTutorialVisibility(); }
  virtual void OnWorldMapVisibilityChanged(bool /*visible*/) { UpdateTutorialVisibility(); }
  // The islands view names the new island a few frames before it has finished loading, and says
  // nothing then: a tutorial resumed as the game starts shows once it has.
  void Update() override {
    const IslandsManagerView* islands = _islandsManagerView.get();
    if (!_awaitingIslandLoad || islands == nullptr || islands->IsLoading()) return;
    // Cleared before the pass, so the finished load triggers it once and not on every following
    // frame.
    _awaitingIslandLoad = false;
    UpdateTutorialVisibility();
  }

  // The old introduction's listener goes first, as there is room for one reference and one handle.
  // An override has to call this one, or the helpers below would keep working on the previous
  // island.
  virtual void OnIslandChanged(BaseIslandView* islandView) {
    UnsubscribeCinematic();
    _subscribedIsland = islandView;
    if (islandView == nullptr) return;
    // Only a home island plays an introduction.
    auto* home = dynamic_cast<IslandView*>(islandView);
    if (IslandCinematicView* cinematic = home != nullptr ? home->IslandCinematicView() : nullptr) {
      _cinematic = cinematic;
      _cinematicHandle = cinematic->IsShowingCinematicChangedEvent.Add([this](bool) { UpdateTutorialVisibility(); });
    }
    UpdateTutorialVisibility();
  }

  // The world map is shown, loaded and still.
  bool CanShowOnWorldMap() const {
    const isle::WorldMapView* map = _worldMapView.get();
    return map != nullptr && !map->IsLoading() && map->IsVisible() && !map->IsPlayingAnimation();
  }
  // The island is shown, loaded and not playing its introduction, with the world map away.
  bool CanShowOnIsland() const {
    // A scene without a world map does not keep the step from showing; a map that is loading,
    // visible or moving does.
    if (const isle::WorldMapView* map = _worldMapView.get();
        map != nullptr && (map->IsLoading() || map->IsVisible() || map->IsPlayingAnimation())) {
      return false;
    }
    const IslandsManagerView* islands = _islandsManagerView.get();
    if (islands == nullptr || islands->IsLoading()) return false;
    BaseIslandView* island = _subscribedIsland.get();
    if (island == nullptr) return false;
    const IslandCinematicView* cinematic = _cinematic.get();
    // An island without an introduction counts as one whose introduction is over.
    return cinematic == nullptr || !cinematic->IsShowingCinematic();
  }
  // The island camera's zooms a step may move to; an island must be shown. The closest stays a
  // little further out than the player may zoom in, so what stands round the object is seen too.
  float MaxZoom() const { return IslandZoom(TutorialZoom::Max) * 1.5f; }
  float CenterZoom() const { return IslandZoom(TutorialZoom::Center); }
  static constexpr float MinZoom() { return IslandCameraOperatorView::MinZoom; }

  // The mask and, when asked, the hand on a grid object of the shown island, round its picture as it
  // stands (roof and all); nothing for an object not drawn there.
  void PointToGridObject(const IGridObject& gridObject, bool showPointer = true) {
    BaseIslandView* island = _subscribedIsland.get();
    const GridObjectView* view = GridObjectViewOf(gridObject);
    // The view is looked up on the island shown now, so an object of another island ends here and
    // leaves mask and hand as they are.
    if (island == nullptr || view == nullptr) return;
    const engine::SpriteRenderer* renderer = view->MainSpriteRenderer();
    if (renderer == nullptr || !static_cast<bool>(renderer->sprite())) {
      // A view still without its picture: its tiles.
      isle::PointToGridArea(*island, gridObject.Area(), _dependencies.TutorialMask,
                            showPointer ? _dependencies.TutorialPointer : nullptr);
      return;
    }
    // Round the picture where it is drawn, lifted onto its sidewalk.
    engine::Transform& target = *renderer->transform();
    if (_dependencies.TutorialMask != nullptr) _dependencies.TutorialMask->ShowOnIsland(*island, target, renderer->sprite(), true);
    if (showPointer && _dependencies.TutorialPointer != nullptr) {
      // No turn, and the fingertip 60 canvas units above the target, the same distance as the
      // pointer's default.
      _dependencies.TutorialPointer->ShowOnIsland(*island, target, renderer->sprite(), 0, 60);
    }
  }
  void PointToGridArea(const GridArea& gridArea, bool showPointer = true) {
    BaseIslandView* island = _subscribedIsland.get();
    if (island == nullptr) return;
    // The hand is left out by passing null for it, so the mask alone marks the area.
    isle::PointToGridArea(*island, gridArea, _dependencies.TutorialMask, showPointer ? _dependencies.TutorialPointer : nullptr);
  }
  void ScrollToGridObject(const IGridObject& gridObject, std::optional<float> zoom, float duration = 0.6f,
                          bool stopQueuedAnimations = true, std::function<void(bool completed)> finished = {}) {
    BaseIslandView* island = _subscribedIsland.get();
    const GridObjectView* view = GridObjectViewOf(gridObject);
    // Returning here drops the callback without calling it, so a step must not wait for finished
    // when the object may not be drawn on this island. ScrollToGridArea does the same without an
    // island or its grid.
    if (island == nullptr || view == nullptr) return;
    const engine::SpriteRenderer* renderer = view->MainSpriteRenderer();
    // The picture may stand a little away from the view's own position, so the camera aims at the
    // picture when there is one.
    const engine::Vector3 at = renderer != nullptr ? renderer->transform()->position() : view->transform()->position();
    ScrollIslandCameraTo(*island, {at.x, at.y}, zoom, duration, stopQueuedAnimations, std::move(finished));
  }
  void ScrollToGridArea(const GridArea& gridArea, std::optional<float> zoom, float duration = 0.6f,
                        bool stopQueuedAnimations = true, std::function<void(bool completed)> finished = {}) {
    BaseIslandView* island = _subscribedIsland.get();
    if (island == nullptr || island->IsometricGridView() == nullptr) return;
    const engine::Vector3 at = island->IsometricGridView()->GridPointToWorldPosition(gridArea.Center());
    ScrollIslandCameraTo(*island, {at.x, at.y}, zoom, duration, stopQueuedAnimations, std::move(finished));
  }
  // The island guide's forms, which the members above would hide from the concrete views.
  static void PointToGridArea(const BaseIslandView& island, const GridArea& area, TutorialMask* mask,
                              TutorialPointer* pointer) {
    // Without the isle:: prefix the name would find this member first and the call would never
    // end; the same holds for the scrolling form below.
    isle::PointToGridArea(island, area, mask, pointer);
  }
  static void ScrollToGridArea(BaseIslandView& island, const GridArea& area, std::optional<TutorialZoom> zoom,
                               float duration = 0.6f, bool stopQueuedAnimations = true,
                               std::function<void(bool completed)> onFinished = {}) {
    isle::ScrollToGridArea(island, area, zoom, duration, stopQueuedAnimations, std::move(onFinished));
  }
  void ScrollToWorldMapIsland(IslandId islandId) {
    isle::WorldMapView* map = _worldMapView.get();
    if (map == nullptr || map->CameraOperatorView() == nullptr) return;
    // An island that has no view on the map is passed over and the camera stays where it is.
    if (const WorldMapIslandView* island = map->TryGetWorldMapIslandView(islandId)) map->CameraOperatorView()->ScrollToIsland(*island, 0.6f);
  }
  // Lets the player touch the object while the step blocks the island's input; Hide puts it back.
  void AllowGridObjectInteraction(IGridObject& gridObject) {
    // Each object is listed once, however often a step asks for it.
    if (std::find(_gridObjectsWithChangedLayer.begin(), _gridObjectsWithChangedLayer.end(), &gridObject) !=
        _gridObjectsWithChangedLayer.end()) {
      return;
    }
    SetGridObjectLayer(gridObject, TutorialGridObjectsLayerName);
    // Kept by plain pointer and dereferenced in RestoreGridObjectLayers, so the object has to live
    // until the next Hide.
    _gridObjectsWithChangedLayer.push_back(&gridObject);
  }
  // Calls the action once the object's view stands and is active; a second call replaces the wait.
  void InvokeWhenAvailable(IGridObject& gridObject, std::function<void(IGridObject&)> action) {
    // Just one wait can be pending, and Hide ends it as well. If the view is ready the action runs
    // inside this call, before it returns; otherwise the grid object has to outlive the wait,
    // which holds it by reference.
    StopWaitingForGridObject();
    const GridObjectView* view = GridObjectViewOf(gridObject);
    if (view != nullptr && view->isActiveAndEnabled()) {
      if (action) action(gridObject);
      return;
    }
    // Set before the routine starts, so a routine that finished within StartCoroutine would not
    // have its cleared flag set again afterwards.
    _waitingForGridObject = true;
    _invokeWhenAvailableRoutine = StartCoroutine(WaitUntilAvailable(gridObject, std::move(action)));
  }
  bool IsWaitingForGridObject() const { return _waitingForGridObject; }

  bool IsPopupShowing() const { return _popupManagerView.get() != nullptr && _popupManagerView->IsShowingPopup(); }
  PopupManagerView* PopupsView() const { return _popupManagerView.get(); }
  isle::WorldMapView* WorldMap() const { return _worldMapView.get(); }
  BaseIslandView* SubscribedIsland() const { return _subscribedIsland.get(); }
  const TutorialViewDependencies& Dependencies() const { return _dependencies; }
  // A dialog's answer: a tap can come after the view is gone, and then it does nothing.
  template <class F>
  auto WhileAlive(F f) const {
    return _answers.Bind(std::move(f));
  }

 private:
  // Relies on the Hide just before it: filing new requests over held ones would lose those that
  // still have to be withdrawn. Each test that fails leaves the scene with nothing shown, until a
  // later event brings another pass.
  void TryShow() {
    // The guard stands before the first use of the tutorial, whose plain pointer may outlast the
    // manager that it came from.
    if (_tutorial == nullptr || !_dependencies.TutorialsAlive || _tutorial->IsCompleted()) return;
    // Nothing over the level-up or the cover of a change of scene.
    if (const LevelBarView* levelBar = _hudLevelView.get(); levelBar != nullptr && levelBar->IsLevelingUp()) return;
    if (const CinematicEffect* effect = _cinematicEffect.get(); effect != nullptr && effect->IsShowing()) return;
    const TState state = _tutorial->CurrentState();
    if (static_cast<std::int32_t>(state) == 0 || !CanShowState(state)) return;
    // Called with either value, so a step that wants the buildings brings back those that the step
    // before it had hidden.
    IsometricGridView::SetTilesHidden(GetShouldHideBuildingsForState(state));
    const HUDRegionFlags hudFlags = GetHUDRegionFlagsForState(state);
    if (!hudFlags.IsEmpty() && _dependencies.HUDRegionUpdater) {
      _hudRequest.emplace(HUDRegionHideRequestSource::Tutorial, hudFlags);
      _dependencies.HUDRegionUpdater->RequestHide(*_hudRequest, true);
    }
    const InputHandlerFlags inputFlags = GetInputHandlerFlagsForState(state);
    if (inputFlags != InputHandlerFlags::None && _dependencies.InputDisableRequestHandler) {
      _inputRequest.emplace(InputDisableRequestSource::Tutorial, inputFlags);
      _dependencies.InputDisableRequestHandler->RequestDisableInput(*_inputRequest);
    }
    const AdvisorPositionType position = GetAdvisorPositionForState(state);
    if (auto* quit = _dependencies.TutorialQuitButtons) quit->Show(*_tutorial, position);
    // Comes last, so the concrete view finds regions, input and quit button already set and can
    // make exceptions, such as AllowGridObjectInteraction on top of the blocked input.
    ShowState(state, position);
  }
  float IslandZoom(TutorialZoom zoom) const {
    const BaseIslandView* island = _subscribedIsland.get();
    const IslandCameraOperatorView* camera = island != nullptr ? island->CameraOperatorView() : nullptr;
    // Without an island or its camera there is nothing to measure, and the fixed minimum is given.
    return camera != nullptr ? TutorialZoomValue(*camera, zoom) : IslandCameraOperatorView::MinZoom;
  }
  // Null when there is no island, no grid or no view for the object. Callers read all three alike:
  // the object is not drawn here.
  GridObjectView* GridObjectViewOf(const IGridObject& gridObject) const {
    const BaseIslandView* island = _subscribedIsland.get();
    const IsometricGridView* grid = island != nullptr ? island->IsometricGridView() : nullptr;
    return grid != nullptr ? grid->GetGridObjectView(&gridObject) : nullptr;
  }
  void SetGridObjectLayer(const IGridObject& gridObject, const char* layerName) const {
    const GridObjectView* view = GridObjectViewOf(gridObject);
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative index means that the project has no layer of that name; the object then keeps its
    // layer.
    if (view == nullptr || view->RendererGroup() == nullptr || layer < 0) return;
    view->RendererGroup()->SetLayer(layer);
  }
  void RestoreGridObjectLayers() {
    // Puts the objects on the ordinary layer of grid objects by name; the layer each had before is
    // not remembered.
    for (IGridObject* gridObject : _gridObjectsWithChangedLayer) SetGridObjectLayer(*gridObject, IslandInput::GridObjectsLayerName);
    _gridObjectsWithChangedLayer.clear();
  }
  // Waits in two stages: until the grid has a view for the object, looked up anew each frame, and
  // then until that view is active. If the view is destroyed during the second stage the wait ends
  // and the action is not called.
  engine::Routine WaitUntilAvailable(IGridObject& gridObject, std::function<void(IGridObject&)> action) {
    GridObjectView* view = GridObjectViewOf(gridObject);
    while (view == nullptr) {
      co_yield nullptr;
      view = GridObjectViewOf(gridObject);
    }
    // The view can be destroyed between two frames of the wait, which a plain pointer would not
    // show.
    engine::ObjectRef<GridObjectView> waited(view);
    while (waited.get() != nullptr && !waited->isActiveAndEnabled()) co_yield nullptr;
    // Cleared before the action, which may call Hide or start another wait. With the flag still
    // set, StopWaitingForGridObject would stop the very routine that is running, and clearing it
    // afterwards would wipe out the new wait's flag.
    _waitingForGridObject = false;
    if (waited.get() != nullptr && action) action(gridObject);
  }
  void StopWaitingForGridObject() {
    // The flag tells a routine that is still waiting from one that has already reached its action;
    // the second kind is left to run out.
    if (_waitingForGridObject && _invokeWhenAvailableRoutine.IsValid()) StopCoroutine(_invokeWhenAvailableRoutine);
    _invokeWhenAvailableRoutine = {};
    _waitingForGridObject = false;
  }
  void UnsubscribeCinematic() {
    if (IslandCinematicView* cinematic = _cinematic.get()) cinematic->IsShowingCinematicChangedEvent.Remove(_cinematicHandle);
    // Emptied so that a second call, such as Deinitialize after a change to no island, finds
    // nothing to remove.
    _cinematic = nullptr;
    _cinematicHandle = 0;
  }

  TTutorial* _tutorial = nullptr;
  TutorialViewDependencies _dependencies;
  engine::ObjectRef<PopupManagerView> _popupManagerView;
  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
  engine::ObjectRef<isle::WorldMapView> _worldMapView;
  // The island that the view last heard of; all helpers for grid objects, zooms and scrolling work
  // on this one.
  engine::ObjectRef<BaseIslandView> _subscribedIsland;
  engine::ObjectRef<IslandCinematicView> _cinematic;
  engine::ObjectRef<LevelBarView> _hudLevelView;
  engine::ObjectRef<CinematicEffect> _cinematicEffect;
  // Objects that are not owned, moved to the tutorial's layer since the last Hide.
  std::vector<IGridObject*> _gridObjectsWithChangedLayer;
  engine::Coroutine _invokeWhenAvailableRoutine;
  bool _waitingForGridObject = false;
  engine::EventHandle _levelUpHandle = 0;
  engine::EventHandle _cinematicEffectHandle = 0;
  // True from the start of an island load until Update sees it finished.
  bool _awaitingIslandLoad = false;
  // Filled while a step holds regions hidden, empty otherwise; the input request below works the
  // same way.
  std::optional<HUDRegionHideRequest> _hudRequest;
  std::optional<InputDisableRequest> _inputRequest;
  engine::EventHandle _stateHandle = 0;
  engine::EventHandle _popupShownHandle = 0;
  engine::EventHandle _popupHiddenHandle = 0;
  engine::EventHandle _islandChangedHandle = 0;
  engine::EventHandle _islandLoadingHandle = 0;
  engine::EventHandle _cinematicHandle = 0;
  engine::EventHandle _mapVisibilityHandle = 0;
  engine::EventHandle _mapAnimationHandle = 0;
  // Declared last and so destroyed first: the answers bound to it go quiet before the other
  // members are taken down.
  engine::Lifetime _answers;
};

}  // namespace isle
