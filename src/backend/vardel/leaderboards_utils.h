// The packed total of the global leaderboard: one 64-bit number that orders players by their
// primary, then secondary, then tertiary score, as long as each stays within its limit.
#pragma once

#include <cstdint>

namespace isle::LeaderboardsUtils {

inline constexpr std::int32_t MaxPrimaryScore = 4194303;    // 22 bits
inline constexpr std::int32_t MaxSecondaryScore = 2097151;  // 21 bits
inline constexpr std::int32_t MaxTertiaryScore = 2097151;   // 21 bits

// Scores beyond their limits or below zero spill into the neighbouring bits: callers cap them.
constexpr std::int64_t CalcTotalScore(std::int32_t primary, std::int32_t secondary, std::int32_t tertiary) {
  const std::uint64_t bits = (static_cast<std::uint64_t>(static_cast<std::int64_t>(primary)) << 42) |
                             (static_cast<std::uint64_t>(static_cast<std::int64_t>(secondary)) << 21) |
                             static_cast<std::uint64_t>(static_cast<std::int64_t>(tertiary));
  return static_cast<std::int64_t>(bits);
}

}  // namespace isle::LeaderboardsUtils
