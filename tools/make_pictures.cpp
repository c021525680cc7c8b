// Draws the pictures no artist has made yet (ground tiles, a house and the building packs' shop
// pictures in one flat style) and writes them as PNGs. Deterministic, so rerunning it changes nothing unless the code changed.
//   make_pictures [OUTPUT_DIR]   (default: data/pictures)
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Channels run from 0 to 1. Colours handed to Fill by a shade are straight, while the ones stored
// inside a Canvas are premultiplied by alpha.
struct Rgba {
  float r, g, b, a;
};

// A position in picture pixels with y pointing down. Pixel (x, y) covers the square from (x, y) to
// (x + 1, y + 1), so its centre lies at +0.5.
struct Point {
  float x, y;
};

constexpr int kSamples = 4;  // per axis, for smooth edges

// Shapes are painted in call order, each over what is already there, so later Fill calls cover
// earlier ones.
class Canvas {
 public:
  // The pixels start as all zeros, which is fully transparent, so whatever no polygon covers stays
  // see-through in the PNG. The width is widened to size_t before the multiplication so the
  // product is not computed in int.
  Canvas(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

  // Paints a convex polygon; colour may vary per pixel.
  template <class Shade>
  void Fill(const std::vector<Point>& polygon, Shade shade) {
    // An empty polygon leaves these bounds inverted, so the loops below do not run and nothing is
    // painted.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Point p : polygon) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Only pixels in the bounding box are visited, clipped to the canvas, so shapes may reach past
    // the edges. The + 1 keeps the row that holds maxY: a maxY of 49.5 still visits row 49.
    for (int y = std::max(0, static_cast<int>(minY)); y < std::min(_height, static_cast<int>(maxY) + 1); ++y) {
      for (int x = std::max(0, static_cast<int>(minX)); x < std::min(_width, static_cast<int>(maxX) + 1); ++x) {
        // Coverage is counted on a 4 by 4 grid of points at 0.125, 0.375, 0.625 and 0.875 within
        // the pixel on each axis.
        int inside = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
          for (int sx = 0; sx < kSamples; ++sx) {
            if (Inside(polygon, {x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples})) ++inside;
          }
        }
        if (inside == 0) continue;
        // The shade is asked once per covered pixel with whole pixel coordinates, so a pattern
        // inside a shape is not smoothed; its outline is.
        Rgba c = shade(x, y);
        // Partial coverage becomes transparency: with 8 of the 16 points inside, an opaque colour
        // is blended at alpha 0.5.
        c.a *= static_cast<float>(inside) / (kSamples * kSamples);
        Blend(x, y, c);
      }
    }
  }

  // Returns false if the surface can't be created or the PNG can't be written. The folder must
  // already exist, which main sees to.
  bool Save(const std::string& path) const {
    // RGBA32 names the byte order R, G, B, A in memory on any machine, which is what the per-byte
    // writes below rely on.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _width, _height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    auto* out = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < _height; ++y) {
      for (int x = 0; x < _width; ++x) {
        const Rgba& c = _pixels[static_cast<size_t>(y) * _width + x];
        // Rows are stepped by the surface's pitch, not by width * 4, because SDL may pad them.
        std::uint8_t* p = out + y * surface->pitch + x * 4;
        // PNG stores straight alpha, so the premultiplied channels are divided by alpha again. An
        // empty pixel divides by 1 instead, which avoids 0 / 0.
        const float a = c.a > 0 ? c.a : 1;
        p[0] = Byte(c.r / a), p[1] = Byte(c.g / a), p[2] = Byte(c.b / a), p[3] = Byte(c.a);
      }
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    // The surface is released whether or not the write worked, after the result has been taken.
    SDL_FreeSurface(surface);
    return ok;
  }

