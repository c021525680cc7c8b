/*
 * Turns the leaderboard requests of signed-in players into storage calls and their results into
 * JSON envelopes. Register picks one storage, and the handlers share it by holding a pointer to
 * it, so they stay usable after Register has returned. A handler first reads its form fields
 * within their ranges, then calls the storage, then writes the records with the helpers above it.
 * Bad input and refused actions leave a handler as a thrown RouteRefusal, so the storage is
 * reached only with checked values.
 */
#include "server/leaderboards/leaderboard_routes.h"

#include <httplib.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "server/leaderboards/postgres_leaderboard_storage.h"
#include "server/leaderboards/sqlite_leaderboard_storage.h"
#include "server/server_settings.h"
#include "server/session_route.h"
#include "src/backend/vardel/leaderboards_utils.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace isle::server {
namespace {

using Code = isle::VardelAPIResponseCode;
using nlohmann::json;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// The version selects the simple board, so an empty one is refused instead of becoming a board of
// its own.
std::string GameVersion(const SessionCall& call) {
  const std::string& version = call.Field("gameVersion", 64);
  if (version.empty()) throw RouteRefusal{Code::BadRequest, "The field 'gameVersion' is empty"};
  return version;
}

// The custom profile keys a simple leaderboard read asks for; none when it names none.
std::vector<std::string> ProfileKeys(const SessionCall& call) {
  if (std::optional<std::string> keys = call.OptionalField("optionalProfileKeysJson", 1024)) {
    // A text that is not a list is refused, not treated as no keys: "{}" fails the request, while
    // leaving the field out gives an empty list.
    return call.TextList(*keys, "optionalProfileKeysJson", 16, 1024);
  }
  return {};
}

// The member names are what the game's client reads, so they must not change alone. Rank counts
// from 0.
json EntryJson(const SimpleScoreRecord& entry) {
  return json{{"UserId", entry.UserId},
              {"DisplayName", entry.DisplayName},
              {"TotalScore", entry.TotalScore},
              {"Rank", entry.Rank},
              {"XPLevel", entry.XPLevel},
              {"PrimaryScore", entry.PrimaryScore},
              {"SecondaryScore", entry.SecondaryScore},
              {"TertiaryScore", entry.TertiaryScore}};
}

// An entry without a profile leaves the member out rather than writing null.
json EntryJson(const SimpleScoreRecord& entry, const std::vector<std::string>& keys,
               const LeaderboardRoutes::FindProfile& findProfile) {
  json written = EntryJson(entry);
  // Without keys or a lookup the plain entry is enough, and no profile is searched for.
  if (keys.empty() || !findProfile) return written;
  if (std::optional<json> profile = findProfile(entry.UserId, keys)) written["GameProfile"] = std::move(*profile);
  return written;
}

// Keeps the storage's order, which is the ranking. With keys given, findProfile runs once for each
// entry, so a top read of 1000 entries means up to 1000 lookups.
json EntriesJson(const std::vector<SimpleScoreRecord>& entries, const std::vector<std::string>& keys,
                 const LeaderboardRoutes::FindProfile& findProfile) {
  json list = json::array();
  for (const SimpleScoreRecord& entry : entries) list.push_back(EntryJson(entry, keys, findProfile));
  return list;
}

// An event has a single score, so it is written twice: a score of 400 gives both TotalScore 400
// and EventScore 400.
json EntryJson(const EventScoreRecord& entry) {
  return json{{"UserId", entry.UserId},   {"DisplayName", entry.DisplayName}, {"TotalScore", entry.Score},
              {"Rank", entry.Rank},       {"XPLevel", entry.XPLevel},         {"EventScore", entry.Score}};
}

json EntriesJson(const std::vector<EventScoreRecord>& entries) {
  json list = json::array();
  for (const EventScoreRecord& entry : entries) list.push_back(EntryJson(entry));
  return list;
}

}  // namespace

