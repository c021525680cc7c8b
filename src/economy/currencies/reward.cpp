/*
 * Reads a stored reward, taking the building and road lists as they stand but copying currencies
 * one by one through a filter.
 */
#include "src/economy/currencies/reward.h"

#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

Reward::Reward(StorageDictionary storage, const IBuildingPropertiesList&)
    : _buildingNames(storage.GetList<std::string>("Buildings")), _roads(storage.GetList<std::int32_t>("Roads")) {
  Currencies stored = isle::GetCurrencies(storage, "Currencies");
  for (const std::string& name : stored.Keys()) {
    std::int64_t value = stored.GetValue(name);
    // Stored amounts of 5, 0 and -2 leave just the entry with 5.
    if (value > 0) _currencies.SetValue(name, value);
  }
}

Reward GetReward(const StorageDictionary& storage, std::string_view key,
                 const IBuildingPropertiesList& buildingPropertiesList) {
  // The first callback builds the reward from the stored child map, the second supplies an empty
  // one.
  return storage.GetOrCreateModel<Reward>(
      key, [&](StorageDictionary child) { return Reward(child, buildingPropertiesList); }, [] { return Reward(); });
}

}  // namespace isle
