/*
 * Checks that EventIslandBuildingFeatureManager answers from the event's own property switches. A
 * Switches object parses a small property text and hands its two property views to a manager,
 * which also gets an XP level shared by the whole test. The first manager runs on text that leaves
 * the feature flags unset and so shows the defaults. The second runs on text that sets three of
 * them and shows that they are followed.
 */
#include "src/eventislands/buildings/event_island_building_feature_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/economy/testing/level_world.h"
#include "src/eventislands/properties/event_island_settings_properties.h"

namespace isle {
namespace {

struct Switches {
  // The text passed in must be empty or end with a newline, because the next property is joined
  // straight onto it. Within constructing and within upgrading, the switch and its popup switch
  // have opposite values, so an accessor that read the wrong one would give a different answer.
  explicit Switches(const std::string& flags)
      : root(PropertiesFileParser::ParsePropertyFileFormat(
            "featureFlags.unused = 0\n" + flags +
                "cutTimeInHalf.constructingEnabled = true\ncutTimeInHalf.constructingPopupEnabled = false\n"
                "cutTimeInHalf.upgradingEnabled = false\ncutTimeInHalf.upgradingPopupEnabled = true\n",
            nullptr)),
        featureFlags(static_cast<const IPropertyDictionaryRoot&>(*root)),
        cutTimeInHalf(static_cast<const IPropertyDictionaryRoot&>(*root)) {}
  // Declared first because members are built in declaration order: both views below are made from
  // *root.
  std::unique_ptr<PropertyDictionary> root;
  EventIslandFeatureFlagsProperties featureFlags;
  EventIslandCutTimeInHalfProperties cutTimeInHalf;
};

TEST(EventIslandBuildingFeatureManager, FollowsTheEventsSwitchesAndNeverLocksUpgradesByLevel) {
  testing::LevelWorld levels;
  std::unique_ptr<XPLevel> xpLevel = levels.MakeXPLevel();

  const Switches defaults("");
  EventIslandBuildingFeatureManager features(*xpLevel, defaults.featureFlags, defaults.cutTimeInHalf);
  EXPECT_TRUE(features.UpgradeUnlockLevelRequirement().IsUnlocked());
  EXPECT_FALSE(features.DemolishCraneEnabled());
  EXPECT_FALSE(features.MovableWhileConstructingEnabled());
  EXPECT_TRUE(features.IsDemolishEnabled(BuildingType::Residential)) << "demolishing is on unless switched off";
  EXPECT_EQ(&features.CutTimeInHalfConstructingEnabled(), &defaults.cutTimeInHalf.ConstructingEnabled())
      << "the switch itself, so a later value is read";
  EXPECT_TRUE(features.CutTimeInHalfConstructingEnabled());
  EXPECT_FALSE(features.CutTimeInHalfUpgradingEnabled());
  EXPECT_TRUE(features.CutTimeInHalfUpgradingPopupEnabled());

  const Switches off("featureFlags.buildingDemolishEnabled = false\nfeatureFlags.buildingDemolishCraneEnabled = true\n"
                     "featureFlags.buildingMovableWhileConstructingEnabled = true\n");
  EventIslandBuildingFeatureManager switched(*xpLevel, off.featureFlags, off.cutTimeInHalf);
  EXPECT_TRUE(switched.DemolishCraneEnabled());
  EXPECT_TRUE(switched.MovableWhileConstructingEnabled());
  for (BuildingType type : {BuildingType::Residential, BuildingType::Commercial, BuildingType::Community,
                            BuildingType::Landmark}) {
    EXPECT_FALSE(switched.IsDemolishEnabled(type)) << static_cast<int>(type);
  }
  // Decorations can still be demolished with the flag off, unlike the four types in the loop.
  EXPECT_TRUE(switched.IsDemolishEnabled(BuildingType::Decoration));
}

}  // namespace
}  // namespace isle
