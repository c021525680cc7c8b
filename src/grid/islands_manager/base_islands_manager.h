// Opening and closing islands, shared by the player's islands manager and that of visited islands.
// Opening another island leaves the previous one as it is; only the current one changes.
#pragma once

#include "src/grid/islands_manager/i_islands_manager.h"

namespace isle {

class BaseIslandsManager : public IIslandsManager {
 public:
  BaseIsland* CurrentIsland() const override { return _currentIsland; }
  void OpenIsland(IslandId islandId) override;
  void OpenIsland(BaseIsland& island) override;
  void CloseCurrentIsland() override;
  // False for None, for islands not held and for islands without a lock state.
  bool IsUnlocked(IslandId islandId) const override;

 protected:
  virtual void OnIslandOpened(BaseIsland& island) = 0;
  virtual void OnIslandClosed(BaseIsland& island) = 0;

 private:
  BaseIsland* _currentIsland = nullptr;
};

}  // namespace isle
