// The tile path templates of the road agents, one set per path shape, read from
// data/asset_collections/road_agent_paths.json.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "src/citylife/asset_collections/asset_collection.h"
#include "src/citylife/walkers/walker_type.h"
#include "src/foundations/geometry/direction.h"
#include "src/grid/grid_point.h"

namespace isle {

enum class NeighbourType : std::int32_t { Ignore = 0, Block = 1 };

class RoadAgentPathAsset {
 public:
  RoadAgentPathAsset(Direction entryDirection, Direction exitDirection, std::vector<GridPoint> waypoints,
                     NeighbourType nw = NeighbourType::Ignore, NeighbourType ne = NeighbourType::Ignore,
                     NeighbourType sw = NeighbourType::Ignore, NeighbourType se = NeighbourType::Ignore)
      : _nw(nw), _ne(ne), _sw(sw), _se(se), _entryDirection(entryDirection), _exitDirection(exitDirection),
        _waypoints(std::move(waypoints)) {}

  // Block for anything but the four sides.
  NeighbourType GetNeighbourType(Direction direction) const;
  Direction EntryDirection() const { return _entryDirection; }
  Direction ExitDirection() const { return _exitDirection; }
  // Offsets in grid units from the tile's index.
  const std::vector<GridPoint>& Waypoints() const { return _waypoints; }

 private:
  NeighbourType _nw;
  NeighbourType _ne;
  NeighbourType _sw;
  NeighbourType _se;
  Direction _entryDirection;
  Direction _exitDirection;
  std::vector<GridPoint> _waypoints;
};

class RoadAgentPathAssets {
 public:
  explicit RoadAgentPathAssets(std::vector<RoadAgentPathAsset> pathAssets) : _pathAssets(std::move(pathAssets)) {}

  // directions: (entry, exit). Null when the set has no such template.
  const RoadAgentPathAsset* GetPathAsset(std::pair<Direction, Direction> directions) const;
  const std::vector<RoadAgentPathAsset>& PathAssets() const { return _pathAssets; }

 private:
  std::vector<RoadAgentPathAsset> _pathAssets;
  mutable std::optional<std::map<std::pair<Direction, Direction>, const RoadAgentPathAsset*>> _cache;
};

class RoadPathAssetCollection
    : public DictionaryAssetCollection<WalkerPathType, std::shared_ptr<const RoadAgentPathAssets>,
                                       RoadPathAssetCollection> {
 public:
  static constexpr std::string_view kCollectionName = "RoadPathAssetCollection";
  explicit RoadPathAssetCollection(std::vector<SerializedDictionary> entries)
      : DictionaryAssetCollection(std::string(kCollectionName), std::move(entries)) {}

  // Values: {"paths": [{"entry", "exit", "block"?: [side...], "waypoints": [[u, v], ...]}, ...]}. A
  // template with fewer than two waypoints or no length is refused: an agent could never leave it.
  static std::unique_ptr<RoadPathAssetCollection> Load(std::string_view path = "asset_collections/road_agent_paths.json");
  static std::unique_ptr<RoadPathAssetCollection> FromJson(const nlohmann::json& root, std::string_view path);
};

}  // namespace isle
