/*
 * Draws an island's ground from its surface types and hides the parts that no camera sees.
 * Initialize first decides which pictures lie on which tile, then loads each distinct picture
 * once, and finally gathers the tiles into square blocks with one renderer per block and drawing
 * layer. Each renderer is remembered with its bounds, which LateUpdate compares with the camera
 * views to switch it on or off. The tiles point at sprites owned by the view, so those sprites
 * must live as long as the renderers draw.
 */
#include "src/grid/island/view/island_ground_view.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/draw_list.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

namespace {

// Land spills over the kinds after it in this order.
int FringeRank(SurfaceType type) {
  // The lower rank spills over the higher one. Kinds without a case share the last rank, and equal
  // ranks never make a fringe.
  switch (type) {
    case SurfaceType::Snow: return 0;
    case SurfaceType::Grass: return 1;
    case SurfaceType::Mud: return 2;
    case SurfaceType::Rock: return 3;
    case SurfaceType::Sand: return 4;
    case SurfaceType::Beach: return 5;
    default: return 6;
  }
}

// These names are part of the picture keys, so changing one means changing the stored pictures
// too.
const char* Name(SurfaceType type) {
  switch (type) {
    case SurfaceType::Grass: return "Grass";
    case SurfaceType::Beach: return "Beach";
    case SurfaceType::Sand: return "Sand";
    case SurfaceType::Rock: return "Rock";
    case SurfaceType::Mud: return "Mud";
    case SurfaceType::Snow: return "Snow";
    default: return "Water";
  }
}

// The step in u and v to the neighbour on that side, and the ending used in picture keys for it.
struct Side {
  const char* name;
  std::int32_t du;
  std::int32_t dv;
};
constexpr std::array<Side, 4> kSides{{{"NE", 0, -1}, {"SE", 1, 0}, {"SW", 0, 1}, {"NW", -1, 0}}};

// Drawing orders within the ground layer.
constexpr int kTileOrder = 0;
// Higher orders are drawn over lower ones, so the edges always lie on top of the base tiles.
constexpr int kShallowsOrder = 1;
constexpr int kShoreOrder = 2;
constexpr int kFringeOrder = 3;
// Room in each for the blocks' own order.
constexpr int kOrdersPerLayer = 100;

// Groups tiles that share a picture, a layer and a block. The comparison starts with the order, so
// the map is walked layer by layer and by picture within a layer.
struct Key {
  std::string picture;
  int order;
  std::int32_t blockU;
  std::int32_t blockV;
  friend bool operator<(const Key& a, const Key& b) {
    return std::tie(a.order, a.picture, a.blockU, a.blockV) < std::tie(b.order, b.picture, b.blockU, b.blockV);
  }
};

void Extend(engine::Rect& r, float x0, float y0, float x1, float y1) {
  // A negative width marks a rectangle that holds nothing yet, so the first tile sets it outright
  // and the origin is not drawn into the bounds.
  if (r.width < 0) {
    r = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
  const float minX = std::min(r.x, x0), minY = std::min(r.y, y0);
  const float maxX = std::max(r.xMax(), x1), maxY = std::max(r.yMax(), y1);
  r = {minX, minY, maxX - minX, maxY - minY};
}

// The comparisons are strict: rectangles that merely touch, one ending at x = 10 where the other
// begins, do not overlap.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

void IslandGroundView::Initialize(const IslandSetup& setup) {
  // The ground lies under the grid, which the island's offset shifts.
  transform()->SetLocalPosition({setup.Offset.x, setup.Offset.y, 0});
  const std::int32_t width = setup.Size.x;
  const std::int32_t height = setup.Size.y;
  // Everything beyond the grid counts as water, as do tiles without a surface. This lets the loops
  // below ask about the margin and about neighbours past the edge without checking bounds
  // themselves.
  auto kind = [&](std::int32_t u, std::int32_t v) {
    if (u < 0 || v < 0 || u >= width || v >= height) return SurfaceType::Water;
    const SurfaceType type = setup.GetSurfaceType(u, v);
    return type == SurfaceType::None ? SurfaceType::Water : type;
  };

  std::map<Key, std::vector<std::pair<std::int32_t, std::int32_t>>> placements;
  auto place = [&](std::string picture, int order, std::int32_t u, std::int32_t v) {
    // The margin is added before dividing so that the smallest coordinate lands in block 0.
    // Integer division rounds towards zero, so unshifted coordinates on either side of zero would
    // fall into the same block.
    const std::int32_t blockU = (u + SeaMargin) / BlockSize;
    const std::int32_t blockV = (v + SeaMargin) / BlockSize;
    placements[Key{std::move(picture), order, blockU, blockV}].emplace_back(u, v);
  };
  // The loops run past the grid on all sides, which surrounds the island with a border of water
  // tiles.
  for (std::int32_t v = -SeaMargin; v < height + SeaMargin; ++v) {
    for (std::int32_t u = -SeaMargin; u < width + SeaMargin; ++u) {
      const SurfaceType type = kind(u, v);
      // A fixed mix of the four variants, so that the ground never shows a repeating pattern.
      const std::uint32_t variant = (static_cast<std::uint32_t>(u) * 7u + static_cast<std::uint32_t>(v) * 3u +
                                     (static_cast<std::uint32_t>(u) * static_cast<std::uint32_t>(v) >> 2)) & 3u;
      // For u = 5 and v = 3 the mix is 35 + 9 + (15 >> 2) = 47, and its lowest two bits give
      // variant 3. The unsigned casts keep the result between 0 and 3 for the negative coordinates
      // of the margin too.
      place(std::string("ground/") + Name(type) + "_" + std::to_string(variant), kTileOrder, u, v);
      for (const Side& side : kSides) {
        const SurfaceType other = kind(u + side.du, v + side.dv);
        // A water tile gets shallows for each side that borders land. The continue applies to
        // water beside water as well, so water never reaches the shore and fringe rules.
        if (type == SurfaceType::Water) {
          if (other != SurfaceType::Water) place(std::string("ground/Water_shallows_") + side.name, kShallowsOrder, u, v);
          continue;
        }
        if (other == SurfaceType::Water) {
          place(std::string("ground/") + Name(type) + "_shore_" + side.name, kShoreOrder, u, v);
        } else if (FringeRank(other) < FringeRank(type)) {
          // The fringe lies on the tile being spilled onto but uses the neighbour's picture. Where
          // grass (1) meets sand (4), the sand tile gets a grass fringe and the grass tile gets
          // nothing, so each border is drawn once.
          place(std::string("ground/") + Name(other) + "_fringe_" + side.name, kFringeOrder, u, v);
        }
      }
    }
  }

  // Failed loads are kept here as null, so a missing picture is tried once and its tiles are
  // skipped in all the blocks.
  std::map<std::string, const engine::Sprite*> sprites;
  std::map<std::tuple<int, std::int32_t, std::int32_t>, std::pair<std::vector<GroundTilesRenderer::Tile>, engine::Rect>> blocks;
  for (auto& [key, tiles] : placements) {
    auto found = sprites.find(key.picture);
    if (found == sprites.end()) {
      engine::Sprite sprite = engine::SpriteLibrary::Load(key.picture);
      const engine::Sprite* kept = nullptr;
      if (sprite) {
        // Each sprite has its own allocation, so the raw pointers held by the tiles stay valid
        // while the vector grows.
        _sprites.push_back(std::make_unique<engine::Sprite>(std::move(sprite)));
        kept = _sprites.back().get();
      }
      found = sprites.emplace(key.picture, kept).first;
    }
    const engine::Sprite* sprite = found->second;
    if (sprite == nullptr) continue;
    // The picture is no longer part of the key here, so different pictures of one layer and block
    // end up in one renderer.
    auto& [blockTiles, bounds] = blocks[{key.order, key.blockU, key.blockV}];
    if (blockTiles.empty()) bounds = {0, 0, -1, -1};
    const engine::Rect local = sprite->bounds();
    for (const auto& [u, v] : tiles) {
      const engine::Vector3 at = IsometricGridView::GridIndexToLocalPosition(u, v);
      blockTiles.push_back({sprite, {at.x, at.y}});
      // The sprite's own bounds are moved to the tile's position, so the block's bounds cover the
      // drawn pictures and not just the tile corners.
      Extend(bounds, at.x + local.x, at.y + local.y, at.x + local.xMax(), at.y + local.yMax());
    }
  }
  for (auto& [key, block] : blocks) {
    const auto& [order, blockU, blockV] = key;
    engine::GameObject* object = engine::GameObject::Create(
        "Ground " + std::to_string(order) + " " + std::to_string(blockU) + "," + std::to_string(blockV), transform());
    auto* renderer = object->AddComponent<GroundTilesRenderer>();
    // Each tile grows upwards from its bottom corner into the one behind it; drawing the ones behind
    // last lays their edges over the grown part, so no edge of a tile shows.
    std::stable_sort(block.first.begin(), block.first.end(),
                     [](const GroundTilesRenderer::Tile& a, const GroundTilesRenderer::Tile& b) {
                       // Ascending y draws the lowest tiles first. The sort is stable, so tiles at
                       // the same height keep the order in which they were gathered.
                       return a.position.y < b.position.y;
                     });
    // The tiles' soft edges would let the sea's colour through where two meet; a slight overlap closes them.
    renderer->SetTiles(std::move(block.first), order == kTileOrder ? 1.03f : 1.0f);
    renderer->SetSortingLayerName(SortingLayer);
    // Neighbours overlap, so blocks keep that order whatever order the camera switched them on in.
    renderer->SetSortingOrder(order * kOrdersPerLayer + (kOrdersPerLayer - 1 - blockU - blockV));
    _batches.push_back({renderer, block.second});
  }
}

void GroundTilesRenderer::Submit(engine::DrawList& list, engine::Renderer& /*renderer*/) {
  // The matrix, sorting key and colour are the same for the whole block, so they are read once and
  // just the placement changes per tile. The scale acts around each tile's own position, which
  // therefore stays put.
  const engine::Affine2D world = worldMatrix();
  engine::SpriteDraw draw;
  draw.key = sortingKey();
  draw.color = materialColor();
  for (const Tile& tile : _tiles) {
    draw.world = world * engine::Affine2D::FromTRS(tile.position, 0, {_scale, _scale});
    list.AddSprite(*tile.sprite, draw);
  }
}

// Counts the renderers that are switched on, so after a camera move the number is current once
// LateUpdate has run.
std::size_t IslandGroundView::VisibleBatchCount() const {
  return static_cast<std::size_t>(std::count_if(_batches.begin(), _batches.end(), [](const Batch& batch) {
    return batch.renderer->enabled();
  }));
}

void IslandGroundView::LateUpdate() {
  // What the cameras see, in this view's units (the ground is neither turned nor scaled).
  std::vector<engine::Rect> sights;
  // Taking away the view's position turns camera rectangles into the units of the batch bounds, so
  // the bounds need no update if the island is moved.
  const engine::Vector3 origin = transform()->position();
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    const engine::OrthographicView view = camera->view();
    const float halfHeight = view.orthographicSize;
    // A camera without height would cause a division by zero, so it is treated as square. At 1920
    // by 1080 pixels a half height of 540 gives a half width of 960.
    const float aspect = camera->pixelHeight() > 0
                             ? static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight())
                             : 1.0f;
    const float halfWidth = halfHeight * aspect;
    sights.push_back({view.position.x - halfWidth - origin.x, view.position.y - halfHeight - origin.y, halfWidth * 2,
                      halfHeight * 2});
  }
  for (Batch& batch : _batches) {
    // A block is shown if at least one camera sees it. With no cameras there are no sights, and
    // all the blocks are switched off.
    const bool seen = std::any_of(sights.begin(), sights.end(),
                                  [&](const engine::Rect& sight) { return Overlaps(sight, batch.bounds); });
    // Renderers are touched just when their state changes, so a still camera causes no switching.
    if (batch.renderer->enabled() != seen) batch.renderer->SetEnabled(seen);
  }
}

}  // namespace isle
