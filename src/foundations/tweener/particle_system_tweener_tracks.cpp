/*
 * Two tracks drive a particle system through the shared helpers: one blends the emission
 * multiplier, the other switches playing on and off. Both take their dynamic start from the
 * system's present state.
 */
#include "src/foundations/tweener/particle_system_tweener_tracks.h"

namespace isle {

void ParticleSystemTweening::SetRateOverTime(engine::ParticleSystem& system, float multiplier) {
  system.emission.rateOverTimeMultiplier = multiplier;
}

float ParticleSystemTweening::GetRateOverTime(const engine::ParticleSystem& system) {
  return system.emission.rateOverTimeMultiplier;
}

void ParticleSystemTweening::ToggleParticleSystem(engine::ParticleSystem& system, bool play) {
  // The toggle track calls this on every sample, so Play and Stop are called only when the state
  // has to change.
  if (play && !system.isPlaying()) {
    system.Play();
  } else if (!play && system.isPlaying()) {
    system.Stop();
  }
}

void ParticleSystemEmmisionRateOverTimeTweenerTrack::UpdateComponentValue(float v) {
  // From 2 to 10, a curve value of 0.25 sets the multiplier to 4.
  ParticleSystemTweening::SetRateOverTime(*component(), Blend(_from, _to, v));
}
void ParticleSystemEmmisionRateOverTimeTweenerTrack::ResetDynamicFromValue() {
  _from = ParticleSystemTweening::GetRateOverTime(*component());
}

void ParticleSystemToggleTweenerTrack::UpdateComponentValue(float v) {
  ParticleSystemTweening::ToggleParticleSystem(*component(), ToggleValue(_from, _to, v));
}
void ParticleSystemToggleTweenerTrack::ResetDynamicFromValue() { _from = component()->isPlaying(); }

}  // namespace isle
