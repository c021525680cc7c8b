/*
 * Fills button views with prices, products and video readiness, and carries a press on to a
 * purchase, a video or a popup. Views are wired in two steps: Configure hands over the parts, most
 * of which may be null and are then skipped, and Initialize supplies the data. The store buttons
 * remember the product to buy at Initialize and use it at the press. The video button listens to
 * its LumoButton and polls the ads manager while shown, with both paths ending in UpdateLook. The
 * badge's public methods work out a text, or find there is none, and end in Show or Hide.
 */
#include "src/gui/purchase_buttons/purchase_buttons.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/foundations/tweener/tweener.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/purchase_buttons/watch_video_popups.h"
#include "src/gui/text/lumo_text.h"
#include "src/liveops/events/i_discount_event.h"
#include "src/liveops/events/i_live_ops_event.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

void CurrencyButton::Initialize(const Currency& currency, bool interactable) {
  if (_currencyView != nullptr) _currencyView->Initialize(currency);
  if (_button != nullptr) _button->SetInteractable(interactable);
}

void CurrencySaleButton::Initialize(const Currency& currentPrice, const Currency& oldPrice, bool interactable) {
  if (_currencyViews != nullptr) _currencyViews->Initialize(currentPrice, oldPrice);
  if (_button != nullptr) _button->SetInteractable(interactable);
}

namespace {

// The platform's own text of the price: shown as it stands, never translated.
LocalizedString PriceText(const StoreProduct* product) {
  // Without a product the text is empty rather than left alone, so a view that is initialized
  // again does not keep an earlier price.
  return product != nullptr ? Localization::Literal(product->FormattedPrice) : Localization::LiteralEmpty();
}

}  // namespace

// May run again to switch the product: each call replaces the handler, product, source and
// callback together, so a press never mixes two offers.
void IAPButton::Initialize(PurchaseHandler& purchaseHandler, LumoStoreProduct* storeProduct, IapSource iapSource,
                           PurchaseConsumedDelegate purchaseConsumedCallback) {
  _purchaseHandler = &purchaseHandler;
  _storeProduct = storeProduct;
  _iapSource = iapSource;
  _purchaseCallback = std::move(purchaseConsumedCallback);
  if (_priceText != nullptr) _priceText->SetLocalizedString(PriceText(storeProduct));
}

void IAPButton::OnClicked() {
  PurchaseHandler* handler = _purchaseHandler.get();
  if (handler == nullptr) {
    engine::Log::Error("IAPButton clicked before it was initialized.");
    return;
  }
  // The callback is passed on without being moved from, so the member is still there for a further
  // press.
  handler->InitiatePurchase(_storeProduct, _iapSource, _purchaseCallback);
}

// The product to buy, the prices and the badge all follow the one onSale decision, so what is
// shown matches what a press buys.
void IAPSaleButton::Initialize(PurchaseHandler& purchaseHandler, LumoStoreProduct* normalProduct,
                               LumoStoreProduct* saleStoreProduct, bool isOnSale, IapSource iapSource,
                               PurchaseConsumedDelegate purchaseCallback) {
  _purchaseHandler = &purchaseHandler;
  _iapSource = iapSource;
  _purchaseCallback = std::move(purchaseCallback);
  // A sale needs the flag, two different products and two different dollar prices; 4.99 against
  // 4.99 is shown as a normal offer. The null tests come first because the price comparison
  // dereferences both products.
  const bool onSale = isOnSale && saleStoreProduct != nullptr && normalProduct != nullptr &&
                      saleStoreProduct != normalProduct && normalProduct->DollarPrice != saleStoreProduct->DollarPrice;
  _storeProduct = onSale ? saleStoreProduct : normalProduct;
  if (_oldPriceRoot != nullptr) _oldPriceRoot->SetActive(onSale);
  if (_oldPriceText != nullptr) _oldPriceText->SetLocalizedString(PriceText(normalProduct));
  if (_priceText != nullptr) _priceText->SetLocalizedString(PriceText(_storeProduct));
  if (_saleBadge == nullptr) return;
  if (onSale) {
    _saleBadge->TryShowSalePercentage(normalProduct, saleStoreProduct, false);
  } else {
    _saleBadge->Hide();
  }
}

void IAPSaleButton::OnClicked() {
  PurchaseHandler* handler = _purchaseHandler.get();
  if (handler == nullptr) {
    engine::Log::Error("IAPSaleButton clicked before it was initialized.");
    return;
  }
  handler->InitiatePurchase(_storeProduct, _iapSource, _purchaseCallback);
}

// The two flags are independent: the caller may show both parts, or neither.
void SpinnerButton::Toggle(bool showSpinner, bool showContent) {
  if (_spinnerRoot != nullptr) _spinnerRoot->SetActive(showSpinner);
  if (_contentRoot != nullptr) _contentRoot->SetActive(showContent);
}

