/*
 * Turns server data into an event-island event and offers reminders around its start and end.
 * FromJson takes the package key and balance lines from the server object; Parse reads the lines
 * against the main building catalogue, and TryLoadFromLoadedAsset checks the content package.
 * GetNotifications needs both results and stays empty until then. The event registers itself with
 * the notification manager when built and withdraws in Release, which the destructor runs as well.
 */
#include "src/liveops/event_island_event/event_island_live_ops_event.h"

#include <utility>
#include <vector>

#include "src/buildings/properties/building_properties_list.h"
#include "src/core/notifications/local_notification_manager.h"
#include "src/liveops/event_island_event/content_asset_reader.h"
#include "src/services/notifications/emoji_utilities.h"
#include "src/services/localization/localization_utilities.h"
#include "src/storage/properties/parsing/properties_exception.h"

namespace isle {


EventIslandLiveOpsEventProperties EventIslandLiveOpsEventProperties::Parse(
    const IPropertyDictionaryRoot& root, const LiveOpsEventDependencies& dependencies) {
  const auto* mainList = dynamic_cast<const isle::BuildingPropertiesList*>(dependencies.BuildingPropertiesList);
  if (mainList == nullptr) throw PropertiesException("No building catalogue");
  return EventIslandLiveOpsEventProperties(root, *mainList, EventProps());
}

std::shared_ptr<const EventIslandEventAssets> EventIslandEventAssets::TryLoadFromLoadedAsset(
    const IContentAsset& asset, std::string& error) {
  // The reader takes any text in error as an earlier failure, so a message left from a previous
  // load would fail this one before its first read.
  error.clear();
  auto assets = std::make_shared<EventIslandEventAssets>();
  ContentAssetReader read(asset, error);
  // The chain stops at the first failure, so the order decides which message the caller gets. The
  // numbers are the placeholders a text must have: StartingNotification needs 2, for the title and
  // the hours, StartedNotification 1, for the title. Where no number is given the count is
  // unchecked.
  const bool ok =
      read.Text("Title", assets->_title) && read.Panel("Panel01", assets->_panel01, 1) &&
      read.Panel("Panel02", assets->_panel02) && read.Text("Panel03", assets->_panel03, 1) &&
      read.Image(TutorialCharacterKey) && read.Image(HUDImageKey) &&
      read.CurrencySprites(CraneCurrencyKey, assets->_craneSingular, assets->_cranePlural) &&
      read.CurrencySprites(CashCurrencyKey, assets->_cashSingular, assets->_cashPlural) &&
      read.Text("StartingNotification", assets->_startingNotification, 2) &&
      read.Text("StartedNotification", assets->_startedNotification, 1) &&
      read.Text("EndingNotification1", assets->_endingNotification1, 1) &&
      read.Text("EndingNotification2", assets->_endingNotification2, 2) &&
      read.OptionalText("OptionalProfitReadyNotification", assets->_profitReadyNotification, 1) &&
      read.OptionalText("OptionalCranesReadyNotification", assets->_cranesReadyNotification, 1);
  if (!ok) return nullptr;
  // Asked of the asset directly, as a missing image is no failure here and must leave error empty.
  assets->_hasEventSuccessLargeImage = asset.TryFindImage(OptionalEventSuccessLargeImageKey).empty();
  return assets;
}

EventIslandLiveOpsEvent::EventIslandLiveOpsEvent(const LiveOpsEventCommon& common, LiveOpsEventDependencies dependencies,
                                                 std::string contentAssetKey, std::vector<std::string> propertyLines)
    : GameplayLiveOpsEvent(common, dependencies, std::move(contentAssetKey), std::move(propertyLines)) {
  RegisterNotifications();
}

EventIslandLiveOpsEvent::EventIslandLiveOpsEvent(StorageDictionary storage, LiveOpsEventDependencies dependencies)
    : GameplayLiveOpsEvent(std::move(storage), dependencies) {
  RegisterNotifications();
}

EventIslandLiveOpsEvent::~EventIslandLiveOpsEvent() { EventIslandLiveOpsEvent::Release(); }

void EventIslandLiveOpsEvent::RegisterNotifications() {
  // A game may run without a notification manager; the flag then stays false and Release skips the
  // manager.
  if (Dependencies().LocalNotificationManager == nullptr) return;
  Dependencies().LocalNotificationManager->RegisterNotificationProvider(*this);
  _notificationsRegistered = true;
}

void EventIslandLiveOpsEvent::Release() {
  // The flag makes the unregistering happen once, though the destructor calls Release again after
  // an explicit one.
  if (_notificationsRegistered) {
    _notificationsRegistered = false;
    Dependencies().LocalNotificationManager->UnregisterNotificationProvider(*this);
  }
  GameplayLiveOpsEvent::Release();
}

std::vector<NotificationData> EventIslandLiveOpsEvent::GetNotifications() const {
  std::vector<NotificationData> notifications;
  const EventIslandEventAssets* assets = Assets();
  const EventIslandLiveOpsEventProperties* properties = Properties();
  if (assets == nullptr || properties == nullptr) return notifications;
  // One reading of the clock serves all comparisons and delays, so a reminder that passes its
  // check can't get a negative delay.
  const engine::DateTime now = UtcNow();
  const LocalizedString& title = assets->Title();
  // Trusted times: the delay from now is the same on the device's clock.
  const auto add = [&](engine::DateTime at, const LocalizedString& text, EmojiUtilities::Emoji emoji) {
    const auto seconds = static_cast<std::int64_t>((at - now).TotalSeconds());
    notifications.emplace_back(NotificationId::EventIslandEvent, NotificationChannelId::Events, seconds,
                               EmojiUtilities::PrependEmoji(text, emoji));
  };
  const auto hoursBefore = [](engine::DateTime at, std::int32_t hours) { return at.AddHours(-hours); };
  if (now < StartDateTime()) {
    add(StartDateTime(), Localization::Format(assets->StartedNotificationTextFormat1(), {title}),
        EmojiUtilities::Emoji::Present);
    const std::int32_t hours = properties->NotificationHoursBeforeEvent();
    const engine::DateTime starting = hoursBefore(StartDateTime(), hours);
    // With 12 hours' notice and the start 5 hours away this moment is 7 hours past, so only the
    // reminder at the start itself is offered.
    if (now < starting) {
      add(starting,
          Localization::Format(assets->StartingNotificationTextFormat2(), {title, Localization::Hours(hours)}),
          EmojiUtilities::Emoji::Calendar);
    }
  }
  // The end reminders don't wait for the start: an event still to come offers them as well.
  const std::int32_t hours1 = properties->Notification1HoursBeforeEventEnd();
  const engine::DateTime ending1 = hoursBefore(EndTime(), hours1);
  if (now < ending1) {
    add(ending1, Localization::Format(assets->EndingNotification1TextFormat1(), {title}), EmojiUtilities::Emoji::Clock);
  }
  const std::int32_t hours2 = properties->Notification2HoursBeforeEventEnd();
  const engine::DateTime ending2 = hoursBefore(EndTime(), hours2);
  if (now < ending2) {
    add(ending2,
        Localization::Format(assets->EndingNotification2TextFormat2(), {title, Localization::Hours(hours2)}),
        EmojiUtilities::Emoji::ChequeredFlag);
  }
  return notifications;
}

std::unique_ptr<EventIslandLiveOpsEvent> EventIslandLiveOpsEvent::FromJson(const Json::MiniJsonDictionary& json,
                                                                           const LiveOpsEventDependencies& dependencies,
                                                                           const LiveOpsEventCommon& common) {
  const std::optional<std::string> contentKey = json.TryGetValue<std::string>("content_asset_key");
  const std::optional<std::vector<std::string>> lines = json.TryGetStringList("properties");
  // Only the presence and kind of the two values are checked here; bad balance lines still give an
  // event, one that isn't valid.
  if (!contentKey || !lines) return nullptr;
  LiveOpsEventCommon running = common;
  // common is const, so the flag is cleared on a copy: an event built here starts out not
  // cancelled, whatever the caller passed.
  running.IsCancelled = false;
  return std::make_unique<EventIslandLiveOpsEvent>(running, dependencies, *contentKey, *lines);
}

}  // namespace isle
