// The shop's gold and cash tabs: a row of store-product cards, one per pack the shop manager offers
// for the currency, in balance order. A card shows the pack's picture and name, its amount, the
// store's price on its purchase button, a new badge, a banner chosen by its place in the list and a
// badge comparing its amount per unit of price with the first pack's.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/core/component.h"
#include "src/economy/currencies/currency_type.h"
#include "src/gui/text/font_size.h"
#include "src/popups/shop_popup/shop_popup.h"
#include "src/services/localization/localized_string.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace isle {

class LiveOpsEventQuery;

class CurrencyAmountStrikethroughView;
class CurrencyAmountView;
class CurrencyShopProductBundle;
class FrameViewBase;
class GameStats;
class IAPButton;
class IapFramesProperties;
class LumoStoreProduct;
class LumoText;
class ShopManager;
class TextBadge;

class IapBannerView : public engine::Component {
 public:
  void Configure(engine::GameObject* bannerRoot, LumoText* bannerText) {
    _bannerRoot = bannerRoot;
    _bannerText = bannerText;
  }
  // Best value wins when both hold.
  void Initialize(bool showBestValue, bool showPopularChoice);
  void Initialize(bool show, const LocalizedString& text);

 private:
  engine::GameObject* _bannerRoot = nullptr;
  LumoText* _bannerText = nullptr;
};

class CurrencyIapShopItemView : public engine::Component {
 public:
  struct Parts {
    engine::Image* frameImage = nullptr;
    FrameViewBase* frameView = nullptr;
    engine::Image* icon = nullptr;
    IapBannerView* bannerView = nullptr;
    engine::GameObject* newBadge = nullptr;
    // The highlight behind the pack while its own sale runs.
    engine::GameObject* salesParticles = nullptr;
    CurrencyAmountView* amountView = nullptr;
    CurrencyAmountStrikethroughView* oldAmountView = nullptr;
    TextBadge* badgeView = nullptr;
    LumoText* nameText = nullptr;
    IAPButton* iapButton = nullptr;
  };
  void SetParts(const Parts& parts) { _parts = parts; }
  const Parts& GetParts() const { return _parts; }

  // purchaseHandler may be null (a scene that sells nothing): the button then buys nothing.
  void Initialize(GameStats& gameStats, std::shared_ptr<CurrencyShopProductBundle> productBundle,
                  const IapFramesProperties& iapFramesProperties, PurchaseHandler* purchaseHandler,
                  const engine::Decimal& lowestAmountPerPrice, FontSize maxFontSize);
  void SetVisible(bool visible);
  // Bound to the card.
  void OnItemClicked();

  LumoStoreProduct* CurrentStoreProduct() const { return _currentStoreProduct; }

 private:
  void UpdateVisuals();

  Parts _parts;
  GameStats* _gameStats = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  std::shared_ptr<CurrencyShopProductBundle> _productBundle;
  const IapFramesProperties* _iapFramesProperties = nullptr;
  engine::Decimal _lowestAmountPerPrice;
  LumoStoreProduct* _currentStoreProduct = nullptr;
  bool _isOnSale = false;
  bool _areOthersOnSale = false;
};

class ShopPopupCurrencyIAPContent : public ShopPopupContentBase {
 public:
  // Builds one fresh card under the parent.
  using ItemTemplate = std::function<CurrencyIapShopItemView*(engine::Transform& parent)>;

  void Configure(ItemTemplate itemTemplate, engine::RectTransform* currencyIAPParent, engine::ScrollRect* scrollView) {
    _currencyIapItemTemplate = std::move(itemTemplate);
    _currencyIAPParent = currencyIAPParent;
    _scrollView = scrollView;
  }

  void Initialize(const ShopPopupContentDependencies& dependencies) override;
  void SetVisible(bool visible) override;

  const std::vector<CurrencyIapShopItemView*>& Items() const { return _currencyIAPShopItems; }

  // The amount of the product's first currency per whole unit of its price (the local price, or the
  // dollar price without one); 0 for a price below one half.
  static engine::Decimal GetAmountPerPrice(const LumoStoreProduct& product);
  static engine::Decimal GetAmountPerPrice(std::int64_t amount, const engine::Decimal& price);
  // 1 unless both are above 0.
  static engine::Decimal CalculateValuePercentage(const engine::Decimal& amountPerPrice, const engine::Decimal& lowest);

 protected:
  void OnDestroy() override;

 private:
  void UpdateIAPItems();

  ItemTemplate _currencyIapItemTemplate;
  engine::RectTransform* _currencyIAPParent = nullptr;
  engine::ScrollRect* _scrollView = nullptr;
  FontSize _maxFontSize = FontSize::Size36;
  GameStats* _gameStats = nullptr;
  const IapFramesProperties* _iapFramesProperties = nullptr;
  ShopManager* _shopManager = nullptr;
  PurchaseHandler* _purchaseHandler = nullptr;
  LiveOpsEventQuery* _saleEventQuery = nullptr;
  std::vector<CurrencyIapShopItemView*> _currencyIAPShopItems;
  engine::EventHandle _bundlesChangedHandle = 0;
};

}  // namespace isle
