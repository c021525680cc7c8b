// Road layer pictures: for every layer kind and every surface it can lie on, the sixteen shapes
// of its connections (index NE 1 + SE 2 + SW 4 + NW 8), packed four by four in one sheet.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/make_art/art.h"
#include "tools/make_art/tile.h"

namespace art {

namespace {

// Draws each road layer as sixteen cells, one per mask of connected sides, and hands them to the
// registry as sheets. Shape turns a mask into an outline and Centrelines into the lines that
// markings, planks and stones follow; both work in tile-local units, where a tile is 1 by 1, and
// kCell projects the points to pixels. The cell painters lay their parts from the bottom up and
// finish with a clip to the tile, so pieces may reach past the sides and still join the next tile.
// AddSet runs a painter over the masks, and MakeRoads chooses which layer goes on which surfaces.
constexpr float kPi = 3.14159265f;
constexpr int kCellW = 200, kCellH = 140;
// The anchor lies 6 px above the bottom of the 140 px cell, and the pivots of 6 / kCellH below
// name that same point. Move one and the other must follow, or the pictures shift off their tiles.
const TileFrame kCell{{100, 134}};

using AB = Vec2;  // tile-local (a, b)

// One connection of a tile, in tile-local units. The end is the centre plus half of dir, and
// across is at right angles to dir, so a width can be laid off to both sides of the arm.
struct Arm {
  int side;
  AB end;   // the middle of the side
  AB dir;   // from the centre to the side
  AB across;
};

// a grows towards SE and b towards SW, so NE is the side b = 0 and NW the side a = 0.
const Arm kArms[] = {
    {kNE, {0.5f, 0}, {0, -1}, {1, 0}},
    {kSE, {1, 0.5f}, {1, 0}, {0, 1}},
    {kSW, {0.5f, 1}, {0, 1}, {1, 0}},
    {kNW, {0, 0.5f}, {-1, 0}, {0, 1}},
};

int Count(int mask) { return __builtin_popcount(static_cast<unsigned>(mask)); }

// Two adjacent sides make a bend around the tile corner between them.
bool Bend(int mask, AB& corner) {
  // Only two sides can bend. Opposite sides such as NE and SW match none of the pairs below and
  // return false with the corner left as it was, so they are drawn as a straight.
  if (Count(mask) != 2) return false;
  if (mask == (kNE | kSE)) return corner = {1, 0}, true;
  if (mask == (kSE | kSW)) return corner = {1, 1}, true;
  if (mask == (kSW | kNW)) return corner = {0, 1}, true;
  if (mask == (kNW | kNE)) return corner = {0, 0}, true;
  return false;
}

// Projects a tile-local outline at height h. The arms list their corners clockwise for some sides
// and the other way for others, so each contour passes through Oriented before several are filled
// as one path.
Contour Map(const std::vector<AB>& points, float h = 0) {
  Contour c;
  for (AB p : points) c.push_back(kCell.P(p.x, p.y, h));
  return Oriented(c);
}

// The band of a bend: radii 0.5 -/+ half width around the corner, over the quarter facing the tile.
std::vector<AB> Arc(AB corner, float radius, bool reverse) {
  const AB centre{0.5f, 0.5f};
  // The direction from the corner to the tile's centre, less an eighth of a turn, so the quarter
  // turn is centred on the tile. For the corner (0, 0) it runs from 0 to 90 degrees; at radius 0.5
  // that is from (0.5, 0) to (0, 0.5), the middles of the NE and NW sides.
  const float start = std::atan2(centre.y - corner.y, centre.x - corner.x) - kPi / 4;
  std::vector<AB> out;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    const float t = start + kPi / 2 * (reverse ? n - i : i) / n;
    out.push_back({corner.x + std::cos(t) * radius, corner.y + std::sin(t) * radius});
  }
  return out;
}

// The shape of a layer of half width hw; ends reach `bleed` past the tile's sides.
Path Shape(int mask, float hw, bool bends = true, float h = 0) {
  // A bend becomes a curved band; other masks become a centre square plus one strip per connected
  // side. Bridges and boardwalks pass bends = false and so get a square corner for the same mask.
  Path p;
  AB corner;
  const float bleed = 0.02f;
  if (bends && Bend(mask, corner)) {
    // The outer arc forwards and the inner one backwards close into one outline. With hw 0.22 the
    // radii are 0.72 and 0.28; the inner one is held at 0 for half widths above 0.5.
    std::vector<AB> band = Arc(corner, 0.5f + hw, false);
    for (AB q : Arc(corner, std::max(0.0f, 0.5f - hw), true)) band.push_back(q);
    p.push_back(Map(band, h));
    // Squared ends reaching over the sides.
    for (const Arm& arm : kArms) {
      if (!(mask & arm.side)) continue;
      const AB e = arm.end, d = arm.dir, x = arm.across;
      // Each end starts 0.03 inside the tile, to overlap the band without a gap, and goes 0.02
      // beyond the side.
      p.push_back(Map({e - d * 0.03f + x * hw, e + d * bleed + x * hw, e + d * bleed - x * hw, e - d * 0.03f - x * hw}, h));
    }
    return p;
  }
  const AB c{0.5f, 0.5f};
  // Must stay the first contour of the path, because the lone tile below removes it by position.
  p.push_back(Map({c + AB{-hw, -hw}, c + AB{hw, -hw}, c + AB{hw, hw}, c + AB{-hw, hw}}, h));
  for (const Arm& arm : kArms) {
    if (!(mask & arm.side)) continue;
    const AB e = arm.end + arm.dir * bleed, x = arm.across;
    p.push_back(Map({c + x * hw, e + x * hw, e - x * hw, c - x * hw}, h));
  }
  if (Count(mask) <= 1) {
    // A rounded end (or a little round plaza for a lone tile).
    const float r = Count(mask) == 0 ? hw * 1.25f : hw;
    std::vector<AB> circle;
    for (int i = 0; i < 40; ++i) circle.push_back({c.x + std::cos(2 * kPi * i / 40) * r, c.y + std::sin(2 * kPi * i / 40) * r});
    p.push_back(Map(circle, h));
    // A lone tile keeps only the circle. The square's corners lie 1.41 hw from the centre and
    // would stick out of a circle of 1.25 hw.
    if (Count(mask) == 0) p.erase(p.begin());
  }
  return p;
}

// Centre lines of the shape, as polylines in tile-local coordinates.
std::vector<std::vector<AB>> Centrelines(int mask, float startAt, bool bends = true) {
  // A lone tile yields no lines at all, so it gets no dashes, planks or stones. A straight yields
  // two lines, both running outwards from the centre, and not one across the tile.
  std::vector<std::vector<AB>> lines;
  AB corner;
  if (bends && Bend(mask, corner)) {
    lines.push_back(Arc(corner, 0.5f, false));
    return lines;
  }
  const AB c{0.5f, 0.5f};
  for (const Arm& arm : kArms) {
    // startAt holds the line back from the centre, which keeps markings out of the middle of a
    // junction. It must stay below 0.5, where the side is.
    if (mask & arm.side) lines.push_back({c + arm.dir * startAt, arm.end});
  }
  return lines;
}

void Dashed(Canvas& cv, const std::vector<AB>& line, float dash, float gap, float width, Rgba colour, float h = 0) {
  // Walk the polyline in tile-local length.
  float along = 0;
  // Begins with half a dash, so that the two lines of a straight join into a whole one at the
  // centre. With dash 0.1 and gap 0.08 the switches come at 0.05, 0.13, 0.23, 0.31 and so on.
  bool on = true;
  float next = dash * 0.5f;
  // The line needs at least one point; the ones from Centrelines have two or more.
  std::vector<Vec2> current{kCell.P(line[0].x, line[0].y, h)};
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    AB a = line[i];
    const AB b = line[i + 1];
    float segment = std::hypot(b.x - a.x, b.y - a.y);
    while (segment > 1e-6f) {
      // Goes to the end of the segment or to the next switch, whichever is nearer. One long
      // segment can thus hold several dashes, and one dash can run over several short segments of
      // an arc.
      const float step = std::min(segment, next - along);
      const AB p = a + (b - a) * (step / std::hypot(b.x - a.x, b.y - a.y));
      along += step;
      segment -= step;
      a = p;
      if (on) current.push_back(kCell.P(p.x, p.y, h));
      // The tolerance catches rounding in the summed steps, which could otherwise stop a hair
      // before the switch.
      if (along >= next - 1e-6f) {
        if (on && current.size() > 1) cv.Line(current, width, colour);
        on = !on;
        next += on ? dash : gap;
        // A new piece starts at the switch point itself. During a gap nothing is added, and the
        // next switch replaces this point with the start of the dash.
        current = {kCell.P(p.x, p.y, h)};
      }
    }
  }
  // Draws the dash that was still open when the line ended.
  if (on && current.size() > 1) cv.Line(current, width, colour);
}

