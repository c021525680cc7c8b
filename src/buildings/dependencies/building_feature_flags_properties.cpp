/*
 * Hands the same section and one key to each property, so a missing key is found while the members
 * are being constructed. The root form only looks up the section and delegates, which keeps a
 * single list of keys for both ways in.
 */
#include "src/buildings/dependencies/building_feature_flags_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

BuildingFeatureFlagsProperties::BuildingFeatureFlagsProperties(const IPropertyDictionaryRoot& root)
    : BuildingFeatureFlagsProperties(root.GetPropertyDictionary(SectionKey)) {}

// The first property that throws ends the construction, so with several bad keys only the first
// one in member order is reported. The keys are written without the section name, since the
// section is already chosen.
BuildingFeatureFlagsProperties::BuildingFeatureFlagsProperties(const IPropertyDictionary& section)
    : _upgradeUnlockLevel(section, "upgradeUnlockLevel"),
      _demolishEnabled(section, "demolishEnabled"),
      _demolishCraneEnabled(section, "demolishCraneEnabled"),
      _movableWhileConstructingEnabled(section, "movableWhileConstructingEnabled"),
      _cashBuildingsForGoldAfterMaxEnabled(section, "cashBuildingsForGoldAfterMaxEnabled"),
      _buildingPropertyPreviewInShop(section, "buildingPropertyPreviewInShop"),
      _decorationsInstantAutoFinishConstruction(section, "decorationsInstantAutoFinishConstruction"),
      _quickBuildEnabled(section, "quickBuildEnabled"),
      _cutTimeInHalfConstructingEnabled(section, "cutTimeInHalfConstructingEnabled"),
      _cutTimeInHalfConstructingPopupEnabled(section, "cutTimeInHalfConstructingPopupEnabled"),
      _cutTimeInHalfUpgradingEnabled(section, "cutTimeInHalfUpgradingEnabled"),
      _cutTimeInHalfUpgradingPopupEnabled(section, "cutTimeInHalfUpgradingPopupEnabled") {}

}  // namespace isle
