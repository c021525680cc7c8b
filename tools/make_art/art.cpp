/*
 * Draws the building blocks of the game's isometric pictures and keeps the register of the
 * finished ones. Colours and line widths come from one shared palette, which has to be set before
 * drawing starts. NewSprite sizes a canvas and places its projection origin; walls, roofs and
 * round shapes are then painted from back to front, mostly as four-cornered quads whose corner
 * order carries meaning. A finished canvas goes to the Registry, which writes the PNG, keeps a
 * half-size copy for previews and finally lists the pictures in manifest.json.
 */
#include "tools/make_art/art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace art {

namespace {

Palette& CurrentPalette() {
  static Palette palette;  // the tool's one style guide, set once at start
  return palette;
}

constexpr float kPi = 3.14159265358979f;

// s runs along the edge q[0] to q[1], and t from that edge to the one opposite, q[3] to q[2].
// Window and Door pass values below 0 and above 1 to reach outside the quad, so this relies on
// Lerp not clamping.
Vec2 Bilinear(const std::array<Vec2, 4>& q, float s, float t) {
  return Lerp(Lerp(q[0], q[1], s), Lerp(q[3], q[2], s), t);
}

// The corners come back in the same order as those of q, so the result can serve as a quad with
// its own s and t, as the window glass does.
std::array<Vec2, 4> Inset(const std::array<Vec2, 4>& q, float s0, float s1, float t0, float t1) {
  return {Bilinear(q, s0, t0), Bilinear(q, s1, t0), Bilinear(q, s1, t1), Bilinear(q, s0, t1)};
}

Contour ToContour(const std::array<Vec2, 4>& q) { return Oriented(Contour(q.begin(), q.end())); }

void Shingles(Canvas& c, const std::array<Vec2, 4>& q, Rgba colour, int rows) {
  // Rows of tiles parallel to the eave (q[0]..q[1] is the eave, q[3]..q[2] the ridge).
  for (int i = 1; i < rows; ++i) {
    // Starting at 1 and stopping before rows leaves out the eave and the ridge themselves: 5 rows
    // give four lines, at 0.2, 0.4, 0.6 and 0.8.
    const float t = static_cast<float>(i) / rows;
    c.Line({Bilinear(q, 0.0f, t), Bilinear(q, 1.0f, t)}, 1.6f, WithAlpha(colour, 0.35f));
  }
}

}  // namespace

// Each name here needs an entry in the maps of both SurfaceColour and SurfaceDark, since their
// at() throws for an unknown name. kLandSurfaces is the same list without Water and has to be kept
// in step by hand.
const std::vector<std::string> kSurfaces{"Grass", "Beach", "Water", "Sand", "Rock", "Mud", "Snow"};
const std::vector<std::string> kLandSurfaces{"Grass", "Beach", "Sand", "Rock", "Mud", "Snow"};

Rgba SurfaceColour(const std::string& s) {
  static const std::map<std::string, std::string> names{{"Grass", "grass"}, {"Beach", "beach"}, {"Water", "water"},
                                                        {"Sand", "sand"},   {"Rock", "rock"},   {"Mud", "mud"},
                                                        {"Snow", "snow"}};
  return C(names.at(s));
}

// The darker partners follow no single suffix (beachWet, waterDeep, snowShade), so they are listed
// rather than built from the base name.
Rgba SurfaceDark(const std::string& s) {
  static const std::map<std::string, std::string> names{
      {"Grass", "grassDark"}, {"Beach", "beachWet"}, {"Water", "waterDeep"}, {"Sand", "sandDark"},
      {"Rock", "rockDark"},   {"Mud", "mudDark"},    {"Snow", "snowShade"}};
  return C(names.at(s));
}

// Looks up with find, so a misspelt name is not added as a new colour but ends the tool with a
// message.
Rgba Palette::operator[](const std::string& name) const {
  auto found = colours.find(name);
  if (found == colours.end()) {
    std::fprintf(stderr, "make_art: the palette has no colour \"%s\"\n", name.c_str());
    std::exit(1);
  }
  return found->second;
}