void WatchVideoButton::Initialize(BaseAdsManager& adsManager, PopupManager& popupManager,
                                  TryWatchAdDelegate tryWatchAdCallback, std::function<bool()> secondaryInteractabilityCheck) {
  _adsManager = &adsManager;
  _popupManager = &popupManager;
  _tryWatchAdCallback = std::move(tryWatchAdCallback);
  _secondaryInteractabilityCheck = std::move(secondaryInteractabilityCheck);
}

bool WatchVideoButton::IsReady() const { return _adsManager != nullptr && _adsManager->IsReady(); }

void WatchVideoButton::ShowInternal() {
  // Dropping an earlier subscription first means that showing the button twice does not leave two
  // handlers on its event.
  Deinitialize();
  _subscribed = true;
  if (_button != nullptr) {
    _subscribedButton = _button;
    _interactableHandle = _button->InteractableChangedEvent.Add([this](bool) { UpdateLook(); });
  }
  UpdateLook();
}

void WatchVideoButton::Deinitialize() {
  _subscribed = false;
  // Removal goes through the button that was subscribed to, not _button, which Configure may have
  // replaced since. A handle of 0 stands for no subscription, so this can run repeatedly, as it
  // does on hiding and again on destruction.
  if (LumoButton* button = _subscribedButton.get(); button != nullptr && _interactableHandle != 0) {
    button->InteractableChangedEvent.Remove(_interactableHandle);
  }
  _subscribedButton = nullptr;
  _interactableHandle = 0;
}

// Compares readiness alone. When just the answer of the owner's secondary check changes, the owner
// has to call UpdateLook for it to show.
void WatchVideoButton::LateUpdate() {
  if (_subscribed && IsReady() != _lastReady) UpdateLook();
}

void WatchVideoButton::UpdateLook() {
  const bool ready = IsReady();
  // Stored before the button is touched, so LateUpdate stays quiet until readiness changes again.
  _lastReady = ready;
  const bool allowed = _secondaryInteractabilityCheck ? _secondaryInteractabilityCheck() : true;
  if (_defaultIcon != nullptr) _defaultIcon->SetActive(ready);
  if (_spinnerIcon != nullptr) _spinnerIcon->SetActive(!ready);
  if (_button == nullptr) return;
  // Raises the button's event, which looks again and finds nothing to change.
  if (_button->interactable() != allowed) _button->SetInteractable(allowed);
  // Green needs both readiness and permission. With no video ready but the check passed, the
  // button is gray yet still pressable, which lets OnClicked explain the reason.
  _button->SetInteractableStyle(ready && allowed ? ButtonStyleType::RectangleLarge_Green
                                                 : ButtonStyleType::RectangleLarge_Gray);
}

void WatchVideoButton::OnClicked() {
  if (_popupManager == nullptr) return;
  if (IsReady()) {
    // A true result means the callback has taken care of the press. False, or no callback at all,
    // leads to the popup about the failed ad.
    if (_tryWatchAdCallback && _tryWatchAdCallback()) return;
    _popupManager->RequestInActiveSequence(MakeAdFailedToShowPopupRequest());
    return;
  }
  std::function<void()> manageConsent;
  if (_canManageConsent && _canManageConsent() && _manageConsent) {
    // Copies the function and the popup manager's pointer instead of capturing this, so the
    // popup's action does not depend on the button still existing. When consent cannot be managed,
    // the action stays empty.
    manageConsent = [manage = _manageConsent, popupManager = _popupManager] { manage(*popupManager); };
  }
  _popupManager->RequestInActiveSequence(MakeAdNotAvailablePopupRequest(std::move(manageConsent)));
}

void TextBadge::Show(const LocalizedString& text, bool animated) {
  if (_saleBadgeRoot != nullptr) _saleBadgeRoot->SetActive(true);
  if (_saleBadgeText != nullptr) _saleBadgeText->SetLocalizedString(text);
  if (_showTweener == nullptr) return;
  if (animated) {
    _showTweener->PlayFromStart();
  } else {
    _showTweener->StopAndReset(true);
  }
}

void TextBadge::Hide() {
  if (_saleBadgeRoot != nullptr) _saleBadgeRoot->SetActive(false);
  // Both tweeners are stopped here, and Show restarts just the first, so a scale animation has to
  // be switched on again through ToggleScaleTweener after hiding.
  if (_showTweener != nullptr) _showTweener->StopAndReset(false);
  if (_scaleTweener != nullptr) _scaleTweener->StopAndReset(false);
}

bool TextBadge::TryShowSalePercentage(float percentage, bool animated) {
  // Written as a negation so that NaN, which fails every comparison, hides the badge too. A
  // fraction of 0.3 passes and is shown negated, as -30 per cent.
  if (!(percentage < 1)) {
    Hide();
    return false;
  }
  Show(Localization::Percentage(-percentage, 0), animated);
  return true;
}

