// Lets the overworld show the town being visited: it rebuilds the visited player's islands and
// world map when a visit starts and tells the overworld, which then switches to them.
#pragma once

#include <memory>

#include "engine/base/event.h"
#include "src/backend/visiting/islands/visiting_islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"

namespace isle {

class VisitingManager;
class VisitingPlayer;

class VisitingOverworld final : public IVisitingIslandsSource {
 public:
  // Both outlive this; the overworld that listens to it must go first.
  VisitingOverworld(VisitingManager& visitingManager, VisitingTownServices services);
  ~VisitingOverworld() override;
  VisitingOverworld(const VisitingOverworld&) = delete;
  VisitingOverworld& operator=(const VisitingOverworld&) = delete;

  IIslandsManager* VisitedIslandsManager() const override;
  IWorldMap* VisitedWorldMap() const override;
  VisitedTown* Town() const { return _town.get(); }

 private:
  void OnVisitingPlayerChanged();

  VisitingManager& _visitingManager;
  VisitingTownServices _services;
  const VisitingPlayer* _townOf = nullptr;
  std::unique_ptr<VisitedTown> _town;
  // The town left last lives until the next change: the island views still show it while the
  // overworld's transition uncovers the screen.
  std::unique_ptr<VisitedTown> _leftTown;
  engine::EventHandle _visitingHandle = 0;
};

}  // namespace isle
