// The islands of the game: the player's regular islands (below 100) and the event islands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/grid/island/island_lock_state.h"
#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// With a fixed underlying type, a number cast to this enum stays legal even when undeclared. 50,
// for example, lies in the gap between 6 and 100 and belongs to neither island group, just like
// None.
enum class IslandId : std::int32_t {
  None = -1,
  IslandA = 0,
  IslandB = 1,
  IslandC = 2,
  IslandD = 3,
  IslandE = 4,
  IslandF = 5,
  IslandG = 6,
  EventIsland01 = 100,
  EventIsland02 = 101,
  EventIsland03 = 102,
  LEI_EventIsland01 = 103,
};

template <>
struct EnumNames<IslandId> {
  using E = IslandId;
  static constexpr std::string_view kTypeName = "IslandId";
  // The length is written out, so a new enumerator needs its own row and a higher count. An id
  // left out here cannot be parsed by ParseIslandId, and the setup loader then refuses files that
  // name it.
  static constexpr std::array<EnumName<E>, 12> kValues{{{"None", E::None},
                                                        {"IslandA", E::IslandA},
                                                        {"IslandB", E::IslandB},
                                                        {"IslandC", E::IslandC},
                                                        {"IslandD", E::IslandD},
                                                        {"IslandE", E::IslandE},
                                                        {"IslandF", E::IslandF},
                                                        {"IslandG", E::IslandG},
                                                        {"EventIsland01", E::EventIsland01},
                                                        {"EventIsland02", E::EventIsland02},
                                                        {"EventIsland03", E::EventIsland03},
                                                        {"LEI_EventIsland01", E::LEI_EventIsland01}}};
};

// The member name ("IslandA"), as log lines and save keys name islands; an undeclared value gives
// its number.
std::string ToString(IslandId id);
// A member name, exactly as declared.
std::optional<IslandId> ParseIslandId(std::string_view name);

struct IslandEnumExtensions {
  // Leaves out None, so it has 11 entries against the 12 names above. A new island has to be added
  // here and in one of the two group lists.
  static constexpr std::array AllIslandIds{IslandId::IslandA,       IslandId::IslandB,       IslandId::IslandC,
                                           IslandId::IslandD,       IslandId::IslandE,       IslandId::IslandF,
                                           IslandId::IslandG,       IslandId::EventIsland01, IslandId::EventIsland02,
                                           IslandId::EventIsland03, IslandId::LEI_EventIsland01};
  static constexpr std::array AllRegularIslandIds{IslandId::IslandA, IslandId::IslandB, IslandId::IslandC,
                                                  IslandId::IslandD, IslandId::IslandE, IslandId::IslandF,
                                                  IslandId::IslandG};
  // Membership here also decides which folder IslandSetupLoader::GetSetupPath looks in.
  static constexpr std::array AllEventIslandIds{IslandId::EventIsland01, IslandId::EventIsland02,
                                                IslandId::EventIsland03, IslandId::LEI_EventIsland01};

  // Derived from the list, so it follows it: 11 at present.
  static constexpr std::int32_t AllIslandCount = static_cast<std::int32_t>(AllIslandIds.size());
  static constexpr std::int32_t RegularIslandCount = 7;

  // Tests the list and not the range below 100, so None (-1) and an undeclared 50 both give false.
  static constexpr bool IsRegularIsland(IslandId id) {
    for (IslandId regular : AllRegularIslandIds) {
      if (regular == id) return true;
    }
    return false;
  }
  static constexpr bool IsEventIsland(IslandId id) {
    for (IslandId event : AllEventIslandIds) {
      if (event == id) return true;
    }
    return false;
  }
  // The isle:: prefix is needed: the plain name would find this member first and the function
  // would call itself.
  static constexpr bool IsUnlockable(IslandLockState lockState) { return isle::IsUnlockable(lockState); }
};

// Stops the build when the regular list and the literal 7 drift apart.
static_assert(IslandEnumExtensions::AllRegularIslandIds.size() == IslandEnumExtensions::RegularIslandCount);

}  // namespace isle
