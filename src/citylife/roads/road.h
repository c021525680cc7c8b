// A road tile on an island; buildings beside one have a road.
#pragma once

#include <utility>

#include "src/citylife/roads/road_base.h"

namespace isle {

class Road final : public RoadBase {
 public:
  Road(StorageDictionary storage, const GridTileInstanceData<isle::RoadProperties>& instanceData)
      : RoadBase(std::move(storage), instanceData) {}
};

}  // namespace isle
