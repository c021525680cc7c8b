#include "engine/render/ui_particle_renderer.h"

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/texture.h"

namespace engine {

ParticleSystem* UIParticleRenderer::particleSystem() const {
  if (ParticleSystem* system = _particleSystem.get()) return system;
  return GetComponent<ParticleSystem>();
}

void UIParticleRenderer::SetParticleSystem(ParticleSystem* system) { _particleSystem = system; }

void UIParticleRenderer::SetParticleSprite(Sprite sprite) {
  if (sprite == _particleSprite) return;
  _particleSprite = std::move(sprite);
  SetMaterialDirty();
  SetVerticesDirty();
}

// A system that shows frames of its own draws with their sheet; otherwise the particle sprite's.
std::shared_ptr<Texture> UIParticleRenderer::mainTexture() const {
  if (const ParticleSystem* system = particleSystem()) {
    const auto& sheet = system->textureSheetAnimation;
    if (sheet.enabled && sheet.mode == ParticleSystemAnimationMode::Sprites && !sheet.sprites.empty() &&
        sheet.sprites.front()) {
      return sheet.sprites.front().texture();
    }
  }
  return _particleSprite.texture();
}

void UIParticleRenderer::LateUpdate() {
  if (const std::shared_ptr<Texture> texture = mainTexture(); texture.get() != _drawnTexture) {
    _drawnTexture = texture.get();
    SetMaterialDirty();
  }
  // The particles moved in their own update; the mesh follows them.
  if (const ParticleSystem* system = particleSystem(); system != nullptr && system->particleCount() > 0) {
    SetVerticesDirty();
  } else if (!mesh().vertices().empty()) {
    SetVerticesDirty();
  }
}

void UIParticleRenderer::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const ParticleSystem* system = particleSystem();
  if (system == nullptr || !gameObject()->activeInHierarchy()) return;
  const bool world = system->main.simulationSpace == ParticleSystemSimulationSpace::World;
  const Transform* own = transform();
  const Transform* from = system->transform();
  const bool sameSpace = !world && from == own;
  const std::shared_ptr<Texture> texture = mainTexture();
  for (const Particle& particle : system->particles()) {
    Vector3 p = particle.position;
    if (world) {
      p = own->InverseTransformPoint(p);
    } else if (!sameSpace) {
      p = own->InverseTransformPoint(from->TransformPoint(p));
    }
    const particle_quads::Frame frame = particle_quads::FrameOf(*system, particle, _particleSprite);
    // Only frames of the texture the mesh is drawn with can show their part of it.
    const Rect uv = frame.sprite != nullptr && frame.sprite->texture() == texture ? frame.uv : Rect{0, 0, 1, 1};
    Vector2 corners[4];
    // The interface's y runs the other way round from the world's, so the turn is mirrored; the
    // particle's own colour is drawn as it is, whatever the graphic's colour.
    particle_quads::Corners({p.x, p.y}, particle.size, frame.aspect, -particle.rotation, corners);
    const Color32 c = particle.color.ToColor32();
    const UIVertex quad[4] = {{{corners[0].x, corners[0].y, 0}, c, {uv.x, uv.y}},
                              {{corners[1].x, corners[1].y, 0}, c, {uv.x, uv.yMax()}},
                              {{corners[2].x, corners[2].y, 0}, c, {uv.xMax(), uv.yMax()}},
                              {{corners[3].x, corners[3].y, 0}, c, {uv.xMax(), uv.y}}};
    vh.AddUIVertexQuad(quad);
  }
}

}  // namespace engine
