// The building feature switches a building reads, and the level from which buildings upgrade.
#pragma once

#include "src/buildings/properties/building_enums.h"
#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

class XPLevelRequirement;

class IBuildingFeatureManager {
 public:
  virtual ~IBuildingFeatureManager() = default;

  virtual const XPLevelRequirement& UpgradeUnlockLevelRequirement() const = 0;
  virtual bool DemolishCraneEnabled() const = 0;
  virtual bool MovableWhileConstructingEnabled() const = 0;
  // The switches themselves, so that their holders read the value in force when they need it.
  virtual const PersistentProperty<bool>& CutTimeInHalfConstructingEnabled() const = 0;
  virtual const PersistentProperty<bool>& CutTimeInHalfConstructingPopupEnabled() const = 0;
  virtual const PersistentProperty<bool>& CutTimeInHalfUpgradingEnabled() const = 0;
  virtual const PersistentProperty<bool>& CutTimeInHalfUpgradingPopupEnabled() const = 0;
  virtual bool IsDemolishEnabled(BuildingType buildingType) const = 0;
};

}  // namespace isle
