// An effect made from a template that plays once, optionally with a short run of reward sounds, and
// destroys its object when its longest particle system has finished. The currency kind first gives
// every system the currency's flip-book as its frames.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/routine.h"
#include "src/economy/currencies/currency_type.h"

namespace engine {
class ParticleSystem;
}

namespace isle {

class SpawnedParticles : public engine::Component {
 public:
  // Scene data, set by the template's builder.
  void SetParticleSystems(std::vector<engine::ParticleSystem*> systems);
  std::vector<engine::ParticleSystem*> ParticleSystems() const;

  void Play(bool withSounds, std::optional<int> sortingOrder = std::nullopt);

  // Seconds until the longest system has finished: its duration plus its longest start lifetime.
  // With no systems there is nothing to wait for.
  std::optional<float> LongestDuration() const;

 private:
  engine::Routine PlayRewardSounds();
  engine::Routine DestroyAfter(float seconds);

  std::vector<engine::ObjectRef<engine::ParticleSystem>> _particleSystems;
};

class SpawnedCurrencyParticles : public SpawnedParticles {
 public:
  void Play(CurrencyType currencyType, bool withSounds, std::optional<int> sortingOrder = std::nullopt);
};

}  // namespace isle
