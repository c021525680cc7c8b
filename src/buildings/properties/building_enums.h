// The enumerations of the buildings: kind, where a building may be offered or taken from, rarity,
// unlock status, the statistics a building shows, the kinds of expansion chest, warehouse grouping,
// view features and process kinds. Saves keep them as their numbers. Kind, availability and view
// flags are flag sets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Gives fixed numbers to the ideas the building code shares, and pairs each enumeration with a
// table of its names. The enumerations come first, then a sorting helper for kinds, then one
// EnumNames specialization per enumeration, which ties the spelling used in text to the value. A
// new enumerator therefore needs a second entry in its table, and a larger count there. Most
// tables are written out by hand; the one for chests is built at compile time from a list of
// names.
enum class BuildingType : std::int32_t {
  None = 0,
  Residential = 1,
  Commercial = 2,
  Community = 4,
  Decoration = 8,
  Landmark = 16,
  // 1 + 2 + 4 + 8, so landmarks are left out.
  AllRegularBuildings = 15,
  // Adds the 16 of landmarks to the 15 above. A new kind would have to be added to this sum by
  // hand.
  AllBuildings = 31,
  // Minus one has every bit set, so it matches kinds beyond the named ones too, unlike
  // AllBuildings.
  All = -1,
};

// Values combine by their bits: Shop with Chest is 3, which has no name of its own. Nowhere has no
// bit and so matches no place.
enum class BuildingAvailability : std::int32_t {
  Nowhere = 0,
  Shop = 1,
  Chest = 2,
  OneTimeOffer = 4,
  KeyDeal = 8,
  BuildingPack = 16,
  PreOrder = 32,
  // Every bit, not just the 63 that the six named places add up to.
  All = -1,
};

// The numbers double instead of counting up, so they cannot serve as an index: Legendary is third
// but has 4. Zero is no rarity, so a zeroed value matches none of the names.
enum class BuildingRarity : std::int32_t { Common = 1, Rare = 2, Legendary = 4 };

// Where the builder takes a building from.
enum class BuildingSource : std::int32_t { Shop = 0, Warehouse = 1, Moving = 2, Road = 3, EventIslandWarehouse = 4 };

// Zero means unlocked, so a value left at zero reads as a building that is open to the player.
enum class BuildingUnlockStatusType : std::int32_t { Unlocked = 0, LevelLocked = 1 };

// A statistic a building shows or changes.
enum class BuildingProperty : std::int32_t {
  // Zero is a real statistic here; there is no entry that stands for none.
  People = 0,
  Employees = 1,
  Profit = 2,
  ProfitXp = 3,
  TimeUntilProfit = 4,
  Happiness = 5,
  ConstructionReward = 6,
  BoostPercentage = 7,
  BoostReach = 8,
  BoostedPercentage = 9,
};

// Every number from 0 to 40 is a chest; 5 to 7 have their own names.
enum class ExpansionChestType : std::int32_t {
  None = 0,
  Type1 = 1,
  Type2 = 2,
  Type3 = 3,
  Type4 = 4,
  // Takes the number where Type5 would be. Types 5, 6 and 7 do not exist as names, neither here
  // nor in the name list.
  EarlyReward = 5,
  MidReward = 6,
  EndReward = 7,
  Type8 = 8,
  Type9 = 9,
  Type10 = 10,
  Type11 = 11,
  Type12 = 12,
  Type13 = 13,
  Type14 = 14,
  Type15 = 15,
  Type16 = 16,
  Type17 = 17,
  Type18 = 18,
  Type19 = 19,
  Type20 = 20,
  Type21 = 21,
  Type22 = 22,
  Type23 = 23,
  Type24 = 24,
  Type25 = 25,
  Type26 = 26,
  Type27 = 27,
  Type28 = 28,
  Type29 = 29,
  Type30 = 30,
  Type31 = 31,
  Type32 = 32,
  Type33 = 33,
  Type34 = 34,
  Type35 = 35,
  Type36 = 36,
  Type37 = 37,
  Type38 = 38,
  Type39 = 39,
  // A further chest needs its enumerator, its name at the same position in the name list, and both
  // array sizes of 41 raised.
  Type40 = 40,
};

// How stored buildings group in the warehouse.
enum class BuildingGroupingType : std::int32_t { BaseKey = 0, BaseKeyAndAccessory = 1 };

// What a grid tile's view may show.
enum class BuildingViewFlags : std::int32_t { None = 0, CanShowWarningIcons = 1, CanHide = 2, CanShowLevelIcon = 4 };

enum class BuildingProcessType : std::int32_t { Construction = 0, Upgrade = 1, Demolish = 2 };

