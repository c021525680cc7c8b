/*
 * Runs the trader's deal from opening to purchase. Opening fills three pools of views from the
 * request's offer and shows either the deal or, on a first visit, an empty stage for the greeting
 * that follows once the popup is open. A purchase tap leads to the missing-currency view or to a
 * coroutine that plays the countdown, buys and closes. Closing hands the views back to their pools
 * and clears what belonged to that offer, so the same popup can open again.
 */
#include "src/popups/currencies_trader_popup/currencies_trader_popup.h"

#include <utility>

#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies_trader/currencies_trader.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/currencies_trader_popup/currencies_trader_popup_request.h"
#include "src/services/localization/localization.h"
#include "src/tutorials/characters/character_views.h"

namespace isle {

// Takes the first free view, or makes one when none is free. _items and _inUse run in parallel,
// index for index. The result is null when there is no template or it makes nothing, and callers
// skip that currency.
template <class T>
T* CurrenciesTraderPopup::Pool<T>::Pop(engine::RectTransform& parent) {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (_inUse[i]) continue;
    _inUse[i] = true;
    _items[i]->transform()->SetParent(parent.transform(), false);
    // A reused view may already sit among its siblings; moving it to the end makes the display
    // order follow the order of the calls.
    _items[i]->transform()->SetAsLastSibling();
    _items[i]->gameObject()->SetActive(true);
    return _items[i];
  }
  if (!_make) return nullptr;
  T* made = _make(parent);
  if (made == nullptr) return nullptr;
  _items.push_back(made);
  _inUse.push_back(true);
  return made;
}

// Hides the views but leaves them under their parents, ready for the next Pop.
template <class T>
void CurrenciesTraderPopup::Pool<T>::PushAll() {
  for (std::size_t i = 0; i < _items.size(); ++i) {
    _inUse[i] = false;
    _items[i]->gameObject()->SetActive(false);
  }
}

template <class T>
void CurrenciesTraderPopup::Pool<T>::Release() {
  // The views are part of the popup's own tree, which the engine destroys with it.
  _items.clear();
  _inUse.clear();
}

// Lists the views in the order they were made. PushAll frees them together and Pop takes the
// lowest free index, so this is also the order in which they were handed out.
template <class T>
std::vector<T*> CurrenciesTraderPopup::Pool<T>::Active() const {
  std::vector<T*> active;
  for (std::size_t i = 0; i < _items.size(); ++i) {
    if (_inUse[i]) active.push_back(_items[i]);
  }
  return active;
}

// The pool's members are defined here, while GainViews and MissingViews call Active() inline in
// the header; these instantiations give other source files something to link to.
template class CurrenciesTraderPopup::Pool<CurrencyView>;
template class CurrenciesTraderPopup::Pool<MissingCurrencyView>;

void CurrenciesTraderPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  if (model != nullptr && model->GetGame() != nullptr) {
    _currenciesTrader = &model->GetGame()->CurrenciesTrader();
    _balance = &model->GetGame()->Balance();
  }
  // The pools get their templates from _parts, so SetParts has to come before Initialize.
  _currencyLargePool.SetTemplate(_parts.currencyLargeTemplate);
  _currencySmallPool.SetTemplate(_parts.currencySmallTemplate);
  _currencyMissingPool.SetTemplate(_parts.currencyMissingTemplate);
  if (_parts.speechBalloonView != nullptr) _parts.speechBalloonView->HideInstant();
}

void CurrenciesTraderPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<CurrenciesTraderPopupRequest>(request);
  // With another kind of request, no offer or no wallet, the popup is left unfilled and
  // _currenciesTraderOffer stays unset.
  if (typed == nullptr || typed->CurrentOffer() == nullptr || _balance == nullptr) return;
  _currenciesTraderOffer = typed->CurrentOffer();
  if (_parts.dealTweener != nullptr) _parts.dealTweener->Reset(false);
  // DealRoutine switches the buttons off and leaves them so; this turns them on again for the next
  // offer.
  SetButtonsInteractable(true);
  if (_parts.timerView != nullptr) {
    _parts.timerView->StartTimer(_currenciesTraderOffer->EndTime(), Localization::Key("currenciesTrader.ends_in"), true);
  }

  const Currencies& cost = _currenciesTraderOffer->FromCurrencies();
  for (std::size_t i = 0; i < cost.KeyCount() && _parts.costCurrenciesParent != nullptr; ++i) {
    const Currency currency = cost.GetCurrencyAt(i);
    CurrencyView* view = _currencySmallPool.Pop(*_parts.costCurrenciesParent);
    if (view == nullptr) continue;
    view->Initialize(currency);
    if (auto* amount = view->GetCurrencyComponent<CurrencyAmountView>()) {
      if (LumoText* text = amount->AmountText()) {
        // Each currency is judged alone: with 100 asked and 40 owned it is red even if the others
        // are covered. Black is set explicitly because a pooled view may still be red from an
        // earlier offer.
        text->ApplyStyle(_balance->CanAfford(currency) ? TextStyleType::Default_Black : TextStyleType::Default_Red);
      }
    }
    _animatedCurrencyViews.push_back(view);
  }

  const Currencies& gain = _currenciesTraderOffer->ToCurrencies();
  if (_parts.offeredCurrenciesInsetBackground != nullptr) {
    _parts.offeredCurrenciesInsetBackground->SetActive(gain.KeyCount() > 1);
  }
  for (std::size_t i = 0; i < gain.KeyCount() && _parts.offeredCurrenciesParent != nullptr; ++i) {
    if (CurrencyView* view = _currencyLargePool.Pop(*_parts.offeredCurrenciesParent)) view->Initialize(gain.GetCurrencyAt(i));
  }

  // The shortfalls are worked out now, and OpenMissingView later just shows their container. With
  // 100 asked, owning 40 adds an entry and owning 100 adds none.
  for (std::size_t i = 0; i < cost.KeyCount() && _parts.missingCurrencyContainer != nullptr; ++i) {
    const Currency required = cost.GetCurrencyAt(i);
    const std::int64_t owned = _balance->GetValue(required.Name());
    if (owned >= required.Value()) continue;
    if (MissingCurrencyView* view = _currencyMissingPool.Pop(*_parts.missingCurrencyContainer)) {
      view->Initialize(required, owned);
    }
  }

  // The visited flag is set in OnPopupOpened, after this choice, so a first visitor still gets the
  // greeting.
  if (_currenciesTrader != nullptr && _currenciesTrader->HasVisitedTrader()) {
    OpenDealView();
  } else {
    OpenGreetingsView();
  }
}

// Marks the offer as viewed, which for a first visitor happens only after the greeting has been
// dismissed.
void CurrenciesTraderPopup::OpenDealView() {
  if (_parts.dealView != nullptr) _parts.dealView->SetActive(true);
  if (_parts.missingCurrencyContainer != nullptr) _parts.missingCurrencyContainer->gameObject()->SetActive(false);
  if (_currenciesTraderOffer) _currenciesTraderOffer->SetOfferViewed();
}

void CurrenciesTraderPopup::OpenGreetingsView() {
  if (_parts.dealView != nullptr) _parts.dealView->SetActive(false);
  if (_parts.missingCurrencyContainer != nullptr) _parts.missingCurrencyContainer->gameObject()->SetActive(false);
}

// The balloon's button leads back to the deal through OnContinueToDealClicked.
void CurrenciesTraderPopup::OpenMissingView() {
  if (_parts.dealView != nullptr) _parts.dealView->SetActive(false);
  if (_parts.missingCurrencyContainer != nullptr) _parts.missingCurrencyContainer->gameObject()->SetActive(true);
  if (_parts.speechBalloonView != nullptr) {
    _parts.speechBalloonView->ShowSpeechBalloon(std::nullopt, Localization::Key("currenciesTrader.missingCurrencies"),
                                                Localization::Key("ok"), [this] { OnContinueToDealClicked(); });
  }
}

void CurrenciesTraderPopup::OnPopupOpened() {
  Popup::OnPopupOpened();
  if (_currenciesTrader == nullptr || _currenciesTrader->HasVisitedTrader()) return;
  _currenciesTrader->SetHasVisitedTrader();
  if (_parts.speechBalloonView != nullptr) {
    _parts.speechBalloonView->ShowSpeechBalloon(
        std::nullopt, Localization::Format(Localization::Key("currenciesTrader.greetings"), {Localization::Key("vuza")}),
        Localization::Key("continue_message_simple"), [this] { OnContinueToDealClicked(); });
  }
}

