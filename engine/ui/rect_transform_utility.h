// Conversions between screen points (pixels from the bottom-left) and interface rectangles. A null
// camera means screen pixels are world units, as on an overlay canvas.
#pragma once

#include <optional>

#include "engine/base/vector.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The world point under the screen point, on the rectangle's plane.
  static std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  // The same in the rectangle's local space (the pivot at the origin).
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                                   const Camera* camera);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
};

}  // namespace engine
