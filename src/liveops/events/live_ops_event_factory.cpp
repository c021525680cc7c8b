/*
 * Turns a server entry or a saved dictionary into an event of the right class, and answers
 * unusable input with null. TryParseFromJson checks the fields that all types share, then
 * ParseFromJson picks the class by the server's type string; TryDeserialize picks it by the type
 * that Serialize stored. An event class therefore needs a line in both lists if it is to be pulled
 * from the server and also come back from a save. No state is kept between calls.
 */
#include "src/liveops/events/live_ops_event_factory.h"

#include <cmath>
#include <exception>
#include <limits>

#include "src/core/game_stats/game_stats.h"
#include "src/economy/building_packs/building_pack_sale_live_ops_event.h"
#include "src/liveops/advent_calendar_event/advent_calendar_live_ops_event.h"
#include "src/liveops/event_island_event/event_island_live_ops_event.h"
#include "src/liveops/leaderboard_event_island_event/leaderboard_event_island_live_ops_event.h"
#include "src/liveops/weekly_challenges_event/weekly_challenges_live_ops_event.h"
#include "src/liveops/events/building_live_ops_events.h"
#include "src/liveops/events/iap_sale_events.h"
#include "src/liveops/events/land_sale_events.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/liveops/events/simple_live_ops_events.h"

