// An event landmark: it boosts the buildings around it while it stands built (and while it is being
// upgraded) on a road.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "src/eventislands/island/event_island_building.h"
#include "src/grid/grid_area.h"

namespace isle {

class EventIslandLandmarkBuilding final : public EventIslandBuilding {
 public:
  static constexpr std::string_view BoostPercentageKey = "CurrentBoostPercentage";
  static constexpr std::string_view BoostTilesKey = "CurrentBoostTiles";

  EventIslandLandmarkBuilding(StorageDictionary storage,
                              const BuildingInstanceData<EventIslandLandmarkBuildingProperties>& instanceData,
                              const EventIslandBuildingDependencies& dependencies);

  std::int32_t BoostPercentage() const { return _boostPercentage; }
  std::int32_t BoostTiles() const { return _boostTiles; }
  const GridArea& BoostedArea() const { return _boostedArea; }
  StorageDictionary Serialize() const override;

 protected:
  // A change of behaviour only decides whether the boost applies; the figures change in
  // UpdateStats.
  void UpdateBuildingBehaviour() override { UpdateBoostedArea(); }
  void UpdateStats() override;
  void OnDestroyed() override;

 private:
  // Does nothing while the building is unregistered; otherwise sets or removes the boost filed
  // under its identifier.
  void UpdateBoostedArea();

  const EventIslandLandmarkBuildingProperties* _landmarkProperties;
  // This and the tile count come from the save if present, else from the level's table, until
  // UpdateStats rereads the table.
  std::int32_t _boostPercentage;
  std::int32_t _boostTiles;
  // Written only while boosting, so it keeps the last area after the boost is removed.
  GridArea _boostedArea;
  // Never reset: from then on UpdateBoostedArea can only remove.
  bool _destroyed = false;
};

}  // namespace isle
