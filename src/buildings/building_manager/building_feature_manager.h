// The game's building feature switches over the balance data's building feature flags.
#pragma once

#include <memory>

#include "src/buildings/building_manager/building_gameplay_features.h"
#include "src/buildings/building_manager/i_building_feature_manager.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {

class BuildingFeatureFlagsProperties;
class GameplayFeaturesManager;
class XPLevel;

class BuildingFeatureManager final : public IBuildingFeatureManager {
 public:
  // Everything given outlives the manager. Registers the three shop gameplay features (construction,
  // profit, upgrade, in this order) until Release.
  BuildingFeatureManager(const BuildingFeatureFlagsProperties& buildingFeatureFlagsProperties,
                         const IBuildingPropertiesList& buildingPropertiesList, PopupManager& popupManager,
                         XPLevel& xpLevel, const GameState& gameState, GameplayFeaturesManager& gameplayFeaturesManager);
  BuildingFeatureManager(const BuildingFeatureManager&) = delete;
  BuildingFeatureManager& operator=(const BuildingFeatureManager&) = delete;
  ~BuildingFeatureManager();
  // Takes the gameplay features back; called before the gameplay features manager goes.
  void Release();

  const XPLevelRequirement& UpgradeUnlockLevelRequirement() const override { return _upgradeUnlockLevelRequirement; }
  bool DemolishCraneEnabled() const override;
  bool MovableWhileConstructingEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfConstructingEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfConstructingPopupEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfUpgradingEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfUpgradingPopupEnabled() const override;
  // Decorations can always be demolished.
  bool IsDemolishEnabled(BuildingType buildingType) const override;

 private:
  const BuildingFeatureFlagsProperties& _buildingFeatureFlagsProperties;
  XPLevelRequirement _upgradeUnlockLevelRequirement;
  GameplayFeaturesManager* _gameplayFeaturesManager;  // null once released
  BuildingConstructionFeature _constructionFeature;
  BuildingProfitFeature _profitFeature;
  BuildingUpgradeFeature _upgradeFeature;
};

}  // namespace isle
