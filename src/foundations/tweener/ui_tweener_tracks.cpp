/*
 * Turns curve values into property writes for interface components. A reset or first
 * initialization reaches ResetDynamicFromValue when the start is dynamic, which stores the present
 * value without writing to the component; otherwise it applies the curve's value at 0. Each later
 * sample calls UpdateComponentValue, which blends the start and end and writes the result. These
 * methods dereference the component and any target rectangles without checking them, so
 * IsTargetAlive has to be true before they are called.
 */
#include "src/foundations/tweener/ui_tweener_tracks.h"

#include "engine/core/game_object.h"
#include "src/foundations/tweener/renderer_tweener_tracks.h"
#include "src/foundations/tweener/transform_tweener_tracks.h"
#include "src/foundations/tweener/tweening_extensions.h"

namespace isle {

namespace {

// The world position of a rectangle as it stands now (in step with its parent's size).
engine::Vector3 WorldPosition(const engine::RectTransform& rect) {
  // Has to come before the read, or the position could still reflect an earlier size of the
  // parent.
  rect.Refresh();
  return rect.transform()->position();
}

}  // namespace

// The blend is not clamped: from 0.2 to 1 with a curve value of 1.25, SetAlpha receives 1.2.
void CanvasGroupAlphaTweenerTrack::UpdateComponentValue(float v) { component()->SetAlpha(Blend(_from, _to, v)); }
void CanvasGroupAlphaTweenerTrack::ResetDynamicFromValue() { _from = component()->alpha(); }

void CanvasGroupInteractableTweenerTrack::UpdateComponentValue(float v) {
  // Turning on waits for the end: from false to true the flag is true only at a curve value of
  // about 1, and an overshoot to 1.1 gives false. Turning off happens at once: from true to false
  // the blend is 1 - v, so the flag drops as soon as v leaves 0. Equal flags give a constant
  // result.
  const bool interactable = ToggleValue(_from, _to, v);
  // Most samples yield the flag that is already set, so the setter is called only on a change.
  if (component()->interactable() != interactable) component()->SetInteractable(interactable);
}
void CanvasGroupInteractableTweenerTrack::ResetDynamicFromValue() { _from = component()->interactable(); }

void ImageAlphaTweenerTrack::UpdateComponentValue(float v) {
  // The cast selects the Graphic overload of UpdateColorAlpha, which keeps the image's other
  // colour channels.
  tweening::Extensions::UpdateColorAlpha(static_cast<engine::Graphic&>(*component()), Blend(_from, _to, v));
}
void ImageAlphaTweenerTrack::ResetDynamicFromValue() { _from = component()->color().a; }

void ImageColorTweenerTrack::UpdateComponentValue(float v) { component()->SetColor(Blend(_from, _to, v)); }
void ImageColorTweenerTrack::ResetDynamicFromValue() { _from = component()->color(); }

void ImageFillTweenerTrack::UpdateComponentValue(float v) { component()->SetFillAmount(Blend(_from, _to, v)); }
void ImageFillTweenerTrack::ResetDynamicFromValue() { _from = component()->fillAmount(); }

void ImageSpriteTweenerTrack::UpdateComponentValue(float v) {
  // Sprites cannot be mixed, so a value of 0.5 leaves the image as it is and a value of 1 swaps in
  // _to. _from is never written to the image: a reset on a curve that begins at 0 keeps the sprite
  // now showing.
  if (ReachesEnd(v)) component()->SetSprite(_to);
}
void ImageSpriteTweenerTrack::ResetDynamicFromValue() { _from = component()->sprite(); }

void LayoutElementPreferredHeightTweenerTrack::UpdateComponentValue(float v) {
  component()->SetPreferredHeight(Blend(_from, _to, v));
}
void LayoutElementPreferredHeightTweenerTrack::ResetDynamicFromValue() { _from = component()->preferredHeight(); }

void LayoutElementPreferredWidthTweenerTrack::UpdateComponentValue(float v) {
  component()->SetPreferredWidth(Blend(_from, _to, v));
}
void LayoutElementPreferredWidthTweenerTrack::ResetDynamicFromValue() { _from = component()->preferredWidth(); }

void OutlineAlphaTweenerTrack::UpdateComponentValue(float v) {
  // The component is already a Shadow, so the right overload is chosen without a cast.
  tweening::Extensions::UpdateColorAlpha(*component(), Blend(_from, _to, v));
}
void OutlineAlphaTweenerTrack::ResetDynamicFromValue() { _from = component()->effectColor().a; }

void OutlineColorTweenerTrack::UpdateComponentValue(float v) { component()->SetEffectColor(Blend(_from, _to, v)); }
void OutlineColorTweenerTrack::ResetDynamicFromValue() { _from = component()->effectColor(); }

void ShadowAlphaTweenerTrack::UpdateComponentValue(float v) {
  tweening::Extensions::UpdateColorAlpha(*component(), Blend(_from, _to, v));
}
void ShadowAlphaTweenerTrack::ResetDynamicFromValue() { _from = component()->effectColor().a; }

void ShadowColorTweenerTrack::UpdateComponentValue(float v) { component()->SetEffectColor(Blend(_from, _to, v)); }
void ShadowColorTweenerTrack::ResetDynamicFromValue() { _from = component()->effectColor(); }

void TextAlphaTweenerTrack::UpdateComponentValue(float v) {
  tweening::Extensions::UpdateColorAlpha(static_cast<engine::Graphic&>(*component()), Blend(_from, _to, v));
}
void TextAlphaTweenerTrack::ResetDynamicFromValue() { _from = component()->color().a; }

void TextColorTweenerTrack::UpdateComponentValue(float v) { component()->SetColor(Blend(_from, _to, v)); }
void TextColorTweenerTrack::ResetDynamicFromValue() { _from = component()->color(); }

void AnchoredPositionXTweenerTrack::UpdateComponentValue(float v) {
  tweening::Extensions::UpdateAnchoredPositionX(*component(), Blend(_from, _to, v));
}
void AnchoredPositionXTweenerTrack::ResetDynamicFromValue() { _from = component()->anchoredPosition().x; }

void AnchoredPositionYTweenerTrack::UpdateComponentValue(float v) {
  tweening::Extensions::UpdateAnchoredPositionY(*component(), Blend(_from, _to, v));
}
void AnchoredPositionYTweenerTrack::ResetDynamicFromValue() { _from = component()->anchoredPosition().y; }

void AnchoredPositionZTweenerTrack::UpdateComponentValue(float v) {
  tweening::Extensions::UpdateAnchoredPositionZ(*component(), Blend(_from, _to, v));
}
// Reads the same local z that UpdateAnchoredPositionZ writes, so a dynamic start continues from
// where the object stands.
void AnchoredPositionZTweenerTrack::ResetDynamicFromValue() { _from = component()->transform()->localPosition().z; }

void RectTransformAnchoredPositionTweenerTrack::UpdateComponentValue(float v) {
  // Only x and y are blended; the z of both ends is ignored.
  component()->SetAnchoredPosition({Blend(_from.x, _to.x, v), Blend(_from.y, _to.y, v)});
}
void RectTransformAnchoredPositionTweenerTrack::ResetDynamicFromValue() {
  const engine::Vector2 position = component()->anchoredPosition();
  // The start is a three-part vector while the anchored position has two, so z is filled with 0.
  _from = {position.x, position.y, 0};
}

void RectTransformHeightTweenerTrack::UpdateComponentValue(float v) {
  // Going from 40 to 100, a curve value of 0.5 asks for a height of 70.
  component()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, Blend(_from, _to, v));
}
void RectTransformHeightTweenerTrack::ResetDynamicFromValue() { _from = component()->sizeDelta().y; }

