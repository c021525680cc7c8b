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
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/view/isometric_grid_view.h"

namespace isle {

namespace {

// Land spills over the kinds after it in this order.
int FringeRank(SurfaceType type) {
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

struct Side {
  const char* name;
  std::int32_t du;
  std::int32_t dv;
};
constexpr std::array<Side, 4> kSides{{{"NE", 0, -1}, {"SE", 1, 0}, {"SW", 0, 1}, {"NW", -1, 0}}};

// Drawing orders within the ground layer.
constexpr int kTileOrder = 0;
constexpr int kShallowsOrder = 1;
constexpr int kShoreOrder = 2;
constexpr int kFringeOrder = 3;

struct Key {
  std::string picture;
  int order;
  std::int32_t blockU;
  std::int32_t blockV;
  friend bool operator<(const Key& a, const Key& b) {
    return std::tie(a.order, a.picture, a.blockU, a.blockV) < std::tie(b.order, b.picture, b.blockU, b.blockV);
  }
};

struct Quads {
  std::vector<engine::Vector3> vertices;
  std::vector<engine::Vector2> uv;
  std::vector<int> triangles;
  engine::Rect bounds{0, 0, -1, -1};
};

void Extend(engine::Rect& r, float x0, float y0, float x1, float y1) {
  if (r.width < 0) {
    r = {x0, y0, x1 - x0, y1 - y0};
    return;
  }
  const float minX = std::min(r.x, x0), minY = std::min(r.y, y0);
  const float maxX = std::max(r.xMax(), x1), maxY = std::max(r.yMax(), y1);
  r = {minX, minY, maxX - minX, maxY - minY};
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

}  // namespace

void IslandGroundView::Initialize(const IslandSetup& setup) {
  // The ground lies under the grid, which the island's offset shifts.
  transform()->SetLocalPosition({setup.Offset.x, setup.Offset.y, 0});
  const std::int32_t width = setup.Size.x;
  const std::int32_t height = setup.Size.y;
  auto kind = [&](std::int32_t u, std::int32_t v) {
    if (u < 0 || v < 0 || u >= width || v >= height) return SurfaceType::Water;
    const SurfaceType type = setup.GetSurfaceType(u, v);
    return type == SurfaceType::None ? SurfaceType::Water : type;
  };

  std::map<Key, std::vector<std::pair<std::int32_t, std::int32_t>>> placements;
  auto place = [&](std::string picture, int order, std::int32_t u, std::int32_t v) {
    const std::int32_t blockU = (u + SeaMargin) / BlockSize;
    const std::int32_t blockV = (v + SeaMargin) / BlockSize;
    placements[Key{std::move(picture), order, blockU, blockV}].emplace_back(u, v);
  };
  for (std::int32_t v = -SeaMargin; v < height + SeaMargin; ++v) {
    for (std::int32_t u = -SeaMargin; u < width + SeaMargin; ++u) {
      const SurfaceType type = kind(u, v);
      // A fixed mix of the four variants, so that the ground never shows a repeating pattern.
      const std::uint32_t variant = (static_cast<std::uint32_t>(u) * 7u + static_cast<std::uint32_t>(v) * 3u +
                                     (static_cast<std::uint32_t>(u) * static_cast<std::uint32_t>(v) >> 2)) & 3u;
      place(std::string("ground/") + Name(type) + "_" + std::to_string(variant), kTileOrder, u, v);
      for (const Side& side : kSides) {
        const SurfaceType other = kind(u + side.du, v + side.dv);
        if (type == SurfaceType::Water) {
          if (other != SurfaceType::Water) place(std::string("ground/Water_shallows_") + side.name, kShallowsOrder, u, v);
          continue;
        }
        if (other == SurfaceType::Water) {
          place(std::string("ground/") + Name(type) + "_shore_" + side.name, kShoreOrder, u, v);
        } else if (FringeRank(other) < FringeRank(type)) {
          place(std::string("ground/") + Name(other) + "_fringe_" + side.name, kFringeOrder, u, v);
        }
      }
    }
  }

  std::map<std::string, engine::Sprite> sprites;
  for (auto& [key, tiles] : placements) {
    auto found = sprites.find(key.picture);
    if (found == sprites.end()) found = sprites.emplace(key.picture, engine::SpriteLibrary::Load(key.picture)).first;
    const engine::Sprite& sprite = found->second;
    if (!sprite || sprite.texture() == nullptr) continue;
    const float textureWidth = static_cast<float>(sprite.texture()->width());
    const float textureHeight = static_cast<float>(sprite.texture()->height());
    const engine::Rect rect = sprite.rect();
    const float u0 = rect.x / textureWidth, u1 = rect.xMax() / textureWidth;
    const float v0 = rect.y / textureHeight, v1 = rect.yMax() / textureHeight;
    engine::Rect local = sprite.bounds();
    if (key.order == kTileOrder) {
      // The tiles' soft edges would let the sea's colour through where two meet; a slight overlap closes them.
      const float grow = 0.03f;
      local = {local.x - local.width * grow / 2, local.y - local.height * grow / 2, local.width * (1 + grow),
               local.height * (1 + grow)};
    }
    Quads quads;
    for (const auto& [u, v] : tiles) {
      const engine::Vector3 at = IsometricGridView::GridIndexToLocalPosition(u, v);
      const float x0 = at.x + local.x, y0 = at.y + local.y;
      const float x1 = x0 + local.width, y1 = y0 + local.height;
      const int first = static_cast<int>(quads.vertices.size());
      quads.vertices.insert(quads.vertices.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
      quads.uv.insert(quads.uv.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
      quads.triangles.insert(quads.triangles.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
      Extend(quads.bounds, x0, y0, x1, y1);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(quads.vertices));
    mesh->SetUVs(std::move(quads.uv));
    mesh->SetTriangles(std::move(quads.triangles));
    engine::GameObject* object = engine::GameObject::Create(
        key.picture + " " + std::to_string(key.blockU) + "," + std::to_string(key.blockV), transform());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetTexture(sprite.texture());
    renderer->SetSortingLayerName(SortingLayer);
    renderer->SetSortingOrder(key.order);
    _batches.push_back({renderer, quads.bounds});
  }
}

std::size_t IslandGroundView::VisibleBatchCount() const {
  return static_cast<std::size_t>(std::count_if(_batches.begin(), _batches.end(), [](const Batch& batch) {
    return batch.renderer->enabled();
  }));
}

void IslandGroundView::LateUpdate() {
  // What the cameras see, in this view's units (the ground is neither turned nor scaled).
  std::vector<engine::Rect> sights;
  const engine::Vector3 origin = transform()->position();
  for (engine::Camera* camera : engine::Camera::allCameras()) {
    const engine::OrthographicView view = camera->view();
    const float halfHeight = view.orthographicSize;
    const float aspect = camera->pixelHeight() > 0
                             ? static_cast<float>(camera->pixelWidth()) / static_cast<float>(camera->pixelHeight())
                             : 1.0f;
    const float halfWidth = halfHeight * aspect;
    sights.push_back({view.position.x - halfWidth - origin.x, view.position.y - halfHeight - origin.y, halfWidth * 2,
                      halfHeight * 2});
  }
  for (Batch& batch : _batches) {
    const bool seen = std::any_of(sights.begin(), sights.end(),
                                  [&](const engine::Rect& sight) { return Overlaps(sight, batch.bounds); });
    if (batch.renderer->enabled() != seen) batch.renderer->SetEnabled(seen);
  }
}

}  // namespace isle
