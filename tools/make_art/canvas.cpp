/*
 * Draws antialiased vector shapes into float RGBA pictures and converts them to and from PNG.
 * Shape builders return contours, which the scanline rasteriser turns into per-pixel coverage; a
 * shader supplies a colour for each covered pixel and a compositing method mixes it in. Masks hold
 * a single coverage channel for blurring, growing or shifting, and come back to a canvas through
 * painting or clipping. Canvas pixels hold premultiplied colour, while shaders and the colour
 * helpers work with straight colour, so each compositing method depends on which kind it receives.
 */
#include "tools/make_art/canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSubRows = 8;  // sub-scanlines per pixel row; horizontal coverage is exact

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A contour side stored with y0 above y1. The dir field keeps the direction it had before that
// swap, +1 for downwards and -1 for upwards, which the winding count needs.
struct Edge {
  float x0, y0, x1, y1;
  int dir;
};

}  // namespace

// Accepts the digits with or without a leading '#'. For example "#ff8000" gives 1, 128/255 and 0.
// Text that does not parse as hexadecimal leaves value at 0, which is black. The alpha comes from
// the argument, not from the string.
Rgba Hex(const std::string& hex, float alpha) {
  unsigned value = 0;
  std::sscanf(hex.c_str() + (hex[0] == '#' ? 1 : 0), "%x", &value);
  return {((value >> 16) & 255) / 255.0f, ((value >> 8) & 255) / 255.0f, (value & 255) / 255.0f, alpha};
}

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A factor of 1 or more moves the colour towards white by the excess, so 1.25 goes a quarter of
// the way and 2 reaches white. Below 1 it darkens: white at 0.5 becomes 0.46, 0.45, 0.52. Alpha is
// kept in both cases.
Rgba Shade(Rgba c, float factor) {
  if (factor >= 1) return Mix(c, {1, 1, 1, c.a}, Clamp01(factor - 1));
  // Darkening leans a little towards violet so shadows stay friendly instead of grey.
  const Rgba dark{c.r * factor * 0.92f, c.g * factor * 0.9f, std::min(1.0f, c.b * factor * 1.0f + 0.04f * (1 - factor)),
                  c.a};
  return dark;
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

// Repeatable pseudo-random value for a lattice point, from -1 to 1 inclusive. The arithmetic is
// unsigned so that overflow wraps, which is well defined, and negative coordinates work too.
float Hash(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xFFFF) / 32767.5f - 1.0f;
}

// Blends the hashes of the four surrounding lattice points, so the result stays within -1 to 1.
// floor, rather than a plain cast, keeps the cells the same size on both sides of zero.
float ValueNoise(float x, float y, std::uint32_t seed) {
  const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
  float fx = x - xi, fy = y - yi;
  // Smoothstep weighting has zero slope at 0 and 1, which hides the creases that plain linear
  // blending would show along cell borders.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const float a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed);
  const float c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Sums octaves of halving strength and divides by the total strength, so the range does not grow
// with the octave count. Needs at least one octave, since norm would otherwise be 0.
float Fbm(float x, float y, std::uint32_t seed, int octaves) {
  float sum = 0, amplitude = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave gets its own seed. Together with a frequency step slightly off 2, this keeps the
    // lattices of successive octaves from lining up and repeating a pattern.
    sum += ValueNoise(x, y, seed + i * 101) * amplitude;
    norm += amplitude;
    x *= 2.03f, y *= 2.03f, amplitude *= 0.5f;
  }
  return sum / norm;
}

// Maps the hash from -1..1 to 0..0.99999. Staying below 1 means that multiplying by a count and
// truncating gives a valid index for small counts.
float Random(std::uint32_t seed, int n) { return (Hash(n, static_cast<int>(seed * 7 + 3), seed) + 1) * 0.5f * 0.99999f; }

Contour Polygon(std::initializer_list<Vec2> points) { return Oriented(Contour(points)); }

// With no segment count given, the count follows the size: radii of 50 and 50 give 120 segments,
// and radii of 5 and 5 are raised from 12 to the minimum of 16.
Contour Ellipse(Vec2 c, float rx, float ry, int segments) {
  if (segments <= 0) segments = std::clamp(static_cast<int>((rx + ry) * 1.2f), 16, 256);
  Contour out;
  out.reserve(segments);
  for (int i = 0; i < segments; ++i) {
    const float t = 2 * kPi * i / segments;
    out.push_back({c.x + std::cos(t) * rx, c.y - std::sin(t) * ry});
  }
  return Oriented(out);
}

