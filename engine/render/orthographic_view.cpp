/*
 * Maps between world units and target pixels with one uniform scale, taken from the viewport's
 * pixel height, around the viewport's centre. The point conversions and the matrix share PixelRect
 * and PixelsPerUnit, so they agree.
 */
#include "engine/render/orthographic_view.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kTiny = 1e-6f;
}

Rect OrthographicView::PixelRect(Vector2 targetSize) const {
  return {viewport.x * targetSize.x, viewport.y * targetSize.y, viewport.width * targetSize.x,
          viewport.height * targetSize.y};
}

float OrthographicView::PixelsPerUnit(Vector2 targetSize) const {
  // A non-finite size counts as 1 and a negative one by its magnitude; kTiny keeps the divisions
  // away from zero. A 720 pixel high viewport with size 5 gives 720 / 10 = 72 pixels per unit.
  const float size = std::isfinite(orthographicSize) ? std::max(std::fabs(orthographicSize), kTiny) : 1.0f;
  return std::max(PixelRect(targetSize).height, kTiny) / (2 * size);
}

Vector2 OrthographicView::WorldToScreenPoint(Vector2 world, Vector2 targetSize) const {
  const Rect pixels = PixelRect(targetSize);
  const float k = PixelsPerUnit(targetSize);
  const Vector2 c = pixels.center();
  return {c.x + (world.x - position.x) * k, c.y + (world.y - position.y) * k};
}

Vector2 OrthographicView::ScreenToWorldPoint(Vector2 screen, Vector2 targetSize) const {
  const Rect pixels = PixelRect(targetSize);
  const float k = PixelsPerUnit(targetSize);
  const Vector2 c = pixels.center();
  return {position.x + (screen.x - c.x) / k, position.y + (screen.y - c.y) / k};
}

Affine2D OrthographicView::WorldToTargetMatrix(Vector2 targetSize) const {
  const Rect pixels = PixelRect(targetSize);
  const float k = PixelsPerUnit(targetSize);
  const Vector2 c = pixels.center();
  const float cy = targetSize.y - c.y;  // the centre measured from the top
  // The negative y scale turns y downwards: with cy 360, k 72 and position.y 0, world y 1 lands at
  // 288.
  return {k, 0, 0, -k, c.x - position.x * k, cy + position.y * k};
}

}  // namespace engine
