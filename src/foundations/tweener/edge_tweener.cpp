/*
 * Works out where an x and a y track start from stored offsets and the current safe-area margins.
 * The setters only store their values; the tracks change when UpdateTweenerTrack next runs, on
 * enabling or on a safe-area event. Each run begins from the stored offset, not the track's
 * present start, so repeated runs do not add up.
 */
#include "src/foundations/tweener/edge_tweener.h"

#include "src/foundations/tweener/ui_tweener_tracks.h"
#include "src/gui/safe_area/safe_area_manager.h"
#include "src/gui/safe_area/safe_area_rect.h"

namespace isle {

void EdgeTweener::SetSafeArea(SafeAreaRect* safeArea) { _safeArea = safeArea; }

void EdgeTweener::SetHorizontal(HorizontalType type, float offset, AnchoredPositionXTweenerTrack* track) {
  _horizontalType = type;
  _horizontalOffset = offset;
  _xTweenerTrack = track;
}

void EdgeTweener::SetVertical(VerticalType type, float offset, AnchoredPositionYTweenerTrack* track) {
  _verticalType = type;
  _verticalOffset = offset;
  _yTweenerTrack = track;
}

void EdgeTweener::UpdateTweenerTrack() {
  const SafeAreaRect* safeArea = _safeArea.get();
  // Without a safe area the tracks keep the start they have.
  if (safeArea == nullptr) return;
  const SafeAreaMargins margins = safeArea->AdjustedSafeAreaMargins();
  if (AnchoredPositionXTweenerTrack* x = _xTweenerTrack.get()) {
    // An offset of -100 with a left margin of 40 starts the track at -140.
    if (_horizontalType == HorizontalType::Left) x->SetFrom(_horizontalOffset - margins.left);
    if (_horizontalType == HorizontalType::Right) x->SetFrom(_horizontalOffset + margins.right);
  }
  // The vertical kinds take the margin of the opposite edge.
  if (AnchoredPositionYTweenerTrack* y = _yTweenerTrack.get()) {
    if (_verticalType == VerticalType::Top) y->SetFrom(_verticalOffset - margins.bottom);
    if (_verticalType == VerticalType::Bottom) y->SetFrom(_verticalOffset + margins.top);
  }
}

void EdgeTweener::OnEnable() {
  UpdateTweenerTrack();
  // A nonzero handle means already subscribed, so enabling again adds no second handler.
  if (_handle == 0) _handle = SafeAreaManager::SafeAreaChangedEvent().Add([this] { UpdateTweenerTrack(); });
}

void EdgeTweener::Unsubscribe() {
  // The handler captures this, so it must be removed before the component goes. Clearing the
  // handle makes a second call harmless.
  if (_handle != 0) SafeAreaManager::SafeAreaChangedEvent().Remove(_handle);
  _handle = 0;
}

void EdgeTweener::OnDisable() { Unsubscribe(); }
void EdgeTweener::OnDestroy() { Unsubscribe(); }

}  // namespace isle
