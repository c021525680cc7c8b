// The contract of everything placed on an island grid: buildings, road pieces, scenery, signs and
// chests. The grid holds objects by reference; their island owns them, and an object leaves the
// grid before it is destroyed.
#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "src/buildings/properties/building_enums.h"
#include "src/foundations/utilities/game_context.h"
#include "src/grid/grid_area.h"

namespace isle {

class IGridTileProperties;

// The classes of grid tiles that the grid's save and visiting forms treat apart; the island places
// these again itself when it loads.
enum class GridObjectKind {
  Other,
  Scenery,
  ExpansionSign,
  ExpansionChest,
  PortalBuilding,
  CurrenciesTraderBuilding,
};

class IGridObject {
 public:
  virtual ~IGridObject() = default;

  virtual isle::GameContext GameContext() const = 0;
  virtual const IGridTileProperties& Properties() const = 0;
  virtual GridArea Area() const = 0;
  virtual bool IsFlipped() const = 0;
  // Unique among the objects of one grid.
  virtual const std::string& UniqueIdentifier() const = 0;
  virtual GridObjectKind Kind() const { return GridObjectKind::Other; }
  // Which features its view may show.
  virtual isle::BuildingViewFlags BuildingViewFlags() const { return isle::BuildingViewFlags::None; }

  virtual void MoveTo(const GridIndex& gridIndex) = 0;
  // Removes the object from its island.
  virtual void Destroy() = 0;
  virtual void Flip(bool flipped) = 0;

  // Pointer input on the object, at screen positions.
  virtual void OnPressDown(const engine::Vector2& /*position*/) {}
  virtual void OnPressUp() {}
  virtual void OnPressed() {}
  virtual void OnLongPressed() {}
  virtual void OnDrag(const engine::Vector2& /*position*/) {}

  // The text named in log lines.
  virtual std::string ToString() const;

  // Raised by the object after its area changed: the object, the old area and the new one. The grid
  // that holds the object refuses a target by throwing (the exception reaches the code that moved the
  // object); a mover asks IsometricGrid::CheckMove before it changes anything.
  engine::Event<IGridObject&, GridArea, GridArea> MovedEvent;
  engine::Event<IGridObject&> FlippedEvent;
};

}  // namespace isle