 private:
  // The cross product's sign tells which side of an edge the point is on. A point is inside when
  // no two edges disagree, so either winding order works and a point exactly on an edge counts as
  // inside. This holds for convex polygons only; concave shapes must be split into convex pieces,
  // as the star in PackPattern is.
  static bool Inside(const std::vector<Point>& polygon, Point p) {
    bool negative = false, positive = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
      const Point a = polygon[i];
      // The modulo joins the last corner back to the first, closing the outline.
      const Point b = polygon[(i + 1) % polygon.size()];
      const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
      negative |= cross < 0;
      positive |= cross > 0;
    }
    return !(negative && positive);
  }

  // Premultiplied "over".
  void Blend(int x, int y, Rgba c) {
    // The incoming colour is straight and the stored one premultiplied, so only c is multiplied by
    // its alpha. Red at alpha 0.5 over an empty pixel stores (0.5, 0, 0, 0.5), which Save turns
    // back into full red at half alpha.
    Rgba& d = _pixels[static_cast<size_t>(y) * _width + x];
    d.r = c.r * c.a + d.r * (1 - c.a);
    d.g = c.g * c.a + d.g * (1 - c.a);
    d.b = c.b * c.a + d.b * (1 - c.a);
    d.a = c.a + d.a * (1 - c.a);
  }

  // Clamps first, since the cast is not defined for values outside the byte's range, then rounds
  // to nearest: 0.5 gives 127.5 + 0.5 = 128.
  static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

  int _width;
  int _height;
  std::vector<Rgba> _pixels;  // premultiplied
};

// A small repeatable noise in [-1, 1] per pixel.
float Noise(int x, int y, std::uint32_t seed) {
  // Hashes the position and seed with unsigned arithmetic, whose wrap-around is well defined, so
  // the same input gives the same grain on every run. Changing a constant here changes the texture
  // of every picture that uses noise.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Maps the low 16 bits onto the range: 0 gives -1 and 65535 gives 65535 / 32767.5 - 1 = 1.
  return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.0f;
}

// Builds an opaque colour from 0-255 channels, with scale as brightness. Each channel is clamped
// on its own, so 240 at scale 1.12 (268.8) stops at full.
Rgba Rgb(int r, int g, int b, float scale = 1) {
  return {std::clamp(r * scale / 255.0f, 0.0f, 1.0f), std::clamp(g * scale / 255.0f, 0.0f, 1.0f),
          std::clamp(b * scale / 255.0f, 0.0f, 1.0f), 1};
}

// A 2:1 ground tile, lit from the top-left: the lower edges darken, the upper ones lighten.
Canvas Tile(int r, int g, int b, std::uint32_t seed, float grain) {
  constexpr int kW = 100, kH = 50;
  Canvas canvas(kW, kH);
  // The corners touch the middle of each side of the 100 by 50 picture; the corners outside the
  // diamond stay transparent.
  const std::vector<Point> diamond{{50, 0}, {100, 25}, {50, 50}, {0, 25}};
  canvas.Fill(diamond, [&](int x, int y) {
    // Distance from the centre as a fraction of the half width and half height, taken at the
    // pixel's centre. The diamond's rim is where the two absolute values add up to 1.
    const float cx = (x + 0.5f - 50) / 50, cy = (y + 0.5f - 25) / 25;
    const float edge = 1 - (std::fabs(cx) + std::fabs(cy));  // 0 at the rim
    // Halving x makes each grain two pixels wide and one high, the same 2:1 shape as the tile. A
    // grain of 0.05 varies brightness between 0.95 and 1.05.
    float light = 1 + grain * Noise(x / 2, y, seed);
    // At x = 50, y = 49, cx is 0.01 and cy is 0.98, so edge is 0.01 and the pixel darkens to 0.78
    // of its light. The same distance from the rim in the upper half brightens it by 1.12.
    if (edge < 0.06f) light *= cy > 0 ? 0.78f : 1.12f;
    return Rgb(r, g, b, light);
  });
  return canvas;
}

// The wall bases fall 20 pixels over 40, matching the 2:1 slope of the ground tile, and both walls
// are 35 pixels high. The roof must come after the walls because its eaves hang over their top
// edges.
Canvas House() {
  Canvas canvas(100, 100);
  const Rgba wallLeft = Rgb(236, 222, 190), wallRight = Rgb(196, 176, 146);
  const Rgba roofLeft = Rgb(204, 78, 56), roofRight = Rgb(160, 56, 44);
  // Wraps one colour as a shade for Fill. The inner lambda holds its own copy, so it stays valid
  // after flat has returned.
  auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
  // Walls on a footprint inset in the tile; the bottom corner sits on the picture's bottom edge.
  canvas.Fill({{10, 79}, {50, 99}, {50, 64}, {10, 44}}, flat(wallLeft));
  canvas.Fill({{50, 99}, {90, 79}, {90, 44}, {50, 64}}, flat(wallRight));
  // Door on the left wall, windows on the right.
  canvas.Fill({{24, 86}, {34, 91}, {34, 73}, {24, 68}}, flat(Rgb(120, 78, 48)));
  canvas.Fill({{58, 82}, {68, 77}, {68, 68}, {58, 73}}, flat(Rgb(110, 160, 200)));
  canvas.Fill({{74, 74}, {84, 69}, {84, 60}, {74, 65}}, flat(Rgb(110, 160, 200)));
  // A pyramid roof with a little overhang; its back faces are hidden.
  const Point apex{50, 6};
  canvas.Fill({{5, 45}, {50, 68}, apex}, [&](int x, int y) {
    Rgba c = roofLeft;
    // One pixel step in six of y + x / 2 takes the darker tone, which gives evenly spaced slanted
    // lines.
    if ((y + x / 2) % 6 == 0) c = Rgb(180, 64, 48);  // tile rows
    return c;
  });
  canvas.Fill({{50, 68}, {95, 45}, apex}, [&](int x, int y) {
    Rgba c = roofRight;
    // The 100 keeps the value positive: near the apex y - x / 2 is 6 - 25 = -19, which becomes 81.
    // It also sets where the lines fall, since 100 is not a multiple of 6.
    if ((y - x / 2 + 100) % 6 == 0) c = Rgb(140, 48, 38);
    return c;
  });
  return canvas;
}

