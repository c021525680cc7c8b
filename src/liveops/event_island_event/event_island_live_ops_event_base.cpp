/*
 * Does the work behind the event-island event template that doesn't depend on its type parameters:
 * building the reminder list, checking that the island can be laid out, and joining or leaving the
 * notification manager. EventIslandNotifications works only from its arguments, so the template
 * gathers texts, hours and times first. The header only forward-declares the manager, so the calls
 * on it sit here.
 */
#include "src/liveops/event_island_event/event_island_live_ops_event_base.h"

#include <memory>
#include <optional>
#include <string>

#include "src/core/notifications/local_notification_manager.h"
#include "src/eventislands/properties/event_island_event_properties.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_utilities.h"
#include "src/services/notifications/emoji_utilities.h"

namespace isle {

std::vector<NotificationData> EventIslandNotifications(const EventIslandNotificationSchedule& schedule,
                                                       engine::DateTime start, engine::DateTime end,
                                                       engine::DateTime now) {
  std::vector<NotificationData> notifications;
  // The five texts count as one set: with any of them missing no reminder is offered, and the
  // dereferences below rely on that.
  if (schedule.Title == nullptr || schedule.Starting == nullptr || schedule.Started == nullptr ||
      schedule.Ending1 == nullptr || schedule.Ending2 == nullptr) {
    return notifications;
  }
  const LocalizedString& title = *schedule.Title;
  const auto add = [&](engine::DateTime at, const LocalizedString& text, EmojiUtilities::Emoji emoji) {
    // The cast drops fractions of a second, so 90.7 seconds become 90.
    const auto seconds = static_cast<std::int64_t>((at - now).TotalSeconds());
    notifications.emplace_back(NotificationId::EventIslandEvent, NotificationChannelId::Events, seconds,
                               EmojiUtilities::PrependEmoji(text, emoji));
  };
  if (now < start) {
    add(start, Localization::Format(*schedule.Started, {title}), EmojiUtilities::Emoji::Present);
    const engine::DateTime starting = start.AddHours(-schedule.HoursBeforeStart);
    if (now < starting) {
      add(starting, Localization::Format(*schedule.Starting, {title, Localization::Hours(schedule.HoursBeforeStart)}),
          EmojiUtilities::Emoji::Calendar);
    }
  }
  const engine::DateTime ending1 = end.AddHours(-schedule.Hours1BeforeEnd);
  // Strictly before: with the end 30 hours away and 24 hours' notice the delay is 6 hours, and at
  // exactly 24 hours there is no reminder.
  if (now < ending1) add(ending1, Localization::Format(*schedule.Ending1, {title}), EmojiUtilities::Emoji::Clock);
  const engine::DateTime ending2 = end.AddHours(-schedule.Hours2BeforeEnd);
  if (now < ending2) {
    add(ending2, Localization::Format(*schedule.Ending2, {title, Localization::Hours(schedule.Hours2BeforeEnd)}),
        EmojiUtilities::Emoji::ChequeredFlag);
  }
  return notifications;
}

void ValidateEventIslandProperties(const EventIslandEventProperties& properties) {
  const IslandId islandId = properties.EventIslandId();
  const std::shared_ptr<const IslandSetup> setup = IslandSetupLoader::LoadIslandSetup(islandId);
  if (setup == nullptr) throw PropertiesException("No island setup for " + ToString(islandId));
  for (const auto& preBuilt : properties.PreBuiltBuildings()) {
    // Only whether the anchor resolves matters here; the position is dropped. The first building
    // that fails ends the check, so the message names one building.
    if (!setup->TryGetAnchorPosition(preBuilt.Anchor(), preBuilt.Offset())) {
      throw PropertiesException("The setup of " + ToString(islandId) + " has no anchor '" + preBuilt.Anchor() +
                                "' for the pre-built " + preBuilt.BuildingProperties().BaseKey());
    }
  }
}

void RegisterEventIslandNotifications(LocalNotificationManager* manager, INotificationProvider& provider) {
  // Null means a game without notifications, so the call does nothing.
  if (manager != nullptr) manager->RegisterNotificationProvider(provider);
}

void UnregisterEventIslandNotifications(LocalNotificationManager* manager, INotificationProvider& provider) {
  if (manager != nullptr) manager->UnregisterNotificationProvider(provider);
}

}  // namespace isle
