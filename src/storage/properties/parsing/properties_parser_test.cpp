/*
 * Pins down what text PropertiesParser accepts for each kind of value and what comes out. Single
 * values go through ExpectParseCases as pairs of input text and expected value, where {} stands
 * for text that must be refused. Lists are checked through ParseList and TryParseList, because
 * their brackets and separators are handled apart from single values. Failure texts are compared
 * word for word in places, both the outer message and the cause inside it, so rewording an error
 * in the parser breaks these tests.
 */
#include "src/storage/properties/parsing/properties_parser.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "src/storage/properties/testing/parse_cases.h"

namespace isle {

// The non-zero values are single bits, so combined names have a distinct sum: Apple and Plum give
// 1 | 4 = 5.
enum class Fruit : std::int32_t { None = 0, Apple = 1, Pear = 2, Plum = 4 };

// Supplies the names the parser matches for Fruit; a word outside this table, such as "Banana", is
// refused. The array size has to follow the number of entries.
template <>
struct EnumNames<Fruit> {
  static constexpr std::string_view kTypeName = "Fruit";
  static constexpr std::array<EnumName<Fruit>, 4> kValues{
      {{"None", Fruit::None}, {"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}}};
};

namespace {

using testing::ExpectParseCases;

TEST(PropertiesParser, IntegersInTheBalanceNumberForm) {
  // A sign may stand on either side but not on both, and a fraction passes only if it is all
  // zeros. Commas must follow a digit and may not be doubled, yet group sizes are not checked, so
  // "1,2,3" is 123. The lowest int32 is written as a subtraction because 2147483648 does not fit
  // in an int32.
  ExpectParseCases<std::int32_t>({
      {"1,000", 1000},  {"+7", 7},       {"7+", 7},          {"3.0", 3},         {" -12\t", -12},
      {"5-", -5},       {"1,2,3", 123},  {"1,", 1},          {"007", 7},         {"-0", 0},
      {"2147483647", 2147483647},        {"-2,147,483,648", -2147483647 - 1},    {"3.", 3},
      {"3.5", {}},      {"1e3", {}},     {"0x10", {}},       {"", {}},           {" ", {}},
      {"+7-", {}},      {"--7", {}},     {",1", {}},         {"1,,0", {}},       {"1 000", {}},
      {"(5)", {}},      {"$5", {}},      {"2147483648", {}}, {"-2147483649", {}}, {"+", {}},
      {"1,000.5", {}},  {".", {}},
  });
  // One past the largest value must fail rather than wrap round or stop at the limit.
  ExpectParseCases<std::int64_t>({
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", {}},
      {"99999999999999999999999", {}},
      {"12.000", 12},
  });
}

TEST(PropertiesParser, FractionalNumbers) {
  // Digits may be absent on one side of the point. Exponents, "NaN" and "Infinity" are refused,
  // although common floating-point readers take them.
  ExpectParseCases<double>({{"1,234.5", 1234.5}, {".5", 0.5}, {"5.", 5.0}, {"2.5-", -2.5}, {" 0.25 ", 0.25},
                       {"1e3", {}}, {"NaN", {}}, {"Infinity", {}}, {"1.2.3", {}}, {"", {}}});
  ExpectParseCases<float>({{"0.1", 0.1f}, {"-1,000.75", -1000.75f}, {"1E3", {}}});
  // The expected decimals are built from text, so 0.1 is compared without passing through a binary
  // double.
  ExpectParseCases<engine::Decimal>({{"0.1", engine::Decimal::Parse("0.1")},
                                {"1.25", engine::Decimal::Parse("1.25")},
                                {"1,000-", engine::Decimal(-1000)},
                                {"1e2", {}},
                                {"79228162514264337593543950336", {}}});
}

TEST(PropertiesParser, Booleans) {
  // Case and surrounding blanks do not matter, but only the two words count: "1", "yes" and empty
  // text are refused.
  ExpectParseCases<bool>({{"TRUE", true}, {"  false  ", false}, {"True", true}, {"1", {}}, {"yes", {}}, {"", {}}});
}

TEST(PropertiesParser, TextIsKeptAsItStands) {
  // Unlike numbers, text keeps its outer blanks, and empty text is a valid value rather than a
  // failure.
  ExpectParseCases<std::string>({{" a b ", " a b "}, {"", ""}, {"x = y # z", "x = y # z"}});
}

TEST(PropertiesParser, EnumerationsByNameNumberOrFlags) {
  // Items between commas are combined as bits, and names and numbers may be mixed: "Apple,2" is 1
  // | 2 = 3. One empty or unknown item fails the whole text, as does a number beyond the enum's
  // int32.
  ExpectParseCases<Fruit>({{"Pear", Fruit::Pear},
                      {"pear", Fruit::Pear},
                      {" PLUM ", Fruit::Plum},
                      {"2", Fruit::Pear},
                      {"Apple, Plum", static_cast<Fruit>(5)},
                      {"Apple,2", static_cast<Fruit>(3)},
                      {"64", static_cast<Fruit>(64)},  // undeclared numbers are taken as they are
                      {"-1", static_cast<Fruit>(-1)},
                      {"Banana", {}},
                      {"", {}},
                      {"Apple,,Pear", {}},
                      {"99999999999", {}}});
}

TEST(PropertiesParser, DateTimesAreUtc) {
  using engine::DateTime;
  using engine::DateTimeKind;
  // Text without an offset is taken as UTC already; with one it is converted, so 12:30 at +02:00
  // becomes 10:30.
  ExpectParseCases<DateTime>({
      {"2024-05-01", DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc)},
      {"2024-05-01T12:30:00", DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc)},
      {"2024-05-01T12:30:00Z", DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc)},
      {"2024-05-01T12:30:00+02:00", DateTime(2024, 5, 1, 10, 30, 0, DateTimeKind::Utc)},
      {"yesterday", {}},
  });
  // Checks the kind directly, so the test does not depend on DateTime's equality covering it.
  EXPECT_EQ(PropertiesParser::Parse<DateTime>("2024-05-01T12:30:00+02:00").Kind(), DateTimeKind::Utc);
}

TEST(PropertiesParser, PairsSplitAtCommaWithoutTrimming) {
  using Pair = std::pair<std::string, std::int32_t>;
  // Empty pieces are dropped before counting, so "a,,1" still has two, while "a" and "a,1,2" have
  // the wrong number. The blank in "a " survives because text is not trimmed; the one before 1
  // goes when the number is read.
  ExpectParseCases<Pair>({{"a , 1", Pair{"a ", 1}}, {"a,,1", Pair{"a", 1}}, {"a", {}}, {"a,1,2", {}}, {"a,x", {}}});
  ExpectParseCases<std::tuple<Fruit, double>>({{"plum,0.5", std::tuple{Fruit::Plum, 0.5}}});
}

TEST(PropertiesParser, RangesOfOneOrTwoValues) {
  // A single value serves as both ends. "4~" leaves one piece once the empty one is dropped and so
  // reads as 4 to 4, while "~" leaves none and fails.
  ExpectParseCases<Range<std::int32_t>>({{"5", Range<std::int32_t>(5, 5)},
                                    {"1~3", Range<std::int32_t>(1, 3)},
                                    {" 7 ~ 2 ", Range<std::int32_t>(7, 2)},  // not checked here
                                    {"4~", Range<std::int32_t>(4, 4)},
                                    {"1~2~3", {}},
                                    {"~", {}},
                                    {"1~x", {}}});
  // The list is split at "," first and each item at "~" afterwards, so both forms can share one
  // list.
  EXPECT_EQ(PropertiesParser::ParseList<Range<std::int32_t>>("[1~3,5]"),
            (std::vector<Range<std::int32_t>>{{1, 3}, {5, 5}}));
  try {
    PropertiesParser::Parse<Range<std::int32_t>>("1~2~3");
    // Reached only when nothing was thrown. FAIL() records the failure and returns, so the handler
    // below cannot hide it.
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_STREQ(e.what(), "Failed to parse '1~2~3' to type 'Range<int32>'");
    EXPECT_EQ(PropertiesException::MessageOf(e.Cause()), "Cannot parse '1~2~3' into a 'Range' int32");
  }
}

TEST(PropertiesParser, ListsTakeTheTextBetweenTheFirstBrackets) {
  using Ints = std::vector<std::int32_t>;
  using Texts = std::vector<std::string>;
  // Each text is read both as numbers and as strings, which tells a bracket failure (both empty)
  // from an item failure (ints alone). An empty optional means refusal, an empty vector a
  // successful list without items.
  struct ListCase {
    std::string text;
    std::optional<Ints> ints;
    std::optional<Texts> texts;
  };
  // In "[ , ]" the pieces are blanks, not empty, so they are kept and then trimmed to "", which is
  // valid text but no number. In "[1,,2]" the middle piece is truly empty and is dropped. The
  // first "]" ends the list, hence "[2" as an item of "[1,[2]]".
  const std::vector<ListCase> cases = {
      {"[]", Ints{}, Texts{}},
      {"[ , ]", {}, Texts{"", ""}},
      {"[1,,2]", Ints{1, 2}, Texts{"1", "2"}},
      {"[ 1 , 2 ]", Ints{1, 2}, Texts{"1", "2"}},
      {"x[1,2]y", Ints{1, 2}, Texts{"1", "2"}},
      {"[1,2]]", Ints{1, 2}, Texts{"1", "2"}},
      {"[1,[2]]", {}, Texts{"1", "[2"}},
      {"1,2", {}, {}},
      {"]1,2[", {}, {}},
      {"[1,2", {}, {}},
      {"", {}, {}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.text);
    auto ints = PropertiesParser::TryParseList<std::int32_t>(c.text);
    auto texts = PropertiesParser::TryParseList<std::string>(c.text);
    EXPECT_EQ(ints.value, c.ints) << ints.error;
    EXPECT_EQ(texts.value, c.texts) << texts.error;
  }
}

TEST(PropertiesParser, PairListsUseTheObjectSeparator) {
  using Pair = std::pair<std::string, std::int32_t>;
  // A pair already uses "," between its halves, so its lists need another separator.
  EXPECT_EQ(PropertiesParser::ParseList<Pair>("[a,1|b,2]"), (std::vector<Pair>{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(PropertiesParser::GetListSeparator<Pair>(), "|");
  EXPECT_EQ(PropertiesParser::GetListSeparator<std::int32_t>(), ",");
}

TEST(PropertiesParser, FailuresNameTheTextAndTheKind) {
  try {
    PropertiesParser::Parse<std::int32_t>("3.5");
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_STREQ(e.what(), "Failed to parse '3.5' to type 'int32'");
    // Only the presence of the input is required here, leaving the wording of the cause free.
    EXPECT_NE(PropertiesException::MessageOf(e.Cause()).find("3.5"), std::string::npos);
  }
  // The extra parentheses keep the comma in the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ((PropertiesParser::TryParse<std::pair<std::string, std::int32_t>>("a").error),
            "Failed to parse 'a' to type 'pair<string,int32>'");
  try {
    PropertiesParser::Parse<std::pair<std::string, std::int32_t>>("a");
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_EQ(PropertiesException::MessageOf(e.Cause()), "Cannot parse 'a' into a 'pair<string,int32>'");
  }
  // Without brackets the error quotes the whole text; with them it quotes just the item that
  // failed.
  EXPECT_EQ(PropertiesParser::TryParseList<std::int32_t>("1,2").error, "Unable to parse array: 1,2");
  EXPECT_EQ(PropertiesParser::TryParseList<std::int32_t>("[1,x]").error, "Failed to parse 'x' to type 'int32'");
}

}  // namespace
}  // namespace isle
