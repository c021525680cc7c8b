// Small animations on a grid tile's view: the pulse (a coloured glow that swells and fades, when a
// landmark boosts its neighbours) and the scale bump (when profit is collected). Both run on the
// game's animation clock.
#pragma once

#include <optional>

#include "engine/animation/animation_curve.h"
#include "engine/render/color.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace isle {

class GridObjectRendererGroup;
class IGridObject;
class Timing;

class BuildingPulseAnimation final : public engine::Component {
 public:
  void Initialize(GridObjectRendererGroup* rendererGroup, const Timing& timing);
  // A pulse of duration d rises for d seconds and fades for d more; a running one is stopped first.
  void Play(engine::Color targetColor, float duration);
  bool IsPlaying() const { return _pulseColorRoutine.has_value(); }
  // What the renderers are multiplied by while the glow is at factor (0 to 1) of its strength.
  static engine::Color GlowTint(engine::Color glow, float factor);

 protected:
  void OnDisable() override { Stop(); }

 private:
  engine::Routine PulseColorRoutine(engine::Color targetColor, float duration);
  void Stop();

  GridObjectRendererGroup* _rendererGroup = nullptr;
  const Timing* _timing = nullptr;
  std::optional<engine::Routine> _pulseColorRoutine;
};

class BuildingScaleAnimation final : public engine::Component {
 public:
  static constexpr float Duration = 0.4f;

  void Initialize(const IGridObject& gridObject, const Timing& timing);
  void Play();
  bool IsPlaying() const { return _scaleRoutine.has_value(); }

 protected:
  void OnDisable() override { Stop(); }

 private:
  engine::Routine ScaleRoutine();
  void Stop();
  float Sign() const;

  // Up and back down over the bump's time.
  engine::AnimationCurve _scaleCurve{{{0, 0}, {0.35f, 1}, {1, 0}}};
  const IGridObject* _gridObject = nullptr;
  const Timing* _timing = nullptr;
  std::optional<engine::Routine> _scaleRoutine;
};

}  // namespace isle
