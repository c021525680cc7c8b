/*
 * Runs rewards against a scripted local video SDK, where a test decides how a video ends and when
 * its answer arrives. That gap between starting and finishing is used to multiply or destroy the
 * reward while its video still shows. The last test covers level percentages and reading a reward
 * back from storage.
 */
#include "src/economy/currencies/reward/video_multiplied_reward.h"

#include <gtest/gtest.h>

#include <memory>

#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/testing/level_world.h"

namespace isle {
namespace {

class VideoMultipliedRewardTest : public ::testing::Test, protected testing::LevelWorld {
 protected:
  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  // Built from videos, so it must stay declared after it; both share the one SDK, which lets the
  // test steer what the manager shows.
  VideoAds2Manager ads{videos};
  std::unique_ptr<XPLevel> xpLevel = MakeXPLevel();
};

TEST_F(VideoMultipliedRewardTest, AWatchedVideoMultipliesOnceAndASkippedOneLeavesTheDividedAmount) {
  VideoMultipliedReward reward(ads, Currency::GoldCurrency(25), engine::Decimal(2), VideoSource::Speedup_IslandUnlock,
                               *xpLevel, false);
  int multiplied = 0;
  reward.RewardMultipliedEvent.Add([&] { ++multiplied; });
  // 25 divided by 2 is 12.5, and the currency keeps the whole 12.
  EXPECT_EQ(reward.DividedCurrency(), Currency::GoldCurrency(12));
  EXPECT_EQ(reward.Currency(), Currency::GoldCurrency(12));
  EXPECT_EQ(reward.ToString(), "Reward:Gold:12, IsMultiplied:False, Multiplier:2");

  videos->ScriptOutcome(sdk::RewardedVideoOutcome::Skipped);
  ASSERT_TRUE(reward.MultiplyWithVideo());
  videos->FinishShowing();
  EXPECT_FALSE(reward.IsMultiplied());

  // The skipped video left the flag unset, so a second one may start. The reward is then
  // multiplied while that video is still showing, and the count must stay at 1 when it finishes.
  ASSERT_TRUE(reward.MultiplyWithVideo());
  reward.MultiplyWithoutVideo();
  videos->FinishShowing();  // the late answer raises nothing more
  EXPECT_EQ(multiplied, 1);
  EXPECT_EQ(reward.Currency(), Currency::GoldCurrency(25));
  EXPECT_FALSE(reward.MultiplyWithVideo());

  videos->SetReady(false);
  VideoMultipliedReward unready(ads, Currency::GoldCurrency(4), engine::Decimal(2), VideoSource::Speedup_IslandUnlock,
                                *xpLevel, false);
  // Here the refusal comes from the manager having no video ready, not from the flag, which stays
  // unset.
  EXPECT_FALSE(unready.MultiplyWithVideo());
  EXPECT_FALSE(unready.IsMultiplied());
}

TEST_F(VideoMultipliedRewardTest, AnAnswerAfterTheRewardIsGoneIsIgnored) {
  auto reward = std::make_unique<VideoMultipliedReward>(ads, Currency::GoldCurrency(4), engine::Decimal(2),
                                                        VideoSource::Speedup_IslandUnlock, *xpLevel, false);
  ASSERT_TRUE(reward->MultiplyWithVideo());
  reward.reset();
  // True shows that a video was still open, so its answer really came after the reward was
  // destroyed.
  EXPECT_TRUE(videos->FinishShowing());
}

TEST_F(VideoMultipliedRewardTest, APercentOfALevelIsExperienceAtThePlayersLevel) {
  // Level 1 spans 100 experience, so half a level is 50 and its 2x divided form 25.
  VideoMultipliedReward reward(ads, Currency(CurrencyType::LevelPercentage, 50), engine::Decimal(2),
                               VideoSource::Speedup_IslandUnlock, *xpLevel, false);
  EXPECT_EQ(reward.MultipliedCurrency(), Currency::XPCurrency(50));
  EXPECT_EQ(reward.DividedCurrency(), Currency::XPCurrency(25));

  const StorageDictionary saved = reward.Serialize();
  // The stored amounts are already experience, so this constructor needs no XPLevel.
  const VideoMultipliedReward read(saved, ads, VideoSource::Speedup_IslandUnlock);
  EXPECT_EQ(read.MultipliedCurrency(), Currency::XPCurrency(50));
  EXPECT_EQ(read.DividedCurrency(), Currency::XPCurrency(25));
  StorageDictionary withoutMultiplier = saved;
  withoutMultiplier.Remove(VideoMultipliedReward::MultiplierKey);
  EXPECT_EQ(VideoMultipliedReward(withoutMultiplier, ads, VideoSource::Speedup_IslandUnlock).Multiplier(),
            engine::Decimal(2));
  // With nothing stored the flag reads as false, so Currency() is the missing divided amount,
  // which reads as Invalid.
  EXPECT_EQ(VideoMultipliedReward(StorageDictionary(), ads, VideoSource::Speedup_IslandUnlock).Currency(),
            Currency::Invalid);
}

}  // namespace
}  // namespace isle
