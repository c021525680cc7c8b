/*
 * Plays a building's two optional particle systems and tells listeners each time. Repeated play is
 * a wish, kept in _isLooping, plus a coroutine that carries it out while the object is active;
 * disabling ends the coroutine but keeps the wish, so enabling starts it again.
 */
#include "src/services/particles/building_particles.h"

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"

namespace isle {

void BuildingParticles::SetParticleSystems(engine::ParticleSystem* background, engine::ParticleSystem* foreground) {
  _backgroundParticles = background;
  _foregroundParticles = foreground;
}

void BuildingParticles::Initialize(GridSize size) {
  transform()->SetLocalScale({static_cast<float>(size.u), static_cast<float>(size.v), 1});
}

void BuildingParticles::Play() {
  if (engine::ParticleSystem* background = _backgroundParticles.get()) background->Play();
  if (engine::ParticleSystem* foreground = _foregroundParticles.get()) foreground->Play();
  // Fired even when both systems are missing.
  PlayedEvent.Fire();
}

void BuildingParticles::Play(float minWaitTime, float maxWaitTime) {
  // Recorded before the start is tried: on an inactive object nothing starts now, and OnEnable
  // picks up the flag and bounds later.
  _isLooping = true;
  _minWaitTime = minWaitTime;
  _maxWaitTime = maxWaitTime;
  StartPlayRoutine();
}

void BuildingParticles::Stop() {
  _isLooping = false;
  StopPlayRoutine();
}

void BuildingParticles::SetSortingOrder(int order) {
  const auto setOrder = [](engine::ParticleSystem* system, int value) {
    if (system == nullptr) return;
    if (auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>()) renderer->SetSortingOrder(value);
  };
  // The order given is the building's own: 40 puts the background at 39 and the foreground at 41.
  setOrder(_backgroundParticles.get(), order - 1);
  setOrder(_foregroundParticles.get(), order + 1);
}

void BuildingParticles::OnEnable() {
  if (_isLooping) StartPlayRoutine();
}

void BuildingParticles::OnDisable() { StopPlayRoutine(); }

void BuildingParticles::StartPlayRoutine() {
  // The running flag keeps a second request from starting a parallel routine.
  if (!gameObject()->activeInHierarchy() || _playRoutineRunning) return;
  _playRoutineRunning = true;
  _playRoutine = StartCoroutine(PlayRoutine(_minWaitTime, _maxWaitTime));
}

void BuildingParticles::StopPlayRoutine() {
  if (!_playRoutineRunning) return;
  _playRoutineRunning = false;
  StopCoroutine(_playRoutine);
}

engine::Routine BuildingParticles::PlayRoutine(float minWaitTime, float maxWaitTime) {
  for (;;) {
    // A new pause is drawn for every round, and it comes before the play.
    co_yield engine::WaitForSeconds(engine::Random::Range(minWaitTime, maxWaitTime));
    Play();
  }
}

}  // namespace isle
