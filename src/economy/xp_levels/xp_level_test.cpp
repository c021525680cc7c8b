#include "src/economy/xp_levels/xp_level.h"

#include <gtest/gtest.h>

#include "src/buildings/testing/building_world.h"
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
