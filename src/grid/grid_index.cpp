#include "src/grid/grid_index.h"

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

GridIndex::GridIndex(const StorageDictionary& storage)
    : U(storage.Get<std::int32_t>("U", -1)), V(storage.Get<std::int32_t>("V", -1)) {}

StorageDictionary GridIndex::Serialize() const {
  StorageDictionary storage;
  storage.Set("U", U);
  storage.Set("V", V);
  return storage;
}

}  // namespace isle
