/*
 * Drives GameState through simulated frames and a hand-set clock, then checks its counters,
 * events, log messages, popups and saved values. The fixture owns the loop, runner, clock and
 * recorders, and each test builds one or more states on them through Start. Frame time comes from
 * loop.Step, while network time and the reminder follow clock.now, so a test advances whichever of
 * the two it needs. Several tests read results back through Serialize, which exposes values that
 * have no accessor.
 */
#include "src/core/game_state/game_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "sdk/analytics/analytics_sdk.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/testing/recording_popup_manager.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle {
namespace {

using engine::LogLevel;

// The collaborators are members and the states are locals of the test bodies, so a state is gone
// before the objects it refers to.
class GameStateTest : public ::testing::Test {
 protected:
  // The recorded calls are reached statically and not through the fixture, so they are cleared
  // before each test to keep counts from adding up.
  GameStateTest() { RecordedAnalytics::Clear(); }

  std::unique_ptr<GameState> Start(StorageDictionary storage = StorageDictionary()) {
    auto state = std::make_unique<GameState>(std::move(storage), popups, runner, stats, clock.Source());
    // The counter belongs to the fixture: it adds up over all states a test starts, and tests
    // reset it by hand between phases.
    state->StatsChangedEvent.Add([this] { ++statsChanged; });
    return state;
  }

  engine::Loop loop;
  RoutineRunner runner{"GameRoutineRunner"};
  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
  // Declared after facebook and clock because it is built from them.
  GameStats stats{StorageDictionary(), facebook, clock.Source()};
  testing::RecordingPopupManager popups;
  int statsChanged = 0;
};

TEST_F(GameStateTest, ALongFrameAddsOneElevenSecondStepAndKeepsTheRest) {
  std::unique_ptr<GameState> state = Start();
  struct Step {
    double seconds;
    std::int32_t sessionSeconds;
  };
  // The timer goes 25 to 14 after one step, 14.5 to 3.5 after the second, then 4 and exactly 11,
  // which does not count yet because the comparison is strict. The last 0.1 takes it past 11 and
  // gives 33.
  const Step steps[] = {{25, 11}, {0.5, 22}, {0.5, 22}, {7, 22}, {0.1, 33}};
  for (const Step& step : steps) {
    loop.Step(step.seconds);
    EXPECT_EQ(state->SecondsPlayedInThisSession(), step.sessionSeconds) << "after a frame of " << step.seconds;
  }
}

TEST_F(GameStateTest, MinutesCountPlayTimeAndFiveMinuteSessions) {
  StorageDictionary saved;
  {
    std::unique_ptr<GameState> state = Start();
    // Each frame of 61 seconds counts one minute and carries one second over, so six frames give
    // six minutes and one five-minute session.
    for (int i = 0; i < 6; ++i) loop.Step(61);
    EXPECT_EQ(state->MinutesPlayedInThisSession(), 6);
    EXPECT_EQ(state->TotalMinutesPlayed().Value(), 6);
    EXPECT_EQ(state->TotalFiveMinuteSessions().Value(), 1);
    const std::vector<RecordedAnalyticsCall> minutes = RecordedAnalytics::Calls("Analytics.MinutePlayed");
    ASSERT_EQ(minutes.size(), 6u);
    // Index 4 is the fifth minute, where the session count goes from 4 to 5. The first two
    // arguments are those counts.
    EXPECT_EQ(minutes[4].Arguments, (std::vector<std::string>{"4", "5", "0", "1"}));
    saved = state->Serialize();
  }
  // A new game start restarts the session counters only.
  std::unique_ptr<GameState> restarted = Start(saved);
  EXPECT_EQ(restarted->MinutesPlayedInThisSession(), 0);
  EXPECT_EQ(restarted->SecondsPlayedInThisSession(), 0);
  EXPECT_EQ(restarted->TotalMinutesPlayed().Value(), 6);
  // The session count starts from zero again, so five more minutes bring a second five-minute
  // session on top of the saved one.
  for (int i = 0; i < 5; ++i) loop.Step(61);
  EXPECT_EQ(restarted->TotalFiveMinuteSessions().Value(), 2);
}

// The runner outlives the state here. Either frame is long enough to count a minute, so a routine
// that kept running would leave a recorded call.
TEST_F(GameStateTest, TheCountingStopsWithTheState) {
  std::unique_ptr<GameState> state = Start();
  state.reset();
  loop.Step(61);
  loop.Step(61);
  EXPECT_TRUE(RecordedAnalytics::Calls("Analytics.MinutePlayed").empty());
}

TEST_F(GameStateTest, AbsoluteDeltasRestartAboveTheThreshold) {
  struct Case {
    std::vector<std::int32_t> changes;
    std::int32_t expected;
  };
  // 20 then -10 moves 30 in total, above 25, and restarts at 0; 10 then -10 moves 20 and stays.
  // The last two cases pin the edge: 25 is kept, 26 is not.
  const Case cases[] = {{{20, -10}, 0}, {{10, -10}, 20}, {{25}, 25}, {{26}, 0}};
  for (const Case& c : cases) {
    // A new state for each case, so that no movement carries over from the one before.
    std::unique_ptr<GameState> state = Start();
    for (std::int32_t change : c.changes) {
      state->AddGlobalPopulation(change);
      state->AddGlobalEmployees(change);
    }
    const StorageDictionary saved = state->Serialize();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(saved.Get<std::int32_t>("PopulationAbsDelta", -1), c.expected);
    EXPECT_EQ(saved.Get<std::int32_t>("EmployeesAbsDelta", -1), c.expected);
  }
}

TEST_F(GameStateTest, StatisticsAnnounceEveryChangeAndCorrectionsAreLogged) {
  std::unique_ptr<GameState> state = Start();
  std::vector<std::pair<std::int32_t, std::int32_t>> housing;
  // Records old and new values of housing alone, apart from the general event counted in
  // statsChanged.
  state->GlobalHousing().ValueChangedEvent.Add([&](std::int32_t o, std::int32_t n) { housing.emplace_back(o, n); });
  state->AddGlobalHousing(8);
  state->AddGlobalHappiness(3);
  state->AddGlobalJobs(4);
  EXPECT_EQ(statsChanged, 3);
  EXPECT_EQ(state->Housing(), 8);

  {
    engine::testing::LogCapture log;
    statsChanged = 0;
    // The sums match what was added above, with population and employees still at 0, so nothing is
    // logged, yet the general event fires once.
    state->CorrectGlobalIslandStatsIfNeeded(0, 8, 3, 0, 4);
    EXPECT_FALSE(log.Any(LogLevel::Error));
    EXPECT_EQ(statsChanged, 1);
  }
  engine::testing::LogCapture log;
  statsChanged = 0;
  // Population 0 becomes 5 and housing 8 becomes 6, while the other three match. Two corrections
  // still make a single general event.
  state->CorrectGlobalIslandStatsIfNeeded(5, 6, 3, 0, 4);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Global population value is incorrect. Correcting..."));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Global housing value is incorrect. Correcting..."));
  EXPECT_FALSE(log.Contains(LogLevel::Error, "Global jobs value"));
  EXPECT_EQ(state->Population(), 5);
  EXPECT_EQ(housing.back(), (std::pair<std::int32_t, std::int32_t>{8, 6}));
  EXPECT_EQ(statsChanged, 1);
}

