// The in-app store's products as rewards: what a gift naming a store product grants is what buying
// that product grants.
#pragma once

#include <string_view>

#include "src/economy/iap/i_store_product_rewards.h"

namespace isle {

class BuildingPropertiesList;
class IAPStore;

class IAPStoreProductRewards final : public IStoreProductRewards {
 public:
  // Both outlive it.
  IAPStoreProductRewards(const IAPStore& store, const BuildingPropertiesList& buildings)
      : _store(store), _buildings(buildings) {}

  // The cheapest available product of the category with that game product name.
  Lookup FindProductReward(StoreProductCategory category, std::string_view gameProductName) const override;

 private:
  const IAPStore& _store;
  const BuildingPropertiesList& _buildings;
};

}  // namespace isle
