// The fixed description of each base road type (what it joins, where it may lie, who uses it), and
// the small enumerations of road tiles.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "src/citylife/roads/road_type.h"
#include "src/citylife/walkers/walker_type.h"
#include "src/grid/surface_type.h"

namespace isle {

// A tile holds at most one layer of each, in this order.
enum class RoadSortOrder : std::int32_t { River = 0, Path = 1, Road = 2 };
enum class RoadCrossingType : std::int32_t { None = 0, Land = 1, Water = 2 };
// The kinds of layer picture.
enum class RoadLayerType : std::int32_t {
  Road = 0,
  Path = 1,
  River = 2,
  OneWayRoad = 3,
  OneWayRiver = 4,
  Crossing = 5,
  ConcreteBridge = 6,
  WoodBridge = 7,
};

// Which agents use a layer, and the shape of their tile paths.
struct RoadPathData {
  isle::WalkerType WalkerType;
  isle::WalkerPathType WalkerPathType;
};

struct BaseRoadTypeData {
  isle::RoadType RoadType;
  // The type whose layers this one joins on neighbouring tiles.
  isle::RoadType ConnectingRoadType;
  RoadSortOrder SortOrder;
  // Where it may be drawn.
  isle::SurfaceType SurfaceType;
  bool IsOneWay;
  // Its agents may move into and out of crossing tiles.
  bool CanMoveToCrossing;
  isle::RoadPathData RoadPathData;

  friend bool operator==(const BaseRoadTypeData& a, const BaseRoadTypeData& b) { return a.RoadType == b.RoadType; }
};

struct RoadEnumExtensions {
  // Road, Path, River, OneWayRoad, OneWayRiver.
  static const std::array<RoadType, 5>& BaseRoadTypes();
  static const std::array<BaseRoadTypeData, 5>& BaseRoadTypeDatas();

  // None, with an error in the log, for a type that is no base type.
  static std::optional<BaseRoadTypeData> TryGetBaseRoadTypeData(RoadType roadType);
  static bool IsBaseRoad(RoadType roadType);
  // A member of the enumeration.
  static bool IsValid(RoadType roadType);
  // Path for a pedestrian, Road for a car, River for a boat; any other value logs and gives Path.
  static RoadType ToRoadType(WalkerType walkerType);
};

}  // namespace isle
