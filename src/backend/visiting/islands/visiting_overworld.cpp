/*
 * Keeps one rebuilt town in step with the visiting manager's current player and hands out its
 * islands and map, or null when nobody is visited.
 */
#include "src/backend/visiting/islands/visiting_overworld.h"

#include <utility>

#include "src/backend/visiting/visiting_manager.h"

namespace isle {

VisitingOverworld::VisitingOverworld(VisitingManager& visitingManager, VisitingTownServices services)
    : _visitingManager(visitingManager), _services(std::move(services)) {
  _visitingHandle = _visitingManager.VisitingPlayerChangedEvent.Add([this] { OnVisitingPlayerChanged(); });
}

VisitingOverworld::~VisitingOverworld() { _visitingManager.VisitingPlayerChangedEvent.Remove(_visitingHandle); }

IIslandsManager* VisitingOverworld::VisitedIslandsManager() const {
  return _town ? &_town->IslandsManager() : nullptr;
}

IWorldMap* VisitingOverworld::VisitedWorldMap() const { return _town ? &_town->WorldMap() : nullptr; }

void VisitingOverworld::OnVisitingPlayerChanged() {
  const VisitingPlayer* player = _visitingManager.TryGetVisitingPlayer();
  // A repeated event for the same player keeps the town. If building it threw earlier, _townOf is
  // set without a town, and the second test lets the next event try again.
  if (player == _townOf && (_town != nullptr) == (player != nullptr)) return;
  std::unique_ptr<VisitedTown> left = std::move(_town);
  _townOf = player;
  if (player != nullptr) _town = std::make_unique<VisitedTown>(player->VisitingGame(), _services);
  // Listeners switch to the new town, or to none, while the old one still exists. Going from A to
  // B and then home frees A only after this second event.
  VisitingPlayerChangedEvent.Fire();
  _leftTown = std::move(left);
}

}  // namespace isle
