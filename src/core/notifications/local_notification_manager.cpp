/*
 * Supplies the base notification manager with its four localized channels and turns pause changes
 * into scheduling or cancelling. The base class does the actual work, and the player's setting is
 * read from Settings on request.
 */
#include "src/core/notifications/local_notification_manager.h"

#include <vector>

#include "src/core/settings/settings.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Only the general description takes an argument, the game title, which goes in as a literal and
// not as a localization key.
std::vector<NotificationChannel> GameChannels() {
  return {
      NotificationChannel(NotificationChannelId::General, Localization::Key("general"),
                          Localization::Format(Localization::Key("general_notifications_description"),
                                               {Localization::Literal(LumoGameConstants::GameTitle)})),
      NotificationChannel(NotificationChannelId::Profit, Localization::Key("profit"),
                          Localization::Key("profit_notifications_description")),
      NotificationChannel(NotificationChannelId::FreeRewards, Localization::Key("free_rewards"),
                          Localization::Key("free_rewards_notifications_description")),
      NotificationChannel(NotificationChannelId::Events, Localization::Key("events"),
                          Localization::Key("events_notifications_description")),
  };
}

}  // namespace

// The base is initialized before _settings, so GameChannels() cannot depend on the settings.
LocalNotificationManager::LocalNotificationManager(const Settings& settings)
    : NotificationsManager(GameChannels()), _settings(settings) {}

// Asked anew on each call, so no copy of the setting can go stale here.
bool LocalNotificationManager::NotificationsEnabled() const { return _settings.NotificationsEnabled(); }

void LocalNotificationManager::ApplicationPaused(bool paused) {
  if (paused) {
    TryScheduleNotifications();
  } else {
    // Runs for any false, even without an earlier pause.
    CancelNotifications();
  }
}

}  // namespace isle
