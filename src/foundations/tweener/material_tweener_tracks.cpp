/*
 * Each track turns a curve value into a write on its target, and reads the target's present value
 * as From when a dynamic start is asked for. The trail track has no value to blend and acts only
 * at the end.
 */
#include "src/foundations/tweener/material_tweener_tracks.h"

#include "src/foundations/tweener/renderer_tweener_tracks.h"

namespace isle {

// This Blend, from the renderer tracks' header, mixes alpha along with the colour channels.
void MaterialColorTweenerTrack::UpdateComponentValue(float v) { component()->SetMaterialColor(Blend(_from, _to, v)); }
void MaterialColorTweenerTrack::ResetDynamicFromValue() { _from = component()->materialColor(); }

void MaterialOffsetTweenerTrack::UpdateComponentValue(float v) {
  component()->SetMainTextureOffset({Blend(_from.x, _to.x, v), Blend(_from.y, _to.y, v)});
}
void MaterialOffsetTweenerTrack::ResetDynamicFromValue() { _from = component()->mainTextureOffset(); }

void MeshRendererAlphaTweenerTrack::UpdateComponentValue(float v) { component()->SetAlpha(Blend(_from, _to, v)); }

void TrailRendererClearTweenerTrack::UpdateComponentValue(float v) {
  // No flag is kept, so each sample at the end clears the trail again.
  if (ReachesEnd(v)) component()->Clear();
}
void TrailRendererClearTweenerTrack::ResetDynamicFromValue() { component()->Clear(); }

void AnimatedSpriteFrameRateTweenerTrack::UpdateComponentValue(float v) { component()->SetFPS(Blend(_from, _to, v)); }
void AnimatedSpriteFrameRateTweenerTrack::ResetDynamicFromValue() { _from = component()->FPS(); }

}  // namespace isle
