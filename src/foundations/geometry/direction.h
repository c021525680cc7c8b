// The four isometric compass directions as flags, and sets of them. NE is toward smaller v, SE toward
// greater u, SW toward greater v and NW toward smaller u.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

enum class Direction : std::int32_t {
  None = 0,
  NE = 1,
  SE = 2,
  SW = 4,
  NW = 8,
  NE_SE = 3,
  NE_SW = 5,
  NE_NW = 9,
  SE_SW = 6,
  SE_NW = 10,
  SW_NW = 12,
  NE_SE_SW = 7,
  NE_SE_NW = 11,
  NE_SW_NW = 13,
  SE_SW_NW = 14,
  NE_SE_SW_NW = 15,
  All = -1,
};

constexpr Direction operator|(Direction a, Direction b) {
  return static_cast<Direction>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr Direction operator&(Direction a, Direction b) {
  return static_cast<Direction>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr Direction& operator|=(Direction& a, Direction b) { return a = a | b; }

template <>
struct EnumValues<Direction> {
  static constexpr std::array kValues{
      Direction::None,     Direction::NE,          Direction::SE,       Direction::NE_SE,    Direction::SW,
      Direction::NE_SW,    Direction::SE_SW,       Direction::NE_SE_SW, Direction::NW,       Direction::NE_NW,
      Direction::SE_NW,    Direction::NE_SE_NW,    Direction::SW_NW,    Direction::NE_SW_NW, Direction::SE_SW_NW,
      Direction::NE_SE_SW_NW, Direction::All};
};

// The member's name ("NE_SE"), or the number for a value no member names.
std::string ToString(Direction direction);

}  // namespace isle
