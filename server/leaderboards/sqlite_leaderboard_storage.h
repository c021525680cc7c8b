// The leaderboards in a SQLite file of their own (WAL mode). Each board has an index in rank order,
// so ranks, the top and the entries around a score are read from the index, never sorted in memory.
#pragma once

#include <filesystem>
#include <mutex>

#include "server/leaderboards/leaderboard_storage.h"
#include "server/storage/sqlite_statement.h"

struct sqlite3;

namespace isle::server {

class SqliteLeaderboardStorage : public ILeaderboardStorage {
 public:
  // ":memory:" keeps the boards in memory. Throws StorageError when the file cannot be opened.
  explicit SqliteLeaderboardStorage(const std::filesystem::path& file);
  ~SqliteLeaderboardStorage() override;
  SqliteLeaderboardStorage(const SqliteLeaderboardStorage&) = delete;
  SqliteLeaderboardStorage& operator=(const SqliteLeaderboardStorage&) = delete;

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
  std::int64_t SimpleRankLocked(const std::string& gameVersion, std::int64_t sortKey, std::int64_t reachedAt,
                                const std::string& userId);
  std::vector<SimpleScoreRecord> SimpleRowsLocked(const std::string& gameVersion, std::int64_t offset, int amount);
  std::vector<EventScoreRecord> EventRowsLocked(std::int64_t eventId, std::int64_t offset, int amount);
  void UpsertSimpleLocked(const std::string& gameVersion, const SimpleScoreRecord& entry, std::int64_t nowMillis,
                          std::int64_t* reachedAtOut);

  std::mutex _lock;
  sqlite3* _db = nullptr;
  sqlite::StatementCache _statements;
};

}  // namespace isle::server
