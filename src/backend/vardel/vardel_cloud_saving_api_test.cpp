/*
 * Checks the backend client without a live server: the compressed save format, version parsing,
 * the version and sign-in checks of the cloud saving calls, the typed string dictionary and the
 * decoding of replies. Most tests walk a table of cases and compare both the returned value and
 * the logged error. The cloud saving tests share a fixture that is never signed in, so the calls
 * they make end in an exception or an error callback.
 */
#include "src/backend/vardel/vardel_cloud_saving_api.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/testing/log_capture.h"
#include "src/backend/vardel/string_dictionary_builder.h"
#include "src/backend/vardel/vardel_credential_manager.h"
#include "src/backend/vardel/vardel_records.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

using engine::LogLevel;

TEST(VardelStringCompressionTest, TextSurvivesTheCompressedForm) {
  // The inputs are an empty text, plain ASCII, characters of two to four UTF-8 bytes and a long
  // run of one letter.
  for (const std::string& text : {std::string(), std::string("plain"), std::string("Ĳsel \u00e9t\u00e9 \u6e2f \U0001F3DD"),
                                 std::string(100000, 'a')}) {
    EXPECT_EQ(VardelStringCompression::Decompress(VardelStringCompression::FromBase64(
                  VardelStringCompression::CompressToBase64(text))),
              text);
  }
  // Two bytes are 16 bits, which fill three base64 characters, so one '=' pads the group to four.
  EXPECT_EQ(VardelStringCompression::ToBase64(std::string_view("ab")), "YWI=");
  EXPECT_EQ(VardelStringCompression::FromBytes(VardelStringCompression::FromBase64("YWI=")), "ab");
}

TEST(VardelStringCompressionTest, DecodingSavesTakesBothFormsAndRefusesGarbage) {
  struct Case {
    std::string compressed;
    bool ok;
    std::string save;
    bool logsError;
  };
  // A SaveGame member is unwrapped, while JSON without one and text that is no wrapper come back
  // as they are. A blank inner save is still handed out, yet counts as failure. Blank input fails
  // quietly; bad base64 and bytes that are not gzip also log an error.
  const Case cases[] = {
      {VardelStringCompression::CompressToBase64(R"({"SaveGame":"inner"})"), true, "inner", false},
      {VardelStringCompression::CompressToBase64(R"({"Other":1})"), true, R"({"Other":1})", false},
      {VardelStringCompression::CompressToBase64("AAAA="), true, "AAAA=", false},
      {VardelStringCompression::CompressToBase64(R"({"SaveGame":"  "})"), false, "  ", false},
      {"  \n", false, "", false},
      {"not base64!", false, "", true},
      {VardelStringCompression::ToBase64(std::string_view("not gzip")), false, "", true},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an error logged by one case from counting for the next.
    engine::testing::LogCapture log;
    // The old content shows that the output is overwritten even on failure: "not base64!" must
    // leave it empty, not "stale".
    std::string save = "stale";
    EXPECT_EQ(TryDecompressSaveData(c.compressed, save), c.ok) << c.compressed;
    EXPECT_EQ(save, c.save);
    EXPECT_EQ(log.Contains(LogLevel::Error, "[VardelCloudSavingExtensions]: Exception during encoded savegame"),
              c.logsError);
  }
}

TEST(VardelStringCompressionTest, AnInflationBombIsRefused) {
  // Zeros compress about a thousandfold, so a small payload would inflate past the limit.
  constexpr std::size_t kLimit = 1024 * 1024;
  // One byte over the limit, so the same payload must fail at kLimit and pass at kLimit + 1. That
  // pins the limit as inclusive.
  const std::string huge(kLimit + 1, '\0');
  const std::vector<std::uint8_t> bomb = VardelStringCompression::Compress(huge);
  // Guards the premise of the test: the payload really is less than a hundredth of what it
  // inflates to.
  EXPECT_LT(bomb.size(), huge.size() / 100);
  EXPECT_THROW(VardelStringCompression::Decompress(bomb, kLimit), std::runtime_error);
  EXPECT_EQ(VardelStringCompression::Decompress(bomb, kLimit + 1).size(), kLimit + 1);
}