// Holds no state; it only gives the function a scope.
struct BuildingEnumExtensions {
  // The place of a kind in reward and level-up lists, sorted ascending; decorations come first.
  static constexpr std::int32_t ToSortingIndex(BuildingType buildingType) {
    // The order differs from the enum's own numbers: Residential is 1 there but sorts after
    // Community here.
    switch (buildingType) {
      case BuildingType::Community: return 1;
      case BuildingType::Residential: return 2;
      case BuildingType::Commercial: return 3;
      case BuildingType::Landmark: return 4;
      // Takes decorations, but also None and any combination: Residential with Community is 5,
      // matches no case and sorts as 0.
      default: return 0;
    }
  }
};

// The group values are listed beside the single kinds, so a group has a name as well.
template <>
struct EnumNames<BuildingType> {
  using E = BuildingType;
  static constexpr std::string_view kTypeName = "BuildingType";
  // The count is written by hand. Too small a count does not compile, but one too large does and
  // leaves entries without a name at the end, so change it together with the list.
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

// Eight entries: Nowhere, the six places and All. Mixed values have no entry.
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
  // The position in this table is not the value: Rare sits at index 1 and has the value 2.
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

// Here the values run from 0 without a gap, so the positions match them, but each pair still
// states its value and does not rely on that.
template <>
struct EnumNames<BuildingSource> {
  using E = BuildingSource;
  static constexpr std::string_view kTypeName = "BuildingSource";
  static constexpr std::array<EnumName<E>, 5> kValues{{{"Shop", E::Shop},
                                                       {"Warehouse", E::Warehouse},
                                                       {"Moving", E::Moving},
                                                       {"Road", E::Road},
                                                       {"EventIslandWarehouse", E::EventIslandWarehouse}}};
};

template <>
struct EnumNames<BuildingUnlockStatusType> {
  using E = BuildingUnlockStatusType;
  static constexpr std::string_view kTypeName = "BuildingUnlockStatusType";
  static constexpr std::array<EnumName<E>, 2> kValues{{{"Unlocked", E::Unlocked}, {"LevelLocked", E::LevelLocked}}};
};

// Ten entries for the values 0 to 9; ProfitXp is a statistic apart from Profit and has its own
// name.
template <>
struct EnumNames<BuildingProperty> {
  using E = BuildingProperty;
  static constexpr std::string_view kTypeName = "BuildingProperty";
  static constexpr std::array<EnumName<E>, 10> kValues{{{"People", E::People},
                                                        {"Employees", E::Employees},
                                                        {"Profit", E::Profit},
                                                        {"ProfitXp", E::ProfitXp},
                                                        {"TimeUntilProfit", E::TimeUntilProfit},
                                                        {"Happiness", E::Happiness},
                                                        {"ConstructionReward", E::ConstructionReward},
                                                        {"BoostPercentage", E::BoostPercentage},
                                                        {"BoostReach", E::BoostReach},
                                                        {"BoostedPercentage", E::BoostedPercentage}}};
};

template <>
struct EnumNames<BuildingGroupingType> {
  using E = BuildingGroupingType;
  static constexpr std::string_view kTypeName = "BuildingGroupingType";
  static constexpr std::array<EnumName<E>, 2> kValues{
      {{"BaseKey", E::BaseKey}, {"BaseKeyAndAccessory", E::BaseKeyAndAccessory}}};
};

// There is no name for all flags together, and a mix such as warning icons with hiding, which is
// 3, has none either.
template <>
struct EnumNames<BuildingViewFlags> {
  using E = BuildingViewFlags;
  static constexpr std::string_view kTypeName = "BuildingViewFlags";
  static constexpr std::array<EnumName<E>, 4> kValues{{{"None", E::None},
                                                       {"CanShowWarningIcons", E::CanShowWarningIcons},
                                                       {"CanHide", E::CanHide},
                                                       {"CanShowLevelIcon", E::CanShowLevelIcon}}};
};

template <>
struct EnumNames<BuildingProcessType> {
  using E = BuildingProcessType;
  static constexpr std::string_view kTypeName = "BuildingProcessType";
  static constexpr std::array<EnumName<E>, 3> kValues{
      {{"Construction", E::Construction}, {"Upgrade", E::Upgrade}, {"Demolish", E::Demolish}}};
};

// The names are kept apart from the values, and the two are joined by position. This works only
// while the chest numbers run from 0 to 40 without a gap.
template <>
struct EnumNames<ExpansionChestType> {
  using E = ExpansionChestType;
  static constexpr std::string_view kTypeName = "ExpansionChestType";
  // The lambda is called on the spot and runs during compilation, so an index past the end of the
  // name list would be a compile error.
  static constexpr auto kValues = [] {
    std::array<EnumName<E>, 41> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      // The index is the value: at i = 5 the name EarlyReward is paired with the chest numbered 5,
      // and at i = 8 the names return to Type8.
      values[i] = {building_enums_detail::kExpansionChestTypeNames[i], static_cast<E>(i)};
    }
    return values;
  }();
};

}  // namespace isle