Contour RoundRect(float x, float y, float w, float h, float r) {
  // Limiting the radius to half of each side keeps opposite corner arcs from crossing; a large
  // radius therefore gives a pill shape.
  r = std::min({r, w / 2, h / 2});
  Contour out;
  const int n = std::clamp(static_cast<int>(r), 4, 24);
  auto arc = [&](float cx, float cy, float from) {
    for (int i = 0; i <= n; ++i) {
      const float t = from + kPi / 2 * i / n;
      out.push_back({cx + std::cos(t) * r, cy - std::sin(t) * r});
    }
  };
  // The arcs run top right, top left, bottom left, bottom right, each ending where the next
  // straight side begins. The sides need no points of their own, because consecutive arc ends are
  // joined as contour edges.
  arc(x + w - r, y + r, 0);
  arc(x + r, y + r, kPi / 2);
  arc(x + r, y + h - r, kPi);
  arc(x + w - r, y + h - r, kPi * 1.5f);
  return Oriented(out);
}

// Alternates outer and inner radius over twice the number of points. Subtracting a quarter turn
// puts the first tip straight up when rotation is 0, as y grows downwards. Five points give ten
// vertices 36 degrees apart.
Contour Star(Vec2 c, float outer, float inner, int points, float rotation) {
  Contour out;
  for (int i = 0; i < points * 2; ++i) {
    const float t = rotation + kPi * i / points - kPi / 2;
    const float r = i % 2 == 0 ? outer : inner;
    out.push_back({c.x + std::cos(t) * r, c.y + std::sin(t) * r});
  }
  return Oriented(out);
}

// Samples a Bezier curve at segments + 1 points, including both ends. Unlike the closed shape
// builders it does not orient the result, because reversing would swap the start and end of a
// curve used as a line or joined to other pieces. segments must be above 0.
Contour Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments) {
  Contour out;
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / segments, u = 1 - t;
    out.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
  }
  return out;
}

// The sum is twice the signed area, and a negative one means the points run the other way round. A
// common direction matters because fills use the non-zero rule: overlapping contours with equal
// direction merge, while opposite ones cancel and leave a hole.
Contour Oriented(Contour c) {
  float area = 0;
  for (size_t i = 0; i < c.size(); ++i) {
    const Vec2 a = c[i], b = c[(i + 1) % c.size()];
    area += a.x * b.y - b.x * a.y;
  }
  if (area < 0) std::reverse(c.begin(), c.end());
  return c;
}

Contour Transformed(const Contour& c, float scale, Vec2 offset) {
  Contour out;
  for (Vec2 p : c) out.push_back(p * scale + offset);
  return out;
}

// Builds one rectangle per segment plus a disc at each point, which gives round joins and round
// ends. The pieces overlap on purpose, and all share one direction so that they merge when filled
// together. A single point yields a dot.
Path Stroke(const std::vector<Vec2>& line, float width, bool closed) {
  Path out;
  const float r = width / 2;
  const size_t n = line.size();
  // Must come before the segment count, because n - 1 would wrap around to a huge unsigned value
  // for an empty line.
  if (n == 0) return out;
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Vec2 a = line[i], b = line[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    // Coinciding points have no direction to take a normal from, and dividing by their length
    // would blow up. The disc at each point still covers the spot.
    if (len < 1e-4f) continue;
    const Vec2 nrm{-dy / len * r, dx / len * r};
    out.push_back(Oriented({a + nrm, b + nrm, b - nrm, a - nrm}));
  }
  const int joinSegments = std::clamp(static_cast<int>(r * 3), 8, 48);
  for (size_t i = 0; i < n; ++i) out.push_back(Ellipse(line[i], r, r, joinSegments));
  return out;
}

Bounds BoundsOf(const Path& path) {
  Bounds b;
  for (const Contour& c : path) {
    for (Vec2 p : c) {
      b.x0 = std::min(b.x0, p.x), b.y0 = std::min(b.y0, p.y);
      b.x1 = std::max(b.x1, p.x), b.y1 = std::max(b.y1, p.y);
    }
  }
  return b;
}

