/*
 * Keeps a button in step with the query's active event: shown with a running timer while that
 * event is a currency exchange, hidden otherwise. Initialize subscribes to the query and to the
 * button's own click, and each change goes through Refresh, which takes a new shared hold on the
 * event. A click asks the popup manager for the exchange of the event held at that moment.
 */
#include "src/liveops/views/currency_exchange_event_button.h"

#include <utility>

#include "src/gui/hud_regions/hud_region.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

void CurrencyExchangeEventButton::Initialize(LiveOpsEventQuery& query, PopupManager& popupManager) {
  // Drops earlier subscriptions first, so a second Initialize does not leave two handlers behind.
  Deinitialize();
  _query = &query;
  _queryGuard = query.Guard();
  _popupManager = &popupManager;
  _changedHandle = query.ActiveEventChangedEvent.Add([this] { Refresh(); });
  _clickedHandle = ClickedEvent.Add([this] { OnClicked(); });
  // An event that is already running raises no change, so the first state is read here.
  Refresh();
}

void CurrencyExchangeEventButton::Deinitialize() {
  // The guard tells whether the query still exists; without it, a query destroyed first would be
  // reached through a dangling pointer.
  if (_query != nullptr && _queryGuard) _query->ActiveEventChangedEvent.Remove(_changedHandle);
  ClickedEvent.Remove(std::exchange(_clickedHandle, 0));
  _changedHandle = 0;
  _query = nullptr;
  _queryGuard = engine::LifeGuard();
  _popupManager = nullptr;
  _event.reset();
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(false, false);
  if (_timerView != nullptr) _timerView->StopTimer();
}

void CurrencyExchangeEventButton::Refresh() {
  // An active event of another type casts to null and hides the button like no event at all.
  _event = _query != nullptr && _queryGuard
               ? std::dynamic_pointer_cast<const CurrencyExchangeLiveOpsEvent>(_query->SharedActiveEvent())
               : nullptr;
  if (_hudRegion != nullptr) _hudRegion->SetEnabled(_event != nullptr, false);
  if (_timerView == nullptr) return;
  if (_event != nullptr) {
    _timerView->StartTimer(_event->EndTime(), true);
  } else {
    _timerView->StopTimer();
  }
}

void CurrencyExchangeEventButton::OnClicked() {
  if (_event == nullptr || _popupManager == nullptr) return;
  // The popup waits in the queue only while this event is still the running one.
  std::weak_ptr<const CurrencyExchangeLiveOpsEvent> shown = _event;
  // The condition copies the query and its guard instead of capturing the button, so it can still
  // be asked after the button is gone.
  LiveOpsEventQuery* query = _query;
  engine::LifeGuard guard = _queryGuard;
  _popupManager->RequestPopup(std::make_shared<CurrencyExchangePopupRequest>(_event,
                                                                             [shown, query, guard] {
                                                                               // The guard comes first because the query is a raw
                                                                               // pointer. The expired check matters when no event
                                                                               // is active: two null pointers would compare equal
                                                                               // and keep the popup.
                                                                               return guard && !shown.expired() &&
                                                                                      query->SharedActiveEvent() == shown.lock();
                                                                             }),
                              false);
}

}  // namespace isle
