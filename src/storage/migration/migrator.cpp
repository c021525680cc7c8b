/*
 * Runs the steps a branch has not had yet, then records the length of the step list as its
 * version. The stored version doubles as the index of the first step to run. Steps change the
 * shared map directly and nothing is rolled back, so a failure leaves the work of earlier steps in
 * the branch while its version stays as it was.
 */
#include "src/storage/migration/migrator.h"

#include <stdexcept>
#include <utility>

#include "engine/base/format.h"
#include "src/storage/migration/game_migrator_version1.h"
#include "src/storage/migration/game_migrator_version2.h"
#include "src/storage/migration/migration_exception.h"
#include "src/storage/storage_dictionary/storage_value_text.h"

namespace isle {

const Migrator::MigratorList& Migrator::ForeverMigrators() {
  static const MigratorList list;
  return list;
}

const Migrator::MigratorList& Migrator::DeviceMigrators() {
  static const MigratorList list;
  return list;
}

const Migrator::MigratorList& Migrator::GameMigrators() {
  // The position in the list is the version: index 0 takes a branch from 0 to 1, index 1 from 1 to
  // 2. Reordering or removing entries would make stored versions point at the wrong steps.
  static const MigratorList list{std::make_shared<GameMigratorVersion1>(), std::make_shared<GameMigratorVersion2>()};
  return list;
}

const Migrator::MigratorList& Migrator::VisitingMigrators() {
  static const MigratorList list;
  return list;
}

Migrator Migrator::CreateForeverMigrator(StorageMapPtr storage) {
  return Migrator(std::move(storage), ForeverMigrators(), "Forever");
}

Migrator Migrator::CreateDeviceMigrator(StorageMapPtr storage) {
  return Migrator(std::move(storage), DeviceMigrators(), "Device");
}

Migrator Migrator::CreateGameMigrator(StorageMapPtr storage) {
  return Migrator(std::move(storage), GameMigrators(), "Game");
}

Migrator Migrator::CreateVisitingMigrator(StorageMapPtr storage) {
  return Migrator(std::move(storage), VisitingMigrators(), "Visiting");
}

std::int32_t Migrator::GetCurrentVisitingMigratorVersion() {
  return static_cast<std::int32_t>(VisitingMigrators().size());
}

// Only a reference to the list is kept, so the list must outlive the migrator, as the static lists
// of the factories do.
Migrator::Migrator(StorageMapPtr storage, const MigratorList& migrators, std::string identifier)
    : _storage(std::move(storage)), _migrators(migrators), _identifier(std::move(identifier)) {
  if (_storage == nullptr) throw std::invalid_argument("A migrator needs a branch to migrate.");
}

std::int32_t Migrator::CurrentMigrationVersion() const {
  const StorageValue* value = _storage->Find(MigrationVersionKey);
  // A branch without a version counts as 0 and gets every step.
  if (value == nullptr) return 0;
  const std::int32_t* version = value->As<std::int32_t>();
  // A version equal to the list size is valid: nothing is left to run.
  if (version == nullptr || *version < 0 || static_cast<size_t>(*version) > _migrators.size()) {
    throw MigrationException(engine::Format(
        "{0} Migration failed! MigrationVersion has been corrupted! Expected int between 0 and {1}, Found {2}",
        _identifier, _migrators.size(), ToString(*value)));
  }
  return *version;
}

void Migrator::SetCurrentMigrationVersion(std::int32_t version) {
  _storage->Set(MigrationVersionKey, StorageValue(version));
}

void Migrator::Migrate() {
  const std::int32_t version = CurrentMigrationVersion();
  for (size_t step = static_cast<size_t>(version); step < _migrators.size(); ++step) {
    // Steps already run are repeated after a failure, so each step must tolerate its own earlier
    // changes.
    try {
      _migrators[step]->Migrate(*_storage);
    } catch (const std::exception&) {
      throw MigrationException(
          engine::Format("{0} Migrator '{1}' failed! currentVersion={2}->{3}, MigrationVersion={4}, Migrators.Count={5}",
                         _identifier, _migrators[step]->Name(), step, step + 1, version, _migrators.size()),
          std::current_exception());
    }
  }
  ForceSetMigrationVersion();
}

void Migrator::ForceSetMigrationVersion() { SetCurrentMigrationVersion(static_cast<std::int32_t>(_migrators.size())); }

}  // namespace isle
