/*
 * Drives a set of trackers through whole sessions on a fake clock and checks what they save,
 * report and pass on to the game state. Build makes trackers from the "Trackers" entry of root, so
 * a test that stores Serialize there and builds again plays a restart. Frames, absences and pauses
 * go through the fixture's clock, and Engagements then reads back what the recorded analytics
 * received.
 */
#include "src/core/trackers/trackers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/network_state_tracker/network_state_tracker.h"
#include "src/adsanalytics/firebase/testing/started_cloud_services.h"
#include "src/core/testing/recorded_services.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker_properties.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/performance_monitor/performance_monitor.h"
#include "src/services/performance_monitor/performance_monitor_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle {
namespace {

class TrackersTest : public ::testing::Test {
 public:
  TrackersTest() {
    AntiCheatDateTimeSettings settings;
    settings.ServerAddress = "https://127.0.0.1:1";  // refused at once: the probe finds no network
    AntiCheatDateTime::Configure(settings);
  }
  // The settings are shared by the whole process, so the defaults are put back for whatever test
  // runs next.
  ~TrackersTest() override { AntiCheatDateTime::Configure({}); }

  std::unique_ptr<Trackers> Build() {
    return std::make_unique<Trackers>(root.GetStorageDict("Trackers"), runner, dailyProperties, monitorProperties,
                                      *gameState, clock.clock());
  }
  // Gives the reported times in the order they were recorded. The value is taken from the event's
  // first parameter, so at and stoll throw if that is missing or not a number.
  std::vector<std::int64_t> Engagements() const {
    std::vector<std::int64_t> values;
    for (const auto& event : services.analytics->Events()) {
      if (event.name == "qv_engagement") values.push_back(std::stoll(event.parameters.at(0).second));
    }
    return values;
  }
  // Keeps the order pause, focus lost, time away, focus regained, resume, so that the seconds pass
  // while the trackers are paused.
  void Background(double seconds, Trackers& trackers) {
    trackers.ApplicationPaused(true);
    clock.loop.SetFocused(false);
    clock.Away(seconds);
    clock.loop.SetFocused(true);
    trackers.ApplicationPaused(false);
  }

  testing::RecordedServices services;
  // Declared ahead of the two property objects, which are built from it. The stack size of 3
  // leaves room for the two openings that the first test makes.
  std::unique_ptr<PropertyDictionary> balance = PropertiesFileParser::ParsePropertyFileFormat(
      "dailyFirstAppOpenTracker.stackSize = 3\n"
      "performanceMonitor.minimumAcceptableFrameRate = 20\n"
      "performanceMonitor.rollingAverageFrameRateSeconds = 10\n"
      "performanceMonitor.featureDisabledCooldownSeconds = 600\n",
      nullptr);
  DailyFirstAppOpenTrackerProperties dailyProperties{*balance};
  PerformanceMonitorProperties monitorProperties{*balance};
  testing::FakeTrustedClock clock;
  // An initializer does this because the constructor's body runs after the members are built, too
  // late for those that ask for the time.
  const engine::DateTime started = clock.Start();  // before the members below read it
  testing::StartedCloudServices cloud;
  RoutineRunner runner{"GameRoutineRunner"};
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, [this] { return clock.clock().UtcNow(); }};
  PopupManager popups;
  std::unique_ptr<GameState> gameState =
      std::make_unique<GameState>(StorageDictionary(), popups, runner, stats, [this] { return clock.clock().UtcNow(); });
  // Starts empty, so a test's first Build finds nothing saved.
  StorageDictionary root;
};

// The first session lives in an inner scope, so its trackers are destroyed before the clock is
// reset and the second session begins.
TEST_F(TrackersTest, TheFirstOpeningsAreSavedUnderTrackersAndRestored) {
  {
    auto trackers = Build();
    EXPECT_EQ(trackers->GetPerformanceMonitor().Properties().RollingAverageFrameRateSeconds(), 10);
    root.Set("Trackers", trackers->Serialize());
  }
  clock.Reset();
  // 86400 seconds are 24 hours, which puts the second start on the following day.
  clock.Away(86400);
  clock.Start();
  auto trackers = Build();
  // One opening restored from the save and one added for the new day.
  EXPECT_EQ(trackers->GetDailyFirstAppOpenTracker().Stack().size(), 2u);
  root.Set("Trackers", trackers->Serialize());
  EXPECT_EQ(root.GetStorageDict("Trackers")
                .GetStorageDict(Trackers::DailyFirstAppOpenTrackerStorageKey)
                .GetDateTimes(DailyFirstAppOpenTracker::StackKey)
                .size(),
            2u);
  trackers->ApplicationQuit();
}

TEST_F(TrackersTest, EngagementCountsForegroundTimeOnlyAndTheNetworkStateReachesTheGameState) {
  auto trackers = Build();
  // Thirty seconds stay below the one-minute reporting interval, so the first report comes from
  // the pause in Background.
  for (int i = 0; i < 30; ++i) clock.Play(1);
  EXPECT_EQ(trackers->GetNetworkStateTracker().LastState(), NetworkConnectionState::Offline);
  Background(100, *trackers);
  EXPECT_EQ(gameState->BackgroundTime(), 100);
  for (int i = 0; i < 30; ++i) clock.Play(1);
  // Quitting reports the second stretch of play, which is also shorter than a minute.
  trackers->ApplicationQuit();

  const std::vector<std::int64_t> engagements = Engagements();
  ASSERT_EQ(engagements.size(), 2u);  // nothing at the start: no time had passed
  EXPECT_NEAR(engagements[0], 30000, 1000);
  // The first frame after the return covers the time away and does not count.
  EXPECT_NEAR(engagements[1], 29000, 1000);
  // Two runs of 30 frames make 60 seconds of play, and the bound leaves a slack of two.
  EXPECT_GE(gameState->OfflineTime(), 58);
}

TEST_F(TrackersTest, EngagementIsReportedEveryMinuteOfRealTime) {
  auto trackers = Build();
  for (int i = 0; i < 150; ++i) clock.Play(1);
  // 150 seconds hold two full minutes. The count is taken before quitting, because that would
  // report the remaining 30 seconds as well.
  EXPECT_EQ(Engagements().size(), 2u);
  trackers->ApplicationQuit();
}

}  // namespace
}  // namespace isle
