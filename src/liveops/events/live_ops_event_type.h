// The kinds of live event, by the fixed numbers saves and the server use (9, 12, 14 and 15 name none).
#pragma once

#include <cstdint>

namespace isle {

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

}  // namespace isle