// Scanline coverage: per sub-scanline the non-zero spans, with exact horizontal coverage, summed
// into one row; visit(x, y, coverage) is called for every touched pixel.
template <class Visit>
void Canvas::Coverage(const Path& path, Visit visit) const {
  std::vector<Edge> edges;
  for (const Contour& c : path) {
    for (size_t i = 0; i < c.size(); ++i) {
      const Vec2 a = c[i], b = c[(i + 1) % c.size()];
      // Horizontal sides add no crossing to a sub-scanline, and their zero height would cause a
      // division by zero in the interpolation below.
      if (a.y == b.y) continue;
      edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
    }
  }
  if (edges.empty()) return;
  const Bounds bounds = BoundsOf(path);
  // Clipping the box to the canvas guarantees that visit receives valid pixel coordinates, so
  // callers can index without checks of their own.
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.y0)));
  const int y1 = std::min(_h - 1, static_cast<int>(std::ceil(bounds.y1)));
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.x0)));
  const int x1 = std::min(_w - 1, static_cast<int>(std::ceil(bounds.x1)));
  if (x0 > x1 || y0 > y1) return;
  std::vector<float> row(static_cast<size_t>(x1 - x0 + 2));
  std::vector<std::pair<float, int>> crossings;
  for (int y = y0; y <= y1; ++y) {
    std::fill(row.begin(), row.end(), 0.0f);
    bool any = false;
    for (int s = 0; s < kSubRows; ++s) {
      // Samples at the middle of each sub-row: with 8 sub-rows, the first one in pixel row 10 lies
      // at 10.0625.
      const float sy = y + (s + 0.5f) / kSubRows;
      crossings.clear();
      for (const Edge& e : edges) {
        // The range includes the top end and excludes the bottom end, so a vertex shared by two
        // stacked edges counts once. Counting it twice would upset the winding for the rest of the
        // line.
        if (sy < e.y0 || sy >= e.y1) continue;
        crossings.push_back({e.x0 + (sy - e.y0) / (e.y1 - e.y0) * (e.x1 - e.x0), e.dir});
      }
      if (crossings.size() < 2) continue;
      std::sort(crossings.begin(), crossings.end(), [](auto& a, auto& b) { return a.first < b.first; });
      int winding = 0;
      for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        // Space between two crossings is inside while the winding is not 0. Two overlapping shapes
        // of equal direction count 1, 2, 1, 0 and fill as one; an opposite contour inside another
        // counts 1, 0, 1, 0 and leaves a gap.
        winding += crossings[i].second;
        if (winding == 0) continue;
        float xa = std::max(crossings[i].first, static_cast<float>(x0));
        float xb = std::min(crossings[i + 1].first, static_cast<float>(x1 + 1));
        if (xb <= xa) continue;
        any = true;
        // Truncation equals floor here because both ends are clipped to x0, which is at least 0. A
        // span from 2.25 to 4.5 adds 0.75 of a sub-row to pixel 2, a whole one to pixel 3 and 0.5
        // to pixel 4.
        const int ia = static_cast<int>(xa), ib = static_cast<int>(xb);
        const float w = 1.0f / kSubRows;
        if (ia == ib) {
          row[ia - x0] += (xb - xa) * w;
        } else {
          row[ia - x0] += (ia + 1 - xa) * w;
          for (int x = ia + 1; x < ib; ++x) row[x - x0] += w;
          // A span clipped at the right border ends exactly on x1 + 1, where no pixel remains to
          // receive coverage.
          if (ib <= x1) row[ib - x0] += (xb - ib) * w;
        }
      }
    }
    if (!any) continue;
    for (int x = x0; x <= x1; ++x) {
      const float c = std::min(1.0f, row[x - x0]);
      if (c > 1e-4f) visit(x, y, c);
    }
  }
}

// Merges by maximum, so filling an area again does not push it above full coverage, and earlier
// content stays.
void Mask::Fill(const Path& path) {
  Canvas probe(_w, _h);
  // Reuse the canvas rasteriser through a throwaway canvas of the same size: the coverage is
  // read back as alpha. Simple, and masks are few per picture.
  probe.Fill(path, Solid({1, 1, 1, 1}));
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) at(x, y) = std::max(at(x, y), probe.px(x, y).a);
  }
}

