// The client's persistent queue of events and its sender. Events are posted in batches, oldest
// first, one batch in flight at a time: at once when the queue reaches MaxQueueLength, otherwise
// SendIntervalSeconds after the last send began. An event leaves the queue only once the service
// took its batch; a failed post is tried again after a back-off that doubles up to five minutes.
// LogEvent may be called from any thread; everything else runs on the main thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/adsanalytics/analytics/quenby/end_point.h"
#include "src/adsanalytics/analytics/quenby/event_queue_handler_properties.h"
#include "src/adsanalytics/analytics/quenby/stored_event.h"

namespace isle {
class RoutineRunner;
}

namespace isle::quenby {

class EventQueue : public ICanSerialize {
 public:
  static constexpr float InitialBackOffSeconds = 2;
  static constexpr float MaxBackOffSeconds = 300;
  static constexpr int RequestTimeoutSeconds = 60;

  struct Dependencies {
    RoutineRunner* runner = nullptr;
    UserPropertyStore* userProperties = nullptr;
    EventQueueHandlerProperties* properties = nullptr;
    EndPoint endPoint;
    // Microseconds since 1970-01-01 UTC by the trusted clock.
    std::function<std::int64_t()> nowMicroseconds;
    // Writes the client's file: before a batch leaves and after the service took one, so a kill at
    // any moment neither loses that batch nor sends it again.
    std::function<void()> persist;
  };

  // Loads the stored events, front first, and may start sending at once. Throws SaveObjectError for
  // a stored queue of another shape.
  EventQueue(const SaveObject& storage, Dependencies dependencies);
  ~EventQueue() override;
  EventQueue(const EventQueue&) = delete;
  EventQueue& operator=(const EventQueue&) = delete;

  void LogEvent(std::string eventName, const AnalyticsParameters& parameters);
  // Writes "PendingEvents" under the lock.
  SaveObject Serialize() const override;

  std::size_t Count() const;
  // A copy of the queue, front first.
  std::vector<StoredEvent> PendingEvents() const;
  bool IsSendingData() const { return _isSendingData; }
  float BackOffSeconds() const { return _backOffSeconds; }
  double LastSendTime() const { return _lastSendTime; }

  // The queue as a container, for a batch of these events (a fresh unique id for each).
  std::string EncodeBatch(const std::vector<StoredEvent>& events) const;

 private:
  void TrySendEvents();
  void StartSendDataRoutine();
  std::vector<StoredEvent> CollectEvents(std::int32_t chunkSize) const;
  engine::Routine WaitRoutine();
  engine::Routine SendRoutine(std::vector<StoredEvent> batch);
  engine::Routine OnMainThread();

  Dependencies _dependencies;
  mutable std::mutex _lock;
  std::deque<StoredEvent> _pendingEvents;
  double _lastSendTime = 0;
  engine::Routine _waitRoutine;
  bool _waiting = false;
  bool _isSendingData = false;
  float _backOffSeconds = InitialBackOffSeconds;
  std::thread::id _mainThread;
  engine::Lifetime _lifetime;
};

}  // namespace isle::quenby
