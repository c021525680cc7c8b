// A road tile as a road builder island places it: made by the island's tile factory, carrying
// copies of the drawn layers, or a plain road where none are given.
#pragma once

#include <memory>

namespace isle {

struct GridIndex;
class IIslandGridObject;
class IIslandGridTileFactory;
class IRoadLayers;
class RoadProperties;

// Null when the factory makes no tile of the properties.
std::unique_ptr<IIslandGridObject> MakeRoadTile(const IIslandGridTileFactory& factory,
                                                const RoadProperties& roadProperties, const GridIndex& index,
                                                const IRoadLayers* roadLayers);

}  // namespace isle