namespace {

// Blurs rows into tmp and then columns back into data, using a running sum so the cost does not
// depend on the radius. Samples beyond the border count as 0 while the divisor stays fixed, so
// values fade near the edges. With radius 1 a row of 0, 3, 0 becomes 1, 1, 1.
void BoxBlur(std::vector<float>& data, int w, int h, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(data.size());
  const float norm = 1.0f / (2 * radius + 1);
  for (int y = 0; y < h; ++y) {
    float sum = 0;
    for (int x = -radius; x <= radius; ++x) {
      if (x >= 0 && x < w) sum += data[static_cast<size_t>(y) * w + x];
    }
    for (int x = 0; x < w; ++x) {
      tmp[static_cast<size_t>(y) * w + x] = sum * norm;
      // Slides the window one step after storing: the sample entering on the right is added and
      // the one leaving on the left is taken off, each only if it lies inside the row.
      const int add = x + radius + 1, remove = x - radius;
      if (add < w) sum += data[static_cast<size_t>(y) * w + add];
      if (remove >= 0) sum -= data[static_cast<size_t>(y) * w + remove];
    }
  }
  for (int x = 0; x < w; ++x) {
    float sum = 0;
    for (int y = 0; y <= radius && y < h; ++y) sum += tmp[static_cast<size_t>(y) * w + x];
    for (int y = 0; y < h; ++y) {
      data[static_cast<size_t>(y) * w + x] = sum * norm;
      const int add = y + radius + 1, remove = y - radius;
      if (add < h) sum += tmp[static_cast<size_t>(add) * w + x];
      if (remove >= 0) sum -= tmp[static_cast<size_t>(remove) * w + x];
    }
  }
}

}  // namespace

Mask Mask::Blurred(float radius) const {
  Mask out = *this;
  // Three box passes approximate a Gaussian.
  const int r = std::max(1, static_cast<int>(std::round(radius / 1.7f)));
  for (int i = 0; i < 3; ++i) BoxBlur(out._a, _w, _h, r);
  return out;
}

// Each pixel takes the strongest weighted value within a disc around it. The disc is prepared once
// as offsets and weights; the cost is still pixels times disc area, so large radii are slow.
Mask Mask::Dilated(float radius) const {
  Mask out(_w, _h);
  const int r = static_cast<int>(std::ceil(radius));
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -r; dy <= r; ++dy) {
    for (int dx = -r; dx <= r; ++dx) {
      const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      if (d > radius + 0.5f) continue;
      offsets.push_back({dx, dy});
      // Weights fall from 1 to 0 across the last pixel of the disc for a soft rim. With radius 2,
      // a neighbour at distance 1 counts fully and one at distance 2 counts half.
      weights.push_back(Clamp01(radius + 0.5f - d));
    }
  }
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) {
      float m = 0;
      for (size_t i = 0; i < offsets.size(); ++i) {
        m = std::max(m, Sample(x + offsets[i].first, y + offsets[i].second) * weights[i]);
        // No neighbour can raise a full value further, so solid areas finish early.
        if (m >= 1) break;
      }
      out.at(x, y) = m;
    }
  }
  return out;
}

// Each target pixel reads from the opposite offset, so a positive dx moves the content right and a
// positive dy moves it down. Content pushed past the border is lost.
Mask Mask::Shifted(int dx, int dy) const {
  Mask out(_w, _h);
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) out.at(x, y) = Sample(x - dx, y - dy);
  }
  return out;
}

// Works index by index, so both masks must have the same dimensions; the same holds for Multiply.
void Mask::Subtract(const Mask& o) {
  for (size_t i = 0; i < _a.size(); ++i) _a[i] = std::max(0.0f, _a[i] - o._a[i]);
}

void Mask::Multiply(const Mask& o) {
  for (size_t i = 0; i < _a.size(); ++i) _a[i] *= o._a[i];
}

void Mask::Scale(float f) {
  for (float& v : _a) v = Clamp01(v * f);
}

Shader Solid(Rgba c) {
  return [c](float, float) { return c; };
}

// Projects the point on the line between the two ends: from (0, 0) to (10, 0), x = 2.5 gives t =
// 0.25. Beyond the ends the end colours continue. The floor on len2 avoids dividing by zero, so
// coinciding ends give colour a everywhere.
Shader Linear(Vec2 from, Vec2 to, Rgba a, Rgba b) {
  const Vec2 d = to - from;
  const float len2 = std::max(1e-6f, d.x * d.x + d.y * d.y);
  return [=](float x, float y) {
    const float t = Clamp01(((x - from.x) * d.x + (y - from.y) * d.y) / len2);
    return Mix(a, b, t);
  };
}

