// Parts that buildings, portals and decorations are put together from: walls with windows and
// doors, awnings, signs, chimneys, plants, fences and street furniture, all in the light and
// outline of the style guide. Coordinates are those of art::Iso: u and v in tiles (negative
// inside a footprint whose bottom corner is 0, 0), heights in world units.
#pragma once

#include <string>

#include "tools/make_art/art.h"

namespace art {

struct Kit {
  Canvas& c;
  const Iso& iso;

  // Walls.
  void Body(float u0, float u1, float v0, float v1, float h0, float h1, Rgba wall) const {
    Box(c, iso, u0, u1, v0, v1, h0, h1, wall);
  }
  void Plinth(float u0, float u1, float v0, float v1, float h = 5) const {
    Box(c, iso, u0 - 0.03f, u1 + 0.03f, v0 - 0.03f, v1 + 0.03f, 0, h, C("wallStone"));
  }
  // n windows along the left face (plane v) between u0 and u1, from h0 to h1.
  void WinL(float v, float u0, float u1, int n, float h0, float h1, Rgba frame, bool shutters = false,
            Rgba shutter = {}) const {
    const float slot = (u1 - u0) / n;
    for (int i = 0; i < n; ++i) {
      const float a = u0 + slot * (i + 0.28f), b = u0 + slot * (i + 0.72f);
      Window(c, OnLeft(iso, v + 0.002f, a, b, h0, h1), Face::Left, frame, shutters, shutter);
    }
  }
  void WinR(float u, float v0, float v1, int n, float h0, float h1, Rgba frame, bool shutters = false,
            Rgba shutter = {}) const {
    const float slot = (v1 - v0) / n;
    for (int i = 0; i < n; ++i) {
      const float a = v0 + slot * (i + 0.28f), b = v0 + slot * (i + 0.72f);
      Window(c, OnRight(iso, u + 0.002f, a, b, h0, h1), Face::Right, frame, shutters, shutter);
    }
  }
  void DoorL(float v, float uc, float w, float h, Rgba colour) const {
    Door(c, OnLeft(iso, v + 0.003f, uc - w / 2, uc + w / 2, 0, h), Face::Left, colour);
  }
  void DoorR(float u, float vc, float w, float h, Rgba colour) const {
    Door(c, OnRight(iso, u + 0.003f, vc - w / 2, vc + w / 2, 0, h), Face::Right, colour);
  }
  // A striped awning sloping out from a wall.
  void AwningL(float v, float u0, float u1, float h, float depth, Rgba a, Rgba b, int stripes = 6) const;
  void AwningR(float u, float v0, float v1, float h, float depth, Rgba a, Rgba b, int stripes = 6) const;
  // A board on a wall; returns its centre for a symbol.
  Vec2 SignL(float v, float u0, float u1, float h0, float h1, Rgba colour) const;
  Vec2 SignR(float u, float v0, float v1, float h0, float h1, Rgba colour) const;
  void Chimney(float u, float v, float h0, float h1, Rgba colour) const;
  // Plants and things.
  void Bush(float u, float v, float size, std::uint32_t seed = 1) const;
  void Tree(float u, float v, float size, std::uint32_t seed = 1, Rgba leaf = {}) const;
  void Flowers(float u, float v, float size, Rgba colour, std::uint32_t seed = 1) const;
  void FlowerBox(float v, float u0, float u1, float h, Rgba flower) const;
  void Lamp(float u, float v, float height = 40) const;
  void Bench(float u, float v, bool alongU = true) const;
  void Fence(float u0, float v0, float u1, float v1, Rgba colour, int posts = 5) const;
  void Barrel(float u, float v, Rgba colour) const;
  void Crate(float u, float v, Rgba fruit) const;
  void Umbrella(float u, float v, float h, Rgba a, Rgba b) const;
  void Flag(float u, float v, float h, Rgba colour) const;
  void Post(float u, float v, float h0, float h1, Rgba colour, float width = 6) const;
  void Water(float u, float v, float rx, float h) const;  // a round pool surface
  // A boat seen from the quarter; length along u when alongU.
  void Boat(float u, float v, float length, Rgba hull, Rgba cabin, bool alongU = true) const;
};

}  // namespace art
