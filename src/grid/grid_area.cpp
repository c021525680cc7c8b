/*
 * Turns the anchor and size of an area into its text form, its centre and its tile walks. The
 * walks are handed out as legs of start, step and count, taken from the inclusive 64-bit bounds,
 * and tiles are computed only while the caller iterates.
 */
#include "src/grid/grid_area.h"

#include "engine/base/format.h"

namespace isle {

std::string GridSize::ToString() const { return engine::Format("({0}x{1})", u, v); }

GridPoint GridArea::Center() const {
  // The area spans from anchor minus size, exclusive, to the anchor, so anchor 5 with size 3 gives
  // 3.5.
  return {static_cast<float>(_index.u) - static_cast<float>(_size.u) * 0.5f,
          static_cast<float>(_index.v) - static_cast<float>(_size.v) * 0.5f};
}

std::vector<GridIndex>& GridArea::GetIndicesNonAlloc(std::vector<GridIndex>& result) const {
  result.clear();
  for (const GridIndex index : Indices()) result.push_back(index);
  return result;
}

GridIndexWalk GridArea::GetColumnIndices(std::int32_t columnIndex) const {
  // Without this test the leg below would yield tiles outside the area.
  if (columnIndex < MinV() || columnIndex > MaxV()) return {};
  return {{MinU(), columnIndex, 1, 0, MaxU() - MinU() + 1}};
}

GridIndexWalk GridArea::GetRowIndices(std::int32_t rowIndex) const {
  if (rowIndex < MinU() || rowIndex > MaxU()) return {};
  return {{rowIndex, MinV(), 0, 1, MaxV() - MinV() + 1}};
}

GridIndexWalk GridArea::EdgeIndices() const {
  const std::int64_t minU = MinU();
  const std::int64_t maxU = MaxU();
  const std::int64_t minV = MinV();
  const std::int64_t maxV = MaxV();
  // Each leg starts one tile past the corner where the previous one ended, and the last also stops
  // before the first tile: 3x3 gives 3+2+2+1 = 8.
  return {
      {minU, minV, 1, 0, maxU - minU + 1},
      {maxU, minV + 1, 0, 1, maxV - minV},
      {maxU - 1, maxV, -1, 0, maxU - minU},
      {minU, maxV - 1, 0, -1, maxV - minV - 1},
  };
}

GridIndexWalk GridArea::DirectNeighbourIndices() const {
  const std::int64_t minU = MinU();
  const std::int64_t maxU = MaxU();
  const std::int64_t minV = MinV();
  const std::int64_t maxV = MaxV();
  return {
      {minU, minV - 1, 1, 0, maxU - minU + 1},
      {maxU + 1, minV, 0, 1, maxV - minV + 1},
      {maxU, maxV + 1, -1, 0, maxU - minU + 1},
      {minU - 1, maxV, 0, -1, maxV - minV + 1},
  };
}

std::string GridArea::ToString() const { return engine::Format("({0};{1})", _index.ToString(), _size.ToString()); }

}  // namespace isle
