/*
 * Answers a reward lookup by finding the store product that matches both category and game product
 * name, then converting it with ToReward.
 */
#include "src/economy/iap/iap_store_product_rewards.h"

#include "src/economy/iap/iap_store.h"
#include "src/economy/iap/lumo_store_product.h"

namespace isle {

IStoreProductRewards::Lookup IAPStoreProductRewards::FindProductReward(StoreProductCategory category,
                                                                      std::string_view gameProductName) const {
  const LumoStoreProduct* product = _store.FindProduct(
      [&](const LumoStoreProduct& candidate) {
        return candidate.Category == category && candidate.GameProductName == gameProductName;
      },
      false);
  if (product == nullptr) return {};
  // A found product whose contents ToReward refuses still answers true.
  return {true, product->ToReward(_buildings)};
}

}  // namespace isle
