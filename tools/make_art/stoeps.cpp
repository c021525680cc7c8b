// Sidewalk (stoep) tiles: a raised paved tile per surface kind in the sixteen combinations of its
// joins (index NE 1 + SE 2 + SW 4 + NW 8); sides without a neighbour get a kerb. Also the small pieces
// that stand on sidewalks, each pivoting on the point it stands on.
#include <cmath>

#include "tools/make_art/art.h"
#include "tools/make_art/tile.h"

namespace art {

namespace {

constexpr int kSize = 200;
const TileFrame kStoep{{100, 198}};
constexpr float kHeight = 5;  // world units: buildings stand on it, lifted by as much

struct Look {
  Rgba slab, joint;
  bool planks;
};

Look LookOf(const std::string& s) {
  if (s == "Beach" || s == "Water") return {C("woodLight"), C("woodDark"), true};
  if (s == "Mud") return {C("wood"), C("woodDark"), true};
  if (s == "Sand") return {Mix(C("wallBrick"), C("wallPeach"), 0.45f), Shade(C("wallBrick"), 0.75f), false};
  if (s == "Rock") return {C("rockLight"), C("rockDark"), false};
  return {C("paving"), C("pavingDark"), false};
}

Canvas StoepCell(const std::string& surface, int joins) {
  Canvas c(kSize, kSize);
  const Look look = LookOf(surface);
  const float h = kHeight;
  const bool water = surface == "Water";
  if (water) {
    for (float a : {0.15f, 0.85f}) {
      for (float b : {0.15f, 0.85f}) {
        if (a < 0.5f && b < 0.5f) continue;
        c.Line({kStoep.P(a, b, h), kStoep.P(a, b, -8)}, 6, C("woodDark"));
        c.Fill(Ellipse(kStoep.P(a, b, -8), 7, 2.5f), WithAlpha(C("foam"), 0.7f));
      }
    }
  }
  // Kerb faces on the sides that face the viewer and have no neighbour.
  if (!(joins & kSE)) Quad(c, {kStoep.P(1, 0, h), kStoep.P(1, 1, h), kStoep.P(1, 1, 0), kStoep.P(1, 0, 0)}, Lit(look.joint, Face::Right));
  if (!(joins & kSW)) Quad(c, {kStoep.P(1, 1, h), kStoep.P(0, 1, h), kStoep.P(0, 1, 0), kStoep.P(1, 1, 0)}, Lit(Shade(look.slab, 0.85f), Face::Left));
  // The top, a little larger than the tile on joined sides so neighbours meet without a hairline.
  const float e = 0.008f;
  const float a0 = (joins & kNW) ? -e : 0, a1 = (joins & kSE) ? 1 + e : 1;
  const float b0 = (joins & kNE) ? -e : 0, b1 = (joins & kSW) ? 1 + e : 1;
  const Contour top = Oriented({kStoep.P(a0, b0, h), kStoep.P(a1, b0, h), kStoep.P(a1, b1, h), kStoep.P(a0, b1, h)});
  c.Fill(top, [&](float x, float y) {
    const float n = ValueNoise(x * 0.05f, y * 0.1f, 5);
    return Mix(Lit(look.slab, Face::Top), look.joint, 0.12f + 0.08f * n);
  });
  // Joints: planks run along u; slabs are a grid of three by three.
  if (look.planks) {
    for (int i = 1; i < 6; ++i) {
      const float b = i / 6.0f;
      c.Line({kStoep.P(a0, b, h), kStoep.P(a1, b, h)}, 1.4f, WithAlpha(look.joint, 0.75f));
    }
    for (int i = 0; i < 6; ++i) {
      const float a = (i % 2 == 0) ? 0.33f : 0.7f, b = (i + 0.5f) / 6.0f;
      c.Fill(Ellipse(kStoep.P(a, b, h), 1.6f, 1.0f), WithAlpha(look.joint, 0.8f));
    }
  } else {
    for (int i = 1; i < 3; ++i) {
      const float t = i / 3.0f;
      c.Line({kStoep.P(t, b0, h), kStoep.P(t, b1, h)}, 1.5f, WithAlpha(look.joint, 0.6f));
      c.Line({kStoep.P(a0, t, h), kStoep.P(a1, t, h)}, 1.5f, WithAlpha(look.joint, 0.6f));
    }
    // One slab in three a shade lighter.
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        if ((i * 5 + j * 3) % 4 != 0) continue;
        const float s0 = i / 3.0f + 0.02f, s1 = (i + 1) / 3.0f - 0.02f, t0 = j / 3.0f + 0.02f, t1 = (j + 1) / 3.0f - 0.02f;
        c.Fill(Oriented({kStoep.P(s0, t0, h), kStoep.P(s1, t0, h), kStoep.P(s1, t1, h), kStoep.P(s0, t1, h)}),
               WithAlpha(C("white"), 0.18f));
      }
    }
  }
  // A kerb stone along every side without a neighbour.
  const Rgba kerb = Shade(look.slab, 1.12f);
  const float k = 0.07f;
  if (!(joins & kNE)) c.Fill(Oriented({kStoep.P(0, 0, h), kStoep.P(1, 0, h), kStoep.P(1 - k, k, h), kStoep.P(k, k, h)}), kerb);
  if (!(joins & kSE)) c.Fill(Oriented({kStoep.P(1, 0, h), kStoep.P(1, 1, h), kStoep.P(1 - k, 1 - k, h), kStoep.P(1 - k, k, h)}), kerb);
  if (!(joins & kSW)) c.Fill(Oriented({kStoep.P(1, 1, h), kStoep.P(0, 1, h), kStoep.P(k, 1 - k, h), kStoep.P(1 - k, 1 - k, h)}), kerb);
  if (!(joins & kNW)) c.Fill(Oriented({kStoep.P(0, 1, h), kStoep.P(0, 0, h), kStoep.P(k, k, h), kStoep.P(k, 1 - k, h)}), kerb);
  if (surface == "Snow") {
    // Snow piled along the open sides.
    for (int side : kSides) {
      if (joins & side) continue;
      const auto [a, b] = TileFrame{kStoep.bottom + Vec2{0, -2 * h}}.Side(side);
      for (int i = 0; i < 4; ++i) {
        const Vec2 p = Lerp(a, b, 0.15f + 0.23f * i);
        c.Fill(Ellipse(p, 11, 5), Radial(p + Vec2{-3, -2}, 12, C("white"), C("snowShade")));
      }
    }
  }
  if (surface == "Grass") {
    // Grass creeping in at the joints of open corners.
    for (int side : kSides) {
      if (joins & side) continue;
      const auto [a, b] = TileFrame{kStoep.bottom + Vec2{0, -2 * h}}.Side(side);
      const Vec2 p = Lerp(a, b, 0.2f + 0.6f * Random(static_cast<std::uint32_t>(joins + side), 1));
      for (int j = -1; j <= 1; ++j) c.Line({p, p + Vec2{j * 2.5f, -6}}, 1.8f, C("grassDark"));
    }
  }
  return c;
}

