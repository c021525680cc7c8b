// Where a rewarded video was started, for the ads managers and their analytics.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class VideoSource : std::int32_t {
  Speedup_BuildingConstruction = 0,
  Speedup_BuildingUpgrade = 1,
  Speedup_BuildingDemolish = 2,
  Speedup_CurrencyConversion = 3,
  Speedup_IslandUnlock = 8,
  HalfTime_BuildingConstruction = 9,
  HalfTime_BuildingUpgrade = 10,
  HalfTime_BuildingDemolish = 11,
  HalfTime_CurrencyConversion = 12,
  HalfTime_IslandUnlock = 17,
};

template <>
struct EnumNames<VideoSource> {
  using E = VideoSource;
  static constexpr std::string_view kTypeName = "VideoSource";
  static constexpr std::array<EnumName<E>, 10> kValues{{
      {"Speedup_BuildingConstruction", E::Speedup_BuildingConstruction},
      {"Speedup_BuildingUpgrade", E::Speedup_BuildingUpgrade},
      {"Speedup_BuildingDemolish", E::Speedup_BuildingDemolish},
      {"Speedup_CurrencyConversion", E::Speedup_CurrencyConversion},
      {"Speedup_IslandUnlock", E::Speedup_IslandUnlock},
      {"HalfTime_BuildingConstruction", E::HalfTime_BuildingConstruction},
      {"HalfTime_BuildingUpgrade", E::HalfTime_BuildingUpgrade},
      {"HalfTime_BuildingDemolish", E::HalfTime_BuildingDemolish},
      {"HalfTime_CurrencyConversion", E::HalfTime_CurrencyConversion},
      {"HalfTime_IslandUnlock", E::HalfTime_IslandUnlock},
  }};
};

}  // namespace isle