// Goes from inner at the centre to outer at the radius and stays there beyond it. The radius must
// be above 0.
Shader Radial(Vec2 c, float radius, Rgba inner, Rgba outer) {
  return [=](float x, float y) {
    const float t = Clamp01(std::sqrt((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y)) / radius);
    return Mix(inner, outer, t);
  };
}

// Source-over for a straight colour, which is multiplied by its own alpha here. Half-transparent
// red on opaque white gives 1, 0.5, 0.5 with alpha still 1.
void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  const float a = Clamp01(c.a * coverage);
  Rgba& d = px(x, y);
  d.r = c.r * a + d.r * (1 - a);
  d.g = c.g * a + d.g * (1 - a);
  d.b = c.b * a + d.b * (1 - a);
  d.a = a + d.a * (1 - a);
}

void Canvas::Fill(const Path& path, const Shader& shader, float opacity) {
  Coverage(path, [&](int x, int y, float c) { Blend(x, y, shader(x + 0.5f, y + 0.5f), c * opacity); });
}

// Paints only where something is already present and leaves alpha untouched, so shading cannot
// spill over the silhouette. The extra factor d.a keeps the new colour premultiplied for the
// unchanged alpha.
void Canvas::FillAtop(const Path& path, const Shader& shader, float opacity) {
  Coverage(path, [&](int x, int y, float c) {
    Rgba& d = px(x, y);
    if (d.a <= 0) return;
    const Rgba s = shader(x + 0.5f, y + 0.5f);
    const float a = Clamp01(s.a * c * opacity);
    d.r = s.r * a * d.a + d.r * (1 - a);
    d.g = s.g * a * d.a + d.g * (1 - a);
    d.b = s.b * a * d.a + d.b * (1 - a);
  });
}

void Canvas::Line(const std::vector<Vec2>& line, float width, Rgba colour, bool closed) {
  // Paint the stroke as one coverage so overlapping pieces do not darken each other.
  const Path stroke = Stroke(line, width, closed);
  const Bounds b = BoundsOf(stroke);
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0))), y0 = std::max(0, static_cast<int>(std::floor(b.y0)));
  const int x1 = std::min(_w - 1, static_cast<int>(std::ceil(b.x1))), y1 = std::min(_h - 1, static_cast<int>(std::ceil(b.y1)));
  if (x0 > x1 || y0 > y1) return;
  const int bw = x1 - x0 + 1;
  std::vector<float> cover(static_cast<size_t>(bw) * (y1 - y0 + 1), 0.0f);
  for (const Contour& piece : stroke) {
    // Rasterises each piece alone and keeps the highest coverage per pixel. A piece's box lies
    // within the box of the whole stroke, so the index stays inside cover.
    Coverage(Path{piece}, [&](int x, int y, float c) {
      float& v = cover[static_cast<size_t>(y - y0) * bw + (x - x0)];
      v = std::max(v, c);
    });
  }
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const float c = cover[static_cast<size_t>(y - y0) * bw + (x - x0)];
      if (c > 1e-4f) Blend(x, y, colour, c);
    }
  }
}

// Walks the canvas dimensions and reads the mask at the same coordinates, so the mask must be at
// least as large as the canvas. PaintUnder and Clip need the same.
void Canvas::Paint(const Mask& mask, const Shader& shader, float opacity) {
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) {
      const float m = mask.at(x, y);
      if (m > 1e-4f) Blend(x, y, shader(x + 0.5f, y + 0.5f), m * opacity);
    }
  }
}

void Canvas::PaintUnder(const Mask& mask, const Shader& shader) {
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) {
      const float m = mask.at(x, y);
      if (m <= 1e-4f) continue;
      Rgba& d = px(x, y);
      const Rgba s = shader(x + 0.5f, y + 0.5f);
      // Only the share that existing paint leaves open is filled: under a pixel with alpha 0.75,
      // an opaque colour adds 0.25. Fully opaque pixels do not change.
      const float a = Clamp01(s.a * m) * (1 - d.a);
      d.r += s.r * a, d.g += s.g * a, d.b += s.b * a, d.a += a;
    }
  }
}

