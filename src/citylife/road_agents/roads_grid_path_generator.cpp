/*
 * Pairs the sides agents can enter with those they can leave by, and keeps a pair when the
 * templates have one for it that the joins permit. The first GeneratePaths fetches the templates
 * and hands them to the second, which tries pairs through TryAdd, with CanAddPath deciding. The
 * layer's connections are only read here, so they must be up to date beforehand.
 */
#include "src/citylife/road_agents/roads_grid_path_generator.h"

#include <memory>

#include "src/citylife/road_agents/road_agent_path_assets.h"
#include "src/citylife/roads/road_layer.h"
#include "src/foundations/geometry/direction_extensions.h"
#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

namespace {

bool TryAdd(const GridIndex& gridIndex, const RoadLayer& roadLayer, const RoadAgentPathAssets& pathAssets,
            Direction entry, Direction exit, std::vector<RoadAgentPathPtr>& paths) {
  const RoadAgentPathAsset* asset = pathAssets.GetPathAsset({entry, exit});
  if (!RoadsGridPathGenerator::CanAddPath(roadLayer, asset)) return false;
  paths.push_back(
      std::make_shared<const RoadAgentPath>(gridIndex, roadLayer.RoadTypeData().RoadPathData.WalkerType, *asset));
  return true;
}

}  // namespace

std::vector<RoadAgentPathPtr> RoadsGridPathGenerator::GeneratePaths(const GridIndex& gridIndex,
                                                                    const RoadLayer& roadLayer) {
  // The local shared pointer keeps the templates alive while the call below uses the raw one. With
  // no collection registered the result is an empty list.
  const std::shared_ptr<const RoadAgentPathAssets> assets =
      RoadPathAssetCollection::Instance() == nullptr
          ? nullptr
          : RoadPathAssetCollection::GetAsset(roadLayer.RoadTypeData().RoadPathData.WalkerPathType);
  return GeneratePaths(gridIndex, roadLayer, assets.get());
}

std::vector<RoadAgentPathPtr> RoadsGridPathGenerator::GeneratePaths(const GridIndex& gridIndex,
                                                                    const RoadLayer& roadLayer,
                                                                    const RoadAgentPathAssets* pathAssets) {
  std::vector<RoadAgentPathPtr> paths;
  if (pathAssets == nullptr) return paths;
  const RoadLayerConnections& connections = roadLayer.Connections();
  for (const Direction entry : DirectionExtensions::OrdinalDirections) {
    if (!connections.GetConnectionInDirection(entry).CanEnter) continue;
    bool added = false;
    for (const Direction exit : DirectionExtensions::OrdinalDirections) {
      if (exit == entry || !connections.GetConnectionInDirection(exit).CanExit) continue;
      // The compound assignment calls TryAdd even when added is already true, so one entry can
      // yield several paths; a short-circuiting || would stop at the first.
      added |= TryAdd(gridIndex, roadLayer, *pathAssets, entry, exit, paths);
    }
    // For a two-way road joined only at NE there is no other exit, so NE to NE is tried, then NE
    // to None if that is refused.
    if (!added && !TryAdd(gridIndex, roadLayer, *pathAssets, entry, entry, paths)) {
      TryAdd(gridIndex, roadLayer, *pathAssets, entry, Direction::None, paths);
    }
  }
  for (const Direction exit : DirectionExtensions::OrdinalDirections) {
    // Paths out of None are a last resort: the first one that succeeds fills the list and ends the
    // loop.
    if (!paths.empty()) break;
    TryAdd(gridIndex, roadLayer, *pathAssets, Direction::None, exit, paths);
  }
  return paths;
}

bool RoadsGridPathGenerator::CanAddPath(const RoadLayer& roadLayer, const RoadAgentPathAsset* roadAgentPathAsset) {
  if (roadAgentPathAsset == nullptr) return false;
  const RoadLayerConnections& connections = roadLayer.Connections();
  const Direction entry = roadAgentPathAsset->EntryDirection();
  const Direction exit = roadAgentPathAsset->ExitDirection();
  // Direction::None looks up a connection that permits nothing, so without this guard, and the one
  // below, templates with None at either end would be refused.
  if (entry != Direction::None && !connections.GetConnectionInDirection(entry).CanEnter) return false;
  if (exit != Direction::None && !connections.GetConnectionInDirection(exit).CanExit) return false;
  for (const Direction side : DirectionExtensions::OrdinalDirections) {
    if (IsBlockedInDirection(roadLayer, *roadAgentPathAsset, side)) return false;
  }
  return true;
}

bool RoadsGridPathGenerator::IsBlockedInDirection(const RoadLayer& roadLayer,
                                                  const RoadAgentPathAsset& roadAgentPathAsset, Direction direction) {
  // A Block side is no obstacle by itself; it rules the template out when a layer of the matching
  // connecting type is joined there.
  if (roadAgentPathAsset.GetNeighbourType(direction) != NeighbourType::Block) return false;
  const RoadLayerConnection& connection = roadLayer.Connections().GetConnectionInDirection(direction);
  return EnumExtensions::Contains(connection.ConnectingRoadType, roadLayer.RoadTypeData().ConnectingRoadType);
}

}  // namespace isle
