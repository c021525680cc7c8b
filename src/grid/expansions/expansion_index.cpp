/*
 * Turns block positions into tile areas, neighbours, distances, text and saved values, wrapping at
 * the 32-bit limits for areas and neighbours but widening to 64 bits for distances.
 */
#include "src/grid/expansions/expansion_index.h"

#include <cstdlib>

#include "engine/base/format.h"
#include "src/foundations/utilities/enum_extensions.h"
#include "src/grid/wrapping_int.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

// The area is built from its highest tile and its size: index 1 with size 8 gives (1 + 1) × 8 − 1
// = 15, for tiles 8 to 15.
GridArea ExpansionIndex::ToGridArea(const GridSize& size) const {
  // Wraps as the grid's own index arithmetic does for absurd indices from outside.
  return GridArea(GridIndex(WrapSub(WrapMul(WrapAdd(U, 1), size.u), 1), WrapSub(WrapMul(WrapAdd(V, 1), size.v), 1)),
                  size);
}

ExpansionIndex ExpansionIndex::GetNeighbour(Direction direction) const {
  // Each axis is decided on its own. If a union holds two opposite directions, the one tested
  // first wins: NW over SE, and NE over SW.
  const std::int32_t du = EnumExtensions::Contains(direction, Direction::NW)   ? -1
                          : EnumExtensions::Contains(direction, Direction::SE) ? 1
                                                                               : 0;
  const std::int32_t dv = EnumExtensions::Contains(direction, Direction::NE)   ? -1
                          : EnumExtensions::Contains(direction, Direction::SW) ? 1
                                                                               : 0;
  return {WrapAdd(U, du), WrapAdd(V, dv)};
}

std::int64_t ExpansionIndex::GetManhattanDistance(const ExpansionIndex& other) const {
  return std::llabs(std::int64_t{U} - other.U) + std::llabs(std::int64_t{V} - other.V);
}

std::string ExpansionIndex::ToString() const { return engine::Format("({0},{1})", U, V); }

StorageDictionary ExpansionIndex::Serialize() const {
  StorageDictionary storage;
  storage.Set("U", U);
  storage.Set("V", V);
  return storage;
}

}  // namespace isle
