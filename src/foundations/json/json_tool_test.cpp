#include "src/foundations/json/json_tool.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace isle::Json {
namespace {

using nlohmann::ordered_json;

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonToolTest, DecodesWhatTheLenientReaderAccepts) {
  struct Case {
    std::string text;
    ordered_json expected;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"[1,,2,]", ordered_json::array({1.0, 2.0})},
      {" {\"a\" : 1, \"a\": 2,} ", ordered_json{{"a", 2.0}}},
      {"{'k\": true}", ordered_json{{"k", true}}},  // the key's first character is taken as its quote
      {"[true, false, null]", ordered_json::array({true, false, nullptr})},
      {"truex", true},
      {"[1] [2]", ordered_json::array({1.0})},
      {"\"x\\u0041\\n\\q\\/\"", "xA\n/"},  // an unknown escape drops both characters
      {"\"\\ud83d\\ude00\"", "\xF0\x9F\x98\x80"},
      {"\"\\ud83d!\"", "\xEF\xBF\xBD!"},  // a lone surrogate half becomes U+FFFD
      {"\"caf\xC3\xA9\"", "caf\xC3\xA9"},
      {"1-", -1.0},
      {"-2.5e+2", -250.0},
      {"5.", 5.0},
      {"1e999", inf},
      {"1e-400", 0.0},
      {"1e-310", 1e-310},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"{\"a\": " + Nested(100) + "}", ordered_json{{"a", ordered_json::parse(Nested(100))}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    bool success = false;
    ordered_json value = JsonTool::Decode(c.text, success);
    EXPECT_TRUE(success);
    EXPECT_EQ(value, c.expected);
    if (value.is_number()) {
      EXPECT_TRUE(value.is_number_float());
    }
  }
}

TEST(JsonToolTest, RejectsBrokenTextWithNullOrThePartialNumber) {
  struct Case {
    std::string text;
    ordered_json expected;
  };
  const Case cases[] = {
      {"", nullptr},
      {"   ", nullptr},
      {"{", nullptr},
      {"[1, 2", nullptr},
      {"\"open", nullptr},
      {"\"\\u12\"", nullptr},
      {"\"\\u12G4\"", nullptr},
      {"{\"a\" 1}", nullptr},
      {"{\"a\": }", nullptr},
      {"[1, @]", nullptr},
      {"+1", nullptr},
      {"1.2.3", 0.0},
      {"--1", 0.0},
      {"1e", 0.0},
      {"[1.2.3]", nullptr},
      {"{\"a\": " + Nested(200) + "}", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    bool success = true;
    EXPECT_EQ(JsonTool::Decode(c.text, success), c.expected);
    EXPECT_FALSE(success);
  }
}

TEST(JsonToolTest, EncodesTheExactText) {
  struct Case {
    ordered_json value;
    std::string text;
  };
  const Case cases[] = {
      {ordered_json{{"k", "\n"}}, R"({"k":"\n"})"},
      {ordered_json{{"b", 1}, {"a", true}}, R"({"b":1, "a":true})"},
      {ordered_json::array({1.5, nullptr, "x", ordered_json::array()}), R"([1.5, null, "x", []])"},
      {ordered_json::object(), "{}"},
      {"q\"b\\s/\b\f\r\t", R"("q\"b\\s/\b\f\r\t")"},
      {"caf\xC3\xA9\x7f\x01", R"("caf\u00e9\u007f\u0001")"},
      {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
      {"bad\xff", R"("bad\ufffd")"},
      {100, "100"},
      {-0.25, "-0.25"},
      {0.1, "0.1"},
      {123456789, "123456789"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {1e20, "1E+20"},
      {1.5e300, "1.5E+300"},
      {0.0001, "0.0001"},
      {1e-7, "1E-07"},
      {18446744073709551615ull, "1.8446744073709552E+19"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(JsonTool::Encode(c.value), c.text);
  }
}

TEST(JsonToolTest, WhatCannotBeWrittenGivesNothing) {
  const ordered_json cases[] = {
      ordered_json{{"a", std::nan("")}},
      ordered_json::array({std::numeric_limits<double>::infinity()}),
      ordered_json{{"bytes", ordered_json::binary({1, 2})}},
      ordered_json::parse(Nested(200)),
  };
  for (const ordered_json& value : cases) EXPECT_EQ(JsonTool::Encode(value), std::nullopt);
}

TEST(JsonToolTest, EncodedTextDecodesToTheSameValue) {
  ordered_json value = {{"name", "caf\xC3\xA9 \"\xF0\x9F\x98\x80\""},
                        {"numbers", {0.1, -1e-300, 2.5e15, 1.0 / 3.0, 4294967297.0}},
                        {"nested", {{"ok", false}, {"none", nullptr}}}};
  std::optional<std::string> text = JsonTool::Encode(value);
  ASSERT_TRUE(text);
  bool success = false;
  EXPECT_EQ(JsonTool::Decode(*text, success), value);
  EXPECT_TRUE(success);
}

}  // namespace
}  // namespace isle::Json
