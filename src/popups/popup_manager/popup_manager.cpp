/*
 * Drives the queue from a request coming in to its close. New requests, closes and changes in the
 * active sequence all lead to OpenPendingPopups, which pops requests into the open list and
 * disposes a finished sequence, then has TryOpenNextSequence activate the next; the two call each
 * other until a popup stays open, a sequence holds its place or the queue is empty. The open list
 * is changed before the matching event fires, so handlers see the new state. Handlers can call
 * back in at any point: _isEvaluatingSequence keeps a second pass from starting inside a running
 * one, and _firingDepth puts off closing unshowable requests until the outermost event has
 * returned.
 */
#include "src/popups/popup_manager/popup_manager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "src/adsanalytics/firebase/i_firebase_messaging_popup_request.h"

namespace isle {

namespace {

// Clears a flag however the scope is left: a throwing handler must not leave the queue stuck.
struct ResetOnExit {
  bool& flag;
  ~ResetOnExit() { flag = false; }
};

// A depth and not a flag, because firings nest: a handler of the opened event may close a popup,
// which fires the closed event at depth 2. When that returns the depth is 1, so the outer event
// still counts as firing.
struct CountWhile {
  int& depth;
  explicit CountWhile(int& d) : depth(d) { ++depth; }
  ~CountWhile() { --depth; }
};

}  // namespace

PopupManager::PopupManager(IFirebaseMessagingPopupRequest* messagingPopupRequest) {
  if (messagingPopupRequest == nullptr || !messagingPopupRequest->HasPopupRequest()) return;
  RequestPtr request = messagingPopupRequest->ClaimPopupRequest();
  if (request == nullptr) return;
  auto sequence = std::make_shared<PopupSequence>(true);
  sequence->AddRequest(std::move(request));
  // The request opens here, before anyone can subscribe, so its events reach no listener; whoever
  // attaches later has to read OpenedPopupRequests.
  RequestSequence(sequence);
}

PopupManager::~PopupManager() {
  // Fired first, while the queue and the open list still exist for a listener that reads them.
  ReleasedEvent.Fire();
  // A sequence may outlive the queue in its owner's hands.
  if (_activePopupSequence != nullptr) _activePopupSequence->QueueChangedEvent.Remove(_activeSequenceHandle);
}

void PopupManager::RequestPopup(RequestPtr request, bool inActiveSequence) {
  if (inActiveSequence) {
    RequestInActiveSequence(std::move(request));
  } else {
    RequestSinglePopup(std::move(request));
  }
}

void PopupManager::RequestSinglePopup(RequestPtr request) {
  if (request == nullptr) return;
  RequestInSequence(std::make_shared<PopupSequence>(true), std::move(request));
}

void PopupManager::RequestInActiveSequence(RequestPtr request) {
  RequestInSequence(_activePopupSequence, std::move(request));
}

void PopupManager::RequestInSequence(const std::shared_ptr<PopupSequence>& sequence, RequestPtr request) {
  if (request == nullptr) return;
  if (sequence == nullptr || sequence->IsDisposed()) {
    RequestSinglePopup(std::move(request));
    return;
  }
  // Adding raises the sequence's own event, which opens the request at once when it is active.
  const bool requested = IsSequenceRequested(sequence);
  // Whether it was requested is settled before adding, because adding can run a whole pass in
  // which a handler closes the request and the sequence is disposed; asked afterwards, it would
  // look new and be queued again. RequestInActiveSequence passes the member itself by reference,
  // so `sequence` may also be null or another sequence after this call; it is read again only when
  // it was not yet requested.
  sequence->AddRequest(std::move(request));
  if (!requested) RequestSequence(sequence);
}

void PopupManager::RequestSequence(const std::shared_ptr<PopupSequence>& sequence) {
  if (sequence == nullptr) return;
  // A sequence takes one place at most: requesting it again while it is active or queued only
  // starts a pass.
  if (sequence != _activePopupSequence && !IsQueued(sequence.get())) _popupSequences.push_back(sequence);
  OpenPendingPopups();
}

bool PopupManager::IsSequenceRequested(const std::shared_ptr<PopupSequence>& sequence) const {
  return sequence != nullptr && (sequence == _activePopupSequence || IsQueued(sequence.get()));
}

void PopupManager::OpenPendingPopups() {
  // A nested call may simply return: the running loop asks the active sequence for its next
  // request after each handler, so it finds what was added.
  if (_isEvaluatingSequence) return;
  while (_activePopupSequence != nullptr) {
    {
      // The flag covers only this block. It must be down again before TryOpenNextSequence below,
      // whose own call to OpenPendingPopups would otherwise return without opening anything.
      _isEvaluatingSequence = true;
      ResetOnExit reset{_isEvaluatingSequence};
      // Handlers may end or replace the active sequence; each turn looks at it afresh.
      while (_activePopupSequence != nullptr && _activePopupSequence->HasNextRequest()) {
        RequestPtr request = _activePopupSequence->Pop();
        // Validity is asked when the request's turn comes, not when it is queued. An invalid one
        // is already popped, so it vanishes without an event.
        if (request == nullptr || !request->IsValid()) continue;
        _openedPopupRequests.push_back(request);
        FirePopupOpened(request);
        // A request that a listener closed on opening is not announced as the current one after the
        // close has announced its successor.
        if (IsOpen(request.get())) FireCurrentPopupChanged(request);
      }
    }
    if (_activePopupSequence == nullptr) break;
    // Returning here skips TryOpenNextSequence: a sequence that may not be disposed yet holds back
    // the queue even with nothing open.
    if (!_activePopupSequence->IsDisposable() || !_openedPopupRequests.empty()) return;
    DisposeActiveSequence();
  }
  TryOpenNextSequence();
}

void PopupManager::TryOpenNextSequence() {
  if (_activePopupSequence != nullptr || _popupSequences.empty() || !_openedPopupRequests.empty()) return;
  _activePopupSequence = std::move(_popupSequences.front());
  _popupSequences.pop_front();
  // The handler captures this, so each way of letting go of the active sequence (disposal, view
  // destroyed, destructor) removes it by this handle.
  _activeSequenceHandle = _activePopupSequence->QueueChangedEvent.Add([this] { OnSequenceQueueChanged(); });
  OpenPendingPopups();
}

void PopupManager::DisposeActiveSequence() {
  if (_activePopupSequence == nullptr) return;
  // Unsubscribed before it is marked, so nothing the sequence raises from here on starts a pass
  // for it.
  _activePopupSequence->QueueChangedEvent.Remove(_activeSequenceHandle);
  _activeSequenceHandle = 0;
  _activePopupSequence->SetIsDisposed(true);
  _activePopupSequence.reset();
}

// By value on purpose: callers pass elements of the open list itself, and the erase below would
// change or destroy what a reference points to.
void PopupManager::ClosePopup(RequestPtr request, bool instant) {
  if (request == nullptr) return;
  _previousPopupRequest = request;
  auto open = std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request);
  if (open != _openedPopupRequests.end()) _openedPopupRequests.erase(open);
  FirePopupClosed(request, instant);
  // Also when the closed request was not the top one.
  if (RequestPtr top = TopPopupRequest()) FireCurrentPopupChanged(top);
  // Runs even when the request was not open. With the last popup gone this pass disposes the
  // sequence, if it may be, and opens the next one.
  OpenPendingPopups();
}

