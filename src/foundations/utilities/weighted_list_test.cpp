/*
 * Checks drawing, removal and the empty cases of WeightedList with scripted random numbers, so
 * that the expected item follows from the weights alone.
 */
#include "src/foundations/utilities/weighted_list.h"

#include <gtest/gtest.h>

#include <string>

#include "src/foundations/testing/scripted_random_provider.h"

namespace isle {
namespace {

using testing::ScriptedRandomProvider;

TEST(WeightedLists, DrawsFollowTheRunningSum) {
  WeightedList<std::string> list;
  list.Add("first", 1.0f);
  list.Add("second", 0.0f);
  list.Add("third", 3.0f);
  struct Case {
    float r;
    const char* expected;
  };
  // The running sums are 1, 1 and 4. A draw of 1.0 is not below the first two, so the weightless
  // item is passed over; 4.0 is below none and falls back to the last pair.
  for (const Case c : {Case{0.5f, "first"}, Case{1.0f, "third"}, Case{4.0f, "third"}, Case{0.0f, "first"}}) {
    ScriptedRandomProvider provider;
    provider.floats = {c.r};
    EXPECT_EQ(list.PickRandom(&provider), c.expected) << c.r;
    EXPECT_EQ(provider.floatDraws, (std::vector<std::pair<float, float>>{{0.0f, 4.0f}}));
  }
}

TEST(WeightedLists, RemoveTakesEveryPairAndItsWeight) {
  WeightedList<int> list;
  list.Add(7, 2.0f);
  list.Add(8, 1.0f);
  list.Add(7, 5.0f);
  list.Remove(7);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_FALSE(list.Contains(7));
  EXPECT_TRUE(list.Contains(8));
  ScriptedRandomProvider provider;
  provider.floats = {0.5f};
  EXPECT_EQ(list.PickRandom(&provider), 8);
  // The upper end of the draw shows the total going from 8 to 1, so both weights of item 7 were
  // subtracted.
  EXPECT_EQ(provider.floatDraws.front().second, 1.0f);
}

TEST(WeightedLists, EmptyAndWeightless) {
  WeightedList<std::string*> empty;
  ScriptedRandomProvider provider;
  EXPECT_EQ(empty.PickRandom(&provider), nullptr);
  EXPECT_EQ(provider.Draws(), 0u);

  WeightedList<int> zeros;
  zeros.Add(1, 0.0f);
  zeros.Add(2, 0.0f);
  provider.floats = {0.0f};
  // With a total of 0 no running sum exceeds the draw, which leaves the last pair.
  EXPECT_EQ(zeros.PickRandom(&provider), 2);

  zeros.Clear();
  EXPECT_EQ(zeros.Count(), 0);
  zeros.Add(3, 2.0f);
  provider.floats = {1.0f};
  EXPECT_EQ(zeros.PickRandom(&provider), 3);
  EXPECT_EQ(provider.floatDraws.back().second, 2.0f);
}

TEST(WeightedLists, DefaultProviderIsTheEngines) {
  WeightedList<int> list;
  list.Add(4, 1.0f);
  const IReadOnlyWeightedList<int>& readOnly = list;
  EXPECT_EQ(readOnly.PickRandom(), 4);
}

}  // namespace
}  // namespace isle
