/*
 * Answers which building actions are switched on and keeps three shop gameplay features registered
 * for as long as the manager is active. The flag queries forward to the balance data on each call,
 * so nothing is cached here; only the demolish check adds a rule of its own. Registration starts
 * in the constructor and ends in Release, which the destructor also runs.
 */
#include "src/buildings/building_manager/building_feature_manager.h"

#include "src/buildings/dependencies/building_feature_flags_properties.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"

namespace isle {

// Members initialise in declaration order, so the level requirement is already built when
// _upgradeFeature receives it. Keep it declared ahead of that feature in the class.
BuildingFeatureManager::BuildingFeatureManager(const BuildingFeatureFlagsProperties& buildingFeatureFlagsProperties,
                                               const IBuildingPropertiesList& buildingPropertiesList,
                                               PopupManager& popupManager, XPLevel& xpLevel, const GameState& gameState,
                                               GameplayFeaturesManager& gameplayFeaturesManager)
    : _buildingFeatureFlagsProperties(buildingFeatureFlagsProperties),
      _upgradeUnlockLevelRequirement(xpLevel, buildingFeatureFlagsProperties.UpgradeUnlockLevel()),
      _gameplayFeaturesManager(&gameplayFeaturesManager),
      _constructionFeature(buildingPropertiesList, popupManager, gameState),
      _profitFeature(buildingPropertiesList, popupManager),
      _upgradeFeature(buildingPropertiesList, popupManager, gameState, _upgradeUnlockLevelRequirement) {
  // Registration waits for the constructor body, when all three features are fully built.
  gameplayFeaturesManager.RegisterFeature(_constructionFeature);
  gameplayFeaturesManager.RegisterFeature(_profitFeature);
  gameplayFeaturesManager.RegisterFeature(_upgradeFeature);
}

// The body runs before the members are destroyed, so the features are still alive while they are
// unregistered.
BuildingFeatureManager::~BuildingFeatureManager() { Release(); }

void BuildingFeatureManager::Release() {
  // A second call returns here, so an explicit Release followed by the destructor unregisters
  // once.
  if (_gameplayFeaturesManager == nullptr) return;
  _gameplayFeaturesManager->UnregisterFeature(_constructionFeature);
  _gameplayFeaturesManager->UnregisterFeature(_profitFeature);
  _gameplayFeaturesManager->UnregisterFeature(_upgradeFeature);
  _gameplayFeaturesManager = nullptr;
}

bool BuildingFeatureManager::DemolishCraneEnabled() const {
  return _buildingFeatureFlagsProperties.DemolishCraneEnabled();
}

bool BuildingFeatureManager::MovableWhileConstructingEnabled() const {
  return _buildingFeatureFlagsProperties.MovableWhileConstructingEnabled();
}

// Returns a const reference to the property rather than a plain bool, so callers can read it but
// not set it through this.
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

// With the flag off, a Decoration still gives true and every other type gives false; the flag is
// not read for decorations.
bool BuildingFeatureManager::IsDemolishEnabled(BuildingType buildingType) const {
  return buildingType == BuildingType::Decoration || _buildingFeatureFlagsProperties.DemolishEnabled();
}

}  // namespace isle
