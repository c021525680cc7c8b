// The balance switches of building features. Every key is required, so a balance file that lacks
// one fails when the game starts rather than when the feature is first used.
#pragma once

#include <cstdint>
#include <string_view>

#include "src/storage/properties/property_dictionary/persistent_property.h"

namespace isle {

// Used only by reference in this header, so declarations are enough.
class IPropertyDictionary;
class IPropertyDictionaryRoot;

// Holds one property for each of the twelve keys, all filled by the constructor. There are no
// setters and the accessors return const references, so callers can only read. An object exists
// only if every key could be read.
class BuildingFeatureFlagsProperties {
 public:
  // Stands before each key in the balance text, as in "buildingFeatureFlags.quickBuildEnabled =
  // true".
  static constexpr std::string_view SectionKey = "buildingFeatureFlags";

  // Throws PropertiesException naming the full key of a missing or malformed switch.
  explicit BuildingFeatureFlagsProperties(const IPropertyDictionaryRoot& root);
  // For callers that already hold the section. An argument that converts equally well to both
  // interfaces needs a cast to choose between the two constructors.
  explicit BuildingFeatureFlagsProperties(const IPropertyDictionary& section);

  // The one number among the switches; its value is read through Value. As with the other
  // accessors, the reference points into this object and must not outlive it.
  const PersistentProperty<std::int32_t>& UpgradeUnlockLevel() const { return _upgradeUnlockLevel; }
  // A bool property can be tested directly as a condition, without naming Value.
  const PersistentProperty<bool>& DemolishEnabled() const { return _demolishEnabled; }
  const PersistentProperty<bool>& DemolishCraneEnabled() const { return _demolishCraneEnabled; }
  const PersistentProperty<bool>& MovableWhileConstructingEnabled() const { return _movableWhileConstructingEnabled; }
  const PersistentProperty<bool>& CashBuildingsForGoldAfterMaxEnabled() const {
    return _cashBuildingsForGoldAfterMaxEnabled;
  }
  const PersistentProperty<bool>& BuildingPropertyPreviewInShop() const { return _buildingPropertyPreviewInShop; }
  const PersistentProperty<bool>& DecorationsInstantAutoFinishConstruction() const {
    return _decorationsInstantAutoFinishConstruction;
  }
  const PersistentProperty<bool>& QuickBuildEnabled() const { return _quickBuildEnabled; }
  const PersistentProperty<bool>& CutTimeInHalfConstructingEnabled() const { return _cutTimeInHalfConstructingEnabled; }
  const PersistentProperty<bool>& CutTimeInHalfConstructingPopupEnabled() const {
    return _cutTimeInHalfConstructingPopupEnabled;
  }
  const PersistentProperty<bool>& CutTimeInHalfUpgradingEnabled() const { return _cutTimeInHalfUpgradingEnabled; }
  const PersistentProperty<bool>& CutTimeInHalfUpgradingPopupEnabled() const {
    return _cutTimeInHalfUpgradingPopupEnabled;
  }

 private:
  // Members are initialised in this order whatever the order of the constructor's list, so it
  // decides which of several missing keys is reported. Keep both in step.
  PersistentProperty<std::int32_t> _upgradeUnlockLevel;
  PersistentProperty<bool> _demolishEnabled;
  PersistentProperty<bool> _demolishCraneEnabled;
  PersistentProperty<bool> _movableWhileConstructingEnabled;
  PersistentProperty<bool> _cashBuildingsForGoldAfterMaxEnabled;
  PersistentProperty<bool> _buildingPropertyPreviewInShop;
  PersistentProperty<bool> _decorationsInstantAutoFinishConstruction;
  PersistentProperty<bool> _quickBuildEnabled;
  PersistentProperty<bool> _cutTimeInHalfConstructingEnabled;
  PersistentProperty<bool> _cutTimeInHalfConstructingPopupEnabled;
  PersistentProperty<bool> _cutTimeInHalfUpgradingEnabled;
  PersistentProperty<bool> _cutTimeInHalfUpgradingPopupEnabled;
};

}  // namespace isle
