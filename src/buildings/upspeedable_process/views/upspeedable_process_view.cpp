/*
 * Draws a running process through small components that share one refresh loop and differ only in
 * what UpdateVisuals writes. Setting a process restarts the loop, which draws once a second on the
 * process's clock and ends when the process finishes or is replaced. The container passes the same
 * process to each of its components, which then run their loops independently.
 */
#include "src/buildings/upspeedable_process/views/upspeedable_process_view.h"

#include <utility>

#include "engine/core/game_object.h"
#include "src/buildings/upspeedable_process/upspeedable_process.h"
#include "src/buildings/upspeedable_process/views/currency_upspeedable_process_view.h"
#include "src/foundations/timing/timing_waits.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/progress_bars/progress_bar.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization.h"

namespace isle {

void UpspeedableProcessComponentView::Initialize(std::shared_ptr<UpspeedableProcess> upspeedableProcess) {
  _upspeedableProcess = std::move(upspeedableProcess);
  Restart();
}

void UpspeedableProcessComponentView::Deinitialize() {
  if (_restartableRoutine.IsValid()) StopCoroutine(_restartableRoutine);
  _restartableRoutine = {};
  _upspeedableProcess.reset();
}

void UpspeedableProcessComponentView::Restart() {
  // The old loop is stopped first, so there is one loop per view. On an inactive object none is
  // started, and OnEnable calls here again later.
  if (_restartableRoutine.IsValid()) StopCoroutine(_restartableRoutine);
  _restartableRoutine = {};
  if (_upspeedableProcess != nullptr && gameObject()->activeInHierarchy()) {
    _restartableRoutine = StartCoroutine(RefreshRoutine());
  }
}

void UpspeedableProcessComponentView::OnEnable() {
  // An inactive object's routines stop; coming back shows the process again.
  if (_upspeedableProcess != nullptr) Restart();
}

void UpspeedableProcessComponentView::OnDestroy() {
  _upspeedableProcess.reset();
}

engine::Routine UpspeedableProcessComponentView::RefreshRoutine() {
  // Kept for the routine's life: the owner may forget the process meanwhile.
  std::shared_ptr<UpspeedableProcess> process = _upspeedableProcess;
  // Comparing with the member ends the loop once the owner has set another process or none. The
  // check for finishing comes before the draw, so the view keeps what it last showed.
  while (process != nullptr && process == _upspeedableProcess && !process->IsFinished()) {
    UpdateVisuals(*process);
    co_yield WaitForTimingSeconds(process->Timing(), 1.0, process->DeltaTimeType());
  }
}

void UpspeedableProcessButtonView::OnClicked() {
  if (Process() == nullptr) return;
  // The local copy keeps the process alive through the call, even if the speed-up makes the owner
  // deinitialise this view.
  std::shared_ptr<UpspeedableProcess> process = Process();
  process->PaidSpeedup();
}

void UpspeedableProcessButtonView::UpdateVisuals(UpspeedableProcess& process) {
  // The cost is read anew at each draw, so the price follows the process as it runs.
  if (CurrencyView* view = _currencyView.get()) view->Initialize(process.UpspeedCost());
}

void UpspeedableProcessProgressBarView::UpdateVisuals(UpspeedableProcess& process) {
  if (ProgressBar* bar = _progressBar.get()) bar->SetProgress(process.CompletionPercentage());
}

// Rounds with the same function as the speed-up panel, so equal times read the same in both
// places.
void UpspeedableProcessTimeLeftView::UpdateVisuals(UpspeedableProcess& process) {
  if (LumoText* text = _text.get()) {
    text->SetLocalizedString(
        Localization::TimeSpan(RoundedTimeLeft(process.TimeLeft()), true, TimeSpanFormatting::TwoParts));
  }
}

// Replaces the whole set. The new views receive no process here, so Initialize has to follow.
void UpspeedableProcessView::SetViewComponents(std::vector<UpspeedableProcessComponentView*> views) {
  _viewComponents.clear();
  for (UpspeedableProcessComponentView* view : views) _viewComponents.emplace_back(view);
}

void UpspeedableProcessView::Initialize(const std::shared_ptr<UpspeedableProcess>& upspeedableProcess) {
  for (const auto& view : _viewComponents) {
    if (UpspeedableProcessComponentView* shown = view.get()) shown->Initialize(upspeedableProcess);
  }
}

void UpspeedableProcessView::Deinitialize() {
  for (const auto& view : _viewComponents) {
    if (UpspeedableProcessComponentView* shown = view.get()) shown->Deinitialize();
  }
}

}  // namespace isle
