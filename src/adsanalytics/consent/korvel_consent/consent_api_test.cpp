// The consent record: what counts as a change, when it is sent, what the service receives, and what
// survives a restart, over a scripted poster and a file of the test's own.
#include "src/adsanalytics/consent/korvel_consent/consent_api.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/temp_folder.h"
#include "engine/net/web_request.h"

namespace isle::KorvelConsent {
namespace {

// A whole number of seconds, so it appears unchanged as TimeAnswered in the request.
const engine::DateTime kAnswered = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);

// Posts go nowhere: each leaves its encoded form in one list and its completion in another, so a
// test decides when and how the service answers. Everything opened in one test shares the same
// file, and opening it again stands for a restart.
class ConsentApiTest : public ::testing::Test {
 protected:
  // The poster captures the fixture, which outlives each API object a test opens.
  std::unique_ptr<ConsentAPI> Open() {
    return std::make_unique<ConsentAPI>("RAXO", folder.path() / "consent.dat",
                                        [this](const engine::WebForm& form, std::function<void(bool)> done) {
                                          forms.push_back(form.Encode());
                                          pending.push_back(std::move(done));
                                        });
  }
  // Answers the oldest request. The completion is taken out of the list before it is called,
  // because a success may send again at once and append to that same list.
  void Answer(bool success) {
    ASSERT_FALSE(pending.empty());
    std::function<void(bool)> done = std::move(pending.front());
    pending.erase(pending.begin());
    done(success);
  }
  // The defaults give equal ids on every call, so only a different advertising id makes a change.
  static ConsentIds::Builder Ids(const char* advertisingId = "ad-1") {
    ConsentIds::Builder builder("install-1");
    builder.SetAdvertisingId(advertisingId).SetSaveId("save-1").SetTavikApiFriendCode("FRIEND");
    return builder;
  }

