// Pictures of particles, on one sheet so a system drawing several of them draws in one batch: a
// soft puff of smoke or dust (white, tinted by the particle's colour), a sparkle, a glow, confetti
// in four paints, a leaf, a chip of stone and a falling raindrop. 64 px cells, centred.
#include <cmath>

#include "tools/make_art/art.h"

namespace art {

namespace {

constexpr int kCell = 64;

Canvas Puff() {
  Canvas c(kCell, kCell);
  Mask mask(kCell, kCell);
  const Vec2 blobs[] = {{32, 34}, {22, 36}, {42, 36}, {28, 26}, {38, 27}, {32, 40}};
  const float radii[] = {15, 10, 10, 11, 10, 9};
  for (int i = 0; i < 6; ++i) mask.Fill(Path{Ellipse(blobs[i], radii[i], radii[i] * 0.92f)});
  const Mask soft = mask.Blurred(3.5f);
  c.Paint(soft, Radial({28, 26}, 30, C("white"), WithAlpha(Shade(C("white"), 0.86f), 0.9f)));
  return c;
}

Canvas Spark() {
  Canvas c(kCell, kCell);
  Mask glow(kCell, kCell);
  glow.Fill(Path{Ellipse({32, 32}, 12, 12)});
  c.Paint(glow.Blurred(7), WithAlpha(C("goldLight"), 0.55f));
  c.Fill(Star({32, 32}, 26, 5, 4, 0), Radial({32, 32}, 26, C("white"), C("goldLight")));
  c.Fill(Star({32, 32}, 13, 4, 4, 0.785f), WithAlpha(C("white"), 0.85f));
  return c;
}

Canvas Glow() {
  Canvas c(kCell, kCell);
  Mask dot(kCell, kCell);
  dot.Fill(Path{Ellipse({32, 32}, 14, 14)});
  c.Paint(dot.Blurred(9), Radial({32, 32}, 26, C("white"), WithAlpha(C("white"), 0)));
  return c;
}

Canvas Confetti(int kind) {
  static const char* paints[] = {"flowerRed", "flowerYellow", "flowerBlue", "leafLight"};
  Canvas c(kCell, kCell);
  const Rgba paint = C(paints[kind]);
  switch (kind) {
    case 0:
      c.Fill(Polygon({{20, 24}, {46, 20}, {48, 38}, {22, 42}}), Linear({20, 20}, {48, 42}, Shade(paint, 1.1f), paint));
      break;
    case 1:
      c.Fill(Ellipse({32, 32}, 13, 13), Radial({28, 28}, 16, Shade(paint, 1.1f), paint));
      break;
    case 2:
      c.Fill(Polygon({{32, 16}, {48, 44}, {16, 44}}), Linear({32, 16}, {32, 44}, Shade(paint, 1.1f), paint));
      break;
    default:
      for (const Contour& piece : Stroke({{16, 40}, {26, 26}, {36, 38}, {48, 22}}, 7)) {
        c.Fill(piece, Shade(paint, 1.05f));
      }
      break;
  }
  c.Outline(1.6f, 0.6f, 0.8f);
  return c;
}

Canvas Leaf() {
  Canvas c(kCell, kCell);
  Contour leaf = Cubic({14, 46}, {18, 18}, {44, 12}, {50, 18}, 24);
  const Contour back = Cubic({50, 18}, {46, 40}, {30, 50}, {14, 46}, 24);
  leaf.insert(leaf.end(), back.begin(), back.end());
  c.Fill(Oriented(leaf), Linear({14, 46}, {50, 18}, C("leafDark"), C("leafLight")));
  c.Line({{16, 44}, {46, 20}}, 1.6f, Shade(C("leafDark"), 0.8f));
  c.Outline(1.6f, 0.5f, 0.9f);
  return c;
}

Canvas Chip() {
  Canvas c(kCell, kCell);
  c.Fill(Polygon({{22, 40}, {18, 28}, {30, 18}, {44, 22}, {46, 36}, {34, 44}}),
         Linear({20, 18}, {46, 44}, C("rockLight"), C("rockDark")));
  c.Fill(Polygon({{30, 18}, {44, 22}, {34, 28}, {22, 26}}), WithAlpha(Shade(C("rockLight"), 1.1f), 0.8f));
  c.Outline(1.6f, 0.5f, 0.9f);
  return c;
}

// A streak that the weather's rain stretches by its speed: long, thin, pale water, lit at its head.
Canvas Raindrop() {
  Canvas c(kCell, kCell);
  Mask streak(kCell, kCell);
  streak.Fill(Path{Polygon({{31, 6}, {33, 6}, {34.5f, 50}, {32, 58}, {29.5f, 50}})});
  c.Paint(streak.Blurred(0.8f), Linear({32, 6}, {32, 58}, WithAlpha(C("waterShallow"), 0.15f),
                                        WithAlpha(Shade(C("white"), 0.96f), 0.9f)));
  return c;
}

}  // namespace

void MakeEffects(Registry& r) {
  std::vector<std::string> keys = {"fx/puff", "fx/spark", "fx/glow", "fx/confetti_0", "fx/confetti_1",
                                   "fx/confetti_2", "fx/confetti_3", "fx/leaf", "fx/chip", "fx/raindrop"};
  std::vector<Canvas> cells = {Puff(), Spark(), Glow(), Confetti(0), Confetti(1), Confetti(2), Confetti(3), Leaf(),
                               Chip(), Raindrop()};
  r.AddSheet("effects/particles.png", "effects", keys, cells, 3, {0.5f, 0.5f});
}

}  // namespace art
