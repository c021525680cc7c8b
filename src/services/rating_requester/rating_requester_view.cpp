/*
 * Tries again to ask for a rating whenever an event suggests that the screen has become free. The
 * view checks what the requester does not know, namely open popups and the world map, and leaves
 * the other rules to CanRequestPopup. Subscriptions last from Initialize until the popup manager
 * is released or the component destroyed, whichever comes first.
 */
#include "src/services/rating_requester/rating_requester_view.h"

#include "src/backend/world_map/world_map_view.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/rating_requester/rating_requester.h"

namespace isle {

void RatingRequesterView::Initialize(RatingRequester& ratingRequester, PopupManager& popupManager,
                                     WorldMapView* worldMapView) {
  // Drops the subscriptions of an earlier call before their handles are overwritten; otherwise
  // they could no longer be removed.
  Unsubscribe();
  _ratingRequester = &ratingRequester;
  _popupManager = &popupManager;
  _worldMapView = worldMapView;
  _popupClosedHandle =
      popupManager.PopupClosedEvent.Add([this](const PopupManager::RequestPtr&, bool) { TryRequestRating(); });
  _qualifiedHandle = ratingRequester.QualifiedForRatingChangedEvent.Add([this] { TryRequestRating(); });
  if (worldMapView != nullptr) {
    _worldMapVisibilityHandle = worldMapView->VisibilityChangedEvent.Add([this](bool) { TryRequestRating(); });
    _worldMapAnimationHandle = worldMapView->AnimationPlayingChangedEvent.Add([this](bool) { TryRequestRating(); });
  }
  // The game and its popup queue go together; the view lets go of both then.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] { Unsubscribe(); });
  // A player may already be qualified from storage, and then no event would announce it.
  TryRequestRating();
}

bool RatingRequesterView::WorldMapInTheWay() const {
  const WorldMapView* map = _worldMapView.get();
  return map != nullptr && (map->IsLoading() || map->IsVisible() || map->IsPlayingAnimation());
}

void RatingRequesterView::TryRequestRating() {
  if (_ratingRequester == nullptr || _popupManager == nullptr) return;
  if (_popupManager->IsShowingPopup()) return;
  if (WorldMapInTheWay()) return;
  if (_ratingRequester->CanRequestPopup()) _ratingRequester->RequestRating();
}

void RatingRequesterView::OnDestroy() { Unsubscribe(); }

void RatingRequesterView::Unsubscribe() {
  if (_popupManager != nullptr) {
    _popupManager->PopupClosedEvent.Remove(_popupClosedHandle);
    _popupManager->ReleasedEvent.Remove(_releasedHandle);
  }
  if (_ratingRequester != nullptr) _ratingRequester->QualifiedForRatingChangedEvent.Remove(_qualifiedHandle);
  if (WorldMapView* map = _worldMapView.get()) {
    map->VisibilityChangedEvent.Remove(_worldMapVisibilityHandle);
    map->AnimationPlayingChangedEvent.Remove(_worldMapAnimationHandle);
  }
  // With the pointers cleared, a second Unsubscribe does nothing and a late TryRequestRating
  // returns at once.
  _popupManager = nullptr;
  _ratingRequester = nullptr;
  _worldMapView = nullptr;
}

}  // namespace isle
