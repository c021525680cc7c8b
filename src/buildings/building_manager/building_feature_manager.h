// The game's building feature switches over the balance data's building feature flags.
#pragma once

#include "src/buildings/building_manager/i_building_feature_manager.h"
#include "src/economy/xp_levels/xp_level.h"

namespace isle {

class BuildingFeatureFlagsProperties;
class XPLevel;

class BuildingFeatureManager final : public IBuildingFeatureManager {
 public:
  // flags and xpLevel outlive the manager. The shop call-to-action gameplay features register here once
  // the gameplay features manager exists; the constructor then also takes it, the catalogue, the popup
  // manager and the game state.
  BuildingFeatureManager(const BuildingFeatureFlagsProperties& buildingFeatureFlagsProperties, XPLevel& xpLevel);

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
};

}  // namespace isle
