/*
 * Reads value types out of a save tree by handing GetOrCreateModel two functions: one builds the
 * value from the child map under the key, the other makes the fallback when the key is absent. The
 * fallback is returned without being stored, so the next read of the same absent key makes it
 * again.
 */
#include "src/storage/storage_dictionary/storage_dictionary_extensions.h"

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

Currencies GetCurrencies(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<Currencies>(
      key, [](StorageDictionary child) { return Currencies(child); }, [] { return Currencies(); });
}

Currency GetCurrency(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<Currency>(
      key, [](StorageDictionary child) { return Currency(child); }, [] { return Currency::Invalid; });
}

Reward GetReward(const StorageDictionary& storage, std::string_view key,
                 const IBuildingPropertiesList& buildingPropertiesList) {
  return storage.GetOrCreateModel<Reward>(
      key, [&](StorageDictionary child) { return Reward(child, buildingPropertiesList); }, [] { return Reward(); });
}

GridIndex GetGridIndex(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<GridIndex>(
      key, [](StorageDictionary child) { return GridIndex(child); }, [] { return GridIndex::Invalid; });
}

// The fallback covers an absent key alone: a stored map that lacks its fields reads as 0.0.0, not
// as the running version.
LumoGameVersion GetVersion(const StorageDictionary& storage, std::string_view key) {
  return storage.GetOrCreateModel<LumoGameVersion>(
      key, [](StorageDictionary child) { return LumoGameVersion(child); },
      [] { return LumoGameVersion::GetCurrentVersion(); });
}

}  // namespace isle
