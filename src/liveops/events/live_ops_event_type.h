// The kinds of live event, by the fixed numbers saves and the server use (9, 12, 14 and 15 name none).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "src/storage/properties/parsing/enum_names.h"

namespace isle {

// A value is stored by its number, so an enumerator can be renamed or moved here but never
// renumbered. The signed underlying type is what lets Unknown be -1. Zero is SingleIAP, so a
// zero-initialised field reads as a real kind, not as Unknown.
enum class LiveOpsEventType : std::int32_t {
  Unknown = -1,
  SingleIAP = 0,
  MultiCurrencyIAP = 1,
  Expansion = 2,
  Island = 3,
  Building = 4,
  ExtraXP = 5,
  Upgrade = 6,
  CurrencyExchange = 7,
  LeaderboardEventIsland = 8,
  WeeklyChallenges = 10,
  Announcement = 11,
  AdventCalendar = 13,
  BuildingPackSale = 16,
  EventIsland = 17,
};

// Pairs each enumerator with its text for code that works with enums by name. An enumerator added
// above needs its own pair here as well, since nothing in the language ties the two lists
// together.
template <>
struct EnumNames<LiveOpsEventType> {
  using E = LiveOpsEventType;
  static constexpr std::string_view kTypeName = "LiveOpsEventType";
  // The 15 counts Unknown too. More pairs than the count will not compile, so raise it with each
  // pair added.
  static constexpr std::array<EnumName<E>, 15> kValues{{{"Unknown", E::Unknown},
                                                        {"SingleIAP", E::SingleIAP},
                                                        {"MultiCurrencyIAP", E::MultiCurrencyIAP},
                                                        {"Expansion", E::Expansion},
                                                        {"Island", E::Island},
                                                        {"Building", E::Building},
                                                        {"ExtraXP", E::ExtraXP},
                                                        {"Upgrade", E::Upgrade},
                                                        {"CurrencyExchange", E::CurrencyExchange},
                                                        {"LeaderboardEventIsland", E::LeaderboardEventIsland},
                                                        {"WeeklyChallenges", E::WeeklyChallenges},
                                                        {"Announcement", E::Announcement},
                                                        {"AdventCalendar", E::AdventCalendar},
                                                        {"BuildingPackSale", E::BuildingPackSale},
                                                        {"EventIsland", E::EventIsland}}};
};

// Ids the server never gives; the game uses them for events of its own making.
struct ReservedLiveOpsEventIds {
  // All three ids are zero or below, so a test such as id <= 0 catches them together. Zero and -1
  // are each taken by an event, so neither can double as a "no event" marker.
  static constexpr std::int64_t UnknownLiveOpsEventId = -99;
  static constexpr std::int64_t TavikServerSaleEventId = 0;
  static constexpr std::int64_t EndOfSummerCalendar2022EventId = -1;
};

}  // namespace isle
