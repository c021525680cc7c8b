/*
 * Checks the random list operations and the providers that feed them. With a scripted provider a
 * test sets the values to be drawn and reads back the requested ranges, which fixes both the
 * outcome and the number of draws. Seeded providers serve for properties that hold for any draw,
 * and for repeatability, bounds and generator sharing. The engine generator keeps its state
 * between calls, so the last test seeds it again before each sequence it compares.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "src/foundations/korv_linq/engine_random_provider.h"
#include "src/foundations/korv_linq/i_read_only_list_extensions.h"
#include "src/foundations/korv_linq/list_extensions.h"
#include "src/foundations/korv_linq/system_random_provider.h"
#include "src/foundations/testing/scripted_random_provider.h"

namespace isle {
namespace {

using L = IReadOnlyListExtensions;
using Ints = std::vector<int>;
using testing::ScriptedRandomProvider;

TEST(RandomSelection, PickRandom) {
  ScriptedRandomProvider provider;
  EXPECT_EQ(L::PickRandom(Ints{}, &provider), 0);
  EXPECT_EQ(provider.Draws(), 0u);

  // The upper bound is exclusive: five elements ask for Range(0, 5), and a draw of 2 selects 12.
  provider.ints = {2};
  EXPECT_EQ(L::PickRandom(Ints{10, 11, 12, 13, 14}, &provider), 12);
  EXPECT_EQ(provider.intDraws, (std::vector<std::pair<int, int>>{{0, 5}}));
}

TEST(RandomSelection, AProviderIndexOutsideTheListIsRefused) {
  ScriptedRandomProvider provider;
  // One index past the end and one negative, one for each operation. The shuffle checks the index
  // before it swaps, so a bad one is never used to address the list.
  provider.ints = {5, -1};
  EXPECT_THROW(L::PickRandom(Ints{1, 2, 3}, &provider), std::out_of_range);
  Ints list{1, 2, 3};
  EXPECT_THROW(ListExtensions::ShuffleNonAlloc(list, &provider), std::out_of_range);
}

// One scripted weighted draw: r is the value the provider returns, expected the index it must
// select. The lists hold their own indices as values, so the returned element is that index.
struct WeightedCase {
  std::vector<float> weights;
  float r;
  int expected;
};

TEST(RandomSelection, WeightedDraws) {
  // Weights 1, 0, 3 give running sums 1, 1, 4, and the first sum above r wins. 0.5 selects index
  // 0; 1.0 is not below 1, so it passes the weightless element and selects 2. 4.0 equals the total
  // and no sum exceeds it, so the last element takes it, as it does when all weights are 0.
  const WeightedCase cases[] = {
      {{1, 0, 3}, 0.5f, 0}, {{1, 0, 3}, 1.0f, 2}, {{1, 0, 3}, 4.0f, 2},
      {{0, 2}, 0.0f, 1},    {{0, 0, 0}, 0.0f, 2}, {{2, 5}, 1.999f, 0},
  };
  for (const WeightedCase& c : cases) {
    Ints indices(c.weights.size());
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    auto weight = [&](int i) { return c.weights[static_cast<size_t>(i)]; };
    float total = 0;
    // Added in index order and in single precision, as SumWeights does, so the exact float
    // comparison with the recorded range holds.
    for (float w : c.weights) total += w;

    ScriptedRandomProvider provider;
    provider.floats = {c.r};
    EXPECT_EQ(L::PickWeightedRandom(indices, weight, &provider), c.expected) << c.r;
    EXPECT_EQ(provider.floatDraws, (std::vector<std::pair<float, float>>{{0.0f, total}}));

    provider.floats = {c.r};
    Ints list = indices;
    // The removing variant must make the same choice from the same draw. The values are distinct,
    // so a count of 0 afterwards proves that the chosen element itself was removed.
    EXPECT_EQ(ListExtensions::PopWeightedRandom(list, weight, &provider), c.expected) << c.r;
    EXPECT_EQ(list.size(), indices.size() - 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), c.expected), 0);
  }
}

TEST(RandomSelection, WeightedDrawOnAnEmptyListDrawsNothing) {
  ScriptedRandomProvider provider;
  int weightCalls = 0;
  auto weight = [&](int) { return ++weightCalls, 1.0f; };
  Ints empty;
  EXPECT_EQ(L::PickWeightedRandom(empty, weight, &provider), 0);
  // WeightedIndex reports -1 for the empty list before reading a weight, and Pop turns that index
  // into the default value.
  EXPECT_EQ(ListExtensions::PopWeightedRandom(empty, weight, &provider), 0);
  EXPECT_EQ(provider.Draws(), 0u);
  EXPECT_EQ(weightCalls, 0);
}

TEST(RandomSelection, ShuffleNonAllocDrawsOncePerSwap) {
  struct Case {
    Ints list;
    std::deque<int> draws;
    Ints expected;
  };
  // Each draw swaps the chosen slot with the last one still open. For 1, 2, 3, 4 with draws of 0
  // the list becomes 4, 2, 3, 1, then 3, 2, 4, 1, then 2, 3, 4, 1. Drawing 1 for two elements
  // swaps a slot with itself and changes nothing.
  const Case cases[] = {
      {{1, 2}, {0}, {2, 1}},
      {{1, 2}, {1}, {1, 2}},
      {{1}, {}, {1}},
      {{}, {}, {}},
      {{1, 2, 3, 4}, {0, 0, 0}, {2, 3, 4, 1}},
  };
  for (const Case& c : cases) {
    ScriptedRandomProvider provider;
    provider.ints = c.draws;
    Ints list = c.list;
    EXPECT_EQ(&ListExtensions::ShuffleNonAlloc(list, &provider), &list);
    EXPECT_EQ(list, c.expected);
    // The size is unsigned, so the short lists need their own branch: 0 - 1 would wrap to a huge
    // count.
    EXPECT_EQ(provider.intDraws.size(), c.list.size() < 2 ? 0 : c.list.size() - 1);
    for (size_t i = 0; i < provider.intDraws.size(); ++i) {
      // The range shrinks with the open part: four elements ask for (0, 4), (0, 3) and (0, 2).
      EXPECT_EQ(provider.intDraws[i], std::make_pair(0, static_cast<int>(c.list.size() - i)));
    }
  }
}

TEST(RandomSelection, ShufflesAreCopiesWithTheSameElements) {
  const Ints source{1, 2, 3, 4, 5, 6};
  SystemRandomProvider seeded(7);
  IRandomProvider& provider = seeded;
  Ints shuffled = L::Shuffle(source, &provider);
  Ints weighted = L::WeightedShuffle(source, [](int v) { return static_cast<float>(v); }, &provider);
  // The source is compared before the results are sorted. Sorting then removes the order, so the
  // last two checks show only that no element was lost or repeated.
  EXPECT_EQ(source, (Ints{1, 2, 3, 4, 5, 6}));
  std::sort(shuffled.begin(), shuffled.end());
  std::sort(weighted.begin(), weighted.end());
  EXPECT_EQ(shuffled, source);
  EXPECT_EQ(weighted, source);
}

TEST(RandomSelection, WeightedShuffleLeavesAWeightlessElementLast) {
  // Position matters under WeightedIndex's rule: a draw equal to the total goes to the last
  // element, so a weightless element in front cannot be hit while the other one remains.
  const std::vector<std::string> source{"never first", "always first"};
  for (int seed = 0; seed < 20; ++seed) {
    SystemRandomProvider provider(seed);
    const auto order =
        L::WeightedShuffle(source, [](const std::string& s) { return s == "never first" ? 0.0f : 1.0f; }, &provider);
    EXPECT_EQ(order, (std::vector<std::string>{"always first", "never first"})) << seed;
  }
}

TEST(RandomSelection, WeightedShuffleDrawsOncePerElement) {
  ScriptedRandomProvider provider;
  provider.floats = {0.0f, 0.0f, 0.0f};
  const Ints order = L::WeightedShuffle(Ints{1, 2, 3}, [](int) { return 1.0f; }, &provider);
  EXPECT_EQ(order, (Ints{1, 2, 3}));
  // The total falls by the weight of each element taken, and the last remaining element still
  // costs a draw. A draw of 0 takes the first one left, which keeps the source order.
  EXPECT_EQ(provider.floatDraws, (std::vector<std::pair<float, float>>{{0, 3}, {0, 2}, {0, 1}}));
}

// Draws one of each kind in turn, so two providers are compared on every operation.
std::vector<double> Sequence(IRandomProvider& provider, int rounds) {
  std::vector<double> values;
  for (int i = 0; i < rounds; ++i) {
    // Each round adds three values in the order integer, float, unit. The bounds check that steps
    // by 3 and the direct engine calls further down depend on this layout.
    values.push_back(provider.Range(-50, 50));
    values.push_back(provider.Range(2.0f, 3.0f));
    values.push_back(provider.Range());
  }
  return values;
}

TEST(RandomSelection, OneSeedGivesOneSequence) {
  SystemRandomProvider first(1234);
  SystemRandomProvider second(1234);
  SystemRandomProvider other(1235);
  const auto a = Sequence(first, 50);
  EXPECT_EQ(a, Sequence(second, 50));
  EXPECT_NE(a, Sequence(other, 50));
  // The integer range excludes its upper bound, while both floating ranges may return theirs.
  for (size_t i = 0; i < a.size(); i += 3) {
    EXPECT_GE(a[i], -50);
    EXPECT_LT(a[i], 50);
    EXPECT_GE(a[i + 1], 2.0);
    EXPECT_LE(a[i + 1], 3.0);
    EXPECT_GE(a[i + 2], 0.0);
    EXPECT_LE(a[i + 2], 1.0);
  }
}

// A stored seed must give the same scenery after any rebuild: these values pin the algorithm.
TEST(RandomSelection, SeededSequenceIsPinned) {
  SystemRandomProvider seeded(42);
  IRandomProvider& provider = seeded;
  // A braced list evaluates its elements from left to right, so the values stand in draw order; as
  // function arguments their order would be unspecified.
  const Ints draws{provider.Range(0, 1000), provider.Range(0, 1000), provider.Range(0, 1000), provider.Range(0, 1000)};
  EXPECT_EQ(draws, (Ints{114, 688, 135, 270}));
}

TEST(RandomSelection, SharedGeneratorInterleaves) {
  auto rng = std::make_shared<engine::SeededRandom>(99);
  SystemRandomProvider first(rng);
  SystemRandomProvider second(rng);
  SystemRandomProvider alone(99);
  IRandomProvider& a = first;
  IRandomProvider& b = second;
  IRandomProvider& c = alone;
  // Both providers advance the one generator, so x and y are its first and second values, which a
  // separate generator with the same seed repeats in order.
  const int x = a.Range(0, 1 << 30);
  const int y = b.Range(0, 1 << 30);
  EXPECT_EQ(x, c.Range(0, 1 << 30));
  EXPECT_EQ(y, c.Range(0, 1 << 30));
  EXPECT_THROW(SystemRandomProvider(std::shared_ptr<engine::SeededRandom>{}), std::invalid_argument);
}

TEST(RandomSelection, SeededBounds) {
  SystemRandomProvider seeded(5);
  IRandomProvider& provider = seeded;
  // Equal bounds are valid and return that bound, even though the upper one is otherwise exclusive
  // for integers; only reversed bounds throw.
  EXPECT_EQ(provider.Range(4, 4), 4);
  EXPECT_EQ(provider.Range(2.5f, 2.5f), 2.5f);
  EXPECT_THROW(provider.Range(5, 4), std::invalid_argument);
  EXPECT_EQ(SystemRandomProvider::UnitInclusive(0), 0.0);
  EXPECT_EQ(SystemRandomProvider::UnitInclusive(2147483646), 1.0);
  // 1073741823 is exactly half of 2147483646, so the result is exactly 0.5 and can be compared
  // without a tolerance.
  EXPECT_EQ(SystemRandomProvider::UnitInclusive(1073741823), 0.5);
}

TEST(RandomSelection, EngineProviderForwardsToTheEngineGenerator) {
  IRandomProvider& provider = EngineRandomProvider::Instance();
  EXPECT_EQ(&provider, &EngineRandomProvider::Instance());
  engine::Random::InitState(11);
  const auto first = Sequence(provider, 20);
  // Seeding again restarts the sequence. The loop must then make the same calls in the same order
  // as Sequence, since each draw advances the shared state.
  engine::Random::InitState(11);
  std::vector<double> direct;
  for (int i = 0; i < 20; ++i) {
    direct.push_back(engine::Random::Range(-50, 50));
    direct.push_back(engine::Random::Range(2.0f, 3.0f));
    direct.push_back(engine::Random::Value());
  }
  EXPECT_EQ(first, direct);
  // Operations given no provider use the same one.
  engine::Random::InitState(3);
  // No provider is passed here; matching the explicit call from the same seed shows that the
  // default draws from the engine generator.
  const Ints shuffled = L::Shuffle(Ints{1, 2, 3, 4, 5, 6, 7, 8});
  engine::Random::InitState(3);
  EXPECT_EQ(shuffled, L::Shuffle(Ints{1, 2, 3, 4, 5, 6, 7, 8}, &provider));
}

}  // namespace
}  // namespace isle
