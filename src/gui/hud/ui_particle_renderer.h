// Particle effects inside the interface (glitter on rewards and buttons): the system's own renderer
// is switched off and its particles are drawn by the interface pass, sorted and masked like the
// other graphics.
#pragma once

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {
class ParticleSystem;
class UIParticleRenderer;
}  // namespace engine

namespace isle {

class UIParticleRenderer : public engine::Component {
 public:
  // More particles than this cost more to rebuild each frame than the interface can afford.
  static constexpr int MaxParticles = 14000;

  // Scene data, set by the builder before the object wakes; by default the system on this object.
  void SetParticleSystem(engine::ParticleSystem* particleSystem) { _particleSystem = particleSystem; }
  void SetParticleSprite(engine::Sprite sprite);
  void SetPlayOnEnabled(bool play) { _playOnEnabled = play; }
  engine::ParticleSystem* GetParticleSystem() const { return _particleSystem; }

  // Whether the component can work; prepares the system for the interface.
  bool Init();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::ParticleSystem* _particleSystem = nullptr;
  engine::UIParticleRenderer* _graphic = nullptr;
  engine::Sprite _particleSprite;
  bool _playOnEnabled = true;
};

}  // namespace isle
