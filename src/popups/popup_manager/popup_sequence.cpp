/*
 * Holds popup requests in arrival order and signals when a listener may have work to do. Adding a
 * request, or permitting disposal while the list is empty, fires the event; removing and popping
 * stay silent, so whoever takes requests out must check for itself whether the sequence has become
 * disposable.
 */
#include "src/popups/popup_manager/popup_sequence.h"

#include <algorithm>
#include <utility>

namespace isle {

void PopupSequence::AddRequest(std::shared_ptr<PopupRequest> request) {
  if (request == nullptr) return;
  _popupQueue.push_back(std::move(request));
  FireQueueChangedEvent();
}

void PopupSequence::RemoveRequest(const PopupRequest* request) {
  auto found = std::find_if(_popupQueue.begin(), _popupQueue.end(),
                            [request](const auto& pending) { return pending.get() == request; });
  if (found != _popupQueue.end()) _popupQueue.erase(found);
}

void PopupSequence::RemoveRequestsWhere(const Predicate& matches) {
  // Pending entries can be dereferenced without a check because AddRequest turns null away.
  _popupQueue.remove_if([&matches](const std::shared_ptr<PopupRequest>& pending) { return matches(*pending); });
}

bool PopupSequence::Contains(const PopupRequest* request) const {
  return std::any_of(_popupQueue.begin(), _popupQueue.end(),
                     [request](const std::shared_ptr<PopupRequest>& pending) { return pending.get() == request; });
}

bool PopupSequence::AnyPending(const Predicate& matches) const {
  return std::any_of(_popupQueue.begin(), _popupQueue.end(),
                     [&matches](const std::shared_ptr<PopupRequest>& pending) { return matches(*pending); });
}

std::shared_ptr<PopupRequest> PopupSequence::Pop() {
  if (_popupQueue.empty()) return nullptr;
  std::shared_ptr<PopupRequest> oldest = std::move(_popupQueue.front());
  _popupQueue.pop_front();
  return oldest;
}

void PopupSequence::SetDisposable() {
  // Set before firing, so a handler that asks IsDisposable during the event already gets true.
  // With requests still pending, nothing fires here.
  _mayDisposeWhenEmpty = true;
  if (_popupQueue.empty()) FireQueueChangedEvent();
}

void PopupSequence::FireQueueChangedEvent() {
  // The queue lets go of a sequence it disposes from inside this very event.
  const std::shared_ptr<PopupSequence> self = weak_from_this().lock();
  QueueChangedEvent.Fire();
}

}  // namespace isle
