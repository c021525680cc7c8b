// When the game schedules its advent calendar: a reward for every day, from the level on, and never
// on or after the day it ends.
#include "src/liveops/triggers/advent_calendar_event_trigger.h"

#include <gtest/gtest.h>

#include "engine/core/testing/log_capture.h"
#include "src/buildings/testing/building_sections.h"
#include "src/buildings/testing/text_catalogue.h"
#include "src/economy/testing/level_world.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_local_properties.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/liveops/testing/live_ops_world.h"

namespace isle {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// One bag with cash and the given number of road rewards.
std::string Calendar(int roads) {
  // A comma goes before each entry but the first, so Calendar(2) writes [Road,Road] and
  // Calendar(0) writes []. Making "Road" a std::string lets the plus join text, as two C strings
  // cannot be added.
  std::string list;
  for (int i = 0; i < roads; ++i) list += (i > 0 ? "," : "") + std::string("Road");
  return "adventCalendar.dayRefreshTimeOffsetMinutes = 0\n"
         "adventCalendar.bag.type = adventCalendarRewardBag\n"
         "adventCalendar.bag.rewards = [Cash,10]\n"
         "adventCalendar.bag.roads = [" + list + "]\n";
}

// Holds one player level and one live-ops stack, which two triggers can use in turn. The table
// test builds its own LiveOps for each case and shares just the level.
class AdventCalendarTriggerTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  // The clock stands at 2024-05-01 08:00 UTC.
  std::unique_ptr<AdventCalendarEventTrigger> Trigger(const AdventCalendarEventTriggerProperties& properties,
                                                      const AdventCalendarEventLocalProperties& local) {
    return std::make_unique<AdventCalendarEventTrigger>(*xpLevel, liveOps.LiveOpsEventsManager(), Query(),
                                                        Dependencies(), properties, local);
  }
  LiveOpsEventQuery& Query() {
    return liveOps.LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::AdventCalendar);
  }
  static DateTime May(int day, int hour = 0) { return DateTime(2024, 5, day, hour, 0, 0, DateTimeKind::Utc); }

  // Declared before xpLevel, which is made from it, so that it is also destroyed after it.
  testing::LevelWorld levels;
  std::unique_ptr<XPLevel> xpLevel = levels.MakeXPLevel();
  LiveOps liveOps{StorageDictionary(), LiveOpsPullFields{}, Dependencies(), LiveOpsSettings{}};
};

TEST_F(AdventCalendarTriggerTest, SchedulesOnlyWithARewardForEveryDayBeforeTheEndDate) {
  struct Case {
    const char* what;
    DateTime start;
    DateTime end;
    int rewards;
    bool scheduled;
    bool warned;
  };
  // The first span is 23 days and 14 hours and counts as 24 days: 24 rewards fit, while 25 are
  // refused with a warning. Three rewards for 24 days are accepted. The last case ends twelve
  // hours after the clock's 08:00 but on the same date, and is refused without a warning.
  const Case cases[] = {
      {"24 days from 10:00 on the 1st to the 25th, 24 rewards", May(1, 10), May(25), 24, true, false},
      {"the same days with 25 rewards", May(1, 10), May(25), 25, false, true},
      {"fewer rewards than days", May(1), May(25), 3, true, false},
      {"ending later on the day it is now", DateTime(2024, 4, 30, 0, 0, 0, DateTimeKind::Utc), May(1, 20), 1, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bag's cash is a reward too, so the roads are one fewer: 24 rewards need 23 roads.
    testing::TextCatalogue catalogue(Calendar(c.rewards > 0 ? c.rewards - 1 : 0));
    const AdventCalendarEventLocalProperties local(*catalogue.root, catalogue.list);
    // The trigger keeps a reference to the properties, so they are declared before it and
    // destroyed after it.
    const AdventCalendarEventTriggerProperties properties(c.start, c.end, "calendar", 0);
    // Capturing starts before the trigger exists, because the constructor itself tries to
    // schedule; the test never calls TryScheduleEvent.
    engine::testing::LogCapture log;
    // A new manager and query for each case, so the event of an earlier case is not the one found
    // here.
    LiveOps fresh{StorageDictionary(), LiveOpsPullFields{}, Dependencies(), LiveOpsSettings{}};
    LiveOpsEventQuery& query = fresh.LiveOpsEventQueryManager().GetQuery(LiveOpsEventType::AdventCalendar);
    AdventCalendarEventTrigger trigger(*xpLevel, fresh.LiveOpsEventsManager(), query, Dependencies(), properties,
                                       local);
    EXPECT_EQ(query.TrackedEvent() != nullptr, c.scheduled);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "could not schedule event, because event days"), c.warned);
    if (c.scheduled) {
      EXPECT_EQ(query.TrackedEvent()->Id(), -1);
      EXPECT_EQ(query.TrackedEvent()->EndTime(), c.end);
    }
  }
}

TEST_F(AdventCalendarTriggerTest, APlayerBelowTheLevelGetsTheCalendarOnReachingItAndALaterEndDateMovesIt) {
  testing::TextCatalogue catalogue(Calendar(2));
  const AdventCalendarEventLocalProperties local(*catalogue.root, catalogue.list);
  // One level above the present one, so the first trigger starts out with its requirement unmet.
  const std::int32_t next = xpLevel->Level() + 1;
  const AdventCalendarEventTriggerProperties properties(May(1), May(10), "calendar", next);
  auto trigger = Trigger(properties, local);
  EXPECT_EQ(Query().TrackedEvent(), nullptr);
  levels.balance.EarnCurrencies(Currency::XPCurrency(xpLevel->GetRemainingXpUntilLevelUp()),
                                CurrenciesEarnedReason::Unknown);
  // Nothing is called on the trigger from here to the checks: it has to notice the new level by
  // itself.
  xpLevel->EarnLevelUpReward(next, {});
  ASSERT_EQ(xpLevel->Level(), next);
  ASSERT_NE(Query().TrackedEvent(), nullptr);
  EXPECT_EQ(Query().TrackedEvent()->EndTime(), May(10));

  // The next game's balance data ends the calendar later: the one made keeps its place, with the new end.
  trigger.reset();
  const AdventCalendarEventTriggerProperties later(May(1), May(12), "calendar", next);
  trigger = Trigger(later, local);
  // One event, not two: the second trigger found the event left in the same live-ops stack and
  // changed its end from the 10th to the 12th.
  ASSERT_EQ(liveOps.LiveOpsEventsManager().Timeline().LiveOpsEvents().size(), 1u);
  EXPECT_EQ(Query().TrackedEvent()->EndTime(), May(12));
}

}  // namespace
}  // namespace isle
