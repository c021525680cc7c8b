// A shop pack: the store product normally sold and, optionally, the product sold in its place while
// a live-operations sale covers it. Sale state is read from the live events at each access.
#pragma once

#include <cstddef>

#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/currency_type.h"

namespace isle {

class IDiscountEvent;
class LumoStoreProduct;

// What the bundles ask of the live events.
class IShopSaleQueries {
 public:
  virtual ~IShopSaleQueries() = default;
  // The running sale of the product, or null.
  virtual const IDiscountEvent* ActiveProductSale(const LumoStoreProduct& product) const = 0;
  // The running in-app purchase sale that covers packs of the currency, or null.
  virtual const IDiscountEvent* ActiveCurrencySale(CurrencyType type) const = 0;
};

class ShopProductBundleBase {
 public:
  // saleQueries may be null: nothing is ever on sale then. Products belong to the store's catalogue.
  ShopProductBundleBase(LumoStoreProduct& normalStoreProduct, LumoStoreProduct* saleStoreProduct,
                        const IShopSaleQueries* saleQueries)
      : NormalStoreProduct(&normalStoreProduct), SaleStoreProduct(saleStoreProduct), _saleQueries(saleQueries) {}
  virtual ~ShopProductBundleBase() = default;

  LumoStoreProduct& ActiveProduct() const { return IsOnSale() ? *SaleStoreProduct : *NormalStoreProduct; }
  bool IsOnSale() const { return SaleEvent() != nullptr; }
  const IDiscountEvent* SaleEvent() const;

  LumoStoreProduct* NormalStoreProduct;
  LumoStoreProduct* SaleStoreProduct;

 protected:
  const IShopSaleQueries* _saleQueries;
};

class CurrencyShopProductBundle final : public ShopProductBundleBase {
 public:
  CurrencyShopProductBundle(LumoStoreProduct& normal, LumoStoreProduct* sale, const IShopSaleQueries* saleQueries,
                            std::size_t index, bool isNew)
      : ShopProductBundleBase(normal, sale, saleQueries), Index(index), IsNew(isNew) {}

  // The first currency the normal product gives.
  Currency NormalCurrency() const;
  bool IsCurrencyTypeOnSale() const;

  // The position of the pack's definition, disabled definitions counted.
  std::size_t Index;
  bool IsNew;
};

class ChestShopProductBundle final : public ShopProductBundleBase {
 public:
  using ShopProductBundleBase::ShopProductBundleBase;
};

}  // namespace isle
