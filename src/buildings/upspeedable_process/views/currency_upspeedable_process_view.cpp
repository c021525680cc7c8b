/*
 * Runs the speed-up panel for one shared process. Initialize chooses which video offer applies,
 * wires the video button and starts a routine that calls Refresh about once a second until the
 * process has finished or been forgotten. Refresh redraws texts, price and button visibility, then
 * calls the owner's update callback, which may lead back into Deinitialize. For that reason the
 * code works on local copies of the process and the callbacks, and _refreshingInRoutine keeps the
 * routine from being stopped from inside its own refresh.
 */
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/core/ads/base_ads_manager.h"

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

// Halves go to the even second: 2.5 gives 2 and 3.5 gives 4.
engine::TimeSpan RoundedTimeLeft(double secondsLeft) {
  // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
  const float narrowed = static_cast<float>(secondsLeft);
  // Written as a negated comparison so that NaN, for which every ordered comparison is false,
  // gives zero along with negative times.
  if (!(narrowed > 0)) return engine::TimeSpan::FromSeconds(0);
  return engine::TimeSpan::FromSeconds(static_cast<double>(std::nearbyint(narrowed)));
}

void CurrencyUpspeedableProcessView::Initialize(std::shared_ptr<UpspeedableProcess> upspeedableProcess,
                                                PopupManager& popupManager, bool showCancelButton,
                                                CancelDelegate cancelCallback, UpdateTimerDelegate updateCallback) {
  // Ends the routine of an earlier process before the fields are replaced, so two timers do not
  // drive one panel.
  Deinitialize();
  _upspeedableProcess = std::move(upspeedableProcess);
  _showCancelButton = showCancelButton;
  _cancelCallback = std::move(cancelCallback);
  _updateCallback = std::move(updateCallback);
  if (_upspeedableProcess == nullptr) return;

  // The offer is chosen once per Initialize, and finishing outright wins over halving when both
  // are possible. Refresh later rechecks only the halving offer.
  if (_upspeedableProcess->CanSpeedupWithVideo()) {
    _videoButtonType = VideoButtonType::Speedup;
  } else if (_upspeedableProcess->CanHalfTimeWithVideo()) {
    _videoButtonType = VideoButtonType::HalfTime;
  } else {
    _videoButtonType = VideoButtonType::None;
  }
  if (_parts.watchVideoButton != nullptr) {
    if (_videoButtonType == VideoButtonType::None) {
      _parts.watchVideoButton->Hide();
      _parts.watchVideoButton->Deinitialize();
    } else {
      // The video's answer may come after the popup closed: the weak process then does nothing.
      std::weak_ptr<UpspeedableProcess> process = _upspeedableProcess;
      const bool speedup = _videoButtonType == VideoButtonType::Speedup;
      _parts.watchVideoButton->Initialize(_upspeedableProcess->VideoAdsManager(), popupManager, [process, speedup] {
        auto alive = process.lock();
        if (alive == nullptr) return false;
        return speedup ? alive->VideoSpeedup() : alive->VideoHalfTime();
      });
      _parts.watchVideoButton->Show();
    }
  }
  // An inactive object gets no routine, so a single refresh fills in the texts and the price
  // instead.
  if (gameObject()->activeInHierarchy()) {
    _timerRoutine = StartCoroutine(TimerRoutine());
  } else {
    Refresh();
  }
}

void CurrencyUpspeedableProcessView::Deinitialize() {
  StopTimer();
  if (_parts.watchVideoButton != nullptr) {
    _parts.watchVideoButton->Hide();
    _parts.watchVideoButton->Deinitialize();
  }
  // Dropping the process is also the signal that lets a routine in the middle of its refresh leave
  // its loop.
  _upspeedableProcess.reset();
  _updateCallback = nullptr;
}

void CurrencyUpspeedableProcessView::StopTimer() {
  // From inside its own refresh the routine ends by itself once the process is forgotten.
  if (_timerRoutine.IsValid() && !_refreshingInRoutine) StopCoroutine(_timerRoutine);
  _timerRoutine = {};
}

