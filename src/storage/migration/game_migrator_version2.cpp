/*
 * Replaces the crane flag in a tile's construction, upgrade and demolish processes with a crane
 * type: true becomes 2, false becomes 0.
 */
#include "src/storage/migration/game_migrator_version2.h"

#include "src/storage/migration/game_migrator_islands.h"
#include "src/storage/migration/migrator_utilities.h"

namespace isle {

void GameMigratorVersion2::Migrate(StorageMap& storage) const {
  GameMigratorIslands::ForEachGridTile(storage, [](StorageMap& tile) {
    for (std::string_view key :
         {ConstructionUpspeedableProcessKey, UpgradeUpspeedableProcessKey, DemolishUpspeedableProcessKey}) {
      StorageMapPtr process = MigratorUtilities::MigratorTryGetStorage(tile, key);
      if (process == nullptr) continue;
      std::optional<bool> temporary = MigratorUtilities::MigratorTryGetValue<bool>(*process, IsUsingTemporaryCraneKey);
      // Without a boolean flag the process stays untouched, so a repeated run does not overwrite a
      // crane type that was already written.
      if (!temporary) continue;
      process->Remove(IsUsingTemporaryCraneKey);
      process->Set(CraneTypeKey, StorageValue(*temporary ? HiredCraneValue : PermanentCraneValue));
    }
  });
}

}  // namespace isle
