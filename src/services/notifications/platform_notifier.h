// The device's notifier over the phone's notification scheduler. It holds no state.
#pragma once

#include <cstdint>
#include <optional>

#include "src/services/notifications/notifications_manager.h"

namespace isle {

class PlatformNotifier final : public INotifier {
 public:
  NotificationPermissionStatus PermissionStatus() const override;
  void CreateNotificationChannel(const NotificationChannel& channel) override;
  void DeleteNotificationChannel(const std::string& channelId) override;
  void RequestPermissions() override;
  void ScheduleNotification(const NotificationData& notification, std::int32_t badgeCount) override;
  void CancelAllNotifications() override;

  // -1 for none; else alpha, red, green and blue of 0 to 255 in one 32-bit ARGB value.
  static std::int32_t ConvertColorToPlatformColor(const std::optional<NotificationColor>& color);
};

}  // namespace isle
