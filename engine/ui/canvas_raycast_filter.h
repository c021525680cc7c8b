// Implemented by components that can refuse a ray cast at a screen point for the graphics on their
// object and below it: canvas groups that do not block ray casts, masks outside their area.
#pragma once

#include "engine/base/vector.h"

namespace engine {

class Camera;

class ICanvasRaycastFilter {
 public:
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;

 protected:
  ~ICanvasRaycastFilter() = default;
};

}  // namespace engine
