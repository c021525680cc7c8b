// A rectangle of tiles given by its anchor (the tile with the greatest u and v, its front corner)
// and its extent; it grows from the anchor toward smaller u and v. A side of zero or less covers no
// tile. Bounds are computed in 64 bits, so no index or size can overflow them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "src/grid/grid_index.h"
#include "src/grid/grid_index_walk.h"
#include "src/grid/grid_point.h"
#include "src/grid/grid_size.h"

namespace isle {

class GridArea {
 public:
  constexpr GridArea() = default;
  constexpr GridArea(std::int32_t u, std::int32_t v, std::int32_t w, std::int32_t h) : _index(u, v), _size(w, h) {}
  constexpr GridArea(const GridIndex& index, const GridSize& size) : _index(index), _size(size) {}

  constexpr const GridIndex& Index() const { return _index; }
  constexpr const GridSize& Size() const { return _size; }

  GridPoint Top() const { return Point(MinU() - 1, MinV() - 1); }
  GridPoint Left() const { return Point(MinU() - 1, _index.v); }
  GridPoint Right() const { return Point(_index.u, MinV() - 1); }
  GridPoint Bottom() const { return Point(_index.u, _index.v); }
  GridPoint Center() const;

  // v outer, u inner, both ascending.
  GridAreaIndices Indices() const { return {MinU(), MaxU(), MinV(), MaxV()}; }
  // Clears result, appends Indices and returns it.
  std::vector<GridIndex>& GetIndicesNonAlloc(std::vector<GridIndex>& result) const;
  // The tiles whose v is columnIndex, u ascending.
  GridIndexWalk GetColumnIndices(std::int32_t columnIndex) const;
  // The tiles whose u is rowIndex, v ascending.
  GridIndexWalk GetRowIndices(std::int32_t rowIndex) const;
  // Once around the boundary from (minU, minV). Thin areas repeat tiles: the legs are not guarded.
  GridIndexWalk EdgeIndices() const;
  // The tiles outside that share a side with the area, corners left out; may lie off the grid.
  GridIndexWalk DirectNeighbourIndices() const;

  constexpr bool IsWithinBounds(std::int64_t u, std::int64_t v) const {
    return MinU() <= u && u <= MaxU() && MinV() <= v && v <= MaxV();
  }
  constexpr bool IsWithinBounds(const GridIndex& index) const { return IsWithinBounds(index.u, index.v); }
  bool IsWithinBounds(const GridPoint& point) const { return IsWithinBounds(GridIndex(point)); }
  // The other area lies wholly inside this one.
  constexpr bool IsWithinBounds(std::int32_t u, std::int32_t v, std::int32_t w, std::int32_t h) const {
    return u <= _index.u && std::int64_t{u} - w >= Lower(_index.u, _size.u) && v <= _index.v &&
           std::int64_t{v} - h >= Lower(_index.v, _size.v);
  }
  constexpr bool IsWithinBounds(std::int32_t u, std::int32_t v, const GridSize& size) const {
    return IsWithinBounds(u, v, size.u, size.v);
  }
  constexpr bool IsWithinBounds(const GridIndex& index, const GridSize& size) const {
    return IsWithinBounds(index.u, index.v, size.u, size.v);
  }
  constexpr bool IsWithinBounds(const GridArea& tile) const { return IsWithinBounds(tile._index, tile._size); }

  constexpr bool IsOverlapping(std::int32_t u, std::int32_t v, std::int32_t w, std::int32_t h) const {
    return AxisOverlaps(Lower(_index.u, _size.u), _index.u, Lower(u, w), u) &&
           AxisOverlaps(Lower(_index.v, _size.v), _index.v, Lower(v, h), v);
  }
  constexpr bool IsOverlapping(const GridArea& tile) const {
    return IsOverlapping(tile._index.u, tile._index.v, tile._size.u, tile._size.v);
  }
  // No validity test here, unlike the index form.
  constexpr bool IsOverlapping(std::int32_t u, std::int32_t v) const { return IsOverlapping(u, v, 1, 1); }
  constexpr bool IsOverlapping(const GridIndex& index) const {
    return !index.IsInvalid() && IsOverlapping(index.u, index.v, 1, 1);
  }
  bool IsOverlapping(const GridPoint& point) const { return IsOverlapping(GridIndex(point)); }

  // Grows toward smaller u and v only.
  constexpr GridArea Expand(std::int32_t extraTiles) const {
    return {_index, {WrapAdd(_size.u, extraTiles), WrapAdd(_size.v, extraTiles)}};
  }
  // Grows by extraTiles on every side; negative values shrink it.
  constexpr GridArea ExpandFromCenter(std::int32_t extraTiles) const {
    const std::int32_t twice = WrapMul(extraTiles, 2);
    return {_index.WithOffset(extraTiles, extraTiles), {WrapAdd(_size.u, twice), WrapAdd(_size.v, twice)}};
  }

  std::string ToString() const;

  friend constexpr bool operator==(const GridArea&, const GridArea&) = default;

 private:
  static constexpr std::int64_t Lower(std::int32_t anchor, std::int32_t size) {
    return std::int64_t{anchor} - std::int64_t{size};
  }
  // Half-open ranges (a0, a1] and (b0, b1].
  static constexpr bool AxisOverlaps(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1) {
    return a0 >= b0 ? a0 < b1 : b0 < a1;
  }
  constexpr std::int64_t MinU() const { return Lower(_index.u, _size.u) + 1; }
  constexpr std::int64_t MaxU() const { return _index.u; }
  constexpr std::int64_t MinV() const { return Lower(_index.v, _size.v) + 1; }
  constexpr std::int64_t MaxV() const { return _index.v; }
  static GridPoint Point(std::int64_t u, std::int64_t v) { return {static_cast<float>(u), static_cast<float>(v)}; }

  GridIndex _index{0, 0};
  GridSize _size{0, 0};
};

}  // namespace isle

template <>
struct std::hash<isle::GridArea> {
  std::size_t operator()(const isle::GridArea& area) const noexcept {
    const std::size_t a = std::hash<isle::GridIndex>{}(area.Index());
    const std::size_t b = std::hash<isle::GridSize>{}(area.Size());
    return a ^ (b + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
  }
};
