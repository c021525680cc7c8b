// The shipped balance data's catalogue and a tile factory over it, for tests that need real tiles.
#pragma once

#include <stdexcept>
#include <string>

#include "src/buildings/dependencies/building_dependencies.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/tiles/island_grid_tile_factory.h"
#include "src/core/feature_flags/building_xp_sources_properties.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace isle::testing {

// Loads the balance data once and builds the property lists and the tile factory from it, one on
// top of the other. The initializers depend on the order of the fields below: loaded comes first
// because the others read its root, and the list needs the experience sources and multipliers
// before the dependencies can point at it.
struct ShippedCatalogue {
  ShippedCatalogue()
      : loaded(PropertiesFileParser::LoadProperties("Properties/raxo.objects.properties", nullptr)),
        multipliers(*loaded.root),
        xpSources(*loaded.root),
        list(*loaded.root, xpSources, multipliers),
        dependencies(BuildingDependencies::Services{.BuildingPropertiesList = &list}),
        factory(dependencies) {}

  // Takes the first match in the list's own order; a missing type throws with its name, so a test
  // stops there instead of running on without a tile.
  const GridTileProperties& FirstOfType(const std::string& type) const {
    for (const GridTileProperties* tile : list.AllGridTileProperties()) {
      if (tile->Type() == type) return *tile;
    }
    throw std::logic_error("the shipped balance data has no " + type);
  }

  LoadedProperties loaded;
  MultiplierProperties multipliers;
  BuildingXpSourcesProperties xpSources;
  BuildingPropertiesList list;
  BuildingDependencies dependencies;
  IslandGridTileFactory factory;
};

}  // namespace isle::testing
