/*
 * Turns screen points into points on an interface rectangle, and world points back into screen
 * points. The conversions build on each other: the hit test asks for a local point, which is made
 * from the world point, so an empty result from a null rectangle or a non-finite point passes up
 * the chain and ends as a miss.
 */
#include "engine/ui/rect_transform_utility.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace engine {

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  if (rect == nullptr || !std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return std::nullopt;
  // The Transform is read directly below, so it must first catch up with any change to a parent's
  // rectangle.
  rect->Refresh();
  const float z = rect->transform()->position().z;
  if (camera == nullptr) return Vector3{screenPoint.x, screenPoint.y, z};
  const Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  // The camera supplies only x and y; the depth is the rectangle's own.
  return Vector3{world.x, world.y, z};
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                                                Vector2 screenPoint,
                                                                                const Camera* camera) {
  const std::optional<Vector3> world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  const Vector3 local = rect->transform()->InverseTransformPoint(*world);
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;  // a rectangle scaled to nothing
  return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
  const std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  if (!local) return false;
  // A null rectangle has already returned above, because it yields no local point.
  const Rect r = rect->rect();
  // All four edges count as inside: with x from -50 to 50, a point at exactly 50 is a hit.
  return local->x >= r.x && local->x <= r.xMax() && local->y >= r.y && local->y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
  if (camera == nullptr) return {worldPoint.x, worldPoint.y};
  const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

}  // namespace engine
