/*
 * Gathers draw commands and sorts them when they are read. Sprites are cut into one quad or nine,
 * and each quad passes through AddQuad, which grows the footprint and drops what lies outside the
 * shown areas; meshes and geometry are appended without that test. Every append takes the next
 * sequence number and marks the list unsorted, and commands() sorts again on the next read.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <utility>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Whether the world rectangle reaches into one of the areas.
bool Shown(const std::vector<Rect>& areas, const Rect& placed) {
  // Touching edges count as shown. An empty list of areas shows nothing, whereas no list at all
  // lets every quad through.
  for (const Rect& area : areas) {
    if (placed.xMax() >= area.x && placed.x <= area.xMax() && placed.yMax() >= area.y && placed.y <= area.yMax()) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool DrawList::IsShown(const Rect& bounds) const { return !_shownAreas || Shown(*_shownAreas, bounds); }

void DrawList::BeginFootprint() {
  _footprinting = true;
  _footprint.reset();
}

std::optional<Rect> DrawList::EndFootprint() {
  _footprinting = false;
  // Hands out the union and empties the member in one step.
  return std::exchange(_footprint, std::nullopt);
}

void DrawList::Clear() {
  _commands.clear();
  _sorted = true;
  _sequence = 0;
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, Rect source, Rect local, const Affine2D& world,
                       Color color, SortingKey key) {
  // Nine-slice cells without a border, or squeezed to nothing, arrive here with a zero side and
  // are dropped, so AddSprite passes all nine cells without checking them.
  if (source.width <= 0 || source.height <= 0 || local.width <= 0 || local.height <= 0) return;
  if (_shownAreas || _footprinting) {
    const Rect placed = world.Bounds(local);
    // The footprint grows before the test against the shown areas, because quads that are left out
    // must count in it too.
    if (_footprinting) {
      if (!_footprint) {
        _footprint = placed;
      } else {
        // The union is built from edges and turned back into a size: x from 0 to 10 joined with 5
        // to 20 gives x 0 and width 20.
        const float x0 = std::min(_footprint->x, placed.x), y0 = std::min(_footprint->y, placed.y);
        const float x1 = std::max(_footprint->xMax(), placed.xMax()), y1 = std::max(_footprint->yMax(), placed.yMax());
        _footprint = Rect{x0, y0, x1 - x0, y1 - y0};
      }
    }
    if (_shownAreas && !Shown(*_shownAreas, placed)) return;
  }
  DrawCommand& command = _commands.emplace_back();
  command.texture = texture;
  command.source = source;
  command.local = local;
  command.world = world;
  command.color = color;
  command.key = key;
  command.sequence = _sequence++;
  _sorted = false;
}

void DrawList::AddSprite(const Sprite& sprite, const SpriteDraw& draw) {
  if (!sprite) return;
  const std::shared_ptr<Texture>& texture = sprite.texture();
  const float textureHeight = static_cast<float>(texture->height());
  Rect rect = sprite.rect();
  // A placeholder is shown whole, since the sprite's rect need not fit inside it.
  if (texture->isPlaceholder()) {
    rect = {0, 0, static_cast<float>(texture->width()), textureHeight};
  }
  // Flipping mirrors around the pivot, which is the local origin.
  Affine2D world = draw.world * Affine2D{draw.flipX ? -1.0f : 1.0f, 0, 0, draw.flipY ? -1.0f : 1.0f, 0, 0};
  const Vector2 pivot = sprite.normalizedPivot();

  // A sliced sprite without a border, or with a placeholder, becomes one quad stretched to the
  // drawn size.
  if (draw.drawMode == SpriteDrawMode::Simple || !sprite.hasBorder() || texture->isPlaceholder()) {
    Vector2 size = sprite.size();
    if (draw.drawMode == SpriteDrawMode::Sliced) size = draw.size;
    // The sprite's rect counts y from the bottom and a source from the top: in a texture 100 high,
    // y 10 and height 30 start at 100 - 10 - 30 = 60.
    const Rect source{rect.x, textureHeight - rect.y - rect.height, rect.width, rect.height};
    AddQuad(texture, source, {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, world, draw.color, draw.key);
    return;
  }

  // Nine-slice: corners keep their size, edges stretch one way, the centre both. Borders that do
  // not fit the drawn size shrink in proportion.
  const float ppu = sprite.pixelsPerUnit();
  const Vector4 border = sprite.border();  // left, bottom, right, top
  const Vector2 size{std::max(draw.size.x, 0.0f), std::max(draw.size.y, 0.0f)};
  float left = border.x / ppu, right = border.z / ppu, bottom = border.y / ppu, top = border.w / ppu;
  // Borders of 3 and 1 on a width of 2 are scaled by 0.5 to 1.5 and 0.5, which leaves the centre
  // no width.
  if (left + right > size.x && left + right > 0) {
    const float s = size.x / (left + right);
    left *= s;
    right *= s;
  }
  if (bottom + top > size.y && bottom + top > 0) {
    const float s = size.y / (bottom + top);
    bottom *= s;
    top *= s;
  }
  // In the texture the left and bottom borders take their share first: 8 and 6 on a width of 10
  // become 8 and 2.
  const float bl = std::min(border.x, rect.width), br = std::min(border.z, rect.width - bl);
  const float bb = std::min(border.y, rect.height), bt = std::min(border.w, rect.height - bb);
  const float srcX[4] = {rect.x, rect.x + bl, rect.x + rect.width - br, rect.x + rect.width};
  const float srcY[4] = {rect.y, rect.y + bb, rect.y + rect.height - bt, rect.y + rect.height};  // from the bottom
  const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
  const float dstX[4] = {x0, x0 + left, x0 + size.x - right, x0 + size.x};
  const float dstY[4] = {y0, y0 + bottom, y0 + size.y - top, y0 + size.y};
  // Row 0 is the bottom row in both tables; srcY[row + 1] is a cell's upper edge, which the flip
  // turns into its top in the texture.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect source{srcX[col], textureHeight - srcY[row + 1], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]};
      const Rect local{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
      AddQuad(texture, source, local, world, draw.color, draw.key);
    }
  }
}

void DrawList::AddMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Texture> texture,
                       const Affine2D& world, Color color, SortingKey key) {
  if (mesh == nullptr || !mesh->drawable()) return;
  DrawCommand& command = _commands.emplace_back();
  command.mesh = std::move(mesh);
  command.texture = std::move(texture);
  command.world = world;
  command.color = color;
  command.key = key;
  command.sequence = _sequence++;
  _sorted = false;
}

void DrawList::AddGeometry(std::shared_ptr<const Geometry> geometry, std::shared_ptr<const Texture> texture,
                           const Affine2D& world, SortingKey key, BlendMode blend, const Rect* clip) {
  if (geometry == nullptr || geometry->indices.empty() || geometry->vertices.empty()) return;
  DrawCommand& command = _commands.emplace_back();
  command.geometry = std::move(geometry);
  command.texture = std::move(texture);
  command.world = world;
  // The vertices carry the final colours, so the command's own tint is neutral.
  command.color = Color::White();
  command.key = key;
  command.blend = blend;
  // The clip is copied, so the caller's rectangle is needed only during this call.
  if (clip != nullptr) {
    command.clipped = true;
    command.clip = *clip;
  }
  command.sequence = _sequence++;
  _sorted = false;
}

// The reference is to the list itself: a later addition may move the commands, and the next read
// may reorder them.
const std::vector<DrawCommand>& DrawList::commands() const {
  if (!_sorted) {
    _places.clear();
    _places.reserve(_commands.size());
    for (std::size_t i = 0; i < _commands.size(); ++i) {
      _places.push_back({_commands[i].key, _commands[i].sequence, static_cast<std::uint32_t>(i)});
    }
    std::sort(_places.begin(), _places.end(), [](const Place& a, const Place& b) {
      if (a.key.layer != b.key.layer) return a.key.layer < b.key.layer;
      if (a.key.order != b.key.order) return a.key.order < b.key.order;
      // Sequence numbers differ within a list, so equal keys keep the order of adding although
      // std::sort is not stable.
      return a.sequence < b.sequence;
    });
    _sortedCommands.clear();
    _sortedCommands.reserve(_commands.size());
    for (const Place& place : _places) _sortedCommands.push_back(std::move(_commands[place.index]));
    _commands.swap(_sortedCommands);
    // Drops the moved-from commands but keeps the memory for the next sort.
    _sortedCommands.clear();
    _sorted = true;
  }
  return _commands;
}

}  // namespace engine
