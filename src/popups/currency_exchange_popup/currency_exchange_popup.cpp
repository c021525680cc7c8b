/*
 * Keeps two things while the popup is open, the event and the index of the chosen share, and
 * redraws from them. Opening and each click on a share go through Refresh; a trade hands the
 * chosen share to the event, which decides whether it goes through.
 */
#include "src/popups/currency_exchange_popup/currency_exchange_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/timers/timer_views.h"
#include "src/liveops/events/simple_live_ops_events.h"
#include "src/popups/currency_exchange_popup/currency_exchange_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

engine::Decimal CurrencyExchangePopup::SelectedPercent() const {
  // Index 1 gives 50 / 100 = 0.5. The division is done in Decimal because integers would cut 25 /
  // 100 to 0.
  return engine::Decimal(static_cast<std::int64_t>(SharePercents[_share])) / engine::Decimal(std::int64_t{100});
}

void CurrencyExchangePopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto exchange = std::dynamic_pointer_cast<CurrencyExchangePopupRequest>(request);
  // A request of another type leaves no event: the timer is not started and trading does nothing.
  _event = exchange != nullptr ? exchange->ExchangeEvent() : nullptr;
  _share = DefaultShare;
  if (_parts.timerView != nullptr && _event != nullptr) {
    _parts.timerView->StartTimer(_event->EndTime(), Localization::Key("currencyExchange.ends_in"), true);
  }
  Refresh();
}

void CurrencyExchangePopup::OnPopupClosed() {
  _event.reset();
  Popup::OnPopupClosed();
}

void CurrencyExchangePopup::OnShareClicked(std::size_t share) {
  if (share >= SharePercents.size()) return;
  _share = share;
  Refresh();
}

void CurrencyExchangePopup::OnTradeClicked() {
  if (_event == nullptr || !IsOpen()) return;
  // A refused trade leaves the popup open with the refusal showing until the next Refresh hides
  // it.
  if (_event->TradeCurrencies(SelectedPercent())) {
    ClosePopupRequest(false);
    return;
  }
  if (_parts.refusedRoot != nullptr) _parts.refusedRoot->SetActive(true);
}

void CurrencyExchangePopup::Refresh() {
  if (_parts.refusedRoot != nullptr) _parts.refusedRoot->SetActive(false);
  for (std::size_t i = 0; i < _parts.shareButtons.size(); ++i) {
    if (LumoButton* button = _parts.shareButtons[i]) {
      button->SetInteractableStyle(i == _share ? ButtonStyleType::RectangleSmall_Green : ButtonStyleType::RectangleSmall_Blue);
    }
  }
  if (_event == nullptr) return;
  const std::int64_t from = _event->GetFromAmount(SelectedPercent());
  if (_parts.fromView != nullptr) _parts.fromView->Initialize(_event->FromCurrency(), from);
  // Computed from the amount shown as given, not from the percentage, so the two views agree.
  if (_parts.toView != nullptr) _parts.toView->Initialize(_event->ToCurrency(), _event->GetToAmount(from));
}

}  // namespace isle