// A white hand pointing down with its fingertip at the bottom middle, outlined so it reads on grass,
// water and the interface alike.
Canvas Hand() {
  Canvas canvas(96, 96);
  const Rgba outline = Rgb(40, 44, 60), skin = Rgb(255, 255, 255), shade = Rgb(214, 220, 232);
  auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
  // Draws all three parts, pushed outwards by grow. The finger's top edge is not grown because it
  // lies hidden within the palm, which reaches down to y = 50.
  auto shape = [&](float grow, Rgba palm, Rgba finger) {
    // Palm and folded fingers above, the pointing finger below, the thumb along the left.
    canvas.Fill({{26 - grow, 8 - grow}, {74 + grow, 8 - grow}, {74 + grow, 50 + grow}, {26 - grow, 50 + grow}}, flat(palm));
    canvas.Fill({{38 - grow, 40}, {58 + grow, 40}, {58 + grow, 86}, {48, 94 + grow}, {38 - grow, 86}}, flat(finger));
    canvas.Fill({{14 - grow, 30 - grow}, {28, 26 - grow}, {30 + grow, 46 + grow}, {18 - grow, 50 + grow}}, flat(palm));
  };
  // The whole silhouette is drawn 3 pixels larger in the outline colour first, then at true size
  // on top. Outlining and filling part by part would leave outline strokes across the joins.
  shape(3, outline, outline);
  shape(0, skin, skin);
  // Knuckle lines of the folded fingers.
  for (float x : {42.0f, 58.0f}) canvas.Fill({{x - 1, 10}, {x + 1, 10}, {x + 1, 34}, {x - 1, 34}}, flat(shade));
  return canvas;
}

// The same hand pressing down: palm and finger pushed towards the tip, in a deeper shade.
Canvas HandHold() {
  Canvas canvas(96, 96);
  const Rgba outline = Rgb(40, 44, 60), skin = Rgb(236, 240, 248), shade = Rgb(196, 204, 220);
  auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
  auto shape = [&](float grow, Rgba palm, Rgba finger) {
    // The palm sits 12 to 14 pixels lower than in Hand() while the fingertip stays at (48, 94), so
    // swapping the two pictures keeps the pointed-at spot still. The finger showing below the palm
    // shrinks from 44 pixels to 32.
    canvas.Fill({{24 - grow, 22 - grow}, {76 + grow, 22 - grow}, {76 + grow, 62 + grow}, {24 - grow, 62 + grow}}, flat(palm));
    canvas.Fill({{38 - grow, 54}, {58 + grow, 54}, {58 + grow, 86}, {48, 94 + grow}, {38 - grow, 86}}, flat(finger));
    canvas.Fill({{12 - grow, 42 - grow}, {26, 38 - grow}, {28 + grow, 58 + grow}, {16 - grow, 62 + grow}}, flat(palm));
  };
  shape(3, outline, outline);
  shape(0, skin, skin);
  for (float x : {42.0f, 58.0f}) canvas.Fill({{x - 1, 24}, {x + 1, 24}, {x + 1, 46}, {x - 1, 46}}, flat(shade));
  return canvas;
}

