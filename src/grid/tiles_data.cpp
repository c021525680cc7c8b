/*
 * Copies the setup's tiles into flat arrays and, in the same pass, counts the buildable ones by
 * surface type. The counts then go to CalculateSurfaceTypePercentages, which turns them into
 * rounded shares. A tile that is not buildable keeps its surface type in the arrays but has no
 * part in the mask or the shares.
 */
#include "src/grid/tiles_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "src/grid/island/island_setup.h"

namespace isle {

namespace {

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where std::round would turn 2.5 into
// 3.
float RoundHalfToEven(float value) {
  const float floor = std::floor(value);
  const float fraction = value - floor;
  if (fraction > 0.5f) return floor + 1.0f;
  if (fraction < 0.5f) return floor;
  return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

// The tolerance grows with the larger operand, since a float sum of 0.05 steps may miss 1 by a
// tiny amount that needs no correction.
bool Approximately(float a, float b) {
  return std::fabs(b - a) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

TilesData::TilesData(const IslandSetup& islandSetup, const GridSize& size)
    : _width(static_cast<std::size_t>(std::max(size.u, 0))) {
  const std::size_t height = static_cast<std::size_t>(std::max(size.v, 0));
  _surfaceTypes.assign(_width * height, SurfaceType::None);
  _buildable.assign(_width * height, 0);

  std::vector<std::pair<SurfaceType, std::int32_t>> counts;
  std::int32_t total = 0;
  std::uint32_t mask = 0;
  // Walks v inside u, which settles which of two equally common types counts as met first.
  for (std::int32_t u = 0; u < size.u; ++u) {
    for (std::int32_t v = 0; v < size.v; ++v) {
      const TileData tile = islandSetup.GetTileData(u, v);
      _surfaceTypes[Cell(u, v)] = tile.SurfaceType;
      _buildable[Cell(u, v)] = tile.Buildable ? 1 : 0;
      if (tile.SurfaceType == SurfaceType::None || !tile.Buildable) continue;
      ++total;
      auto counted = std::find_if(counts.begin(), counts.end(),
                                  [&](const auto& entry) { return entry.first == tile.SurfaceType; });
      if (counted == counts.end()) {
        counts.emplace_back(tile.SurfaceType, 1);
      } else {
        ++counted->second;
      }
      // Joins the types as bits, so each SurfaceType needs a bit of its own.
      mask |= static_cast<std::uint32_t>(tile.SurfaceType);
    }
  }
  _surfaceTypeMask = static_cast<SurfaceType>(mask);
  _surfaceTypePercentages = CalculateSurfaceTypePercentages(counts, total);
}

// Three types with one tile each come to 6.67 steps, so 0.35 apiece and 1.05 together; the first
// is then lowered to 0.30. Without any counts the result is empty.
TilesData::Percentages TilesData::CalculateSurfaceTypePercentages(
    const std::vector<std::pair<SurfaceType, std::int32_t>>& counts, std::int32_t total) {
  Percentages percentages;
  if (counts.empty() || total <= 0) return percentages;
  float sum = 0;
  std::size_t largest = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const float steps = static_cast<float>(counts[i].second) / static_cast<float>(total) / 0.05f;
    const float share = std::max(RoundHalfToEven(steps) * 0.05f, 0.05f);
    percentages.Set(counts[i].first, share);
    sum += share;
    // The strict comparison keeps the earlier type on a tie.
    if (counts[i].second > counts[largest].second) largest = i;
  }
  if (!Approximately(1.0f, sum)) {
    const SurfaceType type = counts[largest].first;
    percentages.Set(type, *percentages.Find(type) + (1.0f - sum));
  }
  return percentages;
}

}  // namespace isle