TEST(VardelRemoteGameVersionTest, ParsesThreeNumbersAndLogsWhatItCannotRead) {
  struct Case {
    std::string text;
    int major, minor, revision;
    std::string logged;
  };
  // Blanks and signs around a number are accepted. With only two parts nothing is read and all
  // three numbers stay 0, but a single bad part zeroes only itself: "1.x.3" gives 1, 0, 3. A
  // number too large for an int counts as bad in the same way.
  const Case cases[] = {
      {"1.4.2", 1, 4, 2, ""},
      {" 2 . -3 .+4", 2, -3, 4, ""},
      {"1.4", 0, 0, 0, "Invalid version format! Should be x.y.z, is 1.4"},
      {"1.x.3", 1, 0, 3, "Invalid version format! Minor version (1.x.3) is not an integer!"},
      {"99999999999.1.1", 0, 1, 1, "Major version (99999999999.1.1)"},
  };
  for (const Case& c : cases) {
    engine::testing::LogCapture log;
    VardelRemoteGameVersion version(c.text);
    EXPECT_EQ(version.Major, c.major) << c.text;
    EXPECT_EQ(version.Minor, c.minor) << c.text;
    EXPECT_EQ(version.Revision, c.revision) << c.text;
    // An empty expected text means that no error at all may be logged.
    if (c.logged.empty()) {
      EXPECT_FALSE(log.Any(LogLevel::Error));
    } else {
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.text;
    }
  }
  EXPECT_EQ(VardelRemoteGameVersion("3.2.1").ToString(), "3.2.1");
}

