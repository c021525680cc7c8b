/*
 * Sells currency packs in a shop tab: one card per bundle of the tab's currency, each with its
 * amount, price button, banner and value badge. The content builds the cards when it is
 * initialized and rebuilds them all when the shop manager reports changed bundles. Building a card
 * only stores its data; making it visible picks the active product, reads the sale state and
 * paints it. The badge compares the currency bought per unit of price with a baseline taken from
 * the first bundle, which the content hands to each card.
 */
#include "src/popups/shop_popup/shop_currency_content.h"

#include "src/liveops/event_managers/i_live_ops_event_query_manager.h"
#include "src/liveops/event_managers/live_ops_event_query.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/properties_root/properties.h"
#include "src/economy/currencies/currencies.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/economy/iap/purchase_handler.h"
#include "src/economy/shop/shop_enum_extensions.h"
#include "src/economy/shop/shop_manager.h"
#include "src/economy/shop/shop_product_bundle.h"
#include "src/gui/currency_views/currency_views.h"
#include "src/gui/frames/frame_views.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"
#include "src/gui/text/lumo_text.h"
#include "src/popups/popup_views/popup_scroll_list.h"
#include "src/popups/shop_popup/iap_frames_properties.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Uses the dollar price when the product's own price is zero or less. The result refers into the
// product and is valid only as long as the product is.
const engine::Decimal& PriceOf(const LumoStoreProduct& product) {
  return product.Price > engine::Decimal::Zero ? product.Price : product.DollarPrice;
}

std::optional<Currency> FirstCurrency(const LumoStoreProduct& product) {
  // The count is checked before entry 0 is read; further currencies in the product are ignored by
  // the card.
  if (product.Currencies.KeyCount() == 0) return std::nullopt;
  return product.Currencies.GetCurrencyAt(0);
}

const char* FramePicture(CurrencyType type) {
  // Every type other than Cash gets the gold frame.
  return type == CurrencyType::Cash ? "ui/frames/Currency_Cash" : "ui/frames/Currency_Gold";
}

}  // namespace

// --- banner ---

void IapBannerView::Initialize(bool showBestValue, bool showPopularChoice) {
  // Best value takes precedence when both flags are set, since there is room for one text.
  if (showBestValue) {
    Initialize(true, Localization::Key("iap.best_value"));
  } else if (showPopularChoice) {
    Initialize(true, Localization::Key("iap.popular_choice"));
  } else {
    Initialize(false, Localization::LiteralEmpty());
  }
}

void IapBannerView::Initialize(bool show, const LocalizedString& text) {
  if (_bannerRoot != nullptr) _bannerRoot->SetActive(show);
  if (_bannerText != nullptr) _bannerText->SetLocalizedString(text);
}

// --- card ---

void CurrencyIapShopItemView::Initialize(GameStats& gameStats, std::shared_ptr<CurrencyShopProductBundle> productBundle,
                                         const IapFramesProperties& iapFramesProperties, PurchaseHandler* purchaseHandler,
                                         const engine::Decimal& lowestAmountPerPrice, FontSize maxFontSize) {
  // Nothing about the product is painted here; that waits for SetVisible. The stats and frame
  // properties are kept by address, so they must outlive the card.
  _gameStats = &gameStats;
  _productBundle = std::move(productBundle);
  _iapFramesProperties = &iapFramesProperties;
  _purchaseHandler = purchaseHandler;
  _lowestAmountPerPrice = lowestAmountPerPrice;
  if (_parts.amountView != nullptr && _parts.amountView->AmountText() != nullptr) {
    _parts.amountView->AmountText()->ApplyFontSize(maxFontSize);
  }
  if (_parts.newBadge != nullptr) _parts.newBadge->SetActive(_productBundle != nullptr && _productBundle->IsNew);
}

void CurrencyIapShopItemView::SetVisible(bool visible) {
  gameObject()->SetActive(visible);
  if (!visible || _productBundle == nullptr) return;
  // Read again on each show, so a sale that began or ended while the card was hidden is picked up.
  // The product must be set before UpdateVisuals, which dereferences it unchecked.
  _currentStoreProduct = &_productBundle->ActiveProduct();
  _isOnSale = _productBundle->IsOnSale();
  _areOthersOnSale = _productBundle->IsCurrencyTypeOnSale();
  UpdateVisuals();
  // Counts one view per card per show, so rebuilding the cards while the tab is open counts them
  // again.
  if (_currentStoreProduct != nullptr && _gameStats != nullptr) _gameStats->IAPViewed();
}

