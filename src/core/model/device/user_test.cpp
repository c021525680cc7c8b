/*
 * Checks how User and UserDetailsCache restore, save and report the player's details, with
 * recorded services to look at afterwards. The tests drive time by moving the fixture's now, and
 * play a restart by building a second User on the same storage branch. Expectations then read the
 * branch, the player prefs and the calls the services recorded.
 */
#include "src/core/model/device/user.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/player_prefs.h"
#include "src/core/model/device/user_details_cache.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/core/testing/recorded_services.h"

namespace isle {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

// Keeps the order in which the dictionary holds its entries, so matching with ElementsAre also
// pins the order in which Serialize first sets them.
std::vector<std::string> Keys(const StorageDictionary& storage) {
  std::vector<std::string> keys;
  for (const auto& entry : storage.InternalDictionary()) keys.emplace_back(entry.first);
  return keys;
}

class UserTest : public ::testing::Test {
 public:
  // Captures the fixture, not a time, so moving now takes effect at the user's next reading of the
  // clock.
  User::Clock clock = [this] { return now; };
  engine::DateTime now = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  engine::Loop loop;
  testing::RecordedServices services;
  testing::StartedCloudServices cloud;
};

TEST_F(UserTest, FreshInstallGetsAnInstallIdHandedToAttributionOnceAndKeptAcrossStarts) {
  StorageDictionary branch;
  std::string installId;
  {
    User user(branch, clock);
    installId = user.InstallId();
    EXPECT_TRUE(user.IsFirstAppOpen());
    EXPECT_TRUE(user.TrackingPlaytimeFromFirstOpen());
    EXPECT_EQ(user.FirstAppOpenDate(), now);
    // The returned dictionary is not needed: copies share the branch's data, so the values show up
    // in branch, where the next User reads them.
    user.Serialize();
  }
  ASSERT_EQ(installId.size(), 36u);
  EXPECT_EQ(installId.find_first_not_of("0123456789abcdef-"), std::string::npos);
  EXPECT_THAT(Keys(branch), ElementsAre("UserId", "UserKey", "IsPayingUser", "InstallId", "DidSendInstallId",
                                        "FirstAppOpen", "SecondsPlayed", "TrackedPlaytimeFromTheStart"));

  now = now.AddSeconds(3600);
  User again(branch, clock);
  EXPECT_EQ(again.InstallId(), installId);
  EXPECT_FALSE(again.IsFirstAppOpen());
  EXPECT_TRUE(again.TrackingPlaytimeFromFirstOpen());
  EXPECT_EQ(again.FirstAppOpenDate(), now.AddSeconds(-3600));
  const std::vector<sdk::AttributionEvent> events = services.attribution->Events();
  // Two users were built but one event went out, as the second read DidSendInstallId as true from
  // the branch. The user ids below come twice, since the constructor reports the install id each
  // time.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].token, "install_id");
  EXPECT_THAT(events[0].parameters, ElementsAre(Pair("install_id", installId)));
  EXPECT_THAT(services.analytics->UserIds(), ElementsAre(installId, installId));
  EXPECT_THAT(services.crashReporter->UserIds(), ElementsAre(installId, installId));
}

TEST_F(UserTest, OldSaveWithAnInstallIdDidNotTrackPlaytimeFromTheStart) {
  StorageDictionary branch;
  // Only the install id is set, so the playtime flag is absent and its default comes from the id
  // being there.
  branch.Set("InstallId", std::string_view("0f8fad5b-d9cb-469f-a165-70867728950e"));
  User user(branch, clock);
  EXPECT_FALSE(user.TrackingPlaytimeFromFirstOpen());
  EXPECT_EQ(user.InstallId(), "0f8fad5b-d9cb-469f-a165-70867728950e");
}

TEST_F(UserTest, PlayedTimeCountsForegroundSecondsOnlyAndNeverShrinks) {
  StorageDictionary branch;
  branch.Set("SecondsPlayed", 100.0);
  User user(branch, clock);
  now = now.AddSeconds(30);
  user.ApplicationPaused(true);
  // 100 stored plus 30 played; the save happens at the moment of the pause, so the new span is
  // still zero.
  EXPECT_EQ(user.Serialize().Get<double>("SecondsPlayed", 0), 130.0);
  EXPECT_FALSE(user.IsFirstAppOpen());

  now = now.AddSeconds(500);  // in the background
  user.ApplicationPaused(false);
  now = now.AddSeconds(10);
  // 130 from the pause plus 10 since the resume; the 500 between were dropped when the start
  // moved.
  EXPECT_EQ(user.GetTotalSecondsPlayed(), 140.0);
  now = now.AddSeconds(-60);  // the clock was corrected backwards
  // The span is now 10 - 60 = -50 seconds, which counts as 0 and leaves the 130 taken at the
  // pause.
  EXPECT_EQ(user.GetTotalSecondsPlayed(), 130.0);
}

// The key stays in the cache as the older server's credential; analytics and the crash reports get
// the player id, which grants nothing there.
TEST_F(UserTest, ServerIdsReachTheCacheAndThePlayerIdAnalyticsAndTheCrashReports) {
  User user(StorageDictionary(), clock);
  user.SetTavikServerIds(123, "FRIEND-42");
  // The first half of the key's SHA-256.
  const std::string playerId = "41724a2fe80707ecc7ab9e60dc7abce2";
  EXPECT_EQ(UserDetailsCache::PlayerIdOf("FRIEND-42"), playerId);
  EXPECT_EQ(UserDetailsCache::UserId(), "123");
  EXPECT_EQ(UserDetailsCache::UserKey(), "FRIEND-42");
  EXPECT_EQ(UserDetailsCache::PlayerId(), playerId);
  EXPECT_THAT(services.analytics->UserPropertyCalls(), Contains(Pair("tavik_id", playerId)));
  // Comes from the constructor, which sets the developer flag to false; analytics gets it in lower
  // case, the crash reports as "False".
  EXPECT_THAT(services.analytics->UserPropertyCalls(), Contains(Pair("developer", "false")));
  EXPECT_THAT(services.crashReporter->CustomKeys(), Contains(Pair("user_key", playerId)));
  EXPECT_THAT(services.crashReporter->CustomKeys(), Contains(Pair("is_developer", "False")));
  EXPECT_THAT(services.nativeBindings->UserMetadata(), Contains(Pair("user_key", playerId)));
  for (const auto& [name, value] : services.analytics->UserPropertyCalls()) EXPECT_NE(value, "FRIEND-42") << name;
}

TEST_F(UserTest, UserKeyFallsBackToTheCacheThenToUnknown) {
  EXPECT_EQ(User::GetUserKey(nullptr), "unknown");
  User user(StorageDictionary(), clock);  // applies its empty key, which the cache then holds
  EXPECT_EQ(User::GetUserKey(&user), "unknown");
  // Written straight to the prefs, as building the user has just left an empty key there; the
  // user's own key stays empty.
  engine::PlayerPrefs::SetString("UserKey", "CACHED");
  EXPECT_EQ(User::GetUserKey(nullptr), "CACHED");
  EXPECT_EQ(User::GetUserKey(&user), "CACHED");
  user.SetTavikServerIds(7, "OWN");
  EXPECT_EQ(User::GetUserKey(&user), "OWN");
}

TEST_F(UserTest, PlayerIdIsThatOfTheKeyUserKeyFindsElseUnknown) {
  EXPECT_EQ(User::GetPlayerId(nullptr), "unknown");
  User user(StorageDictionary(), clock);
  // The word itself comes back, not its hash.
  EXPECT_EQ(User::GetPlayerId(&user), "unknown");
  EXPECT_EQ(UserDetailsCache::PlayerIdOf(""), "");
  engine::PlayerPrefs::SetString("UserKey", "CACHED");
  EXPECT_EQ(User::GetPlayerId(nullptr), UserDetailsCache::PlayerIdOf("CACHED"));
  user.SetTavikServerIds(7, "OWN");
  EXPECT_EQ(User::GetPlayerId(&user), UserDetailsCache::PlayerIdOf("OWN"));
  EXPECT_EQ(User::GetPlayerId(&user).size(), 32u);
  EXPECT_NE(User::GetPlayerId(&user), "OWN");
}

TEST_F(UserTest, BreadcrumbTrailIsJoinedIntoTheCrashMetadata) {
  UserDetailsCache::SetBreadCrumbs({"app_to_background", "app_from_background"});
  EXPECT_THAT(services.crashReporter->CustomKeys(),
              Contains(Pair("breadcrumbs", "app_to_background, app_from_background")));
  EXPECT_THAT(services.nativeBindings->UserMetadata(),
              Contains(Pair("breadcrumbs", "app_to_background, app_from_background")));
}

}  // namespace
}  // namespace isle
