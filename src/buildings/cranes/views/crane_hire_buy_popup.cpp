/*
 * Fills the hire-or-buy dialog from a request and reports at most one outcome. Opening stores the
 * request's two callbacks, picks title, style and timer by whether there is an offer, and sets up
 * the store frame, whose visibility then decides where the hire part stands. Hiring and buying
 * both go through Finish, which closes the popup and calls success with the hire cost or with
 * Currency::Invalid; the close button calls cancel instead. Both paths empty the two callbacks
 * before calling one.
 */
#include "src/buildings/cranes/views/crane_hire_buy_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/buildings/crane_offers/crane_offer.h"
#include "src/buildings/crane_offers/crane_offer_manager.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/cranes/cranes_properties.h"
#include "src/buildings/cranes/views/crane_iap_frame_view.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/currency.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/text/lumo_text.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/popups/popup_views/popup_window.h"
#include "src/services/localization/localization.h"

namespace isle {

// Without a model or game the pointers stay null, and later steps check for that: the store frame
// is not set up, no hire price is shown and a hire click does nothing.
void CraneHireBuyPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  if (Game* game = model != nullptr ? model->GetGame() : nullptr) {
    _balance = &game->Balance();
    _craneIAPManager = &game->CraneIAPManager();
    _gameStats = &game->GameStats();
    _cranesProperties = &game->Properties().CranesProperties();
    _craneOfferManager = &game->CraneOfferManager();
  }
  _purchaseHandler = popupViewModel.purchaseHandler;
  // The game's managers are let go with the popup manager. The handle is zeroed so that OnDestroy
  // does not unsubscribe again, and the frame gets Forget rather than Deinitialize, which would
  // still call into the offer.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    _releasedHandle = 0;
    _craneIAPManager = nullptr;
    _craneOfferManager = nullptr;
    if (_parts.craneHireBuyFrameView != nullptr) _parts.craneHireBuyFrameView->Forget();
  });
}

void CraneHireBuyPopup::OnDestroy() {
  if (_releasedHandle != 0 && GetPopupManager() != nullptr) GetPopupManager()->ReleasedEvent.Remove(_releasedHandle);
  _releasedHandle = 0;
  ToggleableInteractionPopup::OnDestroy();
}

void CraneHireBuyPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  auto typed = GetRequest<CraneHireBuyPopupRequest>();
  _onSuccess = typed->OnSuccess();
  _onCancel = typed->OnCancel();
  const bool canHire = typed->CanHireCrane();
  CraneOffer* offer = _craneOfferManager != nullptr ? _craneOfferManager->CraneOffer() : nullptr;

  LocalizedString header = Localization::Key("build");
  // The offer title wins. Without an offer, a request that does not allow hiring asks for one
  // extra crane, and one that does keeps the build title.
  if (offer != nullptr) {
    header = Localization::Key("limited_time_offer");
  } else if (!canHire) {
    header = Localization::Format(Localization::Key("buy_extra_constructor"),
                                  {CurrencySpriteAssetCollection::GetLocalization(CurrencyType::Crane, std::int64_t{1})});
  }
  if (_parts.popupWindow != nullptr) {
    _parts.popupWindow->ApplyStyle(offer != nullptr ? PopupWindowStyleType::Fancy_Orange
                                                    : PopupWindowStyleType::Rounded_White);
    _parts.popupWindow->SetTitle(header);
  } else if (_parts.headerText != nullptr) {
    _parts.headerText->SetLocalizedString(header);
  }
  if (_parts.timerView != nullptr) {
    if (offer != nullptr) {
      _parts.timerView->gameObject()->SetActive(true);
      _parts.timerView->StartTimer(offer->EndDateTime(), true);
    } else {
      _parts.timerView->StopTimer();
      _parts.timerView->gameObject()->SetActive(false);
    }
  }
  if (_parts.descriptionText != nullptr) {
    _parts.descriptionText->gameObject()->SetActive(canHire);
    if (canHire) {
      const LocalizedString cranes = CurrencySpriteAssetCollection::GetLocalization(CurrencyType::Crane, std::int64_t{2});
      _parts.descriptionText->SetLocalizedString(
          Localization::Concat({Localization::Format(Localization::Key("all_constructors_are_occupied"), {cranes}),
                                Localization::Literal("\n"),
                                Localization::Format(Localization::Key("need_more_constructors_to_finish_construction"),
                                                     {cranes})}));
    }
  }
  // Both managers are set together with _balance and _gameStats, so checking them also covers the
  // two dereferences.
  if (_parts.craneHireBuyFrameView != nullptr && _craneIAPManager != nullptr && _craneOfferManager != nullptr) {
    _parts.craneHireBuyFrameView->Initialize(_purchaseHandler, *_craneIAPManager, *_craneOfferManager, *_balance,
                                             *_gameStats, [this] { OnCranePurchased(); });
  }
  if (_parts.bottomContent != nullptr) {
    _parts.bottomContent->SetActive(canHire);
    // Read only after the frame's Initialize, which switches the frame off when there is nothing
    // to sell. With an offset of 175 the hire part stands at x 175 beside the frame and at 0
    // without it; y is kept.
    const bool frameShown = _parts.craneHireBuyFrameView != nullptr &&
                            _parts.craneHireBuyFrameView->gameObject()->activeSelf();
    if (auto* rect = _parts.bottomContent->GetComponent<engine::RectTransform>()) {
      rect->SetAnchoredPosition({frameShown ? _parts.hireOffsetWithFrame : 0, rect->anchoredPosition().y});
    }
  }
  if (canHire && _parts.hireCurrencyView != nullptr && _cranesProperties != nullptr) {
    _parts.hireCurrencyView->Initialize(_cranesProperties->HireCost());
  }
}

void CraneHireBuyPopup::OnHireClicked() {
  if (!IsOpen() || !Interactable() || _cranesProperties == nullptr) return;
  // A second click while the popup is still closing stops at the check above.
  SetInteractable(false);
  Finish(_cranesProperties->HireCost());
}

void CraneHireBuyPopup::OnCranePurchased() { Finish(Currency::Invalid); }

void CraneHireBuyPopup::Finish(const Currency& currency) {
  // Taken out of the member before closing, because OnPopupClosed clears both callbacks and the
  // success call would be lost.
  ICraneManager::CraneAvailableAction onSuccess = std::move(_onSuccess);
  _onSuccess = nullptr;
  _onCancel = nullptr;
  if (IsOpen()) ClosePopupRequest();
  if (onSuccess) onSuccess(currency);
}

// As in Finish, the callback moves to a local before the base class handles the close. Success is
// dropped as well, so a purchase that completes later reports nothing.
void CraneHireBuyPopup::OnHandleCloseClicked() {
  std::function<void()> onCancel = std::move(_onCancel);
  _onCancel = nullptr;
  _onSuccess = nullptr;
  ToggleableInteractionPopup::OnHandleCloseClicked();
  if (onCancel) onCancel();
}

// Callbacks still set here are dropped without a call, so a popup closed by other means than
// hiring, buying or the close button gives no answer.
void CraneHireBuyPopup::OnPopupClosed() {
  if (_parts.craneHireBuyFrameView != nullptr) _parts.craneHireBuyFrameView->Deinitialize();
  if (_parts.timerView != nullptr) _parts.timerView->StopTimer();
  _onSuccess = nullptr;
  _onCancel = nullptr;
  ToggleableInteractionPopup::OnPopupClosed();
}

}  // namespace isle
