/*
 * Reports a gameplay event's start, expiry and end to analytics, each at most once. Three flags
 * read from storage at construction decide whether a call still sends, and a call that sends sets
 * its flag in memory. Serialize() writes the flags back, so a restart remembers a sent report only
 * if the state was serialized after it.
 */
#include "src/liveops/events/gameplay_event/gameplay_event_analytics.h"

#include "src/liveops/analytics/live_ops_analytics_events.h"
#include "src/liveops/events/live_ops_event.h"

namespace isle {

namespace {
constexpr const char* HasSentStartEventKey = "HasSentStartEvent";
constexpr const char* HasSentExpiredEventKey = "HasSentExpiredEvent";
constexpr const char* HasSentEndEventKey = "HasSentEndEvent";
}  // namespace

GamePlayEventAnalytics::GamePlayEventAnalytics(StorageDictionary storage, const LiveOpsEvent& liveOpsEvent)
    : _storage(std::move(storage)),
      _liveOpsEvent(liveOpsEvent),
      _hasSentStartEvent(_storage.Get<bool>(HasSentStartEventKey, false)),
      _hasSentExpiredEvent(_storage.Get<bool>(HasSentExpiredEventKey, false)),
      _hasSentEndEvent(_storage.Get<bool>(HasSentEndEventKey, false)) {}

void GamePlayEventAnalytics::EventStarted() {
  if (_hasSentStartEvent) return;
  LiveOpsAnalyticsEvents::GameplayEventStarted(_liveOpsEvent.GetLiveOpsAnalyticsData());
  _hasSentStartEvent = true;
}

// Checks its own flag alone, so an expiry is reported even when no start was sent before it.
void GamePlayEventAnalytics::EventExpired() {
  if (_hasSentExpiredEvent) return;
  LiveOpsAnalyticsEvents::GameplayEventExpired(_liveOpsEvent.GetLiveOpsAnalyticsData());
  _hasSentExpiredEvent = true;
}

void GamePlayEventAnalytics::EventEnded() {
  if (_hasSentEndEvent) return;
  LiveOpsAnalyticsEvents::GameplayEventEnded(_liveOpsEvent.GetLiveOpsAnalyticsData());
  _hasSentEndEvent = true;
}

// Refreshes the stored flags at save time; the methods above leave storage untouched.
StorageDictionary GamePlayEventAnalytics::Serialize() const {
  _storage.Set(HasSentStartEventKey, _hasSentStartEvent);
  _storage.Set(HasSentExpiredEventKey, _hasSentExpiredEvent);
  _storage.Set(HasSentEndEventKey, _hasSentEndEvent);
  return _storage;
}

}  // namespace isle
