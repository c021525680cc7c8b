/*
 * Drives local notifications from registered providers down to the device. The manager's
 * constructor declares the channels and clears what is pending; each scheduling pass then cancels,
 * collects, sorts and submits one by one. Submission passes two gates: the manager checks that the
 * channel is known, then Notifier checks the permission and the delay. Only what passes both
 * raises the badge number.
 */
#include "src/services/notifications/notifications_manager.h"

#include <algorithm>
#include <string>

#include "src/foundations/packages/debug_utility.h"
#include "src/services/notifications/platform_notifier.h"
#include "src/services/plugin_breadcrumbs/plugin_breadcrumbs.h"

namespace isle {

namespace {

const DebugUtility& Debug() {
  static const DebugUtility debug("LocalNotifications");
  return debug;
}

// The notifier holds no state, so one made for each call is the same device.
template <class F>
void WithBreadcrumb(std::string_view name, F&& call) {
  // The breadcrumb is opened before the device is touched and completed only once the call has
  // returned, so a call that never comes back leaves it incomplete.
  const auto breadcrumb = PluginBreadcrumbs::AddBreadcrumb(name);
  call(PlatformNotifier());
  breadcrumb->Complete();
}

}  // namespace

NotificationPermissionStatus Notifier::PermissionStatus() { return PlatformNotifier().PermissionStatus(); }

void Notifier::CreateNotificationChannel(const NotificationChannel& channel) {
  WithBreadcrumb("local_notification_scheduler_create_notification_channel",
                 [&](PlatformNotifier notifier) { notifier.CreateNotificationChannel(channel); });
}

void Notifier::DeleteNotificationChannel(const std::string& channelId) {
  WithBreadcrumb("local_notification_scheduler_delete_notification_channel",
                 [&](PlatformNotifier notifier) { notifier.DeleteNotificationChannel(channelId); });
}

void Notifier::RequestPermissions() {
  // A pending request also counts as not determined, so calling this again before the user answers
  // reaches the platform again.
  if (PermissionStatus() != NotificationPermissionStatus::NotDetermined) return;
  WithBreadcrumb("local_notification_scheduler_request_permissions",
                 [](PlatformNotifier notifier) { notifier.RequestPermissions(); });
}

bool Notifier::TryScheduleNotification(const NotificationData& notification, std::int32_t badgeCount) {
  // Both tests come before the breadcrumb, so a refused notification leaves no trace of a device
  // call. A delay of 0 is refused, 1 is accepted.
  if (PermissionStatus() != NotificationPermissionStatus::Allowed || notification.Seconds < 1) return false;
  WithBreadcrumb("local_notification_scheduler_schedule_notifcation",
                 [&](PlatformNotifier notifier) { notifier.ScheduleNotification(notification, badgeCount); });
  return true;
}

void Notifier::CancelAllNotifications() {
  // Without the permission, whatever is already pending stays on the device.
  if (PermissionStatus() != NotificationPermissionStatus::Allowed) return;
  WithBreadcrumb("local_notification_scheduler_cancel_all_notifications",
                 [](PlatformNotifier notifier) { notifier.CancelAllNotifications(); });
}

NotificationsManager::NotificationsManager(const std::vector<NotificationChannel>& channels) {
  for (const NotificationChannel& channel : channels) {
    if (channel.IsActive) {
      // If two active entries share an id, the later one replaces the earlier in the map, and both
      // are sent to the device in list order.
      _notificationChannels.insert_or_assign(channel.ChannelId, channel);
      Notifier::CreateNotificationChannel(channel);
    } else {
      Notifier::DeleteNotificationChannel(channel.ChannelId);
    }
  }
  // The legacy channel is kept if the given list itself declares it as active.
  if (!_notificationChannels.contains(LegacyNotificationChannel)) {
    Notifier::DeleteNotificationChannel(std::string(LegacyNotificationChannel));
  }
  // Runs whatever NotificationsEnabled would say; that method is pure virtual and must not be
  // called from this constructor.
  CancelNotifications();
}

void NotificationsManager::RegisterNotificationProvider(INotificationProvider& provider) {
  // Providers are compared by address and held as plain pointers, so each must stay alive until it
  // is unregistered or the manager no longer schedules.
  if (std::find(_notificationProviders.begin(), _notificationProviders.end(), &provider) !=
      _notificationProviders.end()) {
    Debug().LogWarning("[NotificationsManager] INotificationProvider implementation has already been registered");
    return;
  }
  _notificationProviders.push_back(&provider);
}

void NotificationsManager::UnregisterNotificationProvider(const INotificationProvider& provider) {
  if (std::erase(_notificationProviders, &provider) == 0) {
    Debug().LogWarning("[NotificationsManager] INotificationProvider implementation was not registered");
  }
}

void NotificationsManager::TryScheduleNotifications() {
  // Returning before the cancel keeps earlier notifications pending when the game's switch is off
  // or the permission is missing.
  if (!NotificationsEnabled() || PermissionStatus() != NotificationPermissionStatus::Allowed) return;
  CancelNotifications();
  std::vector<NotificationData> notifications;
  for (const INotificationProvider* provider : _notificationProviders) {
    std::vector<NotificationData> offered = provider->GetNotifications();
    notifications.insert(notifications.end(), std::make_move_iterator(offered.begin()),
                         std::make_move_iterator(offered.end()));
  }
  // The badge number should grow in the order the notifications appear, hence the sort by delay.
  // Being stable, it keeps equal delays in the order of registration and, within a provider, in
  // the order offered.
  std::stable_sort(notifications.begin(), notifications.end(),
                   [](const NotificationData& a, const NotificationData& b) { return a.Seconds < b.Seconds; });
  // Holds the number the next accepted notification will carry. With delays 0, 60, 90 on an
  // unknown channel, and 300, the first is refused, 60 gets 1, 90 is refused and 300 gets 2.
  std::int32_t badgeCount = 1;
  for (const NotificationData& notification : notifications) {
    badgeCount += TryScheduleNotification(notification, badgeCount);
  }
}

std::int32_t NotificationsManager::TryScheduleNotification(const NotificationData& notification,
                                                          std::int32_t badgeCount) {
  // Inactive channels were never put in the map, so a notification for one of them is turned away
  // here as well.
  if (!_notificationChannels.contains(notification.ChannelId)) {
    Debug().LogError(
        "[NotificationsManager] Failed to schedule notification, as there is no registered INotificationChannel "
        "with id: " +
        notification.ChannelId);
    return 0;
  }
  return Notifier::TryScheduleNotification(notification, badgeCount) ? 1 : 0;
}

}  // namespace isle