TEST_F(GameStateTest, SuggestsTheShopTabOfTheLowestStatistic) {
  struct Case {
    std::int32_t happiness, housing, jobs;
    ShopMenuTabs tab;
  };
  // The first two cases have happiness equal to housing, which must not choose Community. The
  // second also ties housing with jobs and falls through to Commercial.
  const Case cases[] = {{5, 5, 9, ShopMenuTabs::Residential},
                        {5, 5, 5, ShopMenuTabs::Commercial},
                        {4, 5, 9, ShopMenuTabs::Community},
                        {6, 5, 1, ShopMenuTabs::Commercial}};
  for (const Case& c : cases) {
    std::unique_ptr<GameState> state = Start();
    // The correction sets the totals directly from their zero start; population and employees play
    // no part in the choice.
    state->CorrectGlobalIslandStatsIfNeeded(0, c.housing, c.happiness, 0, c.jobs);
    EXPECT_EQ(state->GetShopMenuTabForLowestStat(), c.tab) << c.happiness << " " << c.housing << " " << c.jobs;
  }
}

TEST_F(GameStateTest, NetworkTimeNeverGoesBackWithTheClock) {
  auto analyticsSdk = std::make_shared<sdk::RecordingAnalyticsSdk>();
  // The SDK is set for the whole process, so it is taken out again at the end of the test.
  sdk::AnalyticsSdk::Set(analyticsSdk);
  const testing::StartedCloudServices cloud;
  std::unique_ptr<GameState> state = Start();
  // The 0.7 is dropped: 90 seconds are credited, and the next report measures from the new
  // reading.
  clock.now = clock.now.AddSeconds(90.7);
  state->TrackNetworkConnectionState(NetworkConnectionState::Online);
  clock.now = clock.now.AddSeconds(30);
  state->TrackNetworkConnectionState(NetworkConnectionState::Offline);
  clock.now = clock.now.AddSeconds(-3600);  // the server corrected the clock
  // An hour backwards credits nothing to Online, but the earlier time becomes the new starting
  // point. That is why the next 10 seconds count in full for Background.
  state->TrackNetworkConnectionState(NetworkConnectionState::Online);
  clock.now = clock.now.AddSeconds(10);
  state->TrackNetworkConnectionState(NetworkConnectionState::Background);
  EXPECT_EQ(state->OnlineTime(), 90);
  EXPECT_EQ(state->OfflineTime(), 30);
  EXPECT_EQ(state->BackgroundTime(), 10);
  const auto properties = analyticsSdk->UserPropertyCalls();
  ASSERT_GE(properties.size(), 2u);
  // Each report sends online before offline, so the last two calls hold the totals after the
  // fourth report.
  EXPECT_EQ(properties[properties.size() - 2], (std::pair<std::string, std::string>{"time_online", "90"}));
  EXPECT_EQ(properties.back(), (std::pair<std::string, std::string>{"time_offline", "30"}));

  engine::testing::LogCapture log;
  clock.now = clock.now.AddSeconds(5);
  // A value outside the handled states reaches the default branch: it is logged, and its 5 seconds
  // go to none of the four totals.
  state->TrackNetworkConnectionState(static_cast<NetworkConnectionState>(7));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NetworkConnectionState '7' is not being tracked"));
  EXPECT_EQ(state->UndeterminedTime(), 0);
  sdk::AnalyticsSdk::Set(nullptr);
}

