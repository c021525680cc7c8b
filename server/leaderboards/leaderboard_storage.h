// Where the game's server keeps the leaderboards: one standing board per game version and one board
// per live event. Ranks are zero-based positions, counted by the storage from its index.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
};

}  // namespace isle::server
