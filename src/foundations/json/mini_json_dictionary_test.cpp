/*
 * Pins down what MiniJsonDictionary and MiniJSONHelper give for each kind of stored value, mostly
 * through tables in which an empty optional means the read must give nothing. Many of the keyed
 * reads share one constant document, parsed on first use, while cases that need their own shape
 * build a small object text around the value under test. EventKind and its name table stand in
 * namespace isle between the two test blocks, because the specialisation must be declared there
 * before the enum reads use it.
 */
#include "src/foundations/json/mini_json_dictionary.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/testing/log_capture.h"
#include "src/foundations/json/mini_json_helper.h"

namespace isle::Json {
namespace {

using nlohmann::json;
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Nested(2) gives "[[]]". Used to probe how deep a text may nest before parsing refuses it.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Throws on a bad fixture, so the test fails there instead of dereferencing an empty optional.
MiniJsonDictionary Parse(std::string_view text) {
  std::optional<MiniJsonDictionary> dictionary = MiniJsonDictionary::TryParseJson(text);
  if (!dictionary) throw std::runtime_error("fixture did not parse");
  return *dictionary;
}

const MiniJsonDictionary& Document() {
  // The numbers are picked so that clamping and wrapping differ: 4294967297 is 2^32 + 1, which a
  // plain 32-bit cast would turn into 1, and 18446744073709551615 is 2^64 - 1, which would become
  // -1 as a signed 64-bit value.
  static const MiniJsonDictionary document = Parse(R"({
    "text": "a", "flag": true, "whole": 5, "real": 5.0, "half": -1.5, "big": 4294967297,
    "huge": 123456789012345678901234567890, "negativeHuge": -123456789012345678901234567890,
    "unsigned": 18446744073709551615, "wide": 1e300, "nothing": null, "list": [1], "map": {}
  })");
  return document;
}

// One key with the expected result of each typed read. Rows are filled by position, so the field
// order must match the columns of the table below.
struct TypedReadCase {
  const char* key;
  std::optional<std::string> text;
  std::optional<bool> flag;
  std::optional<std::int64_t> integer;
  std::optional<int> narrow;
  std::optional<double> real;
  std::optional<float> single;
};

TEST(MiniJsonDictionaryTest, TypedReadsCheckTheExactKindAndClampNumbers) {
  // An integer too large for 64 bits is clamped before it is widened: "huge" reads as 2^63 in
  // double, not as about 1.2e29. "wide" has an exponent, so the integer reads give nothing, and
  // its float read stops at the largest float rather than infinity.
  const TypedReadCase cases[] = {
      {"text", "a", {}, {}, {}, {}, {}},
      {"flag", {}, true, {}, {}, {}, {}},
      {"whole", {}, {}, 5, 5, 5.0, 5.0f},
      {"real", {}, {}, {}, {}, 5.0, 5.0f},  // a decimal point makes it no integer
      {"half", {}, {}, {}, {}, -1.5, -1.5f},
      {"big", {}, {}, 4294967297, kIntMax, 4294967297.0, 4294967297.0f},
      {"huge", {}, {}, kInt64Max, kIntMax, static_cast<double>(kInt64Max), static_cast<float>(kInt64Max)},
      {"negativeHuge", {}, {}, kInt64Min, kIntMin, static_cast<double>(kInt64Min), static_cast<float>(kInt64Min)},
      {"unsigned", {}, {}, kInt64Max, kIntMax, static_cast<double>(kInt64Max), static_cast<float>(kInt64Max)},
      {"wide", {}, {}, {}, {}, 1e300, std::numeric_limits<float>::max()},
      {"nothing", {}, {}, {}, {}, {}, {}},
      {"list", {}, {}, {}, {}, {}, {}},
      {"map", {}, {}, {}, {}, {}, {}},
      {"missing", {}, {}, {}, {}, {}, {}},
  };
  const MiniJsonDictionary& d = Document();
  for (const TypedReadCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(d.TryGetValue<std::string>(c.key), c.text);
    EXPECT_EQ(d.TryGetValue<bool>(c.key), c.flag);
    EXPECT_EQ(d.TryGetValue<std::int64_t>(c.key), c.integer);
    // The named read must agree with the templated one for every row; the same holds for the
    // double pair below.
    EXPECT_EQ(d.TryGetIntegerNumber(c.key), c.integer);
    EXPECT_EQ(d.TryGetValue<int>(c.key), c.narrow);
    EXPECT_EQ(d.TryGetValue<double>(c.key), c.real);
    EXPECT_EQ(d.TryGetFloatingPointNumber(c.key), c.real);
    EXPECT_EQ(d.TryGetValue<float>(c.key), c.single);
  }
}

TEST(MiniJsonDictionaryTest, DecimalReadsGoThroughDoubleAndClamp) {
  struct Case {
    const char* key;
    std::optional<std::string> text;
  };
  // "huge" is clamped to the 64-bit maximum, becomes 9223372036854775808 as a double, and keeps 15
  // significant digits as a decimal: 9223372036854780000. "wide" stops at the largest decimal,
  // 2^96 - 1.
  const Case cases[] = {
      {"whole", "5"}, {"half", "-1.5"}, {"big", "4294967297"}, {"huge", "9223372036854780000"},
      {"wide", "79228162514264337593543950335"}, {"text", std::nullopt}, {"missing", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::optional<engine::Decimal> value = Document().TryGetValue<engine::Decimal>(c.key);
    EXPECT_EQ(value ? std::optional(value->ToString()) : std::nullopt, c.text);
  }
  // Even an unused key changes the default: 1234567890.123456789 passes through double and comes
  // back with 15 significant digits.
  EXPECT_EQ(Document().GetValue("missing", engine::Decimal::Parse("1234567890.123456789")).ToString(),
            "1234567890.12346");
}

TEST(MiniJsonDictionaryTest, GetReadsFallBackToTheirDefault) {
  const MiniJsonDictionary& d = Document();
  EXPECT_EQ(d.GetValue<std::string>("whole"), "");
  EXPECT_EQ(d.GetValue<std::string>("text", "b"), "a");
  EXPECT_EQ(d.GetValue<bool>("text", true), true);
  // 5.0 is not an integer although its value is whole, so the default 7 comes back. In the next
  // line -1.5 is likewise refused, not truncated to -1.
  EXPECT_EQ(d.GetValue<int>("real", 7), 7);
  EXPECT_EQ(d.GetIntegerNumber("half", -2), -2);
  EXPECT_EQ(d.GetFloatingPointNumber("whole", 0), 5.0);
  EXPECT_EQ(d.GetValue<double>("missing"), 0.0);
}

// JSON text cannot spell NaN, so the value is built in code. The one-pair brace list becomes an
// object because its first element is a string.
TEST(MiniJsonDictionaryTest, NaNBuiltInCodeIsNoNumber) {
  MiniJsonDictionary d(json{{"nan", std::nan("")}});
  EXPECT_FALSE(d.TryGetValue<double>("nan"));
  EXPECT_FALSE(d.TryGetValue<float>("nan"));
  EXPECT_FALSE(d.TryGetValue<int>("nan"));
  EXPECT_FALSE(MiniJsonDictionary::TryCast<double>(json(std::nan(""))));
}

TEST(MiniJsonDictionaryTest, ListReadsNeedEveryElementOfTheType) {
  struct Case {
    const char* list;
    std::optional<std::vector<std::string>> strings;
  };
  // An empty list succeeds with an empty vector, which callers can tell apart from the nothing
  // given for a mixed list or a value that is no list.
  const Case cases[] = {
      {R"(["a", "b"])", std::vector<std::string>{"a", "b"}},
      {R"(["a", 1])", std::nullopt},
      {R"([])", std::vector<std::string>{}},
      {R"("a")", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    MiniJsonDictionary d = Parse(std::string(R"({"k": )") + c.list + "}");
    EXPECT_EQ(d.TryGetStringList("k"), c.strings);
  }
  // The first element alone would pass as an integer; 2.0 makes the whole cast give nothing
  // instead of a shortened list.
  JsonList mixed = {json(1), json(2.0)};
  EXPECT_FALSE(MiniJsonDictionary::TryCastList<std::int64_t>(mixed));
  EXPECT_EQ(MiniJsonDictionary::TryCastList<double>({json(1.5), json(2.0)}), (std::vector<double>{1.5, 2.0}));
}

TEST(MiniJsonDictionaryTest, NestedDictionaryOutlivesItsParent) {
  // Declared outside the block so that it is still alive after outer is destroyed. The reads after
  // the block work because a nested dictionary shares ownership of the parsed document.
  std::optional<MiniJsonDictionary> inner;
  {
    MiniJsonDictionary outer = Parse(R"({"a": {"b": {"c": 3}}, "list": [{"d": "x"}, 2]})");
    inner = outer.TryGetNestedDictionary("a");
    ASSERT_TRUE(inner);
    std::optional<JsonList> list = outer.TryGetList("list");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(MiniJsonDictionary::TryCastObject((*list)[0])->GetValue<std::string>("d"), "x");
    EXPECT_FALSE(MiniJsonDictionary::TryCastObject((*list)[1]));
    EXPECT_FALSE(outer.TryGetNestedDictionary("list"));
  }
  EXPECT_EQ(inner->TryGetNestedDictionary("b")->GetValue<int>("c"), 3);
  // The constructor throws for a value that is not an object, where TryCastObject gives nothing.
  EXPECT_THROW(MiniJsonDictionary{json::array()}, std::invalid_argument);
}

}  // namespace
}  // namespace isle::Json

namespace isle {
// The gap in the values matters: 3 belongs to no member, and 5 is not Island's position, so
// matching by index would fail the table below.
enum class EventKind { Sale = 1, Experience = 2, Island = 5 };
// The order of kValues is part of the behaviour: GetEnum without a default returns the first
// entry, here Sale.
template <>
struct EnumNames<EventKind> {
  static constexpr std::string_view kTypeName = "EventKind";
  static constexpr std::array<EnumName<EventKind>, 3> kValues{
      {{"Sale", EventKind::Sale}, {"Experience", EventKind::Experience}, {"Island", EventKind::Island}}};
};
}  // namespace isle

namespace isle::Json {
namespace {

using Kind = EventKind;

TEST(MiniJsonDictionaryTest, EnumReadsIgnoreCaseAndAcceptMemberNumbers) {
  struct Case {
    const char* value;
    std::optional<Kind> kind;
  };
  // "5" matches no name, is then parsed as a number and finds Island; "3" parses too but finds no
  // member. A bare 2 gives nothing although Experience has that value, because the read starts
  // from a string.
  const Case cases[] = {
      {R"("Sale")", Kind::Sale}, {R"("experience")", Kind::Experience}, {R"("ISLAND")", Kind::Island},
      {R"("5")", Kind::Island},  {R"("3")", std::nullopt},              {R"("Sales")", std::nullopt},
      {R"(2)", std::nullopt},    {R"("")", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    MiniJsonDictionary d = Parse(std::string(R"({"k": )") + c.value + "}");
    EXPECT_EQ(d.TryGetEnum<Kind>("k"), c.kind);
  }
  EXPECT_EQ(Document().GetEnum<Kind>("missing"), Kind::Sale);
  EXPECT_EQ(Document().GetEnum<Kind>("missing", Kind::Island), Kind::Island);
}

TEST(MiniJsonDictionaryTest, MalformedTextFailsAndOnlyReaderFailuresAreLogged) {
  struct Case {
    std::string text;
    bool logged;
  };
  // The first three rows are refused silently: an empty text, and two valid texts whose top value
  // is not an object. The rest cannot be parsed, including the invalid UTF-8 byte and the 200
  // nested arrays, and must log an error.
  const Case cases[] = {
      {"", false},
      {"[1, 2]", false},
      {"\"text\"", false},
      {"{", true},
      {"{\"a\": 1} trailing", true},
      {"{\"a\": 01}", true},
      {"{\"a\": NaN}", true},
      {"{\"a\": \"\xff\"}", true},
      {"{\"a\": " + Nested(200) + "}", true},
  };
  for (const Case& c : cases) {
    // Cut to 40 characters because the deeply nested text is over 400 long.
    SCOPED_TRACE(c.text.substr(0, 40));
    engine::testing::LogCapture log;
    EXPECT_FALSE(MiniJsonDictionary::TryParseJson(c.text));
    EXPECT_EQ(log.Any(engine::LogLevel::Error), c.logged);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Failed to deserialize json string. Error: "), c.logged);
  }
  // Together with the 200-level row this brackets the depth limit without fixing its exact value.
  EXPECT_TRUE(MiniJsonDictionary::TryParseJson("{\"a\": " + Nested(100) + "}"));
}

TEST(MiniJSONHelperTest, ReadsABareMap) {
  json map = json::parse(R"({"whole": 2, "real": 2.5, "text": "t"})");
  EXPECT_EQ(MiniJSONHelper::TryGetFromDictionary<double>("whole", map), 2.0);
  EXPECT_EQ(MiniJSONHelper::TryGetFromDictionary<std::int64_t>("real", map), std::nullopt);
  EXPECT_EQ(MiniJSONHelper::GetFromDictionary<std::string>("whole", map, "d"), "d");
  EXPECT_EQ(MiniJSONHelper::GetFromDictionary<std::string>("text", map), "t");
  // A map that is really an array gives nothing rather than throwing.
  EXPECT_EQ(MiniJSONHelper::TryGetFromDictionary<std::string>("text", json::array()), std::nullopt);
  EXPECT_EQ(MiniJSONHelper::TryCast<bool>(json(true)), true);
}

TEST(MiniJSONHelperTest, DeserializeWantsTheExactTopType) {
  EXPECT_EQ(MiniJSONHelper::TryDeserializeJson<JsonList>("[1, 2]")->size(), 2u);
  EXPECT_EQ(MiniJSONHelper::TryDeserializeJson<std::int64_t>("-7"), -7);
  // Valid JSON of the wrong top type; the capture below is created afterwards, so the error it
  // checks comes from the cut-off "[1,".
  EXPECT_FALSE(MiniJSONHelper::TryDeserializeJson<MiniJsonDictionary>("[1]"));
  EXPECT_EQ(MiniJSONHelper::TryDeserializeJson<MiniJsonDictionary>(R"({"k": 1})")->GetValue<int>("k"), 1);
  engine::testing::LogCapture log;
  EXPECT_FALSE(MiniJSONHelper::TryDeserializeJson<JsonList>("[1,"));
  EXPECT_TRUE(log.Any(engine::LogLevel::Error));
}

}  // namespace
}  // namespace isle::Json
