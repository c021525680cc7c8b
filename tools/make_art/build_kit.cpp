/*
 * Draws small props (awnings, signs, plants, street furniture, boats) straight onto the canvas c,
 * placing them with the projection iso. Each method turns tile positions into pixels and paints at
 * once from back to front, so the order of statements decides what hides what, and callers must
 * likewise draw distant props first. Units are mixed: u, v and depth are in tiles, h values in
 * world units (2 pixels each), while line widths and plant sizes are pixels. Methods ending in L
 * work on a wall of constant v, those ending in R on one of constant u.
 */
#include "tools/make_art/build_kit.h"

#include <cmath>

namespace art {

namespace {

Contour Q(std::initializer_list<Vec2> p) { return Polygon(p); }

}  // namespace

// The cloth leaves the wall at height h and falls 14 world units (28 pixels) by the time it is
// depth tiles out. Strips alternate a and b, starting with a.
void Kit::AwningL(float v, float u0, float u1, float h, float depth, Rgba a, Rgba b, int stripes) const {
  const float drop = 14;
  for (int i = 0; i < stripes; ++i) {
    // The product with i is a float before the division, so nothing truncates: from 0 to 1 with 4
    // stripes, strip 1 covers 0.25 to 0.5.
    const float s0 = u0 + (u1 - u0) * i / stripes, s1 = u0 + (u1 - u0) * (i + 1) / stripes;
    const Rgba col = i % 2 == 0 ? a : b;
    Quad(c, {iso(s0, v, h), iso(s1, v, h), iso(s1, v + depth, h - drop), iso(s0, v + depth, h - drop)},
         Shade(col, 1.04f), false);
    // Scalloped valance.
    const Vec2 l = iso(s0, v + depth, h - drop), r = iso(s1, v + depth, h - drop);
    const Vec2 m = (l + r) * 0.5f;
    // The radius is half the strip's lower edge in pixels, so neighbouring scallops meet: a strip
    // 0.25 tiles wide has an edge of about 28 pixels and a radius of 14.
    c.Fill(Ellipse(m, std::hypot(r.x - l.x, r.y - l.y) * 0.5f, 7), Lit(col, Face::Left));
  }
  // Drawn after all strips, because the upper half of each scallop would otherwise cover the front
  // edge.
  c.Line({iso(u0, v + depth, h - drop), iso(u1, v + depth, h - drop)}, 2, WithAlpha(Shade(a, 0.5f), 0.4f));
}

// Mirror of AwningL with u and v exchanged; the cloth is darker (0.92 against 1.04) because this
// side faces away from the light.
void Kit::AwningR(float u, float v0, float v1, float h, float depth, Rgba a, Rgba b, int stripes) const {
  const float drop = 14;
  for (int i = 0; i < stripes; ++i) {
    const float s0 = v0 + (v1 - v0) * i / stripes, s1 = v0 + (v1 - v0) * (i + 1) / stripes;
    const Rgba col = i % 2 == 0 ? a : b;
    Quad(c, {iso(u, s0, h), iso(u, s1, h), iso(u + depth, s1, h - drop), iso(u + depth, s0, h - drop)},
         Shade(col, 0.92f), false);
    const Vec2 l = iso(u + depth, s0, h - drop), r = iso(u + depth, s1, h - drop);
    c.Fill(Ellipse((l + r) * 0.5f, std::hypot(r.x - l.x, r.y - l.y) * 0.5f, 7), Lit(col, Face::Right));
  }
}

// Returns the pixel at the middle of the board. The projection is linear, so the mean of the four
// corners is the true centre.
Vec2 Kit::SignL(float v, float u0, float u1, float h0, float h1, Rgba colour) const {
  const auto q = OnLeft(iso, v + 0.004f, u0, u1, h0, h1);
  Quad(c, q, Lit(C("woodDark"), Face::Left));
  // The panel is inset by 0.03 tiles at the sides and 2.5 units above and below, so a sign must be
  // wider than 0.06 tiles and taller than 5 units or the panel turns inside out.
  const auto inner = OnLeft(iso, v + 0.005f, u0 + 0.03f, u1 - 0.03f, h0 + 2.5f, h1 - 2.5f);
  Quad(c, inner, Linear((inner[2] + inner[3]) * 0.5f, (inner[0] + inner[1]) * 0.5f, Shade(colour, 1.12f), Shade(colour, 0.92f)), false);
  return (q[0] + q[1] + q[2] + q[3]) * 0.25f;
}

Vec2 Kit::SignR(float u, float v0, float v1, float h0, float h1, Rgba colour) const {
  const auto q = OnRight(iso, u + 0.004f, v0, v1, h0, h1);
  Quad(c, q, Lit(C("woodDark"), Face::Right));
  const auto inner = OnRight(iso, u + 0.005f, v0 + 0.03f, v1 - 0.03f, h0 + 2.5f, h1 - 2.5f);
  Quad(c, inner, Linear((inner[2] + inner[3]) * 0.5f, (inner[0] + inner[1]) * 0.5f, Shade(colour, 1.0f), Shade(colour, 0.82f)), false);
  return (q[0] + q[1] + q[2] + q[3]) * 0.25f;
}

void Kit::Chimney(float u, float v, float h0, float h1, Rgba colour) const {
  Box(c, iso, u - 0.09f, u + 0.09f, v - 0.09f, v + 0.09f, h0, h1, colour);
  // The wider cap rises above h1, so the whole chimney ends at h1 + 4.
  Box(c, iso, u - 0.11f, u + 0.11f, v - 0.11f, v + 0.11f, h1, h1 + 4, Shade(colour, 0.85f));
}

void Kit::Bush(float u, float v, float size, std::uint32_t seed) const {
  const Vec2 p = iso(u, v);
  c.Fill(Ellipse(p + Vec2{4, 2}, size * 1.1f, size * 0.5f), WithAlpha(C("shadow"), 0.22f));
  // Lifting the centre by only 0.7 of the radius lets the blob reach slightly below the ground
  // point, over its shadow.
  Foliage(c, p + Vec2{0, -size * 0.7f}, size, C("leaf"), seed);
}

void Kit::Tree(float u, float v, float size, std::uint32_t seed, Rgba leaf) const {
  // A fully transparent leaf colour means "use the default green".
  if (leaf.a == 0) leaf = C("leaf");
  const Vec2 p = iso(u, v);
  c.Fill(Ellipse(p + Vec2{size * 0.4f, 3}, size * 1.2f, size * 0.45f), WithAlpha(C("shadow"), 0.25f));
  const float trunkH = size * 1.1f;
  c.Fill(Q({p + Vec2{-size * 0.13f, 0}, p + Vec2{size * 0.13f, 0}, p + Vec2{size * 0.08f, -trunkH}, p + Vec2{-size * 0.08f, -trunkH}}),
         Linear(p + Vec2{-size * 0.13f, 0}, p + Vec2{size * 0.13f, 0}, Shade(C("trunk"), 1.1f), Shade(C("trunk"), 0.7f)));
  // The crown goes on last to hide the trunk's top. For size 20 the trunk is 22 pixels high and
  // the crown's centre 33 up, so its lower edge, near 13, overlaps the trunk.
  Foliage(c, p + Vec2{0, -trunkH - size * 0.55f}, size, leaf, seed);
}

void Kit::Flowers(float u, float v, float size, Rgba colour, std::uint32_t seed) const {
  for (int i = 0; i < 7; ++i) {
    // The offsets i and i + 9 never coincide for seven flowers, so u and v draw on different
    // random values. The spread grows with size.
    const float du = (Random(seed, i) - 0.5f) * 0.16f * size / 10, dv = (Random(seed, i + 9) - 0.5f) * 0.16f * size / 10;
    const Vec2 p = iso(u + du, v + dv);
    c.Line({p, p + Vec2{0, -size}}, 1.6f, C("leafDark"));
    const Vec2 head = p + Vec2{0, -size};
    for (int k = 0; k < 5; ++k) {
      // 1.2566 radians is a fifth of a turn, spacing five petals evenly.
      const float a = k * 1.2566f;
      c.Fill(Ellipse(head + Vec2{std::cos(a) * 2.6f, std::sin(a) * 2.2f}, 2.2f, 2.0f), colour);
    }
    c.Fill(Ellipse(head, 1.5f, 1.5f), C("flowerYellow"));
  }
}

void Kit::FlowerBox(float v, float u0, float u1, float h, Rgba flower) const {
  Box(c, iso, u0, u1, v, v + 0.05f, h - 5, h, C("wood"));
  for (int i = 0; i < 5; ++i) {
    const float u = u0 + (u1 - u0) * (i + 0.5f) / 5;
    const Vec2 p = iso(u, v + 0.04f, h + 2);
    c.Fill(Ellipse(p, 4, 3.2f), i % 2 == 0 ? flower : C("leaf"));
  }
}

void Kit::Lamp(float u, float v, float height) const {
  const Vec2 b = iso(u, v), t = iso(u, v, height);
  c.Fill(Ellipse(b + Vec2{3, 1}, 6, 2.5f), WithAlpha(C("shadow"), 0.25f));
  c.Line({b, t}, 3.2f, Shade(C("uiBlueGrayDark"), 0.9f));
  // The globe, centred 4 pixels above the post with radius 7, covers the post's end; the cap then
  // covers the globe's top.
  c.Fill(Ellipse(t + Vec2{0, -4}, 7, 7), Radial(t + Vec2{-2, -6}, 9, C("goldLight"), C("gold")));
  c.Fill(Q({t + Vec2{-6, -9}, t + Vec2{6, -9}, t + Vec2{3, -14}, t + Vec2{-3, -14}}), Shade(C("uiBlueGrayDark"), 0.9f));
}

void Kit::Bench(float u, float v, bool alongU) const {
  const float l = 0.2f, w = 0.05f;
  const float u0 = alongU ? u - l : u - w, u1 = alongU ? u + l : u + w;
  const float v0 = alongU ? v - w : v - l, v1 = alongU ? v + w : v + l;
  Post(u0 + 0.02f, v1 - 0.01f, 0, 6, C("metalDark"), 2.5f);
  Post(u1 - 0.02f, v1 - 0.01f, 0, 6, C("metalDark"), 2.5f);
  Box(c, iso, u0, u1, v0, v1, 6, 8, C("wood"));
  // The backrest stands on the side with the smaller coordinate, farther from the viewer, and
  // starts at the seat's top, 8.
  if (alongU) Box(c, iso, u0, u1, v0 - 0.02f, v0, 8, 16, C("wood"));
  else Box(c, iso, u0 - 0.02f, u0, v0, v1, 8, 16, C("wood"));
}

// posts counts the gaps, so one more post is drawn: 4 gives five, at t = 0, 0.25, 0.5, 0.75 and 1.
// It is a divisor and must be at least 1. Rails come first so that the posts cover them.
void Kit::Fence(float u0, float v0, float u1, float v1, Rgba colour, int posts) const {
  std::vector<Vec2> rail1, rail2;
  for (int i = 0; i <= posts; ++i) {
    const float t = static_cast<float>(i) / posts;
    const float u = u0 + (u1 - u0) * t, v = v0 + (v1 - v0) * t;
    rail1.push_back(iso(u, v, 6));
    rail2.push_back(iso(u, v, 12));
  }
  c.Line(rail1, 2.6f, Shade(colour, 0.85f));
  c.Line(rail2, 2.6f, Shade(colour, 0.85f));
  for (int i = 0; i <= posts; ++i) {
    const float t = static_cast<float>(i) / posts;
    const float u = u0 + (u1 - u0) * t, v = v0 + (v1 - v0) * t;
    const Vec2 b = iso(u, v), top = iso(u, v, 16);
    c.Line({b, top}, 4.0f, colour);
    c.Fill(Q({top + Vec2{-2, 0}, top + Vec2{2, 0}, top + Vec2{0, -3}}), colour);
  }
}

void Kit::Barrel(float u, float v, Rgba colour) const {
  Cylinder(c, iso, u, v, 0.06f, 0, 14, colour);
  const Vec2 m = iso(u, v, 7);
  // A radius of 0.06 tiles projects to about 8.5 pixels either side, so the 8-pixel band stays
  // within the barrel.
  c.Line({m + Vec2{-8, 0}, m + Vec2{8, 0}}, 1.5f, WithAlpha(C("metalDark"), 0.7f));
}

void Kit::Crate(float u, float v, Rgba fruit) const {
  Box(c, iso, u - 0.08f, u + 0.08f, v - 0.08f, v + 0.08f, 0, 8, C("woodLight"));
  for (int i = 0; i < 4; ++i) {
    // Remainder and integer division make a two by two grid, filled from the farthest fruit to the
    // nearest.
    const Vec2 p = iso(u - 0.04f + 0.08f * (i % 2), v - 0.04f + 0.08f * (i / 2), 10);
    c.Fill(Ellipse(p, 4, 3.5f), Radial(p + Vec2{-1.5f, -1.5f}, 5, Shade(fruit, 1.3f), fruit));
  }
}

void Kit::Umbrella(float u, float v, float h, Rgba a, Rgba b) const {
  const Vec2 base = iso(u, v), top = iso(u, v, h);
  c.Line({base, top}, 2.5f, C("metalDark"));
  const float rx = 28, ry = 14;
  for (int i = 0; i < 8; ++i) {
    const float t0 = 6.2832f * i / 8, t1 = 6.2832f * (i + 1) / 8;
    const Vec2 p0 = top + Vec2{std::cos(t0) * rx, std::sin(t0) * ry + 8}, p1 = top + Vec2{std::cos(t1) * rx, std::sin(t1) * ry + 8};
    // Pixel y grows downwards, so a positive sine marks wedges on the near side, which are darker.
    c.Fill(Q({top + Vec2{0, -6}, p0, p1}), Shade(i % 2 == 0 ? a : b, std::sin(t0) > 0 ? 0.92f : 1.08f));
  }
}

void Kit::Flag(float u, float v, float h, Rgba colour) const {
  const Vec2 b = iso(u, v, h), t = iso(u, v, h + 30);
  c.Line({b, t}, 2.2f, C("metalDark"));
  c.Fill(Q({t, t + Vec2{20, 4}, t + Vec2{18, 8}, t + Vec2{0, 12}}), Linear(t, t + Vec2{20, 0}, Shade(colour, 1.1f), Shade(colour, 0.85f)));
}

// The width is in pixels and does not scale with height; the gradient darkens to the right, away
// from the light.
void Kit::Post(float u, float v, float h0, float h1, Rgba colour, float width) const {
  const Vec2 b = iso(u, v, h0), t = iso(u, v, h1);
  c.Fill(Q({b + Vec2{-width / 2, 0}, b + Vec2{width / 2, 0}, t + Vec2{width / 2, 0}, t + Vec2{-width / 2, 0}}),
         Linear(b + Vec2{-width / 2, 0}, b + Vec2{width / 2, 0}, Shade(colour, 1.08f), Shade(colour, 0.75f)));
}

void Kit::Water(float u, float v, float rx, float h) const {
  const Vec2 p = iso(u, v, h);
  // A ground circle of radius rx tiles projects to an ellipse of 100√2 by 50√2 pixels per tile: rx
  // 0.5 gives about 70.7 by 35.4.
  c.Fill(Ellipse(p, rx * 141.4f, rx * 70.7f), Radial(p + Vec2{-rx * 40, -rx * 20}, rx * 150, C("waterShallow"), C("water")));
  c.Line({p + Vec2{-rx * 60, 0}, p + Vec2{-rx * 20, -3}, p + Vec2{rx * 20, -3}}, 2, WithAlpha(C("foam"), 0.7f));
}

// The pointed bow reaches 0.3 tiles beyond length, towards larger u or v, so leave room for it.
void Kit::Boat(float u, float v, float length, Rgba hull, Rgba cabin, bool alongU) const {
  // A simple hull: a box with a pointed bow, a white cabin and a funnel.
  const float w = 0.22f;
  const float u0 = alongU ? u - length / 2 : u - w, u1 = alongU ? u + length / 2 : u + w;
  const float v0 = alongU ? v - w : v - length / 2, v1 = alongU ? v + w : v + length / 2;
  const float hh = 16;
  c.Fill(Ellipse(iso((u0 + u1) / 2, (v0 + v1) / 2), (u1 - u0 + v1 - v0) * 75, (u1 - u0 + v1 - v0) * 30), WithAlpha(C("foam"), 0.5f));
  if (alongU) {
    // The bow's top lies farther out than its foot and 2 units above the deck, which makes the
    // stem lean forward.
    const Vec2 bow = iso(u1 + 0.25f, v, 2), bowTop = iso(u1 + 0.3f, v, hh + 2);
    Quad(c, {iso(u0, v1, 0), iso(u1, v1, 0), iso(u1, v1, hh), iso(u0, v1, hh)}, Lit(hull, Face::Left));
    Quad(c, {iso(u1, v1, 0), bow, bowTop, iso(u1, v1, hh)}, Lit(hull, Face::Right));
    Quad(c, {iso(u0, v0, hh), iso(u1, v0, hh), iso(u1, v1, hh), iso(u0, v1, hh)}, Lit(C("woodLight"), Face::Top));
    c.Fill(Q({iso(u1, v0, hh), bowTop, iso(u1, v1, hh)}), Lit(C("woodLight"), Face::Top));
    c.Line({iso(u0, v1, hh), iso(u1, v1, hh), bowTop}, 3, C("white"));
    Box(c, iso, u0 + 0.1f, u0 + (u1 - u0) * 0.55f, v0 + 0.04f, v1 - 0.04f, hh, hh + 16, cabin);
    for (int i = 0; i < 3; ++i) {
      // The last window ends 0.45 tiles from the stern and the cabin at 0.55 of the length, so the
      // windows fit only on boats of about 0.82 tiles or longer.
      const float a = u0 + 0.14f + i * 0.12f;
      Window(c, OnLeft(iso, v1 - 0.035f, a, a + 0.07f, hh + 5, hh + 12), Face::Left, C("wallWhite"));
    }
    Cylinder(c, iso, u0 + 0.22f, v, 0.06f, hh + 16, hh + 30, C("roofRed"));
  } else {
    const Vec2 bow = iso(u, v1 + 0.25f, 2), bowTop = iso(u, v1 + 0.3f, hh + 2);
    Quad(c, {iso(u1, v0, 0), iso(u1, v1, 0), iso(u1, v1, hh), iso(u1, v0, hh)}, Lit(hull, Face::Right));
    // Repeating bow collapses the quad into a triangle, filling the underside between the hull's
    // front edge and the stem.
    Quad(c, {iso(u0, v1, 0), iso(u1, v1, 0), bow, bow}, Lit(hull, Face::Left));
    Quad(c, {iso(u1, v1, 0), bow, bowTop, iso(u1, v1, hh)}, Lit(hull, Face::Left));
    Quad(c, {iso(u0, v1, 0), bow, bowTop, iso(u0, v1, hh)}, Lit(hull, Face::Left));
    Quad(c, {iso(u0, v0, hh), iso(u1, v0, hh), iso(u1, v1, hh), iso(u0, v1, hh)}, Lit(C("woodLight"), Face::Top));
    c.Fill(Q({iso(u0, v1, hh), iso(u1, v1, hh), bowTop}), Lit(C("woodLight"), Face::Top));
    Box(c, iso, u0 + 0.04f, u1 - 0.04f, v0 + 0.1f, v0 + (v1 - v0) * 0.55f, hh, hh + 16, cabin);
    Cylinder(c, iso, u, v0 + 0.22f, 0.06f, hh + 16, hh + 30, C("roofRed"));
  }
}

}  // namespace art