// An unreadable file ends the tool with a message, while malformed JSON or a missing entry throws
// from parse or at(). No style value has a fallback here, so a new field must be added to the file
// as well.
Palette LoadPalette(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "make_art: cannot read %s\n", path.c_str());
    std::exit(1);
  }
  const nlohmann::json j = nlohmann::json::parse(in);
  Palette p;
  for (const auto& [name, value] : j.at("colours").items()) p.colours[name] = Hex(value.get<std::string>());
  const auto& light = j.at("light");
  p.top = light.at("top"), p.lit = light.at("lit"), p.shaded = light.at("shaded");
  p.shadowOffset = {light.at("shadowOffsetPx")[0], light.at("shadowOffsetPx")[1]};
  p.shadowBlur = light.at("shadowBlurPx"), p.shadowOpacity = light.at("shadowOpacity");
  const auto& outline = j.at("outline");
  p.outlineWidth = outline.at("widthPx"), p.outlineDarken = outline.at("darken"), p.outlineOpacity = outline.at("opacity");
  p.innerEdge = outline.at("innerEdgePx"), p.innerEdgeOpacity = outline.at("innerEdgeOpacity");
  p.storey = j.at("tile").at("storeyHeightUnits");
  const auto& icons = j.at("icons");
  p.iconPx = icons.at("gridPx"), p.largeIconPx = icons.at("largeGridPx"), p.flipFrames = icons.at("flipBookFrames");
  p.flipFps = icons.at("flipBookFramesPerSecond");
  return p;
}

// The reference stays valid when SetPalette runs, because that assigns into the same static
// object. Drawing code reads it at the moment of each call, so a later change does not alter what
// is already painted.
const Palette& P() { return CurrentPalette(); }
void SetPalette(Palette palette) { CurrentPalette() = std::move(palette); }

Rgba Lit(Rgba base, Face face) {
  switch (face) {
    case Face::Top: return Shade(base, P().top);
    case Face::Left: return Shade(base, P().lit);
    case Face::Right: return Shade(base, P().shaded);
  }
  return base;
}

// Each tile along u or v adds 100 pixels of width and 50 of height, and each unit of height adds 2
// pixels. For u 2, v 1, height 60 and margin 8 the canvas is 316 by 286 and the origin lies at
// (208, 278): 200 pixels in from the left margin and right on the bottom one.
Sprite NewSprite(int u, int v, float height, int margin) {
  Sprite s;
  s.tilesU = u, s.tilesV = v;
  const int w = (u + v) * 100 + 2 * margin;
  const int h = static_cast<int>(std::ceil((u + v) * 50 + height * 2)) + 2 * margin;
  s.canvas = Canvas(w, h);
  s.iso.origin = {static_cast<float>(margin + u * 100), static_cast<float>(h - margin)};
  return s;
}

// Canvas y grows downward while the pivot is measured from the bottom, hence the subtraction. The
// 316 by 286 sprite with its origin at (208, 278) gets about (0.658, 0.028).
Vec2 PivotOf(const Sprite& s) {
  return {s.iso.origin.x / s.canvas.width(), (s.canvas.height() - s.iso.origin.y) / s.canvas.height()};
}

void Quad(Canvas& c, std::array<Vec2, 4> q, const Shader& shader, bool edge) {
  c.Fill(ToContour(q), shader);
  if (!edge) return;
  // The edge line takes its colour from the shader at the average of the corners, darkened, so it
  // suits gradients as well as flat fills. Triangles are passed as quads with one corner repeated;
  // the average still falls inside them.
  const Vec2 mid = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
  const Rgba base = shader(mid.x, mid.y);
  c.Line({q[0], q[1], q[2], q[3]}, P().innerEdge, WithAlpha(Shade(base, 0.45f), P().innerEdgeOpacity), true);
}

void Quad(Canvas& c, std::array<Vec2, 4> q, Rgba colour, bool edge) { Quad(c, q, Solid(colour), edge); }

// Corners go along the bottom at h0 first and then back along the top at h1. WallShader, Window
// and Door rely on this order to tell top from bottom; OnRight keeps it too, with u fixed instead
// of v.
std::array<Vec2, 4> OnLeft(const Iso& iso, float v, float a0, float a1, float h0, float h1) {
  return {iso(a0, v, h0), iso(a1, v, h0), iso(a1, v, h1), iso(a0, v, h1)};
}

