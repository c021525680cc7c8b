// Draws a ParticleSystem as part of the interface, so its particles sort and mask like any other
// graphic: every frame its mesh is rebuilt from the live particles, one quad each, in this object's
// space. With a particle sprite every particle shows it (or its texture-sheet grid frame of it); a
// system with texture-sheet sprites of one sheet shows them; without either the particles are
// plain quads. Disabling the renderer hides the particles.
#pragma once

#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/maskable_graphic.h"

namespace engine {

class ParticleSystem;

class UIParticleRenderer : public MaskableGraphic {
 public:
  // The system it draws; by default the one on its own object.
  ParticleSystem* particleSystem() const;
  void SetParticleSystem(ParticleSystem* system);
  const Sprite& ParticleSprite() const { return _particleSprite; }
  void SetParticleSprite(Sprite sprite);

  std::shared_ptr<Texture> mainTexture() const override;

 protected:
  void LateUpdate() override;
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  ObjectRef<ParticleSystem> _particleSystem;
  Sprite _particleSprite;
  const Texture* _drawnTexture = nullptr;  // compared only, to notice a change
};

}  // namespace engine