void RectTransformWidthTweenerTrack::UpdateComponentValue(float v) {
  component()->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, Blend(_from, _to, v));
}
void RectTransformWidthTweenerTrack::ResetDynamicFromValue() { _from = component()->sizeDelta().x; }

// Both ends are references that UpdateComponentValue dereferences, so losing either one counts as
// losing the target, just like losing the component.
bool RectTransformPositionRectTransformTweenerTrack::IsTargetAlive() const {
  return component() != nullptr && _from.get() != nullptr && _to.get() != nullptr;
}
void RectTransformPositionRectTransformTweenerTrack::UpdateComponentValue(float v) {
  // Both ends are looked up again at each sample, so at a curve value of 1 the rectangle lands
  // where the end rectangle is now, not where it was when the play began.
  component()->transform()->SetPosition(Blend(WorldPosition(*_from.get()), WorldPosition(*_to.get()), v));
}

bool RectTransformPositionTweenerTrack::IsTargetAlive() const {
  // The start is a stored vector and cannot disappear, so only the component and the end rectangle
  // are checked.
  return component() != nullptr && _to.get() != nullptr;
}
void RectTransformPositionTweenerTrack::UpdateComponentValue(float v) {
  // The start stays fixed while the end is live. With a start x of 0 and a curve value of 0.5, a
  // target at 100 gives 50; if the target has moved to 200 by the next sample, the same curve
  // value gives 100.
  component()->transform()->SetPosition(Blend(_from, WorldPosition(*_to.get()), v));
}
// Goes through WorldPosition so that the start is refreshed and in world space, like the end it is
// blended with.
void RectTransformPositionTweenerTrack::ResetDynamicFromValue() { _from = WorldPosition(*component()); }

bool RectTransformPositionXTweenerTrack::IsTargetAlive() const {
  return component() != nullptr && _to.get() != nullptr;
}
void RectTransformPositionXTweenerTrack::UpdateComponentValue(float v) {
  // Only x follows the target; y and z keep whatever the transform holds, which leaves them free
  // for other tracks.
  tweening::Extensions::UpdatePositionX(*component()->transform(), Blend(_from, WorldPosition(*_to.get()).x, v));
}
void RectTransformPositionXTweenerTrack::ResetDynamicFromValue() { _from = WorldPosition(*component()).x; }

bool RectTransformPositionYTweenerTrack::IsTargetAlive() const {
  return component() != nullptr && _to.get() != nullptr;
}
void RectTransformPositionYTweenerTrack::UpdateComponentValue(float v) {
  tweening::Extensions::UpdatePositionY(*component()->transform(), Blend(_from, WorldPosition(*_to.get()).y, v));
}
// Keeps just the world y, since the start of this track is a single number.
void RectTransformPositionYTweenerTrack::ResetDynamicFromValue() { _from = WorldPosition(*component()).y; }

bool RectTransformPositionZTweenerTrack::IsTargetAlive() const {
  return component() != nullptr && _to.get() != nullptr;
}
void RectTransformPositionZTweenerTrack::UpdateComponentValue(float v) {
  // The target's whole world position is refreshed and read, but only its z enters the blend.
  tweening::Extensions::UpdatePositionZ(*component()->transform(), Blend(_from, WorldPosition(*_to.get()).z, v));
}
void RectTransformPositionZTweenerTrack::ResetDynamicFromValue() { _from = WorldPosition(*component()).z; }

}  // namespace isle
