/*
 * Pins down the decimal type's observable behaviour: parsing, arithmetic, comparison, rounding and
 * the conversions to and from integers, doubles and raw words. Most tests walk a table of literal
 * inputs and expected texts, building operands through the parser and reading results back as
 * text. Results are often compared as text on purpose: equality goes by value and would accept 1.5
 * for 1.50, while text also shows the scale. Parsing and printing thus carry most other tests, so
 * a fault in either can make many of them fail at once.
 */
#include "engine/base/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/format.h"

namespace engine {
namespace {

// Parse throws on bad text, so a mistyped literal fails the test instead of quietly becoming some
// other value.
Decimal D(const char* text) { return Decimal::Parse(text); }

// 2^96 - 1, the largest magnitude. It ends in an odd digit, so a tie just above it rounds up and
// out of range.
const std::string kMax = "79228162514264337593543950335";

// A float would gain invented digits through double, and neither bool nor double is an amount.
template <class F>
concept FromDoubleTakes = requires(F f) { Decimal::FromDouble(f); };
// For a float the deleted template is an exact match and beats the promotion to double, so the
// call is ill-formed and the concept is false.
static_assert(FromDoubleTakes<double> && !FromDoubleTakes<float>);
static_assert(!std::is_convertible_v<double, Decimal> && !std::is_constructible_v<Decimal, bool>);

TEST(DecimalTest, ParseKeepsScaleAndRoundsExcessDigitsHalfToEven) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // An exponent shifts the scale: "1.50e1" goes from two decimals to one, while "1.5E3" would need
  // scale -2 and is multiplied out at scale 0. In the last row 1e20 keeps only 8 decimals, since a
  // ninth would need a magnitude of 1e29. The 65-digit row ends in a far-off 1 that lifts the cut
  // part above a tie, so 8 becomes 9; digits dropped early must still count in rounding.
  const Case cases[] = {
      {"1.50", "1.50"},
      {"-0.0", "0.0"},
      {"0.00", "0.00"},
      {" \t+12.5 \n", "12.5"},
      {"-3", "-3"},
      {".5", "0.5"},
      {"5.", "5"},
      {"007.010", "7.010"},
      {"1.5E3", "1500"},
      {"1.50e1", "15.0"},
      {"25e-3", "0.025"},
      {"0e99", "0"},
      {kMax, kMax},
      {"-" + kMax, "-" + kMax},
      {kMax + ".4", kMax},
      // 29 fraction digits: the 29th is cut, ties going to the even neighbour.
      {"0.12345678901234567890123456785", "0.1234567890123456789012345678"},
      {"0.12345678901234567890123456775", "0.1234567890123456789012345678"},
      {"0.12345678901234567890123456785000000000000000000000000000000000001", "0.1234567890123456789012345679"},
      // Too many digits for 96 bits at scale 1 and, once rounded, at scale 0 too.
      {"7922816251426433759354395033.55", "7922816251426433759354395034"},
      {"6E-29", "0.0000000000000000000000000001"},
      {"0." + std::string(100, '0') + "1", "0.0000000000000000000000000000"},
      {"1" + std::string(60, '0') + "e-40", "100000000000000000000.00000000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto d = Decimal::TryParse(c.text);
    // Must be ASSERT, not EXPECT: the next line dereferences the optional.
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->ToString(), c.expected);
  }
}

TEST(DecimalTest, ParseRejectsMalformedAndOutOfRangeText) {
  // The maximum followed by ".5" is a tie on an odd digit, so it rounds to ...336 and fails,
  // whereas ".4" is accepted above. A huge exponent is likewise refused here, though "0e99" parses
  // because zero fits at any exponent.
  const std::string cases[] = {
      "", " ", "-", ".", "abc", "1.2.3", "--1", "+-1", "1-", "1e", "1e+", "1e-x", "e5", "1,000", "0x10", "1 2",
      "NaN", "1.5e3.0", "79228162514264337593543950336", "-" + kMax + ".5", "1e29", "1" + std::string(40, '0'),
      "1e999999999999999999",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Decimal::TryParse(text).has_value());
    EXPECT_THROW(Decimal::Parse(text), std::invalid_argument);
  }
}

