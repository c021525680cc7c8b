/*
 * Keeps the roads grid in step with the tile as it arrives on an island, leaves it or is
 * destroyed. The grid is found through the current registration, so off an island the lookup gives
 * null and grid work is skipped. A neighbour update renews the joins before the paths, which
 * depend on them.
 */
#include "src/citylife/roads/road.h"

#include "src/citylife/roads/roads_grid.h"

namespace isle {

RoadsGrid* Road::GetRoadsGrid() const {
  const std::optional<Registration>& registration = CurrentIslandRegistration();
  return registration ? &registration->Island().RoadsGrid() : nullptr;
}

void Road::UpdateWithNeighbours() {
  UpdateRoadTile();
  if (RoadsGrid* roadsGrid = GetRoadsGrid()) roadsGrid->UpdatePaths(Area().Index());
}

void Road::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                           const std::optional<Registration>& newIslandRegistration) {
  if (previousIslandRegistration) {
    isle::RoadsGrid& previous = previousIslandRegistration->Island().RoadsGrid();
    // Another road may hold this index by now, and its entry must stay.
    if (previous.GetRoad(Area().Index()) == this) previous.RemoveRoad(Area().Index());
  }
  RoadBase::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
  if (newIslandRegistration) newIslandRegistration->Island().RoadsGrid().AddRoad(Area().Index(), *this);
}

void Road::OnDestroyed() {
  if (RoadsGrid* roadsGrid = GetRoadsGrid(); roadsGrid != nullptr && roadsGrid->GetRoad(Area().Index()) == this) {
    roadsGrid->RemoveRoad(Area().Index());
  }
  RoadBase::OnDestroyed();
}

}  // namespace isle
