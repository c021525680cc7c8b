/*
 * Keeps two sets of leaderboards in PostgreSQL: total scores per game version and scores per live
 * event, with one row per player on each board. Every operation borrows a connection through the
 * pool's Run and opens its own transaction object on it; those that write take effect only at
 * commit. Ranks are not stored: they start at 0 and are counted from the rows ahead, by higher
 * score, then earlier time reached, then lower user id. That order is repeated in the indexes, the
 * top and around queries and the rank counts, so it has to change in all of them together.
 */
#include "server/leaderboards/postgres_leaderboard_storage.h"

#include <pqxx/pqxx>

#include "server/storage/postgres_pool.h"

namespace isle::server {
namespace {

// User ids compare bytewise ("C"), as on the embedded engine, so ties break the same way on both.
constexpr const char* kTables = R"(
  CREATE TABLE IF NOT EXISTS simple_scores(
    game_version TEXT NOT NULL,
    user_id TEXT COLLATE "C" NOT NULL,
    display_name TEXT NOT NULL,
    xp_level INTEGER NOT NULL,
    primary_score INTEGER NOT NULL,
    secondary_score INTEGER NOT NULL,
    tertiary_score INTEGER NOT NULL,
    total_score BIGINT NOT NULL,
    sort_key BIGINT NOT NULL,
    reached_at BIGINT NOT NULL,
    PRIMARY KEY(game_version, user_id));
  CREATE INDEX IF NOT EXISTS simple_scores_rank
    ON simple_scores(game_version, sort_key DESC, reached_at, user_id);
  CREATE TABLE IF NOT EXISTS event_scores(
    event_id BIGINT NOT NULL,
    user_id TEXT COLLATE "C" NOT NULL,
    display_name TEXT NOT NULL,
    game_version TEXT NOT NULL,
    xp_level INTEGER NOT NULL,
    score INTEGER NOT NULL,
    reached_at BIGINT NOT NULL,
    PRIMARY KEY(event_id, user_id));
  CREATE INDEX IF NOT EXISTS event_scores_rank
    ON event_scores(event_id, score DESC, reached_at, user_id);)";

// Held while making the tables, so processes starting together do not race on them.
constexpr std::int64_t kTablesLock = 0x15E70A8;

// An unchanged total keeps the time it was first reached, so re-posting keeps the player's place.
constexpr const char* kUpsertSimple =
    "INSERT INTO simple_scores AS s(game_version, user_id, display_name, xp_level, primary_score, "
    "secondary_score, tertiary_score, total_score, sort_key, reached_at) "
    "VALUES($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) "
    "ON CONFLICT(game_version, user_id) DO UPDATE SET display_name = excluded.display_name, "
    "xp_level = excluded.xp_level, primary_score = excluded.primary_score, "
    "secondary_score = excluded.secondary_score, tertiary_score = excluded.tertiary_score, "
    "total_score = excluded.total_score, "
    "reached_at = CASE WHEN s.sort_key = excluded.sort_key THEN s.reached_at ELSE excluded.reached_at END, "
    "sort_key = excluded.sort_key "
    "RETURNING reached_at";

// ReadSimple reads these by position, 0 to 6, so a column added or moved here must be moved there
// too. SimpleEntry appends two more columns, which it reads as 7 and 8.
constexpr const char* kSimpleColumns =
    "user_id, display_name, xp_level, primary_score, secondary_score, tertiary_score, total_score";
// ReadEvent relies on this order, positions 0 to 3.
constexpr const char* kEventColumns = "user_id, display_name, xp_level, score";

// Leaves Rank for the caller to fill, as a row does not know its place. The conversions throw on a
// null, which the NOT NULL columns rule out.
SimpleScoreRecord ReadSimple(const pqxx::row& row) {
  SimpleScoreRecord entry;
  entry.UserId = row[0].as<std::string>();
  entry.DisplayName = row[1].as<std::string>();
  entry.XPLevel = row[2].as<std::int32_t>();
  entry.PrimaryScore = row[3].as<std::int32_t>();
  entry.SecondaryScore = row[4].as<std::int32_t>();
  entry.TertiaryScore = row[5].as<std::int32_t>();
  entry.TotalScore = row[6].as<std::int64_t>();
  return entry;
}

EventScoreRecord ReadEvent(const pqxx::row& row) {
  EventScoreRecord entry;
  entry.UserId = row[0].as<std::string>();
  entry.DisplayName = row[1].as<std::string>();
  entry.XPLevel = row[2].as<std::int32_t>();
  entry.Score = row[3].as<std::int32_t>();
  return entry;
}

// Numbers the rows in the order they arrive, beginning at firstRank. This gives true ranks only
// when the query starts at that place and follows the board's order.
template <class R, class Read>
std::vector<R> Rows(const pqxx::result& result, Read read, std::int64_t firstRank = 0) {
  std::vector<R> rows;
  rows.reserve(result.size());
  for (const pqxx::row& row : result) {
    rows.push_back(read(row));
    // The row is already in the vector, so the size is one ahead of its index: the first row gets
    // firstRank + 1 - 1 = firstRank.
    rows.back().Rank = firstRank + static_cast<std::int64_t>(rows.size()) - 1;
  }
  return rows;
}

// Counts the rows with a higher key, then those with the same key that come first by time and user
// id. With keys 900, 700 and 700, the later of the two equal players gets 1 + 1 = 2. The
// comparison is strict, so the player's own row is not counted, provided reachedAt is the stored
// value.
std::int64_t SimpleRank(pqxx::transaction_base& work, const std::string& gameVersion, std::int64_t sortKey,
                        std::int64_t reachedAt, const std::string& userId) {
  return work
      .exec_params1("SELECT (SELECT COUNT(*) FROM simple_scores WHERE game_version = $1 AND sort_key > $2) + "
                    "(SELECT COUNT(*) FROM simple_scores WHERE game_version = $1 AND sort_key = $2 "
                    "AND (reached_at, user_id) < ($3, $4))",
                    gameVersion, sortKey, reachedAt, userId)[0]
      .as<std::int64_t>();
}

// Writes the player's row and returns the time stored with it, which may be older than nowMillis.
// A player at 700 since time 1000 who posts 700 again at 5000 gets 1000 back; posting 800 gives
// 5000. The newest total replaces the old one even when it is lower.
std::int64_t UpsertSimple(pqxx::transaction_base& work, const std::string& gameVersion,
                          const SimpleScoreRecord& entry, std::int64_t nowMillis) {
  return work
      .exec_params1(kUpsertSimple, gameVersion, entry.UserId, entry.DisplayName, entry.XPLevel, entry.PrimaryScore,
                    entry.SecondaryScore, entry.TertiaryScore, entry.TotalScore,
                    LeaderboardSortKey(entry.TotalScore), nowMillis)[0]
      .as<std::int64_t>();
}

}  // namespace

