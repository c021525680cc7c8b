// Why currencies came into the wallet; saved as the number, reported by name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// The numbers are what a save holds, so a number already in use must keep its meaning and must not
// be given to another reason. Gaps such as 2 and 3 are harmless because each value is written out.
// Adding a reason takes two edits: the enumerator here and its pair in the name table below.
enum class CurrenciesEarnedReason : std::int32_t {
  Unknown = 0,
  CurrencyConversion = 1,
  BuildingConstruction = 4,
  BuildingUpgrade = 5,
  BuildingCollect = 6,
  ExpansionChest = 7,
  Quest = 10,
  CashExchange = 11,
  TutorialGift = 16,
  // Separate from LevelUp, which has its own number 103; the two are reported under different
  // names.
  LevelUpCurrency = 26,
  ServerGift = 27,
  // Keeps its low number, apart from the other event island reasons, which start at 150.
  EventIsland_ExpansionChest = 52,
  LEI_LeagueReward = 55,
  // Not yet written to any save: their numbers may still change.
  WalkerBalloon = 100,
  WheelOfFortune = 101,
  IAP = 102,
  LevelUp = 103,
  StartingCurrencies = 104,
  PreOrder = 105,
  HUDVideoButton = 106,
  CurrenciesTrader = 107,
  ComeBackNotification = 108,
  WoodenTreasureChest = 109,
  SilverTreasureChest = 110,
  GoldTreasureChest = 111,
  DiamondTreasureChest = 112,
  DailyReward = 120,
  CatchingCrooks = 113,
  CurrencyExchangeEvent = 130,
  // Stands out of numeric order, which has no effect: no value is derived from its neighbour.
  DeepLink = 121,
  AdventCalendarEvent = 140,
  WeeklyChallengesEventChallenge = 141,
  WeeklyChallengesEventWeek = 142,
  // What an event island's buildings pay, apart from the main town's earnings.
  EventIsland_BuildingConstruction = 150,
  EventIsland_BuildingCollect = 151,
  EventIsland_CurrencyConversion = 152,
  EventIslandStartingCurrencies = 153,
};

// Ties each reason to the text it is reported by. The texts repeat the enumerators' spelling, so
// renaming an enumerator without its text leaves the reported name as it was.
template <>
struct EnumNames<CurrenciesEarnedReason> {
  using E = CurrenciesEarnedReason;
  static constexpr std::string_view kTypeName = "CurrenciesEarnedReason";
  // The count must grow with each added pair. One too small does not compile; one too large does,
  // leaving a last element without a listed name.
  static constexpr std::array<EnumName<E>, 37> kValues{{
      {"Unknown", E::Unknown},
      {"CurrencyConversion", E::CurrencyConversion},
      {"BuildingConstruction", E::BuildingConstruction},
      {"BuildingUpgrade", E::BuildingUpgrade},
      {"BuildingCollect", E::BuildingCollect},
      {"ExpansionChest", E::ExpansionChest},
      {"Quest", E::Quest},
      {"CashExchange", E::CashExchange},
      {"TutorialGift", E::TutorialGift},
      {"LevelUpCurrency", E::LevelUpCurrency},
      {"ServerGift", E::ServerGift},
      {"EventIsland_ExpansionChest", E::EventIsland_ExpansionChest},
      {"LEI_LeagueReward", E::LEI_LeagueReward},
      {"WalkerBalloon", E::WalkerBalloon},
      {"WheelOfFortune", E::WheelOfFortune},
      {"IAP", E::IAP},
      {"LevelUp", E::LevelUp},
      {"StartingCurrencies", E::StartingCurrencies},
      {"PreOrder", E::PreOrder},
      {"HUDVideoButton", E::HUDVideoButton},
      {"CurrenciesTrader", E::CurrenciesTrader},
      {"ComeBackNotification", E::ComeBackNotification},
      {"WoodenTreasureChest", E::WoodenTreasureChest},
      {"SilverTreasureChest", E::SilverTreasureChest},
      {"GoldTreasureChest", E::GoldTreasureChest},
      {"DiamondTreasureChest", E::DiamondTreasureChest},
      {"DailyReward", E::DailyReward},
      {"CatchingCrooks", E::CatchingCrooks},
      {"CurrencyExchangeEvent", E::CurrencyExchangeEvent},
      {"DeepLink", E::DeepLink},
      {"AdventCalendarEvent", E::AdventCalendarEvent},
      {"WeeklyChallengesEventChallenge", E::WeeklyChallengesEventChallenge},
      {"WeeklyChallengesEventWeek", E::WeeklyChallengesEventWeek},
      {"EventIsland_BuildingConstruction", E::EventIsland_BuildingConstruction},
      {"EventIsland_BuildingCollect", E::EventIsland_BuildingCollect},
      {"EventIsland_CurrencyConversion", E::EventIsland_CurrencyConversion},
      {"EventIslandStartingCurrencies", E::EventIslandStartingCurrencies},
  }};
};

}  // namespace isle