std::shared_ptr<ILeaderboardStorage> LeaderboardRoutes::Register(httplib::Server& http, const ServerSettings& settings, Admit admit,
                                 FindSession findSession, Clock nowMillis,
                                 std::shared_ptr<ILeaderboardStorage> storage, FindProfile findProfile) {
  // A storage passed in wins over the settings, and a PostgreSQL connection wins over the local
  // file.
  if (!storage && !settings.PostgresConnection.empty()) {
    storage = std::make_shared<PostgresLeaderboardStorage>(settings.PostgresConnection);
  } else if (!storage) {
    storage = std::make_shared<SqliteLeaderboardStorage>(settings.StorageFile(FileName));
  }
  // admit and findSession are moved away here, so they must not be used further down.
  const SessionRoutes routes = SessionRoutes::Of(http, settings, std::move(admit), std::move(findSession));

  routes.Add("simpleLeaderboards/postscore", [storage, nowMillis](const SessionCall& call) {
    SimpleScoreRecord entry;
    const std::string version = GameVersion(call);
    // The id and the name come from the session's account. A userId sent in the form is never
    // read.
    entry.UserId = call.account.Id;
    entry.DisplayName = call.account.DisplayName;
    entry.XPLevel = static_cast<std::int32_t>(call.Number("xpLevel", 0, kInt32Max));
    // The range is checked before the cast, and the limits fit 32 bits, so the cast cannot cut a
    // value. A primary score of 4194304, one above the limit, is refused.
    entry.PrimaryScore = static_cast<std::int32_t>(call.Number("primaryScore", 0, LeaderboardsUtils::MaxPrimaryScore));
    entry.SecondaryScore =
        static_cast<std::int32_t>(call.Number("secondaryScore", 0, LeaderboardsUtils::MaxSecondaryScore));
    entry.TertiaryScore =
        static_cast<std::int32_t>(call.Number("tertiaryScore", 0, LeaderboardsUtils::MaxTertiaryScore));
    // The total is calculated here and not taken from the request, so it always agrees with its
    // three parts. Primary counts before secondary and secondary before tertiary: 3, 41, 0 ranks
    // above 3, 40, 900.
    entry.TotalScore = LeaderboardsUtils::CalcTotalScore(entry.PrimaryScore, entry.SecondaryScore, entry.TertiaryScore);
    // The reply carries the entry the storage hands back, because only the storage knows its rank.
    // The time is read per post and settles the order among equal scores.
    return OkEnvelope({{"UpdatedEntry", EntryJson(storage->PostSimpleScore(version, entry, nowMillis()))}});
  });
  routes.Add("simpleLeaderboards/getAround40", [storage, findProfile](const SessionCall& call) {
    const std::string version = GameVersion(call);
    // The whole signed range is allowed, because large primary scores reach the sign bit of the
    // packed total. With all three scores at their limits the total is -1.
    const std::int64_t total = call.Number("totalScore", kInt64Min, kInt64Max);
    const std::vector<std::string> keys = ProfileKeys(call);
    // The result mode 1 is what the client knows as FortyMaxAround, so it belongs together with
    // the amount of 40.
    return OkEnvelope({{"Entries", EntriesJson(storage->SimpleAround(version, total, AroundAmount), keys, findProfile)},
                       {"ResultMode", 1}});
  });
  routes.Add("simpleLeaderboards/getTopX", [storage, findProfile](const SessionCall& call) {
    const std::string version = GameVersion(call);
    // Amounts of 0 and of 1001 are refused and not clipped to the nearest allowed one.
    const int amount = static_cast<int>(call.Number("amount", 1, MaxAmount));
    const std::vector<std::string> keys = ProfileKeys(call);
    return OkEnvelope({{"Entries", EntriesJson(storage->SimpleTop(version, amount), keys, findProfile)}});
  });
  routes.Add("simpleLeaderboards/getUserRankAndScore", [storage, findProfile](const SessionCall& call) {
    // The player asked about may be another than the session's own, since the ranking is open to
    // all signed-in players.
    const std::string& userId = call.Field("userId", 128);
    const std::string version = GameVersion(call);
    const std::vector<std::string> keys = ProfileKeys(call);
    std::optional<SimpleScoreRecord> entry = storage->SimpleEntry(version, userId);
    // A player without a score is answered with an error and not with an empty entry.
    if (!entry) throw RouteRefusal{Code::LeaderboardsError, "The player has no score on this leaderboard."};
    return OkEnvelope({{"LeaderboardEntry", EntryJson(*entry, keys, findProfile)}});
  });
  // The envelope is the whole reply of these two, so the number travels as its message.
  routes.Add("simpleLeaderboards/entriesCount", [storage](const SessionCall& call) {
    // With six players on the board the message is "6".
    return OkEnvelope(json::object(), std::to_string(storage->SimpleCount(GameVersion(call))));
  });
  routes.Add("simpleLeaderboards/getApproximateRank", [storage](const SessionCall& call) {
    const std::string version = GameVersion(call);
    const std::int64_t total = call.Number("totalScore", kInt64Min, kInt64Max);
    // Ranks the given total itself, so the caller needs no entry on the board.
    return OkEnvelope(json::object(), std::to_string(storage->SimpleRankOfScore(version, total)));
  });
  // Rebuilding the board and removing other players are operators' tasks; a player's session may not.
  for (const char* route : {"simpleLeaderboards/leaderboardRebuild", "simpleLeaderboards/removeUserFromLeaderboard"}) {
    // The routes are still registered, so a caller gets a clear refusal. The return type is
    // written out because a body that only throws would be deduced as void.
    routes.Add(route, [](const SessionCall&) -> json {
      throw RouteRefusal{Code::Unauthorized, "Only the game's operators may change the leaderboard."};
    });
  }

  routes.Add("eventleaderboards/v1/postscore", [storage, nowMillis](const SessionCall& call) {
    EventScoreRecord entry;
    entry.UserId = call.account.Id;
    entry.DisplayName = call.account.DisplayName;
    entry.XPLevel = static_cast<std::int32_t>(call.Number("xpLevel", 0, kInt32Max));
    entry.Score = static_cast<std::int32_t>(call.Number("score", 0, kInt32Max));
    const std::string version = GameVersion(call);
    // Every 64-bit number is accepted as an event id. An id nobody has posted to before needs no
    // setup here.
    const std::int64_t eventId = call.Number("eventId", kInt64Min, kInt64Max);
    // The version is stored with the post, but the event id alone selects the board, so the reads
    // below pass no version on.
    return OkEnvelope({{"UpdatedEntry", EntryJson(storage->PostEventScore(eventId, version, entry, nowMillis()))}});
  });
  routes.Add("eventleaderboards/v1/getAround40", [storage](const SessionCall& call) {
    // Called only for its check: a request without a version is refused, and the value itself is
    // not used.
    GameVersion(call);
    const auto score = static_cast<std::int32_t>(call.Number("score", 0, kInt32Max));
    const std::int64_t eventId = call.Number("eventId", kInt64Min, kInt64Max);
    return OkEnvelope(
        {{"Entries", EntriesJson(storage->EventAround(eventId, score, AroundAmount))}, {"ResultMode", 1}});
  });
  routes.Add("eventleaderboards/v1/getTopX", [storage](const SessionCall& call) {
    const int amount = static_cast<int>(call.Number("amount", 1, MaxAmount));
    const std::int64_t eventId = call.Number("eventId", kInt64Min, kInt64Max);
    return OkEnvelope({{"Entries", EntriesJson(storage->EventTop(eventId, amount))}});
  });
  // Handed back so that the caller can share the same storage, whichever of the three it turned
  // out to be.
  return storage;
}

}  // namespace isle::server
