// The building preview's footprint: a floor and the soft hole under it for a footprint of 2 by 2
// tiles (the preview scales them to its own), for land and for water, and the arrow that points
// along each side. Drawn light, so that the preview's tint (white or red) shows in them.
#include <array>
#include <string>

#include "tools/make_art/art.h"

namespace art {

namespace {

constexpr int kMargin = 14;

struct FootprintCanvas {
  Canvas canvas;
  Iso iso;
  Vec2 pivot;
};

// Two by two tiles, the bottom corner at the pivot.
FootprintCanvas NewFootprint() {
  const int w = 400 + 2 * kMargin;
  const int h = 200 + 2 * kMargin;
  return {Canvas(w, h), Iso{{w / 2.0f, static_cast<float>(kMargin)}}, {0.5f, static_cast<float>(kMargin) / h}};
}

Contour Diamond(const Iso& iso, float inset) {
  return Oriented({iso(inset, inset), iso(2 - inset, inset), iso(2 - inset, 2 - inset), iso(inset, 2 - inset)});
}

Canvas Floor(bool water) {
  FootprintCanvas f = NewFootprint();
  Canvas& c = f.canvas;
  const Rgba rim = water ? C("foam") : C("white");
  c.Fill(Diamond(f.iso, 0.02f), WithAlpha(rim, 0.28f));
  // A tile grid, so the player sees the footprint in tiles.
  for (float t : {1.0f}) {
    c.Line({f.iso(t, 0.05f), f.iso(t, 1.95f)}, 2.4f, WithAlpha(rim, 0.5f));
    c.Line({f.iso(0.05f, t), f.iso(1.95f, t)}, 2.4f, WithAlpha(rim, 0.5f));
  }
  const Contour edge = Diamond(f.iso, 0.04f);
  c.Line(std::vector<Vec2>(edge.begin(), edge.end()), 6.0f, WithAlpha(rim, 0.95f), true);
  return c;
}

Canvas Hole() {
  FootprintCanvas f = NewFootprint();
  GroundShadow(f.canvas, f.iso, 0.05f, 1.95f, 0.05f, 1.95f, 0.9f);
  return f.canvas;
}

// Points to the upper right, along a tile's side; mirror images point the other ways.
Canvas Arrow() {
  Canvas c(80, 56);
  const Vec2 tip{70, 10};
  const Vec2 along{-0.894f, 0.447f};  // back down the side
  const Vec2 across{0.447f, 0.894f};
  auto at = [&](float a, float b) { return Vec2{tip.x + along.x * a + across.x * b, tip.y + along.y * a + across.y * b}; };
  c.Fill(Oriented({tip, at(26, 16), at(20, 6), at(58, 6), at(58, -6), at(20, -6), at(26, -16)}), C("white"));
  Finish(c);
  return c;
}

}  // namespace

void MakePreview(Registry& r) {
  const Vec2 pivot = NewFootprint().pivot;
  for (const bool water : {false, true}) {
    const std::string kind = water ? "Water" : "Land";
    r.Add("preview/" + kind + "_floor", "preview", Floor(water), pivot);
    r.Add("preview/" + kind + "_hole", "preview", Hole(), pivot);
  }
  r.Add("preview/arrow", "preview", Arrow(), {0.5f, 0.5f});
}

}  // namespace art