// The tile's diamond, grown by bleedPx up and down and by twice that sideways, which keeps its
// edges parallel to the sides of a 2:1 tile. Bridges pass a large value so that their raised parts
// are not cut off.
Mask TileClip(float bleedPx = 1.5f) {
  Mask m(kCellW, kCellH);
  const Vec2 t = kCell.P(0, 0), r = kCell.P(1, 0), b = kCell.P(1, 1), l = kCell.P(0, 1);
  m.Fill(Path{Oriented({t + Vec2{0, -bleedPx}, r + Vec2{bleedPx * 2, 0}, b + Vec2{0, bleedPx}, l + Vec2{-bleedPx * 2, 0}})});
  return m;
}

// The ground beside a road: a worn strip in the surface's own darker colour and what lies about.
void Verge(Canvas& c, int mask, float hw, const std::string& surface) {
  Canvas layer(kCellW, kCellH);
  Mask m(kCellW, kCellH);
  // The strip is 0.07 wider than the road on each side and is painted first; the road then covers
  // its middle and leaves a soft rim.
  m.Fill(Shape(mask, hw + 0.07f));
  layer.Paint(m.Blurred(3), WithAlpha(Shade(SurfaceDark(surface), 0.95f), surface == "Snow" ? 0.45f : 0.5f));
  // Built from the mask and the length of the surface's name alone, so a new run gives the same
  // picture: mask 5 on "Grass" is 900 + 65 + 5 = 970.
  const std::uint32_t seed = 900 + static_cast<std::uint32_t>(mask) * 13 + static_cast<std::uint32_t>(surface.size());
  // Bits along the edges.
  int k = 0;
  // k goes on counting from one line to the next, so the bits of different arms draw different
  // random numbers.
  for (const auto& line : Centrelines(mask, 0.0f)) {
    for (int i = 0; i < 5; ++i, ++k) {
      const float t = 0.1f + 0.8f * Random(seed, k);
      const AB p = line.front() + (line.back() - line.front()) * t;
      const AB d = line.back() - line.front();
      const float len = std::hypot(d.x, d.y);
      const AB across{-d.y / len, d.x / len};
      const float sideSign = Random(seed, k + 50) < 0.5f ? -1.0f : 1.0f;
      // Puts the bit 0.06 outside the road's edge, still within the 0.07 of the worn strip. For hw
      // 0.22 that is 0.28 from the centre line.
      const AB q = p + across * (sideSign * (hw + 0.06f));
      const Vec2 s = kCell.P(q.x, q.y);
      if (surface == "Snow") {
        layer.Fill(Ellipse(s, 7 + 3 * Random(seed, k + 9), 4), Radial(s + Vec2{-2, -2}, 9, C("white"), C("snowShade")));
      } else if (surface == "Sand" || surface == "Beach") {
        layer.Fill(Ellipse(s, 8, 3.5f), WithAlpha(Shade(SurfaceColour(surface), 1.05f), 0.9f));
      } else if (surface == "Rock") {
        layer.Fill(Ellipse(s, 3, 2.2f), C("rockLight"));
        layer.Fill(Ellipse(s + Vec2{5, 2}, 2.2f, 1.6f), C("rockDark"));
      } else if (surface == "Mud") {
        layer.Fill(Ellipse(s, 6, 2.6f), WithAlpha(C("mudWet"), 0.85f));
      } else if (surface == "Grass") {
        for (int j = -1; j <= 1; ++j) layer.Line({s, s + Vec2{j * 2.5f, -6}}, 1.8f, C("grassDark"));
      }
    }
  }
  c.Draw(layer, 0, 0);
}