void Canvas::Draw(const Canvas& s, int ox, int oy, float opacity) {
  for (int y = 0; y < s._h; ++y) {
    const int ty = y + oy;
    if (ty < 0 || ty >= _h) continue;
    for (int x = 0; x < s._w; ++x) {
      const int tx = x + ox;
      if (tx < 0 || tx >= _w) continue;
      const Rgba c = s.px(x, y);
      if (c.a <= 0) continue;
      Rgba& d = px(tx, ty);
      const float a = c.a * opacity;
      // The source colour already includes its alpha, so it is scaled by opacity alone, not by a
      // as in Blend; multiplying by alpha again would darken soft edges.
      d.r = c.r * opacity + d.r * (1 - a);
      d.g = c.g * opacity + d.g * (1 - a);
      d.b = c.b * opacity + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

void Canvas::DrawScaled(const Canvas& s, float ox, float oy, float scale, float opacity) {
  const int tx0 = std::max(0, static_cast<int>(std::floor(ox)));
  const int ty0 = std::max(0, static_cast<int>(std::floor(oy)));
  const int tx1 = std::min(_w - 1, static_cast<int>(std::ceil(ox + s._w * scale)));
  const int ty1 = std::min(_h - 1, static_cast<int>(std::ceil(oy + s._h * scale)));
  // Box-average the source footprint of each target pixel (good for shrinking).
  const int taps = std::max(1, static_cast<int>(std::ceil(1 / scale)));
  for (int ty = ty0; ty <= ty1; ++ty) {
    for (int tx = tx0; tx <= tx1; ++tx) {
      Rgba sum{};
      int n = 0;
      for (int j = 0; j < taps; ++j) {
        for (int i = 0; i < taps; ++i) {
          const float sx = (tx + (i + 0.5f) / taps - ox) / scale, sy = (ty + (j + 0.5f) / taps - oy) / scale;
          const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
          // Samples that miss the source are counted too, so target pixels partly outside it get
          // proportionally less alpha and the border comes out smooth.
          ++n;
          if (ix < 0 || iy < 0 || ix >= s._w || iy >= s._h) continue;
          const Rgba c = s.px(ix, iy);
          sum.r += c.r, sum.g += c.g, sum.b += c.b, sum.a += c.a;
        }
      }
      if (sum.a <= 0) continue;
      const float k = opacity / n;
      Rgba& d = px(tx, ty);
      const float a = sum.a * k;
      d.r = sum.r * k + d.r * (1 - a);
      d.g = sum.g * k + d.g * (1 - a);
      d.b = sum.b * k + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
  }
}

void Canvas::Clip(const Mask& mask) {
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) {
      const float m = mask.at(x, y);
      Rgba& d = px(x, y);
      d.r *= m, d.g *= m, d.b *= m, d.a *= m;
    }
  }
}

Mask Canvas::Alpha() const {
  Mask m(_w, _h);
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) m.at(x, y) = px(x, y).a;
  }
  return m;
}

// Adds a coloured rim beneath the existing paint. Ring and colours are taken from the picture
// before any pixel is written, so new rim pixels do not feed back into their neighbours. A darken
// value below 1 darkens the rim, and one above 1 lightens it.
void Canvas::Outline(float width, float darken, float opacity) {
  const Mask alpha = Alpha();
  Mask ring = alpha.Dilated(width).Blurred(0.9f);
  // The colour of the nearest paint, spread outwards by blurring premultiplied colour.
  std::vector<float> r(_p.size()), g(_p.size()), b(_p.size()), a(_p.size());
  for (size_t i = 0; i < _p.size(); ++i) r[i] = _p[i].r, g[i] = _p[i].g, b[i] = _p[i].b, a[i] = _p[i].a;
  const int radius = std::max(1, static_cast<int>(std::ceil(width)));
  for (auto* channel : {&r, &g, &b, &a}) {
    BoxBlur(*channel, _w, _h, radius);
    BoxBlur(*channel, _w, _h, radius);
  }
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) {
      const size_t i = static_cast<size_t>(y) * _w + x;
      const float m = ring.at(x, y) * opacity;
      if (m <= 1e-4f) continue;
      // Used where the blurred paint does not reach. At width 1 the colours spread 2 pixels along
      // each axis, while the softened ring can extend to 4.
      Rgba c{0.2f, 0.15f, 0.25f, 1};
      // Dividing by the blurred alpha turns the sum back into straight colour, an average of
      // nearby paint in which transparent pixels carry no weight.
      if (a[i] > 1e-4f) c = {r[i] / a[i], g[i] / a[i], b[i] / a[i], 1};
      c = Shade(c, darken);
      Rgba& d = _p[i];
      const float add = m * (1 - d.a);
      d.r += c.r * add, d.g += c.g * add, d.b += c.b * add, d.a += add;
    }
  }
}

