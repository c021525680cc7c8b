// The kinds of walker (citizens on foot, cars, boats) and the shapes of the tile paths they follow.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// A road layer's path data and a walker both carry this value, and comparing the two tells whether
// a walker stands on its own kind of tile.
enum class WalkerType : std::int32_t { Pedestrian = 0, Car = 1, Boat = 2 };

enum class WalkerPathType : std::int32_t {
  Straight = 0,
  Rounded = 1,
  Centered = 2,
  StoepClockwise = 3,
  StoepCounterClockwise = 4,
};

template <>
struct EnumNames<WalkerType> {
  using E = WalkerType;
  static constexpr std::string_view kTypeName = "WalkerType";
  // The array size is written by hand: a row added without raising it does not compile, while an
  // enumerator left out of the table compiles and simply has no name here.
  static constexpr std::array<EnumName<E>, 3> kValues{{{"Pedestrian", E::Pedestrian}, {"Car", E::Car}, {"Boat", E::Boat}}};
};

template <>
struct EnumNames<WalkerPathType> {
  using E = WalkerPathType;
  static constexpr std::string_view kTypeName = "WalkerPathType";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"Straight", E::Straight},
                                                       {"Rounded", E::Rounded},
                                                       {"Centered", E::Centered},
                                                       {"StoepClockwise", E::StoepClockwise},
                                                       {"StoepCounterClockwise", E::StoepCounterClockwise}}};
};

}  // namespace isle