std::array<Vec2, 4> OnRight(const Iso& iso, float u, float a0, float a1, float h0, float h1) {
  return {iso(u, a0, h0), iso(u, a1, h0), iso(u, a1, h1), iso(u, a0, h1)};
}

namespace {

// Walls darken a little towards the ground (ambient occlusion).
Shader WallShader(const std::array<Vec2, 4>& q, Rgba colour) {
  const Vec2 top = (q[2] + q[3]) * 0.5f, bottom = (q[0] + q[1]) * 0.5f;
  return Linear(top, bottom, Shade(colour, 1.03f), Shade(colour, 0.9f));
}

}  // namespace

// Paints only the faces at v1, u1 and h1, the ones turned to the viewer. Nothing sorts by depth,
// so callers must draw the farther boxes first.
void Box(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h0, float h1, Rgba colour, bool top) {
  const auto left = OnLeft(iso, v1, u0, u1, h0, h1);
  const auto right = OnRight(iso, u1, v0, v1, h0, h1);
  Quad(c, left, WallShader(left, Lit(colour, Face::Left)));
  Quad(c, right, WallShader(right, Lit(colour, Face::Right)));
  if (top) Quad(c, {iso(u0, v0, h1), iso(u1, v0, h1), iso(u1, v1, h1), iso(u0, v1, h1)}, Lit(colour, Face::Top));
}

void Window(Canvas& c, const std::array<Vec2, 4>& q, Face face, Rgba frame, bool shutters, Rgba shutter) {
  if (shutters) {
    // Each shutter is 0.42 of the window's width and lies outside it, but reaches 0.02 inwards.
    // The frame is painted afterwards and covers that overlap, so no gap shows between them.
    const float w = 0.42f;
    Quad(c, Inset(q, -w, 0.02f, 0, 1), Lit(shutter, face));
    Quad(c, Inset(q, 0.98f, 1 + w, 0, 1), Lit(shutter, face));
  }
  Quad(c, q, Lit(frame, face));
  const auto glass = Inset(q, 0.14f, 0.86f, 0.14f, 0.86f);
  const Vec2 top = (glass[2] + glass[3]) * 0.5f, bottom = (glass[0] + glass[1]) * 0.5f;
  // The glass does not go through Lit, so the shaded right-hand face is dimmed here by hand.
  const Rgba g0 = face == Face::Right ? Shade(C("glass"), 0.86f) : C("glass");
  c.Fill(ToContour(glass), Linear(top, bottom, Shade(g0, 1.1f), C("glassDark")));
  // A diagonal glint from the light.
  const auto glint = std::array<Vec2, 4>{Bilinear(glass, 0.1f, 0.55f), Bilinear(glass, 0.35f, 0.95f),
                                         Bilinear(glass, 0.55f, 0.95f), Bilinear(glass, 0.3f, 0.55f)};
  c.Fill(ToContour(glint), WithAlpha(C("white"), 0.45f));
  c.Line({Bilinear(glass, 0.5f, 0), Bilinear(glass, 0.5f, 1)}, 2.0f, Lit(frame, face));
  // Sill.
  Quad(c, Inset(q, -0.08f, 1.08f, -0.1f, 0.04f), Lit(Shade(frame, 0.92f), face));
}

void Door(Canvas& c, const std::array<Vec2, 4>& q, Face face, Rgba colour) {
  // The surround reaches 12% past the door on both sides and 8% above it but starts at t 0, so no
  // white strip appears under the door. It has to be painted before the door that covers its
  // middle.
  Quad(c, Inset(q, -0.12f, 1.12f, 0, 1.08f), Lit(C("wallWhite"), face));
  Quad(c, q, Linear((q[2] + q[3]) * 0.5f, (q[0] + q[1]) * 0.5f, Lit(Shade(colour, 1.08f), face), Lit(Shade(colour, 0.85f), face)));
  Quad(c, Inset(q, 0.18f, 0.82f, 0.55f, 0.88f), WithAlpha(Shade(C("glass"), face == Face::Right ? 0.85f : 1.0f), 0.95f));
  c.Fill(Ellipse(Bilinear(q, 0.8f, 0.45f), 2.6f, 2.6f), C("gold"));
}

void GableRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h, float rise, Rgba roof,
               Rgba wall, bool alongU, float o) {
  // The ridge runs along u when alongU is set, with the gable wall on the right-hand face, and
  // otherwise along v, with the gable on the left-hand one. Eaves reach o beyond the walls and sit
  // 3 units below h. The order far slope, gable wall, near slope, boards, ridge line matters, as
  // each covers the edges of the one before.
  const Rgba fascia = Shade(roof, 0.62f);
  if (alongU) {
    const float vm = (v0 + v1) / 2;
    const std::array<Vec2, 4> back{iso(u1 + o, v0 - o, h - 3), iso(u0 - o, v0 - o, h - 3), iso(u0 - o, vm, h + rise),
                                   iso(u1 + o, vm, h + rise)};
    Quad(c, back, Shade(roof, 0.94f));
    Quad(c, {iso(u1, v0, h), iso(u1, v1, h), iso(u1, vm, h + rise), iso(u1, vm, h + rise)}, Lit(wall, Face::Right));
    // Eave corners first, ridge corners last, as Shingles expects. The gradient from front[3] to
    // front[0] therefore runs from the ridge down to the eave.
    const std::array<Vec2, 4> front{iso(u0 - o, v1 + o, h - 3), iso(u1 + o, v1 + o, h - 3), iso(u1 + o, vm, h + rise),
                                    iso(u0 - o, vm, h + rise)};
    Quad(c, front, Linear(front[3], front[0], Shade(roof, 1.06f), Shade(roof, 0.96f)));
    Shingles(c, front, Shade(roof, 0.6f), 5);
    // Barge board on the gable end and the eave's fascia.
    Quad(c, {iso(u1 + o, v1 + o, h - 3), iso(u1 + o, v1 + o, h - 9), iso(u1 + o, vm, h + rise - 6), iso(u1 + o, vm, h + rise)},
         Shade(fascia, 0.9f));
    Quad(c, {iso(u0 - o, v1 + o, h - 3), iso(u1 + o, v1 + o, h - 3), iso(u1 + o, v1 + o, h - 8), iso(u0 - o, v1 + o, h - 8)},
         fascia);
    c.Line({iso(u0 - o, vm, h + rise), iso(u1 + o, vm, h + rise)}, 4.0f, Shade(roof, 1.18f));
  } else {
    const float um = (u0 + u1) / 2;
    const std::array<Vec2, 4> back{iso(u0 - o, v0 - o, h - 3), iso(u0 - o, v1 + o, h - 3), iso(um, v1 + o, h + rise),
                                   iso(um, v0 - o, h + rise)};
    // With the ridge along v the far slope faces the light and stays in view, so unlike the far
    // slope of the other branch it is brightened and gets shingles.
    Quad(c, back, Shade(roof, 1.1f));
    Shingles(c, back, Shade(roof, 0.6f), 5);
    Quad(c, {iso(u0, v1, h), iso(u1, v1, h), iso(um, v1, h + rise), iso(um, v1, h + rise)}, Lit(wall, Face::Left));
    const std::array<Vec2, 4> front{iso(u1 + o, v1 + o, h - 3), iso(u1 + o, v0 - o, h - 3), iso(um, v0 - o, h + rise),
                                    iso(um, v1 + o, h + rise)};
    Quad(c, front, Linear(front[3], front[0], Shade(roof, 0.84f), Shade(roof, 0.74f)));
    Shingles(c, front, Shade(roof, 0.5f), 5);
    // In this branch the gable shows both of its sloping edges, so there are two barge boards:
    // this one on the left and another after the eave's fascia on the right.
    Quad(c, {iso(u0 - o, v1 + o, h - 3), iso(u0 - o, v1 + o, h - 9), iso(um, v1 + o, h + rise - 6), iso(um, v1 + o, h + rise)},
         Shade(fascia, 1.05f));
    Quad(c, {iso(u1 + o, v1 + o, h - 3), iso(u1 + o, v0 - o, h - 3), iso(u1 + o, v0 - o, h - 8), iso(u1 + o, v1 + o, h - 8)},
         Shade(fascia, 0.8f));
    Quad(c, {iso(u1 + o, v1 + o, h - 3), iso(um, v1 + o, h + rise), iso(um, v1 + o, h + rise - 6), iso(u1 + o, v1 + o, h - 9)},
         Shade(fascia, 1.05f));
    c.Line({iso(um, v0 - o, h + rise), iso(um, v1 + o, h + rise)}, 4.0f, Shade(roof, 1.2f));
  }
}

void HipRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h, float rise, Rgba roof, float o) {
  const float du = u1 - u0, dv = v1 - v0;
  const float um = (u0 + u1) / 2, vm = (v0 + v1) / 2;
  Vec2 r0, r1;  // ridge ends
  // The ridge follows the longer side and stops half the shorter side before each end. A roof over
  // u 0 to 4 and v 0 to 2 has its ridge at v 1 from u 1 to u 3. On a square base both ends meet in
  // one point and the roof becomes a pyramid.
  if (du >= dv) {
    r0 = iso(u0 + dv / 2, vm, h + rise), r1 = iso(u1 - dv / 2, vm, h + rise);
  } else {
    r0 = iso(um, v0 + du / 2, h + rise), r1 = iso(um, v1 - du / 2, h + rise);
  }
  const Vec2 a = iso(u0 - o, v0 - o, h - 3), b = iso(u1 + o, v0 - o, h - 3), cc = iso(u1 + o, v1 + o, h - 3),
             d = iso(u0 - o, v1 + o, h - 3);
  const Rgba fascia = Shade(roof, 0.62f);
  if (du >= dv) {
    Quad(c, {a, b, r1, r0}, Shade(roof, 0.94f));          // -v, back
    Quad(c, {d, a, r0, r0}, Shade(roof, 1.12f));          // -u end, lit
    const std::array<Vec2, 4> front{d, cc, r1, r0};       // +v
    Quad(c, front, Shade(roof, 1.02f));
    Shingles(c, front, Shade(roof, 0.6f), 5);
    Quad(c, {cc, b, r1, r1}, Shade(roof, 0.78f));         // +u end, shade
  } else {
    Quad(c, {a, b, r0, r0}, Shade(roof, 0.94f));          // -v end
    // r0 stands above a and r1 above d, so the ridge corners must be given in this order or the
    // quad would cross itself.
    const std::array<Vec2, 4> back{d, a, r0, r1};         // -u side, lit
    Quad(c, back, Shade(roof, 1.12f));
    Shingles(c, back, Shade(roof, 0.6f), 5);
    Quad(c, {d, cc, r1, r1}, Shade(roof, 1.02f));         // +v end
    const std::array<Vec2, 4> front{cc, b, r0, r1};       // +u side
    Quad(c, front, Shade(roof, 0.78f));
    Shingles(c, front, Shade(roof, 0.5f), 5);
  }
  // The fascia drops 10 canvas pixels straight down, added after projection, which equals 5 height
  // units at 2 pixels a unit.
  Quad(c, {d, cc, cc + Vec2{0, 10}, d + Vec2{0, 10}}, fascia);
  Quad(c, {cc, b, b + Vec2{0, 10}, cc + Vec2{0, 10}}, Shade(fascia, 0.8f));
  c.Line({r0, r1}, 4.0f, Shade(roof, 1.2f));
}

void FlatRoof(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float h, Rgba roof, Rgba rim) {
  // Width of the parapet in tiles. The roof surface is painted over the rim box's top, inset by
  // this much on all sides, so a footprint of 0.14 or less in either direction would turn the
  // inset quad inside out.
  const float t = 0.07f;
  Box(c, iso, u0, u1, v0, v1, h, h + 6, rim);
  Quad(c, {iso(u0 + t, v0 + t, h + 6), iso(u1 - t, v0 + t, h + 6), iso(u1 - t, v1 - t, h + 6), iso(u0 + t, v1 - t, h + 6)},
       Lit(roof, Face::Top));
  // Inner faces of the parapet at the back.
  Quad(c, {iso(u0 + t, v0 + t, h + 6), iso(u1 - t, v0 + t, h + 6), iso(u1 - t, v0 + t, h + 2), iso(u0 + t, v0 + t, h + 2)},
       Shade(rim, 0.8f), false);
}

