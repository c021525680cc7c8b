/*
 * Checks GridIndex, and with it GridPoint and GridSize, which have their tests at the end. Tables
 * pair each input with its expected value, and failures print the case. Many cases sit on an edge:
 * 32-bit limits, NaN, missing keys, malformed text and opposing direction flags.
 */
#include "src/grid/grid_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "src/grid/grid_point.h"
#include "src/grid/grid_size.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(GridIndexTest, InvalidWhenEitherComponentIsNegative) {
  EXPECT_EQ(GridIndex(), GridIndex::Invalid);
  EXPECT_TRUE(GridIndex::Invalid.IsInvalid());
  EXPECT_FALSE(GridIndex::Zero.IsInvalid());
  EXPECT_TRUE(GridIndex(-1, 0).IsInvalid());
  EXPECT_TRUE(GridIndex(0, -1).IsInvalid());
  // There is no upper limit: only a negative component makes an index invalid.
  EXPECT_FALSE(GridIndex(kMax, kMax).IsInvalid());
}

TEST(GridIndexTest, ParsesTheBalanceForms) {
  struct Case {
    std::string text;
    GridIndex expected;
  };
  // Brackets are stripped from both ends as a set of characters, so nested pairs and even the
  // mismatched "(1,2]" are accepted. The last case holds the largest and smallest values that
  // still fit.
  for (const Case& c : std::vector<Case>{{"(12,7)", {12, 7}},
                                         {"[ 12 , 7 ]", {12, 7}},
                                         {"12,7", {12, 7}},
                                         {"{(-3,+4)}", {-3, 4}},
                                         {"(1,2]", {1, 2}},
                                         {"2147483647,-2147483648", {kMax, kMin}}}) {
    EXPECT_EQ(GridIndex::Parse(c.text), c.expected) << c.text;
  }
}

TEST(GridIndexTest, RefusesTextsWithoutTwoIntegers) {
  struct Case {
    std::string text;
    std::string message;
  };
  // The message tells which step refused the text. Commas are counted before any number is read,
  // so "a,2" fails on the number and "()" on the count. In " (1,2)" the leading space keeps the
  // bracket from being trimmed, and 2147483648 is one above the largest 32-bit value.
  for (const Case& c : std::vector<Case>{{"1,2,3", "valueString does not contain two entries."},
                                         {"12", "valueString does not contain two entries."},
                                         {"", "valueString does not contain two entries."},
                                         {"()", "valueString does not contain two entries."},
                                         {"a,2", "Input string was not in a correct format."},
                                         {"1,", "Input string was not in a correct format."},
                                         {"1.5,2", "Input string was not in a correct format."},
                                         {" (1,2)", "Input string was not in a correct format."},
                                         {"2147483648,0", "Input string was not in a correct format."}}) {
    try {
      GridIndex::Parse(c.text);
      // Reached only when Parse returns normally. It records the failure without throwing, so the
      // remaining texts are still tried.
      ADD_FAILURE() << "parsed " << c.text;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.text;
    }
  }
}

TEST(GridIndexTest, TextAndStorageForms) {
  EXPECT_EQ(GridIndex(12, 7).ToString(), "(12,7)");
  EXPECT_EQ(GridIndex(-1, -1).ToString(), "(-1,-1)");
  // The output of ToString must be readable by Parse, including the sign of the smallest value.
  EXPECT_EQ(GridIndex::Parse(GridIndex(kMin, 5).ToString()), GridIndex(kMin, 5));

  StorageDictionary stored = GridIndex(12, 7).Serialize();
  EXPECT_EQ(stored.Get<std::int32_t>("U", 0), 12);
  EXPECT_EQ(stored.Get<std::int32_t>("V", 0), 7);
  EXPECT_EQ(GridIndex(stored), GridIndex(12, 7));

  // Each key falls back to -1 on its own, so a lone "U" keeps its 4 and still gives an invalid
  // index.
  StorageDictionary onlyU;
  onlyU.Set("U", 4);
  EXPECT_EQ(GridIndex(onlyU), GridIndex(4, -1));
  EXPECT_EQ(GridIndex(StorageDictionary()), GridIndex::Invalid);
}

TEST(GridIndexTest, ReadUnderAKeyOrInvalidWhenAbsent) {
  StorageDictionary storage;
  EXPECT_EQ(GetGridIndex(storage, "grid"), GridIndex::Invalid);
  EXPECT_EQ(storage.InternalDictionary().Count(), 0u);  // the fallback is not stored
  storage.Set("grid", GridIndex(3, -4));
  EXPECT_EQ(GetGridIndex(storage, "grid"), GridIndex(3, -4));
  // Here the map exists but holds neither key, so the -1 values come from the constructor's
  // defaults, not from the fallback for an absent key.
  storage.GetStorageDict("empty");
  EXPECT_EQ(GetGridIndex(storage, "empty"), GridIndex(-1, -1));
}

