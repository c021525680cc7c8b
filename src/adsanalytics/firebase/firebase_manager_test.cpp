// The cloud services' wrappers over the desktop's SDK: the start, analytics consent, push messages
// and their gifts, and the remote configuration's overrides.
#include "src/adsanalytics/firebase/firebase_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/crash_reporter/crash_reporter_sdk.h"
#include "sdk/firebase/firebase_sdk.h"
#include "src/adsanalytics/firebase/firebase_analytics.h"
#include "src/adsanalytics/firebase/firebase_app.h"
#include "src/adsanalytics/firebase/firebase_crashlytics.h"
#include "src/adsanalytics/firebase/firebase_messaging.h"
#include "src/adsanalytics/firebase/firebase_remote_config.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Makes the end of a routine visible from outside: the flag is set only after the inner routine
// has finished, and stays false while that one waits. The flag is written through the pointer, so
// it has to outlive this routine.
engine::Routine RunToEnd(engine::Routine routine, bool* done) {
  co_yield routine;
  *done = true;
}

class FirebaseTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the recording SDKs already exist when they are
  // put in place.
  FirebaseTest() {
    sdk::FirebaseSdk::Set(firebase);
    sdk::AnalyticsSdk::Set(analytics);
    sdk::CrashReporterSdk::Set(crashes);
  }
  // Takes the SDKs out again so that no test inherits those of another. This body runs before the
  // members are destroyed, so the loop is still there at this point.
  ~FirebaseTest() override {
    sdk::FirebaseSdk::Set(nullptr);
    sdk::AnalyticsSdk::Set(nullptr);
    sdk::CrashReporterSdk::Set(nullptr);
  }

  // Steps the loop until the routine ends or the frames run out, and returns false in the latter
  // case. Passing 1 for the frames demands that the routine ends almost at once.
  bool Run(engine::Routine routine, int frames = 20) {
    bool done = false;
    runner.StartRoutine(RunToEnd(std::move(routine), &done));
    for (int i = 0; i < frames && !done; ++i) loop.Step(0.02);
    return done;
  }
  // A failed ASSERT leaves only this helper: the failure is recorded, but the body of the test
  // goes on.
  void Start(bool hasAdConsent = true) { ASSERT_TRUE(Run(FirebaseManager::Initialize(hasAdConsent))); }

  // Declared first, so that the loop exists before the runner and is destroyed after it.
  engine::Loop loop;
  RoutineRunner runner{"FirebaseTestRunner"};
  std::shared_ptr<sdk::LocalFirebaseSdk> firebase = std::make_shared<sdk::LocalFirebaseSdk>();
  std::shared_ptr<sdk::RecordingAnalyticsSdk> analytics = std::make_shared<sdk::RecordingAnalyticsSdk>();
  std::shared_ptr<sdk::RecordingCrashReporterSdk> crashes = std::make_shared<sdk::RecordingCrashReporterSdk>();
};

TEST_F(FirebaseTest, TheStartPassesTheAdConsentAndLaterChangesFollowIt) {
  // Starting with the consent refused makes the two recorded values differ, so the test can tell
  // the one from the start from the one of the later change.
  Start(false);
  ASSERT_TRUE(FirebaseManager::IsAvailable());
  EXPECT_TRUE(FirebaseManager::Analytics()->IsAnalyticsEnabled());
  FirebaseManager::OnAdConsentChanged(true);
  // One bool fills all four fields, so a value with mixed fields would be a failure.
  const sdk::AnalyticsConsent denied{false, false, false, false};
  const sdk::AnalyticsConsent granted{true, true, true, true};
  EXPECT_THAT(analytics->Consents(), ElementsAre(denied, granted));
  // Exactly one call: the later change of consent must not touch the collection switch.
  EXPECT_THAT(analytics->CollectionEnabledCalls(), ElementsAre(true));
  FirebaseManager::Analytics()->LogEvent("session", {{"delta", "1"}});
  FirebaseManager::Analytics()->SetUserId("install");
  FirebaseManager::Analytics()->SetUserProperty("level", "3");
  EXPECT_THAT(analytics->Events(), ElementsAre(sdk::AnalyticsEvent{"session", {{"delta", "1"}}}));
  EXPECT_THAT(analytics->UserIds(), ElementsAre("install"));
  EXPECT_THAT(analytics->UserPropertyCalls(), ElementsAre(Pair("level", "3")));
  // The crash reporter and messaging are set up after analytics, so these checks show that the
  // start went on to them.
  EXPECT_THAT(crashes->UncaughtExceptionsAsFatalCalls(), ElementsAre(true));
  EXPECT_TRUE(firebase->TokenRegistrationEnabled());
  EXPECT_EQ(FirebaseManager::Messaging()->MessageToken(), sdk::LocalFirebaseSdk::Token);
}