void Cylinder(Canvas& c, const Iso& iso, float u, float v, float r, float h0, float h1, Rgba colour, bool top) {
  const Vec2 b = iso(u, v, h0), t = iso(u, v, h1);
  // A ground circle becomes an ellipse twice as wide as high. At 100 by 50 pixels a tile step, its
  // half-axes are r times 100 and 50, each times the square root of two. r must be above zero, as
  // the shading divides by rx.
  const float rx = r * 141.42f, ry = r * 70.71f;
  Contour side;
  const int n = 48;
  for (int i = 0; i <= n; ++i) {
    // The minus on the cosine starts the arc at the left end: angle 0 gives b.x - rx, half of pi
    // the lowest point, and pi the right end. The two points at the top then close the side in the
    // same direction.
    const float a = kPi * i / n;  // lower half, left to right
    side.push_back({b.x - std::cos(a) * rx, b.y + std::sin(a) * ry});
  }
  side.push_back({t.x + rx, t.y});
  side.push_back({t.x - rx, t.y});
  c.Fill(Oriented(side), [=](float x, float) {
    // s is 0 at the left edge and 1 at the right. The light falls from about 1.06 to 0.72 and
    // gains up to 0.1 around s 0.28, so the side stays bright to there before it darkens.
    const float s = std::clamp((x - (b.x - rx)) / (2 * rx), 0.0f, 1.0f);
    // Lit from the left, a soft highlight a third of the way across.
    const float light = 1.06f - 0.34f * s + 0.1f * std::exp(-std::pow((s - 0.28f) / 0.12f, 2.0f));
    return Shade(colour, light);
  });
  // Takes only the first n + 1 points, the curved foot, so no line is drawn up the sides or across
  // the flat top edge.
  c.Line(std::vector<Vec2>(side.begin(), side.begin() + n + 1), P().innerEdge,
         WithAlpha(Shade(colour, 0.45f), P().innerEdgeOpacity));
  if (top) c.Fill(Ellipse(t, rx, ry), Radial(t + Vec2{-rx * 0.3f, -ry * 0.3f}, rx * 1.4f, Shade(colour, 1.14f), Shade(colour, 0.98f)));
}

void Cone(Canvas& c, const Iso& iso, float u, float v, float r, float h0, float h1, Rgba colour) {
  const Vec2 b = iso(u, v, h0), apex = iso(u, v, h1);
  const float rx = r * 141.42f, ry = r * 70.71f;
  Contour shape;
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    const float a = kPi * i / n;
    shape.push_back({b.x - std::cos(a) * rx, b.y + std::sin(a) * ry});
  }
  // Closing the lower half of the base through the apex gives the two straight sides. The upper
  // half of the base is left out, as the cone's body hides it.
  shape.push_back(apex);
  c.Fill(Oriented(shape), [=](float x, float) {
    const float s = std::clamp((x - (b.x - rx)) / (2 * rx), 0.0f, 1.0f);
    return Shade(colour, 1.1f - 0.38f * s);
  });
}

void Dome(Canvas& c, const Iso& iso, float u, float v, float r, float h0, Rgba colour) {
  const Vec2 b = iso(u, v, h0);
  const float rx = r * 141.42f, ry = r * 70.71f;
  Contour shape;
  const int n = 64;
  for (int i = 0; i <= n; ++i) {
    const float a = kPi * i / n;
    shape.push_back({b.x - std::cos(a) * rx, b.y + std::sin(a) * ry});  // lower half of the base
  }
  for (int i = 0; i <= n; ++i) {
    const float a = kPi * i / n;
    // This arc begins at the right end, where the first one stopped, and returns over the top to
    // the left, so the two make one closed outline. Its height comes from rx rather than ry,
    // because a dome is not flattened like the ground circle.
    shape.push_back({b.x + std::cos(a) * rx, b.y - std::sin(a) * rx * 0.95f});  // the dome
  }
  c.Fill(Oriented(shape), Radial(b + Vec2{-rx * 0.35f, -rx * 0.55f}, rx * 1.5f, Shade(colour, 1.25f), Shade(colour, 0.72f)));
}

