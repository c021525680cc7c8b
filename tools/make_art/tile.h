// One ground tile's frame: tile-local coordinates (a along u, b along v, both 0..1) to pixels, and
// the names and corner points of its four sides.
#pragma once

#include <string>
#include <utility>

#include "tools/make_art/canvas.h"

namespace art {

// Side bits as the game's Direction flags: NE 1, SE 2, SW 4, NW 8.
constexpr int kNE = 1, kSE = 2, kSW = 4, kNW = 8;
constexpr int kSides[] = {kNE, kSE, kSW, kNW};

inline std::string SideName(int side) {
  switch (side) {
    case kNE: return "NE";
    case kSE: return "SE";
    case kSW: return "SW";
    default: return "NW";
  }
}

struct TileFrame {
  Vec2 bottom;  // the pixel of the tile's bottom corner
  float scale = 1;
  Vec2 P(float a, float b, float h = 0) const {
    return {bottom.x + (a - b) * 100.0f * scale, bottom.y + (a + b - 2) * 50.0f * scale - h * 2.0f * scale};
  }
  // A side's end points, in clockwise order around the tile.
  std::pair<Vec2, Vec2> Side(int side) const {
    switch (side) {
      case kNE: return {P(0, 0), P(1, 0)};
      case kSE: return {P(1, 0), P(1, 1)};
      case kSW: return {P(1, 1), P(0, 1)};
      default: return {P(0, 1), P(0, 0)};
    }
  }
};

}  // namespace art
