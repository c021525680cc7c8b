/*
 * Holds the tile colours in a CPU array and mirrors them in a texture stretched over a
 * diamond-shaped quad. Initialize builds the array, texture and mesh and hands the last two to the
 * mesh renderer. After that SetColor writes to the array and raises a flag, and LateUpdate sends
 * the whole array when the flag is up. GetColor reads the array, so it sees a write before it is
 * uploaded.
 */
#include "src/grid/view/overlays/grid_overlay.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "src/grid/view/island_view_offset.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

void GridOverlay::Initialize(const GridSize& size, engine::Vector2 offset) {
  if (size.u <= 0 || size.v <= 0) {
    engine::Log::ErrorFormat("An overlay needs a grid of at least one tile; got {0}x{1}.", size.u, size.v);
    return;
  }
  _size = size;
  _texels.assign(static_cast<std::size_t>(size.u) * static_cast<std::size_t>(size.v), TransparentColor.ToColor32());
  // Without a renderer there is no texture, but the array and the mesh still work.
  if (engine::Renderer* renderer = engine::SpriteLibrary::renderer()) {
    _overlayColorsTexture = renderer->CreateTexture(size.u, size.v, _texels, "GridOverlayColors");
    // Linear filtering would blend neighbouring tiles at their edges.
    if (_overlayColorsTexture != nullptr) _overlayColorsTexture->SetFilterMode(engine::FilterMode::Point);
    ++_uploadCount;
  }
  const float w = IsometricGridView::ElementSize.x / 2;
  const float h = IsometricGridView::ElementSize.y / 2;
  const float su = static_cast<float>(size.u);
  const float sv = static_cast<float>(size.v);
  _mesh = std::make_shared<engine::Mesh>();
  // Each step in u goes right and down by (w, h), each step in v left and down. A 16 by 16 grid
  // has its right corner at (800, -400), its bottom at (0, -800) and its left at (-800, -400).
  _mesh->SetVertices({{0, 0, 0}, {w * su, -h * su, 0}, {w * (su - sv), -h * (su + sv), 0}, {-w * sv, -h * sv, 0}});
  // Texture rows run from the bottom up, so (s, t) lies over texel (s * su, t * sv), tile (u, v).
  _mesh->SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  _mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  if (_meshRenderer != nullptr) {
    _meshRenderer->SetMesh(_mesh);
    _meshRenderer->SetTexture(_overlayColorsTexture);
    _meshRenderer->SetSortingLayerName(SortingLayer);
    _meshRenderer->SetSortingOrder(SortingOrder);
  }
  if (_islandViewOffset != nullptr) _islandViewOffset->Initialize(offset);
}

void GridOverlay::SetColor(std::int32_t u, std::int32_t v, engine::Color color) {
  if (!IsInitialized()) {
    engine::Log::Error("Trying to set the color of the overlay texture before it is initialized.");
    return;
  }
  if (u < 0 || v < 0 || u >= _size.u || v >= _size.v) return;
  // Rows follow v: on a grid 16 wide, tile (3, 2) is texel 2 * 16 + 3 = 35.
  _texels[static_cast<std::size_t>(v) * static_cast<std::size_t>(_size.u) + static_cast<std::size_t>(u)] =
      color.ToColor32();
  _overlayColorsChanged = true;
}

engine::Color GridOverlay::GetColor(std::int32_t u, std::int32_t v) const {
  if (!IsInitialized() || u < 0 || v < 0 || u >= _size.u || v >= _size.v) return TransparentColor;
  return engine::Color::FromColor32(
      _texels[static_cast<std::size_t>(v) * static_cast<std::size_t>(_size.u) + static_cast<std::size_t>(u)]);
}

void GridOverlay::LateUpdate() {
  if (!_overlayColorsChanged) return;
  // Cleared even when there is no texture to fill.
  _overlayColorsChanged = false;
  if (_overlayColorsTexture != nullptr) {
    _overlayColorsTexture->SetPixels(_texels);
    ++_uploadCount;
  }
}

}  // namespace isle
