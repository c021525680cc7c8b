// How the tile of an expansion block's chest is chosen.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class ExpansionChestPositionType : std::int32_t {
  Random = 0,
  Center = 1,
  Hint = 2,
};

template <>
struct EnumNames<ExpansionChestPositionType> {
  using E = ExpansionChestPositionType;
  static constexpr std::string_view kTypeName = "ExpansionChestPositionType";
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"Random", E::Random}, {"Center", E::Center}, {"Hint", E::Hint}}};
};

}  // namespace isle
