/*
 * Orders the tiles on which a block's sign or chest may be put, and finds the middle of the
 * largest connected group of open blocks. The orderings return new lists with the preferred tile
 * first and leave it to the caller to take the first that suits. The group search floods from each
 * block not yet visited and keeps the biggest result. Nothing is stored between calls.
 */
#include "src/grid/expansions/expansion_utilities.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "src/foundations/korv_linq/i_read_only_list_extensions.h"
#include "src/grid/expansions/i_expansion_manager.h"
#include "src/grid/island/island_setup.h"

namespace isle {

namespace {

// Widened before subtracting, since squares outgrow 32 bits quickly: a difference of 50,000
// already gives 2,500,000,000. Distances are only compared, so no root is needed.
std::int64_t SquaredDistance(const GridIndex& a, const GridIndex& b) {
  const std::int64_t du = std::int64_t{a.u} - b.u;
  const std::int64_t dv = std::int64_t{a.v} - b.v;
  return du * du + dv * dv;
}

// The caller must have put from into both visited and group, as only newly found neighbours are
// added here.
void Flood(const ExpansionIndex& from, const std::unordered_set<ExpansionIndex>& lookup,
           std::unordered_set<ExpansionIndex>& visited, std::vector<ExpansionIndex>& group) {
  // An explicit stack keeps the depth-first order without recursing once per block.
  std::vector<ExpansionIndex> pending{from};
  while (!pending.empty()) {
    // Copied, because pop_back ends the life of the element.
    const ExpansionIndex index = pending.back();
    pending.pop_back();
    for (Direction direction : {Direction::NE, Direction::SE, Direction::SW, Direction::NW}) {
      const ExpansionIndex neighbour = index.GetNeighbour(direction);
      // The lookup test comes first so that cells without a block never enter visited.
      if (!lookup.contains(neighbour) || !visited.insert(neighbour).second) continue;
      group.push_back(neighbour);
      // The block goes back under its neighbour, so its remaining directions are tried once that
      // branch is exhausted. Each such push needs a newly visited block, which bounds the loop.
      pending.push_back(index);
      pending.push_back(neighbour);
      break;
    }
  }
}

}  // namespace

std::vector<GridIndex> ExpansionUtilities::SortByDistanceToIndex(const std::vector<GridIndex>& indices,
                                                                 const GridIndex& hintIndex) {
  std::vector<GridIndex> sorted = indices;
  std::stable_sort(sorted.begin(), sorted.end(), [&](const GridIndex& a, const GridIndex& b) {
    return SquaredDistance(a, hintIndex) < SquaredDistance(b, hintIndex);
  });
  return sorted;
}

std::vector<GridIndex> ExpansionUtilities::SortByDistanceToCentre(const std::vector<GridIndex>& indices) {
  // Without this, front() below would read from an empty vector.
  if (indices.empty()) return {};
  std::int32_t minU = indices.front().u, maxU = minU, minV = indices.front().v, maxV = minV;
  for (const GridIndex& index : indices) {
    minU = std::min(minU, index.u);
    maxU = std::max(maxU, index.u);
    minV = std::min(minV, index.v);
    maxV = std::max(maxV, index.v);
  }
  // Rounds down, so 8 to 15 gives 8 + 7 / 2 = 11. The centre need not be one of the tiles.
  const GridIndex centre(static_cast<std::int32_t>(minU + (std::int64_t{maxU} - minU) / 2),
                         static_cast<std::int32_t>(minV + (std::int64_t{maxV} - minV) / 2));
  return SortByDistanceToIndex(indices, centre);
}

std::vector<GridIndex> ExpansionUtilities::GetExpansionSignIndexCandidates(
    const std::vector<GridIndex>& buildableIndices) {
  return SortByDistanceToCentre(buildableIndices);
}

std::vector<GridIndex> ExpansionUtilities::GetExpansionChestIndexCandidates(
    const GridIndex& expansionWorldIndex, const std::vector<GridIndex>& buildableIndices,
    const IslandSetupExpansion& islandSetupExpansion, IRandomProvider* randomProvider) {
  switch (islandSetupExpansion.ExpansionChestPositionType) {
    case ExpansionChestPositionType::Hint:
      // The target is only measured against, so a hint that lands off the buildable tiles still
      // gives a usable order.
      return SortByDistanceToIndex(
          buildableIndices, expansionWorldIndex - GridIndex(islandSetupExpansion.ExpansionChestHintIndex.x,
                                                            islandSetupExpansion.ExpansionChestHintIndex.y));
    case ExpansionChestPositionType::Center:
      return SortByDistanceToCentre(buildableIndices);
    default:
      return IReadOnlyListExtensions::Shuffle(buildableIndices, randomProvider);
  }
}

std::optional<GridPoint> ExpansionUtilities::TryGetLargestUnlockedExpansionGroupCenter(
    const IReadOnlyExpansionManager& expansionManager) {
  std::vector<ExpansionIndex> open;
  for (const IReadOnlyExpansionBlock* block : expansionManager.ReadOnlyExpansionBlocks()) {
    if (block->Unlocked()) open.push_back(block->ExpansionIndex());
  }
  return TryGetLargestUnlockedExpansionGroupCenter(open);
}

std::optional<GridPoint> ExpansionUtilities::TryGetLargestUnlockedExpansionGroupCenter(
    const std::vector<ExpansionIndex>& expansionIndices) {
  if (expansionIndices.empty()) return std::nullopt;
  const std::unordered_set<ExpansionIndex> lookup(expansionIndices.begin(), expansionIndices.end());
  std::unordered_set<ExpansionIndex> visited;
  std::vector<ExpansionIndex> largest;
  for (const ExpansionIndex& index : expansionIndices) {
    // Skips blocks reached by an earlier flood as well as duplicates in the input.
    if (!visited.insert(index).second) continue;
    std::vector<ExpansionIndex> group{index};
    Flood(index, lookup, visited, group);
    // Strictly larger, so the group found first wins a tie.
    if (group.size() > largest.size()) largest = std::move(group);
  }
  std::int64_t sumU = 0, sumV = 0;
  for (const ExpansionIndex& index : largest) {
    sumU += index.U;
    sumV += index.V;
  }
  const auto n = static_cast<std::int64_t>(largest.size());
  // The mean is cut to a whole block before scaling, so the point is the middle of a block and not
  // the exact centroid: (0,0) and (1,0) give u 4, not 8. For a ring of blocks it can lie in the
  // hole.
  return GridPoint(static_cast<float>((sumU / n) * 8 + 4), static_cast<float>((sumV / n) * 8 + 4));
}

}  // namespace isle