void Foliage(Canvas& c, Vec2 centre, float radius, Rgba colour, std::uint32_t seed) {
  Path blob;
  blob.push_back(Ellipse(centre, radius * 0.78f, radius * 0.72f));
  // Seven lobes ring the middle ellipse, each turned by a random part of its step. They are filled
  // together as one path, so a single gradient spans the whole crown. The offsets 20, 40 and so on
  // keep each property's random indices apart; more than 20 lobes or highlights would make them
  // overlap.
  for (int i = 0; i < 7; ++i) {
    const float a = 2 * kPi * (i + Random(seed, i) * 0.5f) / 7;
    const float d = radius * (0.42f + 0.12f * Random(seed, i + 20));
    const float r = radius * (0.38f + 0.14f * Random(seed, i + 40));
    blob.push_back(Ellipse({centre.x + std::cos(a) * d, centre.y + std::sin(a) * d * 0.85f}, r, r));
  }
  const Vec2 light = centre + Vec2{-radius * 0.45f, -radius * 0.55f};
  c.Fill(blob, Radial(light, radius * 1.9f, Shade(colour, 1.25f), Shade(colour, 0.68f)));
  // Leafy highlights on the lit side.
  for (int i = 0; i < 9; ++i) {
    // Angles from pi upwards have a negative sine, and y grows downward, so the highlights land in
    // the upper part of the crown.
    const float a = kPi * (1.0f + 0.9f * Random(seed, i + 60));
    const float d = radius * (0.25f + 0.5f * Random(seed, i + 80));
    const Vec2 p{centre.x + std::cos(a) * d * 0.9f, centre.y + std::sin(a) * d * 0.8f - radius * 0.1f};
    const float r = radius * (0.12f + 0.08f * Random(seed, i + 100));
    c.Fill(Ellipse(p, r, r * 0.8f), WithAlpha(Shade(colour, 1.35f), 0.55f));
  }
}

void GroundShadow(Canvas& c, const Iso& iso, float u0, float u1, float v0, float v1, float opacity) {
  // The footprint is drawn into a mask of its own so that it can be blurred before it is tinted.
  // It is stretched by 0.12 tile towards +u, away from the light. Call this before painting what
  // stands on the ground, or the shadow falls over it.
  Mask m(c.width(), c.height());
  const Vec2 off = P().shadowOffset;
  m.Fill(Path{Oriented({iso(u0, v0) + off, iso(u1 + 0.12f, v0) + off, iso(u1 + 0.12f, v1) + off, iso(u0, v1) + off})});
  c.Paint(m.Blurred(P().shadowBlur), WithAlpha(C("shadow"), P().shadowOpacity * opacity));
}

void Finish(Canvas& c) { c.Outline(P().outlineWidth, P().outlineDarken, P().outlineOpacity); }

// ---- Registry

void Registry::Save(const std::string& file, const Canvas& canvas) {
  const std::filesystem::path path = std::filesystem::path(_dir) / file;
  // The error is left unread because a folder that could not be made shows up as a failed SavePng
  // just below. That failure clears _ok but does not stop the run, so the other pictures are still
  // written.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (!canvas.SavePng(path.string())) {
    std::fprintf(stderr, "make_art: cannot write %s\n", path.string().c_str());
    _ok = false;
  }
  // Even sizes halve exactly; an odd edge loses its last pixel in the preview only.
  _files[file] = canvas.Downscaled(2);
  // The full size is kept apart from the halved copy, since WriteManifest needs the exact height
  // and an odd one cannot be recovered from the half.
  _fileSizes[file] = {canvas.width(), canvas.height()};
  _fileOrder.push_back(file);
}

void Registry::Add(const std::string& key, const std::string& group, const Canvas& canvas, Vec2 pivot,
                   std::array<int, 4> border) {
  Entry e;
  e.key = key, e.file = key + ".png", e.w = canvas.width(), e.h = canvas.height(), e.pivot = pivot;
  e.border = border, e.group = group;
  Save(e.file, canvas);
  // The size before push_back is the index the new entry is about to get. If a key is added twice,
  // the index points to the later entry, and the manifest also ends up with the later one.
  _index[key] = _entries.size();
  _entries.push_back(e);
}