// Prepares the tables before the storage can be used. If a statement throws, the transaction is
// rolled back and the constructor fails with it, so no storage exists without its tables.
PostgresLeaderboardStorage::PostgresLeaderboardStorage(const std::string& connectionString,
                                                       std::size_t maxConnections)
    : _pool(std::make_unique<PostgresPool>(connectionString, maxConnections)) {
  _pool->Run([](pqxx::connection& connection) {
    pqxx::work work(connection);
    // The lock belongs to the transaction and is released when it ends, whether by commit or
    // rollback. A second process waits here, then finds the tables in place and IF NOT EXISTS
    // skips them.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", kTablesLock);
    work.exec(kTables);
    work.commit();
  });
}

// Defined here because destroying the pool needs the complete PostgresPool type, which this source
// includes.
PostgresLeaderboardStorage::~PostgresLeaderboardStorage() = default;

// Returns the entry as it was posted, with its rank filled in. The count runs in the same
// transaction as the write, so it already sees the new row.
SimpleScoreRecord PostgresLeaderboardStorage::PostSimpleScore(const std::string& gameVersion,
                                                              const SimpleScoreRecord& entry, std::int64_t nowMillis) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    const std::int64_t reachedAt = UpsertSimple(work, gameVersion, entry, nowMillis);
    SimpleScoreRecord posted = entry;
    // Uses the stored time and not nowMillis. After an unchanged re-post, the player's own row
    // would otherwise count as an earlier one and push the rank down by one.
    posted.Rank = SimpleRank(work, gameVersion, LeaderboardSortKey(entry.TotalScore), reachedAt, entry.UserId);
    work.commit();
    return posted;
  });
}

// Adds the whole list or nothing, and works out no ranks. All entries share one time, so equal
// totals new to the board are ordered by user id. If a user appears twice, the later entry stays;
// an empty list changes nothing.
void PostgresLeaderboardStorage::AddSimpleScores(const std::string& gameVersion,
                                                 const std::vector<SimpleScoreRecord>& entries,
                                                 std::int64_t nowMillis) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    for (const SimpleScoreRecord& entry : entries) UpsertSimple(work, gameVersion, entry, nowMillis);
    work.commit();
  });
}

