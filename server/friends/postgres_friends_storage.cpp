/*
 * Stores friendships, requests, invite codes, gifts and profiles in PostgreSQL tables that several
 * server processes may change at once. The constructor opens a connection pool and migrates the
 * tables before any query can run. After that each storage method hands _pool->Run a lambda, which
 * gets a connection, opens the kind of transaction it needs and returns the result. Since no lock
 * is kept in this process, races are settled by the database through primary keys, unique
 * constraints, row locks and affected-row counts. A friendship is two mirrored rows, one for each
 * side, while a request is a single directed row; the queries below rely on that difference.
 */
#include "server/friends/postgres_friends_storage.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>

#include "server/storage/postgres_pool.h"
#include "server/storage/postgres_store_schema.h"

namespace isle::server {
namespace {

// Ids compare bytewise ("C"), as on the embedded engine, so lists come in the same order on both.
const std::vector<const char*> kSteps = {
    R"(CREATE TABLE friend_requests(
         from_id TEXT COLLATE "C" NOT NULL, to_id TEXT COLLATE "C" NOT NULL, created_at BIGINT NOT NULL,
         PRIMARY KEY(from_id, to_id));
       CREATE INDEX friend_requests_to ON friend_requests(to_id);
       CREATE TABLE friendships(
         user_id TEXT COLLATE "C" NOT NULL, friend_id TEXT COLLATE "C" NOT NULL, since BIGINT NOT NULL,
         PRIMARY KEY(user_id, friend_id));
       CREATE INDEX friendships_friend ON friendships(friend_id);
       CREATE TABLE invite_codes(user_id TEXT PRIMARY KEY, code TEXT NOT NULL UNIQUE);
       CREATE TABLE gifts(
         gift_id TEXT COLLATE "C" PRIMARY KEY, from_id TEXT NOT NULL, to_id TEXT NOT NULL, gift_type TEXT NOT NULL,
         created_at BIGINT NOT NULL, expires_at BIGINT NOT NULL, redeemed BOOLEAN NOT NULL);
       CREATE INDEX gifts_pair ON gifts(from_id, to_id);
       CREATE INDEX gifts_to ON gifts(to_id);
       CREATE TABLE profiles(
         user_id TEXT PRIMARY KEY, display_name TEXT NOT NULL, player_level INTEGER NOT NULL,
         custom_json TEXT NOT NULL);
       CREATE INDEX profiles_level ON profiles(player_level);)",
};

// The order matters: GiftRow reads these columns by position, so a column added or moved here has
// to change there as well.
constexpr const char* kGiftColumns = "gift_id, from_id, to_id, gift_type, created_at, expires_at, redeemed";
// ProfileRow reads these by position, so the two must change together.
constexpr const char* kProfileColumns = "user_id, display_name, player_level, custom_json";

// Expects a row selected with kGiftColumns. The conversions need non-null values, which the NOT
// NULL columns and the primary key guarantee.
GiftRecord GiftRow(const pqxx::row& row) {
  GiftRecord gift;
  gift.GiftId = row[0].as<std::string>();
  gift.FromUserId = row[1].as<std::string>();
  gift.ToUserId = row[2].as<std::string>();
  gift.GiftType = row[3].as<std::string>();
  gift.CreatedAtSeconds = row[4].as<std::int64_t>();
  gift.ExpiresAtSeconds = row[5].as<std::int64_t>();
  gift.Redeemed = row[6].as<bool>();
  return gift;
}

// Expects a row selected with kProfileColumns. Unreadable custom values don't fail the read; the
// profile comes back with its other fields and an empty Custom map.
ProfileRecord ProfileRow(const pqxx::row& row) {
  ProfileRecord profile;
  profile.UserId = row[0].as<std::string>();
  profile.DisplayName = row[1].as<std::string>();
  profile.PlayerLevel = row[2].as<std::int32_t>();
  // The column is only ever written below from a map of texts; anything else reads as no values.
  const nlohmann::json custom = nlohmann::json::parse(row[3].as<std::string>(), nullptr, false);
  // With exceptions turned off, the parser returns a discarded value for bad text, and that is not
  // an object, so the loop is skipped.
  if (custom.is_object()) {
    for (auto it = custom.begin(); it != custom.end(); ++it) {
      // Non-text values are dropped one by one: {"hat":"red","n":3} gives a map holding just hat.
      if (it.value().is_string()) profile.Custom.emplace(it.key(), it.value().get<std::string>());
    }
  }
  return profile;
}

