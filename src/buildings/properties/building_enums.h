// The enumerations of building definitions: kind, where a building may be offered, rarity and the
// kinds of expansion chest. Kind and availability are flag sets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

enum class BuildingType : std::int32_t {
  None = 0,
  Residential = 1,
  Commercial = 2,
  Community = 4,
  Decoration = 8,
  Landmark = 16,
  AllRegularBuildings = 15,
  AllBuildings = 31,
  All = -1,
};

enum class BuildingAvailability : std::int32_t {
  Nowhere = 0,
  Shop = 1,
  Chest = 2,
  OneTimeOffer = 4,
  KeyDeal = 8,
  BuildingPack = 16,
  PreOrder = 32,
  All = -1,
};

enum class BuildingRarity : std::int32_t { Common = 1, Rare = 2, Legendary = 4 };

// Type1 to Type40 are the chests an expansion block names by number.
enum class ExpansionChestType : std::int32_t { None = 0, Type1 = 1, EarlyReward = 5, MidReward = 6, EndReward = 7 };

template <>
struct EnumNames<BuildingType> {
  using E = BuildingType;
  static constexpr std::string_view kTypeName = "BuildingType";
  static constexpr std::array<EnumName<E>, 9> kValues{{{"None", E::None},
                                                       {"Residential", E::Residential},
                                                       {"Commercial", E::Commercial},
                                                       {"Community", E::Community},
                                                       {"Decoration", E::Decoration},
                                                       {"Landmark", E::Landmark},
                                                       {"AllRegularBuildings", E::AllRegularBuildings},
                                                       {"AllBuildings", E::AllBuildings},
                                                       {"All", E::All}}};
};

template <>
struct EnumNames<BuildingAvailability> {
  using E = BuildingAvailability;
  static constexpr std::string_view kTypeName = "BuildingAvailability";
  static constexpr std::array<EnumName<E>, 8> kValues{{{"Nowhere", E::Nowhere},
                                                       {"Shop", E::Shop},
                                                       {"Chest", E::Chest},
                                                       {"OneTimeOffer", E::OneTimeOffer},
                                                       {"KeyDeal", E::KeyDeal},
                                                       {"BuildingPack", E::BuildingPack},
                                                       {"PreOrder", E::PreOrder},
                                                       {"All", E::All}}};
};

template <>
struct EnumNames<BuildingRarity> {
  using E = BuildingRarity;
  static constexpr std::string_view kTypeName = "BuildingRarity";
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"Common", E::Common}, {"Rare", E::Rare}, {"Legendary", E::Legendary}}};
};

namespace building_enums_detail {
// "None", "Type1" ... "Type4", "EarlyReward", "MidReward", "EndReward", "Type8" ... "Type40".
constexpr std::array<std::string_view, 41> kExpansionChestTypeNames{
    "None",   "Type1",  "Type2",  "Type3",  "Type4",  "EarlyReward", "MidReward", "EndReward", "Type8",
    "Type9",  "Type10", "Type11", "Type12", "Type13", "Type14",      "Type15",    "Type16",    "Type17",
    "Type18", "Type19", "Type20", "Type21", "Type22", "Type23",      "Type24",    "Type25",    "Type26",
    "Type27", "Type28", "Type29", "Type30", "Type31", "Type32",      "Type33",    "Type34",    "Type35",
    "Type36", "Type37", "Type38", "Type39", "Type40"};
}  // namespace building_enums_detail

template <>
struct EnumNames<ExpansionChestType> {
  using E = ExpansionChestType;
  static constexpr std::string_view kTypeName = "ExpansionChestType";
  static constexpr auto kValues = [] {
    std::array<EnumName<E>, 41> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = {building_enums_detail::kExpansionChestTypeNames[i], static_cast<E>(i)};
    }
    return values;
  }();
};

}  // namespace isle
