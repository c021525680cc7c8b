/*
 * Paints the shared shapes of the icon set and turns a drawing callback into a finished picture.
 * RenderIcon makes a square canvas, wraps it in a Pen that scales 128-unit coordinates to pixels,
 * runs the callback and then applies the finishing passes. The shape functions keep no state and
 * paint straight onto the pen's canvas, so the order of calls is the stacking order: later shapes
 * cover earlier ones. Shapes handed directly to the canvas must be converted with P and L first,
 * while the pen's own helpers convert for themselves.
 */
#include "tools/make_art/icon_kit.h"

#include <cmath>

namespace art {

// Draws the text as strokes, centred on x horizontally and on y vertically, with y growing
// downwards. It knows the ten digits, a lower-case h, % and ?; another character paints nothing
// but still takes up a full cell.
void Pen::Digits(const std::string& text, float x, float y, float h, Rgba colour, float width) const {
  // Segments: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle.
  static const char* kSegments[] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};
  const float w = h * 0.5f, gap = h * 0.38f;
  // Zero, the default, asks for a stroke in proportion to the height: h = 20 gives 4 units.
  if (width <= 0) width = h * 0.2f;
  // There is one gap fewer than there are characters, hence the single gap taken off. For "12" at
  // h = 10, w is 5 and gap 3.8, so the text is 13.8 wide and starts 6.9 left of x.
  float cx = x - (text.size() * (w + gap) - gap) / 2;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      const Vec2 tl{cx, y - h / 2}, tr{cx + w, y - h / 2}, ml{cx, y}, mr{cx + w, y}, bl{cx, y + h / 2}, br{cx + w, y + h / 2};
      // Each letter of the digit's string picks one segment between two of the six corner points;
      // "bc" for 1 strokes just the right side.
      for (const char* s = kSegments[ch - '0']; *s; ++s) {
        Vec2 a, b;
        switch (*s) {
          case 'a': a = tl, b = tr; break;
          case 'b': a = tr, b = mr; break;
          case 'c': a = mr, b = br; break;
          case 'd': a = bl, b = br; break;
          case 'e': a = ml, b = bl; break;
          case 'f': a = tl, b = ml; break;
          default: a = ml, b = mr; break;
        }
        c.Line({P(a.x, a.y), P(b.x, b.y)}, L(width), colour);
      }
    } else if (ch == 'h') {
      c.Line({P(cx, y - h / 2), P(cx, y + h / 2)}, L(width), colour);
      c.Line({P(cx, y + h * 0.05f), P(cx + w * 0.8f, y + h * 0.05f), P(cx + w * 0.8f, y + h / 2)}, L(width), colour);
    } else if (ch == '%') {
      c.Line({P(cx + w, y - h / 2), P(cx, y + h / 2)}, L(width), colour);
      c.Fill(Ellipse(P(cx + w * 0.15f, y - h * 0.32f), L(h * 0.13f), L(h * 0.13f)), colour);
      c.Fill(Ellipse(P(cx + w * 0.85f, y + h * 0.32f), L(h * 0.13f), L(h * 0.13f)), colour);
    } else if (ch == '?') {
      // The curve is laid out in icon units, so its points still have to pass through P before the
      // stem is appended and the whole is stroked as one line.
      const Contour hook = Cubic({cx, y - h * 0.25f}, {cx, y - h * 0.6f}, {cx + w, y - h * 0.6f}, {cx + w, y - h * 0.25f}, 12);
      std::vector<Vec2> k;
      for (Vec2 q : hook) k.push_back(P(q.x, q.y));
      k.push_back(P(cx + w * 0.5f, y + h * 0.05f));
      k.push_back(P(cx + w * 0.5f, y + h * 0.2f));
      c.Line(k, L(width), colour);
      c.Fill(Ellipse(P(cx + w * 0.5f, y + h * 0.45f), L(width * 0.6f), L(width * 0.6f)), colour);
    }
    // The advance is outside the branches, so every character moves on by the same cell, which the
    // centring above relies on.
    cx += w + gap;
  }
}

// The draw callback must not be empty, since calling an empty std::function throws, and it must
// not keep the pen, which refers to this local canvas.
Canvas RenderIcon(const IconDraw& draw, int px) {
  Canvas c(px, px);
  // At px = 256 the scale is 2, so icon point (64, 64) lands on pixel (128, 128).
  const Pen pen{c, px / 128.0f};
  draw(pen);
  Finish(c);
  // The shadow comes after Finish, so Finish works on the drawing alone. Its lengths go through L
  // and grow with the icon: 1.5 units are 3 pixels at 256.
  c.DropShadow(pen.L(1.5f), pen.L(3), pen.L(2.5f), WithAlpha(C("shadow"), 0.3f));
  return c;
}

