// What the live events of every event island share: the reminders of the event's start and end,
// offered to the local notification manager from construction to Release.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"
#include "src/services/localization/localized_string.h"
#include "src/services/notifications/notification_data.h"

namespace isle {

class EventIslandEventProperties;
class LocalNotificationManager;

// The package's reminder texts and the balance's hours, as a schedule reads them.
struct EventIslandNotificationSchedule {
  const LocalizedString* Title = nullptr;
  const LocalizedString* Starting = nullptr;
  const LocalizedString* Started = nullptr;
  const LocalizedString* Ending1 = nullptr;
  const LocalizedString* Ending2 = nullptr;
  std::int32_t HoursBeforeStart = 0;
  std::int32_t Hours1BeforeEnd = 0;
  std::int32_t Hours2BeforeEnd = 0;
};

// Before the start: the start itself, and the given hours before it while still ahead; and the two
// reminders before the end that are still ahead. Times are trusted times, so the delays from now
// are the device's too.
std::vector<NotificationData> EventIslandNotifications(const EventIslandNotificationSchedule& schedule,
                                                       engine::DateTime start, engine::DateTime end,
                                                       engine::DateTime now);

// Throws PropertiesException when the event's island has no setup or a pre-built building names an
// anchor the setup does not have: such an event could never lay its island out.
void ValidateEventIslandProperties(const EventIslandEventProperties& properties);

void RegisterEventIslandNotifications(LocalNotificationManager* manager, INotificationProvider& provider);
void UnregisterEventIslandNotifications(LocalNotificationManager* manager, INotificationProvider& provider);

// TProperties has the three notification hours of the event-island properties; TAssets the four
// notification texts of the event-island assets.
template <class TProperties, class TAssets>
class EventIslandLiveOpsEventBase : public GameplayLiveOpsEvent<TProperties, TAssets>, public INotificationProvider {
  using Base = GameplayLiveOpsEvent<TProperties, TAssets>;

 public:
  EventIslandLiveOpsEventBase(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                              std::string contentAssetKey, std::vector<std::string> propertyLines)
      : Base(common, dependencies, std::move(contentAssetKey), std::move(propertyLines)) {
    RegisterNotifications();
  }
  EventIslandLiveOpsEventBase(StorageDictionary storage, LiveOpsEventDependencies dependencies)
      : Base(std::move(storage), dependencies) {
    RegisterNotifications();
  }
  ~EventIslandLiveOpsEventBase() override { UnregisterNotifications(); }

  // Called by the kind's parser on what it read, so that its failure refuses the properties as a bad
  // line does.
  static void ValidateProperties(const TProperties& properties) { ValidateEventIslandProperties(properties); }

  void Release() override {
    UnregisterNotifications();
    Base::Release();
  }

  // Nothing until both the properties and the package are there.
  std::vector<NotificationData> GetNotifications() const override {
    const TAssets* assets = this->Assets();
    const TProperties* properties = this->Properties();
    if (assets == nullptr || properties == nullptr) return {};
    return EventIslandNotifications({.Title = &assets->Title(),
                                     .Starting = &assets->StartingNotificationTextFormat2(),
                                     .Started = &assets->StartedNotificationTextFormat1(),
                                     .Ending1 = &assets->EndingNotification1TextFormat1(),
                                     .Ending2 = &assets->EndingNotification2TextFormat2(),
                                     .HoursBeforeStart = properties->NotificationHoursBeforeEvent(),
                                     .Hours1BeforeEnd = properties->Notification1HoursBeforeEventEnd(),
                                     .Hours2BeforeEnd = properties->Notification2HoursBeforeEventEnd()},
                                    this->StartDateTime(), this->EndTime(), this->UtcNow());
  }

  // Where the event's island offers its own reminders too; null in a game without notifications.
  isle::LocalNotificationManager* LocalNotificationManager() const {
    return this->Dependencies().LocalNotificationManager;
  }

 private:
  void RegisterNotifications() {
    if (LocalNotificationManager() == nullptr) return;
    RegisterEventIslandNotifications(LocalNotificationManager(), *this);
    _notificationsRegistered = true;
  }
  void UnregisterNotifications() {
    if (!_notificationsRegistered) return;
    _notificationsRegistered = false;
    UnregisterEventIslandNotifications(LocalNotificationManager(), *this);
  }

  bool _notificationsRegistered = false;
};

}  // namespace isle
