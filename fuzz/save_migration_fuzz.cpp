// Cloud saves are migrated before the game reads them, so the migration steps walk trees that come
// from outside. Whatever the tree holds, migrating ends in a migrated tree or a MigrationException.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "src/storage/migration/migration_exception.h"
#include "src/storage/migration/migrator.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/tagged_value/tagged_value_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  isle::StorageValue value;
  try {
    value = isle::TaggedValueReader::Read(std::span<const std::uint8_t>(data, size));
  } catch (const isle::TaggedValueFormatError&) {
    return 0;
  }
  isle::StorageMapPtr* game = value.As<isle::StorageMapPtr>();
  if (game == nullptr) return 0;
  try {
    isle::Migrator migrator = isle::Migrator::CreateGameMigrator(*game);
    migrator.Migrate();
    if (migrator.CurrentMigrationVersion() != static_cast<std::int32_t>(isle::Migrator::GameMigrators().size())) {
      std::abort();
    }
    // A second run finds nothing left to do.
    migrator.Migrate();
  } catch (const isle::MigrationException&) {
  }
  return 0;
}
