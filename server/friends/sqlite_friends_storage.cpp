/*
 * Keeps the same friends data in one SQLite file, through a single connection. Each public method
 * takes _lock first and holds it until it returns, because the connection _db and the prepared
 * statements in _statements are shared by all of them. A method then binds its values to a
 * Statement by position and either steps through rows or runs it out with Finish. Writes that
 * report success read sqlite3_changes while still holding the lock. AcceptRequest and
 * RemoveAccount change several tables or rows in steps, so they wrap them in an explicit
 * transaction.
 */
#include "server/friends/sqlite_friends_storage.h"

#include <sqlite3.h>

#include <initializer_list>

#include <nlohmann/json.hpp>

#include "server/storage/server_storage.h"
#include "server/storage/sqlite_statement.h"
#include "src/foundations/json/json_reader.h"

namespace isle::server {

using sqlite::Statement;

namespace {

// Runs a statement whose rows nobody needs. A prepared statement does nothing until it is stepped,
// so a write that is bound but not finished would change nothing.
void Finish(Statement& statement) {
  while (statement.Step()) {
  }
}

// Expects a statement that has just stepped onto a row selected with kGiftColumns. Column
// positions count from 0 here, while bound parameters count from 1.
GiftRecord GiftRow(const Statement& row) {
  GiftRecord gift;
  gift.GiftId = row.ColumnText(0);
  gift.FromUserId = row.ColumnText(1);
  gift.ToUserId = row.ColumnText(2);
  gift.GiftType = row.ColumnText(3);
  gift.CreatedAtSeconds = sqlite3_column_int64(row.statement, 4);
  gift.ExpiresAtSeconds = sqlite3_column_int64(row.statement, 5);
  // SQLite has no boolean type; AddGift and MarkRedeemed store 0 or 1.
  gift.Redeemed = sqlite3_column_int64(row.statement, 6) != 0;
  return gift;
}

// Expects the current row to come from a select of kProfileColumns.
ProfileRecord ProfileRow(const Statement& row) {
  ProfileRecord profile;
  profile.UserId = row.ColumnText(0);
  profile.DisplayName = row.ColumnText(1);
  // SQLite integers are read as 64 bits. The narrowing loses nothing, since PutProfile writes the
  // value from a 32-bit field.
  profile.PlayerLevel = static_cast<std::int32_t>(sqlite3_column_int64(row.statement, 2));
  // The column is only ever written below from a map of texts; anything else reads as no values.
  const nlohmann::json custom = Json::TryReadJson(row.ColumnText(3)).value_or(nlohmann::json());
  // Text that does not parse was replaced by a null json value above, which is no object, so
  // Custom stays empty.
  if (custom.is_object()) {
    for (auto it = custom.begin(); it != custom.end(); ++it) {
      // Checked value by value, so one number or nested object does not cost the profile its text
      // values.
      if (it.value().is_string()) profile.Custom.emplace(it.key(), it.value().get<std::string>());
    }
  }
  return profile;
}

// GiftRow depends on this order, with gift_id at 0 and redeemed at 6.
constexpr const char* kGiftColumns = "gift_id, from_id, to_id, gift_type, created_at, expires_at, redeemed";
// ProfileRow depends on this order, with user_id at 0 and custom_json at 3.
constexpr const char* kProfileColumns = "user_id, display_name, player_level, custom_json";

}  // namespace

// Opens the file and creates whatever tables and indexes it lacks. IF NOT EXISTS makes this
// harmless on a file already in use, but it also means that editing a column here does not alter a
// table that exists.
SqliteFriendsStorage::SqliteFriendsStorage(const std::filesystem::path& file) {
  _db = sqlite::Open(file);
  try {
    sqlite::Execute(_db, R"(CREATE TABLE IF NOT EXISTS friend_requests(
                 from_id TEXT NOT NULL, to_id TEXT NOT NULL, created_at INTEGER NOT NULL,
                 PRIMARY KEY(from_id, to_id));
               CREATE INDEX IF NOT EXISTS friend_requests_to ON friend_requests(to_id);
               CREATE TABLE IF NOT EXISTS friendships(
                 user_id TEXT NOT NULL, friend_id TEXT NOT NULL, since INTEGER NOT NULL,
                 PRIMARY KEY(user_id, friend_id));
               CREATE TABLE IF NOT EXISTS invite_codes(
                 user_id TEXT PRIMARY KEY, code TEXT NOT NULL UNIQUE);
               CREATE TABLE IF NOT EXISTS gifts(
                 gift_id TEXT PRIMARY KEY, from_id TEXT NOT NULL, to_id TEXT NOT NULL, gift_type TEXT NOT NULL,
                 created_at INTEGER NOT NULL, expires_at INTEGER NOT NULL, redeemed INTEGER NOT NULL);
               CREATE INDEX IF NOT EXISTS gifts_pair ON gifts(from_id, to_id);
               CREATE TABLE IF NOT EXISTS profiles(
                 user_id TEXT PRIMARY KEY, display_name TEXT NOT NULL, player_level INTEGER NOT NULL,
                 custom_json TEXT NOT NULL);
               CREATE INDEX IF NOT EXISTS profiles_level ON profiles(player_level);)");
  } catch (...) {
    // When a constructor throws, the destructor does not run, so the open connection has to be
    // closed here before the error goes on.
    sqlite3_close(_db);
    throw;
  }
}