void Registry::AddSheet(const std::string& file, const std::string& group, const std::vector<std::string>& keys,
                        const std::vector<Canvas>& cells, int columns, Vec2 pivot) {
  // The first cell sets the size of all, so the cells must be equal in size. An empty list throws
  // here, and columns must be above zero.
  const int cw = cells.at(0).width(), ch = cells.at(0).height();
  // Rounds up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows. Cell 5, counted from 0, then sits
  // in column 2 of row 1.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  Canvas sheet(cw * columns, ch * rows);
  for (size_t i = 0; i < cells.size(); ++i) {
    const int x = static_cast<int>(i % columns) * cw, y = static_cast<int>(i / columns) * ch;
    sheet.Draw(cells[i], x, y);
    Entry e;
    e.key = keys.at(i), e.file = file, e.x = x, e.y = y, e.w = cw, e.h = ch, e.pivot = pivot, e.group = group;
    _index[e.key] = _entries.size();
    _entries.push_back(e);
  }
  Save(file, sheet);
}

Canvas Registry::Preview(const std::string& key) const {
  const Entry& e = Find(key);
  // The stored copy is half-size, so the rectangle is halved as well. Integer division makes this
  // exact only for even positions and sizes.
  return _files.at(e.file).Cropped(e.x / 2, e.y / 2, e.w / 2, e.h / 2);
}

bool Registry::WriteManifest() const {
  nlohmann::json pictures = nlohmann::json::object();
  for (const Entry& e : _entries) {
    // A sheet's rectangle must be flipped against the height of the whole file, not of the cell:
    // in a file 200 high, a cell at y 0 and 100 high gets a bottom edge of 100.
    const int fileHeight = _fileSizes.at(e.file).second;
    nlohmann::json j;
    j["file"] = e.file;
    // The engine's sprite rectangles are measured from the texture's bottom-left corner.
    j["rect"] = {e.x, fileHeight - e.y - e.h, e.w, e.h};
    j["pivot"] = {std::round(e.pivot.x * 10000) / 10000, std::round(e.pivot.y * 10000) / 10000};
    if (e.border != std::array<int, 4>{0, 0, 0, 0}) j["border"] = e.border;
    j["group"] = e.group;
    pictures[e.key] = j;
  }
  // Pictures that other tools draw (tools/make_pictures) keep their entries while their files exist.
  const std::filesystem::path path = std::filesystem::path(_dir) / "manifest.json";
  if (std::ifstream in(path); in) {
    // With exceptions switched off, a broken manifest gives a value that is not an object, and is
    // then treated like a missing one. The old file has to be read before the output stream below
    // opens the same path and empties it.
    const nlohmann::json previous = nlohmann::json::parse(in, nullptr, false);
    if (previous.is_object() && previous.contains("pictures") && previous["pictures"].is_object()) {
      for (const auto& [key, entry] : previous["pictures"].items()) {
        if (pictures.contains(key) || !entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) continue;
        const std::string file = entry["file"].get<std::string>();
        // An old entry whose file was written in this run is dropped, because its key is no longer
        // among the ones drawn there. An entry for another file stays only while that file exists.
        if (_fileSizes.count(file) == 0 && std::filesystem::exists(std::filesystem::path(_dir) / file)) pictures[key] = entry;
      }
    }
  }
  nlohmann::json root;
  root["about"] =
      "Every picture of the game by key, written by tools/make_art. rect: x, y, width, height in pixels from the "
      "file's bottom-left corner; pivot: normalised within the rect from its bottom-left corner; border: left, "
      "bottom, right, top nine-slice border in pixels.";
  // Matches the 2 pixels per unit of height that NewSprite uses; the two have to change together.
  root["pixelsPerUnit"] = 2;
  root["pictures"] = pictures;
  std::ofstream out(path);
  out << root.dump(1) << "\n";
  return static_cast<bool>(out);
}

}  // namespace art
