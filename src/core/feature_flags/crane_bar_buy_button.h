// What the buy button of the crane bar opens.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class CraneBarBuyButton : std::int32_t { None = 0, IAP = 1, CranesOverview = 2 };

template <>
struct EnumNames<CraneBarBuyButton> {
  using E = CraneBarBuyButton;
  static constexpr std::string_view kTypeName = "CraneBarBuyButton";
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"None", E::None}, {"IAP", E::IAP}, {"CranesOverview", E::CranesOverview}}};
};

}  // namespace isle
