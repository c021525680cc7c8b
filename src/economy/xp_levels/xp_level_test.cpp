#include "src/economy/xp_levels/xp_level.h"

#include <gtest/gtest.h>

#include "src/buildings/testing/building_world.h"
#include "src/economy/testing/level_world.h"
#include "src/economy/xp_levels/xp_levels_properties.h"

namespace isle {
namespace {

class XPLevelTest : public ::testing::Test, protected testing::BuildingWorld {
 protected:
  XPLevelsProperties levels{*catalogue.loaded.root, catalogue.multipliers};
};

TEST_F(XPLevelTest, OneEarningCanRaiseSeveralLevelsAndTheSaveKeepsThemUncollected) {
  XPLevel xpLevel(StorageDictionary(), levels, balance, gameState, stats);
  EXPECT_EQ(xpLevel.Level(), 1);
  EXPECT_EQ(xpLevel.LastRewardedLevel(), 1);
  int changes = 0;
  xpLevel.LevelTracker().ValueChangedEvent.Add([&](const std::int32_t&, const std::int32_t&) { ++changes; });

  balance.EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(4)), {});
  EXPECT_EQ(xpLevel.Level(), 4);
  EXPECT_EQ(changes, 3);

  const StorageDictionary saved = xpLevel.Serialize();
  EXPECT_EQ(saved.Get<std::int32_t>("Level", 0), 4);
  EXPECT_EQ(saved.Get<std::int32_t>("LastRewardedLevel", 0), 1);
  xpLevel.Release();
  XPLevel again(saved, levels, balance, gameState, stats);
  EXPECT_EQ(again.Level(), 4);
}

TEST_F(XPLevelTest, ARequirementReadsTheLevelAtOnce) {
  XPLevel xpLevel(StorageDictionary(), levels, balance, gameState, stats);
  XPLevelRequirement requirement(xpLevel, 3);
  EXPECT_FALSE(requirement.IsUnlocked());
  balance.EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(3)), {});
  EXPECT_TRUE(requirement.IsUnlocked());
  EXPECT_TRUE(requirement.IsUnlockedAtLevel(5));
  EXPECT_FALSE(requirement.IsUnlockedAtLevel(2));
}

TEST_F(XPLevelTest, TheLevelStopsAtTheLastLevel) {
  XPLevel xpLevel(StorageDictionary(), levels, balance, gameState, stats);
  balance.EarnCurrencies(Currency::XPCurrency(levels.MaxXP()), {});
  EXPECT_EQ(xpLevel.Level(), levels.MaxLevel());
  EXPECT_TRUE(xpLevel.HasReachedMaxLevel());
}

}  // namespace
}  // namespace isle

namespace isle {
namespace {

class XPLevelConversionTest : public ::testing::Test, protected testing::LevelWorld {};

TEST_F(XPLevelConversionTest, LevelsBecomeExperienceFromThePlayersPosition) {
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel();
  balance.EarnCurrencies(Currency::XPCurrency(30), CurrenciesEarnedReason::Unknown);  // 20 % into level 1
  EXPECT_FLOAT_EQ(xpLevel->LevelProgress(), 0.2f);
  EXPECT_EQ(xpLevel->GetRemainingXpUntilLevelUp(), 80);
  struct Case {
    std::string levels;
    std::int64_t xp;
  };
  const Case cases[] = {
      {"0.5", 50},    // half the span of level 1
      {"0.333", 34},  // a fraction is raised to the next whole point
      {"0.8", 80},    // the rest of the level
      {"1.3", 80 + 100},        // the rest, then half of level 2
      {"2.3", 80 + 200 + 150},  // the rest, level 2 whole, then half of level 3
      {"10", 610 - 30},        // never past the last level
  };
  for (const Case& c : cases) {
    EXPECT_EQ(xpLevel->ConvertLevelsUpToXP(engine::Decimal::Parse(c.levels)), c.xp) << c.levels;
  }
  balance.EarnCurrencies(Currency::XPCurrency(1000), CurrenciesEarnedReason::Unknown);
  EXPECT_TRUE(xpLevel->HasReachedMaxLevel());
  EXPECT_FLOAT_EQ(xpLevel->LevelProgress(), 1.0f);
  EXPECT_EQ(xpLevel->GetRemainingXpUntilLevelUp(), 0);
  EXPECT_EQ(xpLevel->ConvertLevelsUpToXP(engine::Decimal(3)), 0);
}

}  // namespace
}  // namespace isle