void CoinIcon(const Pen& p, Rgba face, const std::function<void(const Pen&)>& emblem, float cx, float cy, float r) {
  // The offset is a fixed 2 and 5 units whatever r is, so small coins look thicker for their size.
  p.Circle(cx + 2, cy + 5, r, Shade(face, 0.62f));  // the coin's edge
  p.Circle(cx, cy, r, p.Lit(cx, cy, r, face));
  p.Ring(cx, cy, r * 0.78f, r * 0.08f, WithAlpha(Shade(face, 0.7f), 0.8f));
  // The emblem gets the same pen, not one moved to the coin, so it must place itself on the 128
  // grid. Null leaves the face plain, and the glint goes on top either way.
  if (emblem) emblem(p);
  p.Glint(cx, cy, r);
}

void StarIcon(const Pen& p, Rgba colour, float cx, float cy, float r) {
  // The star goes to the canvas without the pen's help, so its centre and both radii are converted
  // to pixels here.
  const Contour star = Star(p.P(cx, cy), p.L(r), p.L(r * 0.5f), 5);
  const Contour starShadow = Star(p.P(cx + 1.5f, cy + 4), p.L(r), p.L(r * 0.5f), 5);
  p.c.Fill(starShadow, Shade(colour, 0.6f));
  p.c.Fill(star, p.Lit(cx, cy, r, colour));
  // A half-size star moved towards the upper left acts as the highlight, matching the side Lit
  // lights from.
  p.c.Fill(Star(p.P(cx - 2, cy - 2), p.L(r * 0.5f), p.L(r * 0.26f), 5), WithAlpha(C("white"), 0.35f));
}

void KeyIcon(const Pen& p, Rgba metal, bool crystal) {
  const Rgba dark = Shade(metal, 0.62f);
  // Shaft and teeth, then the bow.
  p.Poly({{54, 58}, {108, 104}, {100, 112}, {46, 66}}, p.Lit(70, 80, 40, metal));
  p.Poly({{84, 86}, {96, 76}, {102, 82}, {90, 92}}, Shade(metal, 0.9f));
  p.Poly({{94, 95}, {104, 86}, {110, 92}, {100, 101}}, Shade(metal, 0.9f));
  p.Circle(42, 44, 30, dark);
  p.Circle(40, 41, 30, p.Lit(40, 41, 30, metal));
  p.Circle(40, 41, 12, dark);
  p.Circle(40, 41, 9, WithAlpha(C("white"), 0.0f));
  if (crystal) {
    // The gem is wide enough to hide the whole dark hole of radius 12 beneath it, so the hole
    // shows no rim.
    p.Poly({{40, 18}, {58, 38}, {40, 64}, {22, 38}}, Radial(p.P(34, 30), p.L(30), C("white"), C("diamond")));
    p.Poly({{40, 18}, {58, 38}, {40, 38}}, WithAlpha(C("white"), 0.5f));
  } else {
    p.Circle(40, 41, 10, Shade(metal, 0.5f));
  }
  p.Glint(40, 41, 30);
}

void CraneIcon(const Pen& p, Rgba colour) {
  const Rgba dark = Shade(colour, 0.68f);
  // Mast with lattice, jib, counterweight, cable and hook.
  p.Box(40, 30, 18, 80, 3, p.Vertical(30, 110, Shade(colour, 1.1f), Shade(colour, 0.9f)));
  // The braces step 15 units down the mast; the last runs from y = 96 to 110, exactly the mast's
  // foot. A taller mast needs more of them.
  for (int i = 0; i < 5; ++i) p.Stroke({{42, 36.0f + i * 15}, {56, 50.0f + i * 15}}, 3, dark);
  p.Box(14, 22, 104, 12, 3, p.Vertical(22, 34, Shade(colour, 1.15f), colour));
  for (int i = 0; i < 6; ++i) p.Stroke({{24.0f + i * 16, 24}, {32.0f + i * 16, 32}}, 2.5f, dark);
  p.Poly({{44, 22}, {54, 22}, {49, 8}}, dark);
  p.Box(10, 34, 22, 16, 3, C("uiBlueGrayDark"));
  p.Stroke({{100, 34}, {100, 70}}, 2.5f, C("ink"));
  p.Stroke({{100, 70}, {100, 78}, {94, 82}}, 4, C("metalDark"));
  // Drawn last so that the base covers the foot of the mast and its lowest brace.
  p.Box(28, 106, 42, 10, 3, C("uiBlueGrayDark"));
}

