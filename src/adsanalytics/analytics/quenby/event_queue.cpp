/*
 * Holds logged events until they are posted to the analytics service in batches. LogEvent appends
 * to the queue, and TrySendEvents decides between sending now and waiting for the send interval.
 * SendRoutine posts a copy of the oldest events, removes them only after success, and then asks
 * TrySendEvents again, which keeps the cycle going. The lock guards the pending events alone; the
 * flags for waiting and sending belong to the thread that built the queue.
 */
#include "src/adsanalytics/analytics/quenby/event_queue.h"

#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include <algorithm>
#include <memory>

#include "engine/core/time.h"
#include "engine/net/web_request.h"
#include "src/foundations/packages/debug_utility.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle::quenby {

// Must run on the main thread, as the constructing thread is remembered as such. Events left over
// from an earlier run are restored first and may be sent right away.
EventQueue::EventQueue(const SaveObject& storage, Dependencies dependencies)
    : _dependencies(std::move(dependencies)), _mainThread(std::this_thread::get_id()) {
  _pendingEvents = storage.GetQueueModel<StoredEvent>(
      "PendingEvents", [](SaveObject event) { return StoredEvent::FromStorage(event); });
  TrySendEvents();
}

// Suspended routines see the cancelled lifetime when they resume; one still waiting for the
// interval is also stopped at the runner.
EventQueue::~EventQueue() {
  _lifetime.Cancel();
  if (_dependencies.runner != nullptr && _waiting) _dependencies.runner->StopRoutine(_waitRoutine);
}

void EventQueue::LogEvent(std::string eventName, const AnalyticsParameters& parameters) {
  // Built before the lock is taken, with the time and user properties of this moment, so the lock
  // covers only the append.
  StoredEvent event(std::move(eventName), parameters, *_dependencies.userProperties, _dependencies.nowMicroseconds());
  {
    std::lock_guard guard(_lock);
    _pendingEvents.push_back(std::move(event));
  }
  if (std::this_thread::get_id() == _mainThread) {
    TrySendEvents();
  } else if (_dependencies.runner != nullptr) {
    // The send state belongs to the main thread; the runner carries the routine over.
    _dependencies.runner->StartRoutine(OnMainThread());
  }
}

engine::Routine EventQueue::OnMainThread() {
  // The queue may be gone by the time the runner gets to this routine.
  if (!_lifetime.guard()) co_return;
  TrySendEvents();
  co_return;
}

std::size_t EventQueue::Count() const {
  std::lock_guard guard(_lock);
  return _pendingEvents.size();
}

std::vector<StoredEvent> EventQueue::PendingEvents() const {
  std::lock_guard guard(_lock);
  return {_pendingEvents.begin(), _pendingEvents.end()};
}

SaveObject EventQueue::Serialize() const {
  SaveObject storage;
  std::lock_guard guard(_lock);
  storage.Set("PendingEvents", _pendingEvents);
  return storage;
}

// With a limit of 10, the tenth event triggers a send, while the first to ninth start a single
// wait. A limit of zero or less sends at every call; an empty queue then ends at the empty batch
// in StartSendDataRoutine.
void EventQueue::TrySendEvents() {
  const std::size_t count = Count();
  const std::int32_t maxQueueLength = _dependencies.properties->MaxQueueLength.GetValue();
  if (maxQueueLength <= 0 || count >= static_cast<std::size_t>(maxQueueLength)) {
    if (_waiting) {
      _dependencies.runner->StopRoutine(_waitRoutine);
      _waiting = false;
    }
    StartSendDataRoutine();
  } else if (count > 0 && !_waiting && _dependencies.runner != nullptr) {
    _waiting = true;
    _waitRoutine = WaitRoutine();
    _dependencies.runner->StartRoutine(_waitRoutine);
  }
}

engine::Routine EventQueue::WaitRoutine() {
  const auto guard = _lifetime.guard();
  // Time already passed since the last send counts: with an interval of 30 seconds and a send 12
  // seconds ago, 18 remain. Zero or less means no wait at all.
  const double remaining = _dependencies.properties->SendIntervalSeconds.GetValue() -
                           (engine::Time::realtimeSinceStartupAsDouble() - _lastSendTime);
  if (remaining > 0) co_yield engine::WaitForSecondsRealtime(remaining);
  if (!guard) co_return;
  // Cleared before sending, so that later events can start a new wait.
  _waiting = false;
  StartSendDataRoutine();
}

