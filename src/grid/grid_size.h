// An extent in tiles along u and v, written as "(u x v)" without blanks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "src/grid/grid_point.h"
#include "src/grid/wrapping_int.h"

namespace isle {

struct GridSize {
  std::int32_t u = 0;
  std::int32_t v = 0;

  static const GridSize One;
  static const GridSize Zero;

  constexpr GridSize() = default;
  constexpr GridSize(std::int32_t u_, std::int32_t v_) : u(u_), v(v_) {}

  constexpr bool IsInvalid() const { return u < 0 || v < 0; }
  constexpr GridPoint Half() const { return {static_cast<float>(u) * 0.5f, static_cast<float>(v) * 0.5f}; }
  // The exact product: a 64-bit product of two 32-bit numbers cannot overflow.
  constexpr std::int64_t Magnitude() const { return std::int64_t{u} * std::int64_t{v}; }

  std::string ToString() const;

  friend constexpr bool operator==(const GridSize&, const GridSize&) = default;
};

inline constexpr GridSize GridSize::One{1, 1};
inline constexpr GridSize GridSize::Zero{0, 0};

}  // namespace isle

template <>
struct std::hash<isle::GridSize> {
  std::size_t operator()(const isle::GridSize& size) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(isle::WrapAdd(size.u, isle::WrapMul(1000, size.v))));
  }
};
