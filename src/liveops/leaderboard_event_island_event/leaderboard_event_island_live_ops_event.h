// The live event that brings a leaderboard event island: the server's "LeaderboardEventIsland", with
// the island's balance lines and a content package that dresses it (texts, help panels and the
// pictures of its three currencies).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/eventislands/properties/leaderboard_event_island_event_properties.h"
#include "src/foundations/json/mini_json_dictionary.h"
#include "src/liveops/event_island_event/event_island_live_ops_event_base.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"

namespace isle {

class IPropertyDictionaryRoot;

struct LeaderboardEventIslandLiveOpsEventProperties : LeaderboardEventIslandEventProperties {
  static constexpr std::string_view TypeName = "LeaderboardEventIslandEventProperties";
  static constexpr LiveOpsEventType EventType = LiveOpsEventType::LeaderboardEventIsland;

  using LeaderboardEventIslandEventProperties::LeaderboardEventIslandEventProperties;
  // Throws PropertiesException for bad lines, or when the dependencies hold no main catalogue.
  static LeaderboardEventIslandLiveOpsEventProperties Parse(const IPropertyDictionaryRoot& root,
                                                            const LiveOpsEventDependencies& dependencies);
};

class LeaderboardEventIslandEventAssets final : public IGameplayEventAssets {
 public:
  static constexpr std::string_view TypeName = "LeaderboardEventIslandEventAssets";
  static constexpr const char* HUDImageKey = "HUD";
  static constexpr const char* TutorialCharacterKey = "TutorialCharacter";
  static constexpr const char* CraneCurrencyKey = "Crane";
  static constexpr const char* CashCurrencyKey = "Cash";
  static constexpr const char* PointsCurrencyKey = "Points";

  // None, with the first failure's text, when a required entry is missing or a text has the wrong
  // number of placeholders (an optional text too, when it is there).
  static std::shared_ptr<const LeaderboardEventIslandEventAssets> TryLoadFromLoadedAsset(const IContentAsset& asset,
                                                                                         std::string& error);

  const LocalizedString& Title() const override { return _title; }
  const LocalizedString& Panel01() const { return _panel01; }
  const LocalizedString& Panel02() const { return _panel02; }
  const LocalizedString& Panel03() const { return _panel03; }
  const LocalizedString& Panel04() const { return _panel04; }
  const LocalizedString& CraneCurrencySingular() const { return _craneSingular; }
  const LocalizedString& CraneCurrencyPlural() const { return _cranePlural; }
  const LocalizedString& CashCurrencyPlural() const { return _cashPlural; }
  const LocalizedString& PointsCurrencyPlural() const { return _pointsPlural; }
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

 private:
  LocalizedString _title;
  LocalizedString _panel01;
  LocalizedString _panel02;
  LocalizedString _panel03;
  LocalizedString _panel04;
  LocalizedString _craneSingular;
  LocalizedString _cranePlural;
  LocalizedString _cashSingular;
  LocalizedString _cashPlural;
  LocalizedString _pointsSingular;
  LocalizedString _pointsPlural;
  LocalizedString _startingNotification;
  LocalizedString _startedNotification;
  LocalizedString _endingNotification1;
  LocalizedString _endingNotification2;
  std::optional<LocalizedString> _profitReadyNotification;
  std::optional<LocalizedString> _cranesReadyNotification;
};

// Offers its start and end notifications to the local notification manager from construction to
// Release.
class LeaderboardEventIslandLiveOpsEvent final
    : public EventIslandLiveOpsEventBase<LeaderboardEventIslandLiveOpsEventProperties, LeaderboardEventIslandEventAssets> {
 public:
  using EventIslandLiveOpsEventBase::EventIslandLiveOpsEventBase;

  // None when "content_asset_key" or the "properties" list is missing or of another kind.
  static std::unique_ptr<LeaderboardEventIslandLiveOpsEvent> FromJson(const Json::MiniJsonDictionary& json,
                                                                      const LiveOpsEventDependencies& dependencies,
                                                                      const LiveOpsEventCommon& common);
  LiveOpsEventType Type() const override { return LiveOpsEventType::LeaderboardEventIsland; }
};

}  // namespace isle
