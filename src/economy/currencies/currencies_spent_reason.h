// Why currencies left the wallet; saved as the number, reported by name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Numbered independently of CurrenciesEarnedReason: 1 is a construction speed-up here but a
// currency conversion there, and 101 is a conversion here but the wheel of fortune there. A stored
// number therefore has a meaning only together with the enum it was saved from. As the values are
// saved, one in use must not be moved or given to another reason.
enum class CurrenciesSpentReason : std::int32_t {
  Unknown = 0,
  Speedup_BuildingConstruction = 1,
  Speedup_BuildingUpgrade = 2,
  Speedup_BuildingDemolish = 3,
  // Paying to shorten a conversion is kept apart from paying for the conversion itself, which is
  // CurrencyConversion, 101.
  Speedup_CurrencyConversion = 4,
  // Not the same entry as SpeedupUnlockIsland, 100, despite the similar name. Both have their own
  // pair in the table, so check which one a caller passes before changing either.
  Speedup_IslandUnlock = 9,
  // Gold and cash buildings each have a plain and an instant reason, and the event island block
  // repeats the same four under 154 to 157.
  GoldBuilding = 10,
  GoldBuildingInstant = 11,
  CashBuilding = 12,
  CashBuildingInstant = 13,
  LockedBuilding = 14,
  Expansion = 15,
  CashExchange = 16,
  CraneHire = 17,
  BuildingUpgrade = 18,
  BuildingUpgradeInstant = 19,
  BuildingWarehouse = 21,
  KeyDeals = 22,
  CraneOffer = 25,
  UnlockIsland = 35,
  // Not yet written to any save: their numbers may still change.
  SpeedupUnlockIsland = 100,
  CurrencyConversion = 101,
  WheelOfFortune = 102,
  SpecialReward = 103,
  CurrenciesTrader = 104,
  SilverTreasureChest = 105,
  GoldTreasureChest = 106,
  DiamondTreasureChest = 107,
  OneTimeOffer = 120,
  CurrencyExchangeEvent = 130,
  WeeklyChallengeSkip = 140,
  // What an event island's buildings and expansions cost, apart from the main town's spending.
  Speedup_EventIsland_BuildingConstruction = 150,
  Speedup_EventIsland_BuildingUpgrade = 151,
  Speedup_EventIsland_BuildingDemolish = 152,
  Speedup_EventIsland_CurrencyConversion = 153,
  EventIsland_GoldBuilding = 154,
  EventIsland_GoldBuildingInstant = 155,
  EventIsland_CashBuilding = 156,
  EventIsland_CashBuildingInstant = 157,
  EventIsland_LockedBuilding = 158,
  EventIsland_CraneHire = 159,
  EventIsland_BuildingUpgrade = 160,
  EventIsland_BuildingUpgradeInstant = 161,
  // The last of thirteen consecutive event island reasons, 150 to 162. A further one needs an
  // unused number and a pair in the table below.
  EventIsland_Expansion = 162,
};

// Holds the reported text of each reason. The reason's island and speed-up prefixes are part of
// that text, so changing a string changes what is reported without touching the saved number.
template <>
struct EnumNames<CurrenciesSpentReason> {
  using E = CurrenciesSpentReason;
  static constexpr std::string_view kTypeName = "CurrenciesSpentReason";
  // The 44 pairs match the 44 enumerators above, in the same order. The count is written by hand:
  // a pair added without raising it does not compile, while an enumerator added without a pair
  // does compile and simply has no name here.
  static constexpr std::array<EnumName<E>, 44> kValues{{
      {"Unknown", E::Unknown},
      {"Speedup_BuildingConstruction", E::Speedup_BuildingConstruction},
      {"Speedup_BuildingUpgrade", E::Speedup_BuildingUpgrade},
      {"Speedup_BuildingDemolish", E::Speedup_BuildingDemolish},
      {"Speedup_CurrencyConversion", E::Speedup_CurrencyConversion},
      {"Speedup_IslandUnlock", E::Speedup_IslandUnlock},
      {"GoldBuilding", E::GoldBuilding},
      {"GoldBuildingInstant", E::GoldBuildingInstant},
      {"CashBuilding", E::CashBuilding},
      {"CashBuildingInstant", E::CashBuildingInstant},
      {"LockedBuilding", E::LockedBuilding},
      {"Expansion", E::Expansion},
      {"CashExchange", E::CashExchange},
      {"CraneHire", E::CraneHire},
      {"BuildingUpgrade", E::BuildingUpgrade},
      {"BuildingUpgradeInstant", E::BuildingUpgradeInstant},
      {"BuildingWarehouse", E::BuildingWarehouse},
      {"KeyDeals", E::KeyDeals},
      {"CraneOffer", E::CraneOffer},
      {"UnlockIsland", E::UnlockIsland},
      {"SpeedupUnlockIsland", E::SpeedupUnlockIsland},
      {"CurrencyConversion", E::CurrencyConversion},
      {"WheelOfFortune", E::WheelOfFortune},
      {"SpecialReward", E::SpecialReward},
      {"CurrenciesTrader", E::CurrenciesTrader},
      {"SilverTreasureChest", E::SilverTreasureChest},
      {"GoldTreasureChest", E::GoldTreasureChest},
      {"DiamondTreasureChest", E::DiamondTreasureChest},
      {"OneTimeOffer", E::OneTimeOffer},
      {"CurrencyExchangeEvent", E::CurrencyExchangeEvent},
      {"WeeklyChallengeSkip", E::WeeklyChallengeSkip},
      {"Speedup_EventIsland_BuildingConstruction", E::Speedup_EventIsland_BuildingConstruction},
      {"Speedup_EventIsland_BuildingUpgrade", E::Speedup_EventIsland_BuildingUpgrade},
      {"Speedup_EventIsland_BuildingDemolish", E::Speedup_EventIsland_BuildingDemolish},
      {"Speedup_EventIsland_CurrencyConversion", E::Speedup_EventIsland_CurrencyConversion},
      {"EventIsland_GoldBuilding", E::EventIsland_GoldBuilding},
      {"EventIsland_GoldBuildingInstant", E::EventIsland_GoldBuildingInstant},
      {"EventIsland_CashBuilding", E::EventIsland_CashBuilding},
      {"EventIsland_CashBuildingInstant", E::EventIsland_CashBuildingInstant},
      {"EventIsland_LockedBuilding", E::EventIsland_LockedBuilding},
      {"EventIsland_CraneHire", E::EventIsland_CraneHire},
      {"EventIsland_BuildingUpgrade", E::EventIsland_BuildingUpgrade},
      {"EventIsland_BuildingUpgradeInstant", E::EventIsland_BuildingUpgradeInstant},
      {"EventIsland_Expansion", E::EventIsland_Expansion},
  }};
};

}  // namespace isle
