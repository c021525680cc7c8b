/*
 * Exercises levelling, conversion and reward collection against a real wallet. Experience is
 * earned through the balance, never set on the level, so the tests go through the same
 * subscription as the game. The reward tests read queued popup requests and answer bonus questions
 * by invoking their callbacks directly. Expected amounts follow from the small level table of the
 * test world, whose thresholds work out as 10, 110, 310 and 610.
 */
#include "src/economy/xp_levels/xp_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/buildings/testing/building_world.h"
#include "src/economy/xp_levels/popup/level_up_popup_request.h"
#include "src/popups/rewarded_interstitial_popup/rewarded_interstitial_popup_request.h"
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

  // A single earning worth the threshold of level 4.
  balance.EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(4)), {});
  EXPECT_EQ(xpLevel.Level(), 4);
  // Levels rise one at a time, so listeners see 2, 3 and 4 instead of one jump.
  EXPECT_EQ(changes, 3);

  const StorageDictionary saved = xpLevel.Serialize();
  EXPECT_EQ(saved.Get<std::int32_t>("Level", 0), 4);
  // Reaching levels leaves the rewarded mark at 1, so a loaded game still has levels 2 to 4 to
  // collect.
  EXPECT_EQ(saved.Get<std::int32_t>("LastRewardedLevel", 0), 1);
  // Ends the first object's subscription before a second one listens to the same wallet.
  xpLevel.Release();
  XPLevel again(saved, levels, balance, gameState, stats);
  EXPECT_EQ(again.Level(), 4);
}

TEST_F(XPLevelTest, ARequirementReadsTheLevelAtOnce) {
  XPLevel xpLevel(StorageDictionary(), levels, balance, gameState, stats);
  XPLevelRequirement requirement(xpLevel, 3);
  EXPECT_FALSE(requirement.IsUnlocked());
  balance.EarnCurrencies(Currency::XPCurrency(levels.GetXpRequiredForLevel(3)), {});
  // No reward was collected here; the query needs only the reached level.
  EXPECT_TRUE(requirement.IsUnlocked());
  // This form compares just its argument, so the player being at level 3 does not matter.
  EXPECT_TRUE(requirement.IsUnlockedAtLevel(5));
  EXPECT_FALSE(requirement.IsUnlockedAtLevel(2));
}

TEST_F(XPLevelTest, TheLevelStopsAtTheLastLevel) {
  XPLevel xpLevel(StorageDictionary(), levels, balance, gameState, stats);
  // Exactly the last threshold is enough, since a level is reached at its threshold and not one
  // point later.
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
  // Level 1 starts at 10 and level 2 at 110, so 30 points are (30 - 10) / 100 of the way.
  balance.EarnCurrencies(Currency::XPCurrency(30), CurrenciesEarnedReason::Unknown);  // 20 % into level 1
  EXPECT_FLOAT_EQ(xpLevel->LevelProgress(), 0.2f);
  EXPECT_EQ(xpLevel->GetRemainingXpUntilLevelUp(), 80);
  struct Case {
    std::string levels;
    std::int64_t xp;
  };
  // For 2.3, the rest of level 1 uses 0.8 and leaves 1.5: one whole level of 200 points, then half
  // of 300. For 10, the sum is cut to the 580 points missing to the last threshold.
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
  // Passes the last threshold of 610, after which no number of levels is worth any experience.
  balance.EarnCurrencies(Currency::XPCurrency(1000), CurrenciesEarnedReason::Unknown);
  EXPECT_TRUE(xpLevel->HasReachedMaxLevel());
  EXPECT_FLOAT_EQ(xpLevel->LevelProgress(), 1.0f);
  EXPECT_EQ(xpLevel->GetRemainingXpUntilLevelUp(), 0);
  EXPECT_EQ(xpLevel->ConvertLevelsUpToXP(engine::Decimal(3)), 0);
}

}  // namespace
}  // namespace isle

namespace isle {
namespace {

class XPLevelRewardTest : public ::testing::Test, protected testing::LevelWorld {
 protected:
  // The added settings switch the bonus on at half the cash again. A question still needs the ads
  // manager, which a test passes to MakeXPLevel only when it wants one.
  XPLevelRewardTest() : LevelWorld(testing::DefaultLevelTable() + "xpLevels.levelUpBonusCashRewardAdEnabled = true\n" +
                                   "xpLevels.levelUpBonusCashRewardAdMultiplier = 1.5\n") {}