void Asphalt(Canvas& c, int mask, float hw, bool bends, float h, std::uint32_t seed) {
  // The kerb is filled as a whole shape 0.045 wider, and the road over it leaves only the rim in
  // sight.
  const Path kerb = Shape(mask, hw + 0.045f, bends, h);
  c.Fill(kerb, C("kerb"));
  const Path road = Shape(mask, hw, bends, h);
  c.Fill(road, [&](float x, float y) {
    // The noise runs twice as fast in y as in x, so its grain looks flattened like the ground in
    // this projection.
    const float n = ValueNoise(x * 0.15f, y * 0.3f, seed);
    return Mix(C("asphalt"), C("asphaltLight"), 0.35f + 0.25f * n);
  });
  // The kerb's inner edge catches a little shadow.
  Mask inner(kCellW, kCellH);
  inner.Fill(road);
  // Growing the road and taking the road away again leaves a thin ring just outside it, which
  // falls on the kerb.
  Mask ring = inner.Dilated(2.5f);
  ring.Subtract(inner);
  c.Paint(ring, WithAlpha(Shade(C("kerb"), 0.6f), 0.5f));
}

// The order matters: verge, asphalt, lines, then the zebra over the lines, and the clip last to
// trim what reaches over the tile's sides.
Canvas RoadCell(int mask, const std::string& surface, bool oneWay, bool crossing) {
  Canvas c(kCellW, kCellH);
  const float hw = oneWay ? 0.17f : 0.22f;
  Verge(c, mask, hw, surface);
  Asphalt(c, mask, hw, true, 0, 17);
  if (oneWay) {
    for (float side : {-1.0f, 1.0f}) {
      // Solid edge lines on both sides.
      AB corner;
      if (Bend(mask, corner)) {
        // The edge lines lie 0.045 inside the asphalt. With hw 0.17 that is 0.125 from the centre
        // line, so in a bend their radii are 0.375 and 0.625.
        const auto arc = Arc(corner, 0.5f + side * (hw - 0.045f), false);
        std::vector<Vec2> px;
        for (AB p : arc) px.push_back(kCell.P(p.x, p.y));
        c.Line(px, 2.2f, WithAlpha(C("roadLine"), 0.9f));
      } else {
        // From three sides on, the lines start at the road's half width, which leaves the square
        // in the middle free for traffic to cross.
        for (const auto& line : Centrelines(mask, Count(mask) >= 3 ? hw : 0)) {
          const AB d = line.back() - line.front();
          const float len = std::hypot(d.x, d.y);
          const AB across{-d.y / len * (hw - 0.045f), d.x / len * (hw - 0.045f)};
          c.Line({kCell.P(line.front().x + across.x * side, line.front().y + across.y * side),
                  kCell.P(line.back().x + across.x * side, line.back().y + across.y * side)},
                 2.2f, WithAlpha(C("roadLine"), 0.9f));
        }
      }
    }
  } else {
    // In a junction the dashes begin 0.04 beyond the centre square; in a straight or a dead end
    // they begin at the centre.
    for (const auto& line : Centrelines(mask, Count(mask) >= 3 ? hw + 0.04f : 0)) {
      Dashed(c, line, 0.1f, 0.08f, 3.2f, WithAlpha(C("roadLine"), 0.95f));
    }
  }
  if (crossing) {
    // Zebra stripes across the middle, for the footpath that crosses here.
    const bool alongB = (mask & (kNE | kSW)) != 0 || mask == 0;
    for (int i = 0; i < 5; ++i) {
      // Spreads five stripes evenly, 0.04 in from each edge: for hw 0.22 at -0.18, -0.09, 0, 0.09
      // and 0.18.
      const float o = -hw + 0.04f + i * (2 * hw - 0.08f) / 4.0f;
      const AB c0 = alongB ? AB{0.5f + o, 0.5f - hw * 0.55f} : AB{0.5f - hw * 0.55f, 0.5f + o};
      const AB c1 = alongB ? AB{0.5f + o, 0.5f + hw * 0.55f} : AB{0.5f + hw * 0.55f, 0.5f + o};
      c.Line({kCell.P(c0.x, c0.y), kCell.P(c1.x, c1.y)}, 5.0f, WithAlpha(C("roadLine"), 0.95f));
    }
  }
  c.Clip(TileClip());
  return c;
}