void CurrencyIapShopItemView::UpdateVisuals() {
  const LumoStoreProduct& product = *_currentStoreProduct;
  const std::optional<Currency> first = FirstCurrency(product);
  // A product without currency leaves the card's parts as they were.
  if (!first) return;
  const Currency& currency = *first;
  const CurrencyType currencyType = currency.ToCurrencyType();
  const int index = static_cast<int>(_productBundle->Index);
  // How many times the baseline this product gives: 1200 for a price of 9.99 is 120 per unit, and
  // against a baseline of 100 the value is 1.2.
  const engine::Decimal value = ShopPopupCurrencyIAPContent::CalculateValuePercentage(
      ShopPopupCurrencyIAPContent::GetAmountPerPrice(product), _lowestAmountPerPrice);
  const engine::Decimal& iapPrice = PriceOf(product);

  if (_parts.frameImage != nullptr) _parts.frameImage->SetSprite(engine::SpriteLibrary::Load(FramePicture(currencyType)));
  if (_parts.frameView != nullptr) _parts.frameView->ApplyStyle(currencyType, true);
  if (_parts.icon != nullptr) _parts.icon->SetSprite(CurrencySpriteAssetCollection::GetCurrencyPackSprite(currency, index));
  if (_parts.nameText != nullptr) {
    _parts.nameText->SetLocalizedString(CurrencySpriteAssetCollection::GetCurrencyPackLocalization(currencyType, index));
  }
  if (_parts.amountView != nullptr) _parts.amountView->Initialize(currency);
  if (_parts.oldAmountView != nullptr) {
    // During a sale this is the bundle's normal amount; otherwise it equals the current amount, so
    // the two views agree.
    const Currency old = _isOnSale ? _productBundle->NormalCurrency() : currency;
    _parts.oldAmountView->Initialize(old.ToCurrencyType(), old.Value());
  }
  const CurrencyIapFrameProperties& frames = _iapFramesProperties->CurrencyIapFrameProperties;
  if (_parts.bannerView != nullptr) {
    _parts.bannerView->Initialize(index == frames.BestValueBannerIndex, index == frames.PopularChoiceBannerIndex);
  }
  if (_parts.iapButton != nullptr && _purchaseHandler != nullptr) {
    _parts.iapButton->Initialize(*_purchaseHandler, _currentStoreProduct, IapSource::ShopPopup, {});
  }
  if (_parts.salesParticles != nullptr) _parts.salesParticles->SetActive(_isOnSale);
  if (_parts.badgeView == nullptr) return;
  // A card on sale qualifies only if its currency type is on sale as well; a card at its normal
  // price qualifies unless its index is 0. So index 3 without a sale can show a badge, while index
  // 0 without a sale cannot.
  const bool eligible = (_isOnSale && _areOthersOnSale) || (!_isOnSale && index != 0);
  if (eligible && frames.ShowValueBadge) {
    _parts.badgeView->TryShowIapBadge(value, frames.ValueBadgeType, currency, _lowestAmountPerPrice, iapPrice, false);
    // The scale animation runs only if the badge is really active on screen, parents included.
    _parts.badgeView->ToggleScaleTweener(_parts.badgeView->gameObject()->activeInHierarchy());
  } else {
    _parts.badgeView->Hide();
  }
}

void CurrencyIapShopItemView::OnItemClicked() {
  if (_purchaseHandler != nullptr && _currentStoreProduct != nullptr) {
    // Buys the product chosen at the latest show, the same one the price button was given.
    _purchaseHandler->InitiatePurchase(_currentStoreProduct, IapSource::ShopPopup, {});
  }
}

// --- content ---

engine::Decimal ShopPopupCurrencyIAPContent::GetAmountPerPrice(const LumoStoreProduct& product) {
  const std::optional<Currency> first = FirstCurrency(product);
  // A product without currency counts as an amount of 0, which gives 0 per price.
  return GetAmountPerPrice(first ? first->Value() : 0, PriceOf(product));
}

engine::Decimal ShopPopupCurrencyIAPContent::GetAmountPerPrice(std::int64_t amount, const engine::Decimal& price) {
  // Prices are rounded to whole units, so 4.99 counts as 5 and 500 coins give 100 per unit. Halves
  // go to the even neighbour: 2.5 becomes 2, and 0.5 becomes 0.
  const engine::Decimal whole = engine::Decimal::Round(price, 0, engine::MidpointRounding::ToEven);
  // Guards the division below: a price that rounds to 0 yields 0, which CalculateValuePercentage
  // reads as no usable figure.
  if (whole <= engine::Decimal::Zero) return engine::Decimal::Zero;
  return engine::Decimal(amount) / whole;
}