  // The heads-up display's level bar: one level-up popup per uncollected level, the next one
  // requested when the player closes the one before.
  void RequestNextLevelUpPopup(XPLevel& xpLevel) {
    // Ends the chain once every reached level is collected. Asking for the level right after the
    // last rewarded one keeps the collection in order.
    if (xpLevel.LastRewardedLevel() >= xpLevel.Level()) return;
    popups.RequestSinglePopup(
        std::make_shared<LevelUpPopupRequest>(*xpLevel.GetLevelProperties(xpLevel.LastRewardedLevel() + 1)));
  }
  // Flattens the queued sequences into one list. The tests never take requests out, so an index
  // stays the order of asking.
  std::vector<std::shared_ptr<PopupRequest>> Requests() const {
    std::vector<std::shared_ptr<PopupRequest>> requests;
    for (const auto& sequence : popups.QueuedSequences()) requests.insert(requests.end(), sequence.begin(), sequence.end());
    return requests;
  }

  // Declared before the manager that is constructed from it.
  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  RewardedInterstitialAdsManager ads{videos};
};

TEST_F(XPLevelRewardTest, EachLevelIsCollectedOnceInOrderThroughItsPopup) {
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel();
  std::vector<std::int32_t> collected;
  xpLevel->LevelUpEvent.Add([&](std::int32_t level) { collected.push_back(level); });

  balance.EarnCurrencies(Currency::XPCurrency(610), CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(xpLevel->Level(), 4);
  EXPECT_EQ(xpLevel->LastRewardedLevel(), 1);
  EXPECT_TRUE(collected.empty());

  RequestNextLevelUpPopup(*xpLevel);
  // The size is read anew on each pass, because the collection callback queues the next popup
  // while the loop runs.
  for (std::size_t shown = 0; shown < Requests().size(); ++shown) {
    // The raw pointer outlives the temporary list, as the queue still holds the request.
    const auto* request = dynamic_cast<const LevelUpPopupRequest*>(Requests()[shown].get());
    ASSERT_NE(request, nullptr);
    xpLevel->EarnLevelUpReward(request->XPLevelProperties().Level(), [&] { RequestNextLevelUpPopup(*xpLevel); });
  }
  EXPECT_EQ(Requests().size(), 3u);
  EXPECT_EQ(collected, (std::vector<std::int32_t>{2, 3, 4}));
  EXPECT_EQ(xpLevel->LastRewardedLevel(), 4);
  // Levels 2 and 3 pay 100 and 200 cash; level 4 pays gold only.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 300);
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 6);

  // A collected level only warns, and still calls back.
  int called = 0;
  xpLevel->EarnLevelUpReward(3, [&] { ++called; });
  // Refused for a different reason than level 3: the player is at level 4 and has not reached 9.
  xpLevel->EarnLevelUpReward(9, [&] { ++called; });
  EXPECT_EQ(called, 2);
  EXPECT_EQ(collected.size(), 3u);
  EXPECT_EQ(xpLevel->Serialize().Get<std::int32_t>(XPLevel::LastRewardedLevelStorageKey, 0), 4);
}

TEST_F(XPLevelRewardTest, ASkippedLevelIsWarnedAboutAndStillGranted) {
  StorageDictionary saved;
  // The save has levels 3 and 4 open, so asking for 4 leaves out 3.
  saved.Set(XPLevel::LevelKey, 4);
  saved.Set(XPLevel::LastRewardedLevelStorageKey, 2);
  balance.EarnCurrencies(Currency::XPCurrency(610), CurrenciesEarnedReason::Unknown);
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel(saved);
  engine::testing::LogCapture log;
  // An empty callback is allowed.
  xpLevel->EarnLevelUpReward(4, {});
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "The player has skipped a level up reward (LastRewardedLevel = 2, level = 4)."));
  EXPECT_EQ(xpLevel->LastRewardedLevel(), 4);
  // Level 4's gold alone; the reward of level 3 is not paid along with it.
  EXPECT_EQ(balance.GetValue(CurrencyType::Gold), 5);
}

