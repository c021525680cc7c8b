// The in-house local-notifications package: a provider-based manager that, when the game leaves the
// foreground, cancels what is pending, asks every provider for its notifications and hands them to
// the device soonest first, numbering the badge; `Notifier` is the one door to the device.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/services/notifications/notification_data.h"

namespace isle {

enum class NotificationPermissionStatus : std::int32_t {
  Allowed = 0,
  Denied = 1,         // also when the system will not ask again
  NotDetermined = 2,  // never asked, or a request is pending
  Unknown = 3,        // reading the status failed
};

// The device's notifier, as the package needs it.
class INotifier {
 public:
  virtual ~INotifier() = default;
  virtual NotificationPermissionStatus PermissionStatus() const = 0;
  virtual void CreateNotificationChannel(const NotificationChannel& channel) = 0;
  virtual void DeleteNotificationChannel(const std::string& channelId) = 0;
  virtual void RequestPermissions() = 0;
  virtual void ScheduleNotification(const NotificationData& notification, std::int32_t badgeCount) = 0;
  virtual void CancelAllNotifications() = 0;
};

// Every call that changes the device's state is wrapped in a plugin breadcrumb.
class Notifier {
 public:
  static NotificationPermissionStatus PermissionStatus();
  static void CreateNotificationChannel(const NotificationChannel& channel);
  static void DeleteNotificationChannel(const std::string& channelId);
  // Only while the status is not determined.
  static void RequestPermissions();
  // False without the permission or for a delay under a second.
  static bool TryScheduleNotification(const NotificationData& notification, std::int32_t badgeCount);
  // Only with the permission.
  static void CancelAllNotifications();
};

class NotificationsManager {
 public:
  static constexpr std::string_view LegacyNotificationChannel = "LocalNotificationScheduler";

  // Creates the active channels, deletes the inactive ones and the legacy one, and cancels what is
  // pending.
  explicit NotificationsManager(const std::vector<NotificationChannel>& channels);
  virtual ~NotificationsManager() = default;
  NotificationsManager(const NotificationsManager&) = delete;
  NotificationsManager& operator=(const NotificationsManager&) = delete;

  virtual bool NotificationsEnabled() const = 0;

  NotificationPermissionStatus PermissionStatus() const { return Notifier::PermissionStatus(); }
  void RegisterNotificationProvider(INotificationProvider& provider);
  void UnregisterNotificationProvider(const INotificationProvider& provider);
  const std::vector<INotificationProvider*>& NotificationProviders() const { return _notificationProviders; }
  void RequestPermissions() { Notifier::RequestPermissions(); }
  void TryScheduleNotifications();
  // 1 when scheduled, 0 otherwise.
  std::int32_t TryScheduleNotification(const NotificationData& notification, std::int32_t badgeCount);
  void CancelNotifications() { Notifier::CancelAllNotifications(); }

 private:
  std::vector<INotificationProvider*> _notificationProviders;
  std::map<std::string, NotificationChannel, std::less<>> _notificationChannels;
};

}  // namespace isle
