/*
 * Joins the balance data's pack definitions with the store's products into bundles, each a normal
 * product with an optional sale product. The constructor builds both lists at once, and the
 * store's InitializedEvent builds them again until Release. Each build replaces both lists and
 * then fires ShopProductBundlesChangedEvent.
 */
#include "src/economy/shop/shop_manager.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/log.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"

namespace isle {

ShopManager::ShopManager(IAPStore& iapStore, const IShopSaleQueries* saleQueries,
                         const CurrencyIapsProperties& cashIapsProperties,
                         const CurrencyIapsProperties& goldIapsProperties)
    : _cashIapsProperties(cashIapsProperties),
      _goldIapsProperties(goldIapsProperties),
      _iapStore(&iapStore),
      _saleQueries(saleQueries) {
  // The handler captures this, so it must be removed before the manager goes away; the destructor
  // sees to that through Release.
  _initializedHandle = _iapStore->InitializedEvent.Add([this] { BuildBundles(); });
  BuildBundles();
}

void ShopManager::Release() {
  // The null pointer marks a released manager, so the destructor does nothing after an explicit
  // Release.
  if (_iapStore == nullptr) return;
  _iapStore->InitializedEvent.Remove(_initializedHandle);
  _iapStore = nullptr;
}

void ShopManager::BuildBundles() {
  if (_iapStore == nullptr) return;
  const std::vector<LumoStoreProduct*> products = _iapStore->GetProducts(
      [](const LumoStoreProduct& product) {
        return std::find(std::begin(CurrencyCategories), std::end(CurrencyCategories), product.Category) !=
               std::end(CurrencyCategories);
      },
      false);
  _cashBundles = Build(_cashIapsProperties, CurrencyType::Cash, products);
  _goldBundles = Build(_goldIapsProperties, CurrencyType::Gold, products);
  // Fired only after both lists are replaced, so a listener never sees new cash packs beside old
  // gold ones.
  ShopProductBundlesChangedEvent.Fire();
}

std::vector<std::shared_ptr<CurrencyShopProductBundle>> ShopManager::Build(
    const CurrencyIapsProperties& properties, CurrencyType currency,
    const std::vector<LumoStoreProduct*>& products) const {
  std::vector<std::shared_ptr<CurrencyShopProductBundle>> bundles;
  const std::vector<CurrencyIapProperties>& definitions = properties.IapProperties();
  for (std::size_t index = 0; index < definitions.size(); ++index) {
    const CurrencyIapProperties& definition = definitions[index];
    if (!definition.Enabled) continue;
    LumoStoreProduct* normal = nullptr;
    LumoStoreProduct* sale = nullptr;
    for (LumoStoreProduct* product : products) {
      // The pack name alone is not enough: the product must also contain the currency of the list
      // being built.
      if (!product->Currencies.Contains(currency) || product->GameProductName != definition.Identifier) continue;
      // The first match in each category wins; further products with the same name are passed
      // over.
      if (normal == nullptr && product->Category == StoreProductCategory::Shop) normal = product;
      if (sale == nullptr && product->Category == StoreProductCategory::ShopSale) sale = product;
    }
    // A pack needs its normal product, while a missing sale product just leaves sale null.
    if (normal == nullptr) {
      engine::Log::Error(engine::Format("There is no {0} in {1} {2} with {3} '{4}'", "LumoStoreProduct",
                                        "StoreProductCategory", "Shop", "GameProductName", definition.Identifier));
      continue;
    }
    // The index is the position among all definitions, not among the bundles: with the second of
    // three packs disabled, the bundles carry 0 and 2.
    bundles.push_back(std::make_shared<CurrencyShopProductBundle>(*normal, sale, _saleQueries, index, definition.IsNew));
  }
  return bundles;
}

const std::vector<std::shared_ptr<CurrencyShopProductBundle>>& ShopManager::GetShopBundles(CurrencyType type) const {
  static const std::vector<std::shared_ptr<CurrencyShopProductBundle>> kNone;
  if (type == CurrencyType::Cash) return _cashBundles;
  if (type == CurrencyType::Gold) return _goldBundles;
  engine::Log::Error(engine::Format("Can't determine {0} for currency {1}", "CurrencyShopProductBundle",
                                    CurrencyEnumExtensions::ToCurrencyString(type)));
  return kNone;
}

std::shared_ptr<CurrencyShopProductBundle> ShopManager::GetShopBundleForStoreProduct(
    const LumoStoreProduct& product) const {
  for (const auto* list : {&_cashBundles, &_goldBundles}) {
    for (const std::shared_ptr<CurrencyShopProductBundle>& bundle : *list) {
      // Compares addresses, so the caller must pass the store's own product; an equal copy finds
      // nothing. A null sale product never matches.
      if (bundle->NormalStoreProduct == &product || bundle->SaleStoreProduct == &product) return bundle;
    }
  }
  return nullptr;
}

}  // namespace isle
