/*
 * Plays a one-off effect that destroys its own object when its longest system is done. Play sets
 * sorting orders, starts the systems and leaves the ending to a coroutine; reward sounds run in a
 * second coroutine beside it. The currency variant first swaps in the currency's sprites, then
 * follows the same path.
 */
#include "src/services/particles/spawned_particles.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/ui_particle_renderer.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/foundations/utilities/particle_system_extensions.h"

namespace isle {

void SpawnedParticles::SetParticleSystems(std::vector<engine::ParticleSystem*> systems) {
  _particleSystems.assign(systems.begin(), systems.end());
}

std::vector<engine::ParticleSystem*> SpawnedParticles::ParticleSystems() const {
  std::vector<engine::ParticleSystem*> systems;
  for (const auto& ref : _particleSystems) {
    // Systems destroyed since they were set are skipped, so callers get only live pointers, in the
    // order given.
    if (engine::ParticleSystem* system = ref.get()) systems.push_back(system);
  }
  return systems;
}

std::optional<float> SpawnedParticles::LongestDuration() const {
  std::optional<float> longest;
  for (engine::ParticleSystem* system : ParticleSystems()) {
    // A particle born at the very end of the duration can still live the longest lifetime: 2 + up
    // to 1.5 seconds gives 3.5.
    const float duration = system->main.duration + system->main.startLifetime.Max();
    // The first system is compared with itself, so the result stays empty only when there are no
    // systems.
    longest = std::max(longest.value_or(duration), duration);
  }
  return longest;
}

void SpawnedParticles::Play(bool withSounds, std::optional<int> sortingOrder) {
  if (withSounds) StartCoroutine(PlayRewardSounds());
  const std::vector<engine::ParticleSystem*> systems = ParticleSystems();
  for (engine::ParticleSystem* system : systems) {
    // Without an order, each renderer keeps the one its template gave it.
    if (!sortingOrder) continue;
    if (auto* renderer = system->GetComponent<engine::ParticleSystemRenderer>()) renderer->SetSortingOrder(*sortingOrder);
  }
  for (engine::ParticleSystem* system : systems) system->Play();
  // Without a system there is nothing to wait for: the effect goes at once rather than never.
  const std::optional<float> longest = LongestDuration();
  if (!longest || *longest <= 0) {
    engine::Destroy(gameObject());
    return;
  }
  StartCoroutine(DestroyAfter(*longest));
}

engine::Routine SpawnedParticles::PlayRewardSounds() {
  for (int i = 0; i < 3; ++i) {
    AudioManager::PlayClip(Clip::RewardPling, 1, 0);
    // Pauses follow each sound, so the three start at 0, 0.25 and 0.5 seconds.
    co_yield engine::WaitForSeconds(0.25);
  }
}

engine::Routine SpawnedParticles::DestroyAfter(float seconds) {
  co_yield engine::WaitForSeconds(seconds);
  engine::Destroy(gameObject());
}

void SpawnedCurrencyParticles::Play(CurrencyType currencyType, bool withSounds, std::optional<int> sortingOrder) {
  const std::shared_ptr<const CurrencyAssetSettings> settings = CurrencySpriteAssetCollection::GetAsset(currencyType);
  // A currency without settings still plays, with the sprites the systems already have.
  if (settings != nullptr) {
    for (engine::ParticleSystem* system : ParticleSystems()) {
      ParticleSystemExtensions::SetSprites(*system, settings->AnimatedSprites());
    }
  }
  SpawnedParticles::Play(withSounds, sortingOrder);
}

}  // namespace isle
