// The balance data of key deals: when they unlock, how many there are, how often they renew and
// what a renewal costs, which buildings may be picked and how far their prices vary.
#pragma once

#include <cstdint>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currency.h"
#include "src/foundations/utilities/range.h"

namespace isle {

class IPropertyDictionaryRoot;

class KeyDealsProperties {
 public:
  static constexpr std::string_view DictionaryKey = "keyDeals";

  // Throws PropertiesException for a missing or malformed key.
  explicit KeyDealsProperties(const IPropertyDictionaryRoot& root);
  KeyDealsProperties(std::int32_t unlockLevel, Currency refreshCost, std::int32_t refreshTimeSeconds,
                     std::int32_t maxLevelsHigherCashBuilding, std::int32_t maxLevelsHigherGoldBuilding,
                     std::int32_t amount, Range<engine::Decimal> priceModifierRange);

  std::int32_t UnlockLevel() const { return _unlockLevel; }
  const Currency& RefreshCost() const { return _refreshCost; }
  std::int32_t RefreshTimeSeconds() const { return _refreshTimeSeconds; }
  std::int32_t MaxLevelsHigherCashBuilding() const { return _maxLevelsHigherCashBuilding; }
  std::int32_t MaxLevelsHigherGoldBuilding() const { return _maxLevelsHigherGoldBuilding; }
  std::int32_t Amount() const { return _amount; }
  const Range<engine::Decimal>& PriceModifierRange() const { return _priceModifierRange; }

 private:
  std::int32_t _unlockLevel;
  Currency _refreshCost;
  std::int32_t _refreshTimeSeconds;
  std::int32_t _maxLevelsHigherCashBuilding;
  std::int32_t _maxLevelsHigherGoldBuilding;
  std::int32_t _amount;
  Range<engine::Decimal> _priceModifierRange;
};

}  // namespace isle
