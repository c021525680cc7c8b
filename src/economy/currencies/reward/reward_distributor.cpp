#include "src/economy/currencies/reward/reward_distributor.h"

#include <utility>

#include "src/citylife/roads/i_road_unlocker.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/currency_extensions.h"
#include "src/economy/currencies/reward/building_distributor.h"

namespace isle {

RewardDistributor::RewardDistributor(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList)
    : _storage(std::move(storage)) {
  for (StorageDictionary& entry : _storage.GetList<StorageDictionary>(PendingRewardsKey)) {
    _pendingRewards.emplace_back(entry, buildingPropertiesList);
  }
}

void RewardDistributor::AddPendingReward(Reward reward, BuildingObtainSource buildingObtainSource,
                                         CurrenciesEarnedReason currenciesEarnedReason, engine::Decimal xpMultiplier,
                                         std::optional<FlyingCurrenciesData> flyingCurrenciesData) {
  _pendingRewards.emplace_back(std::move(reward), buildingObtainSource, currenciesEarnedReason, xpMultiplier,
                               std::move(flyingCurrenciesData));
  StoreQueue();
  PendingRewardAddedEvent.Fire();
}

void RewardDistributor::ReceivePendingRewards(Balance& balance, BuildingDistributor& buildingDistributor,
                                              IRoadUnlocker& roadsManager) {
  // Earning raises the wallet's events, whose handlers may add rewards and so call in again.
  if (_isReceiving) return;
  _isReceiving = true;
  std::vector<PendingReward> waiting;
  try {
    while (!_pendingRewards.empty()) {
      // Off the queue before it is paid, so nothing that runs while it is paid can pay it again.
      PendingReward pending = std::move(_pendingRewards.front());
      _pendingRewards.pop_front();
      if (std::optional<PendingReward> rest = EarnReward(pending, balance, buildingDistributor, roadsManager)) {
        waiting.push_back(std::move(*rest));
      }
    }
  } catch (...) {
    for (PendingReward& rest : waiting) _pendingRewards.push_back(std::move(rest));
    _isReceiving = false;
    StoreQueue();
    throw;
  }
  for (PendingReward& rest : waiting) _pendingRewards.push_back(std::move(rest));
  _isReceiving = false;
  StoreQueue();
}

std::optional<PendingReward> RewardDistributor::EarnReward(const PendingReward& pending, Balance& balance,
                                                           BuildingDistributor& buildingDistributor,
                                                           IRoadUnlocker& roadsManager) {
  const Reward& reward = pending.Reward();
  Currencies currencies = reward.Currencies();
  CurrencyExtensions::RemoveAllUnavailable(currencies, balance);
  currencies = currencies.Multiply(CurrencyType::XP, pending.XpMultiplier());
  balance.EarnCurrencies(currencies, pending.CurrenciesEarnedReason(), pending.FlyingCurrenciesData());

  std::vector<Reward::BuildingRewardPtr> waiting;
  for (const Reward::BuildingRewardPtr& building : reward.Buildings()) {
    if (!buildingDistributor.DistributeBuildingReward(*building, pending.BuildingObtainSource(),
                                                      pending.FlyingCurrenciesData())) {
      waiting.push_back(building);
    }
  }
  for (RoadType road : reward.Roads()) roadsManager.UnlockRoadType(road);
  if (waiting.empty()) return std::nullopt;
  return PendingReward(Reward(Currencies(), std::move(waiting), {}), pending.BuildingObtainSource(),
                       pending.CurrenciesEarnedReason(), pending.XpMultiplier(), std::nullopt);
}

void RewardDistributor::StoreQueue() {
  std::vector<StorageDictionary> entries;
  entries.reserve(_pendingRewards.size());
  for (const PendingReward& pending : _pendingRewards) entries.push_back(pending.Serialize());
  _storage.Set(PendingRewardsKey, entries);
}

StorageDictionary RewardDistributor::Serialize() const { return _storage; }

}  // namespace isle
