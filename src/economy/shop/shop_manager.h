// The shop's gold and cash packs, built from the balance data's pack definitions and the in-app
// store's products, and built again whenever the store has initialised. Nothing is saved.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "src/economy/currencies/currency_type.h"
#include "src/economy/iap/store_product_category.h"
#include "src/economy/shop/currency_iap_properties.h"
#include "src/economy/shop/shop_product_bundle.h"

namespace isle {

class IAPStore;
class LumoStoreProduct;

class ShopManager {
 public:
  static constexpr StoreProductCategory CurrencyCategories[] = {StoreProductCategory::Shop,
                                                                StoreProductCategory::ShopSale};

  // saleQueries may be null (no sales). Everything given outlives the manager.
  ShopManager(IAPStore& iapStore, const IShopSaleQueries* saleQueries, const CurrencyIapsProperties& cashIapsProperties,
              const CurrencyIapsProperties& goldIapsProperties);
  ~ShopManager() { Release(); }
  ShopManager(const ShopManager&) = delete;
  ShopManager& operator=(const ShopManager&) = delete;

  // Each rebuild makes new bundles: holders refresh on ShopProductBundlesChangedEvent.
  const std::vector<std::shared_ptr<CurrencyShopProductBundle>>& CashBundles() const { return _cashBundles; }
  const std::vector<std::shared_ptr<CurrencyShopProductBundle>>& GoldBundles() const { return _goldBundles; }
  // Empty, with an error, for a currency the shop does not sell.
  const std::vector<std::shared_ptr<CurrencyShopProductBundle>>& GetShopBundles(CurrencyType type) const;
  std::shared_ptr<CurrencyShopProductBundle> GetShopBundleForStoreProduct(const LumoStoreProduct& product) const;
  void Release();

  engine::Event<> ShopProductBundlesChangedEvent;

 private:
  void BuildBundles();
  std::vector<std::shared_ptr<CurrencyShopProductBundle>> Build(const CurrencyIapsProperties& properties,
                                                                CurrencyType currency,
                                                                const std::vector<LumoStoreProduct*>& products) const;

  const CurrencyIapsProperties& _cashIapsProperties;
  const CurrencyIapsProperties& _goldIapsProperties;
  IAPStore* _iapStore;
  const IShopSaleQueries* _saleQueries;
  std::vector<std::shared_ptr<CurrencyShopProductBundle>> _cashBundles;
  std::vector<std::shared_ptr<CurrencyShopProductBundle>> _goldBundles;
  engine::EventHandle _initializedHandle = 0;
};

}  // namespace isle
