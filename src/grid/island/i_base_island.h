// What every kind of island offers the objects that stand on it: the player's regular islands,
// event islands and visited islands.
#pragma once

#include "src/foundations/utilities/game_context.h"
#include "src/grid/island/island_id.h"

namespace isle {

class IsometricGrid;
class IWritableIslandState;
class RoadsGrid;

class IBaseIsland {
 public:
  virtual ~IBaseIsland() = default;
  virtual isle::IslandId IslandId() const = 0;
  virtual isle::GameContext GameContext() const = 0;
  virtual IWritableIslandState& IslandState() = 0;
  virtual isle::IsometricGrid& IsometricGrid() = 0;
  virtual const isle::IsometricGrid& IsometricGrid() const = 0;
  virtual isle::RoadsGrid& RoadsGrid() = 0;
  // Whether the player can play on the island now.
  virtual bool IsActive() const = 0;
};

}  // namespace isle
