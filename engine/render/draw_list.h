// One frame's drawing, collected from every renderer and then drawn by each camera. Drawn back to
// front by sorting layer (declared order), then order in layer, then the order things were added.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/affine2d.h"
#include "engine/render/blend_mode.h"
#include "engine/render/color.h"
#include "engine/base/vector.h"
#include "engine/render/rect.h"

namespace engine {

class Mesh;
class Sprite;
class Texture;

enum class SpriteDrawMode { Simple, Sliced };

struct SortingKey {
  int layer = 0;  // a SortingLayer value
  int order = 0;
};

struct SpriteDraw {
  Affine2D world;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  Vector2 size;  // world units, for Sliced
  SortingKey key;
};

// A vertex of ready-made geometry: texture coordinates run from the texture's top-left, 0 to 1.
struct Vertex2D {
  Vector2 position;
  Color32 color;
  Vector2 uv;
};

// Triangles drawn in one call: what the interface batches its quads into.
struct Geometry {
  std::vector<Vertex2D> vertices;
  std::vector<int> indices;
};

struct DrawCommand {
  std::shared_ptr<const Texture> texture;  // may be null for an untextured mesh
  std::shared_ptr<const Mesh> mesh;        // null for a textured quad
  std::shared_ptr<const Geometry> geometry;  // drawn instead of the quad or mesh when set
  BlendMode blend = BlendMode::Alpha;
  bool clipped = false;
  Rect clip;  // world units, axis-aligned; only when clipped
  Rect source;                             // texture pixels from the top-left
  Rect local;                              // world units, y up
  Affine2D world;
  Color color;
  SortingKey key;
  std::uint32_t sequence = 0;
};

class DrawList {
 public:
  // Clears the list; the cull area stays.
  void Clear();
  // Quads that fall wholly outside every one of these world areas are left out, since no camera would
  // show them; none, the default, keeps every quad.
  void SetShownAreas(std::optional<std::vector<Rect>> areas) { _shownAreas = std::move(areas); }
  const std::optional<std::vector<Rect>>& shownAreas() const { return _shownAreas; }
  // Whether a quad within this world rectangle could be kept: always without shown areas.
  bool IsShown(const Rect& bounds) const;
  // The union of the world rectangles of the quads offered since BeginFootprint, kept or left out;
  // none when no quad was offered. Lets a renderer that stands still skip its quads while off screen.
  void BeginFootprint();
  std::optional<Rect> EndFootprint();
  void AddSprite(const Sprite& sprite, const SpriteDraw& draw);
  void AddMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Texture> texture, const Affine2D& world,
               Color color, SortingKey key);

  // Geometry whose positions are in world units (mapped by world) and colours final. With a clip,
  // nothing outside it is drawn.
  void AddGeometry(std::shared_ptr<const Geometry> geometry, std::shared_ptr<const Texture> texture,
                   const Affine2D& world, SortingKey key, BlendMode blend = BlendMode::Alpha,
                   const Rect* clip = nullptr);

  size_t size() const { return _commands.size(); }
  // Sorted back to front.
  const std::vector<DrawCommand>& commands() const;

 private:
  void AddQuad(const std::shared_ptr<Texture>& texture, Rect source, Rect local, const Affine2D& world, Color color,
               SortingKey key);

  std::optional<std::vector<Rect>> _shownAreas;
  bool _footprinting = false;
  std::optional<Rect> _footprint;
  mutable std::vector<DrawCommand> _commands;
  // Sorting moves these small keys, then each command once.
  struct Place {
    SortingKey key;
    std::uint32_t sequence;
    std::uint32_t index;
  };
  mutable std::vector<Place> _places;
  mutable std::vector<DrawCommand> _sortedCommands;
  mutable bool _sorted = true;
  std::uint32_t _sequence = 0;
};

}  // namespace engine
