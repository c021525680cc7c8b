// The differences by which a building changes its island's statistics. A broken save may hold any
// 32-bit numbers, so a difference is held at the 32-bit limits rather than overflowing.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace isle {

constexpr std::int32_t StatisticDifference(std::int32_t to, std::int32_t from) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{to} - std::int64_t{from},
                                                            std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// What taking the value away adds.
constexpr std::int32_t StatisticRemoval(std::int32_t value) { return StatisticDifference(0, value); }

}  // namespace isle