// Takes the transaction from its caller, so both queries run inside it. Friendship is looked up
// first and wins over any request row that exists between the two accounts.
Relation RelationIn(pqxx::transaction_base& work, const std::string& userId, const std::string& otherId) {
  // One direction is enough here, because AcceptRequest writes both mirrored rows and
  // RemoveFriendship deletes both.
  if (!work.exec_params("SELECT 1 FROM friendships WHERE user_id = $1 AND friend_id = $2", userId, otherId).empty()) {
    return Relation::Friends;
  }
  // A request may have been sent by either side, so both directions are matched, and the sender is
  // selected to tell them apart.
  const pqxx::result request = work.exec_params(
      "SELECT from_id FROM friend_requests WHERE (from_id = $1 AND to_id = $2) OR (from_id = $2 AND to_id = $1)",
      userId, otherId);
  if (request.empty()) return Relation::None;
  // For a row sent by "a" to "b", RelationOf("a", "b") gives Outgoing and RelationOf("b", "a")
  // gives Incoming.
  return request[0][0].as<std::string>() == userId ? Relation::Outgoing : Relation::Incoming;
}

}  // namespace

// The pool is built in the initializer list so that the migration in the body can already use it.
// If the migration throws, the member's own destructor releases the pool.
PostgresFriendsStorage::PostgresFriendsStorage(const std::string& connectionString, std::size_t maxConnections)
    : _pool(std::make_unique<PostgresPool>(connectionString, maxConnections)) {
  MigratePostgresStore(*_pool, "friends", kSteps);
}

// Defaulted here rather than in the header because destroying the unique_ptr needs the full
// definition of PostgresPool, which this file includes.
PostgresFriendsStorage::~PostgresFriendsStorage() = default;

// Uses the same "friends" name as the constructor's migration; with a different name it would ask
// about another store's version.
int PostgresFriendsStorage::SchemaVersion() { return PostgresStoreVersion(*_pool, "friends"); }

Relation PostgresFriendsStorage::RelationOf(const std::string& userId, const std::string& otherId) {
  return _pool->Run([&](pqxx::connection& connection) {
    // RelationIn only reads, and a read-only transaction makes the database refuse any write added
    // to it by mistake.
    pqxx::read_transaction work(connection);
    return RelationIn(work, userId, otherId);
  });
}

// Counting one column suffices, as each friend has exactly one row under this user_id. After "b"
// accepts "a", the rows are (a, b) and (b, a), and the count for either account is 1.
std::int64_t PostgresFriendsStorage::FriendCount(const std::string& userId) {
  return _pool->Run([&](pqxx::connection& connection) {
    // A nontransaction runs its statement in autocommit mode. That is enough wherever a method
    // issues a single statement, which PostgreSQL applies whole or not at all, and no commit call
    // is needed.
    pqxx::nontransaction work(connection);
    return work.exec_params("SELECT COUNT(*) FROM friendships WHERE user_id = $1", userId)[0][0].as<std::int64_t>();
  });
}

void PostgresFriendsStorage::AddRequest(const std::string& fromId, const std::string& toId, std::int64_t nowSeconds) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    // Repeating a request leaves the existing row and its first created_at untouched, so its place
    // in Relations does not move. Existing friendships and a request the other way are not checked
    // here; a caller that cares asks RelationOf first.
    work.exec_params("INSERT INTO friend_requests(from_id, to_id, created_at) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING",
                     fromId, toId, nowSeconds);
  });
}

// Directed: withdrawing a sent request and declining a received one both come here, with the
// original sender as fromId.
bool PostgresFriendsStorage::RemoveRequest(const std::string& fromId, const std::string& toId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return work.exec_params("DELETE FROM friend_requests WHERE from_id = $1 AND to_id = $2", fromId, toId)
               .affected_rows() > 0;
  });
}

bool PostgresFriendsStorage::AcceptRequest(const std::string& fromId, const std::string& toId,
                                           std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) {
    // The delete and the insert must take effect together, otherwise a failure between them would
    // lose the request without making a friendship. Leaving the lambda by an exception before
    // commit rolls both back.
    pqxx::work work(connection);
    // The delete's row lock makes a second accept, from any process, find no request.
    const bool found =
        work.exec_params("DELETE FROM friend_requests WHERE from_id = $1 AND to_id = $2", fromId, toId).affected_rows() >
        0;
    if (found) {
      // Writes both directions with the same time. For fromId "a", toId "b" and time 50 the rows
      // are (a, b, 50) and (b, a, 50). Rows already present keep their older since value.
      work.exec_params(
          "INSERT INTO friendships(user_id, friend_id, since) VALUES ($1, $2, $3), ($2, $1, $3) ON CONFLICT DO NOTHING",
          fromId, toId, nowSeconds);
    }
    // Reached without a request too; then nothing was changed and the commit merely ends the
    // transaction.
    work.commit();
    return found;
  });
}

