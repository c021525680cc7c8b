/*
 * Follows one starter pack from opening until it stops being the active one. Opening takes the
 * pack from the request, starts the timer and the store button, subscribes to the manager's change
 * event and then calls the event's handler by hand, so the first fill and later changes share one
 * path. The handler either rebuilds the currency views or asks to close. Closing and destruction
 * both unsubscribe, which may be repeated.
 */
#include "src/popups/starter_pack_popup/starter_pack_popup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "src/core/game/game.h"
#include "src/core/model/model.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/starter_pack/starter_pack.h"
#include "src/economy/starter_pack/starter_pack_manager.h"
#include "src/economy/starter_pack/starter_pack_popup_request.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/timers/timer_views.h"
#include "src/popups/popup_views/popup_view_model.h"
#include "src/services/localization/localization.h"

namespace isle {

void StarterPackPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  Popup::Initialize(popupManager, model, popupViewModel);
  _purchaseHandler = popupViewModel.purchaseHandler;
  if (model != nullptr && model->GetGame() != nullptr) _starterPackManager = &model->GetGame()->StarterPackManager();
}

void StarterPackPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  auto typed = std::dynamic_pointer_cast<StarterPackPopupRequest>(request);
  // Without a matching request, a pack and a manager, nothing is started or subscribed.
  if (typed == nullptr || typed->StarterPack() == nullptr || _starterPackManager == nullptr) return;
  _starterPack = typed->StarterPack();
  if (_parts.timerView != nullptr) {
    _parts.timerView->StartTimer(_starterPack->EndTime(), Localization::Key("starter_pack_ends_in"), true);
  }
  if (_parts.iapSaleButton != nullptr && _purchaseHandler != nullptr) {
    _parts.iapSaleButton->Initialize(*_purchaseHandler, _starterPack->StoreProductFullPrice(),
                                     _starterPack->StoreProduct(), true, IapSource::StarterPackPopup, {});
  }
  // A second opening without a close would overwrite the handle, and the earlier handler could
  // then no longer be removed.
  Unsubscribe();
  _changedHandle = _starterPackManager->ActiveStarterPackChangedEvent.Add(
      [this](const std::shared_ptr<StarterPack>& pack) { OnActiveStarterPackChanged(pack); });
  _managerGuard = _starterPackManager->Guard();
  OnActiveStarterPackChanged(_starterPackManager->ActiveStarterPack());
}

void StarterPackPopup::OnActiveStarterPackChanged(const std::shared_ptr<StarterPack>& pack) {
  // Packs are compared by pointer, so another object closes the popup even if its contents are
  // equal.
  if (pack == nullptr || pack != _starterPack) {
    if (IsOpen()) ClosePopupRequest(false);
    return;
  }
  // Repeated news of the same pack replaces the views instead of doubling them.
  ClearCurrencies();
  const LumoStoreProduct* product = pack->StoreProduct();
  if (product == nullptr || _parts.currencyViewRoot == nullptr || !_parts.currencyViewTemplate) return;
  for (std::size_t i = 0; i < product->Currencies.KeyCount(); ++i) {
    CurrencyView* view = _parts.currencyViewTemplate(*_parts.currencyViewRoot);
    if (view == nullptr) continue;
    view->Initialize(product->Currencies.GetCurrencyAt(i));
    _currencyViews.push_back(view);
  }
}

void StarterPackPopup::ClearCurrencies() {
  for (CurrencyView* view : _currencyViews) engine::Destroy(view->gameObject());
  _currencyViews.clear();
}

void StarterPackPopup::OnPopupClosed() {
  Popup::OnPopupClosed();
  ClearCurrencies();
  if (_parts.timerView != nullptr) _parts.timerView->StopTimer();
  Unsubscribe();
  _starterPack = nullptr;
}

void StarterPackPopup::Unsubscribe() {
  // The guard is tested before the raw manager pointer is used, and resetting it below makes a
  // second call do nothing.
  if (_managerGuard && _starterPackManager != nullptr) {
    _starterPackManager->ActiveStarterPackChangedEvent.Remove(_changedHandle);
  }
  _managerGuard = engine::LifeGuard();
}

void StarterPackPopup::OnDestroy() {
  Popup::OnDestroy();
  // Must run before the pointer is cleared, since Unsubscribe needs it to reach the event.
  Unsubscribe();
  _starterPackManager = nullptr;
}

}  // namespace isle
