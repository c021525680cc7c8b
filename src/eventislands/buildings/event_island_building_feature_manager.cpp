/*
 * Answers which building features are on by asking the event's flag and time-cutting properties at
 * each call, keeping no copies of the switches. Two answers do not depend on the switches alone:
 * the upgrade requirement is a fixed one made here, and decorations bypass the demolish flag.
 */
#include "src/eventislands/buildings/event_island_building_feature_manager.h"

#include "src/economy/xp_levels/xp_level.h"
#include "src/eventislands/properties/event_island_settings_properties.h"

namespace isle {

// Callers expect a requirement object, so one is made for level 0, the lowest level, which holds
// no upgrade back.
EventIslandBuildingFeatureManager::EventIslandBuildingFeatureManager(
    XPLevel& xpLevel, const EventIslandFeatureFlagsProperties& featureFlags,
    const EventIslandCutTimeInHalfProperties& cutTimeInHalf)
    : _featureFlags(featureFlags),
      _cutTimeInHalf(cutTimeInHalf),
      _upgradeUnlockLevelRequirement(std::make_unique<XPLevelRequirement>(xpLevel, 0)) {}

EventIslandBuildingFeatureManager::~EventIslandBuildingFeatureManager() { Release(); }

// Only releases the requirement and does not destroy it, so UpgradeUnlockLevelRequirement() still
// returns a valid reference afterwards. The destructor calls this again, so the requirement's
// Release() has to accept repeated calls.
void EventIslandBuildingFeatureManager::Release() { _upgradeUnlockLevelRequirement->Release(); }

bool EventIslandBuildingFeatureManager::DemolishCraneEnabled() const {
  return _featureFlags.BuildingDemolishCraneEnabled();
}

bool EventIslandBuildingFeatureManager::MovableWhileConstructingEnabled() const {
  return _featureFlags.BuildingMovableWhileConstructingEnabled();
}

// Like the three getters below, it returns the property itself and not its current bool, so a
// caller can keep the reference and read the value later, as long as the time-cutting properties
// live.
const PersistentProperty<bool>& EventIslandBuildingFeatureManager::CutTimeInHalfConstructingEnabled() const {
  return _cutTimeInHalf.ConstructingEnabled();
}

const PersistentProperty<bool>& EventIslandBuildingFeatureManager::CutTimeInHalfConstructingPopupEnabled() const {
  return _cutTimeInHalf.ConstructingPopupEnabled();
}

const PersistentProperty<bool>& EventIslandBuildingFeatureManager::CutTimeInHalfUpgradingEnabled() const {
  return _cutTimeInHalf.UpgradingEnabled();
}

const PersistentProperty<bool>& EventIslandBuildingFeatureManager::CutTimeInHalfUpgradingPopupEnabled() const {
  return _cutTimeInHalf.UpgradingPopupEnabled();
}

bool EventIslandBuildingFeatureManager::IsDemolishEnabled(BuildingType buildingType) const {
  // The type is tested first: a decoration gives true even with the flag off, while any other type
  // follows the flag.
  return buildingType == BuildingType::Decoration || _featureFlags.BuildingDemolishEnabled();
}

}  // namespace isle
