#include "src/buildings/expansion_chests/expansion_chest.h"

#include <utility>

namespace isle {

ExpansionChest::ExpansionChest(StorageDictionary storage,
                               const GridTileInstanceData<isle::ExpansionChestProperties>& instanceData,
                               const IExpansionChestDependencies& /*dependencies*/)
    : GridTile(std::move(storage), instanceData), _expansionChestProperties(&instanceData.Properties()) {}

}  // namespace isle
