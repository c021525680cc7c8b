/*
 * Looks up the sale of a shop pack, by its product or by its currency type; without the queries
 * object neither is on sale.
 */
#include "src/economy/shop/shop_product_bundle.h"

#include "src/economy/iap/lumo_store_product.h"

namespace isle {

const IDiscountEvent* ShopProductBundleBase::SaleEvent() const {
  // A non-null event implies a sale product, which ActiveProduct relies on when it dereferences
  // it.
  if (SaleStoreProduct == nullptr || _saleQueries == nullptr) return nullptr;
  return _saleQueries->ActiveProductSale(*SaleStoreProduct);
}

Currency CurrencyShopProductBundle::NormalCurrency() const { return NormalStoreProduct->Currencies.GetCurrencyAt(0); }

bool CurrencyShopProductBundle::IsCurrencyTypeOnSale() const {
  return _saleQueries != nullptr && _saleQueries->ActiveCurrencySale(NormalCurrency().ToCurrencyType()) != nullptr;
}

}  // namespace isle
