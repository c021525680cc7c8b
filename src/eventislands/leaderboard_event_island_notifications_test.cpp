// The leaderboard event island's reminders in a whole game: a scheduled event is announced before
// and at its start, and a running one reminds of its end twice, each planned when the game leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "sdk/notifications/notification_scheduler_sdk.h"
#include "src/core/game/game.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/services/notifications/notification_data.h"

namespace isle {
namespace {

class LeaderboardEventIslandNotificationsTest : public testing::GameFixture {
 protected:
  LeaderboardEventIslandNotificationsTest() {
    services.notificationScheduler->SetPermissionState(sdk::NotificationPermissionState::Allowed);
  }
  // The event's reminders planned on leaving, as hours from now to the minute, soonest first.
  std::vector<double> EventRemindersInHours() const {
    std::vector<double> hours;
    for (const sdk::ScheduledNotification& pending : services.notificationScheduler->Pending()) {
      if (pending.notificationId != static_cast<std::int32_t>(NotificationId::EventIslandEvent)) continue;
      EXPECT_EQ(pending.channelId, "Events");
      EXPECT_FALSE(pending.description.empty() && pending.title.empty());
      // The frames played since the event was added shave off a fraction of a second.
      hours.push_back(std::round(pending.seconds / 60.0) / 60);
    }
    std::sort(hours.begin(), hours.end());
    return hours;
  }

  testing::SampleEventIsland sample{"LeaderboardEventIsland"};
  Model model{trusted, clock};
  int setUp = (testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot()), 0);
};

TEST_F(LeaderboardEventIslandNotificationsTest, TheStartAndTheEndAreRemindedWhileStillAhead) {
  ASSERT_FALSE(sample.lines.empty());
  Game& game = model.StartGame();
  LiveOpsEventCommon common;
  common.Id = sample.id;
  common.Start = trusted.UtcNow().AddHours(24);
  common.End = trusted.UtcNow().AddHours(96);
  auto liveOpsEvent = std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
      common, game.LiveOps().LiveOpsEventsManager().Dependencies(), sample.contentKey, sample.lines);
  ASSERT_TRUE(liveOpsEvent->IsValid());
  game.LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(liveOpsEvent, false);
  trustedClock.Play(0.1);
  trustedClock.Play(0.1);
  ASSERT_TRUE(liveOpsEvent->AreAssetsLoaded()) << "the shipped package reads";
  const LeaderboardEventIslandLiveOpsEventProperties& properties = *liveOpsEvent->Properties();
  game.ApplicationPaused(true);
  std::vector<double> expected = {24.0 - properties.NotificationHoursBeforeEvent(), 24.0,
                                  96.0 - properties.Notification1HoursBeforeEventEnd(),
                                  96.0 - properties.Notification2HoursBeforeEventEnd()};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EventRemindersInHours(), expected);
  game.ApplicationPaused(false);

  // Released, the event offers nothing more.
  liveOpsEvent->Release();
  game.ApplicationPaused(true);
  EXPECT_TRUE(EventRemindersInHours().empty());
}

}  // namespace
}  // namespace isle
