// The consumers of bought products, in the order they are asked; the first that accepts a product
// grants it. GenericProductConsumer, last, takes every product: its buildings, roads and currencies.
#pragma once

#include <functional>
#include <vector>

#include "src/economy/iap/i_product_consumer.h"

namespace isle {

class BuildingPropertiesList;
class PopupManager;
class Reward;
class RewardDistributor;

class ProductConsumers {
 public:
  // The consumers outlive this list.
  explicit ProductConsumers(std::vector<IProductConsumer*> productConsumers)
      : _productConsumers(std::move(productConsumers)) {}

  IProductConsumer* GetProductConsumer(const LumoStoreProduct& product) const;

 private:
  std::vector<IProductConsumer*> _productConsumers;
};

class GenericProductConsumer final : public IProductConsumer {
 public:
  GenericProductConsumer(PopupManager& popupManager, const BuildingPropertiesList& buildingPropertiesList,
                         RewardDistributor& rewardDistributor);

  bool CanConsumeProduct(const LumoStoreProduct&) const override { return true; }
  // Treasure chests alone go to the reward distributor at once; anything else waits until the
  // player collects the receive-reward popup.
  void TryConsumeProduct(const LumoStoreProduct& product, std::function<void()> onConsumed) override;

 private:
  PopupManager& _popupManager;
  const BuildingPropertiesList& _buildingPropertiesList;
  RewardDistributor& _rewardDistributor;
};

// No buildings, no roads and no currency but treasure chests (or none at all).
bool HoldsOnlyTreasureChests(const Reward& reward);

}  // namespace isle
