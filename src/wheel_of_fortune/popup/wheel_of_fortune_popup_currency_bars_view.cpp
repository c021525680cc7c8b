/*
 * Shows the wallet amounts and the level over the wheel and lets gold and cash be bought while no
 * spin is running. Initialize ties the view to a popup and its manager by two event handlers, and
 * Deinitialize takes both off again, whether it is called by the owner, by OnDestroy or by the
 * manager's release. Refresh pushes wallet amounts into the bars, while the popup's state changes
 * switch the add buttons. A click on one of those becomes a shop request to the manager.
 */
#include "src/wheel_of_fortune/popup/wheel_of_fortune_popup_currency_bars_view.h"

#include <memory>
#include <utility>

#include "engine/ui/image.h"
#include "src/core/wallet/balance.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/hud/currency_bar_view.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/shop_popup/shop_popup_request.h"

namespace isle {

void WheelOfFortunePopupCurrencyBarsView::Initialize(PopupManager& popupManager, WheelOfFortunePopup& popup,
                                                     XPLevel* xpLevel, OneTimeOfferManager* oneTimeOffers,
                                                     std::shared_ptr<InputDisableRequestHandler> inputDisableRequestHandler) {
  // Drops the handlers of an earlier Initialize first; otherwise a second call would leave the old
  // ones subscribed with their handles overwritten.
  Deinitialize();
  _counting = false;
  _popupManager = &popupManager;
  _popup = &popup;
  // The game can go before the popup's views: the level bar then lets go of it while it still stands.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] { Deinitialize(); });
  if (_bars.level != nullptr && xpLevel != nullptr) {
    _bars.level->SetOneTimeOfferManager(oneTimeOffers);
    _bars.level->Initialize(*xpLevel, popupManager, std::move(inputDisableRequestHandler),
                            &LiveOpsEventQuery::ForRun(LiveOpsEventType::ExtraXP));
  }
  _stateHandle = popup.WheelOfFortuneStateChangedEvent.Add([this](WheelOfFortunePopup::State state) { OnStateChanged(state); });
}

void WheelOfFortunePopupCurrencyBarsView::Deinitialize() {
  if (_bars.level != nullptr) _bars.level->Deinitialize();
  // The handles mean something only to the objects that gave them, so both are removed before the
  // pointers are cleared. A repeated call finds null and removes nothing.
  if (_popupManager != nullptr) _popupManager->ReleasedEvent.Remove(_releasedHandle);
  _releasedHandle = 0;
  if (_popup) _popup->WheelOfFortuneStateChangedEvent.Remove(_stateHandle);
  _popup = nullptr;
  _stateHandle = 0;
  _popupManager = nullptr;
}

void WheelOfFortunePopupCurrencyBarsView::Refresh(const Balance& balance) {
  for (auto [view, type] : {std::pair{_bars.token, CurrencyType::Token}, std::pair{_bars.gold, CurrencyType::Gold},
                            std::pair{_bars.cash, CurrencyType::Cash}}) {
    if (view == nullptr) continue;
    const Currency currency = balance.GetCurrency(type);
    auto* amount = view->GetCurrencyComponent<AnimatedCurrencyAmountView>();
    // Without an animated amount there is nothing to count with, so such a bar is set outright
    // each time.
    if (!_counting || amount == nullptr) {
      view->Initialize(currency);
    } else if (amount->Amount() != currency.Value()) {
      // Setting the same amount again would cut a running count short.
      amount->SetAmount(currency.Value());
    }
  }
  // The amounts the popup opens with are shown at once; later changes count.
  _counting = true;
}

void WheelOfFortunePopupCurrencyBarsView::OnAddClicked(CurrencyType currencyType) {
  // Null before Initialize and after Deinitialize; a click then does nothing.
  if (_popupManager == nullptr) return;
  _popupManager->RequestInActiveSequence(std::make_shared<ShopPopupRequest>(currencyType));
}

void WheelOfFortunePopupCurrencyBarsView::OnStateChanged(WheelOfFortunePopup::State state) {
  // Collecting and refilling leave the buttons as the spin left them.
  if (state != WheelOfFortunePopup::State::WaitingForSpin && state != WheelOfFortunePopup::State::Spinning) return;
  for (LumoButton* add : {_bars.addGold, _bars.addCash}) {
    if (add != nullptr) add->SetInteractable(state == WheelOfFortunePopup::State::WaitingForSpin);
  }
}

}  // namespace isle
