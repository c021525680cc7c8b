/*
 * Exercises the scheduler with a clock and a presenter owned by the fixture, so time moves only
 * when a test changes it and calls DeliverDue. Building a second scheduler from the same options
 * plays the part of a restart, because both use one file in the temporary folder. The last test
 * instead uses the real clock and the background thread.
 */
#include "sdk/notifications/notification_scheduler_sdk.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/testing/temp_folder.h"

namespace sdk {
namespace {

// Every reminder carries the same id, so the tests also cover several pending under one id.
ScheduledNotification Reminder(std::int32_t seconds, std::string channel = "General") {
  ScheduledNotification n;
  n.channelId = std::move(channel);
  n.notificationId = 2;
  n.seconds = seconds;
  n.title = "Pinewick";
  n.description = "Come back";
  return n;
}

class DesktopNotificationSchedulerTest : public ::testing::Test {
 protected:
  DesktopNotificationScheduler::Options Options() {
    // The presenter and clock capture the fixture, and a change to now is seen at the scheduler's
    // next reading of it.
    return {.file = folder.path() / "notifications.json",
            .presenter = [this](const ScheduledNotification& n) { shown.push_back(n); },
            .unixNow = [this] { return now; },
            .deliverInBackground = false};
  }

  engine::testing::TempFolder folder;
  std::int64_t now = 1'700'000'000;
  std::vector<ScheduledNotification> shown;
};

TEST_F(DesktopNotificationSchedulerTest, KeepsItsScheduleAcrossRestartsAndShowsEachReminderWhenDue) {
  {
    DesktopNotificationScheduler scheduler(Options());
    scheduler.CreateNotificationChannel("General", "General", "News");
    scheduler.ScheduleNotification(Reminder(60));
    scheduler.ScheduleNotification(Reminder(60));  // several of one id are all kept
    scheduler.ScheduleNotification(Reminder(300));
    // Refused for want of a channel, which is why three and not four are pending after the
    // restart.
    scheduler.ScheduleNotification(Reminder(10, "Unknown"));  // no such channel
  }
  DesktopNotificationScheduler again(Options());
  ASSERT_EQ(again.Pending().size(), 3u);
  EXPECT_EQ(again.Channels().at("General").description, "News");
  // At 59 seconds nothing is due; at 60 both short reminders are, since a due time equal to now
  // counts.
  now += 59;
  again.DeliverDue();
  EXPECT_TRUE(shown.empty());
  now += 1;
  again.DeliverDue();
  EXPECT_EQ(shown.size(), 2u);
  now += 1000;
  again.DeliverDue();
  // The second call finds an empty list, so the total stays at three.
  again.DeliverDue();
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_EQ(again.Delivered().size(), 3u);
  EXPECT_TRUE(again.Pending().empty());
}

TEST_F(DesktopNotificationSchedulerTest, CancellingOrDeletingTheChannelDropsWhatIsPending) {
  DesktopNotificationScheduler scheduler(Options());
  scheduler.CreateNotificationChannel("General", "General", "");
  scheduler.CreateNotificationChannel("Profit", "Profit", "");
  scheduler.ScheduleNotification(Reminder(60));
  scheduler.ScheduleNotification(Reminder(60, "Profit"));
  scheduler.DeleteNotificationChannel("Profit");
  EXPECT_EQ(scheduler.Pending().size(), 1u);
  scheduler.CancelAllNotifications();
  // Past the 60 second delay, so a reminder that had survived the cancel would be shown.
  now += 100;
  scheduler.DeliverDue();
  EXPECT_TRUE(shown.empty());
}

TEST_F(DesktopNotificationSchedulerTest, TheAnswerToThePromptIsKeptAndAskedOnlyOnce) {
  auto options = Options();
  options.grantOnRequest = false;
  {
    DesktopNotificationScheduler scheduler(options);
    EXPECT_EQ(scheduler.PermissionState(), NotificationPermissionState::NotRequested);
    scheduler.RequestPermission();
    EXPECT_EQ(scheduler.PermissionState(), NotificationPermissionState::Denied);
  }
  // The prompt would now grant, so a Denied after the second request shows that the saved answer
  // was loaded and not asked for again.
  options.grantOnRequest = true;
  DesktopNotificationScheduler again(options);
  again.RequestPermission();
  EXPECT_EQ(again.PermissionState(), NotificationPermissionState::Denied);
}

TEST_F(DesktopNotificationSchedulerTest, ADamagedScheduleFileStartsEmpty) {
  // Three kinds of damage: text that is no JSON, JSON that is no object, and an object whose parts
  // are wrong, with a numeric channel id and a permission outside 0 to 4.
  for (const char* text : {"not json", "[1,2]", R"({"pending":[{"channelId":5}],"permission":99})"}) {
    std::ofstream(folder.path() / "notifications.json") << text;
    DesktopNotificationScheduler scheduler(Options());
    EXPECT_TRUE(scheduler.Pending().empty()) << text;
    EXPECT_EQ(scheduler.PermissionState(), NotificationPermissionState::NotRequested) << text;
  }
}

TEST_F(DesktopNotificationSchedulerTest, TheBackgroundThreadShowsAReminderThatFallsDue) {
  auto options = Options();
  options.deliverInBackground = true;
  // Declared before the scheduler, so they outlive it and its thread, which uses them in the
  // presenter.
  std::mutex lock;
  std::condition_variable seen;
  int count = 0;
  options.presenter = [&](const ScheduledNotification&) {
    std::lock_guard guard(lock);
    ++count;
    seen.notify_all();
  };
  // An empty clock selects the real one, and a delay of 0 is due as soon as it is scheduled.
  options.unixNow = {};
  DesktopNotificationScheduler scheduler(options);
  scheduler.CreateNotificationChannel("General", "General", "");
  scheduler.ScheduleNotification(Reminder(0));
  std::unique_lock guard(lock);
  // The predicate also covers a reminder shown before the wait began. Twenty seconds is only the
  // upper limit; the wait ends once the presenter has run.
  EXPECT_TRUE(seen.wait_for(guard, std::chrono::seconds(20), [&] { return count == 1; }));
}

}  // namespace
}  // namespace sdk
