// Migrator: brings one save branch up to date with an ordered list of steps. The branch keeps the
// number of steps already applied under "_migration_version_"; steps are only ever appended.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/storage/migration/i_migrator.h"
#include "src/storage/storage_dictionary/storage_value.h"

namespace isle {

class Migrator {
 public:
  using MigratorList = std::vector<std::shared_ptr<const IMigrator>>;

  static constexpr std::string_view MigrationVersionKey = "_migration_version_";

  static const MigratorList& ForeverMigrators();
  static const MigratorList& DeviceMigrators();
  static const MigratorList& GameMigrators();
  static const MigratorList& VisitingMigrators();

  static Migrator CreateForeverMigrator(StorageMapPtr storage);
  static Migrator CreateDeviceMigrator(StorageMapPtr storage);
  static Migrator CreateGameMigrator(StorageMapPtr storage);
  static Migrator CreateVisitingMigrator(StorageMapPtr storage);

  // Visiting data is sent with this as its data version; data of a greater version is not loaded.
  static std::int32_t GetCurrentVisitingMigratorVersion();

  Migrator(StorageMapPtr storage, const MigratorList& migrators, std::string identifier);

  // Applies the missing steps, then stores the new version. Throws MigrationException; after a failed
  // step the version is not written, so the whole migration runs again at the next load.
  void Migrate();
  // Marks a branch the running game has just written as up to date, without running any step.
  void ForceSetMigrationVersion();
  // Throws MigrationException when the stored version is not a 32-bit integer within the list.
  std::int32_t CurrentMigrationVersion() const;
  void SetCurrentMigrationVersion(std::int32_t version);

  const std::string& Identifier() const { return _identifier; }

 private:
  StorageMapPtr _storage;
  const MigratorList& _migrators;
  std::string _identifier;
};

}  // namespace isle
