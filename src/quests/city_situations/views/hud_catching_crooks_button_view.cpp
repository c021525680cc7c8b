/*
 * Keeps the button in step with the situations manager. State changes set one flag, which
 * ShouldShow reports, and start or stop the countdown; a click asks the active event for its
 * intro. Initialize and Deinitialize work as a pair and may be repeated.
 */
#include "src/quests/city_situations/views/hud_catching_crooks_button_view.h"

#include "src/gui/timers/timer_views.h"
#include "src/quests/city_situations/city_situations_manager.h"

namespace isle {

void HUDCatchingCrooksButtonView::Initialize(CitySituationsManager& citySituationsManager) {
  Deinitialize();
  _citySituationsManager = &citySituationsManager;
  _stateChangedHandle = citySituationsManager.CitySituationStateChangedEvent.Add(
      [this](BaseCitySituationEvent& event, BaseCitySituationEvent::EventState state) { OnStateChanged(&event, state); });
  _clickedHandle = ClickedEvent.Add([this] { OnClicked(); });
  // A chase may already be waiting when the button is set up, so the current state is applied once
  // by hand.
  OnStateChanged(citySituationsManager.ActiveEvent(), citySituationsManager.CurrentState());
}

void HUDCatchingCrooksButtonView::Deinitialize() {
  if (_citySituationsManager == nullptr) return;
  _citySituationsManager->CitySituationStateChangedEvent.Remove(_stateChangedHandle);
  ClickedEvent.Remove(_clickedHandle);
  _citySituationsManager = nullptr;
  _waitingToBeNoticed = false;
  if (_timerView != nullptr) _timerView->StopTimer();
}

void HUDCatchingCrooksButtonView::OnStateChanged(BaseCitySituationEvent* event, BaseCitySituationEvent::EventState state) {
  // Other situations leave the button alone, but a null event means none is active and hides it.
  if (event != nullptr && event->Type() != CitySituationType::CatchingCrooks) return;
  _waitingToBeNoticed = event != nullptr && state == BaseCitySituationEvent::EventState::PreStart;
  // Must follow the flag, which ShouldShow reads.
  UpdateRegion(false);
  if (_timerView == nullptr) return;
  if (_waitingToBeNoticed) {
    _timerView->StartTimer(event->PreStartEndTime(), true);
  } else {
    _timerView->StopTimer();
  }
}

void HUDCatchingCrooksButtonView::OnClicked() {
  if (_citySituationsManager == nullptr) return;
  if (BaseCitySituationEvent* event = _citySituationsManager->ActiveEvent()) event->StartIntroDialog();
}

}  // namespace isle
