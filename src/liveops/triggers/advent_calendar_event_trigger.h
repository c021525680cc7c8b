// Schedules the advent calendar's live event by itself, from the balance data: between two dates,
// once the player has reached a level, and only when the calendar has a reward for every day.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "src/liveops/events/live_ops_event_dependencies.h"

namespace isle {

class AdventCalendarEventLocalProperties;
class IPropertyDictionaryRoot;
class LiveOpsEventQuery;
class LiveOpsEventsManager;
class XPLevel;
class XPLevelRequirement;

class AdventCalendarEventTriggerProperties {
 public:
  static constexpr const char* BaseKey = "adventCalendarEventTrigger";
  // Throws PropertiesException for a missing key or an end before the start.
  explicit AdventCalendarEventTriggerProperties(const IPropertyDictionaryRoot& root);
  AdventCalendarEventTriggerProperties(engine::DateTime startDate, engine::DateTime endDate,
                                       std::string contentAssetKey, std::int32_t minLevel);

  engine::DateTime StartDate() const { return _startDate; }
  engine::DateTime EndDate() const { return _endDate; }
  const std::string& ContentAssetKey() const { return _contentAssetKey; }
  std::int32_t MinLevel() const { return _minLevel; }

 private:
  engine::DateTime _startDate;
  engine::DateTime _endDate;
  std::string _contentAssetKey;
  std::int32_t _minLevel;
};

class AdventCalendarEventTrigger {
 public:
  static constexpr const char* PropertyLine = "adventCalendarEvent.needatleastone = property";

  // Everything given outlives the trigger.
  AdventCalendarEventTrigger(XPLevel& xpLevel, LiveOpsEventsManager& liveOpsEventsManager, LiveOpsEventQuery& query,
                             LiveOpsEventDependencies dependencies, const AdventCalendarEventTriggerProperties& properties,
                             const AdventCalendarEventLocalProperties& localProperties);
  ~AdventCalendarEventTrigger();
  AdventCalendarEventTrigger(const AdventCalendarEventTrigger&) = delete;
  AdventCalendarEventTrigger& operator=(const AdventCalendarEventTrigger&) = delete;

  void TryScheduleEvent();
  bool IsIdle() const { return _idle; }

 private:
  LiveOpsEventsManager& _liveOpsEventsManager;
  LiveOpsEventDependencies _dependencies;
  const AdventCalendarEventTriggerProperties& _properties;
  LiveOpsEventQuery& _query;
  std::unique_ptr<XPLevelRequirement> _levelRequirement;
  engine::EventHandle _unlockedHandle = 0;
  bool _idle = false;
};

}  // namespace isle
