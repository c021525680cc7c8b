/*
 * Holds the colour and rectangle blends, and the sprite and camera tracks that write blended
 * values to their component. A dynamic start reads the same property that the track writes, so the
 * tween begins from what is on screen.
 */
#include "src/foundations/tweener/renderer_tweener_tracks.h"

#include "src/foundations/tweener/tweening_extensions.h"

namespace isle {

// Channels are not clamped here: from 0 to 1, a curve that overshoots to 1.2 gives 1.2.
engine::Color Blend(engine::Color from, engine::Color to, float v) {
  return {Blend(from.r, to.r, v), Blend(from.g, to.g, v), Blend(from.b, to.b, v), Blend(from.a, to.a, v)};
}

engine::Rect LerpRectUnclamped(const engine::Rect& from, const engine::Rect& to, float v) {
  // A width going from 1 to 0.5 is 0.75 at curve value 0.5.
  return {Blend(from.x, to.x, v), Blend(from.y, to.y, v), Blend(from.width, to.width, v),
          Blend(from.height, to.height, v)};
}

void SpriteRendererAlphaTweenerTrack::UpdateComponentValue(float v) {
  tweening::Extensions::UpdateColorAlpha(*component(), Blend(_from, _to, v));
}
void SpriteRendererAlphaTweenerTrack::ResetDynamicFromValue() { _from = component()->color().a; }

void SpriteRendererColorTweenerTrack::UpdateComponentValue(float v) { component()->SetColor(Blend(_from, _to, v)); }
void SpriteRendererColorTweenerTrack::ResetDynamicFromValue() { _from = component()->color(); }

void SpriteRendererSpriteTweenerTrack::UpdateComponentValue(float v) {
  // Two sprites have no value in between, so earlier samples leave the renderer as it is.
  if (ReachesEnd(v)) component()->SetSprite(_to);
}
void SpriteRendererSpriteTweenerTrack::ResetDynamicFromValue() { _from = component()->sprite(); }

void CameraOrthographicSizeTweenerTrack::UpdateComponentValue(float v) {
  component()->SetOrthographicSize(Blend(_from, _to, v));
}
void CameraOrthographicSizeTweenerTrack::ResetDynamicFromValue() { _from = component()->orthographicSize(); }

void CameraViewPortRectTweenerTrack::UpdateComponentValue(float v) {
  component()->SetRect(LerpRectUnclamped(_from, _to, v));
}
void CameraViewPortRectTweenerTrack::ResetDynamicFromValue() { _from = component()->rect(); }

}  // namespace isle
