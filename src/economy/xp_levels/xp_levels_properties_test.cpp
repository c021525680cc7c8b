/*
 * Feeds short property texts through the parser and checks the resulting levels: order, lookups
 * and multiplied rewards for good data, and the exact exception messages for broken data. The last
 * test loads the shipped catalogue and compares each level's buildings with their own unlock
 * levels.
 */
#include "src/economy/xp_levels/xp_levels_properties.h"

#include <gtest/gtest.h>

#include <string>

#include <algorithm>

#include "src/buildings/properties/building_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

// Writes the four properties of one entry. The entry's name is made from the level, so a repeated
// level needs an entry written by hand under another name, as in the repeat case below.
std::string Level(int level, int xp, const std::string& reward) {
  const std::string name = "xpLevels.l" + std::to_string(level);
  return name + ".type = xpLevel\n" + name + ".level = " + std::to_string(level) + "\n" + name +
         ".xpNeeded = " + std::to_string(xp) + "\n" + name + ".reward = " + reward + "\n";
}

TEST(XPLevelsPropertiesTest, LevelsAreSortedLookedUpByPositionAndPayMultipliedCash) {
  // Written out of order: the list is sorted by level.
  const std::string text = Level(2, 60, "[Cash,100,Gold,2]") + Level(0, 0, "empty") + Level(1, 10, "[Cash,40]") +
                           "multipliers.LevelUpCashReward = 1.5\n";
  auto root = PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
  // Read from the same root as the levels, so the multiplier line in the text takes effect.
  const MultiplierProperties multipliers(*root);
  const XPLevelsProperties levels(*root, multipliers);

  EXPECT_EQ(levels.MaxLevel(), 2);
  EXPECT_EQ(levels.MaxXP(), 60);
  ASSERT_NE(levels.GetLevelProperties(1), nullptr);
  EXPECT_EQ(levels.GetLevelProperties(1)->XpNeeded(), 10);
  // 100 cash * 1.5 = 150, while the gold stays at 2. The entry was written first in the text but
  // is found as level 2.
  EXPECT_EQ(levels.GetLevelProperties(2)->Reward().ToString(), Currencies::Parse("[Cash,150,Gold,2]").ToString());
  EXPECT_EQ(levels.GetLevelProperties(-1), nullptr);
  EXPECT_EQ(levels.GetLevelProperties(3), nullptr);
  // Out-of-range levels are clamped here, to level 0 and level 2, whereas GetLevelProperties
  // returns null for them.
  EXPECT_EQ(levels.GetXpRequiredForLevel(-5), 0);
  EXPECT_EQ(levels.GetXpRequiredForLevel(9), 60);
}

TEST(XPLevelsPropertiesTest, MissingGappedRepeatedOrFallingLevelsAreBrokenBalanceData) {
  // Empty multipliers are enough, since the rewards in these texts are empty.
  const MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  struct Case {
    std::string text;
    // Left empty where any PropertiesException will do and its text is not compared.
    std::string message;
  };
  // The first text has no level section at all; the second has the section but no entry of the
  // level type. In the repeat case the sorted levels are 0, 1, 1, and the position check runs
  // before the experience check, so the order of the two level 1 entries does not affect the
  // message.
  const Case cases[] = {
      {"other.a = 1\n", ""},
      {"xpLevels.x = 1\n", "No experience levels in 'xpLevels'"},
      {Level(0, 0, "empty") + Level(2, 9, "empty"),
       "Experience levels in 'xpLevels' must run from 0 without gaps or repeats; found level 2 at position 1"},
      {Level(0, 0, "empty") + Level(1, 9, "empty") +
           "xpLevels.again.type = xpLevel\nxpLevels.again.level = 1\nxpLevels.again.xpNeeded = 12\n"
           "xpLevels.again.reward = empty\n",
       "Experience levels in 'xpLevels' must run from 0 without gaps or repeats; found level 1 at position 2"},
      {Level(0, 0, "empty") + Level(1, 50, "empty") + Level(2, 40, "empty"),
       "Experience level 2 in 'xpLevels' needs 40 experience, less than level 1 (50)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto root = PropertiesFileParser::ParsePropertyFileFormat(c.text, nullptr);
    try {
      XPLevelsProperties levels(*root, multipliers);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const PropertiesException& error) {
      if (!c.message.empty()) {
        EXPECT_EQ(std::string(error.what()), c.message);
      }
    }
  }
  // Two levels at one threshold are allowed.
  auto equal = PropertiesFileParser::ParsePropertyFileFormat(Level(0, 0, "empty") + Level(1, 0, "empty"), nullptr);
  // Level 1 needs 0 experience, the same as level 0, and the check rejects only a smaller value.
  EXPECT_EQ(XPLevelsProperties(*equal, multipliers).MaxLevel(), 1);
}

TEST(XPLevelsPropertiesTest, TheShippedLevelsLoadWithTheirBonusSettingsAndUnlockedBuildings) {
  testing::ShippedCatalogue catalogue;
  // The building list is passed here; without it Buildings() would be empty for every level.
  const XPLevelsProperties levels(*catalogue.loaded.root, catalogue.multipliers, &catalogue.list);
  EXPECT_GT(levels.MaxLevel(), 4);
  EXPECT_TRUE(levels.LevelUpBonusCashRewardAdEnabled().Value);
  EXPECT_EQ(levels.LevelUpBonusCashRewardAdMultiplier(), engine::Decimal(2));
  // Keeps the test from passing when no level has a building and the inner checks never run.
  bool anyBuilding = false;
  for (std::int32_t level = 0; level <= levels.MaxLevel(); ++level) {
    // The pointer needs no null check: loaded levels run from 0 to MaxLevel() without gaps.
    for (const BuildingProperties* building : levels.GetLevelProperties(level)->Buildings()) {
      anyBuilding = true;
      const std::vector<std::int32_t>& unlocks = building->UnlockLevels();
      EXPECT_NE(std::find(unlocks.begin(), unlocks.end(), level), unlocks.end()) << building->BaseKey();
      EXPECT_TRUE(EnumExtensions::Contains(building->Availability(), BuildingAvailability::Shop)) << building->BaseKey();
    }
  }
  EXPECT_TRUE(anyBuilding);
}

}  // namespace
}  // namespace isle
