/*
 * Drives the static event functions of Analytics, AdAnalyticsEvents and TutorialAnalytics and
 * reads back what arrived at two recording destinations, the platform analytics and the game's own
 * client (Quenby). The platform side is compared as ordered pairs of text, while the client side
 * is looked up by key and keeps integers and booleans typed, so many tests check both forms of one
 * event. GoogleTest builds a new fixture for each test, and event indexes count from the start of
 * that test. Event names are compared as whole lists in order, so an extra or reordered event
 * fails a test too.
 */
#include "src/adsanalytics/analytics/analytics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "sdk/native/native_bindings_sdk.h"
#include "src/adsanalytics/analytics/ad_analytics_events.h"
#include "src/adsanalytics/analytics/testing/analytics_destinations.h"
#include "src/adsanalytics/analytics/tutorial_analytics.h"
#include "src/adsanalytics/firebase/firebase_manager.h"
#include "src/core/model/device/device_info.h"
#include "src/foundations/scheduling/main_thread_dispatcher.h"

namespace isle {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class AnalyticsFacadeTest : public ::testing::Test {
 protected:
  // Uses at(), so an event that never arrived throws and fails the test instead of reading past
  // the end.
  std::vector<std::pair<std::string, std::string>> PlatformParameters(std::size_t index) {
    return destinations.platform->Events().at(index).parameters;
  }
  // Declared before destinations, so it is constructed first and destroyed last. Work handed to
  // the main thread runs when a test steps this loop.
  engine::Loop loop;
  testing::AnalyticsDestinations destinations;
};

// One change of a running total from an old to a new value, with the event names expected at both
// destinations.
struct ThresholdCase {
  std::int64_t from;
  std::int64_t to;
  std::vector<std::string> events;
};

TEST_F(AnalyticsFacadeTest, PassingThresholdsLogsEachOnceInTableOrder) {
  // A threshold counts when old < threshold <= new. Going 0 to 25 reaches 25, but 25 to 99 does
  // not report 25 again; 99 to 600 passes 100 and 500 in one step; an unchanged or falling total
  // reports nothing.
  const ThresholdCase cases[] = {{0, 25, {"spend_gold_25"}},
                                 {24, 24, {}},
                                 {99, 600, {"spend_gold_100", "spend_gold_500"}},
                                 {25, 99, {}},
                                 {600, 99, {}}};
  for (const ThresholdCase& test : cases) {
    // Created anew for each case, so names recorded by an earlier case don't add to the list
    // compared here.
    testing::AnalyticsDestinations fresh;
    Analytics::LogEventsWhenPassingThreshold(Analytics::ConversionEventSpendGold, test.from, test.to);
    EXPECT_EQ(fresh.PlatformNames(), test.events) << test.from << " -> " << test.to;
    EXPECT_EQ(fresh.QuenbyNames(), test.events) << test.from << " -> " << test.to;
  }
}

TEST_F(AnalyticsFacadeTest, SessionLengthMarksAndTheFirstSessionsTable) {
  // Minute 10 is a session length mark. At 30 hours since the clean game both the 48 and the 72
  // hour windows are still open, and session 1 adds the event from its own table.
  Analytics::MinutePlayed(9, 10, 30, 1);
  EXPECT_EQ(destinations.QuenbyNames(), (std::vector<std::string>{"session_length", "session_length_first48h",
                                                                   "session_length_first72h",
                                                                   "session_1_session_length_10"}));
  EXPECT_THAT(PlatformParameters(0), ElementsAre(Pair("minutes_played", "10")));
  EXPECT_EQ(destinations.QuenbyEvents()[0].EventParams.Find("minutes_played")->IntValue, 10);

  testing::AnalyticsDestinations later;
  // Hour 0 lies inside both windows, yet nothing is sent: the windowed events also need a mark to
  // be passed, and 30 to 31 passes none.
  Analytics::MinutePlayed(30, 31, 0, 3);
  EXPECT_THAT(later.QuenbyNames(), IsEmpty());
}

TEST_F(AnalyticsFacadeTest, LongTextIsCutForThePlatformOnlyAndNullIsDroppedByTheClient) {
  const std::string text(150, 'x');
  // Has to exist before LogEvent, because the warning is written during that call.
  engine::testing::LogCapture log;
  Analytics::LogEvent("e", {{"text", text}, {"none", std::monostate{}}, {"flag", true}, {"ratio", 0.25}});
  EXPECT_THAT(PlatformParameters(0), ElementsAre(Pair("text", std::string(100, 'x')), Pair("none", "null"),
                                                 Pair("flag", "true"), Pair("ratio", "0.25")));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Firebase event value is too long!\nLength: 150 > 100"));
  // Copied into a local, so the pointers returned by Find stay valid for the checks below.
  const auto stored = destinations.QuenbyEvents().at(0).EventParams;
  EXPECT_EQ(stored.Find("text")->StringValue, text);
  // The platform receives the text "null" for this key, whereas the client's event has no such key
  // at all.
  EXPECT_EQ(stored.Find("none"), nullptr);
  EXPECT_EQ(stored.Find("flag")->BoolValue, true);
}

TEST_F(AnalyticsFacadeTest, CurrencyEventsReportGoldOnly) {
  Analytics::SpendVirtualCurrency(Currency::CashCurrency(5), CurrenciesSpentReason{});
  Analytics::SpendVirtualCurrency(Currency::GoldCurrency(0), CurrenciesSpentReason{});
  // Covers both calls above: cash is not reported whatever the amount, and neither is a gold
  // amount of zero.
  EXPECT_THAT(destinations.QuenbyNames(), IsEmpty());
  Analytics::SpendVirtualCurrency(Currency::GoldCurrency(7), CurrenciesSpentReason{});
  ASSERT_EQ(destinations.QuenbyNames(), std::vector<std::string>{"spend_virtual_currency"});
  EXPECT_EQ(destinations.QuenbyEvents()[0].EventParams.Find("value")->IntValue, 7);
}

TEST_F(AnalyticsFacadeTest, IslandPurchasesAddTheUnlockTimeForTheSecondAndThirdIsland) {
  // Two islands after 7 hours falls in the open-ended "4_plus" group, and three after 1 hour gets
  // its exact hour. The fourth island sends just the general event.
  Analytics::IslandPurchased("island2", Currency::GoldCurrency(50), 2, 7);
  Analytics::IslandPurchased("island3", Currency::GoldCurrency(50), 3, 1);
  Analytics::IslandPurchased("island4", Currency::GoldCurrency(50), 4, 0);
  EXPECT_EQ(destinations.QuenbyNames(),
            (std::vector<std::string>{"island_purchased", "island_2_purchased_after_4_plus_hours", "island_purchased",
                                      "island_3_purchased_after_1_hour", "island_purchased"}));
}

TEST_F(AnalyticsFacadeTest, DeviceReportsSendTheIdAndTheResolution) {
  auto native = std::make_shared<sdk::RecordingNativeBindingsSdk>();
  native->SetSystemInfo({.deviceModel = "Desk", .screenHeight = 720, .screenWidth = 1280});
  // Must be installed before DeviceInfo::Current() is called, which takes the screen size from it.
  // The resolution is written width first, 1280x720.
  sdk::NativeBindingsSdk::Set(native);
  Analytics::DeviceUUID("d-1");
  Analytics::DeviceInfo(DeviceInfo::Current());
  // Removed before the checks, which need only the recorded events, so that the bindings don't
  // stay set for later tests.
  sdk::NativeBindingsSdk::Set(nullptr);
  EXPECT_THAT(PlatformParameters(0), ElementsAre(Pair("id", "d-1")));
  const auto info = destinations.QuenbyEvents().at(1).EventParams;
  EXPECT_EQ(info.Find("resolution")->StringValue, "1280x720");
  EXPECT_EQ(info.Find("screen_width"), nullptr);
  EXPECT_EQ(info.Find("graphics_device_id")->IntValue, -1);
}

// The event carries the flag as text even for the client, but the "notifications" user property is
// a real boolean.
TEST_F(AnalyticsFacadeTest, SettingsFlagsAreLowerCaseText) {
  Analytics::SettingsMusicChanged(false);
  Analytics::SettingsNotificationsChanged(true);
  EXPECT_THAT(PlatformParameters(0), ElementsAre(Pair("enabled", "false")));
  EXPECT_EQ(destinations.QuenbyEvents().at(1).EventParams.Find("enabled")->StringValue, "true");
  EXPECT_EQ(destinations.QuenbyUserProperties().Find("notifications")->BoolValue, true);
}

TEST_F(AnalyticsFacadeTest, WatchedVideosAndInterstitialsPassTheirThresholds) {
  // A total of 25 with a delta of 1 is a step from 24 to 25, which adds video_watched_25; the next
  // step, 25 to 26, adds nothing. A first interstitial has a threshold event at 1, while a first
  // app open ad has none.
  AdAnalyticsEvents::VideoWatched(1, 25, VideoSource::Speedup_BuildingConstruction);
  AdAnalyticsEvents::VideoWatched(1, 26, VideoSource::Speedup_BuildingConstruction);
  AdAnalyticsEvents::InterstitialWatched(1, 1, 0);
  AdAnalyticsEvents::AppOpenAdWatched(1, 1, VideoSource::Speedup_BuildingConstruction);
  EXPECT_EQ(destinations.QuenbyNames(),
            (std::vector<std::string>{"video_watched", "video_watched_25", "video_watched", "interstitial_watched",
                                      "interstitial_watched_1", "app_open_ad_watched"}));
  const auto video = destinations.QuenbyEvents()[0].EventParams;
  EXPECT_EQ(video.Find("video_source")->StringValue, "Speedup_BuildingConstruction");
  EXPECT_EQ(video.Find("abs_value")->IntValue, 25);
}

TEST_F(AnalyticsFacadeTest, TutorialEventsCarryTheirNamesAndCounts) {
  // None is sent as the text "None" and zero counts as "0"; neither is dropped.
  TutorialAnalytics::TutorialQuit(TutorialType::None, TutorialSequenceType::None, 0);
  // The arguments are tutorial number 2, step 5, delta 1 and total 3. The step comes last in the
  // platform's parameters, after the fields both events share.
  TutorialAnalytics::TutorialStepReached(TutorialType::Start, TutorialSequenceType::InitialSequence, 2, 5, 1, 3);
  const auto events = destinations.QuenbyEvents();
  ASSERT_EQ(destinations.QuenbyNames(), (std::vector<std::string>{"tutorial_quit", "tutorial_step_reached"}));
  EXPECT_THAT(PlatformParameters(0), ElementsAre(Pair("type", "None"), Pair("sequence_number", "None"),
                                                 Pair("tutorial_number", "0"), Pair("delta", "0"),
                                                 Pair("abs_value", "0")));
  EXPECT_THAT(PlatformParameters(1), ElementsAre(Pair("type", "Start"), Pair("sequence_number", "InitialSequence"),
                                                 Pair("tutorial_number", "2"), Pair("delta", "1"),
                                                 Pair("abs_value", "3"), Pair("step", "5")));
  EXPECT_EQ(events[1].EventParams.Find("step")->IntValue, 5);
}

TEST_F(AnalyticsFacadeTest, WhileTheCloudServicesAreDownOnlyTheClientGetsTheEvent) {
  // Replaces the running services after the fixture is set up, so the platform gets nothing while
  // the client still records the event.
  FirebaseManager::UseAppStub();
  Analytics::DayPlayed();
  EXPECT_THAT(destinations.PlatformNames(), IsEmpty());
  EXPECT_EQ(destinations.QuenbyNames(), std::vector<std::string>{"day_played"});
}

TEST_F(AnalyticsFacadeTest, AnEventFromAnotherThreadReachesThePlatformOnTheMainThread) {
  MainThreadDispatcher::Initialize();
  // Joining first means LogEvent has already returned when the platform is checked. The list is
  // empty because delivery waits for the main loop, not because the worker is still running.
  std::thread([] { Analytics::LogEvent("from_worker", {{"count", std::int64_t{3}}}); }).join();
  EXPECT_THAT(destinations.PlatformNames(), IsEmpty());
  for (int frame = 0; frame < 3; ++frame) loop.Step(0.02);
  EXPECT_EQ(destinations.PlatformNames(), std::vector<std::string>{"from_worker"});
  EXPECT_THAT(PlatformParameters(0), ElementsAre(Pair("count", "3")));
  EXPECT_EQ(destinations.QuenbyNames(), std::vector<std::string>{"from_worker"});
}

}  // namespace
}  // namespace isle
