/*
 * Builds balance text from a list of keys, parses it and loads the flags, once with all keys
 * present and then with each one left out in turn. The last test stands apart and checks the
 * sorting indexes and names of the building enums.
 */
#include "src/buildings/dependencies/building_feature_flags_properties.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/buildings/properties/building_enums.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

// Must match the keys read by the constructor. A key that is read there but absent here makes
// ReadsEverySwitch throw, and a key listed here that nobody reads makes EveryKeyIsRequired fail,
// since leaving it out raises no exception.
const std::vector<std::string> kKeys = {"upgradeUnlockLevel",
                                        "demolishEnabled",
                                        "demolishCraneEnabled",
                                        "movableWhileConstructingEnabled",
                                        "cashBuildingsForGoldAfterMaxEnabled",
                                        "buildingPropertyPreviewInShop",
                                        "decorationsInstantAutoFinishConstruction",
                                        "quickBuildEnabled",
                                        "cutTimeInHalfConstructingEnabled",
                                        "cutTimeInHalfConstructingPopupEnabled",
                                        "cutTimeInHalfUpgradingEnabled",
                                        "cutTimeInHalfUpgradingPopupEnabled"};

// Writes one line per key except the one given, such as "buildingFeatureFlags.demolishEnabled =
// true", with 7 for the level. A name that is not in the list leaves nothing out.
std::string FlagsWithout(const std::string& left) {
  std::string text;
  for (const std::string& key : kKeys) {
    if (key == left) continue;
    text += "buildingFeatureFlags." + key + " = " + (key == "upgradeUnlockLevel" ? "7" : "true") + "\n";
  }
  return text;
}

TEST(BuildingFeatureFlagsProperties, ReadsEverySwitch) {
  std::string text = FlagsWithout("");
  // The 24 is the length of the text searched for: 17 for the key, 3 for " = " and 4 for "true".
  // Turning off a single switch shows that its key reaches its own member, which all-true values
  // could not.
  text.replace(text.find("quickBuildEnabled = true"), 24, "quickBuildEnabled = false");
  auto root = PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
  // The cast selects the constructor that looks up the section by its name.
  const BuildingFeatureFlagsProperties flags(static_cast<const IPropertyDictionaryRoot&>(*root));
  EXPECT_EQ(flags.UpgradeUnlockLevel().Value, 7);
  EXPECT_FALSE(flags.QuickBuildEnabled());
  EXPECT_TRUE(flags.DemolishEnabled());
  EXPECT_TRUE(flags.CutTimeInHalfUpgradingPopupEnabled());
  // The same from the section itself.
  const BuildingFeatureFlagsProperties fromSection(root->GetPropertyDictionary("buildingFeatureFlags"));
  EXPECT_FALSE(fromSection.QuickBuildEnabled());
}

TEST(BuildingFeatureFlagsProperties, EveryKeyIsRequired) {
  for (const std::string& key : kKeys) {
    SCOPED_TRACE(key);
    auto root = PropertiesFileParser::ParsePropertyFileFormat(FlagsWithout(key), nullptr);
    try {
      BuildingFeatureFlagsProperties flags(static_cast<const IPropertyDictionaryRoot&>(*root));
      // Reached only when nothing was thrown. It returns from the test, so the keys after this one
      // are not tried.
      FAIL();
    } catch (const PropertiesException& e) {
      // The description joins the outer error and its cause with "--->", and both must give the
      // key with its section, as in 'buildingFeatureFlags.quickBuildEnabled', although the
      // constructor passes the short key.
      EXPECT_EQ(PropertiesException::Describe(e), "Failed to parse property key 'buildingFeatureFlags." + key +
                                                       "' ---> Property does not exist 'buildingFeatureFlags." + key +
                                                       "'");
    }
  }
}

TEST(BuildingEnums, SortingAndNames) {
  struct SortCase {
    BuildingType type;
    int index;
  };
  // Decoration, None and All share index 0, so an index cannot be turned back into a type.
  for (const SortCase& c : std::vector<SortCase>{{BuildingType::Decoration, 0},
                                                 {BuildingType::None, 0},
                                                 {BuildingType::All, 0},
                                                 {BuildingType::Community, 1},
                                                 {BuildingType::Residential, 2},
                                                 {BuildingType::Commercial, 3},
                                                 {BuildingType::Landmark, 4}}) {
    // The type is added as a number so that a failure shows which case it came from.
    EXPECT_EQ(BuildingEnumExtensions::ToSortingIndex(c.type), c.index) << static_cast<int>(c.type);
  }
  // Casting from numbers ties the names to the numeric values: renumbering the enums, so that 6 is
  // no longer MidReward for example, fails here.
  EXPECT_EQ(NameOf(static_cast<ExpansionChestType>(25)), "Type25");
  EXPECT_EQ(NameOf(static_cast<ExpansionChestType>(6)), "MidReward");
  EXPECT_EQ(NameOf(static_cast<BuildingObtainSource>(25)), "");
  EXPECT_EQ(NameOf(static_cast<BuildingObtainSource>(26)), "EventIslandStartingCurrencies");
}

}  // namespace
}  // namespace isle
