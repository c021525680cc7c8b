// A building an event island places, locked, when it is first laid out: which building, at which
// anchor of the island's setup, moved by an offset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/buildings/properties/building_property_dictionary_extensions.h"
#include "src/grid/grid_index.h"
#include "src/grid/grid_index_property_kind.h"
#include "src/storage/properties/property_dictionary/i_property_dictionary_root.h"

namespace isle {

template <class TProperties>
class PreBuiltBuildingProperties {
 public:
  static constexpr std::string_view TypeName = "preBuiltBuilding";

  // Throws PropertiesException when the building is not in buildings, which outlives this.
  PreBuiltBuildingProperties(const IPropertyDictionary& dictionary, const IBuildingPropertiesListOf<TProperties>& buildings)
      : _buildingProperties(&BuildingPropertyDictionaryExtensions::GetBuildingProperties(dictionary, buildings, "building")),
        _anchor(dictionary.GetProperty<std::string>("anchor")),
        _offset(dictionary.GetOptionalProperty<GridIndex>("offset", GridIndex::Zero)) {}

  // Every section of the type, in file order.
  static std::vector<PreBuiltBuildingProperties> CreateAll(const IPropertyDictionaryRoot& root,
                                                           const IBuildingPropertiesListOf<TProperties>& buildings) {
    return root.GetPropertyDictionariesWithType(TypeName, [&buildings](const IPropertyDictionary& section) {
      return PreBuiltBuildingProperties(section, buildings);
    });
  }

  const TProperties& BuildingProperties() const { return *_buildingProperties; }
  // The name of an anchor of the island's setup.
  const std::string& Anchor() const { return _anchor; }
  const GridIndex& Offset() const { return _offset; }

 private:
  const TProperties* _buildingProperties;
  std::string _anchor;
  GridIndex _offset;
};

}  // namespace isle
