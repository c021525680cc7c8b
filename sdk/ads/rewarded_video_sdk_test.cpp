/*
 * Drives the local network with default settings, so there is no overlay and each video lasts
 * until FinishShowing; no screen or frames are needed.
 */
#include "sdk/ads/rewarded_video_sdk.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sdk {
namespace {

TEST(LocalRewardedVideoSdk, ScriptedVideos) {
  LocalRewardedVideoSdk videos;
  // Two outcomes for three videos: the third finds the queue empty and counts as watched, hence
  // false, false, true.
  videos.ScriptOutcome(RewardedVideoOutcome::Skipped);
  videos.ScriptOutcome(RewardedVideoOutcome::Failed);
  std::vector<bool> results;
  const auto record = [&](bool watched) { results.push_back(watched); };

  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(videos.IsReady());
    ASSERT_TRUE(videos.Show("placement" + std::to_string(i), record));
    // One video at a time, and it reports only when it closes.
    EXPECT_FALSE(videos.IsReady());
    // A refused show leaves no trace, so "other" is missing from the placements below.
    EXPECT_FALSE(videos.Show("other", record));
    EXPECT_EQ(results.size(), static_cast<std::size_t>(i));
    EXPECT_TRUE(videos.FinishShowing());
  }
  EXPECT_EQ(results, (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(videos.FinishShowing());
  EXPECT_EQ(videos.ShownPlacements(), (std::vector<std::string>{"placement0", "placement1", "placement2"}));

  videos.SetReady(false);
  EXPECT_FALSE(videos.IsReady());
  EXPECT_FALSE(videos.Show("late", record));
  EXPECT_EQ(results.size(), 3u);
}

TEST(LocalRewardedVideoSdk, ACompletionMayStartTheNextVideo) {
  LocalRewardedVideoSdk videos;
  std::optional<bool> second;
  // Works because Close empties the slot and releases the lock before it calls the completion, and
  // the default load time is 0.
  ASSERT_TRUE(videos.Show("first", [&](bool) { videos.Show("second", [&](bool watched) { second = watched; }); }));
  videos.FinishShowing();
  EXPECT_TRUE(videos.IsShowing());
  videos.FinishShowing();
  EXPECT_EQ(second, true);
}

}  // namespace
}  // namespace sdk
