#include "src/services/rating_requester/rating_requester_view.h"

#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/rating_requester/rating_requester.h"

namespace isle {

void RatingRequesterView::Initialize(RatingRequester& ratingRequester, PopupManager& popupManager) {
  Unsubscribe();
  _ratingRequester = &ratingRequester;
  _popupManager = &popupManager;
  _popupClosedHandle =
      popupManager.PopupClosedEvent.Add([this](const PopupManager::RequestPtr&, bool) { TryRequestRating(); });
  _qualifiedHandle = ratingRequester.QualifiedForRatingChangedEvent.Add([this] { TryRequestRating(); });
  // The game and its popup queue go together; the view lets go of both then.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] { Unsubscribe(); });
  TryRequestRating();
}

void RatingRequesterView::TryRequestRating() {
  if (_ratingRequester == nullptr || _popupManager == nullptr) return;
  if (_popupManager->IsShowingPopup()) return;
  if (_ratingRequester->CanRequestPopup()) _ratingRequester->RequestRating();
}

void RatingRequesterView::OnDestroy() { Unsubscribe(); }

void RatingRequesterView::Unsubscribe() {
  if (_popupManager != nullptr) {
    _popupManager->PopupClosedEvent.Remove(_popupClosedHandle);
    _popupManager->ReleasedEvent.Remove(_releasedHandle);
  }
  if (_ratingRequester != nullptr) _ratingRequester->QualifiedForRatingChangedEvent.Remove(_qualifiedHandle);
  _popupManager = nullptr;
  _ratingRequester = nullptr;
}

}  // namespace isle
