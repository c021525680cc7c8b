// How the leaderboard event island's overlay counts a change of rank: the steps and their sounds.
#include "src/popups/lei_leaderboard_popup/lei_rank_changed_animation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace isle {
namespace {

TEST(LEIRankChangeTest, StepsAreTheDistanceCappedWithTheBigSoundLast) {
  constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t from, to;
    int maxTicks;
    int ticks;
    bool up;
  };
  const Case cases[] = {
      {50, 3, 20, 20, true},   // shown 51 to 4: the distance 47 is capped
      {5, 6, 20, 1, false},    // falling by one: one step, which is the last
      {10, 4, 20, 6, true},
      {0, kFar, 20, 20, false},  // a distance past the 32-bit range
      {kFar, 0, 20, 20, true},
      {3, 9, 0, 1, false},     // a broken cap still counts one step
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    const LEIRankChangeSteps steps = CountLEIRankChange(c.from, c.to, c.maxTicks);
    EXPECT_EQ(steps.Ticks, c.ticks);
    EXPECT_EQ(steps.IsRankUp, c.up);
    ASSERT_EQ(steps.Sounds.size(), static_cast<std::size_t>(c.ticks));
    const Clip small = c.up ? Clip::LEI_RankUp_Small : Clip::LEI_RankDown_Small;
    const Clip big = c.up ? Clip::LEI_RankUp_Big : Clip::LEI_RankDown_Big;
    for (int i = 0; i + 1 < c.ticks; ++i) EXPECT_EQ(steps.Sounds[static_cast<std::size_t>(i)], small) << i;
    EXPECT_EQ(steps.Sounds.back(), big);
  }
}

}  // namespace
}  // namespace isle
