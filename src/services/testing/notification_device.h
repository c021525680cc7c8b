// The phone's notification scheduler in memory for one test (delivering only when asked), and a
// notifications manager whose switch the test sets.
#pragma once

#include <memory>
#include <vector>

#include "sdk/notifications/notification_scheduler_sdk.h"
#include "src/services/notifications/notifications_manager.h"

namespace isle::testing {

// Installs its scheduler for as long as it lives, so create it before the code under test asks for
// one. Two instances should not overlap, because whichever ends first sets the scheduler to null
// for both.
struct NotificationDevice {
  // The clock returns the captured number on every call, so time stands still at 1'000 unless the
  // test passes another value.
  explicit NotificationDevice(sdk::NotificationPermissionState permission = sdk::NotificationPermissionState::NotRequested,
                              std::int64_t unixNow = 1'000)
      : device(std::make_shared<sdk::DesktopNotificationScheduler>(sdk::DesktopNotificationScheduler::Options{
            .initialPermission = permission, .unixNow = [unixNow] { return unixNow; }, .deliverInBackground = false})) {
    sdk::NotificationSchedulerSdk::Set(device);
  }
  ~NotificationDevice() { sdk::NotificationSchedulerSdk::Set(nullptr); }
  NotificationDevice(const NotificationDevice&) = delete;
  NotificationDevice& operator=(const NotificationDevice&) = delete;

  // Kept here as well as handed to the SDK, so the test can drive the same scheduler that the game
  // code uses.
  std::shared_ptr<sdk::DesktopNotificationScheduler> device;
};

class TestNotificationsManager : public NotificationsManager {
 public:
  explicit TestNotificationsManager(const std::vector<NotificationChannel>& channels = {})
      : NotificationsManager(channels) {}
  // Reads the field at each call, so a test can flip the switch halfway through.
  bool NotificationsEnabled() const override { return enabled; }
  bool enabled = true;
};

}  // namespace isle::testing
