#include "src/core/special_rewards/special_reward_distributor.h"

#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {

SpecialRewardDistributor::SpecialRewardDistributor(Balance& balance, XPLevel& xpLevel,
                                                   RewardDistributor& rewardDistributor,
                                                   BuildingDistributor& buildingDistributor,
                                                   IRoadUnlocker& roadsManager)
    : _balance(balance),
      _xpLevel(xpLevel),
      _rewardDistributor(rewardDistributor),
      _buildingDistributor(buildingDistributor),
      _roadsManager(roadsManager) {
  _pendingRewardAddedHandle = _rewardDistributor.PendingRewardAddedEvent.Add([this] { DistributeRewards(); });
  DistributeRewards();
  ConvertSpecialCurrencies(_balance.GetCurrentBalance());
  _earnedHandle = _balance.CurrenciesEarnedEvent.Add(
      [this](const Currencies& currencies, CurrenciesEarnedReason) { ConvertSpecialCurrencies(currencies); });
}

SpecialRewardDistributor::~SpecialRewardDistributor() { Release(); }

void SpecialRewardDistributor::Release() {
  if (_released) return;
  _released = true;
  _rewardDistributor.PendingRewardAddedEvent.Remove(_pendingRewardAddedHandle);
  _balance.CurrenciesEarnedEvent.Remove(_earnedHandle);
}

void SpecialRewardDistributor::DistributeRewards() {
  _rewardDistributor.ReceivePendingRewards(_balance, _buildingDistributor, _roadsManager);
}

void SpecialRewardDistributor::ConvertSpecialCurrencies(const Currencies& /*currencies*/) {}

}  // namespace isle
