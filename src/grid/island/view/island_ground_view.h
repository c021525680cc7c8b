// The ground of an island drawn from its setup's tiles: every kind of ground in its four variants,
// the shallows along a coast, the earth banks and foam of shores, and the fringes where one kind
// of land spills onto another, with open sea around the grid. One renderer draws the tiles of one
// layer of a block of tiles; blocks out of every camera's sight are switched off each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/vector.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"

#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"

namespace isle {

struct IslandSetup;

// The ground pictures of one block and layer, each drawn as a plain picture (the renderer's fastest
// path), slightly enlarged so that the soft edges of neighbours overlap.
class GroundTilesRenderer : public engine::RendererComponent {
 public:
  struct Tile {
    const engine::Sprite* sprite;
    engine::Vector2 position;  // local
  };
  void SetTiles(std::vector<Tile> tiles, float scale) {
    _tiles = std::move(tiles);
    _scale = scale;
  }
  std::size_t TileCount() const { return _tiles.size(); }
  void Submit(engine::DrawList& list, engine::Renderer& renderer) override;

 private:
  std::vector<Tile> _tiles;
  float _scale = 1;
};

class IslandGroundView : public engine::Component {
 public:
  static constexpr const char* SortingLayer = "Ground";
  // Tiles of sea drawn beyond each edge of the grid.
  static constexpr std::int32_t SeaMargin = 12;
  // Tiles per side of one batch.
  static constexpr std::int32_t BlockSize = 16;

  // Built once; the setup is read, not kept.
  void Initialize(const IslandSetup& setup);

  std::size_t BatchCount() const { return _batches.size(); }
  std::size_t VisibleBatchCount() const;

 protected:
  void LateUpdate() override;

 private:
  struct Batch {
    GroundTilesRenderer* renderer = nullptr;
    engine::Rect bounds;  // local units
  };
  std::vector<Batch> _batches;
  // Every picture the tiles show, kept for their renderers.
  std::vector<std::unique_ptr<engine::Sprite>> _sprites;
};

}  // namespace isle