// A disc of the hold clock, drawn as a many-sided polygon; a ring when inner is above zero.
Canvas Disc(int size, float inner, Rgba colour, Rgba outline) {
  Canvas canvas(size, size);
  auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
  // The outer radius stops one pixel short of the picture's edge so the smoothed rim isn't cut
  // off: 31 for a size of 64.
  const float c = size * 0.5f, outer = size * 0.5f - 1;
  constexpr int kSides = 96;
  auto at = [&](float radius, int i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSides;
    return Point{c + radius * std::cos(a), c + radius * std::sin(a)};
  };
  // Fills the area between two radii, one sector at a time, since a ring is not convex and Fill
  // can't take it whole. With no inner radius each sector is a triangle from the centre, otherwise
  // a four-cornered piece.
  auto band = [&](float from, float to, Rgba tone) {
    for (int i = 0; i < kSides; ++i) {
      if (from <= 0) {
        canvas.Fill({{c, c}, at(to, i), at(to, i + 1)}, flat(tone));
      } else {
        canvas.Fill({at(from, i), at(to, i), at(to, i + 1), at(from, i + 1)}, flat(tone));
      }
    }
  };
  // The outline band goes down first and the colour covers its middle. For size 64 and inner 22
  // the outline spans radii 20 to 31 and the colour 22 to 28, leaving 2 pixels of outline inside
  // and 3 outside.
  band(inner > 0 ? inner - 2 : 0, outer, outline);
  band(inner, outer - 3, colour);
  return canvas;
}

