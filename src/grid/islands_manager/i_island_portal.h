// A portal building as the islands manager sees it: the island it leads to, and the expansions
// around it that open once both islands and the partner's surroundings are open.
#pragma once

#include "engine/base/event.h"
#include "src/grid/island/island_id.h"

namespace isle {

class IIslandPortal {
 public:
  virtual ~IIslandPortal() = default;
  virtual isle::IslandId UnlocksIslandId() const = 0;
  // False while the portal stands on no island.
  virtual bool IsOnUnlockedExpansion() const = 0;
  // Opens the connected locked blocks around the portal that a portal may open.
  virtual void UnlockSurroundingExpansions() = 0;

  // The portal's own surroundings opened.
  engine::Event<> ExpansionUnlockedEvent;
};

}  // namespace isle