TEST_F(XPLevelRewardTest, TheBonusAdAddsToTheCashWhenWatched) {
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel(StorageDictionary(), &ads);
  balance.EarnCurrencies(Currency::XPCurrency(610), CurrenciesEarnedReason::Unknown);
  std::vector<FlyingCurrenciesData> flights;
  // Subscribed after the experience was earned, so only reward payments are recorded.
  balance.BalanceChangedEvent.Add([&](const Currencies&, const Currencies&, const FlyingCurrenciesData& flying) {
    flights.push_back(flying);
  });
  int called = 0;
  xpLevel->EarnLevelUpReward(2, [&] { ++called; });
  ASSERT_EQ(Requests().size(), 1u);
  const auto* question = dynamic_cast<const RewardedInterstitialPopupRequest*>(Requests()[0].get());
  ASSERT_NE(question, nullptr);
  // The question shows the surplus, 100 x (1.5 - 1), not the whole reward.
  EXPECT_EQ(question->Currencies().ToString(), "{[Cash, 50]}");
  EXPECT_EQ(question->VideoSource(), VideoSource::LevelUp);
  EXPECT_EQ(called, 0);  // the popup stays until the answer
  question->Callback()(true);
  EXPECT_EQ(called, 1);
  // Base reward and bonus arrive together, 100 + 50.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 150);
  ASSERT_FALSE(flights.empty());
  EXPECT_EQ(flights.back().AmountOfFlyingCurrencies, 2);

  xpLevel->EarnLevelUpReward(3, {});
  // Declining pays the plain 200 of level 3, on top of the earlier 150.
  dynamic_cast<const RewardedInterstitialPopupRequest&>(*Requests()[1]).Callback()(false);
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 350);

  // No question for a reward without cash, nor when no ad is ready.
  xpLevel->EarnLevelUpReward(4, {});
  EXPECT_EQ(Requests().size(), 2u);
  EXPECT_EQ(xpLevel->LastRewardedLevel(), 4);
}

TEST_F(XPLevelRewardTest, NoBonusQuestionWithoutAReadyAdOrWithTheBonusSwitchedOff) {
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel(StorageDictionary(), &ads);
  balance.EarnCurrencies(Currency::XPCurrency(610), CurrenciesEarnedReason::Unknown);
  // Each collection fails one condition alone: first no ad is ready, then an ad is ready but the
  // setting is off.
  videos->SetReady(false);
  xpLevel->EarnLevelUpReward(2, {});
  videos->SetReady(true);
  testing::Override(levels.LevelUpBonusCashRewardAdEnabled(), false);
  xpLevel->EarnLevelUpReward(3, {});
  EXPECT_TRUE(Requests().empty());
  // The plain 100 and 200, with no bonus in either.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 300);
}

TEST_F(XPLevelRewardTest, ALevelAskedForTwiceWhileItsQuestionIsOpenIsPaidOnce) {
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel(StorageDictionary(), &ads);
  balance.EarnCurrencies(Currency::XPCurrency(610), CurrenciesEarnedReason::Unknown);
  int collected = 0;
  xpLevel->LevelUpEvent.Add([&](std::int32_t) { ++collected; });
  int called = 0;
  xpLevel->EarnLevelUpReward(2, [&] { ++called; });
  xpLevel->EarnLevelUpReward(2, [&] { ++called; });
  // Both calls pass the checks, since the rewarded mark moves only with a grant.
  ASSERT_EQ(Requests().size(), 2u);
  dynamic_cast<const RewardedInterstitialPopupRequest&>(*Requests()[0]).Callback()(true);
  // By now level 2 is marked as rewarded, so this answer runs its callback and pays nothing,
  // although the ad was watched.
  dynamic_cast<const RewardedInterstitialPopupRequest&>(*Requests()[1]).Callback()(true);
  EXPECT_EQ(called, 2);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 150);
}

TEST_F(XPLevelRewardTest, AQuestionAnsweredAfterTheGameStoppedStillCallsBack) {
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel(StorageDictionary(), &ads);
  balance.EarnCurrencies(Currency::XPCurrency(610), CurrenciesEarnedReason::Unknown);
  int called = 0;
  xpLevel->EarnLevelUpReward(2, [&] { ++called; });
  // Destroys the level while its question is still queued; the request keeps its own copy of the
  // callback.
  xpLevel.reset();
  dynamic_cast<const RewardedInterstitialPopupRequest&>(*Requests()[0]).Callback()(true);
  EXPECT_EQ(called, 1);
  // The cancelled guard stops the grant, so neither reward nor bonus reaches the wallet.
  EXPECT_EQ(balance.GetValue(CurrencyType::Cash), 0);
}

}  // namespace
}  // namespace isle
