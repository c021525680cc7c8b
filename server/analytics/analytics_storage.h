// Where the analytics collector keeps the events it takes, in the order it took them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace isle::server {

struct CollectedAnalyticsEvent {
  std::int64_t Id = 0;  // order of arrival
  std::string TablePrefix;
  std::string QuenbyId;  // the installation's id, from the event's user properties
  std::string EventName;
  std::int64_t EventTimestamp = 0;  // microseconds since 1970-01-01 UTC, by the client
  std::int64_t ReceivedAt = 0;      // microseconds since 1970-01-01 UTC, by the server
  // Of everything the client sent but the unique id, which it draws anew at each send: the same
  // event sent again has the same digest and is kept once.
  std::string Digest;
  std::string Message;  // the event's wire bytes, as received
};

class IAnalyticsStorage {
 public:
  virtual ~IAnalyticsStorage() = default;
  // All of a batch or none of it; returns how many were new. Throws StorageError.
  virtual int AddEvents(const std::vector<CollectedAnalyticsEvent>& events) = 0;
  // Oldest first, at most limit, after the id given.
  virtual std::vector<CollectedAnalyticsEvent> Events(std::int64_t afterId, int limit) = 0;
};

}  // namespace isle::server