// The trader's offer may have gone while the balloon was up; the popup then closes instead of
// showing a deal that is over.
void CurrenciesTraderPopup::OnContinueToDealClicked() {
  if (_currenciesTrader == nullptr || _currenciesTrader->CurrentOffer() == nullptr) {
    ClosePopupRequest(false);
    return;
  }
  if (_parts.speechBalloonView != nullptr) _parts.speechBalloonView->HideSpeechBalloon();
  OpenDealView();
}

// Taps are ignored while a deal is running or the popup is not open. Whether the wallet covers the
// offer is asked at the tap, not taken from the colours set on opening.
void CurrenciesTraderPopup::OnPurchaseClicked() {
  if (_dealRoutine || !IsOpen()) return;
  if (_currenciesTrader == nullptr || !_currenciesTrader->CanAffordOffer()) {
    OpenMissingView();
    return;
  }
  _dealRoutine = StartCoroutine(DealRoutine());
}

void CurrenciesTraderPopup::SetButtonsInteractable(bool interactable) {
  for (engine::Button* button : _parts.buttons) {
    if (button != nullptr) button->SetInteractable(interactable);
  }
}

engine::Routine CurrenciesTraderPopup::DealRoutine() {
  if (_parts.dealTweener != nullptr) _parts.dealTweener->Play();
  SetButtonsInteractable(false);
  for (CurrencyView* view : _animatedCurrencyViews) {
    if (auto* amount = view->GetCurrencyComponent<AnimatedCurrencyAmountView>()) amount->SetAmount(0);
  }
  // One tick sounds every 0.06 seconds while the tweener plays, so an animation of 0.6 seconds
  // would tick about ten times. Without a tweener the loop is skipped.
  while (_parts.dealTweener != nullptr && _parts.dealTweener->IsPlaying()) {
    AudioManager::PlayClip(Clip::Tick, ClickVolumeScale, 0);
    co_yield engine::WaitForSeconds(ClickDelay);
  }
  // Cleared before closing, because OnPopupClosed stops a routine that is still recorded, and here
  // that would be the one running.
  _dealRoutine.reset();
  AudioManager::PlayClip(Clip::FogHorn, FogHornVolumeScale, FogHornDelay);
  // The offer is held here: the trader lets go of it as it is bought.
  const std::shared_ptr<CurrenciesTraderOffer> offer = _currenciesTraderOffer;
  if (offer) offer->Purchase(nullptr);
  ClosePopupRequest(false);
}

void CurrenciesTraderPopup::OnPopupClose(bool instant) {
  if (_parts.speechBalloonView != nullptr) _parts.speechBalloonView->HideSpeechBalloon();
  Popup::OnPopupClose(instant);
}

// Views go back to the pools here and not in OnPopupClose, so they stay visible while the popup is
// closing.
void CurrenciesTraderPopup::OnPopupClosed() {
  _animatedCurrencyViews.clear();
  _currencyLargePool.PushAll();
  _currencySmallPool.PushAll();
  _currencyMissingPool.PushAll();
  _currenciesTraderOffer.reset();
  if (_parts.speechBalloonView != nullptr) _parts.speechBalloonView->HideInstant();
  // A routine still recorded here has not reached its purchase, so stopping it means nothing is
  // bought.
  if (_dealRoutine) {
    StopCoroutine(*_dealRoutine);
    _dealRoutine.reset();
  }
  if (_parts.timerView != nullptr) _parts.timerView->StopTimer();
  Popup::OnPopupClosed();
}

// The pools forget their pointers without touching the views, and the game's objects are let go
// before the base class finishes.
void CurrenciesTraderPopup::OnDestroy() {
  _currencyLargePool.Release();
  _currencySmallPool.Release();
  _currencyMissingPool.Release();
  _currenciesTrader = nullptr;
  _balance = nullptr;
  Popup::OnDestroy();
}

}  // namespace isle
