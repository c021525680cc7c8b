/*
 * Builds portal definitions: CreateAll makes one from each section whose type is TypeName, and the
 * constructor reads its islands, flag and name on top of the grid tile base.
 */
#include "src/buildings/properties/portal_building_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

// stringReference holds a localization key and not the text to show, hence the wrapping in
// Localization::Key.
PortalBuildingProperties::PortalBuildingProperties(const IPropertyDictionary& dictionary)
    : GridTileProperties(dictionary, true),
      _fromIsland(dictionary.GetProperty<IslandId>("fromIsland")),
      _toIsland(dictionary.GetProperty<IslandId>("toIsland")),
      _isMainBuilding(dictionary.GetProperty<bool>("isMainBuilding")),
      _localizedName(Localization::Key(dictionary.GetProperty<std::string>("stringReference"))) {}

std::vector<std::unique_ptr<PortalBuildingProperties>> PortalBuildingProperties::CreateAll(
    const IPropertyDictionaryRoot& root) {
  return root.GetPropertyDictionariesWithType(TypeName, [](const IPropertyDictionary& section) {
    return std::make_unique<PortalBuildingProperties>(section);
  });
}

}  // namespace isle
