// The building feature switches and a short level table, as balance text, for the building services:
// upgrades from level 4, every switch on but the two that open the speed-up popup, levels 0 to 6.
#pragma once

#include <memory>
#include <string>

#include "src/buildings/dependencies/building_feature_flags_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle::testing {

// The members depend on their order: root parses the text first, flags and xpLevels read from it,
// and xpLevels also takes multipliers.
struct BuildingSwitches {
  static constexpr std::int32_t UpgradeUnlockLevel = 4;
  // The XP needed for level 6, the last entry of the thresholds in Text().
  static constexpr std::int64_t MaxXP = 700;

  // Static, so it can supply the text for root before any member is set.
  static std::string Text() {
    std::string text = "buildingFeatureFlags.upgradeUnlockLevel = " + std::to_string(UpgradeUnlockLevel) + "\n";
    for (const char* on : {"demolishEnabled", "demolishCraneEnabled", "movableWhileConstructingEnabled",
                           "cashBuildingsForGoldAfterMaxEnabled", "buildingPropertyPreviewInShop",
                           "decorationsInstantAutoFinishConstruction", "quickBuildEnabled",
                           "cutTimeInHalfConstructingEnabled", "cutTimeInHalfUpgradingEnabled"}) {
      text += std::string("buildingFeatureFlags.") + on + " = true\n";
    }
    text += "buildingFeatureFlags.cutTimeInHalfConstructingPopupEnabled = false\n";
    text += "buildingFeatureFlags.cutTimeInHalfUpgradingPopupEnabled = false\n";
    // The index is the level, so level 4, the unlock level, needs 225 XP. The loop below has its
    // own bound of 7, so adding a level means changing both.
    const std::int64_t thresholds[] = {0, 10, 45, 115, 225, 385, MaxXP};
    for (int level = 0; level < 7; ++level) {
      const std::string name = "xpLevels.level" + std::to_string(level);
      // Writes four lines for each level. Level 1 gets the type xpLevel, the level 1, an xpNeeded
      // of 10 and an empty reward, all under "xpLevels.level1".
      text += name + ".type = xpLevel\n" + name + ".level = " + std::to_string(level) + "\n" + name +
              ".xpNeeded = " + std::to_string(thresholds[level]) + "\n" + name + ".reward = empty\n";
    }
    return text;
  }

  std::unique_ptr<PropertyDictionary> root = PropertiesFileParser::ParsePropertyFileFormat(Text(), nullptr);
  MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  // The cast makes the argument a root dictionary for overload resolution, instead of the concrete
  // PropertyDictionary.
  BuildingFeatureFlagsProperties flags{static_cast<const IPropertyDictionaryRoot&>(*root)};
  XPLevelsProperties xpLevels{*root, multipliers};
};

}  // namespace isle::testing
