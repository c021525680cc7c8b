// Scenery the balance data scatters over free land and water: trees, rocks, reeds and kelp.
#include <cmath>

#include "tools/make_art/art.h"
#include "tools/make_art/build_kit.h"

namespace art {

namespace {

using Draw = std::function<void(const Kit&)>;

// Four tiers are painted from the bottom up, so each covers the tip of the one below. With size 30
// a tier is 21 px high but starts only 12.6 px above the last, which leaves an overlap of 8.4 px
// and no gap between the branches.
void Pine(const Kit& k, float u, float v, float size, bool snowy, std::uint32_t seed) {
  const Vec2 b = k.iso(u, v);
  k.c.Fill(Ellipse(b + Vec2{size * 0.5f, 3}, size * 0.9f, size * 0.35f), WithAlpha(C("shadow"), 0.25f));
  k.c.Fill(Polygon({b + Vec2{-4, 0}, b + Vec2{4, 0}, b + Vec2{3, -size * 0.5f}, b + Vec2{-3, -size * 0.5f}}), C("trunk"));
  for (int i = 0; i < 4; ++i) {
    const float y = -size * (0.35f + i * 0.42f), w = size * (0.85f - i * 0.17f), h = size * 0.7f;
    const Vec2 base = b + Vec2{0, y};
    const Contour tier = Polygon({base + Vec2{-w, 0}, base + Vec2{w, 0}, base + Vec2{0, -h}});
    k.c.Fill(tier, Linear(base + Vec2{-w, 0}, base + Vec2{w, 0}, Shade(C("leafDark"), 1.15f), Shade(C("leafDark"), 0.7f)));
    if (snowy) {
      // At 0.45 of the height the tier's left edge lies 0.55 of w from the middle, so the cap's
      // first corner sits exactly on that edge; the second, at 0.2 of w, is well inside. Change
      // one factor alone and the snow leaves the edge.
      k.c.Fill(Polygon({base + Vec2{-w * 0.55f, -h * 0.45f}, base + Vec2{w * 0.2f, -h * 0.5f}, base + Vec2{0, -h}}), C("snow"));
      k.c.Fill(Ellipse(base + Vec2{-w * 0.4f, -2}, w * 0.45f, 3.5f), C("snow"));
    }
  }
  (void)seed;
}

void Palm(const Kit& k, float u, float v, float size) {
  const Vec2 b = k.iso(u, v);
  k.c.Fill(Ellipse(b + Vec2{size * 0.8f, 3}, size * 0.9f, size * 0.3f), WithAlpha(C("shadow"), 0.25f));
  const Contour trunk = Cubic(b, b + Vec2{-size * 0.1f, -size}, b + Vec2{size * 0.5f, -size * 1.6f}, b + Vec2{size * 0.7f, -size * 2.2f}, 20);
  std::vector<Vec2> line(trunk.begin(), trunk.end());
  k.c.Line(line, 9, C("trunk"));
  for (size_t i = 2; i < line.size(); i += 3) k.c.Line({line[i] + Vec2{-5, 1}, line[i] + Vec2{5, -1}}, 1.6f, Shade(C("trunk"), 0.7f));
  // Fronds and nuts hang from the last sampled trunk point, so bending the trunk moves the whole
  // crown along.
  const Vec2 top = line.back();
  for (int i = 0; i < 7; ++i) {
    // The angles run from -2.6 to 1.9 radians, and since y grows downwards, negative ones point
    // up. Lifting mid by 0.15 of size and lowering tip by 0.35 makes the fronds arch and droop.
    const float a = -2.6f + i * 0.75f;
    const Vec2 tip = top + Vec2{std::cos(a) * size * 1.1f, std::sin(a) * size * 0.55f + size * 0.35f};
    const Vec2 mid = top + Vec2{std::cos(a) * size * 0.6f, std::sin(a) * size * 0.3f - size * 0.15f};
    const Contour leaf = Cubic(top, mid + Vec2{0, -6}, tip + Vec2{0, -4}, tip, 12);
    const Contour under = Cubic(tip, tip + Vec2{0, 4}, mid + Vec2{0, 6}, top, 12);
    Contour shape(leaf.begin(), leaf.end());
    shape.insert(shape.end(), under.begin(), under.end());
    k.c.Fill(Oriented(shape), Linear(top, tip, Shade(C("leaf"), 1.1f), Shade(C("leafDark"), 0.9f)));
  }
  for (int i = 0; i < 3; ++i) k.c.Fill(Ellipse(top + Vec2{-4.0f + i * 5, 6}, 4, 4), C("woodDark"));
}

void Boulder(const Kit& k, float u, float v, float size, std::uint32_t seed) {
  const Vec2 b = k.iso(u, v);
  k.c.Fill(Ellipse(b + Vec2{size * 0.3f, 2}, size * 1.1f, size * 0.45f), WithAlpha(C("shadow"), 0.25f));
  Contour rock;
  for (int i = 0; i < 9; ++i) {
    // Nine angles from pi to two pi trace the upper half from left to right, as y grows downwards.
    // The two points pushed after the loop add a flat foot, the right one first, or the outline
    // would cross itself.
    const float a = 3.1416f + i * 3.1416f / 8;
    const float r = size * (0.8f + 0.25f * Random(seed, i));
    rock.push_back(b + Vec2{std::cos(a) * r * 1.1f, std::sin(a) * r * 0.95f - size * 0.1f});
  }
  rock.push_back(b + Vec2{size * 0.9f, 0});
  rock.push_back(b + Vec2{-size * 0.9f, 0});
  k.c.Fill(Oriented(rock), Radial(b + Vec2{-size * 0.4f, -size * 0.7f}, size * 1.6f, C("rockLight"), C("rockDark")));
  k.c.Line({b + Vec2{-size * 0.2f, -size * 0.7f}, b + Vec2{size * 0.1f, -size * 0.35f}, b + Vec2{size * 0.05f, -size * 0.1f}}, 1.6f,
           WithAlpha(C("rockDark"), 0.6f));
}

// Size in tiles and drawing of one item. The drawings place things at negative u and v, counted
// back from the sprite's origin: -0.5, -0.5 is the middle of a 1 by 1 item.
struct Scenic {
  std::string key;
  int u, v;
  Draw draw;
};

}  // namespace

void MakeScenery(Registry& r) {
  const std::vector<Scenic> items{
      {"tuftOak", 2, 2,
       [](const Kit& k) {
         k.Tree(-1.0f, -1.0f, 44, 3);
         Foliage(k.c, k.iso(-1.0f, -1.0f) + Vec2{-30, -90}, 28, C("leaf"), 8);
         Foliage(k.c, k.iso(-1.0f, -1.0f) + Vec2{28, -86}, 26, C("leaf"), 9);
       }},
      {"birchPair", 1, 1,
       [](const Kit& k) {
         for (int i = 0; i < 2; ++i) {
           // u and v add up to -1 for both stems, so they stand side by side at one depth, neither
           // in front.
           const float u = -0.65f + i * 0.3f, v = -0.35f - i * 0.3f;
           const Vec2 b = k.iso(u, v);
           const float h = 70 - i * 14;
           k.c.Fill(Ellipse(b + Vec2{10, 2}, 18, 6), WithAlpha(C("shadow"), 0.22f));
           k.c.Fill(Polygon({b + Vec2{-3.5f, 0}, b + Vec2{3.5f, 0}, b + Vec2{2, -h}, b + Vec2{-2, -h}}), C("wallWhite"));
           for (int s = 1; s < 5; ++s) k.c.Line({b + Vec2{-3, -h * s / 5}, b + Vec2{1, -h * s / 5 - 1}}, 1.6f, C("ink"));
           Foliage(k.c, b + Vec2{0, -h - 8}, 20, C("leafLight"), 12 + i);
         }
       }},
      {"bentPalm", 1, 1, [](const Kit& k) { Palm(k, -0.55f, -0.45f, 34); }},
      {"shoreBoulder", 1, 1,
       [](const Kit& k) {
         Boulder(k, -0.45f, -0.5f, 30, 3);
         Boulder(k, -0.25f, -0.25f, 14, 4);
       }},
      {"graniteKnob", 2, 1,
       [](const Kit& k) {
         // Painted back to front: u + v rises from -1.85 through -1.15 to -0.65, so nearer stones
         // cover farther ones.
         Boulder(k, -1.3f, -0.55f, 40, 5);
         Boulder(k, -0.7f, -0.45f, 30, 6);
         Boulder(k, -0.35f, -0.3f, 16, 7);
       }},
      {"reedClump", 1, 1,
       [](const Kit& k) {
         const Vec2 b = k.iso(-0.5f, -0.5f);
         k.c.Fill(Ellipse(b, 30, 12), WithAlpha(C("mudWet"), 0.8f));
         for (int i = 0; i < 11; ++i) {
           const float x = -22 + i * 4.4f, h = 36 + 16 * Random(21, i);
           const Vec2 p = b + Vec2{x, 4 - 6 * Random(22, i)};
           k.c.Line({p, p + Vec2{x * 0.15f, -h}}, 2.4f, Shade(C("leafDark"), 0.9f + 0.2f * Random(23, i)));
           if (i % 3 == 0) k.c.Fill(RoundRect(p.x + x * 0.15f - 2.5f, p.y - h - 2, 5, 13, 2.5f), C("trunk"));
         }
       }},
      {"frostPine", 1, 1, [](const Kit& k) { Pine(k, -0.5f, -0.5f, 30, true, 3); }},
      {"dunegrassTuft", 1, 1,
       [](const Kit& k) {
         const Vec2 b = k.iso(-0.5f, -0.5f);
         k.c.Fill(Ellipse(b + Vec2{4, 2}, 26, 9), WithAlpha(C("sandDark"), 0.5f));
         for (int i = 0; i < 14; ++i) {
           // Angle 0 is straight up here, hence sine for x and minus cosine for y; the fan runs
           // from -1.2 to 1.14 radians.
           const float a = -1.2f + i * 0.18f;
           const float len = 26 + 12 * Random(31, i);
           const Vec2 tip = b + Vec2{std::sin(a) * len * 0.8f, -std::cos(a) * len};
           const Contour blade = Cubic(b + Vec2{i * 1.2f - 8, 0}, b + Vec2{i * 1.2f - 8, -len * 0.5f}, tip, tip, 10);
           k.c.Line(std::vector<Vec2>(blade.begin(), blade.end()), 2.2f, Mix(C("leafLight"), C("sand"), 0.35f + 0.3f * Random(32, i)));
         }
       }},
      {"kelpBed", 2, 2,
       [](const Kit& k) {
         for (int i = 0; i < 9; ++i) {
           // i % 3 is the column and i / 3, a whole-number division, the row, so nine plants fill
           // a loose grid of three by three.
           const float u = -1.7f + 0.2f * (i % 3) + 0.45f * Random(41, i), v = -1.6f + 0.4f * (i / 3) + 0.2f * Random(42, i);
           const Vec2 b = k.iso(u, v);
           k.c.Fill(Ellipse(b, 20, 8), WithAlpha(C("waterDeep"), 0.35f));
           const Contour frond = Cubic(b, b + Vec2{-10, -14}, b + Vec2{12, -22}, b + Vec2{2, -34}, 12);
           k.c.Line(std::vector<Vec2>(frond.begin(), frond.end()), 5, WithAlpha(Mix(C("leafDark"), C("mudWet"), 0.4f), 0.95f));
           k.c.Fill(Ellipse(b + Vec2{2, -34}, 5, 3.5f), C("leafDark"));
           k.c.Fill(Ellipse(b + Vec2{8, -12}, 2.5f, 2.5f), WithAlpha(C("foam"), 0.8f));
         }
       }},
  };
  for (const Scenic& s : items) {
    Sprite sp = NewSprite(s.u, s.v, 200);
    Kit k{sp.canvas, sp.iso};
    s.draw(k);
    Finish(sp.canvas);
    int x0, y0, x1, y1;
    sp.canvas.PaintedBounds(x0, y0, x1, y1);
    // Just the rows above the paint are cut, less a margin of 6 px; width and bottom stay. Paint
    // starting at row 50 cuts 44 rows, at row 4 none, as the clamp stops a negative offset.
    const int top = std::max(0, y0 - 6);
    const Canvas cropped = sp.canvas.Cropped(0, top, sp.canvas.width(), sp.canvas.height() - top);
    // The pivot's y counts from the bottom as a share of the cropped height. With 44 of 300 rows
    // cut and the origin at row 290, it is (256 - 246) / 256, about 0.039; dividing by the uncut
    // height would give 0.033 and shift the item.
    r.Add("buildings/" + s.key, "scenery", cropped,
          {sp.iso.origin.x / cropped.width(), (cropped.height() - (sp.iso.origin.y - top)) / cropped.height()});
  }
}

}  // namespace art
