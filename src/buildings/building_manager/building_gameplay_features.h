// The three ways buildings give currencies, each leading the player to the shop: building, collecting
// profit and upgrading. Quests and advice point to them.
#pragma once

#include <vector>

#include "src/quests/gameplay_features/i_gameplay_feature.h"

namespace isle {

class GameState;
class IBuildingPropertiesList;
class PopupManager;

class BuildingConstructionFeature final : public IGameplayFeature {
 public:
  // All three outlive the feature.
  BuildingConstructionFeature(const IBuildingPropertiesList& buildings, PopupManager& popupManager,
                              const GameState& gameState);
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::BuildingConstruction; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  // The shop on the tab of the city's lowest stat.
  void OnCallToAction() override;

 private:
  PopupManager& _popupManager;
  const GameState& _gameState;
  std::vector<CurrencyType> _supportedCurrencies;
};

class BuildingProfitFeature final : public IGameplayFeature {
 public:
  BuildingProfitFeature(const IBuildingPropertiesList& buildings, PopupManager& popupManager);
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::BuildingProfit; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  // The shop on its commercial tab.
  void OnCallToAction() override;

 private:
  PopupManager& _popupManager;
  std::vector<CurrencyType> _supportedCurrencies;
};

class BuildingUpgradeFeature final : public IGameplayFeatureWithLevelRequirement {
 public:
  BuildingUpgradeFeature(const IBuildingPropertiesList& buildings, PopupManager& popupManager,
                         const GameState& gameState, const XPLevelRequirement& levelRequirement);
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::BuildingUpgrade; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  const XPLevelRequirement& LevelRequirement() const override { return _levelRequirement; }
  // The shop on the tab of the city's lowest stat.
  void OnCallToAction() override;

 private:
  PopupManager& _popupManager;
  const GameState& _gameState;
  const XPLevelRequirement& _levelRequirement;
  std::vector<CurrencyType> _supportedCurrencies;
};

}  // namespace isle
