// Finds the crane store products of the store: for the offers, and for the ordinary crane store frame
// of the hire-or-buy popup.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace isle {

class CranesProperties;
class IAPStore;
class LumoStoreProduct;

class CraneIAPManager {
 public:
  // Both outlive the manager.
  CraneIAPManager(const CranesProperties& cranesProperties, IAPStore& iapStore);
  ~CraneIAPManager();
  CraneIAPManager(const CraneIAPManager&) = delete;
  CraneIAPManager& operator=(const CraneIAPManager&) = delete;

  // Available crane products; empty until the store has products.
  const std::vector<LumoStoreProduct*>& StoreProducts() const { return _storeProducts; }
  // Null when no crane product has that game product name.
  LumoStoreProduct* GetProduct(std::string_view gameProductName) const;
  // The product the hire-or-buy popup sells; null when the store has none.
  LumoStoreProduct* TryGetDefaultProduct() const;
  // Among the products holding as many cranes as the reference, the dearest in dollars: the normal
  // price shown crossed out beside it. Null without a reference or when it holds no crane.
  LumoStoreProduct* GetLowestValueProduct(const LumoStoreProduct* reference) const;

  void Release();

 private:
  void UpdateProducts();

  const CranesProperties& _cranesProperties;
  IAPStore& _iapStore;
  std::vector<LumoStoreProduct*> _storeProducts;
  engine::EventHandle _initializedHandle = 0;
  bool _released = false;
};

}  // namespace isle
