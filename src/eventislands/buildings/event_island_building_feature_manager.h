// Which building features an event island offers, from the event's own switches: upgrades are never
// level-locked there, and decorations can always be demolished.
#pragma once

#include <memory>

#include "src/buildings/building_manager/i_building_feature_manager.h"

namespace isle {

class EventIslandCutTimeInHalfProperties;
class EventIslandFeatureFlagsProperties;
class XPLevel;

class EventIslandBuildingFeatureManager final : public IBuildingFeatureManager {
 public:
  // Every argument outlives the manager.
  EventIslandBuildingFeatureManager(XPLevel& xpLevel, const EventIslandFeatureFlagsProperties& featureFlags,
                                    const EventIslandCutTimeInHalfProperties& cutTimeInHalf);
  ~EventIslandBuildingFeatureManager() override;

  const XPLevelRequirement& UpgradeUnlockLevelRequirement() const override { return *_upgradeUnlockLevelRequirement; }
  bool DemolishCraneEnabled() const override;
  bool MovableWhileConstructingEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfConstructingEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfConstructingPopupEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfUpgradingEnabled() const override;
  const PersistentProperty<bool>& CutTimeInHalfUpgradingPopupEnabled() const override;
  bool IsDemolishEnabled(BuildingType buildingType) const override;

  void Release();

 private:
  const EventIslandFeatureFlagsProperties& _featureFlags;
  const EventIslandCutTimeInHalfProperties& _cutTimeInHalf;
  std::unique_ptr<XPLevelRequirement> _upgradeUnlockLevelRequirement;
};

}  // namespace isle
