/*
 * Turns the balance data's "island" entries into IslandProperties: CreateAll passes FromDictionary
 * to the root as the converter, and the key spellings here must match the data.
 */
#include "src/grid/island/island_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

IslandProperties IslandProperties::FromDictionary(const IPropertyDictionary& dictionary) {
  IslandProperties properties;
  // The member IslandId hides the enum of the same name in this scope, hence isle::.
  properties.IslandId = dictionary.GetProperty<isle::IslandId>("islandId");
  properties.UnlockLevel = dictionary.GetProperty<std::int32_t>("unlockLevel");
  properties.CashCost = dictionary.GetProperty<std::int64_t>("unlockCostCash");
  properties.GoldCost = dictionary.GetProperty<std::int64_t>("unlockCostGold");
  properties.UnlockTime = dictionary.GetProperty<std::int32_t>("unlockTime");
  properties.BaseHappiness = dictionary.GetProperty<std::int32_t>("baseHappiness");
  return properties;
}

std::vector<IslandProperties> IslandProperties::CreateAll(const IPropertyDictionaryRoot& root) {
  return root.GetPropertyDictionariesWithType(TypeName, &IslandProperties::FromDictionary);
}

}  // namespace isle
