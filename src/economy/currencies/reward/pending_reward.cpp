/*
 * Holds a reward together with the details needed to hand it out later, and converts it to and
 * from a storage map. Serialize writes the same four keys that the loading constructor reads.
 */
#include "src/economy/currencies/reward/pending_reward.h"

#include <cstdint>
#include <utility>

namespace isle {

PendingReward::PendingReward(isle::Reward reward, isle::BuildingObtainSource buildingObtainSource,
                             isle::CurrenciesEarnedReason currenciesEarnedReason, engine::Decimal xpMultiplier,
                             std::optional<isle::FlyingCurrenciesData> flyingCurrenciesData)
    : _reward(std::move(reward)),
      _buildingObtainSource(buildingObtainSource),
      _currenciesEarnedReason(currenciesEarnedReason),
      _xpMultiplier(xpMultiplier),
      _flyingCurrenciesData(std::move(flyingCurrenciesData)) {}

// _storage is declared first and therefore initialized first; the other members read from it,
// since the parameter has been moved from. Moving its declaration below theirs would break
// loading.
PendingReward::PendingReward(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList)
    : _storage(std::move(storage)),
      _reward(_storage.GetStorageDict(RewardKey), buildingPropertiesList),
      _buildingObtainSource(_storage.GetEnum(WarehouseSourceKey, isle::BuildingObtainSource::Unknown)),
      _currenciesEarnedReason(_storage.GetEnum(CurrenciesEarnedReasonKey, isle::CurrenciesEarnedReason::Unknown)),
      _xpMultiplier(_storage.Get<engine::Decimal>(XpMultiplierKey, engine::Decimal::One)) {}

StorageDictionary PendingReward::Serialize() const {
  // Starting from the map the reward was loaded from keeps any other keys in it, while the four
  // known ones are overwritten.
  StorageDictionary storage = _storage;
  storage.Set(RewardKey, static_cast<const IStorable*>(&_reward));
  storage.SetEnum(WarehouseSourceKey, _buildingObtainSource);
  storage.SetEnum(CurrenciesEarnedReasonKey, _currenciesEarnedReason);
  storage.Set(XpMultiplierKey, _xpMultiplier);
  return storage;
}

}  // namespace isle
