// Which kind of crane a building process occupies: one of the player's own, a temporary one, or one
// hired for this process alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class CraneType : std::int32_t { Permanent = 0, Temporary = 1, Hired = 2 };

class Currency;

struct CraneEnumExtension {
  // A process that needs no crane, or one a crane was hired for, takes none of the pool; free
  // temporary cranes are used before permanent ones.
  static CraneType DetermineCraneType(std::int32_t craneCount, const Currency& hireCost,
                                      bool hasTemporaryCraneAvailable);
};

template <>
struct EnumNames<CraneType> {
  using E = CraneType;
  static constexpr std::string_view kTypeName = "CraneType";
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"Permanent", E::Permanent}, {"Temporary", E::Temporary}, {"Hired", E::Hired}}};
};

}  // namespace isle