void ChestBodyIcon(const Pen& p, Rgba wood, Rgba band) {
  p.Box(16, 58, 96, 52, 8, Shade(wood, 0.6f));
  // These numbers are shared with ChestIcon and must change together with it, or the chest in
  // parts no longer matches the whole one.
  p.Box(14, 54, 96, 52, 8, p.Vertical(54, 106, Shade(wood, 1.08f), Shade(wood, 0.82f)));
  for (float x : {30.0f, 86.0f}) {
    p.Box(x, 56, 12, 50, 2, p.Vertical(56, 106, Shade(band, 1.2f), Shade(band, 0.85f)));
  }
  p.Box(14, 54, 96, 8, 2, Shade(band, 0.9f));
  p.Box(52, 56, 20, 18, 4, p.Lit(62, 64, 12, band));
  p.Circle(62, 65, 3, Shade(wood, 0.4f));
}

void ChestLidIcon(const Pen& p, Rgba wood, Rgba band) {
  // A domed lid; its lock plate hangs over the body's front.
  p.Poly({{14, 58}, {110, 58}, {110, 44}, {96, 26}, {28, 26}, {14, 44}}, p.Vertical(26, 58, Shade(wood, 1.25f), wood));
  for (float x : {30.0f, 86.0f}) {
    // The lid's bands end at y = 58 while the body's start at 56, so the overlap leaves no gap
    // when the lid is stacked on the body.
    p.Box(x, 26, 12, 32, 2, p.Vertical(26, 58, Shade(band, 1.2f), Shade(band, 0.95f)));
  }
  p.Box(52, 50, 20, 10, 3, p.Lit(62, 54, 10, band));
}

void ChestIcon(const Pen& p, Rgba wood, Rgba band) {
  p.Box(16, 58, 96, 52, 8, Shade(wood, 0.6f));
  p.Box(14, 54, 96, 52, 8, p.Vertical(54, 106, Shade(wood, 1.08f), Shade(wood, 0.82f)));
  // A domed lid.
  p.Poly({{14, 58}, {110, 58}, {110, 44}, {96, 26}, {28, 26}, {14, 44}}, p.Vertical(26, 58, Shade(wood, 1.25f), wood));
  for (float x : {30.0f, 86.0f}) {
    // Here one band runs over lid and body with a single gradient, where the separate parts each
    // shade their own piece.
    p.Box(x, 26, 12, 80, 2, p.Vertical(26, 106, Shade(band, 1.2f), Shade(band, 0.85f)));
  }
  p.Box(14, 54, 96, 8, 2, Shade(band, 0.9f));
  p.Box(52, 50, 20, 24, 4, p.Lit(62, 62, 12, band));
  p.Circle(62, 64, 3, Shade(wood, 0.4f));
}

void ChestInsideIcon(const Pen& p, Rgba wood) {
  // The open chest seen from the front and above: a dark hollow brimming with gold.
  p.Box(16, 40, 92, 20, 6, Shade(wood, 0.35f));
  for (int i = 0; i < 7; ++i) {
    // Seven coins from x = 26 to 101, alternating between y = 46 and 50. With radius 7 the row
    // spans 19 to 108 and stays within the hollow's sides.
    const float x = 26 + i * 12.5f, y = 46 + (i % 2) * 4;
    p.Circle(x, y, 7, p.Lit(x, y, 7, C("gold")));
  }
}

void ChestLightIcon(const Pen& p) {
  // Rays and a soft glow rising from an opened chest.
  for (int i = 0; i < 12; ++i) {
    // 0.5236 radians is 30 degrees, so twelve rays fill the circle, each about 9 degrees wide.
    // Their gradient reaches zero alpha at radius 64, where they end, so no hard tip shows.
    const float a0 = i * 0.5236f, a1 = a0 + 0.16f;
    p.Poly({{64, 64}, {64 + std::cos(a0) * 64, 64 + std::sin(a0) * 64}, {64 + std::cos(a1) * 64, 64 + std::sin(a1) * 64}},
           Radial(p.P(64, 64), p.L(64), WithAlpha(C("goldLight"), 0.7f), WithAlpha(C("goldLight"), 0)));
  }
  p.c.Fill(Ellipse(p.P(64, 64), p.L(44), p.L(44)), Radial(p.P(64, 64), p.L(44), WithAlpha(C("white"), 0.9f), WithAlpha(C("goldLight"), 0)));
}

