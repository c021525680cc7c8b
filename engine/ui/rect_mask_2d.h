// Clips the graphics below it to its rectangle (shrunk by the padding), and lets ray casts reach
// them only inside it.
#pragma once

#include "engine/render/rect.h"
#include "engine/render/vector4.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  // Left, bottom, right, top, in local units; positive values shrink the area.
  Vector4 padding() const { return _padding; }
  void SetPadding(Vector4 padding) { _padding = padding; }

  // The clipping area in local space.
  Rect clipRect() const;
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

 private:
  Vector4 _padding;
};

}  // namespace engine
