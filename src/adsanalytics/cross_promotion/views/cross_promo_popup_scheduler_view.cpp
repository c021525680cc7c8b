/*
 * Keeps at most one coroutine going, chosen by whether the scheduler currently has an ad: one
 * retries the request, the other polls until the popup may show. Each change of ad stops the
 * current coroutine and starts the fitting one. Since the scheduler and this view can each go away
 * during a wait, the coroutines check a guard for both before touching either.
 */
#include "src/adsanalytics/cross_promotion/views/cross_promo_popup_scheduler_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "src/adsanalytics/cross_promotion/cross_promo_popup_scheduler.h"
#include "src/citylife/cinematic/island_cinematic_view.h"
#include "src/grid/island/view/base_island_view.h"
#include "src/grid/island/view/islands_manager_view.h"

namespace isle {

void CrossPromoPopupSchedulerView::Initialize(CrossPromoPopupScheduler& scheduler, IslandsManagerView* islandsManagerView) {
  _crossPromoPopupScheduler = &scheduler;
  _schedulerGuard = scheduler.Guard();
  _islandsManagerView = islandsManagerView;
  _loadedAt = engine::Time::timeAsDouble();
  // The event reports only later changes, so the current ad is passed by hand just below. The
  // guard and load time are set first because the routine started there reads both.
  _changedHandle = scheduler.CrossPromoAdChangedEvent.Add([this](const auto& ad) { OnCrossPromoAdChanged(ad); });
  OnCrossPromoAdChanged(scheduler.CrossPromoAd());
}

double CrossPromoPopupSchedulerView::SecondsSinceLevelLoad() const { return engine::Time::timeAsDouble() - _loadedAt; }

bool CrossPromoPopupSchedulerView::CanShowPopup() const {
  if (_crossPromoPopupScheduler == nullptr || !_schedulerGuard) return false;
  // The comparison includes the limit: at exactly 60 seconds the popup still waits.
  if (SecondsSinceLevelLoad() <= TimeLevelNeedsToBeLoaded) return false;
  if (!_crossPromoPopupScheduler->CanShowPopup(SecondsSinceLevelLoad())) return false;
  if (IslandsManagerView* islands = _islandsManagerView.get()) {
    // A null result, from no current island or another kind of view, means there is no cinematic
    // to wait for.
    const auto* island = dynamic_cast<const IslandView*>(islands->CurrentIslandView());
    if (island != nullptr && island->IslandCinematicView() != nullptr && island->IslandCinematicView()->IsShowingCinematic()) {
      return false;
    }
  }
  return true;
}

void CrossPromoPopupSchedulerView::StopCurrentRoutine() {
  if (_currentRoutine) StopCoroutine(*_currentRoutine);
  _currentRoutine.reset();
}

void CrossPromoPopupSchedulerView::OnCrossPromoAdChanged(const std::shared_ptr<CrossPromotion::CrossPromoAd>& ad) {
  StopCurrentRoutine();
  _currentRoutine = StartCoroutine(ad != nullptr ? ShowCrossPromoAdRoutine(_lifetime.guard())
                                                 : RetryGetCrossPromoAdRoutine(_lifetime.guard()));
}

engine::Routine CrossPromoPopupSchedulerView::RetryGetCrossPromoAdRoutine(engine::LifeGuard alive) {
  co_yield engine::WaitForSeconds(RetrySeconds);
  // The view's own guard is tested first, because _schedulerGuard is a member and may be read only
  // while the view exists.
  if (!alive || !_schedulerGuard) co_return;
  _currentRoutine.reset();
  // May raise the change at once, which starts the next routine.
  _crossPromoPopupScheduler->TryGetCrossPromoAd();
}

engine::Routine CrossPromoPopupSchedulerView::ShowCrossPromoAdRoutine(engine::LifeGuard alive) {
  while (alive && _schedulerGuard) {
    if (CanShowPopup()) {
      // Cleared before the call, so that an ad change raised inside it does not make
      // StopCurrentRoutine stop the coroutine that is still running.
      _currentRoutine.reset();
      _crossPromoPopupScheduler->ShowCrossPromo(SecondsSinceLevelLoad());
      co_return;
    }
    // If the next popup is 40 seconds off, the wait is 40; if it is 2 seconds off, or only a
    // cinematic blocks it, the minimum of 5 prevents a check every frame.
    co_yield engine::WaitForSecondsRealtime(std::max(MinimumWaitSeconds, _crossPromoPopupScheduler->TimeToNextPopup()));
  }
}

void CrossPromoPopupSchedulerView::OnDestroy() {
  if (_crossPromoPopupScheduler != nullptr && _schedulerGuard) {
    _crossPromoPopupScheduler->CrossPromoAdChangedEvent.Remove(_changedHandle);
  }
  _crossPromoPopupScheduler = nullptr;
  // Cancelling turns the guards held by waiting coroutines false, so one that resumes later ends
  // without using this view.
  _lifetime.Cancel();
}

}  // namespace isle
