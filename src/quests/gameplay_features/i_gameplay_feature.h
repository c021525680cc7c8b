// A feature of the game that can give the player currencies: whether it has something to offer now,
// which currencies, and how to lead the player to it. Quests and advice point the player to these.
#pragma once

#include <cstdint>
#include <vector>

#include "src/economy/currencies/currency_type.h"

namespace isle {

class XPLevelRequirement;

enum class GameplayFeatureType : std::int32_t {
  Achievements = 0,
  BuildingConstruction = 1,
  BuildingProfit = 2,
  BuildingUpgrade = 3,
  CurrencyConversion = 4,
  DailyRewards = 5,
  DailyQuests = 6,
  ExpansionChests = 7,
  TreasureChests = 8,
  WheelOfFortune = 9,
  WeeklyChallengesEvent = 10,
  EventIsland_BuildingProfit = 11,
  EventIsland_CurrencyConversion = 12,
  EventIsland_ExpansionChests = 13,
  LEI_BuildingProfit = 14,
  LEI_CurrencyConversion = 15,
  LEI_ExpansionChests = 16,
};

class IGameplayFeature {
 public:
  virtual ~IGameplayFeature() = default;
  virtual isle::GameplayFeatureType GameplayFeatureType() const = 0;
  // Empty while the feature has nothing to offer.
  virtual std::vector<CurrencyType> SupportedCurrencies() const = 0;
  virtual void OnCallToAction() = 0;
};

// A feature that opens only from a level on.
class IGameplayFeatureWithLevelRequirement : public IGameplayFeature {
 public:
  virtual const XPLevelRequirement& LevelRequirement() const = 0;
};

}  // namespace isle
