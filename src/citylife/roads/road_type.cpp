/*
 * Converts road types to and from text by means of the EnumNames table.
 */
#include "src/citylife/roads/road_type.h"

#include "src/storage/properties/parsing/white_space.h"

namespace isle {

std::optional<RoadType> TryParseRoadTypeName(std::string_view name) {
  for (const auto& entry : EnumNames<RoadType>::kValues) {
    if (EqualsIgnoreAsciiCase(entry.name, name)) return entry.value;
  }
  return std::nullopt;
}

// Road and Path together give 3, which has no name and prints as "3".
std::string ToString(RoadType roadType) {
  const std::string_view name = NameOf(roadType);
  return name.empty() ? std::to_string(static_cast<std::int32_t>(roadType)) : std::string(name);
}

}  // namespace isle
