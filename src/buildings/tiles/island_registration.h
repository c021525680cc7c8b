// What a grid tile keeps of the island it stands on, fixed when it joins the island.
#pragma once

#include <optional>
#include <type_traits>

#include "src/grid/island/i_base_island.h"
#include "src/grid/isometric_grid.h"

namespace isle {

class IWritableIslandState;

// Holds plain pointers and owns nothing, so the island has to outlive the registration. FromIsland
// turns a null island into an empty optional, which is why the accessors can dereference without a
// check.
template <class TIsland>
class IslandRegistration {
  static_assert(std::is_base_of_v<IBaseIsland, TIsland>, "a tile stands on an island");

 public:
  // None for no island.
  static std::optional<IslandRegistration> FromIsland(TIsland* island) {
    if (island == nullptr) return std::nullopt;
    return IslandRegistration(*island);
  }

  isle::IslandId IslandId() const { return _islandId; }
  TIsland& Island() const { return *_island; }
  IWritableIsometricGrid& WritableIsometricGrid() const { return *_writableIsometricGrid; }
  IWritableIslandState& WriteableIslandState() const { return *_writeableIslandState; }

 private:
  // The casts make the grid and the state be looked up in IBaseIsland, even where TIsland declares
  // members of the same names. The results must convert to the writable interfaces kept here.
  explicit IslandRegistration(TIsland& island)
      : _islandId(island.IslandId()),
        _island(&island),
        _writableIsometricGrid(&static_cast<IBaseIsland&>(island).IsometricGrid()),
        _writeableIslandState(&static_cast<IBaseIsland&>(island).IslandState()) {}

  isle::IslandId _islandId;
  TIsland* _island;
  IWritableIsometricGrid* _writableIsometricGrid;
  IWritableIslandState* _writeableIslandState;
};

}  // namespace isle
