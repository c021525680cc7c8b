// The themes of the building packs and their two sizes of offer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// TryParse() of the sale event reads this type from property text, so the names in the table below
// are part of the data format.
enum class BuildingPackType : std::int32_t { WinterHolidayPack = 0, AmusementParkPack = 1 };

enum class BuildingPackProductType : std::int32_t { RegularPack = 0, MicroPack = 1 };

template <>
struct EnumNames<BuildingPackType> {
  using E = BuildingPackType;
  static constexpr std::string_view kTypeName = "BuildingPackType";
  // The array size is fixed at 2: a new enumerator needs its own row and a larger size, and
  // leaving the row out still compiles.
  static constexpr std::array<EnumName<E>, 2> kValues{
      {{"WinterHolidayPack", E::WinterHolidayPack}, {"AmusementParkPack", E::AmusementParkPack}}};
};

template <>
struct EnumNames<BuildingPackProductType> {
  using E = BuildingPackProductType;
  static constexpr std::string_view kTypeName = "BuildingPackProductType";
  static constexpr std::array<EnumName<E>, 2> kValues{{{"RegularPack", E::RegularPack}, {"MicroPack", E::MicroPack}}};
};

}  // namespace isle
