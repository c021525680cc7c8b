// What an orthographic camera sees: the world point at the centre, half the visible height in
// world units, and the part of the target it draws into (normalised, from the bottom-left).
// Screen points are pixels from the target's bottom-left corner, y up.
#pragma once

#include "engine/render/affine2d.h"
#include "engine/base/vector.h"
#include "engine/render/rect.h"

namespace engine {

struct OrthographicView {
  Vector2 position;
  float orthographicSize = 5;
  Rect viewport{0, 0, 1, 1};

  Rect PixelRect(Vector2 targetSize) const;
  float PixelsPerUnit(Vector2 targetSize) const;
  Vector2 WorldToScreenPoint(Vector2 world, Vector2 targetSize) const;
  Vector2 ScreenToWorldPoint(Vector2 screen, Vector2 targetSize) const;
  // World to pixels from the target's top-left corner, y down: what SDL draws in.
  Affine2D WorldToTargetMatrix(Vector2 targetSize) const;
};

}  // namespace engine
