/*
 * Keeps two kinds of score board in SQLite, one per game version and one per event, and answers
 * posts, top lists, neighbour lists and ranks. A public method takes _lock once and then calls the
 * Locked helpers, which need it held already because std::mutex is not recursive. Writes go
 * through InTransaction. Order within a board is score descending, then the earlier reached_at,
 * then user_id, and ranks computed here count from 0. The indexes, the ORDER BY clauses and the
 * tie counts must keep agreeing on that order.
 */
#include "server/leaderboards/sqlite_leaderboard_storage.h"

#include <sqlite3.h>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>

#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"

namespace isle::server {

using sqlite::Statement;

namespace {

// Runs `work` inside one write transaction, rolled back when it throws.
template <class F>
auto InTransaction(sqlite3* db, F&& work) {
  // BEGIN IMMEDIATE takes SQLite's write lock up front, so a competing writer shows up here,
  // before `work` has run, and not halfway through it.
  sqlite::Execute(db, "BEGIN IMMEDIATE");
  try {
    // The result is stored before COMMIT, so `work` must return a value; callers with nothing to
    // report return a dummy 0 or true. A COMMIT that throws also ends in the rollback below.
    auto result = work();
    sqlite::Execute(db, "COMMIT");
    return result;
  } catch (...) {
    // The result is ignored, so a failing rollback cannot replace the exception that is passed on.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::int64_t Count(Statement& statement) {
  return statement.Step() ? sqlite3_column_int64(statement.statement, 0) : 0;
}

}  // namespace

SqliteLeaderboardStorage::SqliteLeaderboardStorage(const std::filesystem::path& file) {
  _db = sqlite::Open(file);
  try {
    // Each rank index starts with the column that selects the board and then lists the sort
    // columns in reading order, ending in user_id, which is unique within a board and so leaves no
    // two rows tied.
    sqlite::Execute(_db, R"(CREATE TABLE IF NOT EXISTS simple_scores(
                 game_version TEXT NOT NULL,
                 user_id TEXT NOT NULL,
                 display_name TEXT NOT NULL,
                 xp_level INTEGER NOT NULL,
                 primary_score INTEGER NOT NULL,
                 secondary_score INTEGER NOT NULL,
                 tertiary_score INTEGER NOT NULL,
                 total_score INTEGER NOT NULL,
                 sort_key INTEGER NOT NULL,
                 reached_at INTEGER NOT NULL,
                 PRIMARY KEY(game_version, user_id));
               CREATE INDEX IF NOT EXISTS simple_scores_rank
                 ON simple_scores(game_version, sort_key DESC, reached_at, user_id);
               CREATE TABLE IF NOT EXISTS event_scores(
                 event_id INTEGER NOT NULL,
                 user_id TEXT NOT NULL,
                 display_name TEXT NOT NULL,
                 game_version TEXT NOT NULL,
                 xp_level INTEGER NOT NULL,
                 score INTEGER NOT NULL,
                 reached_at INTEGER NOT NULL,
                 PRIMARY KEY(event_id, user_id));
               CREATE INDEX IF NOT EXISTS event_scores_rank
                 ON event_scores(event_id, score DESC, reached_at, user_id);)");
  } catch (...) {
    sqlite3_close(_db);
    throw;
  }
}

SqliteLeaderboardStorage::~SqliteLeaderboardStorage() {
  // sqlite3_close refuses with SQLITE_BUSY while prepared statements are open, and the _statements
  // member would be destroyed only after this body. The cache is therefore emptied first.
  _statements.Clear();
  sqlite3_close(_db);
}

// Inserts or overwrites the player's row; the newest post wins even when its total is lower. The
// right-hand sides of an SQLite UPDATE see the old row, so the CASE compares the old sort_key
// although the same SET replaces it. With an old key of 200 reached at 1000, a post at 5000 with
// key 200 keeps 1000, and one with key 150 stores 5000.
void SqliteLeaderboardStorage::UpsertSimpleLocked(const std::string& gameVersion, const SimpleScoreRecord& entry,
                                                  std::int64_t nowMillis, std::int64_t* reachedAtOut) {
  const std::int64_t sortKey = LeaderboardSortKey(entry.TotalScore);
  // An unchanged total keeps the time it was first reached.
  Statement upsert(_db, _statements,
                   "INSERT INTO simple_scores(game_version, user_id, display_name, xp_level, primary_score, "
                   "secondary_score, tertiary_score, total_score, sort_key, reached_at) "
                   "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                   "ON CONFLICT(game_version, user_id) DO UPDATE SET display_name = excluded.display_name, "
                   "xp_level = excluded.xp_level, primary_score = excluded.primary_score, "
                   "secondary_score = excluded.secondary_score, tertiary_score = excluded.tertiary_score, "
                   "total_score = excluded.total_score, "
                   "reached_at = CASE WHEN sort_key = excluded.sort_key THEN reached_at ELSE excluded.reached_at END, "
                   "sort_key = excluded.sort_key "
                   "RETURNING reached_at");
  upsert.Text(1, gameVersion);
  upsert.Text(2, entry.UserId);
  upsert.Text(3, entry.DisplayName);
  upsert.Int(4, entry.XPLevel);
  upsert.Int(5, entry.PrimaryScore);
  upsert.Int(6, entry.SecondaryScore);
  upsert.Int(7, entry.TertiaryScore);
  upsert.Int(8, entry.TotalScore);
  upsert.Int(9, sortKey);
  upsert.Int(10, nowMillis);
  // RETURNING gives the time now in the row, which may be older than nowMillis. It must be read
  // before the next Step.
  const std::int64_t reachedAt = upsert.Step() ? sqlite3_column_int64(upsert.statement, 0) : nowMillis;
  // Running the statement to its end matters, since SQLite refuses a COMMIT while a writing
  // statement is still pending.
  while (upsert.Step()) {
  }
  if (reachedAtOut != nullptr) *reachedAtOut = reachedAt;
}

SimpleScoreRecord SqliteLeaderboardStorage::PostSimpleScore(const std::string& gameVersion,
                                                            const SimpleScoreRecord& entry, std::int64_t nowMillis) {
  std::lock_guard guard(_lock);
  // The rank is read after the write in the same transaction, so it reflects the player's new row
  // and no other process can write in between. The Rank in `entry` is ignored.
  return InTransaction(_db, [&] {
    std::int64_t reachedAt = 0;
    UpsertSimpleLocked(gameVersion, entry, nowMillis, &reachedAt);
    SimpleScoreRecord posted = entry;
    posted.Rank = SimpleRankLocked(gameVersion, LeaderboardSortKey(entry.TotalScore), reachedAt, entry.UserId);
    return posted;
  });
}

void SqliteLeaderboardStorage::AddSimpleScores(const std::string& gameVersion,
                                               const std::vector<SimpleScoreRecord>& entries, std::int64_t nowMillis) {
  std::lock_guard guard(_lock);
  // One transaction spares a commit per entry, and a failure on one entry undoes the whole batch.
  // A user listed twice ends up with the later entry.
  InTransaction(_db, [&] {
    for (const SimpleScoreRecord& entry : entries) UpsertSimpleLocked(gameVersion, entry, nowMillis, nullptr);
    return 0;
  });
}

// The rank is the number of rows strictly ahead, in two counts that are each one contiguous range
// of the index: higher keys, then equal keys with a smaller (reached_at, user_id) pair. For keys
// 300, 200 reached at 10 and 200 reached at 20, the last row gets 1 + 1 = 2. The row itself is not
// counted.
std::int64_t SqliteLeaderboardStorage::SimpleRankLocked(const std::string& gameVersion, std::int64_t sortKey,
                                                        std::int64_t reachedAt, const std::string& userId) {
  Statement above(_db, _statements, "SELECT COUNT(*) FROM simple_scores WHERE game_version = ? AND sort_key > ?");
  above.Text(1, gameVersion);
  above.Int(2, sortKey);
  Statement tiedBefore(_db, _statements,
                       "SELECT COUNT(*) FROM simple_scores WHERE game_version = ? AND sort_key = ? "
                       "AND (reached_at, user_id) < (?, ?)");
  tiedBefore.Text(1, gameVersion);
  tiedBefore.Int(2, sortKey);
  tiedBefore.Int(3, reachedAt);
  tiedBefore.Text(4, userId);
  return Count(above) + Count(tiedBefore);
}

std::vector<SimpleScoreRecord> SqliteLeaderboardStorage::SimpleRowsLocked(const std::string& gameVersion,
                                                                          std::int64_t offset, int amount) {
  Statement select(_db, _statements,
                   "SELECT user_id, display_name, xp_level, primary_score, secondary_score, tertiary_score, "
                   "total_score FROM simple_scores WHERE game_version = ? "
                   "ORDER BY sort_key DESC, reached_at, user_id LIMIT ? OFFSET ?");
  select.Text(1, gameVersion);
  select.Int(2, amount);
  select.Int(3, offset);
  std::vector<SimpleScoreRecord> rows;
  while (select.Step()) {
    SimpleScoreRecord row;
    row.UserId = select.ColumnText(0);
    row.DisplayName = select.ColumnText(1);
    row.XPLevel = sqlite3_column_int(select.statement, 2);
    row.PrimaryScore = sqlite3_column_int(select.statement, 3);
    row.SecondaryScore = sqlite3_column_int(select.statement, 4);
    row.TertiaryScore = sqlite3_column_int(select.statement, 5);
    row.TotalScore = sqlite3_column_int64(select.statement, 6);
    // Taken before push_back, so the size is this row's index in the page: offset 10 gives ranks
    // 10, 11, 12.
    row.Rank = offset + static_cast<std::int64_t>(rows.size());
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<SimpleScoreRecord> SqliteLeaderboardStorage::SimpleTop(const std::string& gameVersion, int amount) {
  std::lock_guard guard(_lock);
  return SimpleRowsLocked(gameVersion, 0, amount);
}

// Splits the board at the score, which need not belong to a posted entry, and reads up to `amount`
// rows on each side. With sort keys 500, 400, 300 and 200, a key of 300 and an amount of 2,
// position is 2, `above` holds 400 then 500, and `below` holds 300 then 200.
std::vector<SimpleScoreRecord> SqliteLeaderboardStorage::SimpleAround(const std::string& gameVersion,
                                                                      std::int64_t totalScore, int amount) {
  std::lock_guard guard(_lock);
  const std::int64_t sortKey = LeaderboardSortKey(totalScore);
  Statement countAbove(_db, _statements, "SELECT COUNT(*) FROM simple_scores WHERE game_version = ? AND sort_key > ?");
  countAbove.Text(1, gameVersion);
  countAbove.Int(2, sortKey);
  const std::int64_t position = Count(countAbove);
  // The nearest entries on either side, read along the index from the score outwards.
  auto read = [&](const char* sql) {
    Statement select(_db, _statements, sql);
    select.Text(1, gameVersion);
    select.Int(2, sortKey);
    select.Int(3, amount);
    std::vector<SimpleScoreRecord> rows;
    while (select.Step()) {
      SimpleScoreRecord row;
      row.UserId = select.ColumnText(0);
      row.DisplayName = select.ColumnText(1);
      row.XPLevel = sqlite3_column_int(select.statement, 2);
      row.PrimaryScore = sqlite3_column_int(select.statement, 3);
      row.SecondaryScore = sqlite3_column_int(select.statement, 4);
      row.TertiaryScore = sqlite3_column_int(select.statement, 5);
      row.TotalScore = sqlite3_column_int64(select.statement, 6);
      rows.push_back(std::move(row));
    }
    return rows;
  };
  // Reverses the direction of each sort column, so the scan starts at the entry just ahead of the
  // score; with the usual order LIMIT would return the top of the board instead. These rows
  // therefore come nearest first, the opposite of rank order.
  std::vector<SimpleScoreRecord> above =
      read("SELECT user_id, display_name, xp_level, primary_score, secondary_score, tertiary_score, total_score "
           "FROM simple_scores WHERE game_version = ? AND sort_key > ? "
           "ORDER BY sort_key ASC, reached_at DESC, user_id DESC LIMIT ?");
  // Entries equal to the score fall on this side, matching the strict > used for position. So
  // position is the rank of the first row read here, and no row appears on both sides.
  std::vector<SimpleScoreRecord> below =
      read("SELECT user_id, display_name, xp_level, primary_score, secondary_score, tertiary_score, total_score "
           "FROM simple_scores WHERE game_version = ? AND sort_key <= ? "
           "ORDER BY sort_key DESC, reached_at, user_id LIMIT ?");
  return JoinAround(std::move(above), std::move(below), position, amount);
}

// Returns nullopt for a player without a row in this version. The rank uses the stored sort_key
// and reached_at, the very values the index is ordered by.
std::optional<SimpleScoreRecord> SqliteLeaderboardStorage::SimpleEntry(const std::string& gameVersion,
                                                                       const std::string& userId) {
  std::lock_guard guard(_lock);
  Statement select(_db, _statements,
                   "SELECT display_name, xp_level, primary_score, secondary_score, tertiary_score, total_score, "
                   "sort_key, reached_at FROM simple_scores WHERE game_version = ? AND user_id = ?");
  select.Text(1, gameVersion);
  select.Text(2, userId);
  if (!select.Step()) return std::nullopt;
  SimpleScoreRecord row;
  row.UserId = userId;
  row.DisplayName = select.ColumnText(0);
  row.XPLevel = sqlite3_column_int(select.statement, 1);
  row.PrimaryScore = sqlite3_column_int(select.statement, 2);
  row.SecondaryScore = sqlite3_column_int(select.statement, 3);
  row.TertiaryScore = sqlite3_column_int(select.statement, 4);
  row.TotalScore = sqlite3_column_int64(select.statement, 5);
  const std::int64_t sortKey = sqlite3_column_int64(select.statement, 6);
  const std::int64_t reachedAt = sqlite3_column_int64(select.statement, 7);
  row.Rank = SimpleRankLocked(gameVersion, sortKey, reachedAt, userId);
  return row;
}

std::int64_t SqliteLeaderboardStorage::SimpleCount(const std::string& gameVersion) {
  std::lock_guard guard(_lock);
  Statement all(_db, _statements, "SELECT COUNT(*) FROM simple_scores WHERE game_version = ?");
  all.Text(1, gameVersion);
  return Count(all);
}

// Gives the rank of a bare score, with no time or user to break ties, so it lands ahead of equal
// entries: on a board with keys 300, 200 and 200, a key of 200 gets 1.
std::int64_t SqliteLeaderboardStorage::SimpleRankOfScore(const std::string& gameVersion, std::int64_t totalScore) {
  std::lock_guard guard(_lock);
  Statement above(_db, _statements, "SELECT COUNT(*) FROM simple_scores WHERE game_version = ? AND sort_key > ?");
  above.Text(1, gameVersion);
  above.Int(2, LeaderboardSortKey(totalScore));
  return Count(above);
}

// An event's board is shared by the game versions: the key is event and user, and gameVersion is
// merely stored with the latest post. The raw score serves as the sort key, and a lower score
// replaces a higher one.
EventScoreRecord SqliteLeaderboardStorage::PostEventScore(std::int64_t eventId, const std::string& gameVersion,
                                                          const EventScoreRecord& entry, std::int64_t nowMillis) {
  std::lock_guard guard(_lock);
  return InTransaction(_db, [&] {
    Statement upsert(_db, _statements,
                     "INSERT INTO event_scores(event_id, user_id, display_name, game_version, xp_level, score, "
                     "reached_at) VALUES(?, ?, ?, ?, ?, ?, ?) "
                     "ON CONFLICT(event_id, user_id) DO UPDATE SET display_name = excluded.display_name, "
                     "game_version = excluded.game_version, xp_level = excluded.xp_level, "
                     "reached_at = CASE WHEN score = excluded.score THEN reached_at ELSE excluded.reached_at END, "
                     "score = excluded.score RETURNING reached_at");
    upsert.Int(1, eventId);
    upsert.Text(2, entry.UserId);
    upsert.Text(3, entry.DisplayName);
    upsert.Text(4, gameVersion);
    upsert.Int(5, entry.XPLevel);
    upsert.Int(6, entry.Score);
    upsert.Int(7, nowMillis);
    const std::int64_t reachedAt = upsert.Step() ? sqlite3_column_int64(upsert.statement, 0) : nowMillis;
    while (upsert.Step()) {
    }
    // The tie count below must use the reachedAt returned by the upsert, not nowMillis. A player
    // who reached 50 at 1000 and reposts it at 5000 would otherwise fall behind later ties and
    // count their own row.
    Statement above(_db, _statements, "SELECT COUNT(*) FROM event_scores WHERE event_id = ? AND score > ?");
    above.Int(1, eventId);
    above.Int(2, entry.Score);
    Statement tiedBefore(_db, _statements,
                         "SELECT COUNT(*) FROM event_scores WHERE event_id = ? AND score = ? "
                         "AND (reached_at, user_id) < (?, ?)");
    tiedBefore.Int(1, eventId);
    tiedBefore.Int(2, entry.Score);
    tiedBefore.Int(3, reachedAt);
    tiedBefore.Text(4, entry.UserId);
    EventScoreRecord posted = entry;
    posted.Rank = Count(above) + Count(tiedBefore);
    return posted;
  });
}

std::vector<EventScoreRecord> SqliteLeaderboardStorage::EventRowsLocked(std::int64_t eventId, std::int64_t offset,
                                                                        int amount) {
  Statement select(_db, _statements,
                   "SELECT user_id, display_name, xp_level, score FROM event_scores WHERE event_id = ? "
                   "ORDER BY score DESC, reached_at, user_id LIMIT ? OFFSET ?");
  select.Int(1, eventId);
  select.Int(2, amount);
  select.Int(3, offset);
  std::vector<EventScoreRecord> rows;
  while (select.Step()) {
    EventScoreRecord row;
    row.UserId = select.ColumnText(0);
    row.DisplayName = select.ColumnText(1);
    row.XPLevel = sqlite3_column_int(select.statement, 2);
    row.Score = sqlite3_column_int(select.statement, 3);
    row.Rank = offset + static_cast<std::int64_t>(rows.size());
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<EventScoreRecord> SqliteLeaderboardStorage::EventTop(std::int64_t eventId, int amount) {
  std::lock_guard guard(_lock);
  return EventRowsLocked(eventId, 0, amount);
}

// Works like SimpleAround on the raw score. For scores 90, 70, 70 and 40 and a score of 70,
// position is 1, and both entries of 70 belong to the `below` side.
std::vector<EventScoreRecord> SqliteLeaderboardStorage::EventAround(std::int64_t eventId, std::int32_t score,
                                                                    int amount) {
  std::lock_guard guard(_lock);
  Statement countAbove(_db, _statements, "SELECT COUNT(*) FROM event_scores WHERE event_id = ? AND score > ?");
  countAbove.Int(1, eventId);
  countAbove.Int(2, score);
  const std::int64_t position = Count(countAbove);
  auto read = [&](const char* sql) {
    Statement select(_db, _statements, sql);
    select.Int(1, eventId);
    select.Int(2, score);
    select.Int(3, amount);
    std::vector<EventScoreRecord> rows;
    while (select.Step()) {
      EventScoreRecord row;
      row.UserId = select.ColumnText(0);
      row.DisplayName = select.ColumnText(1);
      row.XPLevel = sqlite3_column_int(select.statement, 2);
      row.Score = sqlite3_column_int(select.statement, 3);
      rows.push_back(std::move(row));
    }
    return rows;
  };
  std::vector<EventScoreRecord> above = read(
      "SELECT user_id, display_name, xp_level, score FROM event_scores WHERE event_id = ? AND score > ? "
      "ORDER BY score ASC, reached_at DESC, user_id DESC LIMIT ?");
  std::vector<EventScoreRecord> below = read(
      "SELECT user_id, display_name, xp_level, score FROM event_scores WHERE event_id = ? AND score <= ? "
      "ORDER BY score DESC, reached_at, user_id LIMIT ?");
  return JoinAround(std::move(above), std::move(below), position, amount);
}

// Both deletes share one transaction, so an account cannot disappear from one kind of board only.
// The filter is user_id alone and so spans versions and events; an unknown user deletes nothing
// and is no error.
void SqliteLeaderboardStorage::RemoveAccount(const std::string& userId) {
  std::lock_guard guard(_lock);
  InTransaction(_db, [&] {
    for (const char* sql : {"DELETE FROM simple_scores WHERE user_id = ?", "DELETE FROM event_scores WHERE user_id = ?"}) {
      Statement remove(_db, _statements, sql);
      remove.Text(1, userId);
      while (remove.Step()) {
      }
    }
    return true;
  });
}

}  // namespace isle::server
