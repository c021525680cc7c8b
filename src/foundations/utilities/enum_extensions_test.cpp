/*
 * Runs the flag helpers on two small enumerations, one declaring its powers of two without a gap
 * and one with a gap. Both EnumValues specialisations stand before the tests because
 * GetAllBaseValues and SplitIntoBaseValues read kValues for the enumeration they are called with.
 */
#include "src/foundations/utilities/enum_extensions.h"

#include <gtest/gtest.h>

namespace isle {

enum class Side : std::int32_t { None = 0, North = 1, East = 2, South = 4, West = 8, All = 15 };
template <>
struct EnumValues<Side> {
  static constexpr std::array kValues{Side::None, Side::North, Side::East, Side::South, Side::West, Side::All};
};

// The missing 4 ends the walk over the powers of two after Two, so Eight is declared yet is not a
// base value.
enum class Gapped { One = 1, Two = 2, Eight = 8 };
template <>
struct EnumValues<Gapped> {
  static constexpr std::array kValues{Gapped::One, Gapped::Two, Gapped::Eight};
};

namespace {

using X = EnumExtensions;

// The result need not be a declared value: North | East is 3.
constexpr Side operator|(Side a, Side b) { return static_cast<Side>(static_cast<int>(a) | static_cast<int>(b)); }

TEST(FlagEnumerations, ContainsAndOverlaps) {
  struct Case {
    Side container, value;
    bool contains, overlaps;
  };
  // None against None is contained but does not overlap, because the AND of the two is 0.
  const Case cases[] = {
      {Side::None, Side::None, true, false},           {Side::North, Side::None, false, false},
      {Side::North | Side::East, Side::North, true, true}, {Side::North, Side::North | Side::East, false, true},
      {Side::South, Side::West, false, false},         {Side::All, Side::All, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(X::Contains(c.container, c.value), c.contains);
    EXPECT_EQ(X::Overlaps(c.container, c.value), c.overlaps);
  }
}

TEST(FlagEnumerations, BaseValuesStopAtTheFirstUndeclaredPower) {
  EXPECT_EQ(X::GetAllBaseValues<Side>(), (std::vector<Side>{Side::North, Side::East, Side::South, Side::West}));
  EXPECT_EQ(X::GetAllBaseValues<Gapped>(), (std::vector<Gapped>{Gapped::One, Gapped::Two}));
  // 9 is tested against 1, 2, 4 and 8 in turn, so North comes before West whatever the order of
  // the operands.
  EXPECT_EQ(X::SplitIntoBaseValues(Side::West | Side::North), (std::vector<Side>{Side::North, Side::West}));
  EXPECT_TRUE(X::SplitIntoBaseValues(Side::None).empty());
}

TEST(FlagEnumerations, NumbersAndKeys) {
  EXPECT_EQ(X::ToGameStatsKey(Side::South), "4");
  EXPECT_EQ(UnsafeEnumExtensions::ToInt(Side::West), 8);
  EXPECT_EQ(UnsafeEnumExtensions::ToEnum<Side>(2), Side::East);
}

}  // namespace
}  // namespace isle
