/*
 * Visits grid tiles in place for the migration steps, going from the game map to an island, its
 * grid, each cell and the cell's tile map. The callback gets the live tile map, so its changes
 * land directly in the branch.
 */
#include "src/storage/migration/game_migrator_islands.h"

#include "src/storage/migration/migrator_utilities.h"

namespace isle {

namespace {

void MigrateIsland(const StorageMap& island, const std::function<void(StorageMap&)>& change) {
  StorageMapPtr grid = MigratorUtilities::MigratorTryGetStorage(island, GameMigratorIslands::IsometricGridStorageKey);
  if (grid == nullptr) return;
  for (const auto& [key, entry] : *grid) {
    const StorageMapPtr* cell = entry.As<StorageMapPtr>();
    // Grid entries that are not maps, such as plain numbers, are passed over, so one odd entry
    // does not stop the walk.
    if (cell == nullptr) continue;
    if (StorageMapPtr tile = MigratorUtilities::MigratorTryGetStorage(**cell, GameMigratorIslands::GridTileKey)) {
      change(*tile);
    }
  }
}

}  // namespace

void GameMigratorIslands::ForEachGridTile(StorageMap& game, const std::function<void(StorageMap&)>& change) {
  if (StorageMapPtr islands = MigratorUtilities::MigratorTryGetStorage(game, IslandsManagerStorageKey)) {
    for (std::string_view key : IslandKeys) {
      if (StorageMapPtr island = MigratorUtilities::MigratorTryGetStorage(*islands, key)) MigrateIsland(*island, change);
    }
  }
  // The event island hangs under its own chain of maps, so it is visited even when the home
  // islands are absent.
  if (StorageMapPtr island = MigratorUtilities::MigratorTryGetStorage(
          game, {EventIslandEventManagerStorageKey, CurrentEventStorageKey, EventIslandKey})) {
    MigrateIsland(*island, change);
  }
}

}  // namespace isle