namespace isle {

namespace {

// Seconds since 1970 that the calendar can hold; beyond them a time is refused.
std::optional<engine::DateTime> FromTimestamp(std::int64_t seconds) {
  // A conversion that throws becomes none here, so the caller can refuse this one event instead of
  // letting the exception leave the parse.
  try {
    return engine::DateTime::FromUnixTimeSeconds(seconds);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

template <class T>
std::unique_ptr<LiveOpsEvent> Stored(const StorageDictionary& storage, const LiveOpsEventDependencies& dependencies) {
  // Each stored class must offer a constructor from a dictionary and the dependencies. What it
  // throws is caught in TryDeserialize.
  return std::make_unique<T>(storage, dependencies);
}

}  // namespace

// The outcomes are told apart by id and isCancelled. An event comes with its own id; null with id
// 7 and isCancelled true says that event 7 was called off; null with id -1 says there is nothing
// to act on, whether the entry was broken, of an unknown type or not yet open to this player.
std::unique_ptr<LiveOpsEvent> LiveOpsEventFactory::TryParseFromJson(const Json::MiniJsonDictionary& json,
                                                                     const LiveOpsEventDependencies& dependencies,
                                                                     std::int64_t& id, bool& isCancelled) {
  id = -1;
  isCancelled = false;
  const std::optional<std::int64_t> readId = json.TryGetIntegerNumber("id");
  if (!readId) return nullptr;
  id = *readId;
  isCancelled = json.GetValue<bool>("cancelled", false);
  // Returned before the other fields are read, so a cancelled entry needs no more than its id and
  // the flag.
  if (isCancelled) return nullptr;
  // Takes the id back on a refusal, as a null event with a real id stands for a cancellation.
  auto fail = [&]() -> std::unique_ptr<LiveOpsEvent> {
    id = -1;
    isCancelled = false;
    return nullptr;
  };
  const std::optional<std::int64_t> minimumDaysPlayed = json.TryGetIntegerNumber("minimum_days_played");
  // Without game stats the count is 0, so only a minimum of 0 or less passes. A minimum of 3
  // refuses a count of 2 and admits a count of 3; an entry that lacks the field is refused as
  // well.
  const std::int64_t daysPlayed = dependencies.GameStats != nullptr ? dependencies.GameStats->TotalDaysSinceCleanGame() : 0;
  if (!minimumDaysPlayed || daysPlayed < *minimumDaysPlayed) return fail();
  const std::optional<std::string> typeString = json.TryGetValue<std::string>("event_type");
  const std::optional<std::int64_t> startTimestamp = json.TryGetIntegerNumber("start_timestamp");
  const std::optional<std::int64_t> endTimestamp = json.TryGetIntegerNumber("end_timestamp");
  if (!typeString || !startTimestamp || !endTimestamp) return fail();

  LiveOpsEventCommon common;
  common.Id = *readId;
  common.PreStartDays = json.GetFloatingPointNumber("pre_start_days", 0);
  common.PreStartAnnouncementKey = json.GetValue<std::string>("pre_start_announcement_key", "");
  common.StartAnnouncementKey = json.GetValue<std::string>("announcement_key", "");
  common.EndAnnouncementKey = json.GetValue<std::string>("end_announcement_key", "");
  const std::optional<engine::DateTime> start = FromTimestamp(*startTimestamp);
  const std::optional<engine::DateTime> end = FromTimestamp(*endTimestamp);
  // Times the calendar cannot hold, an end before the start or a pre-start period that is not a
  // length of time would give an event no state machine can run.
  if (!start || !end || *end < *start || !std::isfinite(common.PreStartDays) || common.PreStartDays < 0) {
    LiveOpsEventErrorLogger::LogError(LiveOpsEventType::Unknown, *readId, "Refused event with bad dates");
    return fail();
  }
  common.Start = *start;
  common.End = *end;
  // A pre-start of a billion days is finite and not negative, so it passes the tests above, but
  // the LiveOpsEvent constructor throws out_of_range when it counts back from the start.
  // Exceptions of other kinds go on to the caller.
  try {
    std::unique_ptr<LiveOpsEvent> event = ParseFromJson(json, dependencies, *typeString, common);
    if (event == nullptr) return fail();
    return event;
  } catch (const std::out_of_range&) {
    LiveOpsEventErrorLogger::LogError(LiveOpsEventType::Unknown, *readId, "Refused event with bad dates");
    return fail();
  }
}

std::unique_ptr<LiveOpsEvent> LiveOpsEventFactory::ParseFromJson(const Json::MiniJsonDictionary& json,
                                                                  const LiveOpsEventDependencies& dependencies,
                                                                  const std::string& typeString,
                                                                  const LiveOpsEventCommon& common) {
  // These strings are the server's names and must match exactly. Some differ from the class, as
  // MultipliedXPEvent does from ExtraXPEvent, so renaming a class must not change them.
  if (typeString == "SingleIAPSaleEvent") return SingleIAPSaleEvent::FromJson(json, dependencies, common);
  if (typeString == "MultiCurrencyIAPSaleEvent") return MultiCurrencyIAPSaleEvent::FromJson(json, dependencies, common);
  if (typeString == "BuildingSaleEvent") return BuildingSaleEvent::FromJson(json, dependencies, common);
  if (typeString == "MultipliedXPEvent") return ExtraXPEvent::FromJson(json, dependencies, common);
  if (typeString == "UpgradeSaleEvent") return UpgradeSaleEvent::FromJson(json, dependencies, common);
  if (typeString == "IslandSaleEvent") return IslandSaleEvent::FromJson(json, dependencies, common);
  if (typeString == "ExpansionSaleEvent") return ExpansionSaleEvent::FromJson(json, dependencies, common);
  if (typeString == "BuildingPackSaleEvent") return BuildingPackSaleLiveOpsEvent::FromJson(json, dependencies, common);
  // Gameplay events.
  if (typeString == "WeeklyChallengesEvent") return WeeklyChallengesLiveOpsEvent::FromJson(json, dependencies, common);
  if (typeString == "EventIslandV1Event") return EventIslandLiveOpsEvent::FromJson(json, dependencies, common);
  if (typeString == "LeaderboardEventIsland") {
    return LeaderboardEventIslandLiveOpsEvent::FromJson(json, dependencies, common);
  }
  if (typeString == "Announcement") {
    LiveOpsEventCommon running = common;
    running.IsCancelled = false;
    return std::make_unique<AnnouncementLiveOpsEvent>(running, dependencies);
  }
  // The null that follows makes TryParseFromJson reset the id to -1, so the log line is the one
  // trace of an unknown type.
  LiveOpsEventErrorLogger::LogError(LiveOpsEventType::Unknown, common.Id,
                                    "Unknown LiveOpsEventType string: '" + typeString + "'");
  return nullptr;
}

std::unique_ptr<LiveOpsEvent> LiveOpsEventFactory::TryDeserialize(const StorageDictionary& storage,
                                                                   const LiveOpsEventDependencies& dependencies) {
  try {
    // A dictionary without a type reads as Unknown and ends in the default case with a log line.
    // CurrencyExchange and AdventCalendar have a case below but no string in ParseFromJson.
    const auto type = storage.GetEnum<LiveOpsEventType>(LiveOpsEvent::LiveOpsEventTypeKey, LiveOpsEventType::Unknown);
    switch (type) {
      case LiveOpsEventType::SingleIAP:
        return Stored<SingleIAPSaleEvent>(storage, dependencies);
      case LiveOpsEventType::MultiCurrencyIAP:
        return Stored<MultiCurrencyIAPSaleEvent>(storage, dependencies);
      case LiveOpsEventType::Building:
        return Stored<BuildingSaleEvent>(storage, dependencies);
      case LiveOpsEventType::ExtraXP:
        return Stored<ExtraXPEvent>(storage, dependencies);
      case LiveOpsEventType::Upgrade:
        return Stored<UpgradeSaleEvent>(storage, dependencies);
      case LiveOpsEventType::Island:
        return Stored<IslandSaleEvent>(storage, dependencies);
      case LiveOpsEventType::Expansion:
        return Stored<ExpansionSaleEvent>(storage, dependencies);
      case LiveOpsEventType::CurrencyExchange:
        return Stored<CurrencyExchangeLiveOpsEvent>(storage, dependencies);
      case LiveOpsEventType::Announcement:
        return Stored<AnnouncementLiveOpsEvent>(storage, dependencies);
      case LiveOpsEventType::BuildingPackSale:
        return Stored<BuildingPackSaleLiveOpsEvent>(storage, dependencies);
      // Gameplay events.
      case LiveOpsEventType::AdventCalendar:
        return Stored<AdventCalendarLiveOpsEvent>(storage, dependencies);
      case LiveOpsEventType::WeeklyChallenges:
        return Stored<WeeklyChallengesLiveOpsEvent>(storage, dependencies);
      case LiveOpsEventType::EventIsland:
        return Stored<EventIslandLiveOpsEvent>(storage, dependencies);
      case LiveOpsEventType::LeaderboardEventIsland:
        return Stored<LeaderboardEventIslandLiveOpsEvent>(storage, dependencies);
      default:
        LiveOpsEventErrorLogger::LogError("Could not find live ops event type '" +
                                          LiveOpsEventErrorLogger::TypeName(type) + "'");
        return nullptr;
    }
  } catch (const std::exception& error) {
    // A damaged entry is dropped alone; the rest of the timeline loads.
    LiveOpsEventErrorLogger::LogError(std::string("Could not load a stored live ops event: ") + error.what());
    return nullptr;
  }
}

bool LiveOpsEventFactory::TryParseAbDataFromJson(const Json::MiniJsonDictionary& json, std::int64_t& test,
                                                 std::string& group) {
  // Both outputs are reset first and written only when both values were read: a test of 12 without
  // a group gives false, -1 and an empty group, never half a pair.
  test = -1;
  group.clear();
  const std::optional<Json::MiniJsonDictionary> abData = json.TryGetNestedDictionary("ab_data");
  if (!abData) return false;
  const std::optional<std::int64_t> readTest = abData->TryGetIntegerNumber("test");
  const std::optional<std::string> readGroup = abData->TryGetValue<std::string>("group");
  if (!readTest || !readGroup) return false;
  test = *readTest;
  group = *readGroup;
  return true;
}

}  // namespace isle
