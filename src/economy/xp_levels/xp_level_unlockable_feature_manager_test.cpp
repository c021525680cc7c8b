/*
 * Drives the manager with an XPLevel over a small table: the tests earn experience, collect level
 * rewards, and then check the next milestone and how often the events fired.
 */
#include "src/economy/xp_levels/xp_level_unlockable_feature_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/economy/testing/level_world.h"

namespace isle {
namespace {

// Level n needs n * 10 experience, which CollectUpTo relies on to work out how much to earn.
std::string Table() {
  std::string table;
  for (int level = 0; level <= 9; ++level) table += testing::LevelEntry(level, level * 10, "empty");
  return table;
}

class XPLevelUnlockableFeatureManagerTest : public ::testing::Test, protected testing::LevelWorld {
 protected:
  XPLevelUnlockableFeatureManagerTest() : LevelWorld(Table()) {}

  // Reaches and collects every level up to the given one.
  void CollectUpTo(std::int32_t level) {
    // Earns only what is lacking: with 30 in the wallet and level 5 as the goal, that is 20. The
    // rewards are then collected one level at a time.
    balance.EarnCurrencies(Currency::XPCurrency(level * 10 - balance.GetValue(CurrencyType::XP)),
                           CurrenciesEarnedReason::Unknown);
    while (xpLevel->LastRewardedLevel() < level) xpLevel->EarnLevelUpReward(xpLevel->LastRewardedLevel() + 1, {});
  }

  // Declared before the manager, which keeps a reference to it: members are built in this order
  // and destroyed in reverse.
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel();
  XPLevelUnlockableFeatureManager manager{*xpLevel};
};

TEST_F(XPLevelUnlockableFeatureManagerTest, TheNextMilestoneMovesOnWhenItsLevelIsCollected) {
  CollectUpTo(3);
  int changes = 0;
  manager.NextUnlockableFeatureLevelChangedEvent.Add([&] { ++changes; });
  // This registration moves the next level from 0 to 5. The 8 registered last lies beyond 5, so it
  // moves nothing.
  UnlockableFeatureXPLevelRequirement first(manager, *xpLevel, 5);
  UnlockableFeatureXPLevelRequirement second(manager, *xpLevel, 5);
  UnlockableFeatureXPLevelRequirement later(manager, *xpLevel, 8);
  EXPECT_EQ(manager.NextUnlockableFeatureLevel(), 5);
  EXPECT_EQ(changes, 1);  // the second level-5 feature changed nothing
  EXPECT_TRUE(first.IsNextUnlockableFeature());
  EXPECT_TRUE(second.IsNextUnlockableFeature());
  EXPECT_FALSE(later.IsNextUnlockableFeature());

  int laterChanges = 0;
  later.NextUnlockableFeatureChangedEvent.Add([&] { ++laterChanges; });
  int unlocked = 0;
  first.UnlockedEvent.Add([&] { ++unlocked; });
  // Reaching a level moves nothing; collecting it does.
  balance.EarnCurrencies(Currency::XPCurrency(20), CurrenciesEarnedReason::Unknown);
  // The wallet now holds 30 + 20 = 50, the threshold of level 5, so the requirement is unlocked
  // before the reward is collected.
  EXPECT_TRUE(first.IsUnlocked());
  EXPECT_EQ(manager.NextUnlockableFeatureLevel(), 5);
  // Earns nothing more, as 5 * 10 is already there; it only collects levels 4 and 5.
  CollectUpTo(5);
  EXPECT_EQ(manager.NextUnlockableFeatureLevel(), 8);
  EXPECT_EQ(changes, 2);
  // The listener was added after the move from 0 to 5, so it sees only the move from 5 to 8.
  EXPECT_EQ(laterChanges, 1);
  EXPECT_EQ(unlocked, 1);
  EXPECT_TRUE(later.IsNextUnlockableFeature());

  CollectUpTo(9);
  // Nothing is registered above 9, and the resulting 0 does not match the requirement's 8.
  EXPECT_EQ(manager.NextUnlockableFeatureLevel(), 0);
  EXPECT_FALSE(later.IsNextUnlockableFeature());
}

TEST_F(XPLevelUnlockableFeatureManagerTest, ARequirementBelowTheLevelNeverFires) {
  CollectUpTo(9);
  // Level 4 is already behind the player, so registering it leaves the next level at 0.
  UnlockableFeatureXPLevelRequirement passed(manager, *xpLevel, 4);
  int unlocked = 0;
  passed.UnlockedEvent.Add([&] { ++unlocked; });
  EXPECT_TRUE(passed.IsUnlocked());
  EXPECT_FALSE(passed.IsNextUnlockableFeature());
  EXPECT_EQ(unlocked, 0);
}

}  // namespace
}  // namespace isle
