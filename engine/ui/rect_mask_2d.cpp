/*
 * Computes the padded clipping area and tests ray casts against it in local space, edges included;
 * a disabled mask lets every point through.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

Rect RectMask2D::clipRect() const {
  const RectTransform* rect = rectTransform();
  if (rect == nullptr) return {};
  const Rect r = rect->rect();
  // A rectangle of 100 by 60 at (-50, -30) with padding 5, 5, 10, 10 gives 85 by 45 at (-45, -25).
  return {r.x + _padding.x, r.y + _padding.y, r.width - _padding.x - _padding.z, r.height - _padding.y - _padding.w};
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera);
  if (!local) return false;
  const Rect r = clipRect();
  return local->x >= r.x && local->x <= r.xMax() && local->y >= r.y && local->y <= r.yMax();
}

}  // namespace engine
