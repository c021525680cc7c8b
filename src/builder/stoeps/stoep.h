// One sidewalk tile and which of its four sides join another sidewalk tile.
#pragma once

#include "engine/base/event.h"
#include "src/grid/grid_index.h"
#include "src/grid/surface_type.h"

namespace isle {

class IReadOnlyStoepsGrid;

struct StoepTile {
  bool NW = false;
  bool NE = false;
  bool SW = false;
  bool SE = false;

  constexpr StoepTile() = default;
  constexpr StoepTile(bool nw, bool ne, bool sw, bool se) : NW(nw), NE(ne), SW(sw), SE(se) {}
  friend constexpr bool operator==(const StoepTile&, const StoepTile&) = default;
};

class Stoep {
 public:
  Stoep(const GridIndex& index, SurfaceType surfaceType) : _index(index), _surfaceType(surfaceType) {}
  Stoep(const Stoep&) = delete;
  Stoep& operator=(const Stoep&) = delete;

  const GridIndex& Index() const { return _index; }
  isle::SurfaceType SurfaceType() const { return _surfaceType; }
  const isle::StoepTile& StoepTile() const { return _stoepTile; }

  // Recomputes the joins from the grid; raises the event only when one changed.
  void UpdateWithNeighbours(const IReadOnlyStoepsGrid& stoepsGrid);

  engine::Event<> StoepTileChangedEvent;

 private:
  GridIndex _index;
  isle::SurfaceType _surfaceType;
  isle::StoepTile _stoepTile;
};

}  // namespace isle
