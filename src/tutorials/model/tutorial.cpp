/*
 * Carries one tutorial through its life, from loading its progress to saving it. Begin attaches
 * the tutorial to input, popups and island changes, and Deinitialize detaches it again; Stop,
 * Finish, Skip, Quit and Release all pass through Deinitialize. The manager is told last, because
 * its answer is to search for the next tutorial, which may begin inside that very call. Completion
 * and detachment must therefore be settled before the manager hears of the end.
 */
#include "src/tutorials/model/tutorial.h"

#include <stdexcept>
#include <string>

#include "engine/base/format.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/input_filters/input_filters.h"
#include "src/grid/islands_manager/i_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/tutorials/model/tutorial_input_filter.h"

namespace isle {

TutorialBase::TutorialBase(const TutorialManager::GetTutorialStorage& storage, isle::TutorialType type,
                           const TutorialProperties& properties, TutorialManager& tutorialManager,
                           const TutorialDependencies& dependencies)
    : _storage(storage(type)),
      _tutorialProperties(properties),
      _tutorialManager(tutorialManager),
      _dependencies(dependencies),
      _tutorialSequence(tutorialManager.TryGetTutorialSequence(type)),
      _tutorialType(type),
      _tutorialNumber(0) {
  // The manager has to build its sequences before it creates tutorials, since the lookup happens
  // here and a missing sequence makes construction fail. The pointer is kept for the tutorial's
  // whole life.
  if (_tutorialSequence == nullptr) {
    throw std::logic_error("Tutorial " + std::string(NameOf(type)) + " is not part of a sequence!");
  }
  _tutorialNumber = _tutorialSequence->GetTutorialNumberInSequence(type);
  _isCompleted = _storage.Get<bool>(IsCompletedKey, false);
  _hasSentBeginEvent = _storage.Get<bool>(HasSentBeginEventKey, false);
  _highestAnalyticsStepSent = _storage.Get<std::int32_t>(HighestStepReachedKey, 0);
}

// Defined here because the header only forward-declares TutorialInputFilter, and deleting it
// through the unique_ptr needs the full type. Listeners are not removed here: Release has to run
// first, while the derived class's island hooks can still be called.
TutorialBase::~TutorialBase() = default;

// IsCompleted is always false for a repeatable tutorial, so one that has run before can pass this
// check again.
bool TutorialBase::HasMetSoftStartRequirements() const {
  return IsEnabled() && !IsCompleted() && _tutorialSequence->CanStartTutorial(_tutorialType);
}

// Asks the overworld afresh instead of reading the held island, so it also works before Begin.
// Null means no overworld or an island of another kind.
BaseIsland* TutorialBase::CurrentBaseIsland() const {
  if (_dependencies.OverworldManager == nullptr) return nullptr;
  return AsTutorialIsland(_dependencies.OverworldManager->CurrentIslandsManager().CurrentIsland());
}

void TutorialBase::Begin() {
  // Set before anything is registered: OnIslandChanged below can stop the tutorial at once, and
  // Deinitialize takes the input filters away only if this flag is set.
  _running = true;
  // Made here rather than in the constructor, where the tutorial's own filter kinds are not yet its.
  if (!_tutorialInputFilter) _tutorialInputFilter = std::make_unique<TutorialInputFilter>(*this);
  if (_dependencies.InputFilters != nullptr) {
    _dependencies.InputFilters->RegisterInputFilter(_tutorialInputFilter->RoadFilter());
    _dependencies.InputFilters->RegisterInputFilter(_tutorialInputFilter->BuildingFilter());
  }
  if (PopupManager* popups = _dependencies.PopupManager) {
    _popupOpenedHandle = popups->PopupOpenedEvent.Add([this](const PopupManager::RequestPtr& request) {
      OnPopupOpened(request);
    });
    _popupClosedHandle = popups->PopupClosedEvent.Add([this](const PopupManager::RequestPtr& request, bool instant) {
      OnPopupClosed(request, instant);
    });
  }
  if (OverworldManager* overworld = _dependencies.OverworldManager) {
    _islandChangedHandle = overworld->IslandChangedEvent.Add([this](BaseIsland* island) { OnIslandChanged(island); });
    // The event reports later changes only, so the island already open is passed in by hand.
    OnIslandChanged(overworld->CurrentIslandsManager().CurrentIsland());
  } else {
    // With no overworld there is no island. Unless the tutorial accepts a null island, this stops
    // it.
    OnIslandChanged(nullptr);
  }
  if (IsTracked() && _dependencies.GameStats != nullptr) {
    // The flag is saved, so a start is reported once and later runs count as restarts, even in
    // another session.
    if (_hasSentBeginEvent) {
      _dependencies.GameStats->TutorialRestarted(_tutorialType, SequenceType(), _tutorialNumber);
    } else {
      _dependencies.GameStats->TutorialStarted(_tutorialType, SequenceType(), _tutorialNumber);
      _hasSentBeginEvent = true;
    }
  }
}

// The step is stored before the event fires, so a listener that reads the current state sees the
// new one. With a highest step of 3 from an earlier run, going through 1, 2, 3 and 4 again reports
// only 4. Step 0 is never reported, as the highest starts at 0.
void TutorialBase::SetStep(std::int32_t step) {
  _currentStep = step;
  FireStateChanged(step);
  if (step > _highestAnalyticsStepSent) {
    _highestAnalyticsStepSent = step;
    if (IsTracked() && _dependencies.GameStats != nullptr) {
      _dependencies.GameStats->TutorialStepReached(_tutorialType, SequenceType(), _tutorialNumber, step);
    }
  }
}

void TutorialBase::OnIslandChanged(BaseIsland* island) {
  if (_currentIsland != nullptr) {
    BaseIsland* closing = _currentIsland;
    // Cleared before the hook runs, so a stop from inside the hook does not close the same island
    // twice.
    _currentIsland = nullptr;
    OnBaseIslandClosed(*closing);
  }
  _currentIsland = AsTutorialIsland(island);
  // An island of another kind has become null by now. A tutorial that accepts null keeps running
  // without an island, and no open hook is called.
  if (!CanBeActiveOnBaseIsland(_currentIsland)) {
    Stop();
  } else if (_currentIsland != nullptr) {
    OnBaseIslandOpened(*_currentIsland);
  }
}

// Can run more than once, for instance when Release follows a stop. The step returns to 0 without
// raising the state event.
void TutorialBase::Deinitialize() {
  _currentStep = 0;
  const bool wasRunning = _running;
  _running = false;
  if (_dependencies.InputFilters != nullptr && _tutorialInputFilter && wasRunning) {
    _dependencies.InputFilters->DeregisterInputFilter(_tutorialInputFilter->RoadFilter());
    _dependencies.InputFilters->DeregisterInputFilter(_tutorialInputFilter->BuildingFilter());
  }
  if (PopupManager* popups = _dependencies.PopupManager) {
    popups->PopupOpenedEvent.Remove(_popupOpenedHandle);
    popups->PopupClosedEvent.Remove(_popupClosedHandle);
  }
  _popupOpenedHandle = _popupClosedHandle = 0;
  if (_dependencies.OverworldManager != nullptr) _dependencies.OverworldManager->IslandChangedEvent.Remove(_islandChangedHandle);
  _islandChangedHandle = 0;
  if (_currentIsland != nullptr) {
    BaseIsland* closing = _currentIsland;
    _currentIsland = nullptr;
    OnBaseIslandClosed(*closing);
  }
}

void TutorialBase::StopInternal() {
  // Detaches first, because StopTutorial may begin another tutorial that registers filters of its
  // own.
  Deinitialize();
  _tutorialManager.StopTutorial();
}

void TutorialBase::Stop() {
  StopInternal();
  if (IsTracked() && _dependencies.GameStats != nullptr) {
    _dependencies.GameStats->TutorialStopped(_tutorialType, SequenceType(), _tutorialNumber);
  }
}

void TutorialBase::SetFinished() {
  _isCompleted = !IsRepeatable();
  OnFinished();
}

// Completion is recorded before the manager is called; otherwise its search could pick this same
// tutorial again.
void TutorialBase::Finish() {
  Deinitialize();
  SetFinished();
  if (IsTracked() && _dependencies.GameStats != nullptr) {
    _dependencies.GameStats->TutorialFinished(_tutorialType, SequenceType(), _tutorialNumber);
  }
  _tutorialManager.FinishTutorial(*this);
}

void TutorialBase::Skip() {
  // Marked finished before the stop, whose search would otherwise find this tutorial still able to
  // begin and skip it again.
  SetFinished();
  StopInternal();
}

// Does not call the manager, which drives the quit itself and searches afterwards. If CanQuit
// refuses, nothing changes.
void TutorialBase::Quit() {
  if (!CanQuit()) return;
  Deinitialize();
  SetFinished();
}

StorageDictionary TutorialBase::Serialize() const {
  // Starts from the loaded storage, then lets the virtual overload write over it. An override must
  // call the base version to keep the three keys below.
  StorageDictionary storage = _storage;
  Serialize(storage);
  return storage;
}

void TutorialBase::Serialize(StorageDictionary& storage) const {
  storage.Set(IsCompletedKey, IsCompleted());
  storage.Set(HasSentBeginEventKey, _hasSentBeginEvent);
  storage.Set(HighestStepReachedKey, _highestAnalyticsStepSent);
}

}  // namespace isle
