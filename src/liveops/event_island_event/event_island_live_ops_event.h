// The live event that brings an event island: the server's "EventIslandV1Event", with the island's
// balance lines and a content package that dresses it (texts, help panels, currency pictures and
// the texts of its notifications).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "src/eventislands/properties/event_island_event_properties.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/event_island_event/event_island_live_ops_event_base.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"
#include "src/services/notifications/notification_data.h"

namespace isle {

class IPropertyDictionaryRoot;

struct EventIslandLiveOpsEventProperties : EventIslandEventProperties {
  static constexpr std::string_view TypeName = "EventIslandEventProperties";
  static constexpr LiveOpsEventType EventType = LiveOpsEventType::EventIsland;

  using EventIslandEventProperties::EventIslandEventProperties;
  // Throws PropertiesException for bad lines, or when the dependencies hold no main catalogue.
  static EventIslandLiveOpsEventProperties Parse(const IPropertyDictionaryRoot& root,
                                                 const LiveOpsEventDependencies& dependencies);
};

class EventIslandEventAssets final : public IGameplayEventAssets {
 public:
  static constexpr std::string_view TypeName = "EventIslandEventAssets";
  static constexpr const char* HUDImageKey = "HUD";
  static constexpr const char* TutorialCharacterKey = "TutorialCharacter";
  static constexpr const char* CraneCurrencyKey = "Crane";
  static constexpr const char* CashCurrencyKey = "Currency1";
  static constexpr const char* OptionalEventSuccessLargeImageKey = "OptionalEventSuccessLargeImage";

  // None, with the first failure's text, when a required entry is missing or a text has the wrong
  // number of placeholders (an optional text too, when it is there).
  static std::shared_ptr<const EventIslandEventAssets> TryLoadFromLoadedAsset(const IContentAsset& asset,
                                                                              std::string& error);

  const LocalizedString& Title() const override { return _title; }
  const LocalizedString& Panel01() const { return _panel01; }
  const LocalizedString& Panel02() const { return _panel02; }
  const LocalizedString& Panel03() const { return _panel03; }
  const LocalizedString& CraneCurrencySingular() const { return _craneSingular; }
  const LocalizedString& CraneCurrencyPlural() const { return _cranePlural; }
  const LocalizedString& CashCurrencySingular() const { return _cashSingular; }
  const LocalizedString& CashCurrencyPlural() const { return _cashPlural; }
  const LocalizedString& StartingNotificationTextFormat2() const { return _startingNotification; }
  const LocalizedString& StartedNotificationTextFormat1() const { return _startedNotification; }
  const LocalizedString& EndingNotification1TextFormat1() const { return _endingNotification1; }
  const LocalizedString& EndingNotification2TextFormat2() const { return _endingNotification2; }
  // Null when the package has none: the island then sends no such notification.
  const LocalizedString* OptionalProfitReadyNotificationTextFormat1() const {
    return _profitReadyNotification ? &*_profitReadyNotification : nullptr;
  }
  const LocalizedString* OptionalCranesReadyNotificationTextFormat1() const {
    return _cranesReadyNotification ? &*_cranesReadyNotification : nullptr;
  }
  bool HasEventSuccessLargeImage() const { return _hasEventSuccessLargeImage; }

 private:
  LocalizedString _title;
  LocalizedString _panel01;
  LocalizedString _panel02;
  LocalizedString _panel03;
  LocalizedString _craneSingular;
  LocalizedString _cranePlural;
  LocalizedString _cashSingular;
  LocalizedString _cashPlural;
  LocalizedString _startingNotification;
  LocalizedString _startedNotification;
  LocalizedString _endingNotification1;
  LocalizedString _endingNotification2;
  std::optional<LocalizedString> _profitReadyNotification;
  std::optional<LocalizedString> _cranesReadyNotification;
  bool _hasEventSuccessLargeImage = false;
};

class EventIslandLiveOpsEvent final
    : public EventIslandLiveOpsEventBase<EventIslandLiveOpsEventProperties, EventIslandEventAssets> {
 public:
  using EventIslandLiveOpsEventBase::EventIslandLiveOpsEventBase;
  ~EventIslandLiveOpsEvent() override { EventIslandLiveOpsEvent::Release(); }

  // None when "content_asset_key" or the "properties" list is missing or of another kind.
  static std::unique_ptr<EventIslandLiveOpsEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                           const LiveOpsEventDependencies& dependencies,
                                                           const LiveOpsEventCommon& common);
  LiveOpsEventType Type() const override { return LiveOpsEventType::EventIsland; }
};

}  // namespace isle
