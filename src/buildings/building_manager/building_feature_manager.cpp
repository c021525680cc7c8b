#include "src/buildings/building_manager/building_feature_manager.h"

#include "src/buildings/dependencies/building_feature_flags_properties.h"

namespace isle {

BuildingFeatureManager::BuildingFeatureManager(const BuildingFeatureFlagsProperties& buildingFeatureFlagsProperties,
                                               XPLevel& xpLevel)
    : _buildingFeatureFlagsProperties(buildingFeatureFlagsProperties),
      _upgradeUnlockLevelRequirement(xpLevel, buildingFeatureFlagsProperties.UpgradeUnlockLevel()) {}

bool BuildingFeatureManager::DemolishCraneEnabled() const {
  return _buildingFeatureFlagsProperties.DemolishCraneEnabled();
}

bool BuildingFeatureManager::MovableWhileConstructingEnabled() const {
  return _buildingFeatureFlagsProperties.MovableWhileConstructingEnabled();
}

const PersistentProperty<bool>& BuildingFeatureManager::CutTimeInHalfConstructingEnabled() const {
  return _buildingFeatureFlagsProperties.CutTimeInHalfConstructingEnabled();
}

const PersistentProperty<bool>& BuildingFeatureManager::CutTimeInHalfConstructingPopupEnabled() const {
  return _buildingFeatureFlagsProperties.CutTimeInHalfConstructingPopupEnabled();
}

const PersistentProperty<bool>& BuildingFeatureManager::CutTimeInHalfUpgradingEnabled() const {
  return _buildingFeatureFlagsProperties.CutTimeInHalfUpgradingEnabled();
}

const PersistentProperty<bool>& BuildingFeatureManager::CutTimeInHalfUpgradingPopupEnabled() const {
  return _buildingFeatureFlagsProperties.CutTimeInHalfUpgradingPopupEnabled();
}

bool BuildingFeatureManager::IsDemolishEnabled(BuildingType buildingType) const {
  return buildingType == BuildingType::Decoration || _buildingFeatureFlagsProperties.DemolishEnabled();
}

}  // namespace isle
