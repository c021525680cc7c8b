// A plain island for the grid views' tests, with tappable grid objects that count what reaches them.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "src/grid/island/base_island.h"
#include "src/grid/island/island_setup.h"
#include "src/grid/testing/fake_grid_object.h"

namespace isle::testing {

// Stands in for a real island with the least a grid view needs: it is active, its whole ground is
// unlocked, and its context is the default one. Asking it for island state throws, so a view that
// starts to depend on that state is noticed at once.
class ViewTestIsland final : public BaseIsland {
 public:
  ViewTestIsland(StorageDictionary storage, isle::IslandSetup setup) : BaseIsland(std::move(storage), std::move(setup)) {}
  isle::GameContext GameContext() const override { return GameContext::Default; }
  IWritableIslandState& IslandState() override { throw std::logic_error("no island state in view tests"); }
  bool IsActive() const override { return true; }
  bool IsIndexUnlocked(const GridIndex& /*index*/) const override { return true; }
};

// Counts presses, releases and taps separately, so a test can tell a press that was let go from
// one that became a tap.
class TappableGridObject final : public FakeGridObject {
 public:
  using FakeGridObject::FakeGridObject;
  void OnPressDown(const engine::Vector2& /*position*/) override { ++presses; }
  void OnPressUp() override { ++releases; }
  void OnPressed() override { ++taps; }
  int presses = 0;
  int releases = 0;
  int taps = 0;
};

}  // namespace isle::testing
