/*
 * Runs the consent service against a real SQLite file in a temporary folder, without HTTP. One
 * test follows accepted records through Take into the rows read back; the other sends malformed
 * input and checks that each gets 400 and that the table stays empty.
 */
#include "server/consent/consent_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/testing/temp_folder.h"
#include "server/consent/sqlite_consent_storage.h"

namespace isle::server {
namespace {

class ConsentServiceTest : public ::testing::Test {
 protected:
  // Wraps the record text in a form with a fixed server time, which the first test expects back as
  // ReceivedAt.
  ConsentService::Answer Take(const std::string& data, const std::string& command = "getrules") {
    return service.Take({{"command", command}, {"data", data}}, 1'700'000'000'000);
  }

  // Declared before the storage so that it is destroyed after it: the database is closed before
  // its folder goes.
  engine::testing::TempFolder folder;
  // The service shares this storage, so the tests can read rows directly, past the service.
  std::shared_ptr<SqliteConsentStorage> storage = std::make_shared<SqliteConsentStorage>(folder / "consent.sqlite3");
  ConsentService service{storage};
};

TEST_F(ConsentServiceTest, KeepsEachAnswerWithTheKnownIdsOnly) {
  const nlohmann::json record = {
      {"GameShortcode", "RAXO"}, {"SdkVersion", "2.0.1"}, {"InstallId", "install-1"},
      {"Ids", {{"AdvertisingId", "ad-1"}, {"SaveId", "save-1"}, {"Unknown", "dropped"}}},
      {"ConsentGiven", true},    {"TimeAnswered", 1'699'999'000}};
  EXPECT_EQ(Take(record.dump()).status, 200);
  nlohmann::json refused = record;
  refused["ConsentGiven"] = false;
  // Null stands for a missing install id here, and the erased Ids covers the other optional
  // member.
  refused["InstallId"] = nullptr;
  refused.erase("Ids");
  EXPECT_EQ(Take(refused.dump()).status, 200);

  // Starting after id 0 returns every row, since ids begin at 1; the rows come in the order of the
  // two posts.
  const auto rows = storage->Records(0, 10);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].GameShortcode, "RAXO");
  EXPECT_EQ(rows[0].InstallId, "install-1");
  EXPECT_TRUE(rows[0].ConsentGiven);
  EXPECT_EQ(rows[0].TimeAnswered, 1'699'999'000);
  EXPECT_EQ(rows[0].ReceivedAt, 1'700'000'000'000);
  // Compares parsed JSON, so the order and spacing of the stored members do not matter.
  EXPECT_EQ(nlohmann::json::parse(rows[0].Ids), (nlohmann::json{{"AdvertisingId", "ad-1"}, {"SaveId", "save-1"}}));
  EXPECT_FALSE(rows[1].ConsentGiven);
  EXPECT_FALSE(rows[1].InstallId.has_value());
  EXPECT_EQ(rows[1].Ids, "{}");
}

TEST_F(ConsentServiceTest, RefusesMalformedFormsAndRecordsAndKeepsNothingOfThem) {
  // Valid in every member, so the refusal below can come only from the command.
  const std::string good =
      R"({"GameShortcode":"RAXO","SdkVersion":"2.0.1","InstallId":"i","Ids":{},"ConsentGiven":true,"TimeAnswered":5})";
  EXPECT_EQ(Take(good, "delete").status, 400);
  EXPECT_EQ(service.Take({{"command", "getrules"}}, 0).status, 400);
  // One byte over the limit, the smallest text that must be refused for its length.
  const std::string longText(ConsentService::kMaxTextBytes + 1, 'x');
  const struct {
    const char* name;
    std::string data;
  } cases[] = {
      {"not JSON", "{"},
      {"not an object", "[1]"},
      {"no shortcode", R"({"SdkVersion":"2.0.1","ConsentGiven":true,"TimeAnswered":5})"},
      {"empty shortcode", R"({"GameShortcode":"","SdkVersion":"2.0.1","ConsentGiven":true,"TimeAnswered":5})"},
      {"long shortcode", R"({"GameShortcode":")" + longText + R"(","SdkVersion":"2","ConsentGiven":true,"TimeAnswered":5})"},
      {"install id a number", R"({"GameShortcode":"R","SdkVersion":"2","InstallId":3,"ConsentGiven":true,"TimeAnswered":5})"},
      {"answer a text", R"({"GameShortcode":"R","SdkVersion":"2","ConsentGiven":"yes","TimeAnswered":5})"},
      {"negative time", R"({"GameShortcode":"R","SdkVersion":"2","ConsentGiven":true,"TimeAnswered":-5})"},
      {"time past 32 bits", R"({"GameShortcode":"R","SdkVersion":"2","ConsentGiven":true,"TimeAnswered":4294967296})"},
      {"ids a list", R"({"GameShortcode":"R","SdkVersion":"2","Ids":[],"ConsentGiven":true,"TimeAnswered":5})"},
      {"an id a number", R"({"GameShortcode":"R","SdkVersion":"2","Ids":{"SaveId":1},"ConsentGiven":true,"TimeAnswered":5})"},
  };
  // Each case breaks one rule; the name tells which one failed. 4294967296, for example, is one
  // past the largest accepted time.
  for (const auto& c : cases) EXPECT_EQ(Take(c.data).status, 400) << c.name;
  // The check after all the refusals shows that none of them stored a row before failing.
  EXPECT_TRUE(storage->Records(0, 10).empty());
}

}  // namespace
}  // namespace isle::server
