/*
 * Turns a width-to-height ratio into sizes during the two layout passes. The horizontal pass
 * handles the modes that set the width or both sides, and the vertical pass derives height from
 * width.
 */
#include "engine/ui/ratio_fitter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_update_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void RatioFitter::SetFitMode(FitMode mode) {
  if (mode == _fitMode) return;
  _fitMode = mode;
  SetDirty();
}

void RatioFitter::SetRatio(float ratio) {
  // Written as a negated test so that NaN is refused too; the ratio is used as a divisor below.
  if (!(std::isfinite(ratio) && ratio > 0)) {
    Log::ErrorFormat("RatioFitter '{0}': the ratio of width over height must be positive, got {1}", name(), ratio);
    return;
  }
  if (ratio == _ratio) return;
  _ratio = ratio;
  SetDirty();
}

void RatioFitter::SetLayoutHorizontal() {
  RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  switch (_fitMode) {
    case FitMode::HeightControlsWidth:
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * _ratio);
      break;
    case FitMode::FitInParent:
    case FitMode::EnvelopeParent: {
      const RectTransform* parent = rect->parentRect();
      if (parent == nullptr) break;
      const Rect p = parent->rect();
      Vector2 size{p.width, p.height};
      const bool parentWider = p.height > 0 && p.width / p.height > _ratio;
      // For a 200 by 100 parent and ratio 1, fitting takes the height and gives 100 by 100, while
      // enveloping takes the width and gives 200 by 200.
      if (parentWider == (_fitMode == FitMode::FitInParent)) {
        size.x = p.height * _ratio;
      } else {
        size.y = p.width / _ratio;
      }
      rect->SetAnchors({0, 0}, {1, 1});
      rect->SetAnchoredPosition({0, 0});
      // With anchors stretched over the parent, the size delta is the difference from the parent's
      // size: -100 and 0 in the fitted case.
      rect->SetSizeDelta({size.x - p.width, size.y - p.height});
      break;
    }
    default:
      break;
  }
}

void RatioFitter::SetLayoutVertical() {
  RectTransform* rect = rectTransform();
  if (rect != nullptr && _fitMode == FitMode::WidthControlsHeight) {
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->rect().width / _ratio);
  }
}

void RatioFitter::SetDirty() {
  // Dimension changes also arrive here, so those caused during a layout rebuild must not request
  // another.
  if (gameObject() == nullptr || CanvasUpdateRegistry::IsRebuildingLayout()) return;
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
