/*
 * Turns safe-area insets into edge offsets or padding. On enable a listener subscribes to the
 * safe-area event and to its root canvas's size event; both lead to UpdateSafeArea, which hands
 * freshly converted insets to the ApplySafeArea override. The overrides compute from the
 * configured values and not from the last result, so repeated calls do not add up. Configure only
 * stores its values, so they take effect at the next enable, toggle or event.
 */
#include "src/gui/safe_area/safe_area_listener.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "src/foundations/geometry/layout_rect_extensions.h"
#include "src/foundations/geometry/scene_object_extensions.h"
#include "src/gui/recycler/recycler_scroll_rect_base.h"
#include "src/gui/safe_area/safe_area_manager.h"
#include "src/gui/safe_area/safe_area_rect.h"

namespace isle {

namespace {
// An inset of 60 over a margin of 40 gives 20; an inset of 30 gives 0 and not -10, so an edge is
// never pushed outward.
int Beyond(bool enabled, int inset, int margin) { return enabled ? std::max(inset - margin, 0) : 0; }
}  // namespace

void SafeAreaListener::Toggle(bool isActive) {
  _isActive = isActive;
  UpdateSafeArea();
}

void SafeAreaListener::OnEnabled() {
  // Drops any earlier subscription, so enabling again cannot leave two handlers behind.
  Unsubscribe();
  _safeAreaHandle = SafeAreaManager::SafeAreaChangedEvent().Add([this] { UpdateSafeArea(); });
  if (RootCanvas* canvas = rootCanvas()) {
    _subscribedCanvas = canvas;
    _sizeHandle = canvas->SizeChangedEvent.Add([this] { UpdateSafeArea(); });
  } else {
    // With no canvas to convert for, the listener turns inactive; the update below then logs the
    // error and applies nothing.
    _isActive = false;
  }
  UpdateSafeArea();
}

void SafeAreaListener::OnDisabled() { Unsubscribe(); }

void SafeAreaListener::OnDestroy() { Unsubscribe(); }

// Both OnDisabled and OnDestroy come here; the zeroed handles and cleared canvas make a second
// call do nothing.
void SafeAreaListener::Unsubscribe() {
  if (_safeAreaHandle != 0) SafeAreaManager::SafeAreaChangedEvent().Remove(_safeAreaHandle);
  _safeAreaHandle = 0;
  if (RootCanvas* canvas = _subscribedCanvas.get(); canvas != nullptr && _sizeHandle != 0) {
    canvas->SizeChangedEvent.Remove(_sizeHandle);
  }
  _subscribedCanvas = nullptr;
  _sizeHandle = 0;
}

void SafeAreaListener::UpdateSafeArea() {
  RootCanvas* canvas = rootCanvas();
  if (canvas == nullptr) {
    engine::Log::ErrorFormat("The parents of SafeAreaListener do not have a RootCanvas component: {0}",
                             SceneObjectExtensions::GetHierarchyName(gameObject()));
    return;
  }
  // An inactive listener still applies, with zero insets, which undoes what it applied while
  // active.
  ApplySafeArea(_isActive ? SafeAreaManager::GetAdjustedSafeAreaOffsets(canvas->canvasSize()) : engine::RectOffset{});
}

void SafeAreaOffset::ApplySafeArea(const engine::RectOffset& insets) {
  if (_rect == nullptr) return;
  // With a padding of 10 and an inset of 30, adding gives 40 and subtracting gives -20, past the
  // parent's edge.
  const int sign = _addSafeAreaToPadding ? 1 : -1;
  const RectOffsetFloat offsets{
      static_cast<float>(_padding.left + (_sides.left ? sign * insets.left : 0)),
      static_cast<float>(_padding.right + (_sides.right ? sign * insets.right : 0)),
      static_cast<float>(_padding.top + (_sides.top ? sign * insets.top : 0)),
      static_cast<float>(_padding.bottom + (_sides.bottom ? sign * insets.bottom : 0)),
  };
  LayoutRectExtensions::SetOffsets(*_rect, offsets);
}

void SafeAreaRect::ApplySafeArea(const engine::RectOffset& insets) {
  // Recorded before the null check, so readers of the margins get current values even when no
  // rectangle is set.
  _adjustedMargins = {static_cast<float>(Beyond(_horizontal, insets.left, _leftMargin)),
                      static_cast<float>(Beyond(_horizontal, insets.right, _rightMargin)),
                      static_cast<float>(Beyond(_vertical, insets.top, _topMargin)),
                      static_cast<float>(Beyond(_vertical, insets.bottom, _bottomMargin))};
  if (_rect == nullptr) return;
  LayoutRectExtensions::SetOffsets(
      *_rect, RectOffsetFloat{_adjustedMargins.left, _adjustedMargins.right, _adjustedMargins.top, _adjustedMargins.bottom});
}

void SafeAreaSpacing::ApplySafeArea(const engine::RectOffset& insets) {
  if (_layoutGroup == nullptr) return;
  // Works on a copy; adding to _padding itself would make it grow with every update.
  engine::RectOffset padding = _padding;
  if (_sides.left) padding.left += insets.left;
  if (_sides.right) padding.right += insets.right;
  if (_sides.top) padding.top += insets.top;
  if (_sides.bottom) padding.bottom += insets.bottom;
  _layoutGroup->SetPadding(padding);
}

void RecyclerScrollRectSafeAreaHandler::ToggleLeft(bool enable) {
  _left.enabled = enable;
  UpdateSafeArea();
}
void RecyclerScrollRectSafeAreaHandler::ToggleRight(bool enable) {
  _right.enabled = enable;
  UpdateSafeArea();
}
void RecyclerScrollRectSafeAreaHandler::ToggleTop(bool enable) {
  _top.enabled = enable;
  UpdateSafeArea();
}
void RecyclerScrollRectSafeAreaHandler::ToggleBottom(bool enable) {
  _bottom.enabled = enable;
  UpdateSafeArea();
}

void RecyclerScrollRectSafeAreaHandler::ApplySafeArea(const engine::RectOffset& insets) {
  if (_recyclerScrollRect == nullptr) return;
  // All four sides are passed each time, so toggling one edge recomputes the others from their
  // kept margins.
  _recyclerScrollRect->UpdateDynamicPadding({Beyond(_left.enabled, insets.left, _left.margin),
                                             Beyond(_right.enabled, insets.right, _right.margin),
                                             Beyond(_top.enabled, insets.top, _top.margin),
                                             Beyond(_bottom.enabled, insets.bottom, _bottom.margin)});
}

}  // namespace isle
