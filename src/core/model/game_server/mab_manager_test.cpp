#include "src/core/model/game_server/mab_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/net/web_request.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/device/device.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/game_server/web_service.h"
#include "src/core/model/model.h"
#include "src/core/testing/game_fixture.h"

namespace isle {
namespace {

using Groups = OrderedMap<std::string, std::string>;

TEST(MABManagerParseTest, ReadsTestNumbersEachFollowedByItsLetter) {
  struct Case {
    const char* text;
    std::optional<Groups> expected;
  };
  const Case cases[] = {
      {"12a7b", Groups{{"12", "a"}, {"7", "b"}}},
      {"12-a", Groups{{"12", "a"}}},
      {"a12", Groups{}},
      {"", Groups{}},
      {"3a3b", Groups{{"3", "b"}}},  // a test named twice keeps its later letter
      {"4C_5d", Groups{{"4", "C"}, {"5", "d"}}},
      {"notset", std::nullopt},
      {"12a-error", std::nullopt},
      {"undefined", std::nullopt},
      {"Error", Groups{}},  // the match is case-sensitive
  };
  for (const Case& c : cases) {
    const std::optional<Groups> parsed = MABManager::ParseABGroups(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (!parsed) continue;
    std::vector<std::pair<std::string, std::string>> got(parsed->begin(), parsed->end());
    std::vector<std::pair<std::string, std::string>> want(c.expected->begin(), c.expected->end());
    EXPECT_EQ(got, want) << c.text;
  }
}

class MABManagerTest : public testing::GameFixture {
 protected:
  MABManagerTest() { RecordedAnalytics::Clear(); }

  std::unique_ptr<MABManager> Make(StorageDictionary storage) {
    isle::GameServer& servers = model.GetForever().GetGameServer();
    return std::make_unique<MABManager>(std::move(storage), servers.WebService(), model.GetDevice().GetUser(),
                                        servers.VardelServer().CloudStorage(), clock);
  }
  static std::vector<std::vector<std::string>> Reports() {
    std::vector<std::vector<std::string>> reports;
    for (const auto& call : RecordedAnalytics::Calls("Analytics.MABGroupChanged")) reports.push_back(call.Arguments);
    return reports;
  }
  int GroupPublications() const {
    int count = 0;
    for (const auto& [name, value] : services.analytics->UserPropertyCalls()) count += name == "abgroup_mab" ? 1 : 0;
    return count;
  }

  testing::StartedCloudServices cloud;
  Model model{trusted, clock};
};

TEST_F(MABManagerTest, AFirstStartReportsNothingPublishesNotsetAndAsksWithItsFields) {
  services.nativeBindings->SetIds({.countryCode = "NL", .osVersionRelease = "14"});
  const int before = GroupPublications();
  std::unique_ptr<MABManager> manager = Make(StorageDictionary());
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(manager->ABGroup(), "notset");
  EXPECT_EQ(GroupPublications() - before, 1);
  ASSERT_NE(manager->GetPropertyOverrides(), nullptr);
  EXPECT_EQ(manager->GetPropertyOverrides()->Count(), 0u);
  const std::string form = manager->RequestForm().Encode();
  EXPECT_NE(form.find("environment=production&platform=PLAYSTORE&payer=False"), std::string::npos) << form;
  // The device's own answers, not blanks.
  EXPECT_NE(form.find("-NL&country=NL&serial=&version_release=14&"), std::string::npos) << form;
  // A new player's play time counts from the first open; an older save's would send "n/a" three times.
  ASSERT_TRUE(model.GetDevice().GetUser().TrackingPlaytimeFromFirstOpen());
  EXPECT_NE(form.find("&save-id=" + model.GetForever().GetGameServer().VardelServer().CloudStorage().SaveGuid +
                      "&firstOpen=True&daysSinceFirstOpen=0&secondsPlayed=0"),
            std::string::npos)
      << form;
}

TEST_F(MABManagerTest, ChangedGroupsAreReportedOnceAndStoredWithTheAnswer) {
  StorageDictionary stored;
  stored.SetDictionary(MABManager::ABGroupsKey, Groups{{"3", "a"}, {"4", "c"}});
  stored.Set(MABManager::LastResponseKey, std::string_view("abgroup = 3a4c"));
  std::unique_ptr<MABManager> manager = Make(stored);
  EXPECT_TRUE(Reports().empty());  // the stored answer gives the stored groups again

  const int before = GroupPublications();
  manager->HandleServerResponse("abgroup = 3a5b\nproperty.x.y = 5\nabgroup = 9z");
  EXPECT_EQ(Reports(), (std::vector<std::vector<std::string>>{{"removed", "4c"}, {"added", "5b"}}));
  EXPECT_EQ(*manager->GetPropertyOverrides()->Find("x.y"), "5");
  manager->HandleServerResponse("abgroup = 3a5b\nproperty.x.y = 5\nabgroup = 9z");
  EXPECT_EQ(Reports().size(), 2u);
  EXPECT_EQ(GroupPublications() - before, 1);
  manager->HandleServerResponse("abgroup = 3b5b");
  EXPECT_EQ(Reports().back(), (std::vector<std::string>{"changed", "3b"}));

  // An error text is published but leaves the groups; the next start reads the last answer back.
  manager->HandleServerResponse("abgroup = error");
  EXPECT_EQ(manager->ABGroups().Count(), 2u);
  const StorageDictionary saved = manager->Serialize();
  RecordedAnalytics::Clear();
  std::unique_ptr<MABManager> next = Make(saved);
  EXPECT_EQ(next->ABGroup(), "error");
  EXPECT_EQ(next->ABGroups().Count(), 2u);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(MABManagerTest, ADamagedBranchCostsOnlyTheGroups) {
  StorageDictionary damaged;
  damaged.Set(MABManager::LastResponseKey, std::int64_t{7});
  damaged.Set(MABManager::ABGroupsKey, std::string_view("3a"));
  std::unique_ptr<MABManager> manager;
  EXPECT_NO_THROW(manager = Make(damaged));
  EXPECT_EQ(manager->ABGroup(), "notset");
  EXPECT_EQ(manager->ABGroups().Count(), 0u);
}

}  // namespace
}  // namespace isle
