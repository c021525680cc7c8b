#include "src/eventislands/island/event_island_landmark_building.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace isle {

namespace {

std::int32_t AtLevel(const std::vector<std::int32_t>& values, std::int32_t level) {
  if (values.empty()) return 0;
  return values[static_cast<std::size_t>(std::clamp<std::int32_t>(level, 0, static_cast<std::int32_t>(values.size()) - 1))];
}

}  // namespace

EventIslandLandmarkBuilding::EventIslandLandmarkBuilding(
    StorageDictionary storage, const BuildingInstanceData<EventIslandLandmarkBuildingProperties>& instanceData,
    const EventIslandBuildingDependencies& dependencies)
    : EventIslandBuilding(storage, instanceData, dependencies),
      _landmarkProperties(&instanceData.Properties()),
      _boostPercentage(
          storage.Get<std::int32_t>(BoostPercentageKey, AtLevel(_landmarkProperties->BoostPercentagePerLevel(), CurrentLevel()))),
      _boostTiles(storage.Get<std::int32_t>(BoostTilesKey, AtLevel(_landmarkProperties->BoostTilesPerLevel(), CurrentLevel()))) {}

void EventIslandLandmarkBuilding::UpdateStats() {
  // The event island's panels hear the percentage as the reach and the tiles as the percentage; they
  // read both figures on either.
  _boostPercentage = AtLevel(_landmarkProperties->BoostPercentagePerLevel(), CurrentLevel());
  FireStatsChangedEvent(BuildingProperty::BoostReach);
  _boostTiles = AtLevel(_landmarkProperties->BoostTilesPerLevel(), CurrentLevel());
  FireStatsChangedEvent(BuildingProperty::BoostPercentage);
  UpdateBoostedArea();
}

void EventIslandLandmarkBuilding::UpdateBoostedArea() {
  const auto& registration = CurrentIslandRegistration();
  if (!registration) return;
  const BuildingState state = State();
  const bool boosting = !_destroyed && HasRoad() &&
                        (state == BuildingState::Normal || state == BuildingState::Upgrading ||
                         state == BuildingState::WaitingForUpgradeFinish);
  if (!boosting) {
    registration->Island().BoostGrid().RemoveBoost(UniqueIdentifier());
    return;
  }
  // A reach from a broken save is held to the grid's longest side, which covers the whole grid already.
  const GridSize gridSize = registration->Island().IsometricGrid().Size();
  const std::int32_t longestSide = std::max({gridSize.u, gridSize.v, 0});
  _boostedArea = Area().ExpandFromCenter(std::clamp(_boostTiles, -longestSide, longestSide));
  registration->Island().BoostGrid().SetBoost(UniqueIdentifier(), _boostedArea, _boostPercentage);
}

void EventIslandLandmarkBuilding::OnDestroyed() {
  // Removing the boost re-reads the boost of the landmark's own tiles, which would write it again.
  _destroyed = true;
  if (const auto& registration = CurrentIslandRegistration()) {
    registration->Island().BoostGrid().RemoveBoost(UniqueIdentifier());
  }
  EventIslandBuilding::OnDestroyed();
}

StorageDictionary EventIslandLandmarkBuilding::Serialize() const {
  StorageDictionary storage = EventIslandBuilding::Serialize();
  storage.Set(BoostPercentageKey, _boostPercentage);
  storage.Set(BoostTilesKey, _boostTiles);
  return storage;
}

}  // namespace isle