// Takes the silhouette as it stands at the call, so it belongs after the artwork is drawn. The
// offset is rounded to whole pixels.
void Canvas::DropShadow(float dx, float dy, float blur, Rgba colour) {
  const Mask shadow = Alpha().Shifted(static_cast<int>(std::round(dx)), static_cast<int>(std::round(dy))).Blurred(blur);
  PaintUnder(shadow, Solid(colour));
}

// Averages blocks of f by f pixels; premultiplied colour keeps transparent pixels from tinting the
// edges. Leftover columns and rows are dropped: width 10 with f = 4 gives 2, and columns 8 and 9
// go unused.
Canvas Canvas::Downscaled(int f) const {
  Canvas out(_w / f, _h / f);
  for (int y = 0; y < out._h; ++y) {
    for (int x = 0; x < out._w; ++x) {
      Rgba s{};
      for (int j = 0; j < f; ++j) {
        for (int i = 0; i < f; ++i) {
          const Rgba& c = px(x * f + i, y * f + j);
          s.r += c.r, s.g += c.g, s.b += c.b, s.a += c.a;
        }
      }
      const float k = 1.0f / (f * f);
      out.px(x, y) = {s.r * k, s.g * k, s.b * k, s.a * k};
    }
  }
  return out;
}

// The rectangle may reach outside the canvas, even with negative origins; pixels without a source
// stay as the new canvas created them.
Canvas Canvas::Cropped(int x0, int y0, int w, int h) const {
  Canvas out(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const int sx = x + x0, sy = y + y0;
      if (sx >= 0 && sy >= 0 && sx < _w && sy < _h) out.px(x, y) = px(sx, sy);
    }
  }
  return out;
}

Canvas Canvas::Flipped() const {
  Canvas out(_w, _h);
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) out.px(x, y) = px(_w - 1 - x, y);
  }
  return out;
}

// The bounds are inclusive, so the width is x1 - x0 + 1. If nothing is painted, x1 and y1 remain
// -1, below x0 and y0 on a canvas that has pixels, which callers can test for. Alpha below one
// 8-bit step counts as unpainted.
void Canvas::PaintedBounds(int& x0, int& y0, int& x1, int& y1) const {
  x0 = _w, y0 = _h, x1 = -1, y1 = -1;
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) {
      if (px(x, y).a < 1.0f / 255) continue;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
}

bool Canvas::SavePng(const std::string& path) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, _w, _h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  auto* out = static_cast<std::uint8_t*>(surface->pixels);
  auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
  for (int y = 0; y < _h; ++y) {
    for (int x = 0; x < _w; ++x) {
      const Rgba& c = px(x, y);
      // Rows are addressed through pitch because a surface may pad them beyond four bytes per
      // pixel.
      std::uint8_t* p = out + y * surface->pitch + x * 4;
      const std::uint8_t alpha = byte(c.a);
      if (alpha == 0) {
        p[0] = p[1] = p[2] = p[3] = 0;  // clean transparent pixels compress to nothing
        continue;
      }
      // PNG stores straight colour, so alpha is divided out. The branch above has already taken
      // the pixels whose alpha is 0, which would divide by zero.
      p[0] = byte(c.r / c.a), p[1] = byte(c.g / c.a), p[2] = byte(c.b / c.a), p[3] = alpha;
    }
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

// Returns false if reading or converting fails, and result is then left as it was. Converting to
// RGBA32 first gives one known byte order whatever the file's own format.
bool Canvas::LoadPng(const std::string& path, Canvas& result) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return false;
  result = Canvas(rgba->w, rgba->h);
  const auto* in = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      const std::uint8_t* p = in + y * rgba->pitch + x * 4;
      const float a = p[3] / 255.0f;
      // Multiplies by alpha to restore the canvas form, the reverse of the division in SavePng.
      result.px(x, y) = {p[0] / 255.0f * a, p[1] / 255.0f * a, p[2] / 255.0f * a, a};
    }
  }
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace art
