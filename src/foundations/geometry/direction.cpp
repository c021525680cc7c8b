/*
 * Turns a direction value into text for messages, such as "NE_SW" for NE | SW (1 + 4 = 5).
 */
#include "src/foundations/geometry/direction.h"

namespace isle {

std::string ToString(Direction direction) {
  switch (direction) {
    case Direction::None: return "None";
    case Direction::NE: return "NE";
    case Direction::SE: return "SE";
    case Direction::SW: return "SW";
    case Direction::NW: return "NW";
    case Direction::NE_SE: return "NE_SE";
    case Direction::NE_SW: return "NE_SW";
    case Direction::NE_NW: return "NE_NW";
    case Direction::SE_SW: return "SE_SW";
    case Direction::SE_NW: return "SE_NW";
    case Direction::SW_NW: return "SW_NW";
    case Direction::NE_SE_SW: return "NE_SE_SW";
    case Direction::NE_SE_NW: return "NE_SE_NW";
    case Direction::NE_SW_NW: return "NE_SW_NW";
    case Direction::SE_SW_NW: return "SE_SW_NW";
    case Direction::NE_SE_SW_NW: return "NE_SE_SW_NW";
    // All is -1, not 15, so it prints differently from the four directions combined.
    case Direction::All: return "All";
  }
  // Reached by values that match no case, since flags can be combined or cast freely: 16 gives
  // "16".
  return std::to_string(static_cast<std::int32_t>(direction));
}

}  // namespace isle
