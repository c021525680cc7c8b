// Ready-made button views of the screens that sell or offer a rewarded video: a price in one
// currency or a sale price beside the old one, a store product's price that buys it when pressed
// (with the normal price crossed out while a sale product applies), a spinner in place of the content, the watch-video
// button that follows whether a video is ready and explains when it is not, and the small text
// badge on prices and items (sale percentage, multiplier, extra value).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/decimal.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/core/ads/ad_consent_manager.h"
#include "src/economy/iap/iap_store_types.h"
#include "src/gui/purchase_buttons/iap_shop_badge_type.h"
#include "src/gui/visibility/activatable_behaviour.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
}

namespace isle {

class BaseAdsManager;
class ComparisonCurrencyViews;
class Currency;
class CurrencyView;
class IDiscountEvent;
class ILiveOpsEvent;
class LumoStoreProduct;
class PurchaseHandler;
class StoreProduct;
class TextBadge;
struct Purchase;
class LumoButton;
class LumoText;
class PopupManager;
class Tweener;

class CurrencyButton : public engine::Component {
 public:
  void Configure(CurrencyView* currencyView, LumoButton* button) {
    _currencyView = currencyView;
    _button = button;
  }
  void Initialize(const Currency& currency, bool interactable);

 private:
  CurrencyView* _currencyView = nullptr;
  LumoButton* _button = nullptr;
};

class CurrencySaleButton : public engine::Component {
 public:
  void Configure(LumoButton* button, ComparisonCurrencyViews* currencyViews) {
    _button = button;
    _currencyViews = currencyViews;
  }
  void Initialize(const Currency& currentPrice, const Currency& oldPrice, bool interactable);

 private:
  LumoButton* _button = nullptr;
  ComparisonCurrencyViews* _currencyViews = nullptr;
};

class SpinnerButton : public engine::Component {
 public:
  void Configure(engine::GameObject* spinnerRoot, engine::GameObject* contentRoot) {
    _spinnerRoot = spinnerRoot;
    _contentRoot = contentRoot;
  }
  void Toggle(bool showSpinner, bool showContent);

 private:
  engine::GameObject* _spinnerRoot = nullptr;
  engine::GameObject* _contentRoot = nullptr;
};

using PurchaseConsumedDelegate = std::function<void(const Purchase&)>;

// Shows a store product's price as the platform formats it and buys the product when pressed.
class IAPButton : public engine::Component {
 public:
  void Configure(LumoText* priceText) { _priceText = priceText; }
  // The product is the catalogue's, which keeps it for the store's life.
  void Initialize(PurchaseHandler& purchaseHandler, LumoStoreProduct* storeProduct, IapSource iapSource,
                  PurchaseConsumedDelegate purchaseConsumedCallback);

  // Bound to the button's click.
  void OnClicked();

 private:
  LumoText* _priceText = nullptr;
  engine::ObjectRef<PurchaseHandler> _purchaseHandler;
  LumoStoreProduct* _storeProduct = nullptr;
  IapSource _iapSource = IapSource::Unknown;
  PurchaseConsumedDelegate _purchaseCallback;
};

// Buys the sale product while one applies, showing the normal price crossed out and the discount;
// otherwise buys the normal product.
class IAPSaleButton : public engine::Component {
 public:
  void Configure(LumoText* priceText, engine::GameObject* oldPriceRoot, LumoText* oldPriceText, TextBadge* saleBadge) {
    _priceText = priceText;
    _oldPriceRoot = oldPriceRoot;
    _oldPriceText = oldPriceText;
    _saleBadge = saleBadge;
  }
  void Initialize(PurchaseHandler& purchaseHandler, LumoStoreProduct* normalProduct, LumoStoreProduct* saleStoreProduct,
                  bool isOnSale, IapSource iapSource, PurchaseConsumedDelegate purchaseCallback);

  // Bound to the button's click.
  void OnClicked();
  // The product a press buys.
  LumoStoreProduct* StoreProductToBuy() const { return _storeProduct; }

