#include "src/buildings/kinds/landmark_building.h"

#include <algorithm>
#include <utility>

#include "src/buildings/boost_grid/boost_grid.h"

namespace isle {

LandmarkBuilding::LandmarkBuilding(StorageDictionary storage,
                                   const BuildingInstanceData<LandmarkBuildingProperties>& instanceData,
                                   const BuildingDependencies& dependencies)
    : Building(storage, instanceData, dependencies), _landmarkProperties(&instanceData.Properties()) {
  _boostPercentage = storage.Get<std::int32_t>(
      BoostPercentageKey,
      _levelTable.ClampedEntry(_landmarkProperties->BoostPercentagePerLevel(), CurrentLevel(), 0, ToString()));
  _boostTiles = storage.Get<std::int32_t>(
      BoostTilesKey,
      _levelTable.ClampedEntry(_landmarkProperties->BoostTilesPerLevel(), CurrentLevel(), 0, ToString()));
}

GridArea LandmarkBuilding::GetBoostArea(const GridArea& area, std::int32_t boostTiles) {
  return area.ExpandFromCenter(boostTiles);
}

void LandmarkBuilding::UpdateBuildingBehaviour() {
  Building::UpdateBuildingBehaviour();
  UpdateBoostedArea();
}

void LandmarkBuilding::UpdateStats() {
  Building::UpdateStats();
  _boostPercentage =
      _levelTable.ClampedEntry(_landmarkProperties->BoostPercentagePerLevel(), CurrentLevel(), 0, ToString());
  FireStatsChangedEvent(BuildingProperty::BoostPercentage);
  _boostTiles = _levelTable.ClampedEntry(_landmarkProperties->BoostTilesPerLevel(), CurrentLevel(), 0, ToString());
  FireStatsChangedEvent(BuildingProperty::BoostReach);
  UpdateBoostedArea();
}

void LandmarkBuilding::UpdateBoostedArea() {
  const BuildingState state = State();
  const bool boosting = !_destroyed && HasRoad() &&
                        (state == BuildingState::Normal || state == BuildingState::Upgrading ||
                         state == BuildingState::WaitingForUpgradeFinish);
  const auto& registration = CurrentIslandRegistration();
  if (!boosting) {
    if (registration) registration->Island().BoostGrid().RemoveBoost(UniqueIdentifier());
    return;
  }
  if (!registration) {
    _boostedArea = GetBoostArea(Area(), _boostTiles);
    return;
  }
  // A reach beyond the grid's longest side covers the whole grid already; holding it there keeps a
  // reach from a broken save from walking billions of tiles that hold no building.
  const GridSize gridSize = registration->Island().IsometricGrid().Size();
  const std::int32_t longestSide = std::max({gridSize.u, gridSize.v, 0});
  _boostedArea = GetBoostArea(Area(), std::clamp(_boostTiles, -longestSide, longestSide));
  registration->Island().BoostGrid().SetBoost(UniqueIdentifier(), _boostedArea, _boostPercentage);
}

void LandmarkBuilding::OnDestroyed() {
  // Removing the boost re-reads the boost of the landmark's own tiles, which would write it again.
  _destroyed = true;
  _boostPercentage = 0;
  _boostTiles = 0;
  if (const auto& registration = CurrentIslandRegistration()) {
    registration->Island().BoostGrid().RemoveBoost(UniqueIdentifier());
  }
  Building::OnDestroyed();
}

void LandmarkBuilding::OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                                       const std::optional<Registration>& newIslandRegistration) {
  // Taken off the previous island first, so that a landmark registered again on the same island keeps
  // the boost its new registration writes.
  if (previousIslandRegistration) previousIslandRegistration->Island().BoostGrid().RemoveBoost(UniqueIdentifier());
  Building::OnIslandChanged(previousIslandRegistration, newIslandRegistration);
}

StorageDictionary LandmarkBuilding::Serialize() const {
  StorageDictionary storage = Building::Serialize();
  storage.Set(BoostPercentageKey, _boostPercentage);
  storage.Set(BoostTilesKey, _boostTiles);
  return storage;
}

}  // namespace isle
