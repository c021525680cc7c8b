// A building's particle effect: a system behind it and one in front (either may be missing),
// played once on request or again and again at random pauses while repeated play is on.
#pragma once

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/grid/grid_size.h"

namespace engine {
class ParticleSystem;
}

namespace isle {

class BuildingParticles : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  void SetParticleSystems(engine::ParticleSystem* background, engine::ParticleSystem* foreground);

  // Stretches the effect over the building's footprint.
  void Initialize(GridSize size);
  void Play();
  // Repeated play with pauses from minimum to maximum seconds; a running repeat keeps its bounds.
  void Play(float minWaitTime, float maxWaitTime);
  void Stop();
  void SetSortingOrder(int order);
  bool IsLooping() const { return _isLooping; }

  engine::Event<> PlayedEvent;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartPlayRoutine();
  void StopPlayRoutine();
  engine::Routine PlayRoutine(float minWaitTime, float maxWaitTime);

  engine::ObjectRef<engine::ParticleSystem> _backgroundParticles;
  engine::ObjectRef<engine::ParticleSystem> _foregroundParticles;
  bool _isLooping = false;
  float _minWaitTime = 0;
  float _maxWaitTime = 0;
  engine::Coroutine _playRoutine;
  bool _playRoutineRunning = false;
};

}  // namespace isle
