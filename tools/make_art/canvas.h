// A small anti-aliased vector painter over float RGBA pixels: filled paths with any number of
// contours, strokes, gradients, blur and dilation of coverage, and "over" compositing. Every
// picture of the game is drawn with it, so it has to be exact and repeatable rather than fast.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

struct Vec2 {
  float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

using Contour = std::vector<Vec2>;
using Path = std::vector<Contour>;  // filled with the non-zero rule

// Colour helpers. Colours are straight (not premultiplied) and in 0..1.
Rgba Hex(const std::string& hex, float alpha = 1);
Rgba Mix(Rgba a, Rgba b, float t);
Rgba Shade(Rgba c, float factor);  // > 1 lightens towards white, < 1 darkens
Rgba WithAlpha(Rgba c, float a);

// A repeatable hash noise in [-1, 1] and smooth value noise in [-1, 1].
float Hash(int x, int y, std::uint32_t seed);
float ValueNoise(float x, float y, std::uint32_t seed);
float Fbm(float x, float y, std::uint32_t seed, int octaves = 3);
// Repeatable uniform value in [0, 1) for the n-th draw of a seed.
float Random(std::uint32_t seed, int n);

// Shapes as contours (all counter-clockwise on screen, so unions fill with non-zero).
Contour Polygon(std::initializer_list<Vec2> points);
Contour Ellipse(Vec2 centre, float rx, float ry, int segments = 0);
Contour RoundRect(float x, float y, float w, float h, float radius);
Contour Star(Vec2 centre, float outer, float inner, int points, float rotation = 0);
Contour Cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments = 20);
// A round-capped stroke along a polyline, as a path of pieces that union under non-zero.
Path Stroke(const std::vector<Vec2>& line, float width, bool closed = false);
Contour Oriented(Contour c);  // made counter-clockwise
Contour Transformed(const Contour& c, float scale, Vec2 offset);

struct Bounds {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
};
Bounds BoundsOf(const Path& path);

// Coverage per pixel, 0..1.
class Mask {
 public:
  Mask() = default;
  Mask(int width, int height) : _w(width), _h(height), _a(static_cast<size_t>(width) * height, 0.0f) {}
  int width() const { return _w; }
  int height() const { return _h; }
  float& at(int x, int y) { return _a[static_cast<size_t>(y) * _w + x]; }
  float at(int x, int y) const { return _a[static_cast<size_t>(y) * _w + x]; }
  float Sample(int x, int y) const { return x < 0 || y < 0 || x >= _w || y >= _h ? 0 : at(x, y); }
  void Fill(const Path& path);  // union with the path's coverage
  Mask Blurred(float radius) const;
  Mask Dilated(float radius) const;
  Mask Shifted(int dx, int dy) const;
  void Subtract(const Mask& other);
  void Multiply(const Mask& other);
  void Scale(float factor);

 private:
  int _w = 0, _h = 0;
  std::vector<float> _a;
};

using Shader = std::function<Rgba(float x, float y)>;
Shader Solid(Rgba c);
Shader Linear(Vec2 from, Vec2 to, Rgba a, Rgba b);
Shader Radial(Vec2 centre, float radius, Rgba inner, Rgba outer);

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height) : _w(width), _h(height), _p(static_cast<size_t>(width) * height) {}
  int width() const { return _w; }
  int height() const { return _h; }

  void Fill(const Path& path, const Shader& shader, float opacity = 1);
  void Fill(const Path& path, Rgba colour) { Fill(path, Solid(colour)); }
  void Fill(const Contour& contour, Rgba colour) { Fill(Path{contour}, Solid(colour)); }
  void Fill(const Contour& contour, const Shader& shader) { Fill(Path{contour}, shader); }
  // Paints only where the canvas already has paint, keeping its coverage (for texture and shading).
  void FillAtop(const Path& path, const Shader& shader, float opacity = 1);
  void Line(const std::vector<Vec2>& line, float width, Rgba colour, bool closed = false);
  void Paint(const Mask& mask, const Shader& shader, float opacity = 1);
  void Paint(const Mask& mask, Rgba colour) { Paint(mask, Solid(colour)); }
  void PaintUnder(const Mask& mask, const Shader& shader);  // "destination over"
  // Draws another canvas over this one with its top-left corner at (x, y).
  void Draw(const Canvas& source, int x, int y, float opacity = 1);
  // Draws a canvas scaled by an integer-free factor with bilinear filtering (for previews).
  void DrawScaled(const Canvas& source, float x, float y, float scale, float opacity = 1);
  Mask Alpha() const;
  void Clip(const Mask& mask);  // keeps paint only where the mask covers
  // A soft, coloured outline around everything painted: the colour of the nearest paint, darkened.
  void Outline(float width, float darken, float opacity);
  // A soft shadow of everything painted, cast by (dx, dy), under the paint.
  void DropShadow(float dx, float dy, float blur, Rgba colour);
  Canvas Downscaled(int factor) const;
  Canvas Cropped(int x, int y, int w, int h) const;
  Canvas Flipped() const;  // mirrored horizontally
  // Premultiplied pixel, for inspection.
  const Rgba& px(int x, int y) const { return _p[static_cast<size_t>(y) * _w + x]; }
  Rgba& px(int x, int y) { return _p[static_cast<size_t>(y) * _w + x]; }
  // The smallest rectangle holding paint, or an empty one.
  void PaintedBounds(int& x0, int& y0, int& x1, int& y1) const;

  bool SavePng(const std::string& path) const;
  static bool LoadPng(const std::string& path, Canvas& out);

 private:
  template <class Visit>
  void Coverage(const Path& path, Visit visit) const;
  void Blend(int x, int y, Rgba c, float coverage);

  int _w = 0, _h = 0;
  std::vector<Rgba> _p;  // premultiplied
};

}  // namespace art