TEST_F(GameStateTest, TheUpdateReminderShowsOnceEveryTwoDays) {
  std::unique_ptr<GameState> state = Start();
  state->ShowUpdate(false);
  ASSERT_EQ(popups.QueuedSequences().size(), 1u);
  auto request = std::dynamic_pointer_cast<GenericPopupRequest>(popups.QueuedSequences()[0][0]);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->AnalyticsScreenName(), "update_available");
  EXPECT_EQ(request->Title(), Localization::Key("update_available"));
  EXPECT_EQ(request->Body(), Localization::Key("update_older_version"));
  ASSERT_TRUE(request->LeftButton().has_value());
  EXPECT_EQ(request->LeftButton()->Text, Localization::Key("update_go"));
  EXPECT_EQ(request->LeftButton()->Style, ButtonStyleType::RectangleLarge_Green);

  clock.now = clock.now.AddHours(47.9);
  state->ShowUpdate(false);
  EXPECT_EQ(popups.QueuedSequences().size(), 1u);
  // Forcing shows the reminder before the 48 hours are up and restarts them from this moment.
  state->ShowUpdate(true);
  EXPECT_EQ(popups.QueuedSequences().size(), 2u);
  // Counted from the forced reminder, not the first one. Exactly 48 hours is enough.
  clock.now = clock.now.AddHours(48);
  state->ShowUpdate(false);
  EXPECT_EQ(popups.QueuedSequences().size(), 3u);
  EXPECT_EQ(state->Serialize().Get<std::string>("shownUpdatePopupVersion", ""), "1.4.1");
}

TEST_F(GameStateTest, ASavedTreeRoundTripsEveryKey) {
  std::unique_ptr<GameState> fresh = Start();
  // Without a saved first play time the state takes the clock's reading at construction.
  EXPECT_EQ(fresh->FirstPlayTimeDateTime(), clock.now);
  EXPECT_EQ(fresh->TotalMinutesPlayed().Value(), 0);

  // Every key gets its own value, so two keys mixed up in loading or saving would show in the
  // text.
  StorageDictionary storage;
  storage.Set("TotalMinutesPlayed", std::int64_t{100});
  storage.Set("TotalFiveMinuteSessions", std::int64_t{7});
  storage.Set("GlobalHappiness", 11);
  storage.Set("GlobalPopulation", 12);
  storage.Set("GlobalHousing", 13);
  storage.Set("GlobalEmployees", 14);
  storage.Set("GlobalJobs", 15);
  // The absolute deltas are below the threshold of 25 and are loaded and saved without being
  // checked against it.
  storage.Set("PopulationAbsDelta", 16);
  storage.Set("EmployeesAbsDelta", 17);
  storage.Set("shownUpdatePopupVersion", "1.3.0");
  storage.Set("shownUpdatePopupTimestamp", 1234.5);
  storage.SetDateTime("FirstPlayTimeDateTime", engine::DateTime(2023, 3, 4, 5, 6, 7, engine::DateTimeKind::Utc));
  storage.Set("OnlineTime", std::int64_t{18});
  storage.Set("OfflineTime", std::int64_t{19});
  storage.Set("BackgroundTime", std::int64_t{20});
  storage.Set("UndeterminedTime", std::int64_t{21});
  const std::string text = DictToString(storage);
  // Comparing the whole text also catches a key that Serialize adds or alters, not just one it
  // loses. No frame runs in between, so nothing has been counted yet.
  EXPECT_EQ(DictToString(Start(StringToDict(text))->Serialize()), text);
}

}  // namespace
}  // namespace isle
