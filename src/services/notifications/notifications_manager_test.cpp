/*
 * Exercises the manager, the colour conversion and the emoji helpers against a desktop scheduler
 * that stands in for a phone. The fixture starts each manager test with the permission allowed;
 * the tests then change the device's state or the manager's switch and read back what is pending,
 * which channels exist and how often permission was requested. Log captures and breadcrumbs
 * confirm the side effects that leave no mark on the device.
 */
#include "src/services/notifications/notifications_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "sdk/notifications/notification_scheduler_sdk.h"
#include "src/services/localization/localization.h"
#include "src/services/notifications/emoji_utilities.h"
#include "src/services/notifications/platform_notifier.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"
#include "src/services/testing/notification_device.h"

namespace isle {
namespace {

using sdk::NotificationPermissionState;

// Offers the same list on every call, since it returns a copy; that lets a test run several
// scheduling passes with one provider.
class FixedProvider : public INotificationProvider {
 public:
  explicit FixedProvider(std::vector<NotificationData> notifications) : _notifications(std::move(notifications)) {}
  std::vector<NotificationData> GetNotifications() const override { return _notifications; }

 private:
  std::vector<NotificationData> _notifications;
};

using TestManager = testing::TestNotificationsManager;

NotificationData Reminder(std::int64_t seconds, NotificationChannelId channel = NotificationChannelId::General) {
  return NotificationData(NotificationId::ComeBack, channel, seconds, Localization::Literal("come back"));
}

// Covers three situations: General and Profit are active, Events is inactive and so gets deleted,
// and FreeRewards is left out so that a notification can name an undeclared channel.
std::vector<NotificationChannel> Channels() {
  return {NotificationChannel("General", "General", "", true), NotificationChannel("Profit", "Profit", "", true),
          NotificationChannel("Events", "Events", "", false)};
}

class NotificationsManagerTest : public ::testing::Test {
 protected:
  // Must stay declared above the device pointer, which is initialised from it.
  testing::NotificationDevice scheduler{NotificationPermissionState::Allowed};
  std::shared_ptr<sdk::DesktopNotificationScheduler> device = scheduler.device;
};

TEST_F(NotificationsManagerTest, SchedulesSoonestFirstNumberingOnlyWhatReachesTheDevice) {
  engine::testing::LogCapture log;
  TestManager manager(Channels());
  // Registered out of order on purpose, with the longest delay first, so the result depends on the
  // sort and not on registration.
  FixedProvider later({Reminder(300)});
  FixedProvider sooner({Reminder(60), Reminder(90, NotificationChannelId::FreeRewards)});
  FixedProvider now({Reminder(0)});
  manager.RegisterNotificationProvider(later);
  manager.RegisterNotificationProvider(sooner);
  manager.RegisterNotificationProvider(now);

  manager.TryScheduleNotifications();
  const std::vector<sdk::ScheduledNotification> pending = device->Pending();
  ASSERT_EQ(pending.size(), 2u);
  // The reminder with delay 0 sorts ahead of this one but is refused for being under a second, so
  // 60 comes first and still gets number 1.
  EXPECT_EQ(pending[0].seconds, 60);
  EXPECT_EQ(pending[0].badgeCount, 1);
  // The reminder on a channel the manager never declared is skipped and uses up no number.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no registered INotificationChannel with id: FreeRewards"));
  EXPECT_EQ(pending[1].seconds, 300);
  EXPECT_EQ(pending[1].badgeCount, 2);
  EXPECT_EQ(pending[1].title, "Pinewick");
  // Alpha 255 shifted into the top byte gives 0xFF000000, which reads as -16777216 in a signed
  // 32-bit integer.
  EXPECT_EQ(pending[1].titleColor, -16777216);  // no colour given: opaque black

  // A second pass replaces the first.
  manager.TryScheduleNotifications();
  // Without the cancel at the start of each pass there would be four here.
  EXPECT_EQ(device->Pending().size(), 2u);
}

TEST_F(NotificationsManagerTest, NothingIsScheduledOrCancelledWhenSwitchedOffOrNotAllowed) {
  TestManager manager(Channels());
  FixedProvider provider({Reminder(60)});
  manager.RegisterNotificationProvider(provider);
  manager.TryScheduleNotifications();
  manager.enabled = false;
  manager.TryScheduleNotifications();
  // The one left from the first pass shows that a switched-off manager returns before cancelling.
  EXPECT_EQ(device->Pending().size(), 1u);

  manager.enabled = true;
  device->SetPermissionState(NotificationPermissionState::DeniedAndDontAskAgain);
  EXPECT_EQ(manager.PermissionStatus(), NotificationPermissionStatus::Denied);
  // Called directly as well, because the permission check that blocks it sits in Notifier and not
  // only in the scheduling pass.
  manager.CancelNotifications();
  manager.TryScheduleNotifications();
  EXPECT_EQ(device->Pending().size(), 1u);
}

TEST_F(NotificationsManagerTest, ThePlatformIsAskedOnlyWhileTheAnswerIsOpen) {
  TestManager manager(Channels());
  manager.RequestPermissions();
  // The fixture has already allowed notifications, so the request stops before the device.
  EXPECT_EQ(device->PermissionRequests(), 0);
  device->SetPermissionState(NotificationPermissionState::RequestPending);
  EXPECT_EQ(manager.PermissionStatus(), NotificationPermissionStatus::NotDetermined);
  manager.RequestPermissions();
  // One request in total: the call made under the allowed state did not count, the one made while
  // a request was pending did.
  EXPECT_EQ(device->PermissionRequests(), 1);
}

TEST_F(NotificationsManagerTest, BuildingTheManagerDeclaresItsChannelsAndDropsTheLegacyOne) {
  // Put on the device directly, bypassing the manager, to play the leftovers of an earlier run
  // that the constructor has to remove.
  device->CreateNotificationChannel("LocalNotificationScheduler", "old", "");
  device->CreateNotificationChannel("Events", "Events", "");
  // Cleared so that the first breadcrumb found below comes from the constructor, whose first step
  // is creating General.
  PluginBreadcrumbs::ClearForTests();
  TestManager manager(Channels());
  const auto channels = device->Channels();
  EXPECT_TRUE(channels.contains("General"));
  EXPECT_TRUE(channels.contains("Profit"));
  EXPECT_FALSE(channels.contains("Events"));
  EXPECT_FALSE(channels.contains("LocalNotificationScheduler"));
  const auto breadcrumbs = PluginBreadcrumbs::GetBreadcrumbs();
  ASSERT_FALSE(breadcrumbs.empty());
  EXPECT_EQ(breadcrumbs.front().name, "local_notification_scheduler_create_notification_channel");
  EXPECT_GE(breadcrumbs.front().completionTime, 0);
}

TEST_F(NotificationsManagerTest, ARegistrationTwiceOrAnUnknownRemovalIsWarnedAbout) {
  engine::testing::LogCapture log;
  TestManager manager(Channels());
  FixedProvider provider({});
  manager.RegisterNotificationProvider(provider);
  manager.RegisterNotificationProvider(provider);
  // The second registration is dropped, not stored twice; otherwise every notification of this
  // provider would be scheduled double.
  EXPECT_EQ(manager.NotificationProviders().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has already been registered"));
  manager.UnregisterNotificationProvider(provider);
  // The first removal succeeded silently; this one finds nothing to erase and triggers the
  // warning.
  manager.UnregisterNotificationProvider(provider);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "was not registered"));
}

TEST(PlatformNotifierTest, ColoursBecomeOneArgbValue) {
  struct Case {
    std::optional<NotificationColor> color;
    std::int32_t expected;
  };
  // No colour gives -1. In the third case 0.5 * 255 = 127.5 is cut to 0x7F and 0.25 * 255 = 63.75
  // to 0x3F. In the last, red 2 is clamped to 0xFF and green -1 to 0, while alpha 0 leaves the top
  // byte empty.
  for (const Case& c : {Case{std::nullopt, -1}, Case{NotificationColor{0, 0, 0, 1}, -16777216},
                        Case{NotificationColor{1, 0.5f, 0.25f, 1}, static_cast<std::int32_t>(0xFFFF7F3Fu)},
                        Case{NotificationColor{2, -1, 0, 0}, 0x00FF0000}}) {
    EXPECT_EQ(PlatformNotifier::ConvertColorToPlatformColor(c.color), c.expected);
  }
}

TEST(EmojiUtilitiesTest, PictogramsStandBeforeOrAfterTheText) {
  const LocalizedString text = Localization::Literal("Build");
  EXPECT_EQ(Localization::Translate(EmojiUtilities::PrependEmoji(text, EmojiUtilities::Emoji::Construction)),
            "\U0001F3D7\uFE0F Build");
  EXPECT_EQ(Localization::Translate(EmojiUtilities::AppendEmoji(text, EmojiUtilities::Emoji::Present)),
            "Build \U0001F381");
  engine::testing::LogCapture log;
  // The enum has a fixed underlying type, so casting 42 to it is well defined even though no
  // member has that value. The text must come back without a leading space.
  EXPECT_EQ(Localization::Translate(EmojiUtilities::PrependEmoji(text, static_cast<EmojiUtilities::Emoji>(42))),
            "Build");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missing Emoji mapping: 42"));
}

}  // namespace
}  // namespace isle