// A building pack's shop picture: its theme's ground under a sky, a house and, for the park, a big
// wheel and a tent; for the winter holidays, snow on the roofs and falling flakes.
Canvas PackScene(bool winter) {
  constexpr int kW = 300, kH = 210;
  Canvas canvas(kW, kH);
  auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
  const Rgba skyTop = winter ? Rgb(120, 160, 214) : Rgb(110, 190, 240);
  const Rgba skyBottom = winter ? Rgb(214, 230, 246) : Rgb(200, 236, 250);
  // The sky covers the whole canvas, so everything after it paints onto opaque pixels. t runs from
  // 0 at the top row to just under 1 at the bottom one, mixing the two sky colours.
  canvas.Fill({{0, 0}, {kW, 0}, {kW, kH}, {0, kH}}, [&](int, int y) {
    const float t = static_cast<float>(y) / kH;
    return Rgba{skyTop.r + (skyBottom.r - skyTop.r) * t, skyTop.g + (skyBottom.g - skyTop.g) * t,
                skyTop.b + (skyBottom.b - skyTop.b) * t, 1};
  });
  const Rgba ground = winter ? Rgb(240, 246, 252) : Rgb(112, 176, 84);
  canvas.Fill({{150, 110}, {300, 160}, {300, 210}, {0, 210}, {0, 160}}, [&](int x, int y) {
    // Rgb takes 0-255 channels, so the stored fractions are scaled back up before the noise is
    // applied. Snow is near white already: its blue of 252 at 1.04 would be 262 and is clamped.
    return Rgb(static_cast<int>(ground.r * 255), static_cast<int>(ground.g * 255), static_cast<int>(ground.b * 255),
               1 + 0.04f * Noise(x / 2, y, winter ? 7u : 8u));
  });
  if (!winter) {
    // The big wheel: a rim of spokes round a hub on two legs.
    const Point hub{92, 82};
    constexpr int kSpokes = 12;
    for (int i = 0; i < kSpokes; ++i) {
      const float a = 6.2831853f * i / kSpokes, b = 6.2831853f * (i + 1) / kSpokes;
      const Point p{hub.x + 58 * std::cos(a), hub.y + 58 * std::sin(a)};
      const Point q{hub.x + 58 * std::cos(b), hub.y + 58 * std::sin(b)};
      // Each rim piece joins two neighbouring spoke ends to the same points pulled 6% towards the
      // hub, which makes a band about 3.5 pixels thick at radius 58.
      canvas.Fill({p, q, {q.x * 0.94f + hub.x * 0.06f, q.y * 0.94f + hub.y * 0.06f},
                   {p.x * 0.94f + hub.x * 0.06f, p.y * 0.94f + hub.y * 0.06f}}, flat(Rgb(230, 70, 90)));
      canvas.Fill({{hub.x - 1.5f, hub.y}, {hub.x + 1.5f, hub.y}, {p.x + 1.5f, p.y}, {p.x - 1.5f, p.y}},
                  flat(Rgb(250, 240, 240)));
      const Rgba cabin = i % 2 == 0 ? Rgb(250, 200, 60) : Rgb(90, 170, 230);
      // Cabins hang straight down from the spoke's end instead of turning with the wheel, in
      // alternating colours.
      canvas.Fill({{p.x - 7, p.y}, {p.x + 7, p.y}, {p.x + 7, p.y + 11}, {p.x - 7, p.y + 11}}, flat(cabin));
    }
    // The legs are drawn after the loop so that they stand in front of the wheel.
    canvas.Fill({{hub.x - 3, hub.y}, {hub.x + 3, hub.y}, {hub.x + 34, 176}, {hub.x + 26, 176}}, flat(Rgb(120, 120, 140)));
    canvas.Fill({{hub.x - 3, hub.y}, {hub.x + 3, hub.y}, {hub.x - 26, 176}, {hub.x - 34, 176}}, flat(Rgb(120, 120, 140)));
    // A striped tent.
    for (int i = 0; i < 6; ++i) {
      const float x0 = 196 + i * 14.0f, x1 = x0 + 14;
      // Six stripes of 14 pixels share one peak at x = 238, the middle of the base from 196 to
      // 280.
      canvas.Fill({{238, 96}, {x1, 170}, {x0, 170}}, flat(i % 2 == 0 ? Rgb(236, 60, 70) : Rgb(252, 250, 246)));
    }
    canvas.Fill({{236, 84}, {252, 90}, {238, 96}}, flat(Rgb(250, 200, 60)));
  } else {
    // A snowed-in house with a tree beside it and flakes in the air.
    auto drawHouse = [&](float ox, float oy, float s) {
      auto at = [&](float x, float y) { return Point{ox + x * s, oy + y * s}; };
      canvas.Fill({at(10, 79), at(50, 99), at(50, 64), at(10, 44)}, flat(Rgb(222, 196, 150)));
      canvas.Fill({at(50, 99), at(90, 79), at(90, 44), at(50, 64)}, flat(Rgb(184, 154, 112)));
      canvas.Fill({at(24, 86), at(34, 91), at(34, 73), at(24, 68)}, flat(Rgb(120, 78, 48)));
      canvas.Fill({at(58, 82), at(68, 77), at(68, 68), at(58, 73)}, flat(Rgb(250, 210, 110)));
      canvas.Fill({at(74, 74), at(84, 69), at(84, 60), at(74, 65)}, flat(Rgb(250, 210, 110)));
      canvas.Fill({at(5, 45), at(50, 68), at(50, 6)}, flat(Rgb(248, 250, 255)));
      canvas.Fill({at(50, 68), at(95, 45), at(50, 6)}, flat(Rgb(214, 224, 240)));
    };
    drawHouse(40, 40, 1.3f);
    for (int tier = 0; tier < 3; ++tier) {
      // Tiers start 26 pixels apart but are 44 high, so each lower, wider one covers the foot of
      // the tier above. The tops are at 70, 96 and 122.
      const float top = 70 + tier * 26.0f, half = 22 + tier * 9.0f;
      canvas.Fill({{226, top}, {226 + half, top + 44}, {226 - half, top + 44}}, flat(Rgb(40, 120, 70)));
      // At 18 of 44 pixels down the green is about 0.41 of its half width, so a cap of 0.45
      // overhangs it slightly.
      canvas.Fill({{226, top}, {226 + half * 0.45f, top + 18}, {226 - half * 0.45f, top + 18}}, flat(Rgb(248, 250, 255)));
    }
    canvas.Fill({{221, 158}, {231, 158}, {231, 176}, {221, 176}}, flat(Rgb(110, 74, 44)));
    for (int i = 0; i < 40; ++i) {
      // Multiplying by steps that share no factor with 284 and 150 scatters the flakes without a
      // random generator, and no two share a column. Flake 4 lands at x = 8 + 292 % 284 = 16, y =
      // 6 + 164 % 150 = 20.
      const float x = 8 + static_cast<float>((i * 73) % 284), y = 6 + static_cast<float>((i * 41) % 150);
      canvas.Fill({{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}}, flat(Rgb(255, 255, 255)));
    }
  }
  return canvas;
}


