/*
 * Reads the properties common to tile definitions; derived classes decide only whether the
 * buildable area is ignored.
 */
#include "src/buildings/properties/grid_tile_properties.h"

#include "src/storage/properties/property_dictionary/i_property_dictionary.h"

namespace isle {

namespace {

GridSize ReadSize(const IPropertyDictionary& dictionary) {
  // Read into a local first, because C++ leaves the order of function arguments open; blocksX is
  // thus read before blocksY.
  const std::int32_t u = dictionary.GetProperty<std::int32_t>("blocksX");
  return GridSize(u, dictionary.GetProperty<std::int32_t>("blocksY"));
}

}  // namespace

// Size and surface are required; a missing prefab name falls back to the base key, and mirroring
// is allowed unless switched off.
GridTileProperties::GridTileProperties(const IPropertyDictionary& dictionary, bool ignoreBuildableArea)
    : _baseKey(dictionary.BaseKey()),
      _type(dictionary.Type().value_or(std::string())),
      _prefabName(dictionary.GetOptionalProperty<std::string>("prefabName", dictionary.BaseKey())),
      _size(ReadSize(dictionary)),
      _canMirror(dictionary.GetOptionalProperty<bool>("mirrorable", true)),
      _surfaceType(dictionary.GetProperty<isle::SurfaceType>("surface")),
      _ignoreBuildableArea(ignoreBuildableArea) {}

}  // namespace isle