SqliteFriendsStorage::~SqliteFriendsStorage() {
  // The cached statements have to go before the connection: sqlite3_close refuses with
  // SQLITE_BUSY, and leaves the connection open, while prepared statements remain.
  _statements.Clear();
  sqlite3_close(_db);
}

// Does not take _lock itself; the caller must already hold it, as RelationOf does. A friendship is
// checked before requests and hides them.
Relation SqliteFriendsStorage::RelationLocked(const std::string& userId, const std::string& otherId) {
  Statement friends(_db, _statements, "SELECT 1 FROM friendships WHERE user_id = ? AND friend_id = ?");
  friends.Text(1, userId);
  friends.Text(2, otherId);
  if (friends.Step()) return Relation::Friends;
  // Plain question marks are numbered by position, so each id is bound twice: userId as sender in
  // 1 and as receiver in 4, otherId in 2 and 3.
  Statement request(
      _db, _statements,
      "SELECT from_id FROM friend_requests WHERE (from_id = ? AND to_id = ?) OR (from_id = ? AND to_id = ?)");
  request.Text(1, userId);
  request.Text(2, otherId);
  request.Text(3, otherId);
  request.Text(4, userId);
  if (!request.Step()) return Relation::None;
  // The stored sender decides the view. If "a" sent the request, "a" sees Outgoing and "b" sees
  // Incoming.
  return request.ColumnText(0) == userId ? Relation::Outgoing : Relation::Incoming;
}

Relation SqliteFriendsStorage::RelationOf(const std::string& userId, const std::string& otherId) {
  std::lock_guard guard(_lock);
  return RelationLocked(userId, otherId);
}

std::int64_t SqliteFriendsStorage::FriendCount(const std::string& userId) {
  std::lock_guard guard(_lock);
  Statement count(_db, _statements, "SELECT COUNT(*) FROM friendships WHERE user_id = ?");
  count.Text(1, userId);
  // COUNT(*) yields one row even when nothing matches, so an account without friends gets 0 from
  // the query itself. Each friend counts once, because the mirrored row is stored under the
  // friend's own user_id.
  return count.Step() ? sqlite3_column_int64(count.statement, 0) : 0;
}

void SqliteFriendsStorage::AddRequest(const std::string& fromId, const std::string& toId, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  // OR IGNORE skips the insert when the same sender and receiver are already present, so the first
  // created_at stays.
  Statement insert(_db, _statements,
                   "INSERT OR IGNORE INTO friend_requests(from_id, to_id, created_at) VALUES(?, ?, ?)");
  insert.Text(1, fromId);
  insert.Text(2, toId);
  insert.Int(3, nowSeconds);
  Finish(insert);
}

