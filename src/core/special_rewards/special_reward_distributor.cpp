/*
 * Listens to two sources: pending rewards being queued, which it has paid out into the balance,
 * and currencies being earned, which it searches for level currencies to swap for XP. The two
 * chain through the balance, since a paid-out reward can itself contain a level currency.
 */
#include "src/core/special_rewards/special_reward_distributor.h"

#include "engine/base/decimal.h"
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
  // Converts from the whole balance, which covers level currencies left from before as well as
  // those the distribution above has just paid in. The handler added below then only has to look
  // at newly earned amounts.
  ConvertSpecialCurrencies(_balance.GetCurrentBalance());
  _earnedHandle = _balance.CurrenciesEarnedEvent.Add(
      [this](const Currencies& currencies, CurrenciesEarnedReason) { ConvertSpecialCurrencies(currencies); });
}

SpecialRewardDistributor::~SpecialRewardDistributor() { Release(); }

void SpecialRewardDistributor::Release() {
  // The destructor calls this too, so an explicit Release beforehand must leave nothing to remove
  // twice.
  if (_released) return;
  _released = true;
  _rewardDistributor.PendingRewardAddedEvent.Remove(_pendingRewardAddedHandle);
  _balance.CurrenciesEarnedEvent.Remove(_earnedHandle);
}

void SpecialRewardDistributor::DistributeRewards() {
  _rewardDistributor.ReceivePendingRewards(_balance, _buildingDistributor, _roadsManager);
}

void SpecialRewardDistributor::ConvertSpecialCurrencies(const Currencies& currencies) {
  // Chests and cranes wait in the wallet for their managers, which convert what they find at start.
  for (CurrencyType type : {CurrencyType::LevelUp, CurrencyType::LevelPercentage}) {
    const std::int64_t amount = currencies.GetValue(type);
    if (amount <= 0) continue;
    // Spending comes first: if the balance refuses, no XP is granted for a currency that is still
    // there.
    if (!_balance.SpendCurrencies(Currency(type, amount), CurrenciesSpentReason::SpecialReward)) continue;
    engine::Decimal levels(amount);
    // LevelUp counts whole levels and LevelPercentage hundredths of one: 2 LevelUp give 2 levels,
    // 50 LevelPercentage give 0.5.
    if (type == CurrencyType::LevelPercentage) levels /= engine::Decimal(100);
    _balance.EarnCurrencies(Currency::XPCurrency(_xpLevel.ConvertLevelsUpToXP(levels)),
                            CurrenciesEarnedReason::LevelUpCurrency,
                            FlyingCurrenciesData(nullptr, 1, engine::Decimal::One));
  }
}

}  // namespace isle
