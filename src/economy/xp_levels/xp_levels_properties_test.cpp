#include "src/economy/xp_levels/xp_levels_properties.h"

#include <gtest/gtest.h>

#include <string>

#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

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
  const MultiplierProperties multipliers(*root);
  const XPLevelsProperties levels(*root, multipliers);

  EXPECT_EQ(levels.MaxLevel(), 2);
  EXPECT_EQ(levels.MaxXP(), 60);
  ASSERT_NE(levels.GetLevelProperties(1), nullptr);
  EXPECT_EQ(levels.GetLevelProperties(1)->XpNeeded(), 10);
  EXPECT_EQ(levels.GetLevelProperties(2)->Reward().ToString(), Currencies::Parse("[Cash,150,Gold,2]").ToString());
  EXPECT_EQ(levels.GetLevelProperties(-1), nullptr);
  EXPECT_EQ(levels.GetLevelProperties(3), nullptr);
  EXPECT_EQ(levels.GetXpRequiredForLevel(-5), 0);
  EXPECT_EQ(levels.GetXpRequiredForLevel(9), 60);
}

TEST(XPLevelsPropertiesTest, MissingOrGappedLevelsAreBrokenBalanceData) {
  const MultiplierProperties multipliers = MultiplierProperties::CreateEmpty();
  for (const std::string& text : {std::string("other.a = 1\n"), Level(0, 0, "empty") + Level(2, 9, "empty"),
                                  std::string("xpLevels.x = 1\n")}) {
    SCOPED_TRACE(text);
    auto root = PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
    EXPECT_THROW(XPLevelsProperties(*root, multipliers), PropertiesException);
  }
}

}  // namespace
}  // namespace isle