// The building-pack popup's background patterns: white shapes the popup tints, on a tile that repeats
// seamlessly (each shape stays inside its tile).
Canvas PackPattern(bool winter) {
  constexpr int kSize = 128;
  Canvas canvas(kSize, kSize);
  const Rgba white{1, 1, 1, 1};
  auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
  // A shape at each of two places, so the pattern reads as a scatter, not a grid.
  const Point places[] = {{32, 34}, {96, 94}};
  for (int n = 0; n < 2; ++n) {
    const Point c = places[n];
    const float r = n == 0 ? 22 : 15;
    if (winter) {
      // A snowflake: three bars through the centre, each with a pair of twigs.
      for (int k = 0; k < 3; ++k) {
        // Bars at 0, 60 and 120 degrees each run through the centre, so three of them make six
        // arms. (ca, sa) points along the bar and (-sa, ca) across it; with r = 22 a bar is 44
        // long and about 4 wide.
        const float a = 3.14159265f * k / 3, ca = std::cos(a), sa = std::sin(a);
        const float w = r * 0.09f;
        canvas.Fill({{c.x - r * ca - w * sa, c.y - r * sa + w * ca}, {c.x + r * ca - w * sa, c.y + r * sa + w * ca},
                     {c.x + r * ca + w * sa, c.y + r * sa - w * ca}, {c.x - r * ca + w * sa, c.y - r * sa - w * ca}},
                    flat(white));
        for (int side = -1; side <= 1; side += 2) {
          // Twigs sprout at 0.6 of the way out on both ends of the bar, side choosing the end.
          const Point t{c.x + side * r * 0.6f * ca, c.y + side * r * 0.6f * sa};
          for (int twig = -1; twig <= 1; twig += 2) {
            // The twig leans 0.8 radians to either side of the arm. Multiplying by side turns it
            // round on the opposite arm, so twigs there point outwards too.
            const float b = a + twig * 0.8f, cb = std::cos(b) * side, sb = std::sin(b) * side;
            canvas.Fill({{t.x - w * sb, t.y + w * cb}, {t.x + r * 0.3f * cb - w * sb, t.y + r * 0.3f * sb + w * cb},
                         {t.x + r * 0.3f * cb + w * sb, t.y + r * 0.3f * sb - w * cb}, {t.x + w * sb, t.y - w * cb}},
                        flat(white));
          }
        }
      }
    } else {
      // A five-pointed star.
      for (int k = 0; k < 5; ++k) {
        // The first point faces straight up, as y grows downwards, and the rest follow 72 degrees
        // apart.
        const float a = -1.5707963f + 6.2831853f * k / 5;
        const float left = a - 6.2831853f / 10, right = a + 6.2831853f / 10;
        // Each point is a kite from the centre through the notches 36 degrees to either side. A
        // whole star is concave and would fail the test in Inside, but each kite is convex.
        canvas.Fill({c, {c.x + r * 0.42f * std::cos(left), c.y + r * 0.42f * std::sin(left)},
                     {c.x + r * std::cos(a), c.y + r * std::sin(a)},
                     {c.x + r * 0.42f * std::cos(right), c.y + r * 0.42f * std::sin(right)}},
                    flat(white));
      }
    }
  }
  return canvas;
}

// The sample cross-promotion pictures of the maker's other games: a scene per game, drawn to fit
// the kind's frame (full screen, list banner or icon), y down.
enum class PromoGame { Harbour, Orchard, Lighthouse };