Canvas PathCell(int mask, const std::string& surface) {
  Canvas c(kCellW, kCellH);
  const float hw = 0.17f;
  // Over water the path is a raised deck with square corners, so its posts, planks and outline all
  // ask for bends = false. This branch clips and returns on its own.
  if (surface == "Water") {
    // A boardwalk on posts.
    const float h = 4;
    for (const auto& line : Centrelines(mask, 0, false)) {
      // Two pairs of posts per connected side, drawn before the deck so that it covers their tops.
      for (float t : {0.35f, 0.9f}) {
        const AB p = line.front() + (line.back() - line.front()) * t;
        const AB d = line.back() - line.front();
        const float len = std::hypot(d.x, d.y);
        const AB across{-d.y / len * (hw + 0.01f), d.x / len * (hw + 0.01f)};
        for (float s : {-1.0f, 1.0f}) {
          const AB q = p + across * s;
          const Vec2 top = kCell.P(q.x, q.y, h), bottom = kCell.P(q.x, q.y, -6);
          c.Line({top, bottom}, 5, C("woodDark"));
          c.Fill(Ellipse(bottom, 6, 2.5f), WithAlpha(C("foam"), 0.6f));
        }
      }
    }
    // Gives the deck its thickness by stacking dark copies from 6 px below the top to 1 px below
    // it. The lowest comes first, and the lighter top goes over them.
    for (int k = 6; k >= 1; k -= 1) c.Fill(Shape(mask, hw, false, h - k), Shade(C("woodDark"), 0.9f));
    c.Fill(Shape(mask, hw, false, h), C("wood"));
    // Planks across the way.
    for (const auto& line : Centrelines(mask, 0, false)) {
      const AB d = line.back() - line.front();
      const float len = std::hypot(d.x, d.y);
      const AB across{-d.y / len * hw, d.x / len * hw};
      // t is a length in tiles and t / len the fraction along the line, so the spacing does not
      // depend on the length. A line of 0.5 gets eight planks, at 0 to 0.49.
      for (float t = 0.0f; t <= len; t += 0.07f) {
        const AB p = line.front() + d * (t / len);
        c.Line({kCell.P(p.x - across.x, p.y - across.y, h), kCell.P(p.x + across.x, p.y + across.y, h)}, 1.3f,
               WithAlpha(C("woodDark"), 0.7f));
      }
    }
    c.Clip(TileClip(3));
    return c;
  }
  Verge(c, mask, hw - 0.02f, surface);
  Mask m(kCellW, kCellH);
  m.Fill(Shape(mask, hw));
  const Rgba gravel = surface == "Snow" ? Mix(C("gravel"), C("snowShade"), 0.4f) : C("gravel");
  // The grown, darker rim goes down before the gravel and shows only as an edge around it.
  Mask rim = m.Dilated(2.5f);
  c.Paint(rim.Blurred(0.8f), Shade(C("gravelDark"), 0.9f));
  c.Paint(m.Blurred(0.8f), [&](float x, float y) {
    const float n = ValueNoise(x * 0.4f, y * 0.8f, 31);
    return Mix(gravel, C("gravelDark"), 0.2f + 0.3f * n);
  });
  // Flat stepping stones along the way.
  int k = 0;
  for (const auto& line : Centrelines(mask, 0)) {
    const AB d = line.back() - line.front();
    const float len = std::hypot(d.x, d.y);
    // A line of 0.5 gets three stones, at 0.08, 0.24 and 0.40. Since k runs on over all lines,
    // their sideways shifts differ between arms.
    for (float t = 0.08f; t < len; t += 0.16f, ++k) {
      const AB p = line.front() + d * (t / len);
      const AB d1 = d * (1 / len);
      const AB across{-d1.y, d1.x};
      const AB q = p + across * ((Random(41, k) - 0.5f) * hw * 0.8f);
      const Vec2 s = kCell.P(q.x, q.y);
      c.Fill(Ellipse(s + Vec2{1, 1.5f}, 9, 4.5f), WithAlpha(C("gravelDark"), 0.8f));
      c.Fill(Ellipse(s, 9, 4.5f), Radial(s + Vec2{-3, -2}, 10, Shade(C("paving"), 1.05f), C("pavingDark")));
    }
  }
  c.Clip(TileClip());
  return c;
}