TEST(GridIndexTest, FromAPointTakesTheFloor) {
  struct Case {
    GridPoint point;
    GridIndex expected;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Floor differs from truncation below zero: -0.2 gives -1, not 0. Values beyond the 32-bit range
  // are held at its ends and NaN gives the smallest value; a plain cast of such floats would be
  // undefined behaviour in C++.
  for (const Case& c : std::vector<Case>{{{2.7f, -0.2f}, {2, -1}},
                                         {{-0.5f, 0.0f}, {-1, 0}},
                                         {{3.0f, 4.999f}, {3, 4}},
                                         {{1e20f, -1e20f}, {kMax, kMin}},
                                         {{nan, 1.0f}, {kMin, 1}}}) {
    EXPECT_EQ(GridIndex(c.point), c.expected) << c.point.ToString();
  }
  // Truncation would turn -0.2 into tile 0 and make a point just outside the grid look valid.
  EXPECT_TRUE(GridIndex(GridPoint(2.7f, -0.2f)).IsInvalid());
}

TEST(GridIndexTest, NeighboursFollowTheDirectionFlags) {
  struct Case {
    Direction direction;
    GridIndex expected;
  };
  const GridIndex from(3, 3);
  // NE and NW lower v and u, SW and SE raise them. Opposite flags don't cancel out: SE_NW moves as
  // NW, NE_SW as NE, and All therefore ends at (2,2).
  for (const Case& c : std::vector<Case>{{Direction::None, {3, 3}},
                                         {Direction::NE, {3, 2}},
                                         {Direction::SE, {4, 3}},
                                         {Direction::SW, {3, 4}},
                                         {Direction::NW, {2, 3}},
                                         {Direction::NE_SE, {4, 2}},
                                         {Direction::SE_NW, {2, 3}},
                                         {Direction::NE_SW, {3, 2}},
                                         {Direction::All, {2, 2}}}) {
    EXPECT_EQ(from.GetNeighbour(c.direction), c.expected) << static_cast<int>(c.direction);
  }
}

TEST(GridIndexTest, OnlyTheFourSideTilesAreNeighbours) {
  const GridIndex from(3, 3);
  for (GridIndex side : {GridIndex(4, 3), GridIndex(3, 4), GridIndex(2, 3), GridIndex(3, 2)}) {
    EXPECT_TRUE(from.IsNeighbour(side)) << side.ToString();
  }
  // The tile itself, two diagonal tiles and one two steps away along u must all be refused.
  for (GridIndex other : {GridIndex(3, 3), GridIndex(4, 4), GridIndex(2, 2), GridIndex(5, 3)}) {
    EXPECT_FALSE(from.IsNeighbour(other)) << other.ToString();
  }
}

TEST(GridIndexTest, SingleMoveDirectionReportsTheUPartFirst) {
  struct Case {
    GridIndex to;
    Direction expected;
  };
  const GridIndex from(3, 3);
  // A change in u hides any change in v: (4,2) reports SE though v also fell, and (1,9) reports
  // NW. Distance doesn't matter either, as (3,9) is six tiles away and still gives SW.
  for (const Case& c : std::vector<Case>{{{4, 2}, Direction::SE},
                                         {{3, 2}, Direction::NE},
                                         {{3, 3}, Direction::None},
                                         {{3, 9}, Direction::SW},
                                         {{1, 9}, Direction::NW}}) {
    EXPECT_EQ(from.GetSingleMoveDirection(c.to), c.expected) << c.to.ToString();
  }
}

TEST(GridIndexTest, ArithmeticWrapsInsteadOfOverflowing) {
  EXPECT_EQ(GridIndex(1, 2) + GridIndex(10, 20), GridIndex(11, 22));
  EXPECT_EQ(GridIndex(1, 2) - GridIndex(10, 20), GridIndex(-9, -18));
  EXPECT_EQ(GridIndex(5, 5).WithOffset(-2, 3), GridIndex(3, 8));
  // One past the largest value comes out as the smallest, and the reverse. Plain signed addition
  // would be undefined behaviour here.
  EXPECT_EQ(GridIndex(kMax, kMin).WithOffset(1, -1), GridIndex(kMin, kMax));
  EXPECT_EQ(GridIndex(kMax, 0).GetNeighbour(Direction::SE), GridIndex(kMin, 0));
}

TEST(GridIndexTest, HashSeparatesNearbyIndices) {
  std::unordered_set<GridIndex> indices;
  // Twenty values on each axis make 20 * 20 = 400 distinct indices. Negative values are included
  // because the hash packs each component as an unsigned 32-bit half.
  for (int u = -10; u < 10; ++u) {
    for (int v = -10; v < 10; ++v) indices.insert({u, v});
  }
  EXPECT_EQ(indices.size(), 400u);
}

TEST(GridPointTest, ArithmeticAndForms) {
  const GridPoint point(1.5f, -2.0f);
  // An index can stand on either side of the arithmetic; the result is a point and keeps its
  // fraction.
  EXPECT_EQ(point + GridIndex(1, 1), GridPoint(2.5f, -1.0f));
  EXPECT_EQ(GridIndex(1, 1) - point, GridPoint(-0.5f, 3.0f));
  EXPECT_EQ(point * 2.0f, GridPoint(3.0f, -4.0f));
  EXPECT_EQ(2.0f * point, GridPoint(3.0f, -4.0f));
  EXPECT_EQ(point / 2.0f, GridPoint(0.75f, -1.0f));
  EXPECT_EQ(GridPoint(GridIndex(3, -4)), GridPoint(3.0f, -4.0f));
  EXPECT_FLOAT_EQ(GridPoint(0, 0).DistanceTo({3, 4}), 5.0f);
  EXPECT_EQ(GridPoint(engine::Vector2(1.0f, 2.0f)).ToVector2(), engine::Vector2(1.0f, 2.0f));

  StorageDictionary stored = point.Serialize();
  EXPECT_EQ(stored.Get<float>("U", 0), 1.5f);
  EXPECT_EQ(GridPoint(stored), point);
  // As with an index, missing keys read as -1.
  EXPECT_EQ(GridPoint(StorageDictionary()), GridPoint(-1.0f, -1.0f));
}

TEST(GridPointTest, NormalizedKeepsZeroAndNearlyUnitLength) {
  // Zero has no direction, and dividing it by its length would give NaN.
  EXPECT_EQ(GridPoint::Zero.Normalized(), GridPoint::Zero);
  const GridPoint unit = GridPoint(3, 4).Normalized();
  EXPECT_NEAR(unit.U, 0.6f, 1e-4f);
  EXPECT_NEAR(unit.V, 0.8f, 1e-4f);
  // The length must stay strictly below 1, which is why the parts above are compared with a
  // tolerance and not for equality.
  EXPECT_LT(unit.DistanceTo(GridPoint::Zero), 1.0f);
}

TEST(GridPointTest, LerpClampsT) {
  const GridPoint a(0, 0);
  const GridPoint b(10, -10);
  // A quarter of the way to (10,-10) is (2.5,-2.5). The next two factors lie outside 0..1 and must
  // land exactly on an end point, not beyond it.
  EXPECT_EQ(GridPoint::Lerp(a, b, 0.25f), GridPoint(2.5f, -2.5f));
  EXPECT_EQ(GridPoint::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(GridPoint::Lerp(a, b, 3.0f), b);
}

TEST(GridSizeTest, ValuesAndForms) {
  EXPECT_EQ(GridSize::One, GridSize(1, 1));
  EXPECT_EQ(GridSize(), GridSize::Zero);
  EXPECT_TRUE(GridSize(-1, 2).IsInvalid());
  // Zero counts as a valid size, though it covers no tile; a negative side doesn't.
  EXPECT_FALSE(GridSize(0, 0).IsInvalid());
  EXPECT_EQ(GridSize(3, 5).Half(), GridPoint(1.5f, 2.5f));
  EXPECT_EQ(GridSize(2, 3).ToString(), "(2x3)");
  // Pins the exact hash value, so a different mixing of u and v fails here.
  EXPECT_EQ(std::hash<GridSize>{}(GridSize(7, 3)), 3007u);
}

TEST(GridSizeTest, MagnitudeIsTheExactProduct) {
  struct Case {
    GridSize size;
    std::int64_t expected;
  };
  // 65536 * 65536 is 2^32, too large for 32 bits. The expected products widen one factor before
  // multiplying, as otherwise they would overflow themselves.
  for (const Case& c : std::vector<Case>{{{2, 3}, 6},
                                         {{-2, 3}, -6},
                                         {{65536, 65536}, 4294967296LL},
                                         {{kMax, kMax}, std::int64_t{kMax} * kMax},
                                         {{kMin, kMin}, std::int64_t{kMin} * kMin}}) {
    EXPECT_EQ(c.size.Magnitude(), c.expected) << c.size.ToString();
  }
}

}  // namespace
}  // namespace isle
