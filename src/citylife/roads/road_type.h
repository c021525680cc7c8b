// The kinds of road layer as flags: a set of unlocked kinds is their union. Stored as the integer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class RoadType : std::int32_t {
  All = -1,
  None = 0,
  Road = 1,
  Path = 2,
  River = 4,
  OneWayRoad = 8,
  OneWayRiver = 16,
  Any = 7,
};

constexpr RoadType operator|(RoadType a, RoadType b) {
  return static_cast<RoadType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr RoadType operator&(RoadType a, RoadType b) {
  return static_cast<RoadType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr RoadType operator~(RoadType a) { return static_cast<RoadType>(~static_cast<std::int32_t>(a)); }

template <>
struct EnumNames<RoadType> {
  using E = RoadType;
  static constexpr std::string_view kTypeName = "RoadType";
  static constexpr std::array<EnumName<E>, 8> kValues{{
      {"All", E::All},
      {"None", E::None},
      {"Road", E::Road},
      {"Path", E::Path},
      {"River", E::River},
      {"OneWayRoad", E::OneWayRoad},
      {"OneWayRiver", E::OneWayRiver},
      {"Any", E::Any},
  }};
};

// The member named so, ignoring case; none for any other text.
std::optional<RoadType> TryParseRoadTypeName(std::string_view name);
// The member's name, or the number for a value no member names.
std::string ToString(RoadType roadType);

}  // namespace isle
