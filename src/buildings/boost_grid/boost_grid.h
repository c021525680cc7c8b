// The boosts that landmarks lay over the tiles of one island, and the rules that turn a boost
// percentage into boosted counts and profits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "src/grid/grid_area.h"
#include "src/grid/grid_index.h"

namespace engine {
class Decimal;
}

namespace isle {

class Currencies;

class BoostGrid {
 public:
  // The name tells the grids apart while debugging only; it is not kept.
  explicit BoostGrid(std::string_view name);

  BoostGrid(const BoostGrid&) = delete;
  BoostGrid& operator=(const BoostGrid&) = delete;

  // From now on the landmark's boost covers exactly that area.
  void SetBoost(std::string_view landmarkId, const GridArea& area, std::int32_t boostPercentage);
  void RemoveBoost(std::string_view landmarkId);
  // Each landmark touching the area counts once; held at the 32-bit limits.
  std::int32_t GetBoostInArea(const GridArea& area);

  static engine::Decimal ToMultiplier(std::int32_t boostPercentage);
  // Rounded up, held at the 32-bit limits.
  static std::int32_t ApplyBoostPercentage(std::int32_t value, std::int32_t boostPercentage);
  static Currencies ApplyBoostPercentage(const Currencies& currencies, std::int32_t boostPercentage);

  engine::Event<const GridIndex&> BoostChangedEvent;

 private:
  class BoostedTile {
   public:
    using BoostMap = std::map<std::string, std::int32_t, std::less<>>;
    const BoostMap& Boosts() const { return _boosts; }
    // The previous value, 0 when there was no entry.
    std::int32_t Set(std::string_view landmarkId, std::int32_t boostPercentage);
    bool Remove(std::string_view landmarkId);

   private:
    BoostMap _boosts;
  };

  BoostedTile& GetOrCreateTile(const GridIndex& index);
  void FireBoostChanged(const GridIndex& index) { BoostChangedEvent.Fire(index); }

  // Tiles are never removed, so they keep the order in which they were first boosted and events
  // follow it.
  std::vector<std::pair<GridIndex, BoostedTile>> _boostedTiles;
  std::unordered_map<GridIndex, std::size_t> _tilePositions;
  // Reused by every query so that asking for a boost allocates nothing once warm.
  std::vector<std::string_view> _landmarksInAreaCache;
};

}  // namespace isle
