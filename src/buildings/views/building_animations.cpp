/*
 * Plays two short effects on a tile's renderers, a colour pulse and a scale bump, each as a
 * routine stepped by the animation clock. The stored optional routine is the playing state: Play
 * stops a running effect before starting anew, and the routine clears the optional when it ends.
 * Both the natural end and Stop put the resting look back, so a cut-off effect leaves no trace.
 */
#include "src/buildings/views/building_animations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "src/builder/building_renderer/grid_object_renderer_group.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/foundations/timing/timing.h"
#include "src/grid/i_grid_object.h"

namespace isle {

void BuildingPulseAnimation::Initialize(GridObjectRendererGroup* rendererGroup, const Timing& timing) {
  // Both are borrowed pointers and must stay valid for as long as a pulse can run.
  _rendererGroup = rendererGroup;
  _timing = &timing;
}

void BuildingPulseAnimation::Play(engine::Color targetColor, float duration) {
  Stop();
  if (!gameObject()->activeInHierarchy() || _rendererGroup == nullptr || _timing == nullptr) return;
  _pulseColorRoutine = PulseColorRoutine(targetColor, duration);
  StartCoroutine(*_pulseColorRoutine);
}

engine::Color BuildingPulseAnimation::GlowTint(engine::Color glow, float factor) {
  // The sprite renderer only multiplies colours: multiplying by the glow itself (dark, and clear
  // in alpha) would fade the building out, so the glow shows as a light tint of its hue instead.
  const float brightest = std::max({glow.r, glow.g, glow.b});
  // A black glow has no hue: plain white leaves the sprite unchanged and avoids dividing by zero.
  if (brightest <= 0) return {1, 1, 1, 1};
  const float strength = 0.35f * std::clamp(factor, 0.0f, 1.0f);
  // Dividing by the brightest channel keeps only the hue. A pure red at factor 1 gives red 1 and
  // green and blue 0.65, and a red of half the brightness gives the same.
  const auto tint = [&](float channel) { return 1 - strength * (1 - channel / brightest); };
  return {tint(glow.r), tint(glow.g), tint(glow.b), 1};
}

engine::Routine BuildingPulseAnimation::PulseColorRoutine(engine::Color targetColor, float duration) {
  _rendererGroup->SetMaterial(MaterialType::Sprite_AddColor);
  const float half = duration * 0.5f;
  // Time runs at half the clock's rate, so the glow rises for the whole duration and fades as long.
  for (float t = 0; t < duration;) {
    t += _timing->GetDeltaTime(DeltaTimeType::Animation) * 0.5f;
    float factor = 0;
    if (half > 0) {
      const float wrapped = std::fmod(t, 2 * half);
      // A triangle over the duration, capped at 1. For duration 2 it is 0.5 at t = 0.5, 1 at t = 1
      // and back to 0 at t = 2; for duration 1 it peaks at 0.5.
      factor = std::clamp(half - std::abs(wrapped - half), 0.0f, 1.0f);
    }
    _rendererGroup->SetColor(GlowTint(targetColor, factor));
    co_yield nullptr;
  }
  _pulseColorRoutine.reset();
  _rendererGroup->SetMaterial(MaterialType::Sprite_Transparent);
  _rendererGroup->SetColor({1, 1, 1, 1});
}

void BuildingPulseAnimation::Stop() {
  if (!_pulseColorRoutine) return;
  // The member is emptied before the routine is stopped, so IsPlaying is already false and a
  // nested Stop returns at once.
  engine::Routine routine = std::move(*_pulseColorRoutine);
  _pulseColorRoutine.reset();
  StopCoroutine(routine);
  if (_rendererGroup != nullptr) {
    _rendererGroup->SetMaterial(MaterialType::Sprite_Transparent);
    _rendererGroup->SetColor({1, 1, 1, 1});
  }
}

void BuildingScaleAnimation::Initialize(const IGridObject& gridObject, const Timing& timing) {
  _gridObject = &gridObject;
  _timing = &timing;
}

// A flipped tile is mirrored by a negative x scale, so each scale written here must carry this
// sign or the building would turn around.
float BuildingScaleAnimation::Sign() const { return _gridObject != nullptr && _gridObject->IsFlipped() ? -1.0f : 1.0f; }

void BuildingScaleAnimation::Play() {
  Stop();
  if (!gameObject()->activeInHierarchy() || _timing == nullptr) return;
  _scaleRoutine = ScaleRoutine();
  StartCoroutine(*_scaleRoutine);
}

engine::Routine BuildingScaleAnimation::ScaleRoutine() {
  const float sign = Sign();
  for (float t = 0; t < Duration; t += _timing->GetDeltaTime(DeltaTimeType::Animation)) {
    const float factor = std::clamp(_scaleCurve.Evaluate(t / Duration), 0.0f, 1.0f);
    // Grows by a tenth at most: the curve peaks at 0.35 of the 0.4 seconds, so about 0.14 seconds
    // in the scale is 1.1.
    const float scale = 1 + 0.1f * factor;
    transform()->SetLocalScale({sign * scale, scale, 1});
    co_yield nullptr;
  }
  _scaleRoutine.reset();
  // The last step before the end may still hold part of the bump, so the resting scale is written
  // exactly.
  transform()->SetLocalScale({sign, 1, 1});
}

void BuildingScaleAnimation::Stop() {
  if (!_scaleRoutine) return;
  engine::Routine routine = std::move(*_scaleRoutine);
  _scaleRoutine.reset();
  StopCoroutine(routine);
  transform()->SetLocalScale({Sign(), 1, 1});
}

}  // namespace isle
