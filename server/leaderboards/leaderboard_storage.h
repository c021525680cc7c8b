// Where the game's server keeps the leaderboards: one standing board per game version and one board
// per live event. Ranks are zero-based positions, counted by the storage from its index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace isle::server {

struct SimpleScoreRecord {
  std::string UserId;
  std::string DisplayName;
  std::int32_t XPLevel = 0;
  std::int32_t PrimaryScore = 0;
  std::int32_t SecondaryScore = 0;
  std::int32_t TertiaryScore = 0;
  std::int64_t TotalScore = 0;  // the three scores packed
  std::int64_t Rank = 0;
};

struct EventScoreRecord {
  std::string UserId;
  std::string DisplayName;
  std::int32_t XPLevel = 0;
  std::int32_t Score = 0;
  std::int64_t Rank = 0;
};

// Equal scores stand in the order they were first reached, so a player who re-posts an unchanged
// score keeps their place. Every call throws StorageError when the engine fails.
class ILeaderboardStorage {
 public:
  virtual ~ILeaderboardStorage() = default;

  // Replaces the account's entry (the rank is ignored) and returns it with its rank.
  virtual SimpleScoreRecord PostSimpleScore(const std::string& gameVersion, const SimpleScoreRecord& entry,
                                            std::int64_t nowMillis) = 0;
  virtual std::vector<SimpleScoreRecord> SimpleTop(const std::string& gameVersion, int amount) = 0;
  // Up to `amount` entries around where the total would stand, about half of them above it.
  virtual std::vector<SimpleScoreRecord> SimpleAround(const std::string& gameVersion, std::int64_t totalScore,
                                                      int amount) = 0;
  virtual std::optional<SimpleScoreRecord> SimpleEntry(const std::string& gameVersion, const std::string& userId) = 0;
  virtual std::int64_t SimpleCount(const std::string& gameVersion) = 0;
  // The rank a total would take: how many entries stand above it.
  virtual std::int64_t SimpleRankOfScore(const std::string& gameVersion, std::int64_t totalScore) = 0;

  virtual EventScoreRecord PostEventScore(std::int64_t eventId, const std::string& gameVersion,
                                          const EventScoreRecord& entry, std::int64_t nowMillis) = 0;
  virtual std::vector<EventScoreRecord> EventTop(std::int64_t eventId, int amount) = 0;
  virtual std::vector<EventScoreRecord> EventAround(std::int64_t eventId, std::int32_t score, int amount) = 0;

  // Takes a deleted account's entries off every board.
  virtual void RemoveAccount(const std::string& userId) = 0;
};

// The packed total read as unsigned orders by primary, secondary and tertiary score even when the
// primary score reaches the sign bit; flipping that bit makes a signed column order the same way.
std::int64_t LeaderboardSortKey(std::int64_t totalScore);

// How many of the entries above and below a score make an around window of `amount`: about half
// above, and a window near either end shifted so that it stays full.
std::pair<std::size_t, std::size_t> AroundWindow(std::size_t above, std::size_t below, int amount);

// Joins the entries read from a score upwards (nearest first) and downwards into one window in
// rank order; `position` is how many entries stand above the score.
template <class R>
std::vector<R> JoinAround(std::vector<R> above, std::vector<R> below, std::int64_t position, int amount) {
  const auto [fromAbove, fromBelow] = AroundWindow(above.size(), below.size(), amount);
  std::vector<R> rows(above.rend() - static_cast<std::ptrdiff_t>(fromAbove), above.rend());
  rows.insert(rows.end(), below.begin(), below.begin() + static_cast<std::ptrdiff_t>(fromBelow));
  const std::int64_t first = position - static_cast<std::int64_t>(fromAbove);
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i].Rank = first + static_cast<std::int64_t>(i);
  return rows;
}

}  // namespace isle::server
