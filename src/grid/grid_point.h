// A continuous position on the isometric grid, in tiles. Stored as "U" and "V".
#pragma once

#include <string>

#include "engine/base/vector.h"
#include "src/grid/grid_index.h"

namespace isle {

class StorageDictionary;

struct GridPoint {
  float U = 0;
  float V = 0;

  // Only declared here: a constexpr object needs the complete type, so the definition follows the
  // class.
  static const GridPoint Zero;

  constexpr GridPoint() = default;
  constexpr GridPoint(float u, float v) : U(u), V(v) {}
  // Explicit, so that a tile index becomes a point only where the code says so. Whole numbers
  // beyond 16777216 may be rounded, as a float cannot hold them all.
  constexpr explicit GridPoint(const GridIndex& index)
      : U(static_cast<float>(index.u)), V(static_cast<float>(index.v)) {}
  constexpr explicit GridPoint(const engine::Vector2& vector) : U(vector.x), V(vector.y) {}
  // Missing keys read as -1.
  explicit GridPoint(const StorageDictionary& storage);

  constexpr engine::Vector2 ToVector2() const { return {U, V}; }

  StorageDictionary Serialize() const;
  std::string ToString() const;

  GridPoint Normalized() const;
  float DistanceTo(const GridPoint& other) const;
  // t is clamped to [0, 1] first.
  static GridPoint Lerp(const GridPoint& a, const GridPoint& b, float t);

  friend constexpr GridPoint operator+(const GridPoint& a, const GridPoint& b) { return {a.U + b.U, a.V + b.V}; }
  friend constexpr GridPoint operator-(const GridPoint& a, const GridPoint& b) { return {a.U - b.U, a.V - b.V}; }
  // The mixed forms convert the index by hand, because the explicit constructor rules out a silent
  // conversion.
  friend constexpr GridPoint operator+(const GridPoint& a, const GridIndex& b) { return a + GridPoint(b); }
  friend constexpr GridPoint operator+(const GridIndex& a, const GridPoint& b) { return GridPoint(a) + b; }
  friend constexpr GridPoint operator-(const GridPoint& a, const GridIndex& b) { return a - GridPoint(b); }
  friend constexpr GridPoint operator-(const GridIndex& a, const GridPoint& b) { return GridPoint(a) - b; }
  friend constexpr GridPoint operator*(const GridPoint& p, float f) { return {p.U * f, p.V * f}; }
  friend constexpr GridPoint operator*(float f, const GridPoint& p) { return {p.U * f, p.V * f}; }
  // f must not be zero; nothing here tests it.
  friend constexpr GridPoint operator/(const GridPoint& p, float f) { return {p.U / f, p.V / f}; }
  // Compares both floats exactly, so points reached by different sums may differ in the last bit.
  // Where points are computed, DistanceTo with a small tolerance is the steadier test.
  friend constexpr bool operator==(const GridPoint&, const GridPoint&) = default;
};

inline constexpr GridPoint GridPoint::Zero{0, 0};

}  // namespace isle
