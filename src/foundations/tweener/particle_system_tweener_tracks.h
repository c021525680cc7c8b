// Tracks of particle systems: the emission rate's multiplier, and whether the system plays.
#pragma once

#include "engine/render/particle_system.h"
#include "src/foundations/tweener/tweener_track.h"

namespace isle {

class ParticleSystemEmmisionRateOverTimeTweenerTrack : public TweenerTrack<engine::ParticleSystem, float> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

// On starts the system when it does not play, off stops it when it does.
class ParticleSystemToggleTweenerTrack : public TweenerTrack<engine::ParticleSystem, bool> {
 public:
  void UpdateComponentValue(float v) override;
 protected:
  void ResetDynamicFromValue() override;
};

struct ParticleSystemTweening {
  static void SetRateOverTime(engine::ParticleSystem& system, float multiplier);
  static float GetRateOverTime(const engine::ParticleSystem& system);
  static void ToggleParticleSystem(engine::ParticleSystem& system, bool play);
};

}  // namespace isle