void LockIcon(const Pen& p, float cx, float cy, float k) {
  // X and Y move a lock designed around (64, 70) to the wanted centre and scale it by k. At cy =
  // 58 and k = 0.62, Y(52) is 58 - 18 * 0.62 = 46.84. They place points only, so widths and radii
  // are multiplied by k separately.
  auto X = [&](float v) { return cx + (v - 64) * k; };
  auto Y = [&](float v) { return cy + (v - 70) * k; };
  p.Stroke({{X(44), Y(62)}, {X(44), Y(40)}}, 12 * k, C("metalDark"));
  p.Stroke({{X(84), Y(62)}, {X(84), Y(40)}}, 12 * k, C("metalDark"));
  // The arc's points are already placed by X and Y, so P below only turns them into pixels.
  const Contour arc = Cubic({X(44), Y(40)}, {X(44), Y(12)}, {X(84), Y(12)}, {X(84), Y(40)}, 16);
  std::vector<Vec2> k2;
  for (Vec2 q : arc) k2.push_back(p.P(q.x, q.y));
  p.c.Line(k2, p.L(12 * k), C("metalDark"));
  p.c.Line(k2, p.L(6 * k), C("metal"));
  // The body comes after the shackle because it has to cover the lower ends of the legs, which run
  // down to Y(62), past the body's top at Y(52).
  p.Box(X(26), Y(56), 76 * k, 56 * k, 12 * k, Shade(C("gold"), 0.6f));
  p.Box(X(24), Y(52), 76 * k, 56 * k, 12 * k, p.Vertical(Y(52), Y(108), C("goldLight"), C("goldDark")));
  p.Circle(X(62), Y(76), 8 * k, Shade(C("goldDark"), 0.55f));
  p.Poly({{X(58), Y(80)}, {X(66), Y(80)}, {X(68), Y(96)}, {X(56), Y(96)}}, Shade(C("goldDark"), 0.55f));
}

void ClockIcon(const Pen& p, float cx, float cy, float r, Rgba rim) {
  // A rim with zero alpha stands for "not given" and becomes blue, so a fully transparent rim
  // cannot be asked for.
  if (rim.a == 0) rim = C("uiBlue");
  p.Circle(cx + 1.5f, cy + 4, r, Shade(rim, 0.6f));
  p.Circle(cx, cy, r, p.Lit(cx, cy, r, rim));
  p.Circle(cx, cy, r * 0.78f, p.Vertical(cy - r, cy + r, C("white"), C("uiWhiteDark")));
  for (int i = 0; i < 12; ++i) {
    const float a = i * 0.5236f;
    // Every third mark starts further in and is longer: at r = 44 it runs from 25.5 to 31.7, the
    // others from 29, all inside the dial's radius of 34.3.
    const float r0 = r * (i % 3 == 0 ? 0.58f : 0.66f);
    p.Stroke({{cx + std::cos(a) * r0, cy + std::sin(a) * r0}, {cx + std::cos(a) * r * 0.72f, cy + std::sin(a) * r * 0.72f}}, r * 0.05f, C("uiBlueGray"));
  }
  p.Stroke({{cx, cy}, {cx, cy - r * 0.5f}}, r * 0.1f, C("ink"));
  p.Stroke({{cx, cy}, {cx + r * 0.38f, cy + r * 0.1f}}, r * 0.1f, C("ink"));
  p.Circle(cx, cy, r * 0.08f, C("uiRed"));
}

void BillsIcon(const Pen& p, Rgba colour) {
  const Rgba dark = Shade(colour, 0.62f);
  // Counts down so the front note is painted last. It lies at (14, 40), and the ones behind peek
  // out 4 units right and 12 down each.
  for (int i = 2; i >= 0; --i) {
    const float y = 40 + i * 12.0f, x = 14 + i * 4.0f;
    p.Box(x + 2, y + 4, 96, 50, 8, dark);
    p.Box(x, y, 96, 50, 8, p.Vertical(y, y + 50, Shade(colour, 1.15f), Shade(colour, 0.9f)));
    p.Box(x + 6, y + 6, 84, 38, 5, WithAlpha(Shade(colour, 0.75f), 0.0f));
    p.c.Line({p.P(x + 8, y + 8), p.P(x + 88, y + 8), p.P(x + 88, y + 42), p.P(x + 8, y + 42)}, p.L(2.5f), WithAlpha(Shade(colour, 0.7f), 0.8f), true);
    p.Circle(x + 48, y + 25, 13, Shade(colour, 0.78f));
    p.Circle(x + 48, y + 25, 9, Shade(colour, 1.2f));
  }
  // The band is centred on x = 62, the middle of the front note, and is painted after the loop to
  // wrap the whole stack.
  p.Box(54, 36, 16, 66, 3, p.Vertical(36, 102, C("goldLight"), C("goldDark")));
}

}  // namespace art
