// A cloud save's text as the backend hands it to the save: Base64, a tagged value tree, its game
// branch and that branch's migration. Whatever the text holds, the cloud branch is replaced by the
// migrated tree or it stays as it was; a tree that was taken is up to date and kept by the next save.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/storage/migration/migration_exception.h"
#include "src/storage/migration/migrator.h"
#include "src/storage/storage_controller/storage_controller.h"
#include "src/storage/tagged_value/tagged_value_error.h"
#include "src/storage/testing/memory_storage_files.h"

namespace {

const std::filesystem::path kFolder = "/data/Storage";

isle::StorageClock Clock() {
  return [] { return engine::DateTime(2024, 5, 1, 12, 0, 0, engine::DateTimeKind::Utc); };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  isle::testing::MemoryStorageFiles files;
  isle::StorageController controller(kFolder, Clock(), files);
  controller.GameRoot().Set("Level", std::int32_t{2});
  const std::string before = isle::StorageController::StorageToString(controller.CloudStorageRoot());
  try {
    controller.LoadCloudStorage(text);
  } catch (const isle::TaggedValueFormatError&) {
  } catch (const isle::MigrationException&) {
  }
  const std::string after = isle::StorageController::StorageToString(controller.CloudStorageRoot());
  if (after == before) return 0;

  // Taken: its game branch is migrated, so migrating again finds nothing to do.
  const std::int32_t version = controller.GameRoot().Get<std::int32_t>(isle::Migrator::MigrationVersionKey, -1);
  if (version != static_cast<std::int32_t>(isle::Migrator::GameMigrators().size())) std::abort();
  controller.Save();
  if (controller.StorageWarning() != isle::StorageWarning::None) std::abort();
  const isle::StorageController reopened(kFolder, Clock(), files);
  if (isle::StorageController::StorageToString(reopened.CloudStorageRoot()) != after) std::abort();
  return 0;
}
