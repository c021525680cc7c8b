/*
 * Checks the typed map reads and the query parser through their public calls. The read tests are
 * mostly tables of stored texts, run through Get with a default that differs from what a
 * successful parse would give, so a rejected text shows up as the default. The query tests use a
 * fixture that collects error messages from the log, because a bad piece is visible both as a
 * missing entry and as a logged error.
 */
#include "src/foundations/utilities/parsing_utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace isle {
namespace {

using P = ParsingUtility;
using Map = std::unordered_map<std::string, std::string>;

TEST(TypedMapReads, Texts) {
  const Map map{{"name", " As stored "}};
  // Text reads return the stored value untrimmed, unlike the parsed types.
  EXPECT_EQ(P::Get(map, "name", "default"), " As stored ");
  // The literal takes the const char* overload; without it the pointer would convert to bool in
  // preference to string_view.
  EXPECT_EQ(P::Get(map, "missing", "default"), "default");
  EXPECT_EQ(P::Get(map, "missing", std::string_view("view")), "view");
  const std::map<std::string, std::string> ordered{{"k", "v"}};
  EXPECT_EQ(P::Get(ordered, "k", ""), "v");
}

TEST(TypedMapReads, Booleans) {
  struct Case {
    const char* stored;
    bool fallback;
    bool expected;
  };
  // Where the text parses, the fallback is the opposite value, so returning the default by mistake
  // would fail the case.
  const Case cases[] = {
      {"yes", true, true},   {"FALSE", true, false}, {"tRuE", false, true},
      {" True ", false, true}, {"1", false, false},    {"", true, true},
  };
  for (const Case& c : cases) EXPECT_EQ(P::Get(Map{{"k", c.stored}}, "k", c.fallback), c.expected) << c.stored;
  EXPECT_TRUE(P::Get(Map{}, "k", true));
}

TEST(TypedMapReads, Integers) {
  struct Case {
    const char* stored;
    std::int32_t expected;
  };
  // An expected 99 marks a rejected text. The smallest value is written as -2147483647 - 1 to keep
  // the expression in int.
  const Case cases[] = {
      {" -42 ", -42}, {"+7", 7},          {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
      {"2147483648", 99}, {"12a", 99},    {"", 99},                   {"- 5", 99},
      {"++5", 99},    {"+-5", 99},        {"1,000", 99},              {"0x10", 99},
      {"\t\n12\r", 12}, {"007", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(P::Get(Map{{"k", c.stored}}, "k", std::int32_t{99}), c.expected) << c.stored;

  // Both ends of the 64-bit type parse; one past the top falls back.
  const Map longs{{"max", "9223372036854775807"}, {"min", "-9223372036854775808"}, {"over", "9223372036854775808"}};
  EXPECT_EQ(P::Get(longs, "max", std::int64_t{0}), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(P::Get(longs, "min", std::int64_t{0}), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(P::Get(longs, "over", std::int64_t{5}), 5);
}

TEST(TypedMapReads, Doubles) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* stored;
    double expected;
  };
  // An expected -1 marks a rejected text. "1,234.5e2" loses its comma and becomes 1234.5 times
  // 100, while "1.5,0" fails because a comma may not follow the point.
  const Case cases[] = {
      {"1,234.5e2", 123450.0}, {" -0.5 ", -0.5}, {"+3", 3.0},     {".5", 0.5},   {"5.", 5.0},
      {"1E3", 1000.0},         {"2e-2", 0.02},   {"1e400", inf},  {"-1e400", -inf}, {"1e-400", 0.0},
      {"Infinity", inf},       {"-infinity", -inf}, {"0.00000e999", 0.0},
      {",5", -1.0},            {"1e", -1.0},     {"abc", -1.0},   {"1.2.3", -1.0}, {"", -1.0},
      {".", -1.0},             {"1 2", -1.0},    {"--1", -1.0},   {"1.5,0", -1.0},
  };
  for (const Case& c : cases) EXPECT_EQ(P::Get(Map{{"k", c.stored}}, "k", -1.0), c.expected) << c.stored;
  // NaN is unequal even to itself, so it cannot sit in the table above.
  EXPECT_TRUE(std::isnan(P::Get(Map{{"k", "NaN"}}, "k", 0.0)));
}

TEST(TypedMapReads, Decimals) {
  using engine::Decimal;
  const Decimal fallback(-1);
  struct Case {
    const char* stored;
    const char* expected;  // nullptr: the default
  };
  // The sign may stand at either end but not at both. The long run of nines has a valid shape and
  // fails on its size.
  const Case cases[] = {
      {" 1,234.50 ", "1234.50"}, {"-0.25", "-0.25"}, {"0.25-", "-0.25"}, {"+3", "3"}, {"3+", "3"},
      {".5", "0.5"},             {"12", "12"},       {"1e3", nullptr},   {"-3-", nullptr},
      {",5", nullptr},           {"", nullptr},      {"-", nullptr},     {"1.2.3", nullptr},
      {"abc", nullptr},          {"1 000", nullptr}, {"99999999999999999999999999999", nullptr},
  };
  for (const Case& c : cases) {
    const Decimal expected = c.expected != nullptr ? Decimal::Parse(c.expected) : fallback;
    EXPECT_EQ(P::Get(Map{{"k", c.stored}}, "k", fallback), expected) << c.stored;
  }
  // Comparing the text shows that the trailing zero is kept, which an equality of values need not
  // reveal.
  EXPECT_EQ(P::Get(Map{{"k", "1234.50"}}, "k", fallback).ToString(), "1234.50");
}

// The handler captures this, so TearDown has to remove it before the fixture and its errors vector
// are gone.
class QueryParsing : public ::testing::Test {
 protected:
  void SetUp() override {
    handle = engine::Log::AddHandler([this](engine::LogLevel level, const std::string& message) {
      if (level == engine::LogLevel::Error) errors.push_back(message);
    });
  }
  void TearDown() override { engine::Log::RemoveHandler(handle); }

  engine::EventHandle handle{};
  std::vector<std::string> errors;
};

TEST_F(QueryParsing, KeepsWellFormedPiecesAndLogsTheRest) {
  // The empty piece between the two "&" is dropped silently, whereas "c" has no "=" and is logged.
  EXPECT_EQ(P::ParseUrlParameters("https://host/path?a=1&&b=2&c"), (Map{{"a", "1"}, {"b", "2"}}));
  EXPECT_EQ(errors, (std::vector<std::string>{"Invalid url query value: c"}));
}

TEST_F(QueryParsing, Cases) {
  struct Case {
    const char* url;
    Map expected;
    size_t errors;
  };
  // Only the first "?" starts the query; a later one belongs to the value, as in "1?r". In
  // "q=1?r=2" the second "=" spoils the whole piece.
  const Case cases[] = {
      {"https://host/path", {}, 0},
      {"https://host/?", {}, 0},
      {"x?a=1&a=2", {{"a", "2"}}, 0},
      {"x?k=v=w&ok=1", {{"ok", "1"}}, 1},
      {"x?code=%20A%26&e=", {{"code", "%20A%26"}, {"e", ""}}, 0},
      {"x?q=1?r", {{"q", "1?r"}}, 0},
      {"x?q=1?r=2", {}, 1},
  };
  for (const Case& c : cases) {
    // The fixture lives for the whole loop, so the count has to start afresh for each url.
    errors.clear();
    EXPECT_EQ(P::ParseUrlParameters(c.url), c.expected) << c.url;
    EXPECT_EQ(errors.size(), c.errors) << c.url;
  }
}

}  // namespace
}  // namespace isle
