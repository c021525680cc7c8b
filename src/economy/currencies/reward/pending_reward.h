// A reward waiting to be handed out, with why it was earned (for analytics) and where its buildings
// came from (for the warehouse). The flying-currency data is not saved.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/decimal.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/flying_currencies_data.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class IBuildingPropertiesList;

class PendingReward : public IStorable {
 public:
  static constexpr std::string_view RewardKey = "Reward";
  static constexpr std::string_view WarehouseSourceKey = "WarehouseSource";
  static constexpr std::string_view CurrenciesEarnedReasonKey = "CurrenciesEarnedReason";
  static constexpr std::string_view XpMultiplierKey = "XpMultiplier";

  PendingReward(isle::Reward reward, isle::BuildingObtainSource buildingObtainSource,
                isle::CurrenciesEarnedReason currenciesEarnedReason, engine::Decimal xpMultiplier,
                std::optional<isle::FlyingCurrenciesData> flyingCurrenciesData);
  // Missing keys read as an empty reward, Unknown, Unknown and 1.
  PendingReward(StorageDictionary storage, const IBuildingPropertiesList& buildingPropertiesList);

  const isle::Reward& Reward() const { return _reward; }
  isle::BuildingObtainSource BuildingObtainSource() const { return _buildingObtainSource; }
  isle::CurrenciesEarnedReason CurrenciesEarnedReason() const { return _currenciesEarnedReason; }
  const engine::Decimal& XpMultiplier() const { return _xpMultiplier; }
  const std::optional<isle::FlyingCurrenciesData>& FlyingCurrenciesData() const { return _flyingCurrenciesData; }

  StorageDictionary Serialize() const override;

 private:
  StorageDictionary _storage;
  isle::Reward _reward;
  isle::BuildingObtainSource _buildingObtainSource;
  isle::CurrenciesEarnedReason _currenciesEarnedReason;
  engine::Decimal _xpMultiplier;
  std::optional<isle::FlyingCurrenciesData> _flyingCurrenciesData;
};

}  // namespace isle
