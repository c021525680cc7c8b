// Islands for the buildings' tests: a grid from a drawn setup and nothing else. TestIsland is a
// regular island; TestBaseIsland an island of another kind.
#pragma once

#include <utility>

#include "src/grid/island/base_island.h"
#include "src/grid/island/i_writable_island_state.h"
#include "src/grid/island/island.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/isometric_grid.h"
#include "src/grid/testing/setup_builder.h"

namespace isle::testing {

template <class TBase>
class GridIsland : public TBase {
 public:
  explicit GridIsland(IslandSetup setup) : _setup(std::move(setup)), _grid(_setup) {}

  isle::IslandId IslandId() const override { return _setup.IslandId; }
  isle::GameContext GameContext() const override { return isle::GameContext::Default; }
  IWritableIslandState& IslandState() override { return _state; }
  isle::IsometricGrid& IsometricGrid() override { return _grid; }
  const isle::IsometricGrid& IsometricGrid() const override { return _grid; }
  bool IsActive() const override { return active; }

  bool active = true;

 private:
  IslandSetup _setup;
  isle::IsometricGrid _grid;
  IWritableIslandState _state;
};

using TestIsland = GridIsland<Island>;
using TestBaseIsland = GridIsland<BaseIsland>;

}  // namespace isle::testing
