// The life of a building, stored as its integer value.
#pragma once

#include <array>
#include <cstdint>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Gives each stage of a building a fixed number for saves and, through the EnumNames
// specialization below, a text name for code that works with names. The numbers are written out
// because stored data relies on them: a save holding 3 means Normal, so a new state takes 9 and
// leaves the others in place.
enum class BuildingState : std::int32_t {
  Preview = 0,
  Constructing = 1,
  WaitingForConstructionFinish = 2,
  Normal = 3,
  Demolishing = 4,
  Destroyed = 5,
  Locked = 6,
  Upgrading = 7,
  WaitingForUpgradeFinish = 8,
};

template <>
struct EnumNames<BuildingState> {
  using E = BuildingState;
  static constexpr std::string_view kTypeName = "BuildingState";
  // Holds one entry per state. A tenth state needs its own entry and the size raised to 10, as an
  // initializer longer than the array does not compile.
  static constexpr std::array<EnumName<E>, 9> kValues{{{"Preview", E::Preview},
                                                       {"Constructing", E::Constructing},
                                                       {"WaitingForConstructionFinish", E::WaitingForConstructionFinish},
                                                       {"Normal", E::Normal},
                                                       {"Demolishing", E::Demolishing},
                                                       {"Destroyed", E::Destroyed},
                                                       {"Locked", E::Locked},
                                                       {"Upgrading", E::Upgrading},
                                                       {"WaitingForUpgradeFinish", E::WaitingForUpgradeFinish}}};
};

}  // namespace isle
