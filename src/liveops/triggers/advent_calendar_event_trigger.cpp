/*
 * Adds an advent calendar to the live events once the player's level is high enough, as long as
 * its end date still lies ahead. The properties supply dates, content key and level, and the
 * trigger first checks that the calendar has enough days for its rewards. It then tries to
 * schedule at once and again when the level requirement unlocks; both paths run through the same
 * method, which backs off while an event is tracked. A calendar that is already tracked gets its
 * end time brought in line with the properties instead.
 */
#include "src/liveops/triggers/advent_calendar_event_trigger.h"

#include <utility>

#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/advent_calendar_event/advent_calendar_event_local_properties.h"
#include "src/liveops/advent_calendar_event/advent_calendar_live_ops_event.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/event_managers/live_ops_events_manager.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

namespace {

// Counts calendar days, not spans of 24 hours: from 1 June 23:00 to 3 June 01:00 is 2, though only
// 26 hours pass. The result is negative when the second date is earlier.
std::int32_t WholeDaysBetween(engine::DateTime from, engine::DateTime to) {
  return (engine::DateTime::SpecifyKind(to.Date(), engine::DateTimeKind::Utc) -
          engine::DateTime::SpecifyKind(from.Date(), engine::DateTimeKind::Utc))
      .Days();
}

// A clock given in the dependencies wins over the run's own. The result can be null, so the caller
// checks it.
const AntiCheatDateTime* ClockOf(const LiveOpsEventDependencies& dependencies) {
  return dependencies.Clock != nullptr ? dependencies.Clock : AntiCheatDateTime::OfRun();
}

}  // namespace

AdventCalendarEventTriggerProperties::AdventCalendarEventTriggerProperties(const IPropertyDictionaryRoot& root) {
  const IPropertyDictionary& dictionary = root.GetPropertyDictionary(BaseKey);
  _startDate = dictionary.GetProperty<engine::DateTime>("startDate");
  _endDate = dictionary.GetProperty<engine::DateTime>("endDate");
  _contentAssetKey = dictionary.GetProperty<std::string>("contentAssetKey");
  _minLevel = dictionary.GetProperty<std::int32_t>("minLevel");
  // Equal dates pass; they make a calendar of zero days, which has room for no rewards.
  if (_endDate < _startDate) throw PropertiesException(dictionary.GetFullKey("endDate") + " lies before startDate");
}

// Takes the values as given; the date order is checked only when they are read from the
// dictionary.
AdventCalendarEventTriggerProperties::AdventCalendarEventTriggerProperties(engine::DateTime startDate,
                                                                           engine::DateTime endDate,
                                                                           std::string contentAssetKey,
                                                                           std::int32_t minLevel)
    : _startDate(startDate), _endDate(endDate), _contentAssetKey(std::move(contentAssetKey)), _minLevel(minLevel) {}

AdventCalendarEventTrigger::AdventCalendarEventTrigger(XPLevel& xpLevel, LiveOpsEventsManager& liveOpsEventsManager,
                                                       LiveOpsEventQuery& query, LiveOpsEventDependencies dependencies,
                                                       const AdventCalendarEventTriggerProperties& properties,
                                                       const AdventCalendarEventLocalProperties& localProperties)
    : _liveOpsEventsManager(liveOpsEventsManager),
      _dependencies(dependencies),
      _properties(properties),
      _query(query),
      _levelRequirement(std::make_unique<XPLevelRequirement>(xpLevel, properties.MinLevel())) {
  const std::int32_t days = WholeDaysBetween(properties.StartDate(), properties.EndDate());
  std::int32_t rewards = 0;
  for (const AdventCalendarRewardBagProperties& bag : localProperties.AllRewardBagProperties()) {
    rewards += bag.RewardCount();
  }
  // Spare days are fine, too few are not. Bags of 10, 10 and 4 rewards need 24 days: 1 June to 25
  // June is enough, 1 June to 24 June gives 23 and leaves the trigger idle.
  if (days < rewards) {
    LiveOpsEventErrorLogger::LogWarning(
        LiveOpsEventType::AdventCalendar, -1,
        "AdventCalendarEventTrigger: could not schedule event, because event days (" + std::to_string(days) +
            ") does not match number of rewards (" + std::to_string(rewards) + ")");
    _idle = true;
    return;
  }
  // The handler covers a level reached later, the direct call below one reached already. It
  // captures this, so the destructor has to remove it.
  _unlockedHandle = _levelRequirement->UnlockedEvent.Add([this] { TryScheduleEvent(); });
  TryScheduleEvent();
  // With a calendar already tracked the call above returns early, so a changed end date reaches it
  // only here. The id check keeps other tracked events untouched.
  const std::shared_ptr<LiveOpsEvent>& tracked = _query.TrackedEvent();
  if (tracked != nullptr && tracked->Id() == ReservedLiveOpsEventIds::EndOfSummerCalendar2022EventId &&
      tracked->EndTime() != properties.EndDate()) {
    tracked->UpdateEndTime(properties.EndDate());
  }
}

AdventCalendarEventTrigger::~AdventCalendarEventTrigger() {
  if (_levelRequirement != nullptr) {
    _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
    _levelRequirement->Release();
  }
}

void AdventCalendarEventTrigger::TryScheduleEvent() {
  if (_idle || !_levelRequirement->IsUnlocked()) return;
  const AntiCheatDateTime* clock = ClockOf(_dependencies);
  const engine::DateTime today = clock != nullptr && clock->IsStarted() ? clock->Now().Date()
                                                                        : engine::DateTime::UtcNow().Date();
  // Compares dates without the time of day, so nothing is scheduled on the end date itself: with
  // an end on 25 June at 18:00, 24 June is the last day. The start is not checked, so a calendar
  // can be added ahead of it.
  if (!(_properties.EndDate().Date() > today)) return;
  // Any tracked event blocks the calendar, whatever its id.
  if (_query.TrackedEvent() != nullptr) return;
  LiveOpsEventCommon common;
  // The constructor recognises a tracked calendar by this same id, so the two must stay equal.
  common.Id = ReservedLiveOpsEventIds::EndOfSummerCalendar2022EventId;
  common.Start = _properties.StartDate();
  common.End = _properties.EndDate();
  auto calendar = std::make_shared<AdventCalendarLiveOpsEvent>(common, _dependencies, _properties.ContentAssetKey(),
                                                               std::vector<std::string>{PropertyLine});
  _liveOpsEventsManager.AddLiveOpsEvent(calendar, true);
}

}  // namespace isle
