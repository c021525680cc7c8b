// The base of every tutorial's view. A view never decides progress: on every change that can make a
// step showable or not (the tutorial's state, a popup, the world map, the island shown, its
// introduction) it hides
// all it showed and, when the scene allows, shows the current step again: the hidden display
// regions, the blocked input, the quit button on the advisor's side, and the concrete view's mask,
// pointer and dialog.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/backend/world_map/world_map_view.h"
#include "src/citylife/cinematic/island_cinematic_view.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/hud_regions/hud_region_hide_request.h"
#include "src/popups/popup_views/popup_manager_view.h"
#include "src/tutorials/model/i_tutorial.h"
#include "src/tutorials/tutorial_type.h"
#include "src/tutorials/view/tutorial_dragging_cursor.h"
#include "src/tutorials/view/tutorial_mask.h"
#include "src/tutorials/view/tutorial_presentation.h"
#include "src/tutorials/view/tutorial_swiping_pointer.h"

namespace isle {

class GameQuitter;
class HUDView;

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
  std::shared_ptr<isle::InputDisableRequestHandler> InputDisableRequestHandler;
  std::shared_ptr<isle::HUDRegionUpdater> HUDRegionUpdater;
  // Ends with the tutorial manager, whose tutorials the views follow.
  engine::LifeGuard TutorialsAlive;
};

class BaseTutorialView : public engine::Component {
 public:
  virtual TutorialType Type() const = 0;
  virtual void Initialize(ITutorial& tutorial, const TutorialViewDependencies& dependencies) = 0;
  virtual void Deinitialize(bool isDestroyed) = 0;

 protected:
  void OnDestroy() override { Deinitialize(true); }
};

template <class TTutorial, class TState>
class TutorialView : public BaseTutorialView {
 public:
  void Initialize(ITutorial& tutorial, const TutorialViewDependencies& dependencies) final {
    Initialize(dynamic_cast<TTutorial&>(tutorial), dependencies);
  }

  void Deinitialize(bool isDestroyed) override {
    if (!isDestroyed) Hide();
    if (PopupManagerView* popups = _popupManagerView.get()) {
      popups->PopupShownEvent.Remove(_popupShownHandle);
      popups->PopupHiddenEvent.Remove(_popupHiddenHandle);
    }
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
    _popupManagerView = nullptr;
    _islandsManagerView = nullptr;
    _worldMapView = nullptr;
    _subscribedIsland = nullptr;
    _awaitingIslandLoad = false;
    _tutorial = nullptr;
    _dependencies = {};
  }

  TTutorial* Tutorial() const { return _tutorial; }
  // Re-evaluates: hides, then shows the current state when it may.
  void UpdateTutorialVisibility() {
    Hide();
    TryShow();
  }

 protected:
  virtual void Initialize(TTutorial& tutorial, const TutorialViewDependencies& dependencies) {
    _tutorial = &tutorial;
    _dependencies = dependencies;
    _popupManagerView = dependencies.PopupManagerView;
    _islandsManagerView = dependencies.IslandsManagerView;
    _worldMapView = dependencies.WorldMapView;
    _stateHandle = tutorial.StateChangedEvent.Add([this](TState) { UpdateTutorialVisibility(); });
    if (PopupManagerView* popups = _popupManagerView.get()) {
      _popupShownHandle = popups->PopupShownEvent.Add([this](Popup& popup) { OnPopupShown(popup); });
      _popupHiddenHandle = popups->PopupHiddenEvent.Add([this](Popup& popup) { OnPopupHidden(popup); });
    }
    if (IslandsManagerView* islands = _islandsManagerView.get()) {
      _islandChangedHandle = islands->IslandChangedEvent.Add([this](BaseIslandView* view) { OnIslandChanged(view); });
      _islandLoadingHandle = islands->IslandLoadingStartedEvent.Add([this](IslandId) {
        _awaitingIslandLoad = true;
        UpdateTutorialVisibility();
      });
      _awaitingIslandLoad = islands->IsLoading();
      OnIslandChanged(islands->CurrentIslandView());
    }
    if (isle::WorldMapView* map = _worldMapView.get()) {
      _mapVisibilityHandle = map->VisibilityChangedEvent.Add([this](bool visible) { OnWorldMapVisibilityChanged(visible); });
      _mapAnimationHandle = map->AnimationPlayingChangedEvent.Add([this](bool) { UpdateTutorialVisibility(); });
    }
    UpdateTutorialVisibility();
  }

