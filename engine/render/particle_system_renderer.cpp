/*
 * Turns live particles into textured quads for the draw list. Submit walks the particles in order,
 * gets picture and texture part from FrameOf and the turned quad from Corners, and appends both to
 * an open Geometry until the texture changes. Batch hands out Geometry objects that stay in
 * _batches between frames, so one must be cleared before filling and flushed before the next is
 * opened.
 */
#include "engine/render/particle_system_renderer.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace engine {

namespace particle_quads {

Frame FrameOf(const ParticleSystem& system, const Particle& particle, const Sprite& fallback) {
  Frame frame;
  const auto& sheet = system.textureSheetAnimation;
  const Sprite* sprite = &fallback;
  if (sheet.enabled && sheet.mode == ParticleSystemAnimationMode::Sprites && !sheet.sprites.empty()) {
    // The modulo wraps frames past the end of the list: with 3 sprites, frame 4 shows sprite 1.
    sprite = &sheet.sprites[static_cast<std::size_t>(particle.frame) % sheet.sprites.size()];
  }
  // An empty sprite becomes null before its rect and texture are read; the frame then keeps the
  // full uv and aspect 1, a plain square.
  frame.sprite = *sprite ? sprite : nullptr;
  if (frame.sprite == nullptr) return frame;
  const Rect r = sprite->rect();
  const float tw = static_cast<float>(sprite->texture()->width());
  const float th = static_cast<float>(sprite->texture()->height());
  Rect uv{r.x / tw, r.y / th, r.width / tw, r.height / th};
  float aspect = r.width > 0 ? r.height / r.width : 1;
  if (sheet.enabled && sheet.mode == ParticleSystemAnimationMode::Grid) {
    // Tiles count from the top-left, row by row.
    const int columns = std::max(1, sheet.numTilesX);
    const int rows = std::max(1, sheet.numTilesY);
    const int index = particle.frame % (columns * rows);
    const float w = uv.width / static_cast<float>(columns);
    const float h = uv.height / static_cast<float>(rows);
    // Row 0 is at the top while uv.y grows upwards, hence the subtraction. With 2 by 2 tiles over
    // a whole texture, index 2 is column 0 of row 1, so y is 0 + 1 - 0.5 * 2 = 0, the bottom-left
    // tile.
    uv = {uv.x + w * static_cast<float>(index % columns), uv.y + uv.height - h * static_cast<float>(index / columns + 1),
          w, h};
    // A square sprite cut into 2 columns and 4 rows has tiles half as high as wide: 1 * 2 / 4 =
    // 0.5.
    aspect = aspect * static_cast<float>(columns) / static_cast<float>(rows);
  }
  frame.uv = uv;
  frame.aspect = aspect;
  return frame;
}

void Corners(Vector2 centre, float size, float aspect, float degrees, Vector2 out[4]) {
  const float halfW = size * 0.5f;
  const float halfH = size * aspect * 0.5f;
  const float a = degrees * std::numbers::pi_v<float> / 180;
  const float c = std::cos(a);
  const float s = std::sin(a);
  const Vector2 right{c * halfW, s * halfW};
  const Vector2 up{-s * halfH, c * halfH};
  out[0] = centre - right - up;
  out[1] = centre - right + up;
  out[2] = centre + right + up;
  out[3] = centre + right - up;
}

}  // namespace particle_quads

Geometry& ParticleSystemRenderer::Batch(std::size_t index) {
  if (index >= _batches.size()) _batches.push_back(std::make_shared<Geometry>());
  // A batch the draw list of an earlier frame still holds is left to it.
  if (_batches[index].use_count() > 1) _batches[index] = std::make_shared<Geometry>();
  return *_batches[index];
}

void ParticleSystemRenderer::Submit(DrawList& list, Renderer& /*renderer*/) {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (system == nullptr || system->particleCount() == 0) return;
  const bool local = system->main.simulationSpace == ParticleSystemSimulationSpace::Local;
  // World-space positions already include the object's place, so its matrix would move them a
  // second time.
  const Affine2D world = local ? worldMatrix() : Affine2D{};
  const SortingKey key = sortingKey();

  std::size_t batch = 0;
  Geometry* geometry = nullptr;
  const Texture* texture = nullptr;
  std::shared_ptr<const Texture> textureRef;
  const auto flush = [&] {
    if (geometry != nullptr && !geometry->indices.empty()) {
      list.AddGeometry(_batches[batch], textureRef, world, key, _blend);
      ++batch;
    }
    geometry = nullptr;
  };
  for (const Particle& particle : system->particles()) {
    const particle_quads::Frame frame = particle_quads::FrameOf(*system, particle, _sprite);
    const Texture* frameTexture = frame.sprite != nullptr ? frame.sprite->texture().get() : nullptr;
    // A batch ends where the texture changes, so textures A, B, A make three draws and particle
    // order is kept. The null test opens the first batch even when the sprite is empty and both
    // texture pointers are null.
    if (geometry == nullptr || frameTexture != texture) {
      flush();
      geometry = &Batch(batch);
      geometry->vertices.clear();
      geometry->indices.clear();
      texture = frameTexture;
      textureRef = frame.sprite != nullptr ? frame.sprite->texture() : nullptr;
    }
    Vector2 corners[4];
    particle_quads::Corners({particle.position.x, particle.position.y}, particle.size, frame.aspect, particle.rotation,
                            corners);
    const Color32 color = particle.color.ToColor32();
    // Geometry counts texture coordinates from the top-left.
    const Rect& uv = frame.uv;
    const Vector2 uvs[4] = {{uv.x, 1 - uv.y}, {uv.x, 1 - uv.yMax()}, {uv.xMax(), 1 - uv.yMax()}, {uv.xMax(), 1 - uv.y}};
    const int base = static_cast<int>(geometry->vertices.size());
    for (int i = 0; i < 4; ++i) geometry->vertices.push_back({corners[i], color, uvs[i]});
    for (const int i : {0, 1, 2, 2, 3, 0}) geometry->indices.push_back(base + i);
  }
  // The last batch is still open when the loop ends.
  flush();
}

}  // namespace engine
