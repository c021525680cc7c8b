// What every definition of a grid tile offers, and the marks of the tiles that islands place
// themselves.
#pragma once

#include <string>

#include "src/grid/grid_size.h"
#include "src/grid/surface_type.h"

namespace isle {

class IGridTileProperties {
 public:
  virtual ~IGridTileProperties() = default;
  virtual const std::string& BaseKey() const = 0;
  virtual const std::string& PrefabName() const = 0;
  // The mask of the surfaces the tile may stand on.
  virtual isle::SurfaceType SurfaceType() const = 0;
  virtual GridSize Size() const = 0;
  virtual bool IgnoreBuildableArea() const = 0;
  virtual bool CanMirror() const = 0;
};

// A tile an island setup may name: the currency trader's building and the portals.
class IIslandSetupGridTileProperties {
 public:
  virtual ~IIslandSetupGridTileProperties() = default;
};

// A tile an island places by itself: chests, signs, scenery, the trader and the portals.
class IAutoPlacedGridTileProperties {
 public:
  virtual ~IAutoPlacedGridTileProperties() = default;
};

}  // namespace isle
