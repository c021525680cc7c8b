/*
 * Checks Range itself, the RangeExtensions helpers that draw, average and translate, and the
 * serialized ranges. Relations between ranges are tested from both sides, since containment has a
 * mirrored call and overlap is symmetric. Tests that draw in bulk seed the shared engine random
 * source first, then look at the set of values seen or at the bounds. The two integer forms differ
 * on purpose in these expectations: a Range draw can return its maximum, a SerializedIntRange draw
 * cannot.
 */
#include "src/foundations/utilities/range.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/base/random.h"
#include "src/foundations/utilities/serialized_range.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/range_extensions.h"

namespace isle {
namespace {

using IntRange = Range<std::int32_t>;
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(Ranges, OneValueRange) {
  const IntRange five(5, 5);
  EXPECT_TRUE(five.IsValid());
  EXPECT_TRUE(five.AreEqual());
  EXPECT_TRUE(five.ContainsValue(5));
  EXPECT_FALSE(five.ContainsValue(4));
  EXPECT_FALSE(five.ContainsValue(6));
  // With equal bounds an integer draw has a single possible result, so no seed is needed.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(RangeExtensions::PickRandom(five), 5);
}

// Containing a value needs no validity check, since nothing is both at least 5 and at most 3.
// Overlap does need one: 0 to 10 contains the 5 and would otherwise count.
TEST(Ranges, AnInvertedRangeContainsAndOverlapsNothing) {
  const IntRange inverted(5, 3);
  EXPECT_FALSE(inverted.IsValid());
  for (int value : {2, 3, 4, 5, 6}) EXPECT_FALSE(inverted.ContainsValue(value)) << value;
  // 4 to 4 lies between the swapped bounds, and 3 to 5 has the same numbers in order.
  for (const IntRange& other : {IntRange(0, 10), IntRange(4, 4), IntRange(3, 5), IntRange(5, 3)}) {
    EXPECT_FALSE(inverted.ContainsRange(other));
    EXPECT_FALSE(inverted.IsInsideRange(other));
    EXPECT_FALSE(inverted.OverlapsRange(other));
    EXPECT_FALSE(other.OverlapsRange(inverted));
    EXPECT_FALSE(other.ContainsRange(inverted));
  }
}

TEST(Ranges, RelationsBetweenRanges) {
  struct Case {
    IntRange a, b;
    bool overlaps, contains, inside;
  };
  // Touching at 3 counts as overlap, while 3 and 4 as neighbouring integers do not touch. Equal
  // ranges contain each other.
  const Case cases[] = {
      {{1, 3}, {3, 7}, true, false, false},  {{1, 3}, {4, 7}, false, false, false},
      {{1, 10}, {3, 4}, true, true, false},  {{3, 4}, {1, 10}, true, false, true},
      {{1, 5}, {1, 5}, true, true, true},    {{4, 9}, {1, 5}, true, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.OverlapsRange(c.b), c.overlaps) << c.a.ToString() << c.b.ToString();
    // Overlap must not depend on which range is asked.
    EXPECT_EQ(c.b.OverlapsRange(c.a), c.overlaps) << c.a.ToString() << c.b.ToString();
    EXPECT_EQ(c.a.ContainsRange(c.b), c.contains) << c.a.ToString() << c.b.ToString();
    EXPECT_EQ(c.a.IsInsideRange(c.b), c.inside) << c.a.ToString() << c.b.ToString();
  }
  EXPECT_EQ(IntRange(1, 3).ToString(), "[1 ~ 3]");
  EXPECT_EQ(Range<float>(0.5f, 2.0f).ToString(), "[0.5 ~ 2]");
}

TEST(Ranges, IntegerDrawsIncludeBothBoundsEvenAtTheTopOfTheType) {
  engine::Random::InitState(17);
  std::set<int> small;
  // With 200 draws from three values, missing one of them is practically impossible, so the set
  // shows that both bounds occur.
  for (int i = 0; i < 200; ++i) small.insert(RangeExtensions::PickRandom(IntRange(0, 2)));
  EXPECT_EQ(small, (std::set<int>{0, 1, 2}));

  std::set<int> top;
  // An exclusive upper bound of kMax + 1 would not fit the type, so this end needs its own check.
  for (int i = 0; i < 200; ++i) top.insert(RangeExtensions::PickRandom(IntRange(kMax - 1, kMax)));
  EXPECT_EQ(top, (std::set<int>{kMax - 1, kMax}));
  EXPECT_EQ(RangeExtensions::PickRandom(IntRange(kMax, kMax)), kMax);
  // The full range holds 2^32 values, one more than an unsigned 32-bit count can express.
  RangeExtensions::PickRandom(IntRange(kMin, kMax));  // must not overflow
}

TEST(Ranges, FloatingDrawsStayWithinTheBounds) {
  engine::Random::InitState(5);
  for (int i = 0; i < 100; ++i) {
    const float f = RangeExtensions::PickRandom(Range<float>(-1.0f, 1.0f));
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
    const double d = RangeExtensions::PickRandom(Range<double>(10.0, 20.0));
    EXPECT_GE(d, 10.0);
    EXPECT_LE(d, 20.0);
  }
}

TEST(Ranges, DecimalDrawsStayWithinTheBounds) {
  engine::Random::InitState(9);
  const Range<engine::Decimal> range(engine::Decimal::Parse("1.25"), engine::Decimal::Parse("2.5"));
  // Drawn decimals are checked with the range's own inclusive test.
  for (int i = 0; i < 100; ++i) EXPECT_TRUE(range.ContainsValue(RangeExtensions::PickRandom(range)));
  EXPECT_EQ(range.ToString(), "[1.25 ~ 2.5]");
}

TEST(Ranges, Averages) {
  EXPECT_EQ(RangeExtensions::Average(IntRange(1, 4)), 2.5f);
  // The sum of the two extremes is -1, and half of it is -0.5.
  EXPECT_EQ(RangeExtensions::Average(IntRange(kMin, kMax)), -0.5f);
  // Adding these bounds in 32 bits would overflow; the expected middle, 2147483646, is rounded to
  // float on both sides.
  EXPECT_EQ(RangeExtensions::Average(IntRange(kMax - 2, kMax)), static_cast<float>(kMax - 1.0));
  EXPECT_EQ(RangeExtensions::Average(Range<float>(1.0f, 2.0f)), 1.5f);
  EXPECT_EQ(RangeExtensions::Average(Range<double>(-3.0, 4.0)), 0.5);
}

// Zero counts as positive and the order of the bounds does not matter: 3 to 1 passes, while a
// negative number at either end fails.
TEST(Ranges, IsPositive) {
  EXPECT_TRUE(RangeExtensions::IsPositive(Range<std::int64_t>(0, 0)));
  EXPECT_TRUE(RangeExtensions::IsPositive(Range<std::int64_t>(3, 1)));
  EXPECT_FALSE(RangeExtensions::IsPositive(Range<std::int64_t>(-1, 5)));
  EXPECT_FALSE(RangeExtensions::IsPositive(Range<std::int64_t>(5, -1)));
}

TEST(Ranges, LocalizedText) {
  // The expected texts are English, so the culture is set before anything is translated.
  Localization::SetCulture(LanguageType::English);
  struct Case {
    IntRange range;
    bool showOne;
    const char* expected;
  };
  // Equal bounds shrink to one number, and a plain 1 to 1 gives an empty text unless showOne asks
  // for it.
  const Case cases[] = {
      {{1, 3}, false, "1x - 3x"}, {{2, 2}, false, "2x"}, {{1, 1}, false, ""}, {{1, 1}, true, "1x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Localization::Translate(RangeExtensions::ToLocalizedString(c.range, c.showOne)), c.expected)
        << c.range.ToString();
  }
}

TEST(Ranges, SerializedRanges) {
  engine::Random::InitState(23);
  const SerializedIntRange ints(30, 32);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(ints.PickRandom());
  // The upper bound 32 is excluded, so just two values can appear.
  EXPECT_EQ(drawn, (std::set<int>{30, 31}));
  EXPECT_EQ(ints.ToString(), "[30 ~ 32]");
  // Equal float bounds leave one possible result, which allows an exact comparison.
  EXPECT_EQ(SerializedFloatRange(1.5f, 1.5f).PickRandom(), 1.5f);
  EXPECT_EQ(SerializedFloatRange(1.5f, 2.5f).Maximum(), 2.5f);
}

}  // namespace
}  // namespace isle
