// The four sides of a grid tile and their unions. NE is toward smaller v, SE toward greater u, SW
// toward greater v and NW toward smaller u.
#pragma once

#include <array>
#include <cstdint>

#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

enum class Direction : std::int32_t {
  None = 0,
  NE = 1,
  SE = 2,
  NE_SE = 3,
  SW = 4,
  NE_SW = 5,
  SE_SW = 6,
  NE_SE_SW = 7,
  NW = 8,
  NE_NW = 9,
  SE_NW = 10,
  NE_SE_NW = 11,
  SW_NW = 12,
  NE_SW_NW = 13,
  SE_SW_NW = 14,
  NE_SE_SW_NW = 15,
  All = -1,
};

template <>
struct EnumValues<Direction> {
  static constexpr std::array kValues{
      Direction::None,     Direction::NE,          Direction::SE,       Direction::NE_SE,    Direction::SW,
      Direction::NE_SW,    Direction::SE_SW,       Direction::NE_SE_SW, Direction::NW,       Direction::NE_NW,
      Direction::SE_NW,    Direction::NE_SE_NW,    Direction::SW_NW,    Direction::NE_SW_NW, Direction::SE_SW_NW,
      Direction::NE_SE_SW_NW, Direction::All};
};

}  // namespace isle
