/*
 * Checks the island statistics at two levels: a plain IslandState alone, and a
 * GlobalizedIslandState bound to a real GameState. The plain tests start from a small saved
 * dictionary, apply differences or a correction, and then look at the values, the change event and
 * the log. The globalized test follows the same differences into the game-wide totals and shows
 * that a correction stops at the island.
 */
#include "src/grid/island/island_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "src/backend/visiting/visiting_storage_dictionary.h"
#include "src/core/game_state/game_state.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/manual_clock.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// The order here is that of the fields, not that of CorrectIslandStatsIfNeeded, which begins with
// population.
StorageDictionary SavedStats(std::int32_t happiness, std::int32_t population, std::int32_t housing,
                             std::int32_t employees, std::int32_t jobs) {
  StorageDictionary storage;
  storage.Set("Happiness", happiness);
  storage.Set("Population", population);
  storage.Set("Housing", housing);
  storage.Set("Employees", employees);
  storage.Set("Jobs", jobs);
  return storage;
}

// Three calls must give three events, the zero difference included. Population goes from 2 by -5
// to -3, so the value is not clamped at zero, and the negative number must also survive saving.
TEST(IslandStateTest, ReadsWritesAndCountsChangesEvenOfZero) {
  IslandState state(SavedStats(1, 2, 3, 4, 5), "IslandA");
  int changes = 0;
  state.StatsChangedEvent.Add([&] { ++changes; });
  state.AddHappiness(0);
  state.AddPopulation(-5);
  state.AddJobs(2);
  EXPECT_EQ(changes, 3);

  IslandState reread(state.Serialize(), "IslandA");
  EXPECT_EQ(reread.Happiness(), 1);
  EXPECT_EQ(reread.Population(), -3);
  EXPECT_EQ(reread.Housing(), 3);
  EXPECT_EQ(reread.Employees(), 4);
  EXPECT_EQ(reread.Jobs(), 7);
  EXPECT_EQ(reread.TotalPopulation(), -3);
  EXPECT_EQ(reread.CreateVisitingStorage().Get<std::int32_t>("Jobs", 0), 7);

  IslandState empty(StorageDictionary(), "IslandA");
  EXPECT_EQ(empty.Happiness(), 0);
  EXPECT_EQ(empty.Jobs(), 0);
}

// The values start as happiness 1, population 2, housing 3, employees 4 and jobs 5; each case
// passes the values the buildings are said to hold.
TEST(IslandStateTest, CorrectionLogsOneLinePerWrongValueAndAlwaysTellsOnce) {
  struct Case {
    IslandStats actual;
    std::vector<const char*> wrong;
  };
  // The cases complement each other: none wrong, only population wrong, then the other four wrong.
  // Each statistic is thus seen both with and without its log line.
  const Case cases[] = {
      {{.population = 2, .housing = 3, .happiness = 1, .employees = 4, .jobs = 5}, {}},
      {{.population = 20, .housing = 3, .happiness = 1, .employees = 4, .jobs = 5}, {"population"}},
      {{.population = 2, .housing = 30, .happiness = 10, .employees = 40, .jobs = 50},
       {"housing", "happiness", "employees", "jobs"}},
  };
  for (const Case& c : cases) {
    IslandState state(SavedStats(1, 2, 3, 4, 5), "IslandA");
    int changes = 0;
    state.StatsChangedEvent.Add([&] { ++changes; });
    LogCapture log;
    state.CorrectIslandStatsIfNeeded(c.actual.population, c.actual.housing, c.actual.happiness, c.actual.employees,
                                     c.actual.jobs);
    // One event is expected whether no value or four values were wrong, so listeners cannot take
    // the event as a sign that something changed.
    EXPECT_EQ(changes, 1);
    for (const char* what : {"population", "housing", "happiness", "employees", "jobs"}) {
      // The string_view makes the search compare text; two const char pointers would be compared
      // by address.
      const bool expected = std::find(c.wrong.begin(), c.wrong.end(), std::string_view(what)) != c.wrong.end();
      EXPECT_EQ(log.Contains(LogLevel::Error, std::string("IslandA ") + what + " value is incorrect. Correcting..."),
                expected)
          << what;
    }
    EXPECT_EQ(state.Population(), c.actual.population);
    EXPECT_EQ(state.Housing(), c.actual.housing);
    EXPECT_EQ(state.Happiness(), c.actual.happiness);
    EXPECT_EQ(state.Employees(), c.actual.employees);
    EXPECT_EQ(state.Jobs(), c.actual.jobs);
  }
}

// The members are built in the order they are declared: stats needs facebook and clock, and game
// needs popups, runner and stats, so game has to come last.
class GlobalizedIslandStateTest : public ::testing::Test {
 protected:
  engine::Loop loop;
  RoutineRunner runner{"GameRoutineRunner"};
  testing::ManualClock clock;
  testing::RecordingFacebookEvents facebook;
  GameStats stats{StorageDictionary(), facebook, clock.Source()};
  PopupManager popups;
  GameState game{GlobalSave(), popups, runner, stats, clock.Source()};

  // Static because it runs while the fixture's own members are still being initialized.
  static StorageDictionary GlobalSave() {
    StorageDictionary storage;
    storage.Set("GlobalHappiness", 150);
    storage.Set("GlobalPopulation", 200);
    return storage;
  }
};

// The island starts with 10 people while the game holds 200. Creating the state does not add those
// 10 to the total, which still reads 200; only the later difference of 5 moves it, to 205.
TEST_F(GlobalizedIslandStateTest, ChangesMoveTheGameWideTotalsWhichTheRulesRead) {
  ASSERT_EQ(game.Population(), 200);
  GlobalizedIslandState state(SavedStats(50, 10, 0, 0, 0), game, "IslandB");
  EXPECT_EQ(state.TotalPopulation(), 200);
  EXPECT_EQ(state.TotalHappiness(), 150);

  state.AddPopulation(5);
  state.AddHappiness(-20);
  state.AddEmployees(3);
  EXPECT_EQ(state.Population(), 15);
  EXPECT_EQ(game.Population(), 205);
  EXPECT_EQ(game.Happiness(), 130);
  EXPECT_EQ(state.TotalEmployees(), game.Employees());

  // The island drops from 15 to 1 while the game-wide population stays at 205.
  state.CorrectIslandStatsIfNeeded(1, 1, 1, 1, 1);
  EXPECT_EQ(state.Population(), 1);
  EXPECT_EQ(game.Population(), 205);
}

}  // namespace
}  // namespace isle
