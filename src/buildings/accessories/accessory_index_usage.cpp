/*
 * Fixes a claim's key and index at construction; an index outside 0..31 becomes NoAccessory, so 32
 * is stored as -1.
 */
#include "src/buildings/accessories/accessory_index_usage.h"

#include "src/grid/i_grid_tile_properties.h"

namespace isle {

AccessoryIndexUsage::AccessoryIndexUsage(const IGridTileProperties& properties, std::int32_t accessoryIndex)
    : _key(properties.BaseKey()), _accessoryIndex(IsValidIndex(accessoryIndex) ? accessoryIndex : NoAccessory) {}

}  // namespace isle
