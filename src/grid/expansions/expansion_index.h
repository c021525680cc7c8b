// The position of an 8 × 8 block among an island's blocks, and how it maps to tiles.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "src/foundations/geometry/direction.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_size.h"
#include "src/storage/storage_dictionary/istorable.h"

namespace isle {

struct ExpansionIndex {
  std::int32_t U = 0;
  std::int32_t V = 0;

  // Covers u from U × size.u to (U + 1) × size.u − 1, and the same along v.
  GridArea ToGridArea(const GridSize& size) const;
  // A union such as NE_SE moves along both axes.
  ExpansionIndex GetNeighbour(Direction direction) const;
  std::int64_t GetManhattanDistance(const ExpansionIndex& other) const;
  std::string ToString() const;
  StorageDictionary Serialize() const;

  friend bool operator==(const ExpansionIndex&, const ExpansionIndex&) = default;
};

}  // namespace isle

template <>
struct std::hash<isle::ExpansionIndex> {
  std::size_t operator()(const isle::ExpansionIndex& index) const noexcept {
    const std::uint64_t bits =
        (std::uint64_t{static_cast<std::uint32_t>(index.U)} << 32) | static_cast<std::uint32_t>(index.V);
    return std::hash<std::uint64_t>{}(bits);
  }
};
