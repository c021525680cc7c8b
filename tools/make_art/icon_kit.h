// Drawing on the icon grid: coordinates in the 128 px icon space, scaled for larger sizes, and
// the shapes the icons are made of.
#pragma once

#include <functional>
#include <string>

#include "tools/make_art/art.h"

namespace art {

struct Pen {
  Canvas& c;
  float s = 1;  // pixels per icon unit
  Vec2 P(float x, float y) const { return {x * s, y * s}; }
  float L(float v) const { return v * s; }
  void Circle(float x, float y, float r, const Shader& shader) const { c.Fill(Ellipse(P(x, y), L(r), L(r)), shader); }
  void Circle(float x, float y, float r, Rgba colour) const { Circle(x, y, r, Solid(colour)); }
  void Ring(float x, float y, float r, float width, Rgba colour) const {
    const Contour e = Ellipse(P(x, y), L(r), L(r));
    c.Line(std::vector<Vec2>(e.begin(), e.end()), L(width), colour, true);
  }
  void Box(float x, float y, float w, float h, float r, const Shader& shader) const {
    c.Fill(RoundRect(L(x), L(y), L(w), L(h), L(r)), shader);
  }
  void Box(float x, float y, float w, float h, float r, Rgba colour) const { Box(x, y, w, h, r, Solid(colour)); }
  void Poly(std::initializer_list<Vec2> points, const Shader& shader) const {
    Contour k;
    for (Vec2 p : points) k.push_back(P(p.x, p.y));
    c.Fill(Oriented(k), shader);
  }
  void Poly(std::initializer_list<Vec2> points, Rgba colour) const { Poly(points, Solid(colour)); }
  void Stroke(std::initializer_list<Vec2> points, float width, Rgba colour) const {
    std::vector<Vec2> k;
    for (Vec2 p : points) k.push_back(P(p.x, p.y));
    c.Line(k, L(width), colour);
  }
  // A gradient lit from the upper left between a light and a dark tone of one colour.
  Shader Lit(float x, float y, float r, Rgba colour) const {
    return Radial(P(x - r * 0.45f, y - r * 0.55f), L(r * 1.7f), Shade(colour, 1.25f), Shade(colour, 0.78f));
  }
  Shader Vertical(float y0, float y1, Rgba top, Rgba bottom) const { return Linear(P(0, y0), P(0, y1), top, bottom); }
  void Glint(float x, float y, float r) const {
    Box(x - r * 0.55f, y - r * 0.7f, r * 0.5f, r * 0.22f, r * 0.11f, WithAlpha(C("white"), 0.7f));
    Circle(x - r * 0.62f, y - r * 0.35f, r * 0.09f, WithAlpha(C("white"), 0.6f));
  }
  // Digits drawn with round strokes, for labels inside pictures (no font needed).
  void Digits(const std::string& text, float x, float y, float height, Rgba colour, float width = 0) const;
};

using IconDraw = std::function<void(const Pen&)>;

// Renders an icon at size px (the 128 grid scaled), with the soft outline and a small shadow.
Canvas RenderIcon(const IconDraw& draw, int px);

// Shapes shared by currency and other icons.
void CoinIcon(const Pen& p, Rgba face, const std::function<void(const Pen&)>& emblem, float cx = 64, float cy = 64, float r = 46);
void StarIcon(const Pen& p, Rgba colour, float cx = 64, float cy = 66, float r = 50);
void KeyIcon(const Pen& p, Rgba metal, bool crystal = false);
void CraneIcon(const Pen& p, Rgba colour);
void ChestIcon(const Pen& p, Rgba wood, Rgba band);
// The chest of the opening show in parts, on the same grid, so they line up when stacked.
void ChestBodyIcon(const Pen& p, Rgba wood, Rgba band);
void ChestLidIcon(const Pen& p, Rgba wood, Rgba band);
void ChestInsideIcon(const Pen& p, Rgba wood);
void ChestLightIcon(const Pen& p);
void LockIcon(const Pen& p, float cx = 64, float cy = 70, float size = 1);
void ClockIcon(const Pen& p, float cx = 64, float cy = 64, float r = 44, Rgba rim = {});
void BillsIcon(const Pen& p, Rgba colour);

}  // namespace art
