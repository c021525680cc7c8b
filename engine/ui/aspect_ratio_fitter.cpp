/*
 * Resizes its own rectangle during layout so that width over height matches the stored ratio.
 * Setters and the behaviour's callbacks all go through SetDirty, which queues a layout rebuild;
 * the two layout calls then do the sizing, each acting only in the modes that belong to it.
 */
#include "engine/ui/aspect_ratio_fitter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
  if (mode == _aspectMode) return;
  _aspectMode = mode;
  SetDirty();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  if (!(std::isfinite(ratio) && ratio > 0)) {
    Log::ErrorFormat("AspectRatioFitter '{0}': the aspect ratio must be positive, got {1}", name(), ratio);
    return;
  }
  if (ratio == _aspectRatio) return;
  _aspectRatio = ratio;
  SetDirty();
}

void AspectRatioFitter::SetLayoutHorizontal() {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  switch (_aspectMode) {
    case AspectMode::HeightControlsWidth:
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * _aspectRatio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      const RectTransform* parent = rect->parentRect();
      if (parent == nullptr) break;
      const Rect p = parent->rect();
      Vector2 size{p.width, p.height};
      const bool parentWider = p.height > 0 && p.width / p.height > _aspectRatio;
      // With a ratio of 1 in a 200 by 100 parent, parentWider is true: fitting takes the height
      // and gives 100 by 100, enveloping takes the width and gives 200 by 200.
      if (parentWider == (_aspectMode == AspectMode::FitInParent)) {
        size.x = p.height * _aspectRatio;
      } else {
        size.y = p.width / _aspectRatio;
      }
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetAnchoredPosition({0, 0});
      // With anchors stretched to the parent's corners, the size delta is the difference from the
      // parent's size, so 100 in a parent 200 wide is -100.
      rect->SetSizeDelta({size.x - p.width, size.y - p.height});
      break;
    }
    default:
      break;
  }
}

void AspectRatioFitter::SetLayoutVertical() {
  RectTransform* rect = rectTransform();
  if (rect != nullptr && _aspectMode == AspectMode::WidthControlsHeight) {
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / _aspectRatio);
  }
}

void AspectRatioFitter::SetDirty() {
  // Sizing the rectangle during layout can report a dimension change back here; ignoring it then
  // keeps the fitter from queuing itself again.
  if (gameObject() == nullptr || CanvasUpdateRegistry::IsRebuildingLayout()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
