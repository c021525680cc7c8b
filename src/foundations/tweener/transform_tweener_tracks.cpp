/*
 * Turns a curve value into a property of a transform. Tweener::SampleTrack hands each track the
 * output of its curve, and the track writes the blend of _from and _to at that value to its
 * component. The second override of each pair runs the other way: it reads the same property from
 * the transform into _from, so that a blend can begin where the transform stands. Both halves of a
 * pair must name the same property and the same space, or a captured start would make the
 * transform jump.
 */
#include "src/foundations/tweener/transform_tweener_tracks.h"

#include "src/foundations/tweener/tweening_extensions.h"

namespace isle {

// Blends each axis by itself with the same v through the float overload: {1, 1, 1} to {3, 3, 1} at
// 0.5 gives {2, 2, 1}. An axis with equal ends stays put.
engine::Vector3 Blend(engine::Vector3 from, engine::Vector3 to, float v) {
  return {Blend(from.x, to.x, v), Blend(from.y, to.y, v), Blend(from.z, to.z, v)};
}

// v is the curve's output and not a time. In reverse play Tweener also passes a plain 0 here while
// the track's delay is not reached, which puts the transform at _from.
void TransformLocalPositionTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  t.SetLocalPosition(Blend(_from, _to, v));
}
// Replaces _from alone. _to stays as configured, so a captured start changes the distance covered
// but not the goal.
void TransformLocalPositionTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localPosition();
}

void TransformLocalPositionXTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalPositionX(t, Blend(_from, _to, v));
}
void TransformLocalPositionXTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localPosition().x;
}

void TransformLocalPositionYTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalPositionY(t, Blend(_from, _to, v));
}
void TransformLocalPositionYTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localPosition().y;
}

// Writes all three world axes on every sample, so whatever else moved the transform since the last
// one is overwritten.
void TransformPositionTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  t.SetPosition(Blend(_from, _to, v));
}
void TransformPositionTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.position();
}

void TransformPositionXTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdatePositionX(t, Blend(_from, _to, v));
}
void TransformPositionXTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.position().x;
}

void TransformPositionYTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdatePositionY(t, Blend(_from, _to, v));
}
void TransformPositionYTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.position().y;
}

void TransformPositionZTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdatePositionZ(t, Blend(_from, _to, v));
}
void TransformPositionZTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.position().z;
}

// Blends the angles as plain numbers, axis by axis, and looks for no shorter way round: 350 to 10
// passes 180 halfway instead of crossing 360. Ends that should turn the short way have to be given
// as such, for example 350 to 370.
void TransformRotationTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  t.SetLocalEulerAngles(Blend(_from, _to, v));
}
void TransformRotationTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localEulerAngles();
}

void TransformRotationXTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalEulerAnglesX(t, Blend(_from, _to, v));
}
// Takes the angle in the form localEulerAngles() reports it. The blend runs from that number, so
// _to has to be chosen with the same form in mind.
void TransformRotationXTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localEulerAngles().x;
}

void TransformRotationYTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalEulerAnglesY(t, Blend(_from, _to, v));
}
void TransformRotationYTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localEulerAngles().y;
}

void TransformRotationZTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalEulerAnglesZ(t, Blend(_from, _to, v));
}
void TransformRotationZTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localEulerAngles().z;
}

void TransformScaleTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  t.SetLocalScale(Blend(_from, _to, v));
}
void TransformScaleTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localScale();
}

void TransformScaleXTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalScaleX(t, Blend(_from, _to, v));
}
void TransformScaleXTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localScale().x;
}

void TransformScaleYTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalScaleY(t, Blend(_from, _to, v));
}
void TransformScaleYTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localScale().y;
}

void TransformScaleZTweenerTrack::UpdateComponentValue(float v) {
  engine::Transform& t = *component();
  tweening::Extensions::UpdateLocalScaleZ(t, Blend(_from, _to, v));
}
void TransformScaleZTweenerTrack::ResetDynamicFromValue() {
  const engine::Transform& t = *component();
  _from = t.localScale().z;
}

// Stores both ends and leaves the transform alone; the new scale shows at the next sample. A later
// ResetDynamicFromValue overwrites the start given here.
void TransformScaleTweenerTrack::SetFromAndToScale(engine::Vector3 from, engine::Vector3 to) {
  _from = from;
  _to = to;
}

}  // namespace isle