void PopupManager::RemovePopupRequest(RequestPtr request, bool instant) {
  if (request == nullptr) return;
  if (IsOpen(request.get())) {
    ClosePopup(std::move(request), instant);
    return;
  }
  // A queued sequence emptied here stays queued; when its turn comes it opens nothing.
  if (_activePopupSequence != nullptr) _activePopupSequence->RemoveRequest(request.get());
  for (const auto& sequence : _popupSequences) sequence->RemoveRequest(request.get());
}

void PopupManager::RemovePopupsWithContext(GameContext context) {
  RemovePopupRequestsWhere(true, [context](const PopupRequest& request) { return request.Context() == context; });
}

void PopupManager::RemovePopupRequestsWhere(bool instant, const Predicate& matches) {
  // The waiting requests go first. Closing an open popup can activate the next sequence at once,
  // and a match still in it would open just to be removed.
  for (const auto& sequence : _popupSequences) sequence->RemoveRequestsWhere(matches);
  std::erase_if(_popupSequences,
                [](const std::shared_ptr<PopupSequence>& sequence) { return sequence->IsDisposable(); });
  CloseOpenPopupsWhere(instant, matches);
}

void PopupManager::CloseOpenPopupsWhere(bool instant, const Predicate& matches) {
  // Collected before closing, since ClosePopup erases from the open list and may open further
  // popups. Those are not in the copy, so they stay open even if they match.
  std::vector<RequestPtr> closing;
  std::copy_if(_openedPopupRequests.begin(), _openedPopupRequests.end(), std::back_inserter(closing),
               [&matches](const RequestPtr& request) { return matches(*request); });
  for (RequestPtr& request : closing) ClosePopup(std::move(request), instant);
}

void PopupManager::CloseAllPopups(bool instant) {
  // Cleared before closing, or the last close would bring up the next waiting sequence.
  _popupSequences.clear();
  CloseAllOpenPopups(instant);
}

void PopupManager::CloseAllOpenPopups(bool instant) {
  std::vector<RequestPtr> closing = _openedPopupRequests;
  for (RequestPtr& request : closing) ClosePopup(std::move(request), instant);
}

