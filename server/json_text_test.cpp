// A reply whose long text is copied in whole reads to the byte as the one written in full.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "server/json_text.h"

namespace isle::server {
namespace {

using nlohmann::json;

TEST(JsonText, ALongTextCopiedInReadsAsTheOneWrittenInFull) {
  const json reply = {{"CloudSaveData", {{"DisplayName", "Ann"}, {"GameId", "raxo"}, {"VisitingDataPayloadBase64", ""}}},
                      {"ResponseCode", 1}};
  const json::json_pointer member("/CloudSaveData/GamePayloadBase64");
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"base64", "H4sIAAAAAAAAA+3BMQEAAADCoPVPbQwfoAAAAAAAAAAAAAAAAAAAAIC3AYbSVKsAQAAA"},
      {"empty", ""},
      {"quotes and backslashes", R"(a"b\c)"},
      {"a line break and a tab", "a\nb\tc"},
      {"UTF-8 past ASCII", "Insel \xC3\xBC"},
      {"bytes that are not UTF-8", "ab\xFF" "cd"},
      {"text that looks like the member", R"(","GamePayloadBase64":"")"},
  };
  for (const auto& one : cases) {
    json whole = reply;
    whole[member] = one.text;
    EXPECT_EQ(WriteJson(reply, member, one.text), WriteJson(whole)) << one.what;
  }
}

TEST(JsonText, AnotherMemberOfTheSameNameLeavesTheTextWrittenInFull) {
  // Both objects have the name with an empty value, so the empty one cannot be told by its text.
  const json reply = {{"Old", {{"GamePayloadBase64", ""}}}, {"New", json::object()}};
  const json::json_pointer member("/New/GamePayloadBase64");
  json whole = reply;
  whole[member] = "QUJD";
  EXPECT_EQ(WriteJson(reply, member, "QUJD"), WriteJson(whole));
}

}  // namespace
}  // namespace isle::server
