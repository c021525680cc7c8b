/*
 * Resizes a rectangle along each axis to the minimum or preferred size LayoutUtility reports, and
 * asks for a layout rebuild when a fit mode changes.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == _horizontalFit) return;
  _horizontalFit = mode;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == _verticalFit) return;
  _verticalFit = mode;
  SetDirty();
}

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? _horizontalFit : _verticalFit;
  RectTransform* rect = rectTransform();
  // An unconstrained axis keeps the size it has.
  if (mode == FitMode::Unconstrained || rect == nullptr) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                              : LayoutUtility::GetPreferredSize(rect, axis);
  rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty() {
  // Fit changes the very rectangle whose size changes call SetDirty, so requests made during
  // layout are dropped; otherwise each fit could ask for another one.
  if (gameObject() == nullptr || CanvasUpdateRegistry::IsRebuildingLayout()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
