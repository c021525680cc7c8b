/*
 * Reads the path templates from JSON, checks them, and finds one by the side it enters and the
 * side it leaves. Load passes the parsed file to FromJson, which has ReadPathAssets build each set
 * and ReadTemplate check each template in it. A bad template costs only itself: it is logged and
 * the rest of its set is kept. A set builds its lookup index on the first call to GetPathAsset.
 */
#include "src/citylife/road_agents/road_agent_path_assets.h"

#include <cmath>
#include <string>

#include "engine/base/format.h"
#include "src/citylife/asset_collections/asset_collection_data.h"

namespace isle {

NeighbourType RoadAgentPathAsset::GetNeighbourType(Direction direction) const {
  switch (direction) {
    case Direction::NW: return _nw;
    case Direction::NE: return _ne;
    case Direction::SW: return _sw;
    case Direction::SE: return _se;
    default: return NeighbourType::Block;
  }
}

// The index is built on the first call, so this const method writes to the set once. It holds
// plain pointers into _pathAssets, which stay good because no method changes that vector after
// construction.
const RoadAgentPathAsset* RoadAgentPathAssets::GetPathAsset(std::pair<Direction, Direction> directions) const {
  if (!_cache) {
    _cache.emplace();
    for (const RoadAgentPathAsset& asset : _pathAssets) {
      const auto key = std::make_pair(asset.EntryDirection(), asset.ExitDirection());
      // emplace leaves an existing key alone: with two NW to SE templates the earlier one keeps
      // the place, and the later one is logged but still listed by PathAssets().
      if (!_cache->emplace(key, &asset).second) {
        engine::Log::Error(engine::Format("Two road agent path templates lead from {0} to {1}; the first is used.",
                                          ToString(key.first), ToString(key.second)));
      }
    }
  }
  const auto found = _cache->find(directions);
  return found == _cache->end() ? nullptr : found->second;
}

namespace {

// An empty result means the value names no accepted side. That differs from Direction::None, which
// is a valid answer for a path that starts or ends inside its tile.
std::optional<Direction> SideByName(const nlohmann::json& value, bool allowNone) {
  if (!value.is_string()) return std::nullopt;
  const std::string& name = value.get_ref<const std::string&>();
  if (name == "NW") return Direction::NW;
  if (name == "NE") return Direction::NE;
  if (name == "SE") return Direction::SE;
  if (name == "SW") return Direction::SW;
  if (allowNone && name == "None") return Direction::None;
  return std::nullopt;
}

std::optional<RoadAgentPathAsset> ReadTemplate(const nlohmann::json& value, std::string& error) {
  if (!value.is_object()) {
    error = "a path template is {\"entry\", \"exit\", \"waypoints\"}";
    return std::nullopt;
  }
  const std::optional<Direction> entry = SideByName(value.value("entry", nlohmann::json()), true);
  const std::optional<Direction> exit = SideByName(value.value("exit", nlohmann::json()), true);
  if (!entry || !exit) {
    error = "\"entry\" and \"exit\" are NW, NE, SE, SW or None";
    return std::nullopt;
  }
  // Starts as zeros, which is Ignore, and keeps the order of the last four constructor arguments.
  // A "block" of ["SW"] sets slot 2 and leaves the other three at Ignore.
  std::array<NeighbourType, 4> blocked{};  // NW, NE, SW, SE
  if (const auto block = value.find("block"); block != value.end()) {
    if (!block->is_array()) {
      error = "\"block\" is a list of sides";
      return std::nullopt;
    }
    for (const nlohmann::json& side : *block) {
      const std::optional<Direction> direction = SideByName(side, false);
      if (!direction) {
        error = "\"block\" names only NW, NE, SE and SW";
        return std::nullopt;
      }
      const std::size_t slot = *direction == Direction::NW ? 0 : *direction == Direction::NE ? 1
                               : *direction == Direction::SW ? 2 : 3;
      blocked[slot] = NeighbourType::Block;
    }
  }
  std::vector<GridPoint> waypoints;
  const auto list = value.find("waypoints");
  if (list == value.end() || !list->is_array()) {
    error = "\"waypoints\" is a list of [u, v] pairs";
    return std::nullopt;
  }
  float length = 0;
  for (const nlohmann::json& point : *list) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number()) {
      error = "\"waypoints\" is a list of [u, v] pairs";
      return std::nullopt;
    }
    // get<float> narrows, so a number that is finite in the JSON can become infinite here; it has
    // to be caught before it enters the length.
    const GridPoint next(point[0].get<float>(), point[1].get<float>());
    if (!std::isfinite(next.U) || !std::isfinite(next.V)) {
      error = "a waypoint is not a finite number";
      return std::nullopt;
    }
    if (!waypoints.empty()) length += waypoints.back().DistanceTo(next);
    waypoints.push_back(next);
  }
  // Counting the waypoints is not enough: [0.5, 0.5] given twice makes two points with a length of
  // 0.
  if (waypoints.size() < 2 || !(length > 0)) {
    error = engine::Format("the template from {0} to {1} needs two waypoints and a length", ToString(*entry),
                           ToString(*exit));
    return std::nullopt;
  }
  return RoadAgentPathAsset(*entry, *exit, std::move(waypoints), blocked[0], blocked[1], blocked[2], blocked[3]);
}

// Only a wrong outer shape fails the whole set. If every template in it is refused, the set still
// comes back, empty, and GetPathAsset answers null for any pair.
std::optional<std::shared_ptr<const RoadAgentPathAssets>> ReadPathAssets(const nlohmann::json& value,
                                                                          std::string& error) {
  const auto paths = value.is_object() ? value.find("paths") : value.end();
  if (paths == value.end() || !paths->is_array()) {
    error = "a path set is {\"paths\": [...]}";
    return std::nullopt;
  }
  std::vector<RoadAgentPathAsset> templates;
  for (const nlohmann::json& entry : *paths) {
    std::string templateError;
    std::optional<RoadAgentPathAsset> read = ReadTemplate(entry, templateError);
    if (!read) {
      engine::Log::Error("Road agent path template left out: " + templateError);
      continue;
    }
    templates.push_back(std::move(*read));
  }
  return std::make_shared<const RoadAgentPathAssets>(std::move(templates));
}

}  // namespace

std::unique_ptr<RoadPathAssetCollection> RoadPathAssetCollection::FromJson(const nlohmann::json& root,
                                                                           std::string_view path) {
  return std::make_unique<RoadPathAssetCollection>(
      asset_data::ReadEntries<WalkerPathType, std::shared_ptr<const RoadAgentPathAssets>>(root, path, &ReadPathAssets));
}

// A file that cannot be read gives an empty collection, not null.
std::unique_ptr<RoadPathAssetCollection> RoadPathAssetCollection::Load(std::string_view path) {
  std::optional<nlohmann::json> json = asset_data::ReadFile(path);
  if (!json) return std::make_unique<RoadPathAssetCollection>(std::vector<SerializedDictionary>{});
  return FromJson(*json, path);
}

}  // namespace isle