Canvas RiverCell(int mask, const std::string& surface, bool oneWay) {
  Canvas c(kCellW, kCellH);
  const float hw = 0.3f;
  // On open water there are no banks to draw: the river is just a blurred, darker channel with
  // some foam. The one-way marks exist only in this branch, so oneWay changes nothing on other
  // surfaces.
  if (surface == "Water") {
    Mask m(kCellW, kCellH);
    m.Fill(Shape(mask, hw - 0.06f));
    c.Paint(m.Blurred(5), WithAlpha(C("riverDeep"), 0.45f));
    int k = 0;
    for (const auto& line : Centrelines(mask, 0)) {
      for (float t : {0.3f, 0.75f}) {
        const AB p = line.front() + (line.back() - line.front()) * t;
        const Vec2 s = kCell.P(p.x, p.y);
        c.Line({s + Vec2{-8, 0}, s + Vec2{-2, -2}, s + Vec2{6, -2}}, 2.0f, WithAlpha(C("foam"), 0.5f));
        if (oneWay) {
          // Channel buoys, red on one side and green on the other.
          const AB d = line.back() - line.front();
          const float len = std::hypot(d.x, d.y);
          // Sets the buoys 0.28 from the centre line, a little outside the channel's half width of
          // 0.24.
          const AB across{-d.y / len * (hw - 0.02f), d.x / len * (hw - 0.02f)};
          for (float sgn : {-1.0f, 1.0f}) {
            const AB q = p + across * sgn;
            const Vec2 b = kCell.P(q.x, q.y);
            const Rgba col = sgn < 0 ? C("flowerRed") : C("roofGreen");
            c.Fill(Ellipse(b + Vec2{0, 2}, 7, 3), WithAlpha(C("foam"), 0.7f));
            c.Fill(Polygon({b + Vec2{-5, 1}, b + Vec2{5, 1}, b + Vec2{2, -12}, b + Vec2{-2, -12}}), col);
            c.Fill(Ellipse(b + Vec2{0, -13}, 2.5f, 2.5f), C("white"));
          }
        }
        ++k;
      }
    }
    c.Clip(TileClip());
    return c;
  }
  Verge(c, mask, hw + 0.02f, surface);
  // Banks, then the water.
  const Rgba bank = surface == "Snow" ? C("snowShade") : surface == "Rock" ? C("rockDark") : C("earth");
  // The bank is 0.05 wider than the water and filled first, so a strip of it stays on both sides.
  c.Fill(Shape(mask, hw + 0.05f), bank);
  const Path water = Shape(mask, hw);
  c.Fill(water, [&](float x, float y) {
    const float n = ValueNoise(x * 0.06f, y * 0.12f, 77);
    return Mix(C("river"), C("riverDeep"), 0.35f + 0.3f * n);
  });
  Mask inner(kCellW, kCellH);
  inner.Fill(water);
  Mask edge = inner.Dilated(1);
  Mask core = inner;
  core.Scale(1);
  Mask shrunk(kCellW, kCellH);
  shrunk.Fill(Shape(mask, hw - 0.035f));
  // What is left is a band along the waterline, from 0.265 of half width to 1 px outside the
  // water. Blurred, it makes the foam at the edge.
  edge.Subtract(shrunk);
  c.Paint(edge.Blurred(1.2f), WithAlpha(C("foam"), 0.7f));
  for (const auto& line : Centrelines(mask, 0)) Dashed(c, line, 0.08f, 0.14f, 2.0f, WithAlpha(C("foam"), 0.5f));
  if (surface == "Snow") {
    Mask ice(kCellW, kCellH);
    ice.Fill(Shape(mask, hw - 0.02f));
    Mask mid(kCellW, kCellH);
    mid.Fill(Shape(mask, hw - 0.09f));
    // Leaves a ring of ice between the half widths 0.21 and 0.28, just inside the banks, with open
    // water in the middle.
    ice.Subtract(mid);
    c.Paint(ice.Blurred(1.5f), WithAlpha(C("ice"), 0.8f));
  }
  c.Clip(TileClip());
  return c;
}

