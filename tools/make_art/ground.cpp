// Ground tiles of every surface kind, their variants, and the overlays that make borders look
// natural: shores where land meets water (an earth bank on the sides that face the viewer), the
// shallow band of water along a coast, and fringes where one kind of land spills onto another.
#include <cmath>

#include "tools/make_art/art.h"
#include "tools/make_art/tile.h"

namespace art {

namespace {

// Noise that repeats with the tile lattice, so neighbouring tiles of a kind join without seams.
float LatticeNoise(float x, float y, std::uint32_t seed, int period) {
  // (s, t) advance by whole numbers from one tile to the next.
  const float s = (x / 200.0f + y / 100.0f) * period, t = (x / 200.0f - y / 100.0f) * period;
  const int si = static_cast<int>(std::floor(s)), ti = static_cast<int>(std::floor(t));
  float fs = s - si, ft = t - ti;
  fs = fs * fs * (3 - 2 * fs), ft = ft * ft * (3 - 2 * ft);
  auto h = [&](int a, int b) { return Hash(((a % period) + period) % period, ((b % period) + period) % period, seed); };
  const float a = h(si, ti), b = h(si + 1, ti), c = h(si, ti + 1), d = h(si + 1, ti + 1);
  return (a + (b - a) * fs) + ((c + (d - c) * fs) - (a + (b - a) * fs)) * ft;
}

float LatticeFbm(float x, float y, std::uint32_t seed) {
  return 0.6f * LatticeNoise(x, y, seed, 2) + 0.3f * LatticeNoise(x, y, seed + 7, 4) + 0.1f * LatticeNoise(x, y, seed + 13, 8);
}

Contour Diamond(const TileFrame& f) { return Oriented({f.P(0, 0), f.P(1, 0), f.P(1, 1), f.P(0, 1)}); }

// Small marks scattered inside the tile, away from its rim so they never cut at a seam.
template <class Mark>
void Scatter(const TileFrame& f, int count, std::uint32_t seed, Mark mark) {
  for (int i = 0; i < count; ++i) {
    const float a = 0.12f + 0.76f * Random(seed, i * 2), b = 0.12f + 0.76f * Random(seed, i * 2 + 1);
    mark(f.P(a, b), i);
  }
}

void Tuft(Canvas& c, Vec2 p, float size, Rgba colour) {
  for (int k = -1; k <= 1; ++k) {
    c.Line({p, p + Vec2{k * size * 0.45f, -size}}, 2.0f, colour);
  }
}

Canvas BaseTile(const std::string& surface, int variant) {
  Canvas c(200, 100);
  const TileFrame f{{100, 100}};
  const std::uint32_t seed = 11 + static_cast<std::uint32_t>(variant) * 31;
  const Rgba base = SurfaceColour(surface), dark = SurfaceDark(surface);
  // The fill bleeds a pixel and a half past the diamond so neighbouring tiles overlap at their
  // anti-aliased edges instead of letting the background show through a hairline.
  const Contour diamond = Oriented({{100, -1.5f}, {201.5f, 50}, {100, 101.5f}, {-1.5f, 50}});
  if (surface == "Grass") {
    c.Fill(diamond, [&](float x, float y) {
      const float n = LatticeFbm(x, y, 3);
      return Mix(Mix(base, C("grassLight"), std::max(0.0f, n) * 0.5f), dark, std::max(0.0f, -n) * 0.45f);
    });
    Scatter(f, 9, seed, [&](Vec2 p, int i) { Tuft(c, p, 7 + 3 * Random(seed, i + 50), WithAlpha(C("grassDark"), 0.8f)); });
    Scatter(f, 6, seed + 5, [&](Vec2 p, int i) { Tuft(c, p, 6 + 2 * Random(seed, i + 70), WithAlpha(C("grassLight"), 0.9f)); });
    if (variant == 1 || variant == 3) {
      const char* flowers[] = {"flowerYellow", "white", "flowerPink"};
      Scatter(f, 5, seed + 9, [&](Vec2 p, int i) {
        c.Fill(Ellipse(p, 3.2f, 2.6f), C(flowers[(i + variant) % 3]));
        c.Fill(Ellipse(p + Vec2{-0.8f, -0.8f}, 1.2f, 1.0f), WithAlpha(C("white"), 0.8f));
      });
    }
  } else if (surface == "Beach" || surface == "Sand") {
    c.Fill(diamond, [&](float x, float y) {
      const float n = LatticeFbm(x, y, surface == "Beach" ? 5 : 6);
      // Wind ripples run along the tile's lattice so they continue across seams.
      const float ripple = std::sin((x / 200.0f + y / 100.0f) * 6.2831853f * 5 + n * 2.5f);
      Rgba col = Mix(base, Shade(base, 1.08f), std::max(0.0f, n) * 0.6f);
      col = Mix(col, dark, std::max(0.0f, -n) * 0.3f + (ripple > 0.82f ? 0.22f : 0.0f));
      return col;
    });
    Scatter(f, surface == "Beach" ? 4 : 3, seed, [&](Vec2 p, int i) {
      if (surface == "Beach" && i % 2 == 0) {
        c.Fill(Ellipse(p, 4.5f, 3.2f), C("wallPink"));  // a shell
        c.Line({p + Vec2{-2.5f, 0}, p + Vec2{2.5f, 0}}, 1.0f, WithAlpha(C("flowerRed"), 0.5f));
      } else {
        c.Fill(Ellipse(p, 3.5f, 2.4f), Shade(dark, 0.9f));
        c.Fill(Ellipse(p + Vec2{-1, -0.8f}, 1.6f, 1.0f), WithAlpha(C("white"), 0.5f));
      }
    });
  } else if (surface == "Water") {
    c.Fill(diamond, [&](float x, float y) {
      const float n = LatticeFbm(x, y, 8);
      return Mix(base, Mix(C("waterShallow"), C("waterDeep"), 0.5f + 0.5f * n), 0.25f);
    });
    Scatter(f, variant % 2 == 0 ? 1 : 2, seed, [&](Vec2 p, int i) {
      const float w = 9 + 6 * Random(seed, i + 90);
      c.Line({p + Vec2{-w, 0}, p + Vec2{-w * 0.3f, -2.5f}, p + Vec2{w * 0.3f, -2.5f}, p + Vec2{w, 0}}, 2.0f,
             WithAlpha(C("foam"), 0.35f));
    });
  } else if (surface == "Rock") {
    c.Fill(diamond, [&](float x, float y) {
      const float n = LatticeFbm(x, y, 9);
      return Mix(base, n > 0 ? C("rockLight") : dark, std::fabs(n) * 0.45f);
    });
    Scatter(f, 4, seed, [&](Vec2 p, int i) {
      const float r = 6 + 5 * Random(seed, i + 30);
      Contour slab = Ellipse(p, r, r * 0.55f, 7);
      c.Fill(slab, Shade(C("rockLight"), 1.02f));
      c.Line(std::vector<Vec2>(slab.begin(), slab.end()), 1.4f, WithAlpha(C("rockDark"), 0.6f), true);
    });
    Scatter(f, 3, seed + 3, [&](Vec2 p, int i) {
      const float d = 8 + 6 * Random(seed, i + 40);
      c.Line({p, p + Vec2{d, d * 0.3f}, p + Vec2{d * 1.4f, d * 0.1f}}, 1.3f, WithAlpha(C("rockDark"), 0.7f));
    });
  } else if (surface == "Mud") {
    c.Fill(diamond, [&](float x, float y) {
      const float n = LatticeFbm(x, y, 10);
      return Mix(base, n > 0 ? Shade(base, 1.1f) : dark, std::fabs(n) * 0.5f);
    });
    Scatter(f, 2, seed, [&](Vec2 p, int i) {
      const float r = 10 + 6 * Random(seed, i + 30);
      c.Fill(Ellipse(p, r, r * 0.5f), WithAlpha(C("mudWet"), 0.85f));
      c.Fill(Ellipse(p + Vec2{-r * 0.3f, -r * 0.15f}, r * 0.35f, r * 0.12f), WithAlpha(C("white"), 0.35f));
    });
    Scatter(f, 5, seed + 4, [&](Vec2 p, int i) { Tuft(c, p, 6 + 2 * Random(seed, i), WithAlpha(C("mudWet"), 0.9f)); });
  } else if (surface == "Snow") {
    c.Fill(diamond, [&](float x, float y) {
      const float n = LatticeFbm(x, y, 12);
      return Mix(base, C("snowShade"), std::max(0.0f, -n) * 0.55f);
    });
    Scatter(f, 6, seed, [&](Vec2 p, int) {
      c.Fill(Ellipse(p, 2.0f, 2.0f), WithAlpha(C("white"), 0.95f));
      c.Fill(Ellipse(p + Vec2{1.5f, 1.2f}, 2.2f, 1.2f), WithAlpha(C("snowShade"), 0.6f));
    });
  }
  return c;
}

// The canvas of an overlay: the tile with room above (foam behind it) and below (banks).
constexpr int kOverW = 240, kOverH = 170;
const TileFrame kOver{{120, 130}};
Vec2 OverlayPivot() { return {0.5f, 40.0f / kOverH}; }

// A wavy line from a to b, bulging by up to amp pixels along n.
std::vector<Vec2> Wavy(Vec2 a, Vec2 b, Vec2 n, float amp, std::uint32_t seed, int waves = 5) {
  std::vector<Vec2> line;
  const int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    const float w = std::sin(t * 3.14159f * waves + Random(seed, 1) * 6) * 0.5f + 0.5f * ValueNoise(t * 8, 0.5f, seed);
    const float fade = std::sin(t * 3.14159f);  // ends stay on the corner points
    line.push_back(Lerp(a, b, t) + n * (amp * w * (0.4f + 0.6f * fade)));
  }
  return line;
}

Vec2 Normalised(Vec2 v) {
  const float l = std::sqrt(v.x * v.x + v.y * v.y);
  return {v.x / l, v.y / l};
}

// The shore of a land tile towards water on one side.
Canvas Shore(const std::string& land, int side) {
  Canvas c(kOverW, kOverH);
  const auto [a, b] = kOver.Side(side);
  const Vec2 centre = kOver.P(0.5f, 0.5f);
  const Vec2 inward = Normalised(centre - (a + b) * 0.5f);
  const bool front = side == kSE || side == kSW;
  const std::uint32_t seed = 200 + static_cast<std::uint32_t>(side);
  const Rgba base = SurfaceColour(land);
  const float bank = 26;
  if (front && land != "Beach") {
    // The bank: the land's side, with a lip of its surface hanging over it.
    const Rgba earth = land == "Snow" ? C("snowShade") : land == "Rock" ? C("rockDark") : C("earth");
    const Rgba earthDark = land == "Snow" ? C("ice") : land == "Rock" ? Shade(C("rockDark"), 0.8f) : C("earthDark");
    const Face face = side == kSE ? Face::Right : Face::Left;
    Contour wall{a, b, b + Vec2{0, bank}, a + Vec2{0, bank}};
    c.Fill(Oriented(wall), Linear(a, a + Vec2{0, bank}, Lit(earth, face), Lit(earthDark, face)));
    for (int i = 1; i <= 2; ++i) {
      const float y = bank * i / 3.0f;
      c.Line(Wavy(a + Vec2{0, y}, b + Vec2{0, y}, {0, 1}, 2.0f, seed + i, 4), 1.4f, WithAlpha(Lit(earthDark, face), 0.55f));
    }
    // Pebbles in the bank.
    for (int i = 0; i < 5; ++i) {
      const Vec2 p = Lerp(a, b, 0.1f + 0.8f * Random(seed, i + 10)) + Vec2{0, bank * (0.35f + 0.5f * Random(seed, i + 20))};
      c.Fill(Ellipse(p, 3.5f, 2.5f), WithAlpha(Lit(C("rockLight"), face), 0.8f));
    }
    // Lip of the surface.
    std::vector<Vec2> lip = Wavy(a, b, {0, 1}, 9.0f, seed + 3, 6);
    Contour lipShape(lip.begin(), lip.end());
    lipShape.push_back(b + inward * 4.0f);
    lipShape.push_back(a + inward * 4.0f);
    c.Fill(Oriented(lipShape), Lit(land == "Mud" ? C("mudWet") : Shade(base, 0.92f), face));
    // Foam where the bank meets the water.
    c.Line(Wavy(a + Vec2{0, bank}, b + Vec2{0, bank}, {0, 1}, 5.0f, seed + 4, 7), 5.0f, WithAlpha(C("foam"), 0.85f));
    c.Line(Wavy(a + Vec2{0, bank + 8}, b + Vec2{0, bank + 8}, {0, 1}, 4.0f, seed + 5, 5), 2.2f, WithAlpha(C("foam"), 0.45f));
  } else {
    // Back sides and beaches: a wet rim on the land and a line of foam on the water.
    const Rgba rim = land == "Beach" || land == "Sand" ? C("beachWet") : Shade(base, 1.12f);
    std::vector<Vec2> inner = Wavy(a + inward * 12.0f, b + inward * 12.0f, inward, 6.0f, seed, 5);
    Contour band{a, b};
    band.insert(band.end(), inner.rbegin(), inner.rend());
    c.Fill(Oriented(band), WithAlpha(rim, land == "Beach" ? 0.9f : 0.75f));
    const Vec2 out = inward * -1.0f;
    c.Line(Wavy(a + out * 3.0f, b + out * 3.0f, out, 4.0f, seed + 1, 6), 4.5f, WithAlpha(C("foam"), 0.9f));
    c.Line(Wavy(a + out * 11.0f, b + out * 11.0f, out, 3.0f, seed + 2, 5), 2.0f, WithAlpha(C("foam"), 0.45f));
  }
  return c;
}

// A lighter band in a water tile along a side that touches land.
Canvas Shallows(int side) {
  Canvas c(200, 100);
  const TileFrame f{{100, 100}};
  const auto [a, b] = f.Side(side);
  const Vec2 centre = f.P(0.5f, 0.5f);
  const Vec2 inward = Normalised(centre - (a + b) * 0.5f);
  Mask m(200, 100);
  std::vector<Vec2> inner = Wavy(a + inward * 30.0f, b + inward * 30.0f, inward, 8.0f, 300 + side, 3);
  Contour band{a, b};
  band.insert(band.end(), inner.rbegin(), inner.rend());
  m.Fill(Path{Oriented(band)});
  Mask clip(200, 100);
  clip.Fill(Path{Diamond(f)});
  Mask soft = m.Blurred(6);
  soft.Multiply(clip);
  c.Paint(soft, WithAlpha(C("waterShallow"), 0.75f));
  return c;
}

// A fringe of one kind of land reaching over the side of a neighbouring tile of another kind.
Canvas Fringe(const std::string& land, int side) {
  Canvas c(200, 100);
  const TileFrame f{{100, 100}};
  const auto [a, b] = f.Side(side);
  const Vec2 centre = f.P(0.5f, 0.5f);
  const Vec2 inward = Normalised(centre - (a + b) * 0.5f);
  const std::uint32_t seed = 400 + static_cast<std::uint32_t>(side) * 3;
  std::vector<Vec2> inner = Wavy(a + inward * 6.0f, b + inward * 6.0f, inward, 12.0f, seed, 6);
  Contour band{a, b};
  band.insert(band.end(), inner.rbegin(), inner.rend());
  Mask m(200, 100);
  m.Fill(Path{Oriented(band)});
  Mask clip(200, 100);
  clip.Fill(Path{Diamond(f)});
  Mask soft = m.Blurred(1.5f);
  soft.Multiply(clip);
  c.Paint(soft, SurfaceColour(land));
  // A darker edge on the fringe gives it a little height.
  c.Line(inner, 2.0f, WithAlpha(SurfaceDark(land), 0.6f));
  if (land == "Grass") {
    for (int i = 0; i < 6; ++i) {
      const Vec2 p = Lerp(a, b, 0.1f + 0.8f * Random(seed, i)) + inward * (8.0f + 8 * Random(seed, i + 9));
      Tuft(c, p, 6, WithAlpha(C("grassDark"), 0.8f));
    }
  }
  return c;
}

}  // namespace

void MakeGround(Registry& r) {
  for (const std::string& s : kSurfaces) {
    for (int v = 0; v < 4; ++v) {
      r.Add("ground/" + s + "_" + std::to_string(v), "ground", BaseTile(s, v), {0.5f, 0});
    }
  }
  for (const std::string& s : kLandSurfaces) {
    for (int side : kSides) r.Add("ground/" + s + "_shore_" + SideName(side), "ground", Shore(s, side), OverlayPivot());
    for (int side : kSides) r.Add("ground/" + s + "_fringe_" + SideName(side), "ground", Fringe(s, side), {0.5f, 0});
  }
  for (int side : kSides) r.Add("ground/Water_shallows_" + SideName(side), "ground", Shallows(side), {0.5f, 0});
}

}  // namespace art
