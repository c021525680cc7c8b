/*
 * Drives one situation through its states: the constructor enters PreStart, then StartIntroDialog
 * and StartPlaying each move it on from the one state they accept. Two routines watch the
 * deadlines of PreStart and Playing. Quitting a dialog, finishing an outro, a missed PreStart
 * deadline and a change of island all lead to EndEvent, and Release afterwards detaches whatever
 * is still connected.
 */
#include "src/quests/city_situations/base_city_situation_event.h"

#include <utility>

#include "src/economy/currencies/reward/reward.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_manager/popup_sequence.h"

namespace isle {

BaseCitySituationEvent::BaseCitySituationEvent(const BaseCitySituationProperties& properties,
                                               PopupManager& popupManager, IslandsManager& islandsManager,
                                               RoutineRunner* routineRunner, const AntiCheatDateTime& clock,
                                               CitySituationType type)
    : _popupManager(popupManager),
      _islandsManager(islandsManager),
      _routineRunner(routineRunner),
      _clock(clock),
      _properties(properties),
      _type(type),
      _popupSequence(std::make_shared<PopupSequence>(false)) {
  _islandChangedHandle = _islandsManager.IslandChangedEvent.Add([this](BaseIsland*) { EndEvent(); });
  // The deadline must be set before the routine starts, because the routine reads this member.
  // Nobody can have subscribed yet, so the change to PreStart reaches no listener.
  _preStartEndTime = _clock.UtcNow().AddSeconds(_properties.PreStartDurationSeconds);
  SetState(EventState::PreStart);
  if (_routineRunner != nullptr) {
    _expirePreStartRoutine = ExpirePreStartRoutine();
    _routineRunner->StartRoutine(*_expirePreStartRoutine);
  }
}

BaseCitySituationEvent::~BaseCitySituationEvent() {
  StopRoutine(_expirePreStartRoutine);
  StopRoutine(_expirePlayingRoutine);
  if (!_released) _islandsManager.IslandChangedEvent.Remove(_islandChangedHandle);
}

void BaseCitySituationEvent::SetState(EventState state) {
  if (_currentState == state) return;
  _currentState = state;
  StateChangedEvent.Fire(state);
}

void BaseCitySituationEvent::StartIntroDialog() {
  if (_currentState != EventState::PreStart) return;
  _popupManager.RequestSequence(_popupSequence);
  // Without this the PreStart deadline could end the situation while its intro is open. The state
  // changes before the dialog is shown, because StartPlaying accepts nothing but IntroDialog.
  StopRoutine(_expirePreStartRoutine);
  SetState(EventState::IntroDialog);
  ShowIntroDialog();
}

void BaseCitySituationEvent::OnIntroDialogFinished() { StartPlaying(); }

void BaseCitySituationEvent::StartPlaying() {
  if (_currentState != EventState::IntroDialog) return;
  _eventEndTime = _clock.UtcNow().AddSeconds(_properties.EventPlayDurationSeconds);
  SetState(EventState::Playing);
  // The state is checked again because a listener to the change may already have ended the
  // situation.
  if (_routineRunner != nullptr && _currentState == EventState::Playing) {
    _expirePlayingRoutine = ExpirePlayingRoutine();
    _routineRunner->StartRoutine(*_expirePlayingRoutine);
  }
}

void BaseCitySituationEvent::OnDialogQuit() { StopEvent(false); }

// With an outro the state is not touched here; the end comes later, when one of the outro
// callbacks calls EndEvent.
void BaseCitySituationEvent::StopEvent(bool showEndDialog) {
  StopRoutine(_expirePreStartRoutine);
  StopRoutine(_expirePlayingRoutine);
  if (showEndDialog) {
    ShowOutroDialog();
  } else {
    EndEvent();
  }
}

void BaseCitySituationEvent::OnSuccessOutroDialogFinished() { EndEvent(); }

void BaseCitySituationEvent::OnFailedOutroDialogFinished() { EndEvent(); }

// Calling this twice is harmless, as SetState ignores an unchanged state. The object is still used
// after the listeners ran, so they must not destroy it on the spot. Timers and the island listener
// stay until Release.
void BaseCitySituationEvent::EndEvent() {
  SetState(EventState::Ended);
  _popupSequence->SetDisposable();
}

// The owner calls this while the object is whole: in the base destructor OnReleased would no
// longer reach the derived class.
void BaseCitySituationEvent::Release() {
  if (!_released) {
    _islandsManager.IslandChangedEvent.Remove(_islandChangedHandle);
    _released = true;
  }
  StopRoutine(_expirePreStartRoutine);
  StopRoutine(_expirePlayingRoutine);
  if (_currentState != EventState::Ended) SetState(EventState::Ended);
  OnReleased();
}

void BaseCitySituationEvent::FireRewardEarnedEvent(const Reward& reward) { RewardEarnedEvent.Fire(reward); }

StorageDictionary BaseCitySituationEvent::Serialize() const {
  StorageDictionary storage;
  storage.Set(StateKey, static_cast<std::int32_t>(_currentState));
  return storage;
}

// The member is emptied before the runner is called, so it never refers to a stopped routine.
void BaseCitySituationEvent::StopRoutine(std::optional<engine::Routine>& routine) {
  if (!routine) return;
  engine::Routine stopped = std::move(*routine);
  routine.reset();
  if (_routineRunner != nullptr) _routineRunner->StopRoutine(stopped);
}

engine::Routine BaseCitySituationEvent::ExpirePreStartRoutine() {
  co_yield WaitUntilUTCDateTime(_clock, _preStartEndTime);
  // Emptied first, so that StopEvent does not ask the runner to stop the very routine that is
  // executing.
  _expirePreStartRoutine.reset();
  StopEvent(false);
}

engine::Routine BaseCitySituationEvent::ExpirePlayingRoutine() {
  co_yield WaitUntilUTCDateTime(_clock, _eventEndTime);
  _expirePlayingRoutine.reset();
  StopEvent(true);
}

}  // namespace isle