  virtual HUDRegionFlags GetHUDRegionFlagsForState(TState /*state*/) const { return HUDRegionFlags(); }
  virtual InputHandlerFlags GetInputHandlerFlagsForState(TState /*state*/) const { return InputHandlerFlags::Tutorial; }
  virtual AdvisorPositionType GetAdvisorPositionForState(TState /*state*/) const { return AdvisorPositionType::Right; }
  virtual bool CanShowState(TState state) const = 0;
  virtual void ShowState(TState state, AdvisorPositionType advisorPosition) = 0;

  virtual void Hide() {
    if (auto* mask = _dependencies.TutorialMask) mask->Hide();
    if (auto* pointer = _dependencies.TutorialPointer) pointer->Hide();
    if (auto* swiping = _dependencies.TutorialSwipingPointer) swiping->Hide();
    if (auto* cursor = _dependencies.TutorialDraggingCursor) cursor->Hide();
    if (auto* dialog = _dependencies.TutorialDialog) dialog->HideDialog();
    if (auto* quit = _dependencies.TutorialQuitButtons) quit->Hide();
    if (_hudRequest && _dependencies.HUDRegionUpdater) _dependencies.HUDRegionUpdater->RequestShow(*_hudRequest, false);
    _hudRequest.reset();
    if (_inputRequest && _dependencies.InputDisableRequestHandler) {
      _dependencies.InputDisableRequestHandler->RequestEnableInput(*_inputRequest);
    }
    _inputRequest.reset();
  }
  virtual void OnPopupShown(Popup& /*popup*/) { UpdateTutorialVisibility(); }
  virtual void OnPopupHidden(Popup& /*popup*/) { UpdateTutorialVisibility(); }
  virtual void OnWorldMapVisibilityChanged(bool /*visible*/) { UpdateTutorialVisibility(); }
  // The islands view names the new island a few frames before it has finished loading, and says
  // nothing then: a tutorial resumed as the game starts shows once it has.
  void Update() override {
    const IslandsManagerView* islands = _islandsManagerView.get();
    if (!_awaitingIslandLoad || islands == nullptr || islands->IsLoading()) return;
    _awaitingIslandLoad = false;
    UpdateTutorialVisibility();
  }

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
    if (const isle::WorldMapView* map = _worldMapView.get();
        map != nullptr && (map->IsLoading() || map->IsVisible() || map->IsPlayingAnimation())) {
      return false;
    }
    const IslandsManagerView* islands = _islandsManagerView.get();
    if (islands == nullptr || islands->IsLoading()) return false;
    BaseIslandView* island = _subscribedIsland.get();
    if (island == nullptr) return false;
    const IslandCinematicView* cinematic = _cinematic.get();
    return cinematic == nullptr || !cinematic->IsShowingCinematic();
  }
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
  void TryShow() {
    if (_tutorial == nullptr || !_dependencies.TutorialsAlive || _tutorial->IsCompleted()) return;
    const TState state = _tutorial->CurrentState();
    if (static_cast<std::int32_t>(state) == 0 || !CanShowState(state)) return;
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
    ShowState(state, position);
  }
  void UnsubscribeCinematic() {
    if (IslandCinematicView* cinematic = _cinematic.get()) cinematic->IsShowingCinematicChangedEvent.Remove(_cinematicHandle);
    _cinematic = nullptr;
    _cinematicHandle = 0;
  }

  TTutorial* _tutorial = nullptr;
  TutorialViewDependencies _dependencies;
  engine::ObjectRef<PopupManagerView> _popupManagerView;
  engine::ObjectRef<IslandsManagerView> _islandsManagerView;
  engine::ObjectRef<isle::WorldMapView> _worldMapView;
  engine::ObjectRef<BaseIslandView> _subscribedIsland;
  engine::ObjectRef<IslandCinematicView> _cinematic;
  bool _awaitingIslandLoad = false;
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
  engine::Lifetime _answers;
};

}  // namespace isle
