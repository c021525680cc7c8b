/*
 * Stores the delay of a removal on the tile before destroying it.
 */
#include "src/buildings/tiles/scenery.h"

#include <utility>

namespace isle {

Scenery::Scenery(StorageDictionary storage, const GridTileInstanceData<isle::SceneryProperties>& instanceData)
    : GridTile(std::move(storage), instanceData), _sceneryProperties(&instanceData.Properties()) {}

void Scenery::Destroy(float delay) {
  // Set first, so that anything reacting to Destroy already reads the new delay.
  _removeDelay = delay;
  Destroy();
}

}  // namespace isle