 private:
  LumoText* _priceText = nullptr;
  engine::GameObject* _oldPriceRoot = nullptr;
  LumoText* _oldPriceText = nullptr;
  TextBadge* _saleBadge = nullptr;
  engine::ObjectRef<PurchaseHandler> _purchaseHandler;
  IapSource _iapSource = IapSource::Unknown;
  PurchaseConsumedDelegate _purchaseCallback;
  LumoStoreProduct* _storeProduct = nullptr;
};

// Offers a rewarded video. It stays pressable while no video is ready, to explain why; only the
// owner's own check disables it.
class WatchVideoButton : public ActivatableBehaviour {
 public:
  using TryWatchAdDelegate = std::function<bool()>;

  void Configure(LumoButton* button, engine::GameObject* defaultIcon, engine::GameObject* spinnerIcon) {
    _button = button;
    _defaultIcon = defaultIcon;
    _spinnerIcon = spinnerIcon;
  }
  void Initialize(BaseAdsManager& adsManager, PopupManager& popupManager, TryWatchAdDelegate tryWatchAdCallback,
                  std::function<bool()> secondaryInteractabilityCheck = {});
  // The advertising consent service: whether the player can review the consent, and how.
  void SetAdConsent(std::function<bool()> canManageConsent, std::function<void(PopupManager&)> manageConsent) {
    _canManageConsent = std::move(canManageConsent);
    _manageConsent = std::move(manageConsent);
  }
  void Deinitialize();

  // Bound to the button's click.
  void OnClicked();
  void UpdateLook();

 protected:
  void ShowInternal() override;
  void HideInternal() override { Deinitialize(); }
  void LateUpdate() override;
  void OnDestroy() override { Deinitialize(); }

 private:
  bool IsReady() const;

  LumoButton* _button = nullptr;
  engine::GameObject* _defaultIcon = nullptr;
  engine::GameObject* _spinnerIcon = nullptr;
  BaseAdsManager* _adsManager = nullptr;
  PopupManager* _popupManager = nullptr;
  TryWatchAdDelegate _tryWatchAdCallback;
  std::function<bool()> _secondaryInteractabilityCheck;
  // The game's ad consent gate unless a test gives another.
  std::function<bool()> _canManageConsent = &AdConsentManager::CanManageConsent;
  std::function<void(PopupManager&)> _manageConsent = [](PopupManager& popups) { AdConsentManager::ManageConsent(popups); };
  engine::ObjectRef<LumoButton> _subscribedButton;
  engine::EventHandle _interactableHandle = 0;
  // The ads manager announces nothing, so a shown button looks at its readiness every frame.
  bool _subscribed = false;
  bool _lastReady = false;
};

class TextBadge : public engine::Component {
 public:
  using IapShopBadgeType = isle::IapShopBadgeType;

  void Configure(engine::GameObject* saleBadgeRoot, LumoText* saleBadgeText, Tweener* showTweener, Tweener* scaleTweener) {
    _saleBadgeRoot = saleBadgeRoot;
    _saleBadgeText = saleBadgeText;
    _showTweener = showTweener;
    _scaleTweener = scaleTweener;
  }

  // The discount as a fraction (0.3 for 30 per cent off); 1 or more hides the badge.
  bool TryShowSalePercentage(float percentage, bool animated);
  bool TryShowSalePercentage(const IDiscountEvent& discountEvent, bool animated);
  // The sale product's discount on the normal one, by dollar price, in whole per cent.
  bool TryShowSalePercentage(const StoreProduct* normalStoreProduct, const StoreProduct* saleStoreProduct, bool animated);
  // A sale's discount, or "sale" for an event that lowers no prices.
  void ShowSalePercentage(const ILiveOpsEvent& liveOpsEvent, bool animated);
  // "{0}x" with the multiplier rounded to a whole number.
  void ShowMultiplier(const engine::Decimal& multiplier, bool animated);
  bool TryShowIapBadge(const engine::Decimal& valuePercentage, IapShopBadgeType valueBadgeType, const Currency& currency,
                       const engine::Decimal& lowestValuePerPrice, const engine::Decimal& iapPrice, bool animated);
  void ToggleScaleTweener(bool active);
  void Hide();

 private:
  void Show(const LocalizedString& text, bool animated);

  engine::GameObject* _saleBadgeRoot = nullptr;
  LumoText* _saleBadgeText = nullptr;
  Tweener* _showTweener = nullptr;
  Tweener* _scaleTweener = nullptr;
};

}  // namespace isle
