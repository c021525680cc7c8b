/*
 * Lookup tables that turn or mirror one direction at a time. Every unmatched value goes through
 * Missing, so a bad input shows up in the log while the caller still gets a usable value.
 */
#include "src/foundations/geometry/direction_extensions.h"

#include <string_view>

#include "engine/core/log.h"

namespace isle {

namespace {

// The shared default branch: Next(NE_SE) logs "Missing Next case for 'NE_SE'" and returns None.
Direction Missing(std::string_view operation, Direction direction) {
  engine::Log::WarningFormat("Missing {0} case for '{1}'", operation, ToString(direction));
  return Direction::None;
}

}  // namespace

Direction DirectionExtensions::Opposite(Direction direction) {
  switch (direction) {
    // None is accepted silently here, whereas the other three tables warn about it.
    case Direction::None: return Direction::None;
    case Direction::NE: return Direction::SW;
    case Direction::SE: return Direction::NW;
    case Direction::SW: return Direction::NE;
    case Direction::NW: return Direction::SE;
    default: return Missing("Opposite", direction);
  }
}

Direction DirectionExtensions::Next(Direction direction) {
  switch (direction) {
    case Direction::NE: return Direction::SE;
    case Direction::SE: return Direction::SW;
    case Direction::SW: return Direction::NW;
    case Direction::NW: return Direction::NE;
    default: return Missing("Next", direction);
  }
}

// Undoes Next for the four single directions, so the two tables must be changed together.
Direction DirectionExtensions::Previous(Direction direction) {
  switch (direction) {
    case Direction::NE: return Direction::NW;
    case Direction::SE: return Direction::NE;
    case Direction::SW: return Direction::SE;
    case Direction::NW: return Direction::SW;
    default: return Missing("Previous", direction);
  }
}

// Its own inverse: NE pairs with NW and SE with SW, so north and south stay as they are.
Direction DirectionExtensions::Mirror(Direction direction) {
  switch (direction) {
    case Direction::NE: return Direction::NW;
    case Direction::SE: return Direction::SW;
    case Direction::SW: return Direction::SE;
    case Direction::NW: return Direction::NE;
    default: return Missing("Mirror", direction);
  }
}

}  // namespace isle