// The dependency check ends badly in three ways, each with its own log text and level. The same
// wrappers and recorders serve all three cases, and the recorders have to stay empty throughout,
// which shows that no call got past the availability check.
TEST_F(FirebaseTest, WithoutTheServicesEveryWrapperDoesNothing) {
  const struct {
    const char* name;
    sdk::TaskStatus status;
    // The cancelled and faulted cases carry Available here on purpose: the result counts only when
    // the task ran to completion, so it must not start the services.
    sdk::DependencyStatus result;
    engine::LogLevel level;
    const char* logged;
  } cases[] = {
      {"unavailable", sdk::TaskStatus::RanToCompletion, sdk::DependencyStatus::UnavailableMissing,
       engine::LogLevel::Warning, "FirebaseApp dependencies are unavailable with status: UnavailableMissing"},
      {"cancelled", sdk::TaskStatus::Canceled, sdk::DependencyStatus::Available, engine::LogLevel::Warning,
       "CheckAndFixDependenciesAsync was canceled!"},
      {"faulted", sdk::TaskStatus::Faulted, sdk::DependencyStatus::Available, engine::LogLevel::Error,
       "firebaseDependenciesTask failed with the 'Faulted' status"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A failed start is retried by the next one, in the same run.
    firebase->ScriptDependencyCheck(c.status, c.result);
    engine::testing::LogCapture log;
    ASSERT_TRUE(Run(FirebaseManager::Initialize(true)));
    EXPECT_TRUE(log.Contains(c.level, c.logged));
    EXPECT_FALSE(FirebaseManager::IsAvailable());
    // Were the flag still set, the start in the next case would end at once and log nothing. The
    // cast holds because this test does not swap in the stub.
    EXPECT_FALSE(static_cast<LumoFirebaseApp*>(FirebaseManager::App())->IsInitializing());
    // Asks for collection to be enabled and then expects false, since without the services the
    // request only clears the flag.
    FirebaseManager::Analytics()->SetAnalyticsEnabled(true);
    EXPECT_FALSE(FirebaseManager::Analytics()->IsAnalyticsEnabled());
    FirebaseManager::OnAdConsentChanged(true);
    EXPECT_TRUE(analytics->Consents().empty());
    FirebaseManager::Analytics()->LogEvent("session", {{"delta", "1"}});
    FirebaseManager::Analytics()->SetUserId("install");
    FirebaseManager::Analytics()->SetUserProperty("level", "3");
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(analytics->UserIds().empty());
    EXPECT_TRUE(analytics->UserPropertyCalls().empty());
    FirebaseManager::Crashlytics()->Initialize();
    EXPECT_TRUE(crashes->UncaughtExceptionsAsFatalCalls().empty());
    // A message of type gift is kept as a gift once the services run. Here the start stopped
    // before messaging was initialised, so nothing may be kept.
    firebase->Deliver({PushData{{"type", "gift"}, {"cashgift", "5"}}});
    EXPECT_FALSE(FirebaseManager::MessagingGifts()->HasUnclaimedGift());
    // One frame is enough, because the sync leaves at once when the services are not available.
    EXPECT_TRUE(Run(FirebaseManager::SyncWithServer(), 1));
    EXPECT_FALSE(FirebaseManager::RemoteConfig()->DidConnectWithServer());
  }
}

TEST_F(FirebaseTest, ASecondStartWhileTheFirstWaitsChecksNothingMore) {
  // Completed by hand further down, so the first start waits for as long as the test needs it to.
  auto held = std::make_shared<sdk::Task<sdk::DependencyStatus>>();
  struct HeldSdk : sdk::LocalFirebaseSdk {
    std::shared_ptr<sdk::Task<sdk::DependencyStatus>> task;
    int checks = 0;
    std::shared_ptr<sdk::Task<sdk::DependencyStatus>> CheckAndFixDependenciesAsync() override {
      ++checks;
      return task;
    }
  };
  auto sdk = std::make_shared<HeldSdk>();
  sdk->task = held;
  // Replaces the fixture's SDK before the first start, so that the counter sees the checks of both
  // starts.
  sdk::FirebaseSdk::Set(sdk);
  bool first = false;
  runner.StartRoutine(RunToEnd(FirebaseManager::Initialize(true), &first));
  loop.Step(0.02);
  // The second start has to end while the first still waits: the app's routine returns at once
  // and, with no services yet, the manager's routine stops too.
  EXPECT_TRUE(Run(FirebaseManager::Initialize(true)));
  EXPECT_EQ(sdk->checks, 1);
  // The waiting routine polls the task once a frame, so it notices the completion only when the
  // loop is stepped again.
  held->Complete(sdk::DependencyStatus::Available);
  for (int i = 0; i < 5 && !first; ++i) loop.Step(0.02);
  EXPECT_TRUE(first);
  EXPECT_TRUE(FirebaseManager::IsAvailable());
}

TEST_F(FirebaseTest, PushMessagesAreRoutedByTheirTypeAndGiftsWaitUntilClaimed) {
  Start();
  // The rows expect key names to match whatever their case, but not values: TYPE with gift counts,
  // type with Gift does not. Keys that merely contain the word, such as typemessage and
  // messagetype, count as well.
  const struct {
    const char* name;
    PushData data;
    // Stands for both the number of events raised and the number of entries claimed. A message
    // with the type under two keys gives 2, one for each matching key.
    std::size_t gifts;
    bool popup;
  } cases[] = {
      {"a gift", {{"type", "gift"}, {"GiftCash", "100"}, {"xpgift", "20"}}, 1, false},
      {"the type key in capitals", {{"TYPE", "gift"}}, 1, false},
      {"the type value with a capital", {{"type", "Gift"}}, 0, false},
      {"no type", {{"cashgift", "5"}}, 0, false},
      {"the type under two keys", {{"type", "gift"}, {"messagetype", "gift"}}, 2, false},
      {"a popup", {{"typemessage", "openpopup"}, {"popup", "shop"}}, 0, true},
  };
  IFirebaseMessagingGifts& gifts = *FirebaseManager::MessagingGifts();
  IFirebaseMessagingPopupRequest& popup = *FirebaseManager::MessagingPopupRequest();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int raised = 0;
    const engine::EventHandle handle = gifts.ReceivedGiftEvent().Add([&raised] { ++raised; });
    firebase->Deliver({c.data});
    // The handler refers to a local of this pass, so it is removed before the pass ends.
    gifts.ReceivedGiftEvent().Remove(handle);
    EXPECT_EQ(raised, static_cast<int>(c.gifts));
    // Claiming empties the store, so gifts from one case cannot add to the count of the next.
    const std::vector<PushData> claimed = gifts.ClaimGift();
    EXPECT_EQ(claimed.size(), c.gifts);
    for (const PushData& data : claimed) EXPECT_EQ(data, c.data);
    EXPECT_FALSE(gifts.HasUnclaimedGift());
    EXPECT_EQ(popup.HasPopupRequest(), c.popup);
    // Runs in every case, so it also covers a claim when no request is waiting.
    popup.ClaimPopupRequest();
    EXPECT_FALSE(popup.HasPopupRequest());
  }
  // A message without data adds no gift, and a claim with nothing waiting gives an empty list.
  firebase->Deliver({std::nullopt});
  EXPECT_FALSE(gifts.HasUnclaimedGift());
  EXPECT_TRUE(gifts.ClaimGift().empty());
}