// The raised deck of a bridge: its edge, the railings and the pier.
template <class Deck>
Canvas BridgeCell(int mask, float hw, float h, Rgba edge, Rgba rail, bool rope, Deck deck) {
  // Built from the bottom up: pier, slab, the caller's deck, railings. The deck callback gets the
  // canvas and the height of the top, and must draw at that height to lie on the slab.
  Canvas c(kCellW, kCellH);
  // Pier under the middle.
  const Vec2 pierTop = kCell.P(0.5f, 0.5f, h - 2);
  // Reaches 2 * h + 6 px down from just below the top, 20 px for a height of 7. The slab drawn
  // next hides its upper end.
  c.Fill(Polygon({pierTop + Vec2{-16, 0}, pierTop + Vec2{16, 0}, pierTop + Vec2{16, 2 * h + 6}, pierTop + Vec2{-16, 2 * h + 6}}),
         Linear(pierTop + Vec2{-16, 0}, pierTop + Vec2{16, 0}, Shade(edge, 1.0f), Shade(edge, 0.7f)));
  c.Fill(Ellipse(pierTop + Vec2{0, 2 * h + 6}, 18, 5), WithAlpha(C("foam"), 0.7f));
  // Four darker copies, each 1 px higher than the last, make the side of the slab.
  for (float k = h - 4; k < h; k += 1) c.Fill(Shape(mask, hw + 0.03f, false, k), Shade(edge, 0.72f));
  // The slab is 0.03 wider than hw. The decks passed in are as wide as hw, so this much of the
  // edge colour stays visible around them.
  c.Fill(Shape(mask, hw + 0.03f, false, h), edge);
  deck(c, h);
  // Railings along every open edge.
  const AB centre{0.5f, 0.5f};
  auto railLine = [&](AB a, AB b) {
    if (rope) {
      const int posts = 2;
      for (int i = 0; i <= posts; ++i) {
        // Two spans need three posts: at the start, the middle and the end of the rail.
        const AB p = a + (b - a) * (static_cast<float>(i) / posts);
        c.Line({kCell.P(p.x, p.y, h), kCell.P(p.x, p.y, h + 12)}, 3.5f, C("wood"));
      }
      std::vector<Vec2> ropeLine;
      for (int i = 0; i <= 24; ++i) {
        const float t = i / 24.0f;
        const AB p = a + (b - a) * t;
        // The squared sine is 0 at the posts (t = 0, 0.5 and 1) and 1 halfway between them, so the
        // rope hangs 3 px lower at t = 0.25 and 0.75.
        const float sag = 3 * std::sin(t * posts * kPi) * std::sin(t * posts * kPi);
        ropeLine.push_back(kCell.P(p.x, p.y, h + 11 - sag));
      }
      c.Line(ropeLine, 2.0f, C("woodLight"));
    } else {
      // A wide dark line with a narrower light one 2 px above it makes the rail look solid.
      c.Line({kCell.P(a.x, a.y, h + 5), kCell.P(b.x, b.y, h + 5)}, 7.0f, Shade(rail, 0.8f));
      c.Line({kCell.P(a.x, a.y, h + 7), kCell.P(b.x, b.y, h + 7)}, 5.0f, rail);
    }
  };
  // Runs the railings along the middle of the slab's 0.03 rim, between the deck and the outer
  // edge.
  const float r = hw + 0.015f;
  for (const Arm& arm : kArms) {
    const AB x = arm.across;
    // A connected side gets two rails out to the tile's edge and stays open between them; a closed
    // side gets one rail across. A lone tile is thus fenced all round, and a crossing has rails
    // only along its arms.
    if (mask & arm.side) {
      railLine(centre + arm.dir * r + x * r, arm.end + x * r);
      railLine(centre + arm.dir * r - x * r, arm.end - x * r);
    } else {
      railLine(centre + arm.dir * r + x * r, centre + arm.dir * r - x * r);
    }
  }
  c.Clip(TileClip(40));
  return c;
}