// Deletes both mirrored rows in one statement, so no reader ever sees a friendship that holds for
// one side only. The order of the two ids makes no difference, and false means they were not
// friends.
bool PostgresFriendsStorage::RemoveFriendship(const std::string& userId, const std::string& otherId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    return work.exec_params(
                   "DELETE FROM friendships WHERE (user_id = $1 AND friend_id = $2) OR (user_id = $2 AND friend_id = $1)",
                   userId, otherId)
               .affected_rows() > 0;
  });
}

std::vector<std::pair<std::string, Relation>> PostgresFriendsStorage::Relations(const std::string& userId) {
  return _pool->Run([&](pqxx::connection& connection) {
    // One snapshot, so a request accepted meanwhile is listed once.
    pqxx::transaction<pqxx::repeatable_read, pqxx::read_only> work(connection);
    std::vector<std::pair<std::string, Relation>> relations;
    // The array order is the order of the result: friends, then outgoing, then incoming, with the
    // oldest first inside each group and ids breaking ties.
    const std::pair<const char*, Relation> lists[] = {
        {"SELECT friend_id FROM friendships WHERE user_id = $1 ORDER BY since, friend_id", Relation::Friends},
        {"SELECT to_id FROM friend_requests WHERE from_id = $1 ORDER BY created_at, to_id", Relation::Outgoing},
        {"SELECT from_id FROM friend_requests WHERE to_id = $1 ORDER BY created_at, from_id", Relation::Incoming},
    };
    for (const auto& [sql, relation] : lists) {
      for (const pqxx::row& row : work.exec_params(sql, userId)) relations.emplace_back(row[0].as<std::string>(), relation);
    }
    return relations;
  });
}

std::optional<std::string> PostgresFriendsStorage::InviteCodeOf(const std::string& userId) {
  // The return type is spelled out because the two returns, nullopt and a string, would otherwise
  // deduce different types and not compile.
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<std::string> {
    pqxx::nontransaction work(connection);
    const pqxx::result found = work.exec_params("SELECT code FROM invite_codes WHERE user_id = $1", userId);
    if (found.empty()) return std::nullopt;
    return found[0][0].as<std::string>();
  });
}

bool PostgresFriendsStorage::SetInviteCode(const std::string& userId, const std::string& code) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    // Two constraints can conflict: the user_id key and the unique code. Either one skips the
    // insert, so an account that already has a code keeps it and gets false as well. When two
    // processes want the same code, the unique constraint lets one of them have it.
    return work.exec_params("INSERT INTO invite_codes(user_id, code) VALUES ($1, $2) ON CONFLICT DO NOTHING", userId,
                            code)
               .affected_rows() > 0;
  });
}

std::optional<std::string> PostgresFriendsStorage::OwnerOfInviteCode(const std::string& code) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<std::string> {
    pqxx::nontransaction work(connection);
    // The code is compared exactly, letter case included, and the unique constraint means at most
    // one row can match.
    const pqxx::result found = work.exec_params("SELECT user_id FROM invite_codes WHERE code = $1", code);
    if (found.empty()) return std::nullopt;
    return found[0][0].as<std::string>();
  });
}

// Has no conflict clause, unlike AddRequest: a gift id already in the table violates the primary
// key and the call fails instead of silently dropping the gift.
void PostgresFriendsStorage::AddGift(const GiftRecord& gift) {
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    work.exec_params(
        "INSERT INTO gifts(gift_id, from_id, to_id, gift_type, created_at, expires_at, redeemed) "
        "VALUES ($1, $2, $3, $4, $5, $6, $7)",
        gift.GiftId, gift.FromUserId, gift.ToUserId, gift.GiftType, gift.CreatedAtSeconds, gift.ExpiresAtSeconds,
        gift.Redeemed);
  });
}

// Returns the gift whether or not it is redeemed or expired; callers have to look at those fields
// themselves.
std::optional<GiftRecord> PostgresFriendsStorage::FindGift(const std::string& giftId) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<GiftRecord> {
    pqxx::nontransaction work(connection);
    const pqxx::result found =
        work.exec_params(std::string("SELECT ") + kGiftColumns + " FROM gifts WHERE gift_id = $1", giftId);
    if (found.empty()) return std::nullopt;
    return GiftRow(found[0]);
  });
}