// A small piece on a 64 x 96 px canvas standing on the point (32, 88).
constexpr int kPieceWidth = 64;
constexpr int kPieceHeight = 96;
const Vec2 kFoot{32, 88};

Canvas Lamp() {
  Canvas c(kPieceWidth, kPieceHeight);
  c.Fill(Ellipse(kFoot + Vec2{5, 1}, 9, 3.5f), WithAlpha(C("shadow"), 0.25f));
  c.Fill(RoundRect(kFoot.x - 4, kFoot.y - 6, 8, 6, 2), C("metalDark"));
  c.Fill(Polygon({kFoot + Vec2{-1.6f, -6}, kFoot + Vec2{1.6f, -6}, kFoot + Vec2{1.2f, -62}, kFoot + Vec2{-1.2f, -62}}),
         Linear(kFoot + Vec2{-2, 0}, kFoot + Vec2{2, 0}, C("metal"), C("metalDark")));
  c.Fill(Polygon({kFoot + Vec2{-7, -62}, kFoot + Vec2{7, -62}, kFoot + Vec2{4, -74}, kFoot + Vec2{-4, -74}}),
         Radial(kFoot + Vec2{-2, -70}, 10, C("flowerYellow"), C("goldDark")));
  c.Fill(Polygon({kFoot + Vec2{-8, -74}, kFoot + Vec2{8, -74}, kFoot + Vec2{0, -80}}), C("metalDark"));
  c.Fill(Ellipse(kFoot + Vec2{0, -68}, 11, 9), WithAlpha(C("flowerYellow"), 0.18f));
  return c;
}

