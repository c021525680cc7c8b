/*
 * Gives state 7 to each visited tile that holds an upgrade process map, whatever state it had; the
 * process's own contents are not read.
 */
#include "src/storage/migration/game_migrator_version1.h"

#include "src/storage/migration/game_migrator_islands.h"
#include "src/storage/migration/migrator_utilities.h"

namespace isle {

void GameMigratorVersion1::Migrate(StorageMap& storage) const {
  GameMigratorIslands::ForEachGridTile(storage, [](StorageMap& tile) {
    if (MigratorUtilities::MigratorTryGetStorage(tile, UpgradeUpspeedableProcessKey) != nullptr) {
      tile.Set(StateKey, StorageValue(UpgradingStateValue));
    }
  });
}

}  // namespace isle
