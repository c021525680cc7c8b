// The ground of one island's tiles, taken once from its setup and never changed: surface type and
// buildable flag per tile, the mask of the buildable surfaces and their shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "src/grid/grid_size.h"
#include "src/grid/surface_type.h"
#include "src/storage/storage_dictionary/ordered_map.h"

namespace isle {

struct IslandSetup;

class TilesData {
 public:
  using Percentages = OrderedMap<SurfaceType, float>;

  // The setup's width and height; a negative side counts as zero.
  TilesData(const IslandSetup& islandSetup, const GridSize& size);

  // The caller keeps (u, v) inside the size.
  SurfaceType GetSurfaceType(std::int32_t u, std::int32_t v) const { return _surfaceTypes[Cell(u, v)]; }
  bool IsBuildable(std::int32_t u, std::int32_t v) const { return _buildable[Cell(u, v)] != 0; }

  SurfaceType SurfaceTypeMask() const { return _surfaceTypeMask; }
  const Percentages& SurfaceTypePercentages() const { return _surfaceTypePercentages; }

  // Each type's share of total in steps of 0.05, at least 0.05; the most common type (the first met
  // among equals) absorbs what the rounding leaves over or under 1.
  static Percentages CalculateSurfaceTypePercentages(const std::vector<std::pair<SurfaceType, std::int32_t>>& counts,
                                                     std::int32_t total);

 private:
  std::size_t Cell(std::int32_t u, std::int32_t v) const {
    return static_cast<std::size_t>(v) * _width + static_cast<std::size_t>(u);
  }

  std::size_t _width;
  std::vector<SurfaceType> _surfaceTypes;
  std::vector<std::uint8_t> _buildable;
  SurfaceType _surfaceTypeMask = SurfaceType::None;
  Percentages _surfaceTypePercentages;
};

}  // namespace isle