void PopupManager::CloseAllPopupsOnTopOf(const RequestPtr& request, bool instant) {
  auto at = std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request);
  if (request == nullptr || at == _openedPopupRequests.end()) return;
  // The iterator is used up before the first close invalidates it. With A, B, C, D open and B
  // given, this copies C and D.
  std::vector<RequestPtr> closing(std::next(at), _openedPopupRequests.end());
  for (RequestPtr& above : closing) ClosePopup(std::move(above), instant);
}

void PopupManager::CloseAllPopupsBelow(const RequestPtr& request, bool instant) {
  auto at = std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request);
  if (request == nullptr || at == _openedPopupRequests.end()) return;
  std::vector<RequestPtr> closing(_openedPopupRequests.begin(), at);
  for (RequestPtr& below : closing) ClosePopup(std::move(below), instant);
}

bool PopupManager::IsPopupRequested(const RequestPtr& request) const {
  if (request == nullptr) return false;
  if (IsOpen(request.get())) return true;
  if (_activePopupSequence != nullptr && _activePopupSequence->Contains(request.get())) return true;
  return std::any_of(_popupSequences.begin(), _popupSequences.end(), [&request](const auto& sequence) {
    return sequence->Contains(request.get());
  });
}

bool PopupManager::IsPopupRequestedWhere(const Predicate& matches) const {
  if (std::any_of(_openedPopupRequests.begin(), _openedPopupRequests.end(),
                  [&matches](const RequestPtr& request) { return matches(*request); })) {
    return true;
  }
  if (_activePopupSequence != nullptr && _activePopupSequence->AnyPending(matches)) return true;
  return std::any_of(_popupSequences.begin(), _popupSequences.end(),
                     [&matches](const auto& sequence) { return sequence->AnyPending(matches); });
}

void PopupManager::ReportPopupCannotBeShown(const RequestPtr& request) {
  if (request == nullptr) return;
  _unshowablePopupRequests.push_back(request);
  if (_firingDepth == 0) CloseUnshowablePopups();
}

void PopupManager::CloseUnshowablePopups() {
  while (!_unshowablePopupRequests.empty()) {
    // Taken off the list before closing, because ClosePopup fires events and can enter this method
    // again; each report is handled once. A request that a listener has closed meanwhile is
    // skipped, so its close is not announced twice.
    RequestPtr request = std::move(_unshowablePopupRequests.front());
    _unshowablePopupRequests.erase(_unshowablePopupRequests.begin());
    if (IsOpen(request.get())) ClosePopup(std::move(request), true);
  }
}

void PopupManager::OnViewDestroyed() {
  // Also holds when a handler calls this during a pass: the loop finds no active sequence, leaves,
  // and has nothing queued to go on with.
  _popupSequences.clear();
  _openedPopupRequests.clear();
  _unshowablePopupRequests.clear();
  // Forgotten, not disposed: its owner may still add to it, and the request then starts it afresh.
  if (_activePopupSequence != nullptr) _activePopupSequence->QueueChangedEvent.Remove(_activeSequenceHandle);
  _activeSequenceHandle = 0;
  _activePopupSequence.reset();
}

PopupManager::RequestPtr PopupManager::TopPopupRequest() const {
  return _openedPopupRequests.empty() ? nullptr : _openedPopupRequests.back();
}

bool PopupManager::IsOpen(const PopupRequest* request) const {
  return std::any_of(_openedPopupRequests.begin(), _openedPopupRequests.end(),
                     [request](const RequestPtr& open) { return open.get() == request; });
}

bool PopupManager::IsQueued(const PopupSequence* sequence) const {
  return std::any_of(_popupSequences.begin(), _popupSequences.end(),
                     [sequence](const std::shared_ptr<PopupSequence>& queued) { return queued.get() == sequence; });
}

void PopupManager::FireCurrentPopupChanged(const RequestPtr& request) {
  {
    // The inner scope ends the count before the check below. Checked inside it, the depth would be
    // at least 1 and the reported requests would stay open.
    CountWhile firing(_firingDepth);
    CurrentPopupChangedEvent.Fire(request);
  }
  if (_firingDepth == 0) CloseUnshowablePopups();
}

void PopupManager::FirePopupOpened(const RequestPtr& request) {
  {
    CountWhile firing(_firingDepth);
    PopupOpenedEvent.Fire(request);
  }
  if (_firingDepth == 0) CloseUnshowablePopups();
}

void PopupManager::FirePopupClosed(const RequestPtr& request, bool instant) {
  {
    CountWhile firing(_firingDepth);
    PopupClosedEvent.Fire(request, instant);
  }
  if (_firingDepth == 0) CloseUnshowablePopups();
}

}  // namespace isle
