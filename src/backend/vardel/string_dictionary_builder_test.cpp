// The text fields' conversions: the invariant "number" style, flags, dates, enumerations and the
// JSON of lists and maps, read back as they were written.
#include "src/backend/vardel/string_dictionary_builder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/backend/vardel/string_dictionary_json.h"
#include "src/backend/vardel/vardel_server_records.h"
#include "src/backend/vardel/version_utils.h"

namespace isle {
namespace {

// The values skip 2 and avoid 0, so a stored 3 can only stand for Blue's number and not for its
// position in the list.
enum class Colour : std::int32_t { Red = 1, Blue = 3 };

// Name lookup handed to GetEnum. An unknown name gives nullopt, which keeps "no such name" apart
// from a real colour.
std::optional<Colour> ColourNamed(std::string_view name) {
  if (name == "Red") return Colour::Red;
  if (name == "Blue") return Colour::Blue;
  return std::nullopt;
}

// Puts raw text under the key "v", so a reader can be tried on text that no Set function would
// write.
StringDictionaryBuilder One(std::string text) {
  StringDictionaryBuilder fields;
  fields.SetString("v", std::move(text));
  return fields;
}

// Each text is read as int, double and float with -1 as the default, so -1 in the table means the
// text was refused. "1.5" is refused as an int but read as 1.5, while "2.0" still counts as the
// int 2 because its fraction is zero. 3000000000 is above the int32 maximum of 2147483647, so only
// the floating-point readers take it. Exponents and inner spaces are refused; a trailing minus is
// accepted.
TEST(StringDictionaryTest, NumbersReadInTheInvariantNumberStyle) {
  const struct {
    const char* text;
    std::int32_t asInt;
    double asDouble;
  } cases[] = {
      {" 1,024 ", 1024, 1024},   {"1.5", -1, 1.5},        {"2.0", 2, 2},          {"7-", -7, -7},
      {"-0.25", -1, -0.25},      {"1e3", -1, -1},         {"", -1, -1},           {"1 2", -1, -1},
      {"3000000000", -1, 3e9},   {",5", -1, -1},          {"12.", 12, 12},
  };
  for (const auto& c : cases) {
    const StringDictionaryBuilder fields = One(c.text);
    EXPECT_EQ(GetInt(fields, "v", -1), c.asInt) << c.text;
    EXPECT_DOUBLE_EQ(GetDouble(fields, "v", -1), c.asDouble) << c.text;
    EXPECT_FLOAT_EQ(GetFloat(fields, "v", -1), static_cast<float>(c.asDouble)) << c.text;
  }
  EXPECT_EQ(GetDecimal(One(" 1,234.50 "), "v"), engine::Decimal::Parse("1234.50"));
  EXPECT_EQ(GetDecimal(One("abc"), "v", engine::Decimal::One), engine::Decimal::One);
  EXPECT_EQ(GetDouble(StringDictionaryBuilder(), "v", 4.5), 4.5) << "a missing key gives the default";
  // 1 followed by 50 zeros is 1e50, above the float maximum of about 3.4e38. The reader must give
  // the default, not infinity.
  EXPECT_EQ(GetFloat(One("1" + std::string(50, '0')), "v", -1), -1) << "past a float's range";
}

// Checks the stored text as well as the value read back, since a writer and reader that were wrong
// in the same way would still agree with each other.
TEST(StringDictionaryTest, WrittenNumbersFlagsDatesAndEnumerationsReadBackTheSame) {
  StringDictionaryBuilder fields;
  SetDouble(fields, "double", 0.1);
  SetFloat(fields, "float", 2.5f);
  // The trailing zero matters: the text must come out as "-12.340", so the decimal's scale
  // survives the trip.
  SetDecimal(fields, "decimal", engine::Decimal::Parse("-12.340"));
  SetBool(fields, "flag", true);
  SetEnum(fields, "colour", Colour::Blue);
  const engine::DateTime when = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  SetDateTime(fields, "when", when);
  EXPECT_EQ(GetString(fields, "double"), "0.1");
  EXPECT_EQ(GetString(fields, "float"), "2.5");
  EXPECT_EQ(GetString(fields, "decimal"), "-12.340");
  EXPECT_EQ(GetString(fields, "flag"), "true");
  EXPECT_EQ(GetString(fields, "colour"), "3");
  EXPECT_EQ(GetDouble(fields, "double"), 0.1);
  EXPECT_EQ(GetFloat(fields, "float"), 2.5f);
  EXPECT_EQ(GetDecimal(fields, "decimal"), engine::Decimal::Parse("-12.340"));
  EXPECT_TRUE(GetBool(One("TRUE"), "v"));
  // The enumeration is stored as its number, "3", and needs no lookup. Text holding a name needs
  // the ColourNamed argument, as on the next line.
  EXPECT_EQ(GetEnum(fields, "colour", Colour::Red), Colour::Blue);
  EXPECT_EQ(GetEnum(One("Blue"), "v", Colour::Red, &ColourNamed), Colour::Blue);
  EXPECT_EQ(GetDateTime(fields, "when"), when);
  EXPECT_EQ(GetDateTime(fields, "when").Kind(), when.Kind());
}

TEST(StringDictionaryTest, ListsAndMapsTravelAsCompactJson) {
  StringDictionaryBuilder fields;
  SetList(fields, "ids", std::vector<std::string>{"u1", "u2"});
  SetDictionary(fields, "counts", std::map<std::string, int>{{"a", 1}, {"b", 2}});
  // "z" is put before "a" on purpose: a sorted map would write "a" first and fail the order check
  // below.
  SetDictionary(fields, "ordered", VardelStringMap{{"z", "1"}, {"a", "2"}});
  SetJson(fields, "none", std::optional<std::vector<std::string>>());
  EXPECT_EQ(GetString(fields, "ids"), R"(["u1","u2"])");
  EXPECT_EQ(GetString(fields, "ordered"), R"({"z":"1","a":"2"})") << "a request's own order";
  EXPECT_EQ(GetString(fields, "none"), "null");
  EXPECT_EQ(GetList<std::string>(fields, "ids"), (std::vector<std::string>{"u1", "u2"}));
  EXPECT_EQ((GetDictionary<int>(fields, "counts")), (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
  EXPECT_TRUE(GetList<std::string>(fields, "missing").empty());
  EXPECT_TRUE(GetDictionary<std::string>(fields, "missing").empty());
  // A missing key is normal and reads as empty, but text that is present and malformed must throw,
  // so damaged data is not taken for an empty list.
  EXPECT_ANY_THROW(GetList<std::string>(One("[1,"), "v"));
  EXPECT_ANY_THROW(GetDictionary<std::string>(One("not json"), "v"));
}

TEST(StringDictionaryTest, TheServerToServerRecordsReadBackTheirPlayers) {
  GetCheatersResponse cheaters;
  cheaters.ResponseCode = 1;
  cheaters.Cheaters = {{"u1", "s1"}, {"u2", "s2"}};
  const std::optional<GetCheatersResponse> read = DecodeVardelReply<GetCheatersResponse>(EncodeVardelReply(cheaters));
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Cheaters.size(), 2u);
  EXPECT_EQ(read->Cheaters[1].UserId, "u2");
  EXPECT_EQ(read->Cheaters[1].SaveGuid, "s2");

  // Decoding handwritten JSON pins the key names themselves. The round trip above would still pass
  // if the encoder and decoder shared a misspelt key.
  const std::optional<GetParticipatingLeaderboardUsersResponse> users =
      DecodeVardelReply<GetParticipatingLeaderboardUsersResponse>(
          R"({"ResponseCode":1,"ParticipatingUsers":[{"UserId":"u9","SaveGuid":"g9"}]})");
  ASSERT_TRUE(users);
  ASSERT_EQ(users->ParticipatingUsers.size(), 1u);
  EXPECT_EQ(users->ParticipatingUsers[0].SaveGuid, "g9");

  EXPECT_NE(VersionUtils::Version(), "");
  EXPECT_EQ(VersionUtils::CommitHash.size(), 8u);
}

}  // namespace
}  // namespace isle