TEST(DecimalTest, ArithmeticIsExactAndRoundsOnlyWhenItMust) {
  using Op = std::function<Decimal(Decimal, Decimal)>;
  // The operations are named locals because the table stores pointers to them; they must outlive
  // the loop below.
  const Op add = [](Decimal a, Decimal b) { return a + b; };
  const Op sub = [](Decimal a, Decimal b) { return a - b; };
  const Op mul = [](Decimal a, Decimal b) { return a * b; };
  const Op div = [](Decimal a, Decimal b) { return a / b; };
  const Op rem = [](Decimal a, Decimal b) { return a % b; };
  struct Case {
    std::string a;
    const Op* op;
    std::string b;
    std::string expected;
  };
  // When a result needs more than 96 bits, decimals are given up. 7.9228162514264337593543950335 +
  // 1 would need the magnitude 89228162514264337593543950335, so one decimal goes and the tie 3|5
  // rounds to 4. Quotients keep as many decimals as fit: 10 / 3 has 28, 100 / 3 only 27. Exact
  // quotients stay short, yet 1.50 / 0.5 gives "3.0", the scale difference 2 - 1. The last
  // remainder row is exact even though the maximum at scale 2 exceeds 96 bits.
  const Case cases[] = {
      {"0.1", &add, "0.2", "0.3"},
      {"1.50", &add, "1", "2.50"},
      {"7.9228162514264337593543950335", &add, "1", "8.922816251426433759354395034"},
      {"79228162514264337593543950334", &add, "0.5", "79228162514264337593543950334"},
      {kMax, &add, "0.4", kMax},
      {"1", &sub, "0.999", "0.001"},
      {"1", &sub, "2.5", "-1.5"},
      {"-1.5", &sub, "-1.5", "0.0"},
      {"1.1", &mul, "1.1", "1.21"},
      {"1.10", &mul, "2", "2.20"},
      {"-0.5", &mul, "4", "-2.0"},
      {"1.0000000000000000000000000001", &mul, "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
      {kMax, &mul, "1.0", kMax},
      {"0.5", &mul, kMax, "39614081257132168796771975168"},
      {"0.0000000000000001", &mul, "0.0000000000000001", "0.0000000000000000000000000000"},
      {"1", &div, "3", "0.3333333333333333333333333333"},
      {"2", &div, "3", "0.6666666666666666666666666667"},
      {"10", &div, "3", "3.3333333333333333333333333333"},
      {"100", &div, "3", "33.333333333333333333333333333"},
      {"1", &div, "8", "0.125"},
      {"1.50", &div, "0.5", "3.0"},
      {"1", &div, "1.00", "1"},
      {"-7", &div, "2", "-3.5"},
      {"6E+2", &div, "0.02", "30000"},
      {kMax, &div, "3", "26409387504754779197847983445"},
      {kMax, &div, "-1", "-" + kMax},
      {"5.5", &rem, "2", "1.5"},
      {"-5.5", &rem, "2", "-1.5"},
      {"1", &rem, "0.3", "0.1"},
      {"0.0000000000000000000000000001", &rem, kMax, "0.0000000000000000000000000001"},
      {kMax, &rem, "0.11", "0.08"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " op " + c.b);
    EXPECT_EQ((*c.op)(D(c.a.c_str()), D(c.b.c_str())).ToString(), c.expected);
  }
}

TEST(DecimalTest, OverflowAndDivisionByZeroThrow) {
  const Decimal max = Decimal::MaxValue;
  // Adding 0.5 ties on the odd final 5 and rounds up past the maximum; adding 0.4, as in the
  // arithmetic table, rounds back down to it.
  EXPECT_THROW(max + D("0.5"), std::overflow_error);
  EXPECT_THROW(Decimal::MinValue - Decimal::One, std::overflow_error);
  EXPECT_THROW(max * 2, std::overflow_error);
  EXPECT_THROW(max / D("0.1"), std::overflow_error);
  EXPECT_THROW(D("1e28") * D("1e10"), std::overflow_error);
  EXPECT_THROW(Decimal::One / Decimal::Zero, std::domain_error);
  EXPECT_THROW(Decimal::Zero / D("0.00"), std::domain_error);
  EXPECT_THROW(Decimal::One % Decimal::Zero, std::domain_error);
  Decimal d = 5;
  // The quotient is computed before the assignment, so the throw happens while d is still
  // untouched.
  EXPECT_THROW(d /= 0, std::domain_error);
  EXPECT_EQ(d, 5);  // a failed compound assignment leaves the value alone
}

TEST(DecimalTest, CompoundAssignmentAndNegation) {
  Decimal d = D("10.5");
  d += 2;
  d -= D("0.5");
  d *= 3;
  d /= 4;
  // Traced: 10.5 + 2 = 12.5, - 0.5 = 12.0, * 3 = 36.0, / 4 = 9.0. The one decimal survives
  // throughout. Next, 9.0 % 0.7 leaves 9.0 - 12 * 0.7 = 0.6.
  EXPECT_EQ(d.ToString(), "9.0");
  d %= D("0.7");
  EXPECT_EQ(d.ToString(), "0.6");
  EXPECT_EQ((-d).ToString(), "-0.6");
  EXPECT_EQ((-(-d)).ToString(), "0.6");
}

TEST(DecimalTest, ComparesByValue) {
  EXPECT_EQ(D("1.5"), D("1.50"));
  EXPECT_EQ(D("-0.00"), Decimal::Zero);
  EXPECT_EQ(D("1e-28"), D("0.00000000000000000000000000010"));
  EXPECT_EQ(D("3.000"), 3);
  struct Case {
    const char* a;
    const char* b;
    std::strong_ordering expected;
  };
  // Two rows stress bringing operands to a common scale. The maximum times 10 no longer fits 96
  // bits, and 7922816251426433759354395033.5 against 1e-28 needs a factor of 10^27, about 186 bits
  // in all. A comparison that rounded or wrapped there could give the wrong order.
  const Case cases[] = {
      {"-1", "0.5", std::strong_ordering::less},
      {"-2", "-1.99", std::strong_ordering::less},
      {"0.0000000000000000000000000001", "0", std::strong_ordering::greater},
      {"79228162514264337593543950335", "7922816251426433759354395033.9", std::strong_ordering::greater},
      {"7922816251426433759354395033.5", "0.0000000000000000000000000001", std::strong_ordering::greater},
      {"-0.000", "0", std::strong_ordering::equal},
      {"12.30", "12.3", std::strong_ordering::equal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " <=> " + c.b);
    EXPECT_EQ(D(c.a) <=> D(c.b), c.expected);
    // Comparing 0 with an ordering reverses it, less becoming greater and equal staying equal, so
    // this checks that swapping the operands mirrors the result.
    EXPECT_EQ(D(c.b) <=> D(c.a), 0 <=> (D(c.a) <=> D(c.b)));
  }
  EXPECT_LT(Decimal::MinValue, Decimal::MinusOne);
  EXPECT_GT(Decimal::MaxValue, Decimal::One);
}

TEST(DecimalTest, RoundsToDecimalsByMidpointRule) {
  using M = MidpointRounding;
  struct Case {
    const char* value;
    int decimals;
    MidpointRounding mode;
    const char* expected;
  };
  // 2.345 and 2.355 are both ties, going to the even digits 4 and 6; 2.3451 lies above the tie and
  // rounds up under either rule. Carries keep the requested scale, so 1.99999 at four decimals
  // becomes 2.0000.
  const Case cases[] = {
      {"2.345", 2, M::ToEven, "2.34"},
      {"2.355", 2, M::ToEven, "2.36"},
      {"2.345", 2, M::AwayFromZero, "2.35"},
      {"2.3451", 2, M::ToEven, "2.35"},
      {"2.5", 0, M::ToEven, "2"},
      {"3.5", 0, M::ToEven, "4"},
      {"-2.5", 0, M::ToEven, "-2"},
      {"-2.5", 0, M::AwayFromZero, "-3"},
      {"1.5", 3, M::ToEven, "1.5"},
      {"1.2000", 2, M::ToEven, "1.20"},
      {"-0.4", 0, M::ToEven, "0"},
      {"1.99999", 4, M::ToEven, "2.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Decimal::Round(D(c.value), c.decimals, c.mode).ToString(), c.expected);
  }
  // A scoped enum does not convert to int, so this picks the overload that rounds to whole
  // numbers. ToEven would give 0 here.
  EXPECT_EQ(Decimal::Round(D("0.5"), M::AwayFromZero), 1);
  EXPECT_THROW(Decimal::Round(Decimal::One, -1), std::out_of_range);
  EXPECT_THROW(Decimal::Round(Decimal::One, 29), std::out_of_range);
}

TEST(DecimalTest, CeilingFloorTruncate) {
  struct Case {
    const char* value;
    const char* ceiling;
    const char* floor;
    const char* truncate;
  };
  // However small, a nonzero fraction moves the ceiling: 1e-28 goes up to 1. The last value's
  // magnitude fills all 96 bits at scale 1.
  const Case cases[] = {
      {"1.2", "2", "1", "1"},
      {"-1.2", "-1", "-2", "-1"},
      {"2.00", "2", "2", "2"},
      {"-0.5", "0", "-1", "0"},
      {"0.0000000000000000000000000001", "1", "0", "0"},
      {"7922816251426433759354395033.5", "7922816251426433759354395034", "7922816251426433759354395033",
       "7922816251426433759354395033"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Decimal d = D(c.value);
    EXPECT_EQ(Decimal::Ceiling(d).ToString(), c.ceiling);
    EXPECT_EQ(Decimal::Floor(d).ToString(), c.floor);
    EXPECT_EQ(Decimal::Truncate(d).ToString(), c.truncate);
  }
}

TEST(DecimalTest, IntegerConversions) {
  // The magnitude 2^63 has no positive int64 counterpart, so this fails if the constructor negates
  // in signed arithmetic.
  EXPECT_EQ(Decimal(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
  EXPECT_EQ(Decimal(-7).ToString(), "-7");
  EXPECT_EQ(Decimal(42u).Scale(), 0);

  struct Case {
    const char* value;
    std::int64_t expected;
  };
  // The fraction is dropped before the range check, so values up to, but not including, one whole
  // unit past either limit still convert.
  const Case fits[] = {
      {"-2.9", -2},
      {"2.9", 2},
      {"-0.5", 0},
      {"9223372036854775807.9", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808.5", std::numeric_limits<std::int64_t>::min()},
  };
  for (const auto& c : fits) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(D(c.value).ToInt64(), c.expected);
  }
  EXPECT_THROW(D("9223372036854775808").ToInt64(), std::overflow_error);
  EXPECT_THROW(D("-9223372036854775809").ToInt64(), std::overflow_error);
  EXPECT_THROW(Decimal::MaxValue.ToInt64(), std::overflow_error);
  EXPECT_EQ(D("-2147483648.7").ToInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(D("2147483647.7").ToInt32(), std::numeric_limits<std::int32_t>::max());
  EXPECT_THROW(D("2147483648").ToInt32(), std::overflow_error);
}

TEST(DecimalTest, DoubleConversions) {
  struct Case {
    double value;
    const char* expected;
  };
  // 0.1 + 0.2 is stored as 0.30000000000000004, and 15 significant digits bring it back to 0.3. In
  // the 6.06e-24 row, 28 places leave 60600 units of 1e-28, whose trailing zeros are then dropped.
  const Case cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {-2.5, "-2.5"},
      {100.0, "100"},
      {1e20, "100000000000000000000"},
      {123456789.123456789, "123456789.123457"},
      {1.2e-27, "0.0000000000000000000000000012"},
      {6.0600461696802624e-24, "0.00000000000000000000000606"},  // rounded to 28 places, then trimmed
      {1e-30, "0"},
      {-0.0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.expected);
  }
  // An int matches neither the deleted float template nor an exact overload, so it converts to
  // double.
  EXPECT_EQ(Decimal::FromDouble(3).ToString(), "3");
  EXPECT_EQ(Decimal::FromFloat(0.1f).ToString(), "0.1");
  EXPECT_EQ(Decimal::FromFloat(1.0f / 3.0f).ToString(), "0.3333333");
  EXPECT_THROW(Decimal::FromDouble(std::nan("")), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(std::numeric_limits<double>::infinity()), std::overflow_error);
  EXPECT_THROW(Decimal::FromDouble(1e29), std::overflow_error);

  // Exact equality is intended in these four checks: the nearest double to the decimal is the one
  // the literal or quotient yields. The maximum, 2^96 - 1, lands on 2^96.
  EXPECT_EQ(D("0.1").ToDouble(), 0.1);
  EXPECT_EQ(D("-1.50").ToDouble(), -1.5);
  EXPECT_EQ(Decimal::MaxValue.ToDouble(), 7.922816251426434e28);
  EXPECT_EQ(D("0.3333333333333333333333333333").ToDouble(), 1.0 / 3.0);
}

TEST(DecimalTest, BitsRoundTripAndRejectInvalidFlags) {
  using Bits = std::array<std::int32_t, 4>;
  EXPECT_EQ(D("1.5").GetBits(), (Bits{15, 0, 0, 0x10000}));
  EXPECT_EQ(D("-1.5").GetBits(), (Bits{15, 0, 0, static_cast<std::int32_t>(0x80010000u)}));
  EXPECT_EQ(Decimal::MaxValue.GetBits(), (Bits{-1, -1, -1, 0}));
  for (const char* text : {"0", "-0.00", "1.50", "-123.456", "0.0000000000000000000000000001", "-79228162514264337593543950335"}) {
    SCOPED_TRACE(text);
    auto back = Decimal::FromBits(D(text).GetBits());
    ASSERT_TRUE(back.has_value());
    // Comparing the words is stricter than comparing text, which hides the sign of a negative
    // zero.
    EXPECT_EQ(back->GetBits(), D(text).GetBits());
    EXPECT_EQ(back->ToString(), D(text).ToString());
  }
  // In turn: bit 0, bit 15 just below the scale field, scale 29, scale 255, bit 30 just below the
  // sign, and bit 24 just above the scale.
  for (std::uint32_t flags : {0x1u, 0x8000u, 0x1D0000u, 0xFF0000u, 0x40000000u, 0x1000000u}) {
    SCOPED_TRACE(flags);
    EXPECT_FALSE(Decimal::FromBits({1, 0, 0, static_cast<std::int32_t>(flags)}).has_value());
  }
  EXPECT_EQ(Decimal(15, 0, 0, false, 1), D("1.5"));
  // The mid word counts units of 2^32, so 1 there means 4294967296.
  EXPECT_EQ(Decimal(0, 1, 0, true, 0), D("-4294967296"));
  // The same excess scale that makes FromBits return nullopt throws here.
  EXPECT_THROW(Decimal(1, 0, 0, false, 29), std::out_of_range);
}

TEST(DecimalTest, ConstantsAndPredicates) {
  EXPECT_EQ(Decimal::MaxValue.ToString(), kMax);
  EXPECT_EQ(Decimal::MinValue.ToString(), "-" + kMax);
  EXPECT_EQ(Decimal::MinusOne, -Decimal::One);
  EXPECT_TRUE(D("-0.0").IsZero());
  EXPECT_FALSE(D("-0.0").IsNegative());
  EXPECT_TRUE(D("-0.01").IsNegative());
  EXPECT_EQ(D("1.250").Scale(), 3);
  EXPECT_EQ(Format("{0} of {1}", D("1.50"), Decimal::MinusOne), "1.50 of -1");
}

}  // namespace
}  // namespace engine
