/*
 * Answers questions about tutorials and passes on the manager's started, stopped and finished
 * events, so subscribers need not know which manager is set, or whether one is. A life guard taken
 * from the manager is checked before the pointer is used.
 */
#include "src/tutorials/model/tutorial_intermediary.h"

#include <utility>

#include "src/tutorials/model/tutorial_manager.h"

namespace isle {

// The cache is read from the member, not the moved-from parameter; this relies on _storage being
// declared first.
TutorialIntermediary::TutorialIntermediary(StorageDictionary storage)
    : _storage(std::move(storage)),
      _initialTutorialFinishedCached(_storage.Get<bool>(InitialTutorialFinishedCachedKey, false)) {}

TutorialIntermediary::~TutorialIntermediary() { Unsubscribe(); }

bool TutorialIntermediary::InitialTutorialFinished() const {
  return _tutorialManager != nullptr && _managerAlive ? _tutorialManager->InitialTutorialFinished()
                                                     : _initialTutorialFinishedCached;
}

bool TutorialIntermediary::HasActiveTutorial() const {
  return _tutorialManager != nullptr && _managerAlive && _tutorialManager->HasActiveTutorial();
}

// Dropping the old subscription first keeps events from arriving twice if the same manager is set
// again.
void TutorialIntermediary::SetTutorialManager(TutorialManager* tutorialManager) {
  Unsubscribe();
  _tutorialManager = tutorialManager;
  if (_tutorialManager == nullptr) return;
  _managerAlive = _tutorialManager->Guard();
  _startedHandle = _tutorialManager->TutorialStartedEvent.Add([this](ITutorial& t) { TutorialStartedEvent.Fire(t); });
  _stoppedHandle = _tutorialManager->TutorialStoppedEvent.Add([this](ITutorial& t) { TutorialStoppedEvent.Fire(t); });
  _finishedHandle =
      _tutorialManager->TutorialFinishedEvent.Add([this](ITutorial& t) { TutorialFinishedEvent.Fire(t); });
}

void TutorialIntermediary::Unsubscribe() {
  if (_tutorialManager == nullptr) return;
  // A manager that is already gone must not be touched, so its handles are left alone and the
  // cache keeps its earlier value.
  if (!_managerAlive) {
    _tutorialManager = nullptr;
    return;
  }
  // The cache goes on answering once the manager is gone.
  _initialTutorialFinishedCached = _tutorialManager->InitialTutorialFinished();
  _tutorialManager->TutorialStartedEvent.Remove(_startedHandle);
  _tutorialManager->TutorialStoppedEvent.Remove(_stoppedHandle);
  _tutorialManager->TutorialFinishedEvent.Remove(_finishedHandle);
  _tutorialManager = nullptr;
}

StorageDictionary TutorialIntermediary::Serialize() const {
  StorageDictionary storage = _storage;
  // Saves the live answer while a manager is set, otherwise the cached one.
  storage.Set(InitialTutorialFinishedCachedKey, InitialTutorialFinished());
  return storage;
}

}  // namespace isle