bool SqliteFriendsStorage::RemoveRequest(const std::string& fromId, const std::string& toId) {
  std::lock_guard guard(_lock);
  Statement remove(_db, _statements, "DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?");
  remove.Text(1, fromId);
  remove.Text(2, toId);
  Finish(remove);
  // sqlite3_changes belongs to the whole connection and reports its latest write. The lock has to
  // cover both the delete and this call, or another thread's count could be read instead.
  return sqlite3_changes(_db) > 0;
}

bool SqliteFriendsStorage::AcceptRequest(const std::string& fromId, const std::string& toId, std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  // IMMEDIATE takes the database's write lock at once, so a competing writer is met here and not
  // half way through. It stands outside the try because a failed BEGIN leaves no transaction to
  // roll back.
  sqlite::Execute(_db, "BEGIN IMMEDIATE");
  try {
    Statement remove(_db, _statements, "DELETE FROM friend_requests WHERE from_id = ? AND to_id = ?");
    remove.Text(1, fromId);
    remove.Text(2, toId);
    Finish(remove);
    // Read before the insert below, which would overwrite the count. It is 1 when the request
    // existed and 0 otherwise, since the two ids form the primary key.
    const bool found = sqlite3_changes(_db) > 0;
    if (found) {
      // Adds the friendship once under each account, so that queries by user_id work from both
      // sides. One statement inserts both rows, with the ids swapped in the second.
      Statement insert(_db, _statements,
                       "INSERT OR IGNORE INTO friendships(user_id, friend_id, since) VALUES(?, ?, ?), (?, ?, ?)");
      insert.Text(1, fromId);
      insert.Text(2, toId);
      insert.Int(3, nowSeconds);
      insert.Text(4, toId);
      insert.Text(5, fromId);
      insert.Int(6, nowSeconds);
      Finish(insert);
    }
    // Also ends the transaction when no request was found; left open, it would make the next BEGIN
    // on this connection fail.
    sqlite::Execute(_db, "COMMIT");
    return found;
  } catch (...) {
    // Calls SQLite directly and ignores the result, so a failing rollback cannot replace the error
    // that is being passed on.
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

bool SqliteFriendsStorage::RemoveFriendship(const std::string& userId, const std::string& otherId) {
  std::lock_guard guard(_lock);
  // Removes both mirrored rows, whichever id comes first. A full friendship counts as two changes,
  // hence the test for more than zero.
  Statement remove(_db, _statements,
                   "DELETE FROM friendships WHERE (user_id = ? AND friend_id = ?) OR (user_id = ? AND friend_id = ?)");
  remove.Text(1, userId);
  remove.Text(2, otherId);
  remove.Text(3, otherId);
  remove.Text(4, userId);
  Finish(remove);
  return sqlite3_changes(_db) > 0;
}

std::vector<std::pair<std::string, Relation>> SqliteFriendsStorage::Relations(const std::string& userId) {
  // Held across all three queries, so no other call on this object can accept or remove a request
  // between them and make an account appear twice or not at all.
  std::lock_guard guard(_lock);
  std::vector<std::pair<std::string, Relation>> relations;
  Statement friends(_db, _statements, "SELECT friend_id FROM friendships WHERE user_id = ? ORDER BY since, friend_id");
  friends.Text(1, userId);
  while (friends.Step()) relations.emplace_back(friends.ColumnText(0), Relation::Friends);
  // Requests come after the friends, and the sent ones before the received ones, which is the same
  // order as in the PostgreSQL storage.
  Statement outgoing(_db, _statements,
                     "SELECT to_id FROM friend_requests WHERE from_id = ? ORDER BY created_at, to_id");
  outgoing.Text(1, userId);
  while (outgoing.Step()) relations.emplace_back(outgoing.ColumnText(0), Relation::Outgoing);
  Statement incoming(_db, _statements,
                     "SELECT from_id FROM friend_requests WHERE to_id = ? ORDER BY created_at, from_id");
  incoming.Text(1, userId);
  while (incoming.Step()) relations.emplace_back(incoming.ColumnText(0), Relation::Incoming);
  return relations;
}

std::optional<std::string> SqliteFriendsStorage::InviteCodeOf(const std::string& userId) {
  std::lock_guard guard(_lock);
  Statement find(_db, _statements, "SELECT code FROM invite_codes WHERE user_id = ?");
  find.Text(1, userId);
  if (!find.Step()) return std::nullopt;
  return find.ColumnText(0);
}

bool SqliteFriendsStorage::SetInviteCode(const std::string& userId, const std::string& code) {
  std::lock_guard guard(_lock);
  // OR IGNORE covers the user_id key as well as the unique code. If account "a" holds code X, then
  // both "b" asking for X and "a" asking for Y change nothing and get false.
  Statement insert(_db, _statements, "INSERT OR IGNORE INTO invite_codes(user_id, code) VALUES(?, ?)");
  insert.Text(1, userId);
  insert.Text(2, code);
  Finish(insert);
  return sqlite3_changes(_db) > 0;
}

std::optional<std::string> SqliteFriendsStorage::OwnerOfInviteCode(const std::string& code) {
  std::lock_guard guard(_lock);
  Statement find(_db, _statements, "SELECT user_id FROM invite_codes WHERE code = ?");
  find.Text(1, code);
  // No row means that nobody holds the code, which is reported as an empty optional and not as an
  // error.
  if (!find.Step()) return std::nullopt;
  return find.ColumnText(0);
}

void SqliteFriendsStorage::AddGift(const GiftRecord& gift) {
  std::lock_guard guard(_lock);
  // Without OR IGNORE a repeated gift id is an error, so a gift is never lost silently.
  Statement insert(_db, _statements,
                   "INSERT INTO gifts(gift_id, from_id, to_id, gift_type, created_at, expires_at, redeemed) "
                   "VALUES(?, ?, ?, ?, ?, ?, ?)");
  insert.Text(1, gift.GiftId);
  insert.Text(2, gift.FromUserId);
  insert.Text(3, gift.ToUserId);
  insert.Text(4, gift.GiftType);
  insert.Int(5, gift.CreatedAtSeconds);
  insert.Int(6, gift.ExpiresAtSeconds);
  insert.Int(7, gift.Redeemed ? 1 : 0);
  Finish(insert);
}

// Applies no filter on redemption or expiry, so a spent or outdated gift is found as well.
std::optional<GiftRecord> SqliteFriendsStorage::FindGift(const std::string& giftId) {
  std::lock_guard guard(_lock);
  Statement find(_db, _statements, (std::string("SELECT ") + kGiftColumns + " FROM gifts WHERE gift_id = ?").c_str());
  find.Text(1, giftId);
  if (!find.Step()) return std::nullopt;
  return GiftRow(find);
}

bool SqliteFriendsStorage::MarkRedeemed(const std::string& giftId) {
  std::lock_guard guard(_lock);
  // The condition on redeemed makes the first call change one row and a later one none, so the
  // change count tells who redeemed it. An unknown id changes none either.
  Statement update(_db, _statements, "UPDATE gifts SET redeemed = 1 WHERE gift_id = ? AND redeemed = 0");
  update.Text(1, giftId);
  Finish(update);
  return sqlite3_changes(_db) > 0;
}

std::vector<GiftRecord> SqliteFriendsStorage::OpenGifts(const std::string& userId, const std::string& otherId,
                                                        std::int64_t nowSeconds) {
  std::lock_guard guard(_lock);
  // Matches gifts in both directions. A gift whose expires_at equals nowSeconds is already left
  // out, and gift_id orders those created in the same second.
  Statement find(_db, _statements,
                 (std::string("SELECT ") + kGiftColumns +
                  " FROM gifts WHERE ((from_id = ? AND to_id = ?) OR (from_id = ? AND to_id = ?)) "
                  "AND redeemed = 0 AND expires_at > ? ORDER BY created_at, gift_id")
                     .c_str());
  find.Text(1, userId);
  find.Text(2, otherId);
  find.Text(3, otherId);
  find.Text(4, userId);
  find.Int(5, nowSeconds);
  std::vector<GiftRecord> gifts;
  while (find.Step()) gifts.push_back(GiftRow(find));
  return gifts;
}

std::optional<ProfileRecord> SqliteFriendsStorage::FindProfile(const std::string& userId) {
  std::lock_guard guard(_lock);
  Statement find(_db, _statements,
                 (std::string("SELECT ") + kProfileColumns + " FROM profiles WHERE user_id = ?").c_str());
  find.Text(1, userId);
  if (!find.Step()) return std::nullopt;
  return ProfileRow(find);
}

void SqliteFriendsStorage::PutProfile(const ProfileRecord& profile) {
  std::lock_guard guard(_lock);
  // An explicit empty object, so a profile without custom values is stored as "{}" and not as
  // "null".
  nlohmann::json custom = nlohmann::json::object();
  for (const auto& [key, value] : profile.Custom) custom[key] = value;
  // Inserts a new profile or overwrites every other column of the existing one. The custom text is
  // replaced whole: saving {"a":"1"} over {"b":"2"} leaves only a.
  Statement upsert(_db, _statements,
                   "INSERT INTO profiles(user_id, display_name, player_level, custom_json) VALUES(?, ?, ?, ?) "
                   "ON CONFLICT(user_id) DO UPDATE SET display_name = excluded.display_name, "
                   "player_level = excluded.player_level, custom_json = excluded.custom_json");
  upsert.Text(1, profile.UserId);
  upsert.Text(2, profile.DisplayName);
  upsert.Int(3, profile.PlayerLevel);
  upsert.Text(4, custom.dump());
  Finish(upsert);
}

std::vector<ProfileRecord> SqliteFriendsStorage::ProfilesInLevelRange(std::int32_t minLevel, std::int32_t maxLevel,
                                                                      int amount, const std::string& excludingUserId) {
  std::lock_guard guard(_lock);
  // Picks at random among the matches. Levels run from minLevel up to but not including maxLevel,
  // so 5 and 6 match level 5 alone. SQLite reads a negative LIMIT as no limit, so amount should
  // not be below zero.
  Statement find(_db, _statements,
                 (std::string("SELECT ") + kProfileColumns +
                  " FROM profiles WHERE player_level >= ? AND player_level < ? AND user_id <> ? "
                  "ORDER BY random() LIMIT ?")
                     .c_str());
  find.Int(1, minLevel);
  find.Int(2, maxLevel);
  find.Text(3, excludingUserId);
  find.Int(4, amount);
  std::vector<ProfileRecord> profiles;
  while (find.Step()) profiles.push_back(ProfileRow(find));
  return profiles;
}

void SqliteFriendsStorage::RemoveAccount(const std::string& userId) {
  std::lock_guard guard(_lock);
  // All five deletes succeed or none does, so a failure cannot leave an account without its
  // profile but still in others' friend lists.
  sqlite::Execute(_db, "BEGIN IMMEDIATE");
  try {
    // The numbered parameter ?1 may appear twice in a statement and still needs one bind, which
    // lets the same loop body serve all five deletes.
    for (const char* sql : {"DELETE FROM friend_requests WHERE from_id = ?1 OR to_id = ?1",
                            "DELETE FROM friendships WHERE user_id = ?1 OR friend_id = ?1",
                            "DELETE FROM invite_codes WHERE user_id = ?1", "DELETE FROM gifts WHERE from_id = ?1 OR to_id = ?1",
                            "DELETE FROM profiles WHERE user_id = ?1"}) {
      // Declared inside the loop, so each statement is released before the next one is prepared
      // and before COMMIT runs.
      Statement remove(_db, _statements, sql);
      remove.Text(1, userId);
      Finish(remove);
    }
    sqlite::Execute(_db, "COMMIT");
  } catch (...) {
    sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace isle::server
