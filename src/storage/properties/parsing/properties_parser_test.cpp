#include "src/storage/properties/parsing/properties_parser.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace isle {

enum class Fruit : std::int32_t { None = 0, Apple = 1, Pear = 2, Plum = 4 };

template <>
struct EnumNames<Fruit> {
  static constexpr std::string_view kTypeName = "Fruit";
  static constexpr std::array<EnumName<Fruit>, 4> kValues{
      {{"None", Fruit::None}, {"Apple", Fruit::Apple}, {"Pear", Fruit::Pear}, {"Plum", Fruit::Plum}}};
};

namespace {

template <class T>
struct Case {
  std::string text;
  std::optional<T> expected;  // none: the text is an error for this kind
};

template <class T>
void ExpectCases(const std::vector<Case<T>>& cases) {
  for (const Case<T>& c : cases) {
    SCOPED_TRACE("'" + c.text + "'");
    ParseAttempt<T> attempt = PropertiesParser::TryParse<T>(c.text);
    if (c.expected) {
      ASSERT_TRUE(attempt) << attempt.error;
      EXPECT_EQ(*attempt.value, *c.expected);
    } else {
      EXPECT_FALSE(attempt);
      EXPECT_FALSE(attempt.error.empty());
    }
  }
}

TEST(PropertiesParser, IntegersInTheBalanceNumberForm) {
  ExpectCases<std::int32_t>({
      {"1,000", 1000},  {"+7", 7},       {"7+", 7},          {"3.0", 3},         {" -12\t", -12},
      {"5-", -5},       {"1,2,3", 123},  {"1,", 1},          {"007", 7},         {"-0", 0},
      {"2147483647", 2147483647},        {"-2,147,483,648", -2147483647 - 1},    {"3.", 3},
      {"3.5", {}},      {"1e3", {}},     {"0x10", {}},       {"", {}},           {" ", {}},
      {"+7-", {}},      {"--7", {}},     {",1", {}},         {"1,,0", {}},       {"1 000", {}},
      {"(5)", {}},      {"$5", {}},      {"2147483648", {}}, {"-2147483649", {}}, {"+", {}},
      {"1,000.5", {}},  {".", {}},
  });
  ExpectCases<std::int64_t>({
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", {}},
      {"99999999999999999999999", {}},
      {"12.000", 12},
  });
}

TEST(PropertiesParser, FractionalNumbers) {
  ExpectCases<double>({{"1,234.5", 1234.5}, {".5", 0.5}, {"5.", 5.0}, {"2.5-", -2.5}, {" 0.25 ", 0.25},
                       {"1e3", {}}, {"NaN", {}}, {"Infinity", {}}, {"1.2.3", {}}, {"", {}}});
  ExpectCases<float>({{"0.1", 0.1f}, {"-1,000.75", -1000.75f}, {"1E3", {}}});
  ExpectCases<engine::Decimal>({{"0.1", engine::Decimal::Parse("0.1")},
                                {"1.25", engine::Decimal::Parse("1.25")},
                                {"1,000-", engine::Decimal(-1000)},
                                {"1e2", {}},
                                {"79228162514264337593543950336", {}}});
}

TEST(PropertiesParser, Booleans) {
  ExpectCases<bool>({{"TRUE", true}, {"  false  ", false}, {"True", true}, {"1", {}}, {"yes", {}}, {"", {}}});
}

TEST(PropertiesParser, TextIsKeptAsItStands) {
  ExpectCases<std::string>({{" a b ", " a b "}, {"", ""}, {"x = y # z", "x = y # z"}});
}

TEST(PropertiesParser, EnumerationsByNameNumberOrFlags) {
  ExpectCases<Fruit>({{"Pear", Fruit::Pear},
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
  ExpectCases<DateTime>({
      {"2024-05-01", DateTime(2024, 5, 1, 0, 0, 0, DateTimeKind::Utc)},
      {"2024-05-01T12:30:00", DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc)},
      {"2024-05-01T12:30:00Z", DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc)},
      {"2024-05-01T12:30:00+02:00", DateTime(2024, 5, 1, 10, 30, 0, DateTimeKind::Utc)},
      {"yesterday", {}},
  });
  EXPECT_EQ(PropertiesParser::Parse<DateTime>("2024-05-01T12:30:00+02:00").Kind(), DateTimeKind::Utc);
}

TEST(PropertiesParser, PairsSplitAtCommaWithoutTrimming) {
  using Pair = std::pair<std::string, std::int32_t>;
  ExpectCases<Pair>({{"a , 1", Pair{"a ", 1}}, {"a,,1", Pair{"a", 1}}, {"a", {}}, {"a,1,2", {}}, {"a,x", {}}});
  ExpectCases<std::tuple<Fruit, double>>({{"plum,0.5", std::tuple{Fruit::Plum, 0.5}}});
}

TEST(PropertiesParser, RangesOfOneOrTwoValues) {
  ExpectCases<Range<std::int32_t>>({{"5", Range<std::int32_t>(5, 5)},
                                    {"1~3", Range<std::int32_t>(1, 3)},
                                    {" 7 ~ 2 ", Range<std::int32_t>(7, 2)},  // not checked here
                                    {"4~", Range<std::int32_t>(4, 4)},
                                    {"1~2~3", {}},
                                    {"~", {}},
                                    {"1~x", {}}});
  EXPECT_EQ(PropertiesParser::ParseList<Range<std::int32_t>>("[1~3,5]"),
            (std::vector<Range<std::int32_t>>{{1, 3}, {5, 5}}));
  try {
    PropertiesParser::Parse<Range<std::int32_t>>("1~2~3");
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_STREQ(e.what(), "Failed to parse '1~2~3' to type 'Range<int32>'");
    EXPECT_EQ(PropertiesException::MessageOf(e.Cause()), "Cannot parse '1~2~3' into a 'Range' int32");
  }
}

TEST(PropertiesParser, GridIndices) {
  ExpectCases<GridIndex>({{"3,4", GridIndex(3, 4)},
                          {"(3,4)", GridIndex(3, 4)},
                          {"[ -1 , +2 ]", GridIndex(-1, 2)},
                          {"{(5,6)}", GridIndex(5, 6)},
                          {"(1,2]", GridIndex(1, 2)},
                          {"3", {}},
                          {"3,4,5", {}},
                          {"a,b", {}},
                          {"1.0,2", {}},
                          {"()", {}}});
  ParseAttempt<GridIndex> attempt = PropertiesParser::TryParse<GridIndex>("(3)");
  EXPECT_EQ(attempt.error, "Failed to parse '(3)' to type 'GridIndex'");
}

// A currency set as name and amount pairs, compared through its entries in order.
std::vector<std::pair<std::string, std::int64_t>> Entries(const Currencies& currencies) {
  std::vector<std::pair<std::string, std::int64_t>> entries;
  for (const std::string& key : currencies.Keys()) entries.emplace_back(key, currencies.GetValue(key));
  return entries;
}

TEST(PropertiesParser, CurrencySets) {
  using Entry = std::pair<std::string, std::int64_t>;
  struct SetCase {
    std::string text;
    std::optional<std::vector<Entry>> entries;
    std::string cause;  // the failure under the "Failed to parse" message
  };
  const std::vector<SetCase> cases = {
      {"[Gold,100,Cash,2]", std::vector<Entry>{{"Gold", 100}, {"Cash", 2}}, ""},
      {" Gold , 5- ", std::vector<Entry>{{"Gold", -5}}, ""},
      {"Cash,1,Cash,2", std::vector<Entry>{{"Cash", 2}}, ""},
      {"[[Cash,1.0]]", std::vector<Entry>{{"Cash", 1}}, ""},
      {"", std::vector<Entry>{}, ""},
      {"empty", std::vector<Entry>{}, ""},
      {"[]", std::vector<Entry>{}, ""},
      {"Gold,1,000", {}, "Input string 'Gold,1,000' does not contain an even amount of entries."},
      {"Gold", {}, "Input string 'Gold' does not contain an even amount of entries."},
      {"Gold,x", {}, "The second value of an entry could not be parsed to long: x."},
      {"Gold,1.5", {}, "The second value of an entry could not be parsed to long: 1.5."},
  };
  for (const SetCase& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      const Currencies parsed = PropertiesParser::Parse<Currencies>(c.text);
      ASSERT_TRUE(c.entries);
      EXPECT_EQ(Entries(parsed), *c.entries);
    } catch (const PropertiesException& e) {
      EXPECT_FALSE(c.entries);
      EXPECT_EQ(e.what(), "Failed to parse '" + c.text + "' to type 'Currencies'");
      EXPECT_EQ(PropertiesException::MessageOf(e.Cause()), c.cause);
    }
  }
  const auto sets = PropertiesParser::ParseList<Currencies>("[Gold,100,Cash,2|Gold,250]");
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(Entries(sets[1]), (std::vector<Entry>{{"Gold", 250}}));
}