// The web service is built from the three members above it. Members are constructed in declaration
// order, so it has to stay last.
class VardelCloudSavingVersionTest : public ::testing::Test {
 protected:
  VardelSettingsManager settings{"http://127.0.0.1:9", "isle", "key"};
  // A fixed clock keeps the tests independent of the machine's time. No token is ever set, so the
  // manager reports signed out.
  VardelCredentialManager credentials{[] { return engine::DateTime::FromUnixTimeSeconds(1'700'000'000); }};
  RoutineRunner runner{"NoLoopRunner"};
  VardelWebservice webservice{settings, credentials, runner, 15};
};

TEST_F(VardelCloudSavingVersionTest, VersionsOutsideOneAndTwoAreRefused) {
  for (int version : {0, 3}) {
    // EXPECT_THROW would check only the exception's type; catching it here lets the whole message
    // be compared.
    try {
      VardelCloudSavingAPI api(version, "1.0.0", webservice, credentials);
      ADD_FAILURE() << version;
    } catch (const std::out_of_range& error) {
      EXPECT_EQ(std::string(error.what()),
                "The given apiVersion " + std::to_string(version) + " should be between 0 and 2.");
    }
  }
}

// An operation missing from the chosen version is reported twice, first through the error callback
// and then as a logic_error.
TEST_F(VardelCloudSavingVersionTest, AnOperationTheVersionLacksReportsAndThrows) {
  VardelCloudSavingAPI v1(1, "1.0.0", webservice, credentials);
  std::optional<VardelErrorResponse> error;
  try {
    // The callback must run before the throw leaves the call, since the code it stored is read
    // right after the catch.
    v1.GetCloudStorage(nullptr, [&](const auto& e) { error = e; });
    ADD_FAILURE();
  } catch (const std::logic_error& thrown) {
    EXPECT_EQ(std::string(thrown.what()),
              "GetCloudStorage cannot be called when using API version 1, it is only supported between v2 and v3");
  }
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode, 2);

  VardelCloudSavingAPI v2(2, "1.0.0", webservice, credentials);
  const VardelCloudGameState state("save", "m", "g", "", "s", std::nullopt, 3, "", "1.0.0", "", false);
  // The overload with the additional text argument is refused under version 2. Both callbacks are
  // null here, and the call must still end in logic_error.
  EXPECT_THROW(v2.PushCloudStorage(state, "visits", "s", "d", nullptr, nullptr), std::logic_error);
  // Signed out: refused on the client with the credential code.
  engine::testing::LogCapture log;
  // Cleared so that the error left by the version 1 call cannot satisfy the next assertion.
  error.reset();
  // Being signed out does not throw, unlike a missing operation: the call returns normally after
  // reporting code 5.
  v2.PushCloudStorage(state, "s", "d", nullptr, [&](const auto& e) { error = e; });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->ErrorCode, 5);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot call PushCloudStorage (v2) whilst not authenticated!"));
}

TEST(StringDictionaryTest, TypedReadsAndWrites) {
  StringDictionaryBuilder builder;
  struct IntCase {
    std::string text;
    std::int32_t expected;
  };
  // The default of -1 marks a text that was not read as an int. Outer blanks, thousands commas, a
  // zero fraction and a trailing minus are accepted, so "7-" is -7. A real fraction, an inner
  // blank, an empty text and 2147483648, one past the largest int32, fall back.
  for (const IntCase& c : {IntCase{" 1,024 ", 1024}, IntCase{"1.5", -1}, IntCase{"2.0", 2}, IntCase{"7-", -7},
                           IntCase{"2147483648", -1}, IntCase{"", -1}, IntCase{"1 2", -1}}) {
    builder.SetString("n", c.text);
    EXPECT_EQ(GetInt(builder, "n", -1), c.expected) << "'" << c.text << "'";
  }
  builder.SetString("b", " TRUE ");
  EXPECT_TRUE(GetBool(builder, "b", false));
  // "yes" is no known bool text, so the default of true comes back.
  builder.SetString("b", "yes");
  EXPECT_TRUE(GetBool(builder, "b", true));
  SetBool(builder, "b", true);
  EXPECT_EQ(GetString(builder, "b"), "true");

  enum class Kind { A = 1, B = 3 };
  // An enum is written as its number, so Kind::B is stored as "3".
  SetEnum(builder, "e", Kind::B);
  EXPECT_EQ(GetString(builder, "e"), "3");
  EXPECT_EQ(GetEnum(builder, "e", Kind::A), Kind::B);
  builder.SetString("e", "B");
  auto byName = [](std::string_view name) -> std::optional<Kind> {
    return name == "B" ? std::optional<Kind>(Kind::B) : std::nullopt;
  };
  // The stored text is now a name, which the given function resolves. The unary plus turns the
  // captureless lambda into a plain function pointer.
  EXPECT_EQ(GetEnum<Kind>(builder, "e", Kind::A, +byName), Kind::B);

  // The odd 123 milliseconds show that the round trip keeps more than whole seconds.
  const engine::DateTime when = engine::DateTime::FromUnixTimeMilliseconds(1'700'000'000'123);
  SetDateTime(builder, "d", when);
  EXPECT_EQ(GetDateTime(builder, "d"), when);
  EXPECT_EQ(GetDateTime(builder, "d").Kind(), engine::DateTimeKind::Utc);

  // Order of first setting is kept; a replaced value stays in its place.
  builder.Remove("b");
  SetInt(builder, "n", -5);
  const VardelStringMap built = builder.Build();
  // The keys were first set in the order n, b, e, d. With b removed, n, e and d remain, and n
  // keeps index 0 although it was rewritten many times.
  ASSERT_EQ(built.size(), 3u);
  EXPECT_EQ(built[0], (std::pair<std::string, std::string>{"n", "-5"}));
  EXPECT_EQ(built[1].first, "e");
}

TEST(VardelRecordsTest, RepliesDecodeLeniently) {
  // The unknown member Extra is skipped, and a missing one such as GameId keeps its default.
  const auto reply = DecodeVardelReply<VardelGetCloudStorageResponse>(
      R"({"ResponseCode":1,"Extra":[1,2],"CloudSaveData":{"SaveGuid":"g","PushedTimeStampMillis":5,"PlayerLevel":7}})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->CloudSaveData.SaveGuid, "g");
  EXPECT_EQ(reply->CloudSaveData.PlayerLevel, 7);
  EXPECT_EQ(reply->CloudSaveData.GameId, "");
  // Leniency ends at a wrong type: a text where an object belongs throws.
  EXPECT_THROW(DecodeVardelReply<VardelGetCloudStorageResponse>(R"({"CloudSaveData":"x"})"), std::runtime_error);
  // A server time far outside the calendar clamps instead of throwing.
  const auto far = DecodeVardelReply<GetMasterUserAccountResponse>(
      R"({"MasterAccountData":{"CreationTimeStamp":9223372036854775807}})");
  ASSERT_TRUE(far);
  EXPECT_EQ(far->MasterAccountData.CreationDateTime().Year(), 9999);
  EXPECT_EQ(DecodeVardelReply<VardelErrorResponse>(EncodeVardelReply(VardelErrorResponse{7, "m"}))->ErrorCode, 7);
}

}  // namespace
}  // namespace isle