// A single statement needs no transaction block of its own. The rows start at the top of the
// board, so numbering them from 0 gives their real ranks. A version without scores gives an empty
// list.
std::vector<SimpleScoreRecord> PostgresLeaderboardStorage::SimpleTop(const std::string& gameVersion, int amount) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return Rows<SimpleScoreRecord>(
        work.exec_params(std::string("SELECT ") + kSimpleColumns +
                             " FROM simple_scores WHERE game_version = $1 "
                             "ORDER BY sort_key DESC, reached_at, user_id LIMIT $2",
                         gameVersion, amount),
        ReadSimple);
  });
}

// Reads the part of the board around a total, which need not belong to any player. With totals
// 900, 700, 450 and 120, a total of 700 and an amount of 2, position is 1, above holds 900, and
// below holds 700 and 450.
std::vector<SimpleScoreRecord> PostgresLeaderboardStorage::SimpleAround(const std::string& gameVersion,
                                                                        std::int64_t totalScore, int amount) {
  return _pool->Run([&](pqxx::connection& connection) {
    // One snapshot for the count and both reads, so a post in between cannot skew the ranks.
    pqxx::read_transaction work(connection);
    const std::int64_t sortKey = LeaderboardSortKey(totalScore);
    const auto position =
        work.exec_params1("SELECT COUNT(*) FROM simple_scores WHERE game_version = $1 AND sort_key > $2",
                          gameVersion, sortKey)[0]
            .as<std::int64_t>();
    // Reads upwards from the score, nearest first, so LIMIT keeps the closest rows and not the top
    // of the board. Each sort direction is turned round, ties included, so reading the list
    // backwards gives the board's order.
    std::vector<SimpleScoreRecord> above = Rows<SimpleScoreRecord>(
        work.exec_params(std::string("SELECT ") + kSimpleColumns +
                             " FROM simple_scores WHERE game_version = $1 AND sort_key > $2 "
                             "ORDER BY sort_key ASC, reached_at DESC, user_id DESC LIMIT $3",
                         gameVersion, sortKey, amount),
        ReadSimple);
    // Equal scores belong to this half, so no row is in both. Each half may hold up to amount
    // rows, enough to fill the whole window if the other is empty.
    std::vector<SimpleScoreRecord> below = Rows<SimpleScoreRecord>(
        work.exec_params(std::string("SELECT ") + kSimpleColumns +
                             " FROM simple_scores WHERE game_version = $1 AND sort_key <= $2 "
                             "ORDER BY sort_key DESC, reached_at, user_id LIMIT $3",
                         gameVersion, sortKey, amount),
        ReadSimple);
    // The ranks set by Rows count from 0 within each half and are not places on the board;
    // position passes on how many rows lie above the split.
    return JoinAround(std::move(above), std::move(below), position, amount);
  });
}

std::optional<SimpleScoreRecord> PostgresLeaderboardStorage::SimpleEntry(const std::string& gameVersion,
                                                                         const std::string& userId) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<SimpleScoreRecord> {
    pqxx::read_transaction work(connection);
    const pqxx::result found =
        work.exec_params(std::string("SELECT ") + kSimpleColumns +
                             ", sort_key, reached_at FROM simple_scores WHERE game_version = $1 AND user_id = $2",
                         gameVersion, userId);
    // A player without a score on this version's board gives an empty result, not an error or a
    // rank of 0.
    if (found.empty()) return std::nullopt;
    SimpleScoreRecord entry = ReadSimple(found[0]);
    entry.Rank = SimpleRank(work, gameVersion, found[0][7].as<std::int64_t>(), found[0][8].as<std::int64_t>(), userId);
    return entry;
  });
}

std::int64_t PostgresLeaderboardStorage::SimpleCount(const std::string& gameVersion) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return work.exec_params1("SELECT COUNT(*) FROM simple_scores WHERE game_version = $1", gameVersion)[0]
        .as<std::int64_t>();
  });
}

// Gives the place a total would take ahead of any equal ones. With 900, 700, 700 and 450 on the
// board, 700 gives 1 and 500 gives 3. It can therefore be lower than the rank of a player who
// holds that same total.
std::int64_t PostgresLeaderboardStorage::SimpleRankOfScore(const std::string& gameVersion, std::int64_t totalScore) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return work
        .exec_params1("SELECT COUNT(*) FROM simple_scores WHERE game_version = $1 AND sort_key > $2", gameVersion,
                      LeaderboardSortKey(totalScore))[0]
        .as<std::int64_t>();
  });
}

