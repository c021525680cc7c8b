/*
 * Holds the helpers of the tile template that do not depend on its island type, which keeps the
 * GUID and logging headers out of the header that every tile includes.
 */
#include "src/buildings/tiles/grid_tile.h"

#include "engine/base/guid.h"
#include "engine/core/log.h"
#include "src/foundations/utilities/extensions.h"

namespace isle::grid_tile_detail {

std::string NewUniqueIdentifier() { return engine::Guid::NewGuid().ToString(); }

void LogWrongIslandKind(std::string_view tile, const std::type_info& islandKind, IslandId islandId) {
  engine::Log::ErrorFormat("Grid tile '{0}' cannot stand on island {1}: it needs an island of kind {2}", tile,
                           ToString(islandId), Extensions::FriendlyName(islandKind));
}

}  // namespace isle::grid_tile_detail
