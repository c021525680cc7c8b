// PopupManager: the one queue through which every dialog of the game is requested. It holds requests
// in sequences, decides which are open, and announces each change through three events; the popup
// manager view follows the events and shows the views. Requests queue, open and close without any
// view. Main thread only.
//
// The active sequence opens all its pending requests at once, each on top of the last; the queued
// sequences wait, oldest first, until the active one is disposed and no popup is open. Handlers of the
// three events may request, remove and close popups freely: a pass that is running picks up what they
// add.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "src/foundations/utilities/game_context.h"
#include "src/popups/popup_manager/popup_request.h"
#include "src/popups/popup_manager/popup_sequence.h"

namespace isle {

class IFirebaseMessagingPopupRequest;

class PopupManager {
 public:
  using RequestPtr = std::shared_ptr<PopupRequest>;
  using Predicate = PopupSequence::Predicate;

  // A push message that left a popup request has it queued; none is the same as no message.
  explicit PopupManager(IFirebaseMessagingPopupRequest* messagingPopupRequest = nullptr);
  PopupManager(const PopupManager&) = delete;
  PopupManager& operator=(const PopupManager&) = delete;
  virtual ~PopupManager();

  // A null request is ignored by every request operation.
  void RequestPopup(RequestPtr request, bool inActiveSequence);
  // Behind everything queued, as a sequence of its own.
  void RequestSinglePopup(RequestPtr request);
  // At once, on top of the running sequence; with none running, as a single popup.
  void RequestInActiveSequence(RequestPtr request);
  // Into that sequence, queueing it unless it is queued or active; a null or disposed sequence gives
  // a single popup.
  void RequestInSequence(const std::shared_ptr<PopupSequence>& sequence, RequestPtr request);
  void RequestSequence(const std::shared_ptr<PopupSequence>& sequence);
  bool IsSequenceRequested(const std::shared_ptr<PopupSequence>& sequence) const;

  // Records the request as the previous one and announces the close even when it was not open.
  // `instant` asks the view to close without the closing animation.
  void ClosePopup(RequestPtr request, bool instant);
  // Closes the request when it is open, else takes it out of every pending queue.
  void RemovePopupRequest(RequestPtr request, bool instant);
  // Closes the open popups of the context instantly and drops its requests from the queued sequences
  // (not from the active one).
  void RemovePopupsWithContext(GameContext context);
  template <class T = PopupRequest>
  void RemovePopupRequestsOfType(bool instant, const std::function<bool(const T&)>& predicate = {}) {
    RemovePopupRequestsWhere(instant, PopupSequence::Matching<T>(predicate));
  }
  void RemovePopupRequestsWhere(bool instant, const Predicate& matches);
  template <class T = PopupRequest>
  void CloseOpenPopupsOfType(bool instant, const std::function<bool(const T&)>& predicate = {}) {
    CloseOpenPopupsWhere(instant, PopupSequence::Matching<T>(predicate));
  }
  void CloseOpenPopupsWhere(bool instant, const Predicate& matches);
  // Empties the queue of waiting sequences (the active one stays), then closes every open popup.
  void CloseAllPopups(bool instant);
  // Bottom first.
  void CloseAllOpenPopups(bool instant);
  // The request itself stays open; nothing when it is not open.
  void CloseAllPopupsOnTopOf(const RequestPtr& request, bool instant);
  void CloseAllPopupsBelow(const RequestPtr& request, bool instant);

  // Open, or pending in the active or a queued sequence.
  bool IsPopupRequested(const RequestPtr& request) const;
  template <class T>
  bool IsPopupRequested(const std::function<bool(const T&)>& predicate = {}) const {
    return IsPopupRequestedWhere(PopupSequence::Matching<T>(predicate));
  }
  bool IsPopupRequestedWhere(const Predicate& matches) const;

  // The view reports a request it has no popup for (it has logged why). The request is closed
  // instantly, after the event that brought it has reached every listener, so the queue goes on.
  void ReportPopupCannotBeShown(const RequestPtr& request);

  // The view is going away: the queue of waiting sequences and the open list are emptied without any
  // event, and the active sequence is forgotten without being disposed.
  void OnViewDestroyed();

  // Bottom first, top last.
  const std::vector<RequestPtr>& OpenedPopupRequests() const { return _openedPopupRequests; }
  bool IsShowingPopup() const { return !_openedPopupRequests.empty(); }
  // Null when nothing is open.
  RequestPtr TopPopupRequest() const;
  // The request most recently passed to ClosePopup; it is kept until the next close, so a popup that
  // closes itself from its own callback lives on until that callback returns.
  const RequestPtr& PreviousPopupRequest() const { return _previousPopupRequest; }
  void SetPreviousPopupRequest(RequestPtr request) { _previousPopupRequest = std::move(request); }

  // The request now on top.
  engine::Event<const RequestPtr&> CurrentPopupChangedEvent;
  // Raised for a new request before CurrentPopupChangedEvent.
  engine::Event<const RequestPtr&> PopupOpenedEvent;
  // The request and whether the view closes it without animation.
  engine::Event<const RequestPtr&, bool> PopupClosedEvent;
  // Raised as the manager goes away (with its game), so that a view still in its scene lets go.
  engine::Event<> ReleasedEvent;

 private:
  void OpenPendingPopups();
  void TryOpenNextSequence();
  void DisposeActiveSequence();
  void OnSequenceQueueChanged() { OpenPendingPopups(); }
  bool IsOpen(const PopupRequest* request) const;
  bool IsQueued(const PopupSequence* sequence) const;

  // The three events are raised through these, so that requests reported as unshowable while one
  // fires are closed once it has returned.
  void FireCurrentPopupChanged(const RequestPtr& request);
  void FirePopupOpened(const RequestPtr& request);
  void FirePopupClosed(const RequestPtr& request, bool instant);
  void CloseUnshowablePopups();

  std::deque<std::shared_ptr<PopupSequence>> _popupSequences;
  std::vector<RequestPtr> _openedPopupRequests;
  std::shared_ptr<PopupSequence> _activePopupSequence;
  engine::EventHandle _activeSequenceHandle = 0;
  bool _isEvaluatingSequence = false;
  RequestPtr _previousPopupRequest;
  int _firingDepth = 0;
  std::vector<RequestPtr> _unshowablePopupRequests;
};

}  // namespace isle