// The row is keyed by event and user only, so posting from another game version updates the same
// row and its version. As with totals, a lower score replaces a higher one, and an unchanged score
// keeps the time it was first reached.
EventScoreRecord PostgresLeaderboardStorage::PostEventScore(std::int64_t eventId, const std::string& gameVersion,
                                                            const EventScoreRecord& entry, std::int64_t nowMillis) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    const auto reachedAt =
        work.exec_params1(
                "INSERT INTO event_scores AS e(event_id, user_id, display_name, game_version, xp_level, score, "
                "reached_at) VALUES($1, $2, $3, $4, $5, $6, $7) "
                "ON CONFLICT(event_id, user_id) DO UPDATE SET display_name = excluded.display_name, "
                "game_version = excluded.game_version, xp_level = excluded.xp_level, "
                "reached_at = CASE WHEN e.score = excluded.score THEN e.reached_at ELSE excluded.reached_at END, "
                "score = excluded.score RETURNING reached_at",
                eventId, entry.UserId, entry.DisplayName, gameVersion, entry.XPLevel, entry.Score, nowMillis)[0]
            .as<std::int64_t>();
    EventScoreRecord posted = entry;
    // Counted after the write, with the time the write returned. With 900, 450 and 120 on the
    // board, a new 700 has one row ahead and gets rank 1.
    posted.Rank = work
                      .exec_params1("SELECT (SELECT COUNT(*) FROM event_scores WHERE event_id = $1 AND score > $2) + "
                                    "(SELECT COUNT(*) FROM event_scores WHERE event_id = $1 AND score = $2 "
                                    "AND (reached_at, user_id) < ($3, $4))",
                                    eventId, entry.Score, reachedAt, entry.UserId)[0]
                      .as<std::int64_t>();
    work.commit();
    return posted;
  });
}

// Players of all game versions share an event's board, so there is no version filter here. Event
// scores are ordered by the plain score, without a sort key.
std::vector<EventScoreRecord> PostgresLeaderboardStorage::EventTop(std::int64_t eventId, int amount) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return Rows<EventScoreRecord>(work.exec_params(std::string("SELECT ") + kEventColumns +
                                                       " FROM event_scores WHERE event_id = $1 "
                                                       "ORDER BY score DESC, reached_at, user_id LIMIT $2",
                                                   eventId, amount),
                                  ReadEvent);
  });
}

// Works like SimpleAround, on the plain score. With 900, 450 and 120 and a score of 700, position
// is 1, above holds 900, and below holds 450 and 120.
std::vector<EventScoreRecord> PostgresLeaderboardStorage::EventAround(std::int64_t eventId, std::int32_t score,
                                                                      int amount) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::read_transaction work(connection);
    const auto position =
        work.exec_params1("SELECT COUNT(*) FROM event_scores WHERE event_id = $1 AND score > $2", eventId, score)[0]
            .as<std::int64_t>();
    std::vector<EventScoreRecord> above = Rows<EventScoreRecord>(
        work.exec_params(std::string("SELECT ") + kEventColumns +
                             " FROM event_scores WHERE event_id = $1 AND score > $2 "
                             "ORDER BY score ASC, reached_at DESC, user_id DESC LIMIT $3",
                         eventId, score, amount),
        ReadEvent);
    std::vector<EventScoreRecord> below = Rows<EventScoreRecord>(
        work.exec_params(std::string("SELECT ") + kEventColumns +
                             " FROM event_scores WHERE event_id = $1 AND score <= $2 "
                             "ORDER BY score DESC, reached_at, user_id LIMIT $3",
                         eventId, score, amount),
        ReadEvent);
    return JoinAround(std::move(above), std::move(below), position, amount);
  });
}

// Removes the player from the boards of every version and event in one transaction, so a failure
// between the two deletes leaves both tables as they were. A user without scores is no error.
// Nothing else needs updating: ranks are counted when read, so the players below simply move up.
void PostgresLeaderboardStorage::RemoveAccount(const std::string& userId) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::work work(connection);
    work.exec_params("DELETE FROM simple_scores WHERE user_id = $1", userId);
    work.exec_params("DELETE FROM event_scores WHERE user_id = $1", userId);
    work.commit();
  });
}

}  // namespace isle::server
