// The leaderboards in the shared PostgreSQL database, for several server processes at once. Each
// board has an index in rank order, so ranks, the top and the entries around a score are read from
// the index, never sorted in memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "server/leaderboards/leaderboard_storage.h"

namespace isle::server {

class PostgresPool;

class PostgresLeaderboardStorage : public ILeaderboardStorage {
 public:
  // `connectionString` is libpq's and appears in no message. Makes the tables when missing; throws
  // StorageError when the database cannot be reached.
  explicit PostgresLeaderboardStorage(const std::string& connectionString, std::size_t maxConnections = 8);
  ~PostgresLeaderboardStorage() override;
  PostgresLeaderboardStorage(const PostgresLeaderboardStorage&) = delete;
  PostgresLeaderboardStorage& operator=(const PostgresLeaderboardStorage&) = delete;

  SimpleScoreRecord PostSimpleScore(const std::string& gameVersion, const SimpleScoreRecord& entry,
                                    std::int64_t nowMillis) override;
  std::vector<SimpleScoreRecord> SimpleTop(const std::string& gameVersion, int amount) override;
  std::vector<SimpleScoreRecord> SimpleAround(const std::string& gameVersion, std::int64_t totalScore,
                                              int amount) override;
  std::optional<SimpleScoreRecord> SimpleEntry(const std::string& gameVersion, const std::string& userId) override;
  std::int64_t SimpleCount(const std::string& gameVersion) override;
  std::int64_t SimpleRankOfScore(const std::string& gameVersion, std::int64_t totalScore) override;

  EventScoreRecord PostEventScore(std::int64_t eventId, const std::string& gameVersion, const EventScoreRecord& entry,
                                  std::int64_t nowMillis) override;
  std::vector<EventScoreRecord> EventTop(std::int64_t eventId, int amount) override;
  std::vector<EventScoreRecord> EventAround(std::int64_t eventId, std::int32_t score, int amount) override;
  void RemoveAccount(const std::string& userId) override;

  // Adds many entries of one game version in one transaction (for benchmarks and tools).
  void AddSimpleScores(const std::string& gameVersion, const std::vector<SimpleScoreRecord>& entries,
                       std::int64_t nowMillis);

 private:
  std::unique_ptr<PostgresPool> _pool;
};

}  // namespace isle::server
