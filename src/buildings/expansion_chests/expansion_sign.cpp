#include "src/buildings/expansion_chests/expansion_sign.h"

#include <utility>

namespace isle {

ExpansionSign::ExpansionSign(StorageDictionary storage,
                             const GridTileInstanceData<ExpansionSignProperties>& instanceData)
    : GridTile(std::move(storage), instanceData) {}

}  // namespace isle