bool TextBadge::TryShowSalePercentage(const IDiscountEvent& discountEvent, bool animated) {
  // The multiplier is the part still paid: 0.7 becomes a discount of 0.3.
  const engine::Decimal fraction = engine::Decimal::One - discountEvent.DiscountMultiplier();
  return TryShowSalePercentage(static_cast<float>(fraction.ToDouble()), animated);
}

bool TextBadge::TryShowSalePercentage(const StoreProduct* normalStoreProduct, const StoreProduct* saleStoreProduct,
                                      bool animated) {
  // A normal product without a dollar price gives no ratio to show.
  if (normalStoreProduct == nullptr || saleStoreProduct == nullptr || normalStoreProduct == saleStoreProduct ||
      normalStoreProduct->DollarPrice <= engine::Decimal::Zero) {
    Hide();
    return false;
  }
  const engine::Decimal hundred(100);
  // Rounds to whole per cent while still in decimals: 4.99 against 9.99 is 49.95, rounded to 50,
  // so the ratio is 0.5 and the discount 50 per cent. A sale price that rounds to 0 per cent gives
  // a discount of 1, which hides the badge.
  const engine::Decimal ratio =
      engine::Decimal::Round(saleStoreProduct->DollarPrice / normalStoreProduct->DollarPrice * hundred) / hundred;
  return TryShowSalePercentage(static_cast<float>((engine::Decimal::One - ratio).ToDouble()), animated);
}

void TextBadge::ShowSalePercentage(const ILiveOpsEvent& liveOpsEvent, bool animated) {
  // For a discount event the result is final: a discount of 1 or more hides the badge and does not
  // fall back to the "sale" text.
  if (const IDiscountEvent* discount = liveOpsEvent.AsDiscountEvent(); discount != nullptr) {
    TryShowSalePercentage(*discount, animated);
    return;
  }
  Show(Localization::Key("sale"), animated);
}

// Has no hiding case, so a multiplier of 1 or less is displayed as well; the caller decides
// whether it is worth showing.
void TextBadge::ShowMultiplier(const engine::Decimal& multiplier, bool animated) {
  Show(Localization::Float(engine::Decimal::Round(multiplier), 0, false, NumberFormatting::XTimes), animated);
}

// Each case either fills the text or leaves it empty, and the end of the method turns an empty one
// into Hide and false. The value is a ratio to a base of 1, so 1.5 reads as 50 per cent for the
// two "more" types but as 150 per cent for Default.
bool TextBadge::TryShowIapBadge(const engine::Decimal& valuePercentage, IapShopBadgeType valueBadgeType,
                                const Currency& currency, const engine::Decimal& lowestValuePerPrice,
                                const engine::Decimal& iapPrice, bool animated) {
  std::optional<LocalizedString> text;
  switch (valueBadgeType) {
    case IapShopBadgeType::CircleMore:
    case IapShopBadgeType::FlagMore: {
      const engine::Decimal extra = valuePercentage - engine::Decimal::One;
      if (extra > engine::Decimal::Zero) text = Localization::Percentage(static_cast<float>(extra.ToDouble()), 0);
      break;
    }
    case IapShopBadgeType::FlagFree: {
      try {
        // The price is rounded before multiplying: at 100 per unit of price, 4.99 counts as 5 and
        // pays for 500, so a pack of 650 shows 150 free. Less than 1 free leaves the text empty.
        const engine::Decimal paid = engine::Decimal::Round(lowestValuePerPrice * engine::Decimal::Round(iapPrice));
        const engine::Decimal free = engine::Decimal(currency.Value()) - paid;
        if (free >= engine::Decimal::One) text = Localization::Integer(free);
      } catch (const std::exception&) {
        // Beyond the decimal range: no honest amount to show.
      }
      break;
    }
    default:
      // Reached by numbers outside the enum, such as 3. This label must stay directly above
      // Default for the fallthrough to give them its treatment.
      engine::Log::ErrorFormat("Invalid {0}: '{1}'. Fallback to {2}", "IapShopBadgeType",
                               static_cast<int>(valueBadgeType), "Default");
      [[fallthrough]];
    case IapShopBadgeType::Default:
      if (valuePercentage > engine::Decimal::One) {
        text = Localization::Percentage(static_cast<float>(valuePercentage.ToDouble()), 0);
      }
      break;
  }
  if (!text) {
    Hide();
    return false;
  }
  Show(*text, animated);
  return true;
}

// Leaves the badge's visibility alone; it just starts or stops the scale animation.
void TextBadge::ToggleScaleTweener(bool active) {
  if (_scaleTweener == nullptr) return;
  if (active) {
    _scaleTweener->PlayFromStart();
  } else {
    _scaleTweener->StopAndReset(false);
  }
}

}  // namespace isle
