// The kinds of ground a tile has. A tile has exactly one; an object's surface type is the mask of
// the kinds it may stand on.
#pragma once

#include <array>
#include <cstdint>

#include "src/foundations/utilities/enum_extensions.h"

namespace isle {

enum class SurfaceType : std::int32_t {
  None = 0,
  Grass = 1,
  Beach = 2,
  Water = 4,
  Sand = 8,
  Rock = 16,
  Mud = 32,
  Snow = 64,
  AnyTypeOfLand = 123,  // every kind but water
  All = -1,
};

template <>
struct EnumValues<SurfaceType> {
  static constexpr std::array kValues{SurfaceType::None,  SurfaceType::Grass, SurfaceType::Beach,
                                      SurfaceType::Water, SurfaceType::Sand,  SurfaceType::Rock,
                                      SurfaceType::Mud,   SurfaceType::Snow,  SurfaceType::AnyTypeOfLand,
                                      SurfaceType::All};
};

}  // namespace isle
