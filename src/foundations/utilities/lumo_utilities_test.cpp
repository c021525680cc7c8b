/*
 * Pins the numeric, text and random helpers with tables of inputs and expected results, mostly at
 * their edges: halves, the 64-bit limits, NaN, invalid UTF-8 and unusual blanks. The random test
 * seeds the engine and checks which values turn up, not their order.
 */
#include "src/foundations/utilities/lumo_utilities.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "engine/base/random.h"

namespace isle {

// The gaps between the numbers matter: a pick made by counting from 1 to 9 would produce values
// that are not declared.
enum class Sparse { A = 1, B = 5, C = 9 };
template <>
struct EnumValues<Sparse> {
  static constexpr std::array kValues{Sparse::A, Sparse::B, Sparse::C};
};

namespace {

using U = LumoUtilities;
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();

// Content checksums of downloaded packs are compared against these: the values must never change.
TEST(DeterministicHash, PinnedValues) {
  struct Case {
    const char* text;
    std::int32_t hash;
  };
  // The empty row pins the seeds and the final multiplication alone, since no unit enters either
  // half.
  const Case cases[] = {
      {"", 757602046},
      {"abc", 477254105},
      {"a", -842352707},
      {"Pinewick", 947561814},
      {"h\xC3\xA9llo", -422815558},         // é is one UTF-16 unit
      {"\xF0\x9F\x98\x80", -288485967},     // an emoji is a surrogate pair
  };
  for (const Case& c : cases) EXPECT_EQ(U::GetDeterministicHashCode(c.text), c.hash) << c.text;
}

TEST(DeterministicHash, InvalidUtf8CountsAsReplacementCharacter) {
  // 0xFF can never begin a UTF-8 sequence, and EF BF BD is U+FFFD written out, so both texts feed
  // the same three units.
  EXPECT_EQ(U::GetDeterministicHashCode("x\xFFy"), U::GetDeterministicHashCode("x\xEF\xBF\xBDy"));
  // The length is given because a plain literal would end at the zero byte. That byte is a unit
  // like any other, so the text differs from "ab".
  EXPECT_EQ(U::GetDeterministicHashCode(std::string("a\0b", 3)), U::GetDeterministicHashCode(std::string("a\0b", 3)));
  EXPECT_NE(U::GetDeterministicHashCode(std::string("a\0b", 3)), U::GetDeterministicHashCode("ab"));
}

using engine::Decimal;
using Method = LumoUtilities::RoundingMethod;

TEST(DecimalHelpers, Round) {
  struct Case {
    const char* value;
    Method method;
    int precision;
    const char* expected;
  };
  // The two halves show rounding to even: 2.345 scales to 234.5 and goes down to 234, while 2.355
  // scales to 235.5 and goes up to 236. The precision of -1 acts like 0 and does not round to
  // tens.
  const Case cases[] = {
      {"2.345", Method::Nearest, 2, "2.34"}, {"2.345", Method::Ceiling, 2, "2.35"}, {"2.345", Method::Floor, 2, "2.34"},
      {"2.355", Method::Nearest, 2, "2.36"}, {"2.5", Method::Nearest, 0, "2"},      {"3.5", Method::Nearest, 0, "4"},
      {"-2.5", Method::Nearest, 0, "-2"},    {"-2.1", Method::Floor, 0, "-3"},      {"-2.9", Method::Ceiling, -1, "-2"},
      {"2.345", Method::None, 1, "2.345"},   {"1234.5678", Method::Nearest, 3, "1234.568"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U::Round(Decimal::Parse(c.value), c.method, c.precision), Decimal::Parse(c.expected))
        << c.value << " " << static_cast<int>(c.method) << " " << c.precision;
  }
  // Scaling multiplies the largest decimal by 100, which overflows before any rounding takes
  // place.
  EXPECT_THROW(U::Round(Decimal::MaxValue, Method::Nearest, 2), std::overflow_error);
}

TEST(DecimalHelpers, ToLongSafeSaturates) {
  struct Case {
    const char* value;
    std::int64_t expected;
  };
  // 9223372036854775806.9 must give one less than the maximum. Rounding it, or passing it through
  // a double, would give the maximum itself.
  const Case cases[] = {
      {"1e20", kMax64},   {"-1e20", kMin64},   {"-2.9", -2}, {"2.9", 2}, {"0", 0},
      {"9223372036854775807", kMax64},         {"9223372036854775806.9", kMax64 - 1},
      {"-9223372036854775808.5", kMin64},      {"79228162514264337593543950335", kMax64},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U::ToLongSafe(Decimal::Parse(c.value)), c.expected) << c.value;
    EXPECT_EQ(U::SafeCast(Decimal::Parse(c.value)), c.expected) << c.value;
  }
}

TEST(DecimalHelpers, Clamp) {
  EXPECT_EQ(U::Clamp(Decimal::Parse("1.5"), Decimal(0), Decimal(1)), Decimal(1));
  EXPECT_EQ(U::Clamp(Decimal::Parse("-1.5"), Decimal(0), Decimal(1)), Decimal(0));
  EXPECT_EQ(U::Clamp(Decimal::Parse("0.5"), Decimal(0), Decimal(1)), Decimal::Parse("0.5"));
  // The minimum is applied last, so 3 wins over the maximum of 1.
  EXPECT_EQ(U::Clamp(Decimal::Parse("0.5"), Decimal(3), Decimal(1)), Decimal(3));
}

TEST(NumericHelpers, ToIntAndClamp) {
  EXPECT_EQ(U::ToInt(5), 5);
  EXPECT_EQ(U::ToInt(kMax64), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(U::ToInt(kMin64), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(U::Clamp(5, 0, 10), 5);
  EXPECT_EQ(U::Clamp(-5, 0, 10), 0);
  EXPECT_EQ(U::Clamp(50, 0, 10), 10);
  EXPECT_EQ(U::Clamp(5, 10, 0), 10);  // a minimum above the maximum wins
}

TEST(NumericHelpers, Lerp) {
  struct Case {
    std::int64_t a, b;
    float t;
    std::int64_t expected;
  };
  // A quarter of the way to 10 is 2.5, cut to 2, and towards -10 it is -2.5, cut to -2 where a
  // floor would give -3. As a float kMax64 rounds up to 2^63, so even t = 1 relies on the
  // saturating branch.
  const Case cases[] = {
      {0, 10, 0.25f, 2},
      {0, -10, 0.25f, -2},
      {0, 10, 2.0f, 20},
      {10, 20, 0.0f, 10},
      {0, kMax64, 1.0f, kMax64},
      {0, kMax64, 4.0f, kMax64},
      {0, kMin64, 4.0f, kMin64},
      {0, 10, std::numeric_limits<float>::quiet_NaN(), 0},
      {0, 10, std::numeric_limits<float>::infinity(), 0},  // inf + (-inf * 0) is NaN
  };
  for (const Case& c : cases) EXPECT_EQ(U::Lerp(c.a, c.b, c.t), c.expected) << c.a << " " << c.b << " " << c.t;
}

TEST(TextHelpers, EqualsWithoutWhitespace) {
  struct Case {
    const char* left;
    const char* right;
    bool equal;
  };
  // The literals are split before "b" because b is a hexadecimal digit and would otherwise be read
  // as part of the escape.
  const Case cases[] = {
      {"a b\tc\r\n", "abc", true},
      {"a\xC2\xA0" "b", "ab", true},       // no-break space
      {"a\xE2\x80\xA8" "b", "a b", true},  // line separator
      {"abc", "abd", false},
      {"", " \t ", true},
      {"ABC", "abc", false},
  };
  for (const Case& c : cases) EXPECT_EQ(U::EqualsWithoutWhitespace(c.left, c.right), c.equal) << c.left;
}

TEST(RandomHelpers, RandomBoolAndEnum) {
  // Fixes the engine's generator, so the RandomBool draws repeat from run to run.
  engine::Random::InitState(8);
  std::set<bool> bools;
  std::set<Sparse> values;
  for (int i = 0; i < 200; ++i) {
    bools.insert(U::RandomBool());
    values.insert(U::RandomEnum<Sparse>());
  }
  EXPECT_EQ(bools.size(), 2u);
  // Compares whole sets, so a declared value that is never drawn fails the test just as an
  // undeclared one does.
  EXPECT_EQ(values, (std::set<Sparse>{Sparse::A, Sparse::B, Sparse::C}));
}

}  // namespace
}  // namespace isle
