/*
 * Turns packed totals into sort keys and splits around windows between the two sides.
 */
#include "server/leaderboards/leaderboard_storage.h"

#include <algorithm>

namespace isle::server {

std::int64_t LeaderboardSortKey(std::int64_t totalScore) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(totalScore) ^ (std::uint64_t{1} << 63));
}

std::pair<std::size_t, std::size_t> AroundWindow(std::size_t above, std::size_t below, int amount) {
  const auto wanted = static_cast<std::size_t>(std::max(amount, 0));
  // For 10 above, 1 below and amount 6, 3 rises to 5, plus 1 below.
  const std::size_t fromAbove = std::min(above, std::max(wanted / 2, wanted - std::min(wanted, below)));
  return {fromAbove, std::min(below, wanted - fromAbove)};
}

}  // namespace isle::server