void CurrencyUpspeedableProcessView::OnSpeedupClicked() {
  if (_upspeedableProcess == nullptr) return;
  // Held across the call: the refresh may close the popup that holds the only other reference.
  std::shared_ptr<UpspeedableProcess> process = _upspeedableProcess;
  process->PaidSpeedup();
  // The speed-up may have led to Deinitialize or to another process being set; then there is
  // nothing of this process left to redraw.
  if (_upspeedableProcess == process) Refresh();
}

void CurrencyUpspeedableProcessView::OnCancelClicked() {
  if (!_cancelCallback) return;
  std::shared_ptr<UpspeedableProcess> process = _upspeedableProcess;
  // The copy is what runs: Initialize and OnDestroy overwrite the member, which would destroy the
  // function during its own call.
  CancelDelegate callback = _cancelCallback;
  if (process != nullptr) callback(*process);
}

void CurrencyUpspeedableProcessView::Refresh() {
  if (_upspeedableProcess == nullptr) return;
  std::shared_ptr<UpspeedableProcess> process = _upspeedableProcess;
  // A halving offer can disappear between two refreshes, for instance once it has been used up,
  // while a finishing offer stays for the panel's life.
  const bool videoVisible = _videoButtonType == VideoButtonType::Speedup ||
                            (_videoButtonType == VideoButtonType::HalfTime && process->CanHalfTimeWithVideo());
  if (_parts.watchVideoButtonRoot != nullptr) _parts.watchVideoButtonRoot->SetActive(videoVisible);
  // The cancel button shows only when the video button does not, since both take the same place on
  // the row.
  if (_parts.cancelButtonRoot != nullptr) _parts.cancelButtonRoot->SetActive(!videoVisible && _showCancelButton);

  const LocalizedString timeLeft =
      Localization::TimeSpan(RoundedTimeLeft(process->TimeLeft()), true, TimeSpanFormatting::TwoParts);
  // When halving, the line above the video button shows the time left; when finishing, it says
  // that the effect is instant.
  const bool halfTime = _videoButtonType == VideoButtonType::HalfTime;
  if (_parts.watchVideoText != nullptr) {
    _parts.watchVideoText->SetLocalizedString(Localization::Key(halfTime ? "cut_time_in_half" : "watch_video"));
  }
  if (_parts.watchVideoUpperText != nullptr) {
    _parts.watchVideoUpperText->SetLocalizedString(halfTime ? timeLeft : Localization::Key("instant"));
  }
  if (_parts.cancelUpperText != nullptr) _parts.cancelUpperText->SetLocalizedString(timeLeft);
  if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(process->UpspeedCost());
  // Copied: the callback may close the popup, which deinitialises this view.
  if (UpdateTimerDelegate callback = _updateCallback) callback(*process);
}

engine::Routine CurrencyUpspeedableProcessView::TimerRoutine() {
  while (_upspeedableProcess != nullptr) {
    // Read before the refresh: a process that finishes during the refresh still gets another
    // round, in which its finished state is drawn.
    const bool finished = _upspeedableProcess->IsFinished();
    _refreshingInRoutine = true;
    Refresh();
    _refreshingInRoutine = false;
    // A finished process gets this one last refresh, so its popup can close.
    if (finished || _upspeedableProcess == nullptr) break;
    // Waits on the process's own clock, so the redraw keeps step with the time being shown.
    co_yield WaitForTimingSeconds(_upspeedableProcess->Timing(), 1.0, _upspeedableProcess->DeltaTimeType());
  }
  _timerRoutine = {};
}

void CurrencyUpspeedableProcessView::OnDestroy() {
  // Does not go through Deinitialize, so the video button is left untouched here. Unlike
  // Deinitialize, this also drops the cancel callback.
  StopTimer();
  _upspeedableProcess.reset();
  _updateCallback = nullptr;
  _cancelCallback = nullptr;
}

}  // namespace isle
