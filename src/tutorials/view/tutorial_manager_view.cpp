/*
 * Follows the tutorial manager's events and passes them on to the view of the matching type.
 * Initialize prepares the shared objects, adds them to the dependencies, stores those and then
 * subscribes; started, stopped and finished events look up their view through ViewFor. Initialize
 * reads the scene objects, so SetSceneObjects has to run before it.
 */
#include "src/tutorials/view/tutorial_manager_view.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "src/gui/hud/hud_view.h"
#include "src/tutorials/model/tutorial_manager.h"

namespace isle {

void TutorialManagerView::Initialize(TutorialManager& tutorialManager, PopupManager& popupManager,
                                     TutorialViewDependencies dependencies) {
  _tutorialManager = &tutorialManager;
  _managerAlive = tutorialManager.Guard();
  // The interface is drawn straight onto the screen: it has no camera of its own.
  if (_objects.mask != nullptr) _objects.mask->Initialize(nullptr, dependencies.WorldMapView);
  if (_objects.pointer != nullptr) _objects.pointer->Initialize(nullptr, dependencies.WorldMapView);
  if (_objects.swipingPointer != nullptr) _objects.swipingPointer->Initialize(nullptr);
  if (_objects.draggingCursor != nullptr) _objects.draggingCursor->Initialize(nullptr);
  if (_objects.dialog != nullptr) _objects.dialog->Initialize();
  if (_objects.quitButtons != nullptr) {
    LevelBarView* levelBar = dependencies.HUDView != nullptr ? dependencies.HUDView->Objects().levelView : nullptr;
    _objects.quitButtons->Initialize(tutorialManager, popupManager, dependencies.GameQuitter, levelBar);
  }
  dependencies.TutorialMask = _objects.mask;
  dependencies.TutorialPointer = _objects.pointer;
  dependencies.TutorialSwipingPointer = _objects.swipingPointer;
  dependencies.TutorialDraggingCursor = _objects.draggingCursor;
  dependencies.TutorialDialog = _objects.dialog;
  dependencies.TutorialQuitButtons = _objects.quitButtons;
  dependencies.TutorialsAlive = _managerAlive;
  // Stored before the subscriptions, because OnStarted hands _dependencies to the view. The check
  // of ActiveTutorial below makes up for a started event that fired before there was a handler.
  _dependencies = std::move(dependencies);
  _startedHandle = tutorialManager.TutorialStartedEvent.Add([this](ITutorial& tutorial) { OnStarted(tutorial); });
  _stoppedHandle = tutorialManager.TutorialStoppedEvent.Add([this](ITutorial& tutorial) { OnEnded(tutorial); });
  _finishedHandle = tutorialManager.TutorialFinishedEvent.Add([this](ITutorial& tutorial) { OnEnded(tutorial); });
  if (ITutorial* active = tutorialManager.ActiveTutorial()) OnStarted(*active);
}

// The first view of the type wins and null entries are skipped. A null result means that no view
// is registered, which both callers log.
BaseTutorialView* TutorialManagerView::ViewFor(TutorialType type) const {
  for (BaseTutorialView* view : _objects.views) {
    if (view != nullptr && view->Type() == type) return view;
  }
  return nullptr;
}

void TutorialManagerView::OnStarted(ITutorial& tutorial) {
  if (BaseTutorialView* view = ViewFor(tutorial.TutorialType())) {
    view->Initialize(tutorial, _dependencies);
  } else {
    engine::Log::Error("There is no view to initialize for " + std::string(NameOf(tutorial.TutorialType())));
  }
}

void TutorialManagerView::OnEnded(ITutorial& tutorial) {
  if (BaseTutorialView* view = ViewFor(tutorial.TutorialType())) {
    view->Deinitialize(false);
  } else {
    engine::Log::Error("There is no view to deinitialize for " + std::string(NameOf(tutorial.TutorialType())));
  }
}

void TutorialManagerView::OnDestroy() {
  // The pointer is null before Initialize and after a first pass through here. The guard covers a
  // manager destroyed earlier: its events went with it, and the pointer must not be followed.
  if (_tutorialManager == nullptr || !_managerAlive) return;
  _tutorialManager->TutorialStartedEvent.Remove(_startedHandle);
  _tutorialManager->TutorialStoppedEvent.Remove(_stoppedHandle);
  _tutorialManager->TutorialFinishedEvent.Remove(_finishedHandle);
  _tutorialManager = nullptr;
}

}  // namespace isle
