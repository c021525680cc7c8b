/*
 * Changes one component of a compound property by reading the whole value, replacing that part and
 * writing the whole back. Nothing is cached between calls, so each write starts from what the
 * object holds at that moment. Tracks that drive different axes of one object can therefore run
 * side by side without undoing each other's work. The tracks pass in values that are already
 * blended, and nothing here clamps them.
 */
#include "src/foundations/tweener/tweening_extensions.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/shadow.h"

namespace isle::tweening {

// Works in world space, as do the Y and Z versions. A transform at (1, 2, 3) given x = 5 ends at
// (5, 2, 3).
void Extensions::UpdatePositionX(engine::Transform& transform, float x) {
  engine::Vector3 p = transform.position();
  p.x = x;
  transform.SetPosition(p);
}
void Extensions::UpdatePositionY(engine::Transform& transform, float y) {
  engine::Vector3 p = transform.position();
  p.y = y;
  transform.SetPosition(p);
}
void Extensions::UpdatePositionZ(engine::Transform& transform, float z) {
  engine::Vector3 p = transform.position();
  p.z = z;
  transform.SetPosition(p);
}
// Unlike UpdatePositionX, this reads and writes the local position, so the value is relative to
// the parent.
void Extensions::UpdateLocalPositionX(engine::Transform& transform, float x) {
  engine::Vector3 p = transform.localPosition();
  p.x = x;
  transform.SetLocalPosition(p);
}
void Extensions::UpdateLocalPositionY(engine::Transform& transform, float y) {
  engine::Vector3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}
void Extensions::UpdateLocalScaleX(engine::Transform& transform, float x) {
  engine::Vector3 s = transform.localScale();
  s.x = x;
  transform.SetLocalScale(s);
}
void Extensions::UpdateLocalScaleY(engine::Transform& transform, float y) {
  engine::Vector3 s = transform.localScale();
  s.y = y;
  transform.SetLocalScale(s);
}
void Extensions::UpdateLocalScaleZ(engine::Transform& transform, float z) {
  engine::Vector3 s = transform.localScale();
  s.z = z;
  transform.SetLocalScale(s);
}
// The other two angles are written back exactly as localEulerAngles() reports them at this call.
void Extensions::UpdateLocalEulerAnglesX(engine::Transform& transform, float x) {
  engine::Vector3 e = transform.localEulerAngles();
  e.x = x;
  transform.SetLocalEulerAngles(e);
}
void Extensions::UpdateLocalEulerAnglesY(engine::Transform& transform, float y) {
  engine::Vector3 e = transform.localEulerAngles();
  e.y = y;
  transform.SetLocalEulerAngles(e);
}
void Extensions::UpdateLocalEulerAnglesZ(engine::Transform& transform, float z) {
  engine::Vector3 e = transform.localEulerAngles();
  e.z = z;
  transform.SetLocalEulerAngles(e);
}
// Red, green and blue are taken from the present colour, so a tint changed between two samples
// survives a running fade.
void Extensions::UpdateColorAlpha(engine::SpriteRenderer& renderer, float alpha) {
  renderer.SetColor(WithAlpha(renderer.color(), alpha));
}

void Extensions::UpdateColorAlpha(engine::Graphic& graphic, float alpha) {
  graphic.SetColor(WithAlpha(graphic.color(), alpha));
}
// Changes the effect's own colour; the colour of the graphic that carries the effect is not
// touched.
void Extensions::UpdateColorAlpha(engine::Shadow& effect, float alpha) {
  effect.SetEffectColor(WithAlpha(effect.effectColor(), alpha));
}
void Extensions::UpdateAnchoredPositionX(engine::RectTransform& rect, float x) {
  engine::Vector2 p = rect.anchoredPosition();
  p.x = x;
  rect.SetAnchoredPosition(p);
}
void Extensions::UpdateAnchoredPositionY(engine::RectTransform& rect, float y) {
  engine::Vector2 p = rect.anchoredPosition();
  p.y = y;
  rect.SetAnchoredPosition(p);
}
// The anchored position has only x and y, so z goes through the transform's local position. Its x
// and y are read and written back along with it.
void Extensions::UpdateAnchoredPositionZ(engine::RectTransform& rect, float z) {
  engine::Transform& transform = *rect.transform();
  engine::Vector3 p = transform.localPosition();
  p.z = z;
  transform.SetLocalPosition(p);
}
void Extensions::UpdateSizeDeltaX(engine::RectTransform& rect, float x) {
  engine::Vector2 size = rect.sizeDelta();
  size.x = x;
  rect.SetSizeDelta(size);
}
void Extensions::UpdateSizeDeltaY(engine::RectTransform& rect, float y) {
  engine::Vector2 size = rect.sizeDelta();
  size.y = y;
  rect.SetSizeDelta(size);
}

}  // namespace isle::tweening
