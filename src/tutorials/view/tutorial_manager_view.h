// Connects the running tutorial to its view: when the manager starts a tutorial the view of its type
// is initialised with the shared presentation objects, and when it stops or finishes the view lets go.
#pragma once

#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "src/tutorials/view/tutorial_view.h"

namespace isle {

class TutorialManager;

class TutorialManagerView : public engine::Component {
 public:
  struct SceneObjects {
    TutorialMask* mask = nullptr;
    TutorialPointer* pointer = nullptr;
    TutorialSwipingPointer* swipingPointer = nullptr;
    TutorialDraggingCursor* draggingCursor = nullptr;
    TutorialDialog* dialog = nullptr;
    TutorialQuitButtons* quitButtons = nullptr;
    std::vector<BaseTutorialView*> views;
  };
  void SetSceneObjects(SceneObjects objects) { _objects = std::move(objects); }
  const SceneObjects& Objects() const { return _objects; }

  // A tutorial already running gets its view at once.
  void Initialize(TutorialManager& tutorialManager, PopupManager& popupManager, TutorialViewDependencies dependencies);
  BaseTutorialView* ViewFor(TutorialType type) const;

 protected:
  void OnDestroy() override;

 private:
  void OnStarted(ITutorial& tutorial);
  void OnEnded(ITutorial& tutorial);

  SceneObjects _objects;
  TutorialManager* _tutorialManager = nullptr;
  engine::LifeGuard _managerAlive;
  TutorialViewDependencies _dependencies;
  engine::EventHandle _startedHandle = 0;
  engine::EventHandle _stoppedHandle = 0;
  engine::EventHandle _finishedHandle = 0;
};

}  // namespace isle