TEST(PropertiesParser, SingleCurrencies) {
  ExpectCases<Currency>({{"Gold,5", Currency("Gold", 5)},
                         {" Gold, -5 ", Currency(" Gold", -5)},  // the name is kept as written
                         {"", Currency("", 0)},
                         {"empty", Currency("", 0)},
                         {"Gold", {}},
                         {"Gold,5,6", {}},
                         {"Gold,5-", {}},
                         {"Gold,1.0", {}}});
  EXPECT_FALSE(Currency::Parse("empty").IsValid());
  try {
    Currency::Parse("Gold");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "currencyString does not contain two entries.");
  }
  try {
    Currency::Parse("Gold,x");
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "x could not be parsed to long.");
  }
  EXPECT_EQ(PropertiesParser::ParseList<Currency>("[Cash,1|Gold,2]"),
            (std::vector<Currency>{Currency("Cash", 1), Currency("Gold", 2)}));
}

TEST(PropertiesParser, ListsTakeTheTextBetweenTheFirstBrackets) {
  using Ints = std::vector<std::int32_t>;
  using Texts = std::vector<std::string>;
  struct ListCase {
    std::string text;
    std::optional<Ints> ints;
    std::optional<Texts> texts;
  };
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
    EXPECT_NE(PropertiesException::MessageOf(e.Cause()).find("3.5"), std::string::npos);
  }
  EXPECT_EQ((PropertiesParser::TryParse<std::pair<std::string, std::int32_t>>("a").error),
            "Failed to parse 'a' to type 'pair<string,int32>'");
  try {
    PropertiesParser::Parse<std::pair<std::string, std::int32_t>>("a");
    FAIL();
  } catch (const PropertiesException& e) {
    EXPECT_EQ(PropertiesException::MessageOf(e.Cause()), "Cannot parse 'a' into a 'pair<string,int32>'");
  }
  EXPECT_EQ(PropertiesParser::TryParseList<std::int32_t>("1,2").error, "Unable to parse array: 1,2");
  EXPECT_EQ(PropertiesParser::TryParseList<std::int32_t>("[1,x]").error, "Failed to parse 'x' to type 'int32'");
}

}  // namespace
}  // namespace isle
