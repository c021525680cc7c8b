/*
 * Keeps a list of the store's crane products and searches it by name or by crane count. The list
 * is filled at construction and again whenever the store fires InitializedEvent, so a search that
 * finds nothing early on may succeed later. The products are held by plain pointer and are not
 * freed here.
 */
#include "src/buildings/crane_offers/crane_iap_manager.h"

#include <algorithm>

#include "src/buildings/cranes/cranes_properties.h"
#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"

namespace isle {

CraneIAPManager::CraneIAPManager(const CranesProperties& cranesProperties, IAPStore& iapStore)
    : _cranesProperties(cranesProperties), _iapStore(iapStore) {
  UpdateProducts();
  // The handler captures this, so it must be removed before the manager dies; Release does that.
  _initializedHandle = _iapStore.InitializedEvent.Add([this] { UpdateProducts(); });
}

CraneIAPManager::~CraneIAPManager() { Release(); }

void CraneIAPManager::Release() {
  // The destructor calls Release too, so an earlier explicit call must not remove the handle
  // twice.
  if (_released) return;
  _released = true;
  _iapStore.InitializedEvent.Remove(_initializedHandle);
}

void CraneIAPManager::UpdateProducts() {
  _storeProducts = _iapStore.GetProducts(
      [](const LumoStoreProduct& product) { return product.Category == StoreProductCategory::Crane; }, false);
}

LumoStoreProduct* CraneIAPManager::GetProduct(std::string_view gameProductName) const {
  const auto found = std::find_if(_storeProducts.begin(), _storeProducts.end(),
                                  [&](const LumoStoreProduct* product) { return product->GameProductName == gameProductName; });
  return found == _storeProducts.end() ? nullptr : *found;
}

LumoStoreProduct* CraneIAPManager::TryGetDefaultProduct() const {
  return GetProduct(_cranesProperties.BuyIapGameProductName());
}

LumoStoreProduct* CraneIAPManager::GetLowestValueProduct(const LumoStoreProduct* reference) const {
  if (reference == nullptr) return nullptr;
  const std::int64_t cranes = reference->Currencies.GetValue(CurrencyType::Crane);
  if (cranes <= 0) return nullptr;
  // For a reference of 5 cranes at 2 dollars, with others of 5 at 4 dollars and 10 at 6, the 4
  // dollar product wins. The reference itself can be the result when nothing dearer matches, and
  // on equal prices the first in the list stays.
  LumoStoreProduct* dearest = nullptr;
  for (LumoStoreProduct* product : _storeProducts) {
    if (product->Currencies.GetValue(CurrencyType::Crane) != cranes) continue;
    if (dearest == nullptr || dearest->DollarPrice < product->DollarPrice) dearest = product;
  }
  return dearest;
}

}  // namespace isle