  engine::testing::TempFolder folder;
  std::vector<std::string> forms;
  std::vector<std::function<void(bool)>> pending;
};

TEST_F(ConsentApiTest, AChangeOfStatusTimeOrAnyIdIsSentAndTheSameAnswerAgainIsNot) {
  const struct {
    const char* name;
    bool hasConsent;
    engine::DateTime time;
    const char* advertisingId;
    bool sent;
  } cases[] = {
      {"the same answer", true, kAnswered, "ad-1", false},
      {"another time", true, kAnswered.AddSeconds(5), "ad-1", true},
      {"another advertising id", true, kAnswered, "ad-2", true},
      {"a refusal", false, kAnswered, "ad-1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the record of the previous case would be loaded and the first answer might not
    // count as a change.
    std::filesystem::remove(folder.path() / "consent.dat");
    forms.clear();
    pending.clear();
    auto api = Open();
    api->SetConsentStatus(true, kAnswered, Ids());
    // Confirms the first answer, so that whatever is sent next comes from the second one alone.
    Answer(true);
    ASSERT_FALSE(api->ShouldSendDataToServer());
    int changed = 0;
    api->ConsentChangedEvent.Add([&changed] { ++changed; });
    api->SetConsentStatus(c.hasConsent, c.time, Ids(c.advertisingId));
    EXPECT_EQ(changed, 1);  // raised whether or not anything changed
    // The first answer accounts for one form; a second appears only if the record changed.
    EXPECT_EQ(forms.size(), c.sent ? 2u : 1u);
    // The second request is left unanswered, so a change is still pending here.
    EXPECT_EQ(api->ShouldSendDataToServer(), c.sent);
  }
}

TEST_F(ConsentApiTest, TheServiceReceivesTheRecordWithOnlyTheIdsThatAreSet) {
  auto api = Open();
  ConsentIds::Builder builder(std::nullopt);
  builder.SetAdvertisingId("ad-1").SetSaveId("").SetVendorId(std::nullopt).SetTavikApiFriendCode("FRIEND");
  api->SetConsentStatus(false, kAnswered, builder);
  ASSERT_EQ(forms.size(), 1u);
  // The record is encoded again from the stored data, and the ordered parser keeps the key order,
  // so the dump checks order as well as content. The empty save id and the null vendor id must
  // both be missing from Ids, while the null install id stays.
  const nlohmann::ordered_json data = nlohmann::ordered_json::parse(ConsentAPI::EncodeRequestData("RAXO", api->Data()));
  EXPECT_EQ(data.dump(), R"({"GameShortcode":"RAXO","SdkVersion":"2.0.1","InstallId":null,)"
                         R"("Ids":{"AdvertisingId":"ad-1","FriendCode":"FRIEND"},"ConsentGiven":false,)"
                         R"("TimeAnswered":1700000000})");
  EXPECT_EQ(api->Data().Status, ConsentStatus::Denied);
  // A search from the end limited to position 0 matches only at the start, so this checks the
  // prefix and the order of the fields.
  EXPECT_EQ(forms[0].rfind("command=getrules&data=", 0), 0u) << forms[0];
}

TEST_F(ConsentApiTest, AnAnswerGivenWhileASendIsInFlightGoesOutRightAfterItWithTheNewestRecord) {
  auto api = Open();
  api->SetConsentStatus(true, kAnswered, Ids());
  api->SetConsentStatus(false, kAnswered, Ids());
  ASSERT_EQ(forms.size(), 1u);  // one at a time
  Answer(true);
  ASSERT_EQ(forms.size(), 2u);
  // The form is URL-encoded: %22 is a quotation mark and %3A a colon, so this looks for
  // "ConsentGiven":false.
  EXPECT_NE(forms[1].find("%22ConsentGiven%22%3Afalse"), std::string::npos) << forms[1];
  // No answer came during the second flight, so this success clears the pending flag and sends
  // nothing more.
  Answer(true);
  EXPECT_FALSE(api->ShouldSendDataToServer());
  EXPECT_EQ(forms.size(), 2u);
}

// The inner scope destroys the first object, so the second can know the answer only from the file.
TEST_F(ConsentApiTest, AFailedSendIsKeptAcrossARestartAndGoesWithTheNextAnswerEvenIfUnchanged) {
  {
    auto api = Open();
    api->SetConsentStatus(false, kAnswered, Ids());
    Answer(false);
    EXPECT_TRUE(api->ShouldSendDataToServer());
  }
  auto nextRun = Open();
  EXPECT_TRUE(nextRun->ShouldSendDataToServer());
  EXPECT_EQ(nextRun->Data().Status, ConsentStatus::Denied);
  EXPECT_EQ(nextRun->Data().Timestamp, kAnswered);
  EXPECT_TRUE(nextRun->Data().Ids == Ids().Build());
  // Identical to the saved answer, so only the pending flag read from the file causes this send.
  nextRun->SetConsentStatus(false, kAnswered, Ids());
  EXPECT_EQ(forms.size(), 2u);
  Answer(true);
  // Opened afresh to show that the cleared flag was saved too, not just changed in memory.
  EXPECT_FALSE(Open()->ShouldSendDataToServer());
}

TEST_F(ConsentApiTest, AFileThatDoesNotReadIsNoAnswerAndIsWrittenAnewOnTheNextAnswer) {
  for (const char* content : {"garbage", ""}) {
    SCOPED_TRACE(content);
    // Truncating also discards the good file that the first round saved.
    std::ofstream(folder.path() / "consent.dat", std::ios::trunc) << content;
    auto api = Open();
    EXPECT_EQ(api->Data().Status, ConsentStatus::Unknown);
    EXPECT_FALSE(api->ShouldSendDataToServer());
    api->SetConsentStatus(true, kAnswered, Ids());
    // Reads the file while the request is still unanswered: the record is saved before the service
    // confirms it.
    EXPECT_EQ(Open()->Data().Status, ConsentStatus::Given);
  }
}

TEST(ConsentExtensionsTest, UnixTimestampsAreWholeUtcSecondsHeldToTheUnsignedRange) {
  // The 999 milliseconds are dropped, not rounded up to the next second.
  EXPECT_EQ(Extensions::ToUnixTimestamp(kAnswered.AddMilliseconds(999)), 1'700'000'000u);
  // The earliest date lies before 1970, so its negative seconds are held to 0.
  EXPECT_EQ(Extensions::ToUnixTimestamp(engine::DateTime::MinValue), 0u);
  EXPECT_EQ(Extensions::ToConsentStatus(true), ConsentStatus::Given);
  EXPECT_EQ(Extensions::ToConsentStatus(false), ConsentStatus::Denied);
}

}  // namespace
}  // namespace isle::KorvelConsent
