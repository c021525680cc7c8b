// How a building came to the player; some ways award experience and some do not.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// Numbers the ways a building can reach the player and ties each number to its name for reading
// from text. The enum only tells the ways apart; it does not say which of them award experience,
// so code that grants it has to decide by value. Zero is Unknown, so a value left at zero claims
// no particular source.
enum class BuildingObtainSource : std::int32_t {
  Unknown = 0,
  ShopCash = 1,
  ShopGold = 2,
  Road = 3,
  SpecialBuilding = 4,
  CheatMenu = 5,
  Chest = 6,
  Keydeal = 7,
  OneTimeOffer = 8,
  Gift = 9,
  CatchingCrooks = 10,
  Tutorial = 11,
  WeeklyChallengesEvent = 12,
  BuildingPack = 13,
  DeepLink = 14,
  HUDVideoButton = 15,
  ComeBackNotification = 16,
  PreOrder = 17,
  AdventCalendarEvent = 18,
  ExpansionChest = 19,
  EventIslandEvent = 20,
  CityAdvisor = 21,
  StartingCurrencies = 22,
  LeaderboardEventIslandEvent = 23,
  PreBuilt = 24,
  // The numbers skip 25, so code that loops over the range meets one value without an enumerator.
  EventIslandStartingCurrencies = 26,
};

template <>
struct EnumNames<BuildingObtainSource> {
  using E = BuildingObtainSource;
  static constexpr std::string_view kTypeName = "BuildingObtainSource";
  // There are 26 entries, 0 to 24 and then 26. The last one sits at index 25 but has the value 26,
  // so look entries up by their value and not by position.
  static constexpr std::array<EnumName<E>, 26> kValues{{
      {"Unknown", E::Unknown},
      {"ShopCash", E::ShopCash},
      {"ShopGold", E::ShopGold},
      {"Road", E::Road},
      {"SpecialBuilding", E::SpecialBuilding},
      {"CheatMenu", E::CheatMenu},
      {"Chest", E::Chest},
      {"Keydeal", E::Keydeal},
      {"OneTimeOffer", E::OneTimeOffer},
      {"Gift", E::Gift},
      {"CatchingCrooks", E::CatchingCrooks},
      {"Tutorial", E::Tutorial},
      {"WeeklyChallengesEvent", E::WeeklyChallengesEvent},
      {"BuildingPack", E::BuildingPack},
      {"DeepLink", E::DeepLink},
      {"HUDVideoButton", E::HUDVideoButton},
      {"ComeBackNotification", E::ComeBackNotification},
      {"PreOrder", E::PreOrder},
      {"AdventCalendarEvent", E::AdventCalendarEvent},
      {"ExpansionChest", E::ExpansionChest},
      {"EventIslandEvent", E::EventIslandEvent},
      {"CityAdvisor", E::CityAdvisor},
      {"StartingCurrencies", E::StartingCurrencies},
      {"LeaderboardEventIslandEvent", E::LeaderboardEventIslandEvent},
      {"PreBuilt", E::PreBuilt},
      {"EventIslandStartingCurrencies", E::EventIslandStartingCurrencies},
  }};
};

}  // namespace isle
