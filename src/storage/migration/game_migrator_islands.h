// The walk that both game migration steps share: every grid tile map of the four home islands and
// of the current event's island. Missing maps on the way are not errors.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

struct GameMigratorIslands {
  static constexpr std::string_view IslandsManagerStorageKey = "IslandsManager";
  static constexpr std::array<std::string_view, 4> IslandKeys{"IslandA", "IslandB", "IslandC", "IslandD"};
  static constexpr std::string_view EventIslandEventManagerStorageKey = "EventIslandEventManager";
  static constexpr std::string_view CurrentEventStorageKey = "CurrentEvent";
  static constexpr std::string_view EventIslandKey = "Island";
  static constexpr std::string_view IsometricGridStorageKey = "IsometricGrid";
  static constexpr std::string_view GridTileKey = "GridTile";

  static void ForEachGridTile(StorageMap& game, const std::function<void(StorageMap& gridTile)>& change);
};

}  // namespace isle
