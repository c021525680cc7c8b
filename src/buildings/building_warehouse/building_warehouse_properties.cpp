/*
 * Loads the warehouse's slot prices, keeping their order because a price's position decides which
 * slot it buys, and throws if one is negative.
 */
#include "src/buildings/building_warehouse/building_warehouse_properties.h"

#include "src/storage/properties/parsing/properties_exception.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

BuildingWarehouseProperties::BuildingWarehouseProperties(const IPropertyDictionaryRoot& root)
    : _prices(root.GetPropertyDictionary(SectionKey).GetPropertyList<std::int64_t>("slotPrices")) {
  // Zero passes, so a slot may be free.
  for (std::int64_t price : _prices) {
    if (price < 0) throw PropertiesException("buildingWarehouse.slotPrices holds a negative price");
  }
}

}  // namespace isle
