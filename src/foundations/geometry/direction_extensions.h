// Turning, mirroring and splitting directions. The single-direction tables log a warning and give
// None for anything else (combinations, All, stray bits).
#pragma once

#include <array>
#include <cstddef>

#include "src/foundations/geometry/direction.h"

namespace isle {

struct DirectionExtensions {
  static constexpr std::array<Direction, 4> OrdinalDirections{Direction::NW, Direction::NE, Direction::SE,
                                                              Direction::SW};

  static Direction Opposite(Direction direction);
  // Clockwise: NE, SE, SW, NW.
  static Direction Next(Direction direction);
  static Direction Previous(Direction direction);
  // Swaps east and west.
  static Direction Mirror(Direction direction);

  static bool IsOpposite(Direction a, Direction b) { return Opposite(a) == b; }
  static bool IsNext(Direction a, Direction b) { return Next(a) == b; }
  static bool IsPrevious(Direction a, Direction b) { return Previous(a) == b; }
  static bool IsNextOrPrevious(Direction a, Direction b) { return IsNext(a, b) || IsPrevious(a, b); }

  // The complement within the four direction bits.
  static constexpr Direction Invert(Direction direction) {
    return static_cast<Direction>(~static_cast<std::int32_t>(direction) & 15);
  }
  static constexpr bool IsOneWay(Direction direction) {
    return direction == Direction::NE || direction == Direction::SE || direction == Direction::SW ||
           direction == Direction::NW;
  }

  // At most four directions held by value, so splitting a direction never allocates.
  struct OrdinalDirectionList {
    std::array<Direction, 4> items{};
    std::size_t count = 0;
    const Direction* begin() const { return items.data(); }
    const Direction* end() const { return items.data() + count; }
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
  };

  // The single directions contained in direction, in the order NW, NE, SE, SW.
  static constexpr OrdinalDirectionList GetOrdinalDirections(Direction direction) {
    OrdinalDirectionList list;
    for (Direction single : OrdinalDirections) {
      if ((static_cast<std::int32_t>(direction) & static_cast<std::int32_t>(single)) != 0) {
        list.items[list.count++] = single;
      }
    }
    return list;
  }
};

}  // namespace isle