bool PostgresFriendsStorage::MarkRedeemed(const std::string& giftId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    // The test and the change are one statement. A second redeem running at the same time waits
    // for the row lock, checks the condition again, and then matches no row. An unknown id also
    // gives false, and expiry is not looked at here.
    return work.exec_params("UPDATE gifts SET redeemed = TRUE WHERE gift_id = $1 AND NOT redeemed", giftId)
               .affected_rows() > 0;
  });
}

std::vector<GiftRecord> PostgresFriendsStorage::OpenGifts(const std::string& userId, const std::string& otherId,
                                                          std::int64_t nowSeconds) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    std::vector<GiftRecord> gifts;
    // The expiry bound is strict: a gift with ExpiresAtSeconds 1000 is listed at 999 and gone at
    // 1000. The gift id settles ties between gifts created in the same second, which keeps the
    // order stable.
    for (const pqxx::row& row : work.exec_params(
             std::string("SELECT ") + kGiftColumns +
                 " FROM gifts WHERE ((from_id = $1 AND to_id = $2) OR (from_id = $2 AND to_id = $1)) "
                 "AND NOT redeemed AND expires_at > $3 ORDER BY created_at, gift_id",
             userId, otherId, nowSeconds)) {
      gifts.push_back(GiftRow(row));
    }
    return gifts;
  });
}

std::optional<ProfileRecord> PostgresFriendsStorage::FindProfile(const std::string& userId) {
  return _pool->Run([&](pqxx::connection& connection) -> std::optional<ProfileRecord> {
    pqxx::nontransaction work(connection);
    const pqxx::result found =
        work.exec_params(std::string("SELECT ") + kProfileColumns + " FROM profiles WHERE user_id = $1", userId);
    if (found.empty()) return std::nullopt;
    return ProfileRow(found[0]);
  });
}

void PostgresFriendsStorage::PutProfile(const ProfileRecord& profile) {
  // Starts as an empty object, because a default json value is null and a profile without custom
  // values would be stored as "null" instead of "{}".
  nlohmann::json custom = nlohmann::json::object();
  for (const auto& [key, value] : profile.Custom) custom[key] = value;
  _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    // The existing row is replaced as a whole. Custom values are not merged, so a key missing from
    // profile.Custom disappears from the store.
    work.exec_params(
        "INSERT INTO profiles(user_id, display_name, player_level, custom_json) VALUES ($1, $2, $3, $4) "
        "ON CONFLICT(user_id) DO UPDATE SET display_name = excluded.display_name, "
        "player_level = excluded.player_level, custom_json = excluded.custom_json",
        profile.UserId, profile.DisplayName, profile.PlayerLevel, custom.dump());
  });
}

std::vector<ProfileRecord> PostgresFriendsStorage::ProfilesInLevelRange(std::int32_t minLevel, std::int32_t maxLevel,
                                                                        int amount,
                                                                        const std::string& excludingUserId) {
  return _pool->Run([&](pqxx::connection& connection) {
    pqxx::nontransaction work(connection);
    std::vector<ProfileRecord> profiles;
    // The lower bound is included and the upper is not: 10 and 20 match levels 10 to 19, and equal
    // bounds match nothing. Shuffling happens before LIMIT, so the rows are a random sample rather
    // than the first ones found, at the cost of sorting all the matches on each call.
    for (const pqxx::row& row : work.exec_params(
             std::string("SELECT ") + kProfileColumns +
                 " FROM profiles WHERE player_level >= $1 AND player_level < $2 AND user_id <> $3 "
                 "ORDER BY random() LIMIT $4",
             minLevel, maxLevel, excludingUserId, amount)) {
      profiles.push_back(ProfileRow(row));
    }
    return profiles;
  });
}

void PostgresFriendsStorage::RemoveAccount(const std::string& userId) {
  _pool->Run([&](pqxx::connection& connection) {
    // One transaction for all five tables, so a failure part way leaves the account whole and the
    // call can be repeated. For an account with no rows, the deletes match nothing and the call
    // still succeeds.
    pqxx::work work(connection);
    // Both columns of each pair are matched, so other accounts keep no request, friendship or gift
    // that points to the removed one. The indexes on to_id and friend_id serve the second half of
    // these conditions.
    for (const char* sql : {"DELETE FROM friend_requests WHERE from_id = $1 OR to_id = $1",
                            "DELETE FROM friendships WHERE user_id = $1 OR friend_id = $1",
                            "DELETE FROM invite_codes WHERE user_id = $1", "DELETE FROM gifts WHERE from_id = $1 OR to_id = $1",
                            "DELETE FROM profiles WHERE user_id = $1"}) {
      work.exec_params(sql, userId);
    }
    work.commit();
  });
}

}  // namespace isle::server
