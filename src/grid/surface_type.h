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

constexpr SurfaceType operator|(SurfaceType a, SurfaceType b) {
  return static_cast<SurfaceType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr SurfaceType operator&(SurfaceType a, SurfaceType b) {
  return static_cast<SurfaceType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}

struct SurfaceTypeExtensions {
  // The single kinds, in bit order.
  static constexpr std::array BaseSurfaceTypes{SurfaceType::Grass, SurfaceType::Beach, SurfaceType::Water,
                                               SurfaceType::Sand,  SurfaceType::Rock,  SurfaceType::Mud,
                                               SurfaceType::Snow};

  // Some kind, and land only: a set holding water is not land.
  static constexpr bool IsLand(SurfaceType surfaceType) {
    return surfaceType != SurfaceType::None && (surfaceType & SurfaceType::AnyTypeOfLand) == surfaceType;
  }
  static constexpr bool ContainsLand(SurfaceType surfaceType) {
    return (surfaceType & SurfaceType::AnyTypeOfLand) != SurfaceType::None;
  }
};

}  // namespace isle
