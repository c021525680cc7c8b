/*
 * Chooses who grants a bought product and holds the consumer that turns any product into a reward.
 * PurchaseHandler asks ProductConsumers for a consumer and hands it the product with a callback;
 * running that callback reports the grant as done.
 */
#include "src/economy/iap/product_consumers.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/iap/lumo_store_product.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

IProductConsumer* ProductConsumers::GetProductConsumer(const LumoStoreProduct& product) const {
  // The first match wins, so a consumer that accepts everything hides those listed after it.
  for (IProductConsumer* consumer : _productConsumers) {
    if (consumer->CanConsumeProduct(product)) return consumer;
  }
  return nullptr;
}

// One other currency is enough to fail: a wooden chest with 5 Gold goes through the popup.
bool HoldsOnlyTreasureChests(const Reward& reward) {
  return !reward.HasBuildings() && !reward.HasRoads() &&
         reward.Currencies().ContainsOnly({CurrencyType::WoodenTreasureChest, CurrencyType::SilverTreasureChest,
                                           CurrencyType::GoldTreasureChest, CurrencyType::DiamondTreasureChest});
}

GenericProductConsumer::GenericProductConsumer(PopupManager& popupManager,
                                               const BuildingPropertiesList& buildingPropertiesList,
                                               RewardDistributor& rewardDistributor)
    : _popupManager(popupManager), _buildingPropertiesList(buildingPropertiesList), _rewardDistributor(rewardDistributor) {}

void GenericProductConsumer::TryConsumeProduct(const LumoStoreProduct& product, std::function<void()> onConsumed) {
  std::optional<Reward> reward = product.ToReward(_buildingPropertiesList);
  // onConsumed is not called here, so the purchase is neither recorded as granted nor confirmed.
  if (!reward) {
    engine::Log::Error("Product could not be converted to a valid reward: " + product.Identifier);
    return;
  }
  const BuildingObtainSource source = product.GetBuildingObtainSource();
  if (HoldsOnlyTreasureChests(*reward)) {
    _rewardDistributor.AddPendingReward(std::move(*reward), source, CurrenciesEarnedReason::IAP, engine::Decimal::Zero,
                                        FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
    // Runs before this method returns, so the caller must have its own bookkeeping ready before
    // the call.
    if (onConsumed) onConsumed();
    return;
  }
  _popupManager.RequestInActiveSequence(std::make_shared<ReceiveRewardPopupRequest>(
      std::move(*reward), CurrenciesEarnedReason::IAP, source, GameContext::Default,
      BuildingGroupingType::BaseKeyAndAccessory, std::nullopt, nullptr,
      [onConsumed = std::move(onConsumed)](const Reward&) {
        if (onConsumed) onConsumed();
      }));
}

}  // namespace isle