engine::Decimal ShopPopupCurrencyIAPContent::CalculateValuePercentage(const engine::Decimal& amountPerPrice,
                                                                      const engine::Decimal& lowest) {
  // The result is a ratio, not a number out of 100. If either side is zero it falls back to 1, the
  // same value as the baseline.
  if (amountPerPrice > engine::Decimal::Zero && lowest > engine::Decimal::Zero) return amountPerPrice / lowest;
  return engine::Decimal::One;
}

void ShopPopupCurrencyIAPContent::Initialize(const ShopPopupContentDependencies& dependencies) {
  ShopPopupContentBase::Initialize(dependencies);
  if (dependencies.Game == nullptr) return;
  _gameStats = &dependencies.Game->GameStats();
  _iapFramesProperties = &dependencies.Game->Properties().IapFramesProperties();
  _shopManager = &dependencies.Game->ShopManager();
  _purchaseHandler = dependencies.PurchaseHandler;
  _saleEventQuery =
      dependencies.Game->LiveOpsEventQueryManager().GetCurrencySaleQuery(ShopEnumExtensions::ToCurrencyType(ShopMenuTab()));
  // The callback captures this and is removed in OnDestroy. The event covers later changes only,
  // so the first set of cards is built directly below, after the stats and frame properties it
  // dereferences have been set.
  _bundlesChangedHandle = _shopManager->ShopProductBundlesChangedEvent.Add([this] { UpdateIAPItems(); });
  UpdateIAPItems();
}

void ShopPopupCurrencyIAPContent::UpdateIAPItems() {
  // Old cards go before the checks, so the list ends up empty if the template, parent or manager
  // is not set.
  for (CurrencyIapShopItemView* item : _currencyIAPShopItems) engine::Destroy(item->gameObject());
  _currencyIAPShopItems.clear();
  if (_shopManager == nullptr || !_currencyIapItemTemplate || _currencyIAPParent == nullptr) return;
  const auto& bundles = _shopManager->GetShopBundles(ShopEnumExtensions::ToCurrencyType(ShopMenuTab()));
  // The first bundle's normal product sets the baseline, so a sale on it does not shift the other
  // cards' values. No search for the smallest figure is made; the bundles' order decides.
  const engine::Decimal lowest =
      bundles.empty() ? engine::Decimal::Zero : GetAmountPerPrice(*bundles.front()->NormalStoreProduct);
  for (const auto& bundle : bundles) {
    CurrencyIapShopItemView* item = _currencyIapItemTemplate(*_currencyIAPParent->transform());
    item->Initialize(*_gameStats, bundle, *_iapFramesProperties, _purchaseHandler, lowest, _maxFontSize);
    _currencyIAPShopItems.push_back(item);
  }
  // Cards rebuilt while the tab is open are painted at once; otherwise they are switched off until
  // SetVisible.
  for (CurrencyIapShopItemView* item : _currencyIAPShopItems) item->SetVisible(IsVisible());
}

void ShopPopupCurrencyIAPContent::SetVisible(bool visible) {
  // Taken before the base call so that the old and new states can be compared below.
  const bool wasVisible = IsVisible();
  ShopPopupContentBase::SetVisible(visible);
  for (CurrencyIapShopItemView* item : _currencyIAPShopItems) item->SetVisible(visible);
  if (visible) SetActiveSaleEvent(_saleEventQuery != nullptr ? _saleEventQuery->SharedActiveEvent() : nullptr);
  // Only a change from hidden to shown rewinds the list; a repeated show keeps the player's scroll
  // position.
  if (visible && !wasVisible && _scrollView != nullptr) popup_layout::ScrollToReadingStart(*_scrollView, _currencyIAPParent);
}

void ShopPopupCurrencyIAPContent::OnDestroy() {
  // Without this the event would still call into the destroyed content. Resetting the handle and
  // the pointer makes a second call harmless.
  if (_shopManager != nullptr && _bundlesChangedHandle != 0) _shopManager->ShopProductBundlesChangedEvent.Remove(_bundlesChangedHandle);
  _bundlesChangedHandle = 0;
  _shopManager = nullptr;
}

}  // namespace isle
