/*
 * Applies or removes the sale look on up to three optional parts: the window style, the ribbon and
 * the countdown. TryShowSale remembers the normal style so that HideSale can bring it back, and
 * both pass through ToggleTimer to keep the countdown in step.
 */
#include "src/popups/buy_expansion_popup/sale_popup_window.h"

#include "engine/core/game_object.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/popups/popup_views/popup_window.h"

namespace isle {

bool SalePopupWindow::TryShowSale(const ILiveOpsEvent* saleEvent, PopupWindowStyleType normalStyle) {
  _normalStyle = normalStyle;
  _showingSale = saleEvent != nullptr;
  if (_popupWindow != nullptr) _popupWindow->ApplyStyle(_showingSale ? SaleStyle : normalStyle);
  if (_saleRibbon != nullptr) _saleRibbon->SetActive(_showingSale);
  ToggleTimer(saleEvent);
  return _showingSale;
}

void SalePopupWindow::ToggleTimer(const ILiveOpsEvent* saleEvent) {
  if (_eventTimerView == nullptr) return;
  // An event without an end still gets the sale style and ribbon, but its timer is hidden and
  // stopped.
  const std::optional<engine::DateTime> end = saleEvent != nullptr ? saleEvent->EndDateTime() : std::nullopt;
  _eventTimerView->gameObject()->SetActive(end.has_value());
  if (end) {
    _eventTimerView->StartTimer(*end, true);
  } else {
    _eventTimerView->StopTimer();
  }
}

void SalePopupWindow::HideSale() {
  // The style is restored just when a sale was showing; otherwise the window keeps whatever style
  // it has.
  if (_showingSale && _popupWindow != nullptr) _popupWindow->ApplyStyle(_normalStyle);
  _showingSale = false;
  if (_saleRibbon != nullptr) _saleRibbon->SetActive(false);
  ToggleTimer(nullptr);
}

}  // namespace isle
