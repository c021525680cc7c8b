// Currency conversion as a feature that gives currencies: the currencies its offers yield.
#pragma once

#include <vector>

#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class CurrencyConversionsProperties;
class XPLevelRequirement;

class CurrencyConversionGameplayFeature final : public IGameplayFeatureWithLevelRequirement {
 public:
  // levelRequirement outlives the feature.
  CurrencyConversionGameplayFeature(isle::GameplayFeatureType type, const CurrencyConversionsProperties& properties,
                                    const XPLevelRequirement& levelRequirement);

  isle::GameplayFeatureType GameplayFeatureType() const override { return _type; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  const XPLevelRequirement& LevelRequirement() const override { return _levelRequirement; }
  // Conversions are started on their buildings; there is nowhere to lead the player.
  void OnCallToAction() override {}

 private:
  isle::GameplayFeatureType _type;
  std::vector<CurrencyType> _supportedCurrencies;
  const XPLevelRequirement& _levelRequirement;
};

}  // namespace isle