// The loop index is the mask itself, so key "roads/Road/Grass/5" is the piece joined at NE and SW.
// Keys and cells must be filled in the same order, since they are matched by position. make is
// called at once and not kept, which is why the callers' lambdas may capture by reference.
void AddSet(Registry& r, const std::string& layer, const std::string& surface, const std::function<Canvas(int)>& make) {
  std::vector<std::string> keys;
  std::vector<Canvas> cells;
  for (int i = 0; i < 16; ++i) {
    keys.push_back("roads/" + layer + "/" + surface + "/" + std::to_string(i));
    cells.push_back(make(i));
  }
  r.AddSheet("roads/" + layer + "_" + surface + ".png", "roads", keys, cells, 4, {0.5f, 6.0f / kCellH});
}

// A one-way preview's arrow: it points from the middle towards one side of the tile.
Canvas ArrowCell(int side) {
  Canvas c(kCellW, kCellH);
  for (const Arm& arm : kArms) {
    if (arm.side != side) continue;
    const AB centre{0.5f, 0.5f}, d = arm.dir, x = arm.across;
    // The shaft runs from 0.12 behind the centre to 0.16 before it and the head goes on to 0.4, so
    // the arrow ends short of the side at 0.5.
    const AB base = centre + d * 0.16f, tip = centre + d * 0.4f;
    Path arrow{Map({centre - d * 0.12f + x * 0.055f, base + x * 0.055f, base - x * 0.055f, centre - d * 0.12f - x * 0.055f}),
               Map({base + x * 0.15f, tip, base - x * 0.15f})};
    Mask m(kCellW, kCellH);
    m.Fill(arrow);
    // Three layers from one mask, widest first: a soft shadow, a dark outline, then the white
    // arrow.
    c.Paint(m.Dilated(4).Blurred(2), WithAlpha(C("shadow"), 0.35f));
    c.Paint(m.Dilated(2.6f), Shade(C("uiBlue"), 0.5f));
    c.Paint(m, C("uiWhite"));
  }
  return c;
}