// A bench along the sidewalk's north-east side: its seat runs down to the lower right.
Canvas Bench() {
  Canvas c(kPieceWidth, kPieceHeight);
  const Vec2 a = kFoot + Vec2{-18, -9};
  const Vec2 b = kFoot + Vec2{18, 9};
  c.Fill(Polygon({a + Vec2{4, 4}, b + Vec2{6, 4}, b + Vec2{-2, 8}, a + Vec2{-4, 8}}), WithAlpha(C("shadow"), 0.22f));
  for (const Vec2& leg : {a + Vec2{3, 1.5f}, b + Vec2{-3, -1.5f}}) c.Line({leg, leg + Vec2{0, -9}}, 2.4f, C("metalDark"));
  c.Fill(Polygon({a + Vec2{0, -9}, b + Vec2{0, -9}, b + Vec2{-5, -12}, a + Vec2{-5, -12}}),
         Linear(a, b, Shade(C("wood"), 1.1f), C("wood")));
  c.Fill(Polygon({a + Vec2{-5, -12}, b + Vec2{-5, -12}, b + Vec2{-5, -22}, a + Vec2{-5, -22}}),
         Linear(a, b, C("woodLight"), Shade(C("wood"), 0.9f)));
  c.Line({a + Vec2{-5, -17}, b + Vec2{-5, -17}}, 1.2f, C("woodDark"));
  return c;
}

Canvas FlowerPot() {
  Canvas c(kPieceWidth, kPieceHeight);
  c.Fill(Ellipse(kFoot + Vec2{5, 1}, 12, 4.5f), WithAlpha(C("shadow"), 0.25f));
  c.Fill(Polygon({kFoot + Vec2{-9, -14}, kFoot + Vec2{9, -14}, kFoot + Vec2{6, 0}, kFoot + Vec2{-6, 0}}),
         Linear(kFoot + Vec2{-9, 0}, kFoot + Vec2{9, 0}, Shade(C("wallBrick"), 1.1f), Shade(C("wallBrick"), 0.76f)));
  c.Fill(Ellipse(kFoot + Vec2{0, -14}, 9, 3.5f), C("earthDark"));
  Foliage(c, kFoot + Vec2{0, -22}, 10, C("leaf"), 3);
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = kFoot + Vec2{-6.0f + i * 4, -26.0f + 3 * Random(51, i)};
    c.Fill(Ellipse(p, 2.6f, 2.6f), C(i % 2 == 0 ? "flowerRed" : "flowerPink"));
  }
  return c;
}

Canvas Bollard() {
  Canvas c(kPieceWidth, kPieceHeight);
  c.Fill(Ellipse(kFoot + Vec2{4, 1}, 7, 2.8f), WithAlpha(C("shadow"), 0.25f));
  c.Fill(RoundRect(kFoot.x - 4, kFoot.y - 20, 8, 20, 3.5f),
         Linear(kFoot + Vec2{-4, 0}, kFoot + Vec2{4, 0}, C("wallWhite"), C("concreteDark")));
  c.Fill(RoundRect(kFoot.x - 4, kFoot.y - 15, 8, 3, 1), C("roofRed"));
  return c;
}

void MakeStoepDecorations(Registry& r) {
  const std::vector<std::pair<std::string, Canvas>> pieces{
      {"stoepLamp", Lamp()}, {"stoepBench", Bench()}, {"stoepFlowerPot", FlowerPot()}, {"stoepBollard", Bollard()}};
  for (auto [key, canvas] : pieces) {
    Finish(canvas);
    r.Add("stoep_decorations/" + key, "stoep_decorations", canvas,
          {kFoot.x / kPieceWidth, (kPieceHeight - kFoot.y) / kPieceHeight});
  }
}

}  // namespace

void MakeStoeps(Registry& r) {
  for (const std::string& s : kSurfaces) {
    std::vector<std::string> keys;
    std::vector<Canvas> cells;
    for (int i = 0; i < 16; ++i) {
      keys.push_back("stoeps/" + s + "/" + std::to_string(i));
      cells.push_back(StoepCell(s, i));
    }
    r.AddSheet("stoeps/" + s + ".png", "stoeps", keys, cells, 4, {0.5f, 2.0f / kSize});
  }
  MakeStoepDecorations(r);
}

}  // namespace art
