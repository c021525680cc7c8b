// The identities of tutorials and of the sequences they run in. A tutorial's number is also its
// storage key.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// As the numbers are storage keys, a tutorial keeps its number for good: changing or reusing one
// would tie stored data to another tutorial. They say nothing about playing order, which comes
// from the list given to a TutorialSequence. Related tutorials need not be neighbours either: the
// wooden and silver chests are 13 and 14, the gold and diamond ones 29 and 30, so a range check
// cannot pick out the chests.
enum class TutorialType : std::int32_t {
  // Zero, so a value-initialized TutorialType is None. It stands for no tutorial, and
  // TutorialManagerProperties::ForTutorial gives null for it.
  None = 0,
  Start = 1,
  BuildResidential = 2,
  BuildRoad = 3,
  BuildCommercial = 4,
  FinishConstruction = 5,
  UpgradeBuilding = 6,
  BuildCommunity = 7,
  OneWayRoads = 8,
  PortalBuilding = 9,
  Warehouse = 10,
  BigWarehouse = 11,
  CurrencyConversion = 12,
  WoodenTreasureChest = 13,
  SilverTreasureChest = 14,
  Expansion = 15,
  WheelOfFortune = 16,
  Achievements = 17,
  DailyQuests = 18,
  KeyDeals = 19,
  WeeklyChallengesPopup = 20,
  EventIslandClassicProfit = 21,
  BuildingVariations = 22,
  CityStatsBars = 23,
  DragRoads = 24,
  Cranes = 25,
  CraneGift = 26,
  LEI_Intro = 27,
  LEI_CurrencyConversion = 28,
  GoldTreasureChest = 29,
  DiamondTreasureChest = 30,
  NewIsland = 31,
  Decorations = 32,
};

// Ties each value to its text name. TutorialManagerProperties also takes the size of its array of
// blocks from kValues, so adding or dropping a row here changes that array too.
template <>
struct EnumNames<TutorialType> {
  using E = TutorialType;
  static constexpr std::string_view kTypeName = "TutorialType";
  // The count includes None: numbers 0 to 32 make 33 rows, and each row stands at the index equal
  // to its number. A new tutorial needs an enum value, a row and a higher count. A row beyond the
  // count does not compile, but rows short of it are filled from empty braces.
  static constexpr std::array<EnumName<E>, 33> kValues{{
      {"None", E::None},
      {"Start", E::Start},
      {"BuildResidential", E::BuildResidential},
      {"BuildRoad", E::BuildRoad},
      {"BuildCommercial", E::BuildCommercial},
      {"FinishConstruction", E::FinishConstruction},
      {"UpgradeBuilding", E::UpgradeBuilding},
      {"BuildCommunity", E::BuildCommunity},
      {"OneWayRoads", E::OneWayRoads},
      {"PortalBuilding", E::PortalBuilding},
      {"Warehouse", E::Warehouse},
      {"BigWarehouse", E::BigWarehouse},
      {"CurrencyConversion", E::CurrencyConversion},
      {"WoodenTreasureChest", E::WoodenTreasureChest},
      {"SilverTreasureChest", E::SilverTreasureChest},
      {"Expansion", E::Expansion},
      {"WheelOfFortune", E::WheelOfFortune},
      {"Achievements", E::Achievements},
      {"DailyQuests", E::DailyQuests},
      {"KeyDeals", E::KeyDeals},
      {"WeeklyChallengesPopup", E::WeeklyChallengesPopup},
      {"EventIslandClassicProfit", E::EventIslandClassicProfit},
      {"BuildingVariations", E::BuildingVariations},
      {"CityStatsBars", E::CityStatsBars},
      {"DragRoads", E::DragRoads},
      {"Cranes", E::Cranes},
      {"CraneGift", E::CraneGift},
      {"LEI_Intro", E::LEI_Intro},
      {"LEI_CurrencyConversion", E::LEI_CurrencyConversion},
      {"GoldTreasureChest", E::GoldTreasureChest},
      {"DiamondTreasureChest", E::DiamondTreasureChest},
      {"NewIsland", E::NewIsland},
      {"Decorations", E::Decorations},
  }};
};

// Numbered apart from TutorialType even where the names agree: UpgradeBuilding is 2 here and 6
// there, while DailyQuests is 18 in both. A number must therefore be turned back into the enum it
// came from. Not every tutorial has a sequence of its own name; Cranes and CityStatsBars have
// none.
enum class TutorialSequenceType : std::int32_t {
  None = 0,
  InitialSequence = 1,
  UpgradeBuilding = 2,
  WarehouseSequence = 3,
  CurrencyConversionSequence = 4,
  ExpansionSequence = 5,
  BigWarehouseSequence = 6,
  WheelOfFortuneSequence = 7,
  WoodenTreasureChestSequence = 8,
  SilverTreasureChestSequence = 9,
  GoldTreasureChestSequence = 10,
  DiamondTreasureChestSequence = 11,
  AchievementsSequence = 12,
  OneWayRoads = 13,
  DragRoads = 14,
  PortalBuilding = 15,
  NewIsland = 16,
  BuildingVariations = 17,
  DailyQuests = 18,
  KeyDeals = 19,
  Decorations = 20,
  WeeklyChallengesSequence = 21,
  EventIslandClassicProfit = 22,
  LEI_Intro = 23,
  LEI_CurrencyConversion = 24,
};

template <>
struct EnumNames<TutorialSequenceType> {
  using E = TutorialSequenceType;
  static constexpr std::string_view kTypeName = "TutorialSequenceType";
  // Numbers 0 to 24 make 25 rows, again in the order of their numbers. The count has to grow
  // together with the enum.
  static constexpr std::array<EnumName<E>, 25> kValues{{
      {"None", E::None},
      {"InitialSequence", E::InitialSequence},
      {"UpgradeBuilding", E::UpgradeBuilding},
      {"WarehouseSequence", E::WarehouseSequence},
      {"CurrencyConversionSequence", E::CurrencyConversionSequence},
      {"ExpansionSequence", E::ExpansionSequence},
      {"BigWarehouseSequence", E::BigWarehouseSequence},
      {"WheelOfFortuneSequence", E::WheelOfFortuneSequence},
      {"WoodenTreasureChestSequence", E::WoodenTreasureChestSequence},
      {"SilverTreasureChestSequence", E::SilverTreasureChestSequence},
      {"GoldTreasureChestSequence", E::GoldTreasureChestSequence},
      {"DiamondTreasureChestSequence", E::DiamondTreasureChestSequence},
      {"AchievementsSequence", E::AchievementsSequence},
      {"OneWayRoads", E::OneWayRoads},
      {"DragRoads", E::DragRoads},
      {"PortalBuilding", E::PortalBuilding},
      {"NewIsland", E::NewIsland},
      {"BuildingVariations", E::BuildingVariations},
      {"DailyQuests", E::DailyQuests},
      {"KeyDeals", E::KeyDeals},
      {"Decorations", E::Decorations},
      {"WeeklyChallengesSequence", E::WeeklyChallengesSequence},
      {"EventIslandClassicProfit", E::EventIslandClassicProfit},
      {"LEI_Intro", E::LEI_Intro},
      {"LEI_CurrencyConversion", E::LEI_CurrencyConversion},
  }};
};

}  // namespace isle