TEST_F(FirebaseTest, RemoteKeysWithTheAgreedPrefixesBecomeBalanceOverridesAndAFailedSyncKeepsThem) {
  Start();
  // After property_ each underscore becomes a dot, so property_a_b_c gives a.b.c. After
  // property2__ only a double underscore does, so a_b__c gives a_b.c, and the bare prefix gives an
  // empty name.
  firebase->SetRemoteValues({{"property_a_b_c", "5", sdk::ValueSource::Remote},
                             {"property2__a_b__c", "6", sdk::ValueSource::Remote},
                             {"property2__", "7", sdk::ValueSource::Default},
                             {"property_empty", "", sdk::ValueSource::Remote},
                             {"property_unset", "8", sdk::ValueSource::Static},
                             {"welcome_text", "hi", sdk::ValueSource::Remote}});
  ASSERT_TRUE(Run(FirebaseManager::SyncWithServer()));
  IFirebaseRemoteConfig& config = *FirebaseManager::RemoteConfig();
  EXPECT_TRUE(config.LastSyncSuccess());
  EXPECT_TRUE(config.DidConnectWithServer());
  const auto& overrides = *FirebaseManager::RemoteConfigOverrides()->GetPropertyOverrides();
  // Three of the six values become overrides. The empty value, the one whose source is Static and
  // the one with neither prefix are left out, while a Default source is accepted.
  EXPECT_THAT(std::vector(overrides.begin(), overrides.end()),
              ElementsAre(Pair("a.b.c", "5"), Pair("a_b.c", "6"), Pair("", "7")));
  // Properties are less strict than overrides: five of the six are kept, the empty value among
  // them, and only the Static one is missing.
  EXPECT_EQ(config.Properties().Count(), 5u);
  EXPECT_EQ(*config.Properties().Find("property_empty"), "");
  EXPECT_EQ(config.Properties().Find("property_unset"), nullptr);
  EXPECT_EQ(FirebaseManager::RemoteConfigOverrides()->ProviderName(), "LumoFirebaseRemoteConfig");

  // From here the fetch fails, which has to lower both sync flags without touching the values
  // already held.
  firebase->ScriptFetch(sdk::TaskStatus::Faulted);
  engine::testing::LogCapture log;
  ASSERT_TRUE(Run(FirebaseManager::SyncWithServer()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "fetchTask failed with the 'Faulted' status"));
  EXPECT_FALSE(config.DidConnectWithServer());
  EXPECT_FALSE(config.LastSyncSuccess());
  // Read through the reference taken after the first sync, so this shows that the failed one did
  // not clear the overrides.
  EXPECT_EQ(overrides.Count(), 3u);
}

TEST_F(FirebaseTest, WithTheServicesButNoRemoteConfigurationTheSyncSaysSo) {
  // Started, but the wrappers were made before and never initialised: as if obtaining it had failed.
  Start();
  // Built by hand over the started app, because the manager's own wrapper was already initialised
  // by the start.
  LumoFirebaseRemoteConfig config(*FirebaseManager::App());
  engine::testing::LogCapture log;
  // The routine still ends normally; the lack of a configuration shows as a warning in the log.
  ASSERT_TRUE(Run(config.SyncWithServer()));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Remote config is not available"));
}

}  // namespace
}  // namespace isle
