/*
 * Runs a purchase dialog from opening to close. Opening takes the block from the request and the
 * running event from the live ops query, then prices each button before showing it. A click
 * carries the button's current price through OnPurchaseClicked to the block. It is the block's
 * unlocked event, not the click, that asks for the close. The block pointer and the event handle
 * are set together on opening and dropped through Unsubscribe.
 */
#include "src/popups/buy_expansion_popup/buy_expansion_popup.h"

#include "engine/core/game_object.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/grid/expansions/buy_expansion_popup_request.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/popups/buy_expansion_popup/sale_popup_window.h"
#include "src/popups/popup_views/popup_window.h"

namespace isle {

// ---- BuyExpansionPopupPurchaseButton

BuyExpansionPopupPurchaseButton& BuyExpansionPopupPurchaseButton::SetPrice(const Currency& fullPrice,
                                                                           const ExpansionSaleEvent* saleEvent,
                                                                           ExpansionDiscountType allowedDiscountTypes) {
  // The button's own currency must be allowed by the block and also be on sale now. If the block
  // allows gold and cash but the sale covers cash alone, the gold button keeps its full price and
  // hides its badge. A price of 0 is never discounted.
  const bool discounted = saleEvent != nullptr && ExpansionSaleEvent::Contains(allowedDiscountTypes, _discountType) &&
                          ExpansionSaleEvent::Contains(saleEvent->ActiveDiscountType(), _discountType) &&
                          fullPrice.Value() > 0;
  if (discounted) {
    _currentPrice = CurrencyExtensions::ApplyDiscount(fullPrice, saleEvent);
    if (_salePercentageBadge != nullptr) _salePercentageBadge->TryShowSalePercentage(*saleEvent, false);
  } else {
    _currentPrice = fullPrice;
    if (_salePercentageBadge != nullptr) _salePercentageBadge->Hide();
  }
  if (_currencySaleButton != nullptr) _currencySaleButton->Initialize(_currentPrice, fullPrice, true);
  return *this;
}

void BuyExpansionPopupPurchaseButton::Show(OnClickedDelegate onClicked) {
  if (_root != nullptr) _root->SetActive(true);
  _onClicked = std::move(onClicked);
}

// Dropping the handler makes a later click do nothing. The badge is hidden separately because
// IsBadgeShown reads the badge's own object, not the root.
void BuyExpansionPopupPurchaseButton::Hide() {
  if (_root != nullptr) _root->SetActive(false);
  if (_salePercentageBadge != nullptr) _salePercentageBadge->Hide();
  _onClicked = nullptr;
}

void BuyExpansionPopupPurchaseButton::OnClicked() {
  // The handler may close the dialog, which drops it.
  if (OnClickedDelegate onClicked = _onClicked) onClicked(_currentPrice);
}

bool BuyExpansionPopupPurchaseButton::IsShown() const { return _root != nullptr && _root->activeSelf(); }

bool BuyExpansionPopupPurchaseButton::IsBadgeShown() const {
  return _salePercentageBadge != nullptr && _salePercentageBadge->gameObject()->activeSelf();
}

// ---- BuyExpansionPopup

void BuyExpansionPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _expansionSaleQuery = &LiveOpsEventQuery::ForRun(LiveOpsEventType::Expansion);
}

void BuyExpansionPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<BuyExpansionPopupRequest>(request);
  if (typed == nullptr) return;
  // Drops the subscription of an earlier opening first; the handle is overwritten below, and the
  // old one could then no longer be removed.
  Unsubscribe();
  _expansionBlock = &typed->ExpansionBlock();
  // No query, no running event or an event of another kind all end as a null sale, which means
  // full prices.
  const ILiveOpsEvent* active = _expansionSaleQuery != nullptr ? _expansionSaleQuery->ActiveEvent() : nullptr;
  const auto* saleEvent = dynamic_cast<const ExpansionSaleEvent*>(active);
  if (_parts.salePopupWindow != nullptr) _parts.salePopupWindow->TryShowSale(saleEvent, NormalStyle);
  const ExpansionDiscountType allowed = _expansionBlock->AllowedDiscountTypes();
  auto purchase = [this](const Currency& toSpend) { OnPurchaseClicked(toSpend); };
  if (_parts.goldPurchaseButton != nullptr) {
    _parts.goldPurchaseButton->SetPrice(_expansionBlock->GoldPrice(), saleEvent, allowed).Show(purchase);
  }
  if (_parts.cashPurchaseButton != nullptr) {
    _parts.cashPurchaseButton->SetPrice(_expansionBlock->CashPrice(), saleEvent, allowed).Show(purchase);
  }
  _unlockedHandle = _expansionBlock->UnlockedEvent.Add([this](ExpansionBlockBase&, const Currency&) { ClosePopupRequest(); });
}

// The result of the attempt is not used here: a refused purchase raises no close from this method,
// so the player can try again.
void BuyExpansionPopup::OnPurchaseClicked(const Currency& toSpend) {
  if (_expansionBlock != nullptr) _expansionBlock->TryPurchase(toSpend);
}

void BuyExpansionPopup::OnPopupClosed() {
  Unsubscribe();
  if (_parts.salePopupWindow != nullptr) _parts.salePopupWindow->HideSale();
  if (_parts.goldPurchaseButton != nullptr) _parts.goldPurchaseButton->Hide();
  if (_parts.cashPurchaseButton != nullptr) _parts.cashPurchaseButton->Hide();
  Popup::OnPopupClosed();
}

// The subscribed lambda holds this popup, so it must also go when the popup is destroyed without
// being closed.
void BuyExpansionPopup::OnDestroy() {
  Unsubscribe();
  Popup::OnDestroy();
}

// A non-null block marks a live subscription, so a second call, as when destroy follows close,
// does nothing. The event is reached through the pointer, so removal comes before the reset.
void BuyExpansionPopup::Unsubscribe() {
  if (_expansionBlock != nullptr) _expansionBlock->UnlockedEvent.Remove(_unlockedHandle);
  _expansionBlock = nullptr;
}

}  // namespace isle
