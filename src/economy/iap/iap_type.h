// Whether a store product is bought once and used up, or subscribed to.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class IAPType : std::int32_t { Unknown = -1, Consumable = 0, Subscription = 1 };

template <>
struct EnumNames<IAPType> {
  using E = IAPType;
  static constexpr std::string_view kTypeName = "IAPType";
  static constexpr std::array<EnumName<E>, 3> kValues{{
      {"Unknown", E::Unknown},
      {"Consumable", E::Consumable},
      {"Subscription", E::Subscription},
  }};
};

}  // namespace isle
