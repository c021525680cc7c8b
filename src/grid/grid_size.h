// An extent in tiles along u and v.
#pragma once

#include <cstdint>

namespace isle {

struct GridSize {
  std::int32_t u = 0;
  std::int32_t v = 0;

  constexpr GridSize() = default;
  constexpr GridSize(std::int32_t u, std::int32_t v) : u(u), v(v) {}

  constexpr bool IsInvalid() const { return u < 0 || v < 0; }

  friend constexpr bool operator==(const GridSize&, const GridSize&) = default;
};

}  // namespace isle
