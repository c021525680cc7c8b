// The kinds of ground a tile has. A tile has exactly one; an object's surface type is the mask of
// the kinds it may stand on.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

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
struct EnumNames<SurfaceType> {
  using E = SurfaceType;
  static constexpr std::string_view kTypeName = "SurfaceType";
  static constexpr std::array<EnumName<E>, 10> kValues{{{"None", E::None},
                                                        {"Grass", E::Grass},
                                                        {"Beach", E::Beach},
                                                        {"Water", E::Water},
                                                        {"Sand", E::Sand},
                                                        {"Rock", E::Rock},
                                                        {"Mud", E::Mud},
                                                        {"Snow", E::Snow},
                                                        {"AnyTypeOfLand", E::AnyTypeOfLand},
                                                        {"All", E::All}}};
};

}  // namespace isle
