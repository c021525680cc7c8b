// The cinematic pictures: the bars of an island's introduction (drawn white, tinted by their banner
// style), the cloud that covers the screen while the game switches islands, and the two airplanes
// of each livery that fly across it.
#include <cmath>

#include "tools/make_art/art.h"

namespace art {

namespace {

// Opaque along the screen's edge, fading towards the picture it frames.
Canvas Bar(bool top) {
  const int w = 64, h = 96;
  Canvas c(w, h);
  const float solid = 70;
  for (int y = 0; y < h; ++y) {
    const float fromEdge = static_cast<float>(top ? y : h - 1 - y) + 0.5f;
    const float t = std::clamp((fromEdge - solid) / (h - solid), 0.0f, 1.0f);
    const float alpha = 1 - t * t * (3 - 2 * t);
    for (int x = 0; x < w; ++x) c.px(x, y) = WithAlpha(C("white"), alpha);
  }
  return c;
}

// A round cloud with a scalloped rim, lit from the upper left. It is shown many times its size, so it
// is drawn small: soft shapes stay smooth when stretched, and the software renderer's textured
// triangles stay within its fixed-point range at full-screen sizes.
Canvas Cover() {
  const float k = 0.5f;
  const int size = 256;
  const Vec2 centre{size / 2.0f, size / 2.0f};
  Canvas c(size, size);
  Path cloud{Ellipse(centre, 196 * k, 196 * k)};
  const int puffs = 16;
  for (int i = 0; i < puffs; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / puffs;
    const float r = (52 + 10 * Random(41, i)) * k;
    cloud.push_back(Ellipse({centre.x + std::cos(a) * 196 * k, centre.y + std::sin(a) * 196 * k}, r, r));
  }
  const Rgba light = Shade(C("snow"), 1.02f);
  const Rgba shade = C("snowShade");
  c.Fill(cloud, Radial({centre.x - 90 * k, centre.y - 110 * k}, 420 * k, light, shade));
  // Soft inner puffs give the mass some depth without any hard line.
  for (int i = 0; i < 9; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 9 + 0.3f;
    const Vec2 at{centre.x + std::cos(a) * 120 * k, centre.y + std::sin(a) * 120 * k};
    c.Fill(Path{Ellipse(at, 70 * k, 62 * k)},
           Radial({at.x - 20 * k, at.y - 24 * k}, 90 * k, WithAlpha(C("white"), 0.55f), WithAlpha(C("white"), 0)));
  }
  return c;
}

Contour Rotated(const Contour& contour, Vec2 pivot, float angle) {
  Contour out;
  const float s = std::sin(angle), k = std::cos(angle);
  for (const Vec2& p : contour) {
    const Vec2 d = p - pivot;
    out.push_back({pivot.x + d.x * k - d.y * s, pivot.y + d.x * s + d.y * k});
  }
  return out;
}

struct Livery {
  Rgba body, trim, wing;
};

// A small propeller plane flying to the right, its nose raised by `angle` (radians, screen up).
Canvas Plane(const Livery& l, float angle) {
  const int w = 256, h = 192;
  Canvas c(w, h);
  const Vec2 pivot{128, 96};
  const float a = -angle;  // the canvas's y grows downwards
  auto fill = [&](const Contour& shape, const Shader& shader) { c.Fill(Path{Rotated(shape, pivot, a)}, shader); };
  // Far wing, tail, body, near wing, windows, propeller: back to front.
  fill(Polygon({{118, 92}, {150, 92}, {128, 62}, {112, 62}}), Solid(Shade(l.wing, 0.8f)));
  fill(Polygon({{44, 96}, {66, 96}, {58, 60}, {44, 58}}), Solid(l.trim));
  fill(Polygon({{40, 96}, {72, 100}, {44, 108}}), Solid(Shade(l.trim, 0.85f)));
  fill(RoundRect(40, 82, 160, 30, 15), Linear({0, 82}, {0, 112}, Shade(l.body, 1.1f), Shade(l.body, 0.8f)));
  fill(Ellipse({196, 97}, 16, 15), Solid(Shade(l.body, 0.95f)));
  fill(RoundRect(60, 100, 130, 6, 3), Solid(l.trim));
  for (int i = 0; i < 5; ++i) fill(Ellipse({92 + i * 18.0f, 91}, 5, 5), Solid(C("glass")));
  fill(Polygon({{112, 100}, {152, 100}, {132, 140}, {114, 140}}), Linear({0, 100}, {0, 140}, l.wing, Shade(l.wing, 0.85f)));
  fill(Ellipse({212, 97}, 5, 5), Solid(C("metalDark")));
  fill(Ellipse({214, 97}, 3, 24), Solid(WithAlpha(C("metal"), 0.7f)));
  c.Outline(P().outlineWidth, P().outlineDarken, P().outlineOpacity);
  return c;
}

}  // namespace

void MakeCinematic(Registry& r) {
  r.Add("ui/cinematic/bar_top", "cinematic", Bar(true), {0.5f, 0.5f});
  r.Add("ui/cinematic/bar_bottom", "cinematic", Bar(false), {0.5f, 0.5f});
  r.Add("ui/cinematic/cover", "cinematic", Cover(), {0.5f, 0.5f});
  const std::pair<const char*, Livery> liveries[] = {
      {"event", {C("uiOrange"), C("uiRed"), C("uiGold")}},
      {"visiting", {C("white"), C("uiSkyDark"), C("uiSky")}},
  };
  for (const auto& [name, livery] : liveries) {
    const std::string key = std::string("ui/cinematic/plane_") + name;
    r.Add(key + "_TopRight", "cinematic", Plane(livery, 0.28f), {0.5f, 0.5f});
    r.Add(key + "_BottomLeft", "cinematic", Plane(livery, -0.28f).Flipped(), {0.5f, 0.5f});
  }
}

}  // namespace art
