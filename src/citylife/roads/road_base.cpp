#include "src/citylife/roads/road_base.h"

#include <utility>

namespace isle {

RoadBase::RoadBase(StorageDictionary storage, const GridTileInstanceData<isle::RoadProperties>& instanceData)
    : GridTile(std::move(storage), instanceData), _roadProperties(&instanceData.Properties()) {}

}  // namespace isle
