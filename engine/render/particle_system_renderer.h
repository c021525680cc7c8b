// Draws the particles of the ParticleSystem on its object in the world: one quad per particle,
// turned by its rotation, in its colour, with the renderer's sprite (or the system's texture-sheet
// frame of it, or the frame's own sprite), batched into one draw per texture.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/blend_mode.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem;
struct Particle;

class ParticleSystemRenderer : public RendererComponent {
 public:
  const Sprite& sprite() const { return _sprite; }
  // None draws plain quads of the particles' colours.
  void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
  BlendMode blendMode() const { return _blend; }
  void SetBlendMode(BlendMode blend) { _blend = blend; }

  void Submit(DrawList& list, Renderer& renderer) override;

 private:
  Geometry& Batch(std::size_t index);

  Sprite _sprite;
  BlendMode _blend = BlendMode::Alpha;
  std::vector<std::shared_ptr<Geometry>> _batches;  // kept between frames, refilled each frame
};

namespace particle_quads {

// What one particle shows: the picture and the part of it (texture coordinates from the bottom-left).
struct Frame {
  const Sprite* sprite = nullptr;
  Rect uv{0, 0, 1, 1};
  float aspect = 1;  // height over width
};

// The frame of a particle in a system with the given default sprite.
Frame FrameOf(const ParticleSystem& system, const Particle& particle, const Sprite& fallback);

// The corners (lower-left, upper-left, upper-right, lower-right) of a particle's quad around
// centre, of width size, turned counter-clockwise by degrees.
void Corners(Vector2 centre, float size, float aspect, float degrees, Vector2 out[4]);

}  // namespace particle_quads

}  // namespace engine
