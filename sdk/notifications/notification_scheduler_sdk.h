// The phone's notification scheduler: channels, the notification permission, and reminders that
// fall due after a delay. The desktop's stand-in keeps its schedule in a file, as a phone keeps it
// across restarts of the game, and shows a reminder that falls due while it runs.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "sdk/instance.h"
#include "sdk/recorded_calls.h"

namespace sdk {

// The platform's own permission states.
enum class NotificationPermissionState : std::int32_t {
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedAndDontAskAgain = 3,
  RequestPending = 4,
};

struct ScheduledNotification {
  std::string channelId;
  std::int32_t notificationId = 0;
  std::int32_t seconds = 0;
  std::string title;
  std::int32_t titleColor = -1;  // ARGB; -1 for none
  std::string description;
  std::int32_t descriptionColor = -1;
  bool sound = false;
  std::int32_t badgeCount = 0;
  std::optional<std::string> backgroundImageName;
  std::int64_t dueUnixSeconds = 0;  // set by the scheduler
  friend bool operator==(const ScheduledNotification&, const ScheduledNotification&) = default;
};

struct NotificationChannelInfo {
  std::string name;
  std::string description;
  friend bool operator==(const NotificationChannelInfo&, const NotificationChannelInfo&) = default;
};

class INotificationSchedulerSdk {
 public:
  virtual ~INotificationSchedulerSdk() = default;
  virtual NotificationPermissionState PermissionState() const = 0;
  // Starts the platform's prompt; the answer shows in a later PermissionState.
  virtual void RequestPermission() = 0;
  virtual void CreateNotificationChannel(const std::string& id, const std::string& name,
                                         const std::string& description) = 0;
  virtual void DeleteNotificationChannel(const std::string& id) = 0;
  // Every scheduled notification is kept, also several with one id.
  virtual void ScheduleNotification(ScheduledNotification notification) = 0;
  virtual void CancelAllNotifications() = 0;
};

// Shows a notification that fell due: the desktop's notification service where one answers.
using NotificationPresenter = std::function<void(const ScheduledNotification&)>;
NotificationPresenter DesktopNotificationPresenter();

class DesktopNotificationScheduler : public INotificationSchedulerSdk {
 public:
  struct Options {
    // Where the schedule is kept; empty keeps it in memory only.
    std::filesystem::path file{};
    NotificationPermissionState initialPermission = NotificationPermissionState::NotRequested;
    // What the desktop's prompt answers (it has none of its own to ask).
    bool grantOnRequest = true;
    // Null records the shown notifications only.
    NotificationPresenter presenter{};
    std::function<std::int64_t()> unixNow{};  // the device clock; empty for the real one
    // False in tests that step time by hand with DeliverDue.
    bool deliverInBackground = true;
  };

  DesktopNotificationScheduler();
  explicit DesktopNotificationScheduler(Options options);
  ~DesktopNotificationScheduler() override;
  DesktopNotificationScheduler(const DesktopNotificationScheduler&) = delete;
  DesktopNotificationScheduler& operator=(const DesktopNotificationScheduler&) = delete;

  NotificationPermissionState PermissionState() const override;
  void RequestPermission() override;
  void CreateNotificationChannel(const std::string& id, const std::string& name,
                                 const std::string& description) override;
  void DeleteNotificationChannel(const std::string& id) override;
  void ScheduleNotification(ScheduledNotification notification) override;
  void CancelAllNotifications() override;

  // Shows what is due now; the background thread calls it too.
  void DeliverDue();

  std::vector<ScheduledNotification> Pending() const;
  std::map<std::string, NotificationChannelInfo> Channels() const;
  std::vector<ScheduledNotification> Delivered() const { return _delivered.All(); }
  std::int32_t PermissionRequests() const;
  void SetPermissionState(NotificationPermissionState state);

 private:
  std::int64_t Now() const;
  void Load();
  void SaveLocked() const;
  void Run(std::stop_token stop);

  Options _options;
  mutable std::mutex _lock;
  std::condition_variable_any _changed;
  std::uint64_t _generation = 0;  // counts changes of the schedule, to wake the delivering thread
  NotificationPermissionState _permission;
  std::int32_t _permissionRequests = 0;
  std::map<std::string, NotificationChannelInfo> _channels;
  std::vector<ScheduledNotification> _pending;
  RecordedCalls<ScheduledNotification> _delivered;
  std::jthread _thread;
};

using NotificationSchedulerSdk = Instance<INotificationSchedulerSdk, DesktopNotificationScheduler>;

}  // namespace sdk