// Copies from the front and leaves the queue unchanged, so a failed post loses nothing.
std::vector<StoredEvent> EventQueue::CollectEvents(std::int32_t chunkSize) const {
  std::vector<StoredEvent> batch;
  std::lock_guard guard(_lock);
  for (const StoredEvent& event : _pendingEvents) {
    batch.push_back(event);
    if (static_cast<std::int64_t>(batch.size()) > chunkSize) break;
  }
  return batch;
}

void EventQueue::StartSendDataRoutine() {
  // One batch is under way at a time. Events that arrive meanwhile are picked up by the
  // TrySendEvents at the end of SendRoutine.
  if (_isSendingData || _dependencies.runner == nullptr || !_dependencies.runner->HasLiveHost()) return;
  std::vector<StoredEvent> batch = CollectEvents(_dependencies.properties->ChunkSize.GetValue());
  if (batch.empty()) return;
  _dependencies.runner->StartRoutine(SendRoutine(std::move(batch)));
}

std::string EventQueue::EncodeBatch(const std::vector<StoredEvent>& events) const {
  QVAnalyticsContainer container;
  container.set_table_prefix(_dependencies.properties->TablePrefix);
  for (const StoredEvent& event : events) event.ToAnalyticsEvent(*container.add_qvanalyticsevents());
  return container.SerializeAsString();
}

engine::Routine EventQueue::SendRoutine(std::vector<StoredEvent> batch) {
  const auto guard = _lifetime.guard();
  _isSendingData = true;
  _lastSendTime = engine::Time::realtimeSinceStartupAsDouble();
  // Writes the file while the batch is still in the queue. If the game dies during the post, the
  // next run sends these events again rather than losing them.
  if (_dependencies.persist) _dependencies.persist();
  auto request = engine::WebRequest::PostData(_dependencies.endPoint.AnalyticsEndPoint(), EncodeBatch(batch));
  request->SetRequestHeader("Content-Type", "application/octet-stream");
  if (const std::string& authority = _dependencies.endPoint.CertificateAuthorityFile; !authority.empty()) {
    request->SetCertificateAuthorityFile(authority);
  }
  // The answer's body is not read. A post that never ends would hold back every later batch.
  request->SetMaxResponseBytes(64 * 1024);
  request->SetTimeout(RequestTimeoutSeconds);
  auto operation = request->SendWebRequest();
  co_yield operation;
  // The queue may have been destroyed during the request, so no member may be touched before this
  // check.
  if (!guard) co_return;
  const bool success = request->result() == engine::WebRequest::Result::Success;
  const long status = request->responseCode();
  request->Dispose();
  if (success) {
    {
      std::lock_guard lock(_lock);
      // New events are only added at the back, so the first entries are still those of the batch.
      // The minimum keeps the erase within the queue.
      const std::size_t sent = std::min(batch.size(), _pendingEvents.size());
      _pendingEvents.erase(_pendingEvents.begin(), _pendingEvents.begin() + static_cast<std::ptrdiff_t>(sent));
    }
    _backOffSeconds = InitialBackOffSeconds;
    // Saves the shortened queue, so a restart does not send the delivered batch again.
    if (_dependencies.persist) _dependencies.persist();
  } else {
    DebugUtility("QuenbyAnalytics")
        .LogWarning("POST request failed with status code " + std::to_string(status) + ".");
    // The sending flag stays set during this wait, which holds back other batches too. Repeated
    // failures wait 1, 2, then 4 times the initial delay, up to the maximum; a success resets it.
    co_yield engine::WaitForSeconds(_backOffSeconds);
    if (!guard) co_return;
    _backOffSeconds = std::min(_backOffSeconds * 2, MaxBackOffSeconds);
  }
  // Must come before TrySendEvents, as StartSendDataRoutine returns at once while the flag is set.
  _isSendingData = false;
  TrySendEvents();
}

}  // namespace isle::quenby
