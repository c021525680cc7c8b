// The kinds of treasure chest; a kind's name keys the statistics of chests opened.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class TreasureChestType : std::int32_t { Unknown = -1, Wooden = 0, Silver = 1, Gold = 2, Diamond = 3 };

template <>
struct EnumNames<TreasureChestType> {
  using E = TreasureChestType;
  static constexpr std::string_view kTypeName = "TreasureChestType";
  static constexpr std::array<EnumName<E>, 5> kValues{
      {{"Unknown", E::Unknown}, {"Wooden", E::Wooden}, {"Silver", E::Silver}, {"Gold", E::Gold}, {"Diamond", E::Diamond}}};
};

}  // namespace isle
