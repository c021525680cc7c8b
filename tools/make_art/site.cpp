// Things of the building site and the island's edge: construction-yard floors and scaffolding
// (land and water), the expansion "for sale" sign's frames, the expansion chest's states and the
// fences along locked expansions, per surface kind and side.
#include <cmath>
#include <functional>

#include "tools/make_art/art.h"
#include "tools/make_art/build_kit.h"
#include "tools/make_art/tile.h"

namespace art {

namespace {

// One tile with room above it: 200 px wide, `above` px over the tile's top corner.
struct TileCanvas {
  Canvas canvas;
  TileFrame frame;
  Vec2 pivot;
};

// The canvas is the tile's 100 px plus the room above and below. NewTile(10) gives 118 rows, with
// the tile's bottom corner at y 110 and the pivot 8 / 118 up from the lower edge. The drawing
// functions return just the canvas, so MakeSiteProps writes the same pivot out again: whoever
// changes `above` in one of them must change the divisor there too.
TileCanvas NewTile(int above, int below = 8) {
  const int h = 100 + above + below;
  return {Canvas(200, h), TileFrame{{100, static_cast<float>(h - below)}}, {0.5f, static_cast<float>(below) / h}};
}

// ---- construction yards

Canvas Floor(bool water, int outward, int variant) {
  // `outward` is a bit mask of sides, 0 for a floor in the middle of the yard; `variant` has an
  // effect on land only.
  TileCanvas t = NewTile(10);
  Canvas& c = t.canvas;
  const TileFrame& f = t.frame;
  // The corners are pushed out by 1 px vertically and 2 px horizontally, the tile's own
  // proportions, so adjoining floors overlap a little.
  const Contour diamond = Oriented({f.P(0, 0) + Vec2{0, -1}, f.P(1, 0) + Vec2{2, 0}, f.P(1, 1) + Vec2{0, 1}, f.P(0, 1) + Vec2{-2, 0}});
  if (water) {
    c.Fill(diamond, C("wood"));
    for (int i = 1; i < 6; ++i) c.Line({f.P(0, i / 6.0f), f.P(1, i / 6.0f)}, 1.4f, WithAlpha(C("woodDark"), 0.7f));
  } else {
    c.Fill(diamond, [&](float x, float y) {
      const float n = ValueNoise(x * 0.08f, y * 0.16f, 50 + variant);
      return Mix(C("earth"), C("sand"), 0.35f + 0.25f * n);
    });
    for (int i = 0; i < 6; ++i) {
      const Vec2 p = f.P(0.15f + 0.7f * Random(60 + variant, i), 0.15f + 0.7f * Random(61 + variant, i));
      c.Fill(Ellipse(p, 3.5f, 2.2f), C("rockLight"));
    }
    if (variant == 1) {
      // A stack of planks.
      for (int i = 0; i < 3; ++i) c.Line({f.P(0.3f, 0.45f, 2 + i * 2.5f), f.P(0.7f, 0.45f, 2 + i * 2.5f)}, 5, Shade(C("woodLight"), 1 - 0.08f * i));
    }
  }
  // Hazard boards along the outer sides.
  for (int side : kSides) {
    if (!(outward & side)) continue;
    const auto [a, b] = f.Side(side);
    const int stripes = 6;
    for (int i = 0; i < stripes; ++i) {
      const Vec2 p0 = Lerp(a, b, static_cast<float>(i) / stripes), p1 = Lerp(a, b, static_cast<float>(i + 1) / stripes);
      c.Fill(Polygon({p0, p1, p1 + Vec2{0, -9}, p0 + Vec2{0, -9}}), i % 2 ? C("uiBlack") : C("flowerYellow"));
    }
  }
  return c;
}

// Scaffolding along one side of a tile, one storey (100 world units) high, in three stages.
Canvas Scaffolding(bool water, int side, int stage) {
  TileCanvas t = NewTile(220);
  Canvas& c = t.canvas;
  const TileFrame& f = t.frame;
  const auto [a, b] = f.Side(side);
  const float H = 200;  // pixels: 100 world units
  // Stages build on each other: 0 has just poles of 90 px, 1 has them at the full 200 px with
  // boards and rails, 2 adds braces and netting. The tests with >= keep what the earlier stage
  // drew.
  const float grown = stage == 0 ? 0.45f : 1.0f;
  const Rgba pole = water ? C("wood") : C("metal");
  if (water) {
    for (Vec2 p : {a, b}) c.Fill(Ellipse(p + Vec2{0, 2}, 12, 4), WithAlpha(C("foam"), 0.8f));
  }
  for (Vec2 p : {a, Lerp(a, b, 0.5f), b}) {
    c.Line({p, p + Vec2{0, -H * grown}}, 5, Shade(pole, 0.9f));
    c.Line({p + Vec2{-1, 0}, p + Vec2{-1, -H * grown}}, 2, Shade(pole, 1.2f));
  }
  if (stage >= 1) {
    for (float y : {0.5f, 1.0f}) {
      // A walking board and a rail on each level.
      c.Fill(Polygon({a + Vec2{0, -H * y}, b + Vec2{0, -H * y}, b + Vec2{0, -H * y + 7}, a + Vec2{0, -H * y + 7}}), C("woodLight"));
      c.Line({a + Vec2{0, -H * y - 24}, b + Vec2{0, -H * y - 24}}, 3, Shade(pole, 0.85f));
    }
  }
  if (stage >= 2) {
    c.Line({a + Vec2{0, -4}, Lerp(a, b, 0.5f) + Vec2{0, -H * 0.5f}}, 2.5f, Shade(pole, 0.8f));
    c.Line({Lerp(a, b, 0.5f) + Vec2{0, -H * 0.5f}, b + Vec2{0, -H}}, 2.5f, Shade(pole, 0.8f));
    // Safety netting.
    c.Fill(Polygon({a + Vec2{0, -H * 0.5f - 22}, b + Vec2{0, -H * 0.5f - 22}, b + Vec2{0, -H * 0.55f - 60}, a + Vec2{0, -H * 0.55f - 60}}),
           WithAlpha(C("uiGreen"), 0.35f));
  }
  Finish(c);
  return c;
}

// ---- expansion sign

Canvas SignFrame(bool water, int frame) {
  TileCanvas t = NewTile(150);
  Canvas& c = t.canvas;
  const TileFrame& f = t.frame;
  const Vec2 base = f.P(0.5f, 0.5f);
  // 1.5708 is a quarter turn, so frames 0 to 3 give a sine of 0, 1, 0 and -1, and a frame 4 would
  // equal frame 0: the loop closes without a jump. The buoy dips 3 px in frame 1 and rises 3 px in
  // frame 3. The same sine drives the lean on land and the pennant.
  const float bob = water ? 3 * std::sin(frame * 1.5708f) : 0;
  const Vec2 b = base + Vec2{0, bob};
  if (water) {
    c.Fill(Ellipse(base + Vec2{0, 4}, 34, 12), WithAlpha(C("foam"), 0.75f));
    c.Fill(Ellipse(b, 26, 12), Linear(b + Vec2{-26, 0}, b + Vec2{26, 0}, C("uiRed"), C("uiRedDark")));
    c.Fill(Ellipse(b + Vec2{0, -6}, 26, 11), Radial(b + Vec2{-8, -10}, 30, Shade(C("uiRed"), 1.2f), C("uiRed")));
  } else {
    c.Fill(Ellipse(b + Vec2{8, 2}, 22, 8), WithAlpha(C("shadow"), 0.25f));
    c.Fill(Ellipse(b, 12, 5), C("earth"));
  }
  const float lean = water ? 0 : std::sin(frame * 1.5708f) * 1.5f;
  // Board, coin, arrow and pennant are all placed from top, so they follow bob and lean as one.
  const Vec2 top = b + Vec2{lean, -118};
  c.Line({b + Vec2{0, water ? -10.0f : 0.0f}, top}, 7, C("woodDark"));
  // The board.
  const Vec2 bl = top + Vec2{-38, 70}, br = top + Vec2{38, 70};
  c.Fill(RoundRect(bl.x, top.y + 16, 76, 52, 8), C("woodDark"));
  c.Fill(RoundRect(bl.x + 4, top.y + 20, 68, 44, 6), Linear(top + Vec2{0, 20}, top + Vec2{0, 64}, C("wallWhite"), C("panelShade")));
  (void)br;
  // A coin and an arrow: "for sale".
  const Vec2 coin = top + Vec2{-12, 42};
  c.Fill(Ellipse(coin, 13, 13), Radial(coin + Vec2{-4, -4}, 15, C("goldLight"), C("goldDark")));
  c.Fill(Ellipse(coin, 8, 8), WithAlpha(C("gold"), 0.9f));
  c.Fill(Polygon({top + Vec2{6, 34}, top + Vec2{22, 34}, top + Vec2{22, 28}, top + Vec2{32, 42}, top + Vec2{22, 56}, top + Vec2{22, 50}, top + Vec2{6, 50}}),
         C("uiGreen"));
  // A pennant that waves.
  const float wave = std::sin(frame * 1.5708f) * 5;
  c.Fill(Polygon({top, top + Vec2{30, 6 + wave}, top + Vec2{0, 16}}), C("uiRed"));
  Finish(c);
  return c;
}

// ---- expansion chest

Canvas Chest(bool water, float lid, float drop, float squash, bool glow) {
  // `drop` is the height above the ground in world units, `squash` scales the box's height (0.85
  // makes 30 into 25.5), and `lid` is 0 when shut. The painting order matters, as later shapes
  // cover earlier ones: box, bands, glow, inside and coins, lid, and last the lock over the lid's
  // edge.
  TileCanvas t = NewTile(170);
  Canvas& c = t.canvas;
  // The origin is the tile's bottom corner, so the tile spans -1 to 0 in u and v, and -0.5, -0.5
  // is its centre.
  const Iso iso{t.frame.P(1, 1)};
  const float u = -0.5f, v = -0.5f;
  if (water) {
    c.Fill(Ellipse(iso(u, v), 60, 22), WithAlpha(C("foam"), 0.6f));
    Box(c, iso, -0.85f, -0.15f, -0.85f, -0.15f, 0, 6, C("wood"));
  } else {
    // The shadow fades with height: at drop 120 its alpha is 0.28 * 0.2 = 0.056. Beyond a drop of
    // 150 the alpha would turn negative. A squash of 0.85 widens the shadow's radius from 44 to
    // 50.6.
    c.Fill(Ellipse(iso(u, v) + Vec2{10, 2}, 44 * (1 + (1 - squash)), 14), WithAlpha(C("shadow"), 0.28f * (1 - drop / 150)));
  }
  const float h0 = (water ? 6 : 0) + drop;
  const float bh = 30 * squash;
  const float u0 = u - 0.3f, u1 = u + 0.3f, v0 = v - 0.22f, v1 = v + 0.22f;
  Box(c, iso, u0, u1, v0, v1, h0, h0 + bh, C("wood"), false);
  // Bands and lock.
  for (float a : {u0 + 0.08f, u1 - 0.08f}) Quad(c, OnLeft(iso, v1 + 0.003f, a - 0.035f, a + 0.035f, h0, h0 + bh), Lit(C("goldDark"), Face::Left));
  Quad(c, OnRight(iso, u1 + 0.003f, v0 + 0.05f, v0 + 0.11f, h0, h0 + bh), Lit(C("goldDark"), Face::Right));
  const Vec2 lock = iso((u0 + u1) / 2, v1 + 0.004f, h0 + bh - 4);
  if (glow) c.Fill(Ellipse(iso(u, v, h0 + bh + 30), 70, 60), Radial(iso(u, v, h0 + bh + 20), 70, WithAlpha(C("goldLight"), 0.9f), WithAlpha(C("goldLight"), 0)));
  // The lid: a half-round top, hinged at the back, opened by `lid` (0..1).
  const float open = lid * 1.25f;
  // Gives a point of the lid's profile at position `a` along its length. Shut, t = 0 is the front
  // edge at v1 on the box's rim, t = 0.5 the highest point, 16 units up and halfway back, and t =
  // 1 the hinge at v0.
  auto lidPoint = [&](float a, float t) {  // t 0..1 across the round from the front to the back edge
    const float ang = 3.1416f * t;
    const float y = std::sin(ang) * 16, along = (1 - std::cos(ang)) * 0.5f;  // 0 front .. 1 back
    float dv = (v1 - v0) * (1 - along), dh = y;
    // Rotate about the hinge at the back edge (v0).
    const float rv = dv * std::cos(open) - dh * std::sin(open), rh = dv * std::sin(open) + dh * std::cos(open);
    return iso(a, v0 + rv, h0 + bh + rh);
  };
  // This test and the one for the lock below share the limit 0.05 and exclude each other: a chest
  // shows either its inside or its lock. Keep the two equal.
  if (lid > 0.05f) {
    // Inside: gold coins.
    Quad(c, {iso(u0, v0, h0 + bh), iso(u1, v0, h0 + bh), iso(u1, v1, h0 + bh), iso(u0, v1, h0 + bh)}, C("woodDark"));
    for (int i = 0; i < 6; ++i) {
      const Vec2 p = iso(u0 + 0.08f + 0.09f * i, v + 0.05f * ((i % 2) * 2 - 1), h0 + bh + 3);
      c.Fill(Ellipse(p, 8, 5), Radial(p + Vec2{-2, -2}, 9, C("goldLight"), C("goldDark")));
    }
  }
  Contour lidShape;
  // Along the u1 end from front to back, then along u0 from back to front, so the 34 points make
  // one loop; running both the same way would make the outline cross itself.
  for (int i = 0; i <= 16; ++i) lidShape.push_back(lidPoint(u1, i / 16.0f));
  for (int i = 16; i >= 0; --i) lidShape.push_back(lidPoint(u0, i / 16.0f));
  c.Fill(Oriented(lidShape), Linear(lidPoint(u0, 0.5f), lidPoint(u1, 0.5f), Lit(C("woodLight"), Face::Left), Lit(C("wood"), Face::Right)));
  Contour side;
  for (int i = 0; i <= 16; ++i) side.push_back(lidPoint(u1, i / 16.0f));
  c.Fill(Oriented(side), Lit(C("wood"), Face::Right));
  c.Line({lidPoint(u0, 0), lidPoint(u1, 0)}, 5, C("goldDark"));
  if (lid <= 0.05f) {
    c.Fill(RoundRect(lock.x - 7, lock.y - 4, 14, 16, 3), Radial(lock + Vec2{-3, 0}, 12, C("goldLight"), C("goldDark")));
    c.Fill(Ellipse(lock + Vec2{0, 5}, 2, 2.5f), C("woodDark"));
  }
  Finish(c);
  return c;
}

// ---- fences along a locked expansion

Canvas Fence(const std::string& surface, int side) {
  TileCanvas t = NewTile(40);
  Canvas& c = t.canvas;
  const auto [a, b] = t.frame.Side(side);
  // Half the sum of a and b is the side's middle, and the vector is 8% of the way from there to
  // the tile's centre. Both ends get the same shift, so the fence stays parallel to the side.
  const Vec2 in = (t.frame.P(0.5f, 0.5f) - (a + b) * 0.5f) * 0.08f;  // just inside the side
  const Vec2 p0 = a + in, p1 = b + in;
  const int posts = 4;
  if (surface == "Water") {
    // With <=, 4 spans get 5 floats, the last one on p1. Without the cast the division would give
    // 0 for all but that last one.
    for (int i = 0; i <= posts; ++i) {
      const Vec2 p = Lerp(p0, p1, static_cast<float>(i) / posts);
      c.Fill(Ellipse(p + Vec2{0, 2}, 9, 3), WithAlpha(C("foam"), 0.8f));
      c.Fill(Ellipse(p + Vec2{0, -4}, 6, 6), i % 2 ? C("uiRed") : C("wallWhite"));
    }
    c.Line({p0 + Vec2{0, -4}, p1 + Vec2{0, -4}}, 1.6f, C("gravelDark"));
  } else if (surface == "Rock") {
    for (int i = 0; i < 6; ++i) {
      // Half steps centre six stones in six equal spans, from 1/12 to 11/12, so none is centred on
      // a corner.
      const Vec2 p = Lerp(p0, p1, (i + 0.5f) / 6);
      c.Fill(Ellipse(p + Vec2{0, -6}, 14, 9), Radial(p + Vec2{-4, -12}, 16, C("rockLight"), C("rockDark")));
    }
  } else {
    const Rgba wood = surface == "Grass" ? C("wallWhite") : surface == "Snow" ? C("roofRed") : C("wood");
    const bool rope = surface == "Beach" || surface == "Sand";
    for (int i = 0; i <= posts; ++i) {
      const Vec2 p = Lerp(p0, p1, static_cast<float>(i) / posts);
      c.Line({p, p + Vec2{0, -28}}, 5, wood);
      c.Fill(Polygon({p + Vec2{-2.5f, -28}, p + Vec2{2.5f, -28}, p + Vec2{0, -32}}), wood);
    }
    if (rope) {
      for (int i = 0; i < posts; ++i) {
        const Vec2 q0 = Lerp(p0, p1, static_cast<float>(i) / posts), q1 = Lerp(p0, p1, static_cast<float>(i + 1) / posts);
        // Ends at 22 px and control points at 14 px let the rope hang 16 px high halfway, as 0.25
        // * 22 + 0.75 * 14 = 16.
        const Contour sag = Cubic(q0 + Vec2{0, -22}, q0 + Vec2{(q1.x - q0.x) * 0.3f, -14}, q1 + Vec2{(q0.x - q1.x) * 0.3f, -14}, q1 + Vec2{0, -22}, 10);
        c.Line(std::vector<Vec2>(sag.begin(), sag.end()), 2.2f, C("gravelDark"));
      }
    } else {
      for (float y : {-10.0f, -21.0f}) c.Line({p0 + Vec2{0, y}, p1 + Vec2{0, y}}, 3.5f, Shade(wood, 0.9f));
    }
    if (surface == "Snow") for (int i = 0; i <= posts; ++i) c.Fill(Ellipse(Lerp(p0, p1, static_cast<float>(i) / posts) + Vec2{0, -31}, 4, 2.5f), C("snow"));
  }
  Finish(c);
  return c;
}

}  // namespace

void MakeSiteProps(Registry& r) {
  const char* floorNames[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
  // Bit masks in the order of floorNames: entry i of both belongs together. Names with one letter
  // are the yard's corner tiles, with two outer sides; names with two letters have one.
  const int floorSides[] = {kNE | kNW, kNE, kNE | kSE, kSE, kSE | kSW, kSW, kSW | kNW, kNW};
  for (bool water : {false, true}) {
    const std::string yard = water ? "Water" : "Land";
    for (int i = 0; i < 8; ++i) r.Add("construction/" + yard + "_floor_" + floorNames[i], "construction", Floor(water, floorSides[i], 0), {0.5f, 8.0f / 118});
    for (int v = 0; v < 2; ++v) r.Add("construction/" + yard + "_floor_center_" + std::to_string(v), "construction", Floor(water, 0, v), {0.5f, 8.0f / 118});
    for (int side : kSides) {
      std::vector<std::string> keys;
      std::vector<Canvas> cells;
      for (int stage = 0; stage < 3; ++stage) {
        keys.push_back("construction/" + yard + "_scaffolding_" + SideName(side) + "_" + std::to_string(stage));
        cells.push_back(Scaffolding(water, side, stage));
      }
      r.AddSheet("construction/" + yard + "_scaffolding_" + SideName(side) + ".png", "construction", keys, cells, 3, {0.5f, 8.0f / 328});
    }
  }
  // The sign's template shows its first land frame; the views swap in the frames.
  r.Add("buildings/buySign", "site", SignFrame(false, 0), {0.5f, 8.0f / 258});
  for (bool water : {false, true}) {
    std::vector<std::string> keys;
    std::vector<Canvas> cells;
    for (int i = 0; i < 4; ++i) {
      keys.push_back(std::string("buildings/buySign_") + (water ? "Water" : "Land") + "_" + std::to_string(i));
      cells.push_back(SignFrame(water, i));
    }
    r.AddSheet(std::string("buildings/buySign_") + (water ? "Water" : "Land") + ".png", "site", keys, cells, 4, {0.5f, 8.0f / 258});
  }
  const Vec2 chestPivot{0.5f, 8.0f / 278};
  r.Add("buildings/expansionChestDriftwood", "site", Chest(false, 0, 0, 1, false), chestPivot);
  r.Add("buildings/expansionChestDriftwood_open", "site", Chest(false, 1, 0, 1, true), chestPivot);
  r.Add("buildings/expansionChestDriftwood_water", "site", Chest(true, 0, 0, 1, false), chestPivot);
  r.Add("buildings/expansionChestDriftwood_water_open", "site", Chest(true, 1, 0, 1, true), chestPivot);
  struct Anim {
    const char* name;
    std::function<Canvas(int)> frame;
  };
  // Each strip has frames 0 to 5. "enter" falls by a square, through 120, 76.8, 43.2, 19.2, 4.8
  // and 0, so it slows towards the ground, and squashes the box in the last frame. "open" glows
  // from lid 0.6 on, "close" runs back without glow, and "exit" rises 20 units a frame to 100.
  const Anim anims[] = {
      {"enter", [](int i) { const float t = i / 5.0f; return Chest(false, 0, 120 * (1 - t) * (1 - t), i == 5 ? 0.85f : 1, false); }},
      {"open", [](int i) { return Chest(false, i / 5.0f, 0, 1, i >= 3); }},
      {"close", [](int i) { return Chest(false, 1 - i / 5.0f, 0, 1, false); }},
      {"exit", [](int i) { return Chest(false, 0, i * 20.0f, 1, false); }},
  };
  for (const Anim& a : anims) {
    std::vector<std::string> keys;
    std::vector<Canvas> cells;
    // The drawings above divide by 5 so that the last of the six frames reaches exactly 1. Another
    // count means changing this loop, those divisors, the i == 5 test and the 6 given to AddSheet.
    for (int i = 0; i < 6; ++i) {
      keys.push_back(std::string("buildings/expansionChestDriftwood_") + a.name + "_" + std::to_string(i));
      cells.push_back(a.frame(i));
    }
    r.AddSheet(std::string("buildings/expansionChestDriftwood_") + a.name + ".png", "site", keys, cells, 6, chestPivot);
  }
  for (const std::string& s : kSurfaces) {
    for (int side : kSides) r.Add("perimeter/" + s + "_" + SideName(side), "perimeter", Fence(s, side), {0.5f, 8.0f / 148});
  }
}

}  // namespace art
