// What the reward parser asks of the in-app store: the reward of an available product, found by its
// category and game product name. Without a store (a parser made alone) no product is found.
#pragma once

#include <optional>
#include <string_view>

#include "src/economy/currencies/reward/reward.h"
#include "src/economy/iap/store_product_category.h"

namespace isle {

class IStoreProductRewards {
 public:
  struct Lookup {
    bool Found = false;
    // None for a product whose contents do not convert into a reward.
    std::optional<isle::Reward> Reward;
  };

  virtual ~IStoreProductRewards() = default;
  virtual Lookup FindProductReward(StoreProductCategory category, std::string_view gameProductName) const = 0;
};

}  // namespace isle
