// Looking up the definitions of everything that can stand on a grid tile.
#pragma once

#include <string_view>

#include "src/buildings/properties/building_enums.h"
#include "src/foundations/utilities/weighted_list.h"
#include "src/grid/surface_type.h"

namespace isle {

class ExpansionChestProperties;
class ExpansionSignProperties;
class GridTileProperties;
class RoadProperties;
class SceneryProperties;

class IGridTilePropertiesList {
 public:
  virtual ~IGridTilePropertiesList() = default;
  virtual const isle::ExpansionSignProperties& ExpansionSignProperties() const = 0;
  virtual const isle::RoadProperties& RoadProperties() const = 0;
  // The first tile definition in catalogue order with that base key, or null.
  virtual const GridTileProperties* GetGridTileProperties(std::string_view baseKey) const = 0;
  // There is one expansion chest, whatever type is asked for.
  virtual const ExpansionChestProperties& GetExpansionChestProperties(ExpansionChestType type) const = 0;
  // The first island-setup definition (the trader's building, a portal) with that base key, or null.
  virtual const GridTileProperties* GetSpecialGridTileProperties(std::string_view baseKey) const = 0;
  // The scenery of exactly that surface type, or null when there is none.
  virtual const IReadOnlyWeightedList<const SceneryProperties*>* TryGetSceneryProperties(
      SurfaceType surfaceType) const = 0;
};

}  // namespace isle
