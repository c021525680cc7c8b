/*
 * Holds the fixed table of base road types and the lookups over it. Both arrays are built on first
 * use and then shared by reference. The table's values steer the other road code: the connecting
 * type decides which layers join, and the sort order which ones can share a tile.
 */
#include "src/citylife/roads/road_enum_extensions.h"

#include <algorithm>

#include "engine/core/log.h"
#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

const std::array<RoadType, 5>& RoadEnumExtensions::BaseRoadTypes() {
  // The single-bit members, doubling from 1 while the value is a member.
  static const std::array<RoadType, 5> kTypes = [] {
    std::array<RoadType, 5> types{};
    const std::vector<RoadType> values = EnumExtensions::GetAllBaseValues<RoadType>();
    // The smaller of the two sizes bounds the copy, so neither the list nor the array is overrun;
    // unfilled slots keep their zero value.
    std::copy_n(values.begin(), std::min(values.size(), types.size()), types.begin());
    return types;
  }();
  return kTypes;
}

// A one-way type has the connecting type and sort order of its two-way counterpart: Road and
// OneWayRoad join each other across tiles but compete for one place within a tile. The rows are
// not in the order of BaseRoadTypes, so an index into one array does not fit the other.
const std::array<BaseRoadTypeData, 5>& RoadEnumExtensions::BaseRoadTypeDatas() {
  static const std::array<BaseRoadTypeData, 5> kDatas{{
      {RoadType::Road, RoadType::Road, RoadSortOrder::Road, SurfaceType::AnyTypeOfLand, false, true,
       {WalkerType::Car, WalkerPathType::Rounded}},
      {RoadType::OneWayRoad, RoadType::Road, RoadSortOrder::Road, SurfaceType::AnyTypeOfLand, true, true,
       {WalkerType::Car, WalkerPathType::Centered}},
      {RoadType::Path, RoadType::Path, RoadSortOrder::Path, SurfaceType::All, false, true,
       {WalkerType::Pedestrian, WalkerPathType::Straight}},
      {RoadType::River, RoadType::River, RoadSortOrder::River, SurfaceType::All, false, false,
       {WalkerType::Boat, WalkerPathType::Rounded}},
      {RoadType::OneWayRiver, RoadType::River, RoadSortOrder::River, SurfaceType::Water, true, false,
       {WalkerType::Boat, WalkerPathType::Centered}},
  }};
  return kDatas;
}

// Only exact base types match; a union of types ends in the error, so callers must handle the
// empty result.
std::optional<BaseRoadTypeData> RoadEnumExtensions::TryGetBaseRoadTypeData(RoadType roadType) {
  for (const BaseRoadTypeData& data : BaseRoadTypeDatas()) {
    if (data.RoadType == roadType) return data;
  }
  engine::Log::ErrorFormat("There is no {0} available for {1} '{2}'", "BaseRoadTypeData", "RoadType",
                           ToString(roadType));
  return std::nullopt;
}

bool RoadEnumExtensions::IsBaseRoad(RoadType roadType) {
  const auto& types = BaseRoadTypes();
  return std::find(types.begin(), types.end(), roadType) != types.end();
}

// Wider than IsBaseRoad: having a name is enough, without a row in the table.
bool RoadEnumExtensions::IsValid(RoadType roadType) { return !NameOf(roadType).empty(); }

RoadType RoadEnumExtensions::ToRoadType(WalkerType walkerType) {
  switch (walkerType) {
    case WalkerType::Pedestrian:
      return RoadType::Path;
    case WalkerType::Car:
      return RoadType::Road;
    case WalkerType::Boat:
      return RoadType::River;
  }
  engine::Log::ErrorFormat("Cannot convert {0} to {1}: {2}", "WalkerType", "RoadType",
                           static_cast<std::int32_t>(walkerType));
  return RoadType::Path;
}

}  // namespace isle
