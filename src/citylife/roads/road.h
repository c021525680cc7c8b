// A placed road tile. It stands in its island's roads grid while it is on that island.
#pragma once

#include <optional>
#include <utility>

#include "src/citylife/roads/road_base.h"

namespace isle {

class Road final : public RoadBase {
 public:
  Road(StorageDictionary storage, const GridTileInstanceData<isle::RoadProperties>& instanceData)
      : RoadBase(std::move(storage), instanceData) {}

  RoadsGrid* GetRoadsGrid() const override;
  // Also has the agents' paths at its index made again.
  void UpdateWithNeighbours() override;

 protected:
  void OnIslandChanged(const std::optional<Registration>& previousIslandRegistration,
                       const std::optional<Registration>& newIslandRegistration) override;
  void OnDestroyed() override;
};

}  // namespace isle
