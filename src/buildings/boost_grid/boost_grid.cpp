/*
 * Stores which landmark gives which boost percentage to each grid tile, and sums and applies those
 * boosts. Tiles live in a list, with a map from grid index to list position beside it; tiles are
 * added but not removed here, so a stored position stays valid. Setting or removing a boost fires
 * a change per affected tile during the walk, so a handler can see some tiles updated and others
 * not yet.
 */
#include "src/buildings/boost_grid/boost_grid.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/decimal.h"
#include "src/economy/currencies/currencies.h"

namespace isle {

// Returns the percentage held before, with 0 standing for no entry. A new boost of 0 therefore
// counts as no change for SetBoost, though the entry is stored.
std::int32_t BoostGrid::BoostedTile::Set(std::string_view landmarkId, std::int32_t boostPercentage) {
  auto found = _boosts.find(landmarkId);
  if (found == _boosts.end()) {
    _boosts.emplace(std::string(landmarkId), boostPercentage);
    return 0;
  }
  return std::exchange(found->second, boostPercentage);
}

bool BoostGrid::BoostedTile::Remove(std::string_view landmarkId) {
  auto found = _boosts.find(landmarkId);
  if (found == _boosts.end()) return false;
  _boosts.erase(found);
  return true;
}

BoostGrid::BoostGrid(std::string_view /*name*/) {}

BoostGrid::BoostedTile& BoostGrid::GetOrCreateTile(const GridIndex& index) {
  // The list's current size is the position the new tile will get, so the append must follow
  // directly when the map took the entry.
  auto [position, inserted] = _tilePositions.try_emplace(index, _boostedTiles.size());
  if (inserted) _boostedTiles.emplace_back(index, BoostedTile());
  return _boostedTiles[position->second].second;
}

// Positions rather than iterators throughout: a handler may set boosts again, which can grow the
// tile list while it is being walked.
void BoostGrid::SetBoost(std::string_view landmarkId, const GridArea& area, std::int32_t boostPercentage) {
  // An own copy, because the view may refer to text that is freed by a removal or a handler during
  // the walk.
  const std::string id(landmarkId);
  for (const GridIndex& index : area.Indices()) {
    const std::int32_t previous = GetOrCreateTile(index).Set(id, boostPercentage);
    if (previous != boostPercentage) FireBoostChanged(index);
  }
  // Clears what the landmark left behind outside its new area, as after a move. The size is read
  // again at each step because a handler may add tiles.
  for (std::size_t i = 0; i < _boostedTiles.size(); ++i) {
    // Copied, since a reference into the list would dangle if a handler made it grow.
    const GridIndex index = _boostedTiles[i].first;
    if (area.IsWithinBounds(index)) continue;
    if (_boostedTiles[i].second.Remove(id)) FireBoostChanged(index);
  }
}

void BoostGrid::RemoveBoost(std::string_view landmarkId) {
  const std::string id(landmarkId);
  for (std::size_t i = 0; i < _boostedTiles.size(); ++i) {
    const GridIndex index = _boostedTiles[i].first;
    if (_boostedTiles[i].second.Remove(id)) FireBoostChanged(index);
  }
}

std::int32_t BoostGrid::GetBoostInArea(const GridArea& area) {
  _landmarksInAreaCache.clear();
  std::int64_t sum = 0;
  const auto addTile = [&](const BoostedTile& tile) {
    for (const auto& [id, boost] : tile.Boosts()) {
      // A landmark usually covers several tiles, but counts once: one giving 20 on three tiles of
      // the area and another giving 5 on one tile sum to 25.
      if (std::find(_landmarksInAreaCache.begin(), _landmarksInAreaCache.end(), id) != _landmarksInAreaCache.end()) {
        continue;
      }
      _landmarksInAreaCache.push_back(id);
      sum += boost;
    }
  };
  // Every landmark counts once whatever the walk's order, so walk whichever side is smaller.
  const std::int64_t areaTiles = std::int64_t{std::max(area.Size().u, 0)} * std::int64_t{std::max(area.Size().v, 0)};
  if (areaTiles > static_cast<std::int64_t>(_boostedTiles.size())) {
    for (const auto& [index, tile] : _boostedTiles) {
      if (area.IsWithinBounds(index)) addTile(tile);
    }
  } else {
    for (const GridIndex& index : area.Indices()) {
      auto found = _tilePositions.find(index);
      if (found != _tilePositions.end()) addTile(_boostedTiles[found->second].second);
    }
  }
  _landmarksInAreaCache.clear();
  // Boosts are unclamped, so enough landmarks could pass the 32-bit range.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Turns a percentage into a factor: 25 gives 1.25, -100 gives 0, and anything lower gives a
// negative factor.
engine::Decimal BoostGrid::ToMultiplier(std::int32_t boostPercentage) {
  return engine::Decimal::One + engine::Decimal(boostPercentage) / engine::Decimal(100);
}

std::int32_t BoostGrid::ApplyBoostPercentage(std::int32_t value, std::int32_t boostPercentage) {
  // At most 2^31 times about 2^24, far inside the decimal's and int64's range.
  const engine::Decimal boosted = engine::Decimal::Ceiling(engine::Decimal(value) * ToMultiplier(boostPercentage));
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(boosted.ToInt64(), std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Unlike the integer overload, this one adds no rounding or clamping of its own; the result is
// what the multiplication of Currencies yields.
Currencies BoostGrid::ApplyBoostPercentage(const Currencies& currencies, std::int32_t boostPercentage) {
  return currencies * ToMultiplier(boostPercentage);
}

}  // namespace isle