// Sizes are fractions of the frame, mostly of its height, so one scene serves a wide banner and a
// square icon. Layers go from back to front: sky, land or sea, then the objects.
Canvas PromoScene(PromoGame game, int width, int height) {
  Canvas canvas(width, height);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  auto flat = [](Rgba c) { return [c](int, int) { return c; }; };
  const bool night = game == PromoGame::Lighthouse;
  const Rgba top = night ? Rgb(30, 40, 90) : game == PromoGame::Orchard ? Rgb(250, 200, 120) : Rgb(100, 180, 240);
  const Rgba bottom = night ? Rgb(90, 80, 150) : game == PromoGame::Orchard ? Rgb(255, 236, 190) : Rgb(210, 238, 252);
  canvas.Fill({{0, 0}, {w, 0}, {w, h}, {0, h}}, [&](int, int y) {
    const float t = static_cast<float>(y) / h;
    return Rgba{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1};
  });
  const float horizon = h * 0.62f;
  if (game == PromoGame::Orchard) {
    // Rolling hills with rows of apple trees.
    canvas.Fill({{0, horizon}, {w, horizon - h * 0.08f}, {w, h}, {0, h}}, [&](int x, int y) {
      return Rgb(118, 180, 80, 1 + 0.05f * Noise(x / 3, y / 3, 11u));
    });
    // One tree per 90 pixels of width but at least three: 8 at 750, 6 at 600 and 3 at 160.
    const int trees = std::max(3, width / 90);
    for (int i = 0; i < trees; ++i) {
      // Trees stand in the middle of equal columns. At 750 by 500 the crowns have a radius of 55
      // and centres about 94 apart, so neighbours overlap and the one further right is in front.
      const float cx = w * (i + 0.5f) / trees, base = horizon + h * 0.18f, r = h * 0.11f;
      canvas.Fill({{cx - r * 0.12f, base}, {cx + r * 0.12f, base}, {cx + r * 0.12f, base - r * 1.2f}, {cx - r * 0.12f, base - r * 1.2f}},
                  flat(Rgb(110, 74, 44)));
      std::vector<Point> crown;
      for (int k = 0; k < 16; ++k) {
        const float a = 6.2831853f * k / 16;
        // The crown's centre is 1.6 r above the base, so its lower edge at 0.6 r hides the top of
        // the trunk, which reaches 1.2 r.
        crown.push_back({cx + r * std::cos(a), base - r * 1.6f + r * std::sin(a)});
      }
      canvas.Fill(crown, flat(Rgb(52, 130, 60)));
      for (int k = 0; k < 4; ++k) {
        // Different steps for the two angles make the apples look scattered. Each offset is at
        // most half the radius per axis, which keeps them within the crown.
        const float ax = cx + r * 0.5f * std::cos(1.7f * k + 0.4f), ay = base - r * 1.6f + r * 0.5f * std::sin(2.3f * k);
        const float ar = r * 0.16f;
        canvas.Fill({{ax - ar, ay}, {ax, ay - ar}, {ax + ar, ay}, {ax, ay + ar}}, flat(Rgb(226, 50, 50)));
      }
    }
  } else {
    // The sea, with a boat in the harbour or a lighthouse on its rock.
    canvas.Fill({{0, horizon}, {w, horizon}, {w, h}, {0, h}}, [&](int x, int y) {
      const Rgba sea = night ? Rgb(30, 60, 110) : Rgb(40, 120, 190);
      // Dividing x by 6 and y by 2 stretches the noise into flat streaks that read as ripples.
      return Rgb(static_cast<int>(sea.r * 255), static_cast<int>(sea.g * 255), static_cast<int>(sea.b * 255),
                 1 + 0.08f * Noise(x / 6, y / 2, 5u));
    });
    if (game == PromoGame::Harbour) {
      // The hull is half the frame's width unless that is too long for the height: 375 at 750 by
      // 500, but capped at 240 on the 600 by 200 banner.
      const float cx = w * 0.45f, base = horizon + h * 0.14f, len = std::min(w * 0.5f, h * 1.2f);
      canvas.Fill({{cx - len / 2, base - h * 0.08f}, {cx + len / 2, base - h * 0.08f}, {cx + len * 0.4f, base}, {cx - len * 0.4f, base}},
                  flat(Rgb(170, 70, 50)));
      canvas.Fill({{cx - h * 0.01f, base - h * 0.08f}, {cx + h * 0.01f, base - h * 0.08f}, {cx + h * 0.01f, base - h * 0.5f}, {cx - h * 0.01f, base - h * 0.5f}},
                  flat(Rgb(90, 60, 40)));
      canvas.Fill({{cx + h * 0.02f, base - h * 0.48f}, {cx + h * 0.02f, base - h * 0.12f}, {cx + len * 0.35f, base - h * 0.12f}},
                  flat(Rgb(250, 248, 240)));
      canvas.Fill({{w * 0.8f, horizon}, {w, horizon - h * 0.1f}, {w, horizon}}, flat(Rgb(120, 110, 100)));
    } else {
      const float cx = w * 0.7f, base = horizon + h * 0.05f, tw = h * 0.09f;
      canvas.Fill({{cx - tw * 2.5f, base + h * 0.06f}, {cx - tw * 1.5f, base - h * 0.04f}, {cx + tw * 1.5f, base - h * 0.04f}, {cx + tw * 2.5f, base + h * 0.06f}},
                  flat(Rgb(80, 70, 70)));
      for (int band = 0; band < 4; ++band) {
        // Each band starts where the one below ended, in height and in half width, so the tower
        // tapers without steps, from tw at the foot to 0.68 tw at the top.
        const float y0 = base - h * 0.04f - band * h * 0.1f, y1 = y0 - h * 0.1f;
        const float s0 = tw * (1 - band * 0.08f), s1 = tw * (1 - (band + 1) * 0.08f);
        canvas.Fill({{cx - s0, y0}, {cx + s0, y0}, {cx + s1, y1}, {cx - s1, y1}},
                    flat(band % 2 == 0 ? Rgb(240, 240, 236) : Rgb(210, 50, 50)));
      }
      // The four bands end 0.44 h above base, and the lamp room's floor is at lampY + 0.05 h, so
      // this offset rests it exactly on the tower. Changing the number or height of the bands
      // means changing 0.44 too.
      const float lampY = base - h * 0.44f - h * 0.05f;
      // The beam is the one translucent shape in this scene, so it has to follow the sky it tints,
      // and the lamp room is drawn over its narrow end.
      canvas.Fill({{cx, lampY}, {w, lampY - h * 0.12f}, {w, lampY + h * 0.12f}}, flat(Rgba{1, 0.95f, 0.6f, 0.35f}));
      canvas.Fill({{cx - tw * 0.6f, lampY + h * 0.05f}, {cx + tw * 0.6f, lampY + h * 0.05f}, {cx + tw * 0.6f, lampY - h * 0.03f}, {cx - tw * 0.6f, lampY - h * 0.03f}},
                  flat(Rgb(255, 230, 120)));
      for (int i = 0; i < 30; ++i) {
        // The stars keep to the top 80% of the sky. The lower bound of 1 prevents a modulo by zero
        // in a tiny frame.
        const float x = static_cast<float>((i * 97) % std::max(1, width)), y = static_cast<float>((i * 53) % std::max(1, static_cast<int>(horizon * 0.8f)));
        // At least one pixel, so that stars don't fade out in small pictures.
        const float r = std::max(1.0f, h * 0.006f);
        canvas.Fill({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}, flat(Rgb(255, 255, 230)));
      }
    }
  }
  return canvas;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path out = argc > 1 ? argv[1] : "data/pictures";
  std::error_code error;
  // The error is not checked here or in the loop; a folder that could not be made shows up when
  // Save fails.
  std::filesystem::create_directories(out, error);
  struct Picture {
    const char* file;
    Canvas canvas;
  };
  // All pictures are drawn in memory while this array is built, before the first is written. File
  // names are relative to the output folder and may contain subfolders.
  const Picture pictures[] = {
      {"tile_grass.png", Tile(112, 176, 84, 1, 0.05f)},
      {"tile_water.png", Tile(70, 146, 206, 2, 0.03f)},
      {"house.png", House()},
      {"tutorials/hand.png", Hand()},
      {"tutorials/hand_hold.png", HandHold()},
      {"tutorials/hold_clock_background.png", Disc(64, 0, Rgba{0.16f, 0.18f, 0.24f, 0.6f}, Rgba{0.16f, 0.18f, 0.24f, 0.6f})},
      {"tutorials/hold_clock_fill.png", Disc(64, 0, Rgb(255, 255, 255), Rgb(255, 255, 255))},
      {"tutorials/hold_clock_ring.png", Disc(64, 22, Rgb(255, 255, 255), Rgb(40, 44, 60))},
      {"building_packs/WinterHolidayPack.png", PackScene(true)},
      {"building_packs/AmusementParkPack.png", PackScene(false)},
      {"building_packs/WinterHolidayPattern.png", PackPattern(true)},
      {"building_packs/AmusementParkPattern.png", PackPattern(false)},
      {"crosspromo/harbourtales_interstitial.png", PromoScene(PromoGame::Harbour, 750, 500)},
      {"crosspromo/orchardvalley_interstitial.png", PromoScene(PromoGame::Orchard, 750, 500)},
      {"crosspromo/harbourtales_banner.png", PromoScene(PromoGame::Harbour, 600, 200)},
      {"crosspromo/orchardvalley_banner.png", PromoScene(PromoGame::Orchard, 600, 200)},
      {"crosspromo/lighthouse_banner.png", PromoScene(PromoGame::Lighthouse, 600, 200)},
      {"crosspromo/harbourtales_icon.png", PromoScene(PromoGame::Harbour, 160, 160)},
      {"crosspromo/orchardvalley_icon.png", PromoScene(PromoGame::Orchard, 160, 160)},
  };
  for (const Picture& picture : pictures) {
    // Makes the picture's own subfolder, since Save does not; a folder that already exists is no
    // error.
    std::filesystem::create_directories((out / picture.file).parent_path(), error);
    const std::string path = (out / picture.file).string();
    if (!picture.canvas.Save(path)) {
      std::fprintf(stderr, "make_pictures: cannot write %s: %s\n", path.c_str(), IMG_GetError());
      // Stops at the first failure with a non-zero exit code, leaving the pictures already written
      // in place.
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}
