/*
 * Presents one crane purchase in a frame and passes the news of its completion to the owner's
 * callback. Initialize drops the earlier state, prefers the current offer, falls back to the
 * default product and hides the frame if there is neither. An offer reports through its awarded
 * event, the default product straight from the store button; both end in OnCranesPurchased.
 * Deinitialize removes the event subscription and so has to run while the offer still exists;
 * Forget is for when it does not.
 */
#include "src/buildings/cranes/views/crane_iap_frame_view.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/buildings/crane_offers/crane_iap_manager.h"
#include "src/buildings/crane_offers/crane_offer.h"
#include "src/buildings/crane_offers/crane_offer_manager.h"
#include "src/core/game_stats/game_stats.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/iap/purchase.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"

namespace isle {

namespace {

void SetActive(engine::GameObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

}  // namespace

// Can be called again without a Deinitialize in between, since it starts with one; otherwise an
// older subscription to an offer would be left behind. With neither offer nor product the callback
// is not stored.
void CraneIAPFrameView::Initialize(PurchaseHandler* purchaseHandler, CraneIAPManager& craneIAPManager,
                                   CraneOfferManager& craneOfferManager, Balance& /*balance*/, GameStats& gameStats,
                                   std::function<void()> cranePurchasedCallback) {
  Deinitialize();
  if (CraneOffer* offer = craneOfferManager.CraneOffer()) {
    gameObject()->SetActive(true);
    _cranePurchasedCallback = std::move(cranePurchasedCallback);
    PresentOffer(*offer, purchaseHandler);
    return;
  }
  LumoStoreProduct* product = craneIAPManager.TryGetDefaultProduct();
  if (product == nullptr) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  _cranePurchasedCallback = std::move(cranePurchasedCallback);
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(CurrencyType::Crane, true);
  if (_parts.currencyView != nullptr) {
    _parts.currencyView->Initialize(CurrencyType::Crane, product->Currencies.GetValue(CurrencyType::Crane));
  }
  SetActive(_parts.iapButtonRoot, true);
  SetActive(_parts.currencyButtonRoot, false);
  if (_parts.iapSaleButton != nullptr && purchaseHandler != nullptr) {
    // Without a cheaper crane product there is no normal price to cross out.
    LumoStoreProduct* normal = craneIAPManager.GetLowestValueProduct(product);
    _parts.iapSaleButton->Initialize(*purchaseHandler, normal, product, true, IapSource::CraneHire,
                                     [this](const Purchase&) { OnCranesPurchased(); });
  }
  gameStats.IAPViewed();
}

void CraneIAPFrameView::PresentOffer(CraneOffer& offer, PurchaseHandler* purchaseHandler) {
  // The offer is kept along with the handle because Deinitialize needs both to unsubscribe.
  _craneOffer = &offer;
  _awardedHandle = offer.OfferAwardedEvent.Add([this] { OnCranesPurchased(); });
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(CurrencyType::Crane, true);
  if (_parts.currencyView != nullptr) _parts.currencyView->Initialize(CurrencyType::Crane, offer.Cranes());
  // The concrete type of the offer selects the button. A wallet-price click comes in through
  // OnCurrencyButtonClicked, whereas a store purchase has to award the offer itself.
  if (auto* currencyOffer = dynamic_cast<CraneOfferCurrency*>(&offer)) {
    SetActive(_parts.currencyButtonRoot, true);
    SetActive(_parts.iapButtonRoot, false);
    if (_parts.currencyButton != nullptr) _parts.currencyButton->Initialize(currencyOffer->Price(), true);
  } else if (auto* iapOffer = dynamic_cast<CraneOfferIAP*>(&offer)) {
    SetActive(_parts.iapButtonRoot, true);
    SetActive(_parts.currencyButtonRoot, false);
    if (_parts.iapSaleButton != nullptr && purchaseHandler != nullptr) {
      // Awarding raises the awarded event, which tells the owner.
      _parts.iapSaleButton->Initialize(*purchaseHandler, iapOffer->LowestValueProduct(), iapOffer->Product(), true,
                                       IapSource::CraneOffer, [iapOffer](const Purchase&) { iapOffer->AwardOffer(); });
    }
  } else {
    engine::Log::Error(std::string("Unknown CraneOffer implementation: ") + typeid(offer).name());
    SetActive(_parts.iapButtonRoot, false);
    SetActive(_parts.currencyButtonRoot, false);
  }
  // Reached for an unknown kind of offer too, although that one shows no button.
  offer.ViewOffer();
}

void CraneIAPFrameView::OnCurrencyButtonClicked() {
  // With the default product _craneOffer is null, the cast gives null as well and the click does
  // nothing. The owner is not told here; that is left to the awarded event.
  if (auto* currencyOffer = dynamic_cast<CraneOfferCurrency*>(_craneOffer)) currencyOffer->PurchaseOffer();
}

// The callback moves to a local and the member is cleared before the call, because the callback
// can close the popup, whose Deinitialize resets that same member. A second report, such as
// another purchase from the same button, then finds nothing to call.
void CraneIAPFrameView::OnCranesPurchased() {
  std::function<void()> callback = std::move(_cranePurchasedCallback);
  _cranePurchasedCallback = nullptr;
  if (callback) callback();
}

void CraneIAPFrameView::Deinitialize() {
  if (_craneOffer != nullptr && _awardedHandle != 0) _craneOffer->OfferAwardedEvent.Remove(_awardedHandle);
  _awardedHandle = 0;
  _craneOffer = nullptr;
  _cranePurchasedCallback = nullptr;
}

}  // namespace isle
