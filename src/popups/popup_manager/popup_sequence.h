// A first-in-first-out list of popup requests that the popup queue opens together, each on top of the
// last. One that may dispose when empty ends as soon as it has nothing pending and no popup is open;
// one that may not keeps the queue behind it waiting until its owner calls SetDisposable.
#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/base/event.h"
#include "src/popups/popup_manager/popup_request.h"

namespace isle {

class PopupSequence : public std::enable_shared_from_this<PopupSequence> {
 public:
  using Predicate = std::function<bool(const PopupRequest&)>;

  explicit PopupSequence(bool mayDisposeWhenEmpty) : _mayDisposeWhenEmpty(mayDisposeWhenEmpty) {}
  PopupSequence(const PopupSequence&) = delete;
  PopupSequence& operator=(const PopupSequence&) = delete;

  // Appends, then raises QueueChangedEvent; a null request is ignored.
  void AddRequest(std::shared_ptr<PopupRequest> request);
  // The first occurrence; raises nothing.
  void RemoveRequest(const PopupRequest* request);
  // Every pending T satisfying the predicate (every T without one); raises nothing.
  template <class T>
  void RemoveRequestOfType(const std::function<bool(const T&)>& predicate = {}) {
    RemoveRequestsWhere(Matching<T>(predicate));
  }
  void RemoveRequestsWhere(const Predicate& matches);

  bool Contains(const PopupRequest* request) const;
  template <class T>
  bool IsPopupRequested(const std::function<bool(const T&)>& predicate = {}) const {
    return AnyPending(Matching<T>(predicate));
  }
  bool AnyPending(const Predicate& matches) const;

  // The oldest pending request, taken out; null when none is pending.
  std::shared_ptr<PopupRequest> Pop();
  bool HasNextRequest() const { return !_popupQueue.empty(); }
  bool IsDisposable() const { return _mayDisposeWhenEmpty && _popupQueue.empty(); }
  // Raises QueueChangedEvent when nothing is pending, so the queue can end the sequence and move on.
  void SetDisposable();
  void Dispose() { _isDisposed = true; }
  bool IsDisposed() const { return _isDisposed; }
  void SetIsDisposed(bool isDisposed) { _isDisposed = isDisposed; }

  // The sequence stays alive until the firing returns, even when a handler lets go of it.
  void FireQueueChangedEvent();
  engine::Event<> QueueChangedEvent;

  // Whether a request is a T and satisfies the predicate (any T without one).
  template <class T>
  static Predicate Matching(const std::function<bool(const T&)>& predicate) {
    return [predicate](const PopupRequest& request) {
      const T* typed = dynamic_cast<const T*>(&request);
      return typed != nullptr && (!predicate || predicate(*typed));
    };
  }

 private:
  std::list<std::shared_ptr<PopupRequest>> _popupQueue;
  bool _mayDisposeWhenEmpty;
  bool _isDisposed = false;
};

}  // namespace isle