// The pit a new road piece drops into while it is placed.
Canvas HoleCell(bool water) {
  Canvas c(kCellW, kCellH);
  const float k = 0.14f;
  const Path pit{Map({{k, k}, {1 - k, k}, {1 - k, 1 - k}, {k, 1 - k}})};
  Mask m(kCellW, kCellH);
  m.Fill(pit);
  c.Paint(m.Dilated(3).Blurred(2), water ? WithAlpha(C("foam"), 0.8f) : Shade(C("earth"), 1.05f));
  c.Paint(m.Blurred(1), [&](float /*x*/, float y) {
    // Shades by height on the canvas: 0 at the middle of the NE side and above, 1 from 100 px
    // further down, which blends the first colour into the second.
    const float depth = std::clamp((y - kCell.P(0.5f, 0).y) / 100.0f, 0.0f, 1.0f);
    return water ? Mix(C("waterDeep"), C("riverDeep"), depth) : Mix(C("earthDark"), C("earth"), depth);
  });
  return c;
}

}  // namespace

// Roads, crossings and concrete bridges are made for the land surfaces only; paths, rivers and
// wooden bridges for those in kSurfaces. Adding a surface to either list adds a full sheet for
// each of its layers, and painters without a case of their own for it use their general colours.
void MakeRoads(Registry& r) {
  for (int side : kSides) r.Add("roads/preview/arrow_" + SideName(side), "roads", ArrowCell(side), {0.5f, 6.0f / kCellH});
  r.Add("roads/preview/hole_Land", "roads", HoleCell(false), {0.5f, 6.0f / kCellH});
  r.Add("roads/preview/hole_Water", "roads", HoleCell(true), {0.5f, 6.0f / kCellH});
  for (const std::string& s : kLandSurfaces) {
    AddSet(r, "Road", s, [&](int m) { return RoadCell(m, s, false, false); });
    AddSet(r, "OneWayRoad", s, [&](int m) { return RoadCell(m, s, true, false); });
    AddSet(r, "Crossing", s, [&](int m) { return RoadCell(m, s, false, true); });
    AddSet(r, "ConcreteBridge", s, [&](int m) {
      return BridgeCell(m, 0.22f, 7, C("concrete"), C("concreteDark"), false, [&](Canvas& c, float h) {
        // The half width has to match the 0.22 passed to BridgeCell, and bends must be false as in
        // the slab, or the asphalt would not follow the slab's outline.
        c.Fill(Shape(m, 0.22f, false, h), Mix(C("asphalt"), C("asphaltLight"), 0.4f));
        for (const auto& line : Centrelines(m, Count(m) >= 3 ? 0.3f : 0, false)) {
          Dashed(c, line, 0.1f, 0.08f, 3.0f, C("roadLine"), h);
        }
      });
    });
  }
  for (const std::string& s : kSurfaces) {
    AddSet(r, "Path", s, [&](int m) { return PathCell(m, s); });
    AddSet(r, "River", s, [&](int m) { return RiverCell(m, s, false); });
    AddSet(r, "WoodBridge", s, [&](int m) {
      return BridgeCell(m, 0.16f, 6, C("woodDark"), C("wood"), true, [&](Canvas& c, float h) {
        c.Fill(Shape(m, 0.16f, false, h), C("wood"));
        for (const auto& line : Centrelines(m, 0, false)) {
          const AB d = line.back() - line.front();
          const float len = std::hypot(d.x, d.y);
          const AB across{-d.y / len * 0.16f, d.x / len * 0.16f};
          // Planks every 0.06, so nine on a line of 0.5. They are as wide as the deck, 0.16 to
          // each side.
          for (float t = 0.0f; t <= len; t += 0.06f) {
            const AB p = line.front() + d * (t / len);
            c.Line({kCell.P(p.x - across.x, p.y - across.y, h), kCell.P(p.x + across.x, p.y + across.y, h)}, 1.2f,
                   WithAlpha(C("woodDark"), 0.7f));
          }
        }
      });
    });
  }
  AddSet(r, "OneWayRiver", "Water", [&](int m) { return RiverCell(m, "Water", true); });
}

}  // namespace art
