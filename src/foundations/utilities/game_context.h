// The setting a grid object lives in: the player's own town, a visited one, or an event's island.
#pragma once

#include <cstdint>

namespace isle {

enum class GameContext : std::int32_t {
  Default = 0,
  Visiting = 1,
  ChallengesEvent = 2,
  AdventCalendarEvent = 3,
  EventIslandEvent = 4,
  LeaderboardEventIslandEvent = 5,
};

}  // namespace isle
