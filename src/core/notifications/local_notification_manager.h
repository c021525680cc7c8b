// The game's notification manager: its four channels and the player's setting. The game schedules
// on pause and quit and cancels on resume, so reminders exist on the device only while the game is
// away, computed from the state at the moment of leaving.
#pragma once

#include "src/services/notifications/notifications_manager.h"

namespace isle {

class Settings;

class LocalNotificationManager final : public NotificationsManager {
 public:
  // settings outlives the manager. The channels' texts are in the language of the moment.
  explicit LocalNotificationManager(const Settings& settings);

  bool NotificationsEnabled() const override;
  void RequestNotificationPermissions() { RequestPermissions(); }
  void ApplicationPaused(bool paused);
  void ApplicationQuit() { TryScheduleNotifications(); }

 private:
  const Settings& _settings;
};

}  // namespace isle
