/*
 * Lookups of nested maps return shared pointers, so what a step writes through them changes the
 * branch itself. Missing keys and values of another kind both come back as null.
 */
#include "src/storage/migration/migrator_utilities.h"

#include <memory>

namespace isle {

StorageMapPtr MigratorUtilities::MigratorTryGetStorage(const StorageMap& storage, std::string_view key) {
  return MigratorTryGetValue<StorageMapPtr>(storage, key).value_or(nullptr);
}

StorageMapPtr MigratorUtilities::MigratorTryGetStorage(const StorageMap& storage,
                                                       std::initializer_list<std::string_view> keys) {
  if (keys.size() == 0) return nullptr;
  const StorageMap* current = &storage;
  StorageMapPtr found;
  for (std::string_view key : keys) {
    found = MigratorTryGetStorage(*current, key);
    // A break anywhere in the path ends the walk, so a partly matched path never returns the map
    // reached so far.
    if (found == nullptr) return nullptr;
    current = found.get();
  }
  return found;
}

StorageMapPtr MigratorUtilities::MigratorGetStorage(StorageMap& storage, std::string_view key) {
  if (StorageMapPtr found = MigratorTryGetStorage(storage, key)) return found;
  auto created = std::make_shared<StorageMap>();
  storage.Set(key, StorageValue(created));
  return created;
}

void MigratorUtilities::MigratorTryMoveStorage(StorageMap& from, StorageMap& to, std::string_view key) {
  StorageMapPtr moved = MigratorTryGetStorage(from, key);
  // When both arguments are the same map, setting and then removing the key would delete the
  // entry.
  if (moved == nullptr || &from == &to) return;
  to.Set(key, StorageValue(moved));
  from.Remove(key);
}

}  // namespace isle
