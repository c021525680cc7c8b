#include "server/leaderboards/leaderboard_routes.h"

#include <httplib.h>

#include <charconv>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "server/leaderboards/sqlite_leaderboard_storage.h"
#include "server/server_settings.h"
#include "src/backend/vardel/leaderboards_utils.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace isle::server {
namespace {

using Code = isle::VardelAPIResponseCode;
using nlohmann::json;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

struct Refusal {
  Code code;
  std::string message;
};

struct Call {
  const httplib::Params& fields;
  AccountRecord account;

  const std::string& Field(const char* name, std::size_t maxBytes) const {
    auto found = fields.find(name);
    if (found == fields.end()) throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is missing"};
    if (found->second.size() > maxBytes) {
      throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is too long"};
    }
    return found->second;
  }
  std::int64_t Number(const char* name, std::int64_t lowest, std::int64_t highest) const {
    const std::string& text = Field(name, 24);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
      throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is not a number in range"};
    }
    return value;
  }
  std::string GameVersion() const {
    const std::string& version = Field("gameVersion", 64);
    if (version.empty()) throw Refusal{Code::BadRequest, "The field 'gameVersion' is empty"};
    return version;
  }
  // The profile keys are only checked: the server keeps no game profiles to return with entries.
  void CheckProfileKeys() const {
    auto found = fields.find("optionalProfileKeysJson");
    if (found == fields.end()) return;
    const json keys = json::parse(found->second, nullptr, false);
    bool valid = keys.is_array() && keys.size() <= 16 && found->second.size() <= 1024;
    if (valid) {
      for (const json& key : keys) valid = valid && key.is_string();
    }
    if (!valid) throw Refusal{Code::BadRequest, "The field 'optionalProfileKeysJson' is not a list of keys"};
  }
};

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

json EntryJson(const EventScoreRecord& entry) {
  return json{{"UserId", entry.UserId},   {"DisplayName", entry.DisplayName}, {"TotalScore", entry.Score},
              {"Rank", entry.Rank},       {"XPLevel", entry.XPLevel},         {"EventScore", entry.Score}};
}

template <class R>
json EntriesJson(const std::vector<R>& entries) {
  json list = json::array();
  for (const R& entry : entries) list.push_back(EntryJson(entry));
  return list;
}

json Envelope(json body, std::string message = "OK") {
  body["ResponseCode"] = isle::ToInt(Code::OK);
  body["ResponseMessage"] = std::move(message);
  return body;
}

std::string BearerToken(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return {};
  return header.substr(kPrefix.size());
}

using Handler = std::function<json(const Call&)>;

struct Routes {
  httplib::Server& http;
  std::string base;
  LeaderboardRoutes::Admit admit;
  LeaderboardRoutes::FindSession findSession;
  int perAddress;
  int perAccount;

  void Add(const std::string& route, Handler handler) {
    http.Post(base + route, [admit = admit, findSession = findSession, perAddress = perAddress,
                             perAccount = perAccount, handler = std::move(handler)](const httplib::Request& request,
                                                                                    httplib::Response& response) {
      if (!admit("address " + request.remote_addr, perAddress)) {
        response.status = 429;
        response.set_content("Too many requests", "text/plain");
        return;
      }
      try {
        const std::string token = BearerToken(request);
        std::optional<AccountRecord> account;
        if (!token.empty() && token.size() <= 128) account = findSession(token);
        if (!account) throw Refusal{Code::Unauthorized, "The session is unknown or has expired."};
        if (!admit("account " + account->Id, perAccount)) {
          response.status = 429;
          response.set_content("Too many requests", "text/plain");
          return;
        }
        httplib::Params fields;
        httplib::detail::parse_query_text(request.body, fields);
        const json reply = handler(Call{fields, *account});
        response.status = 200;
        response.set_content(reply.dump(), "application/json");
      } catch (const Refusal& refusal) {
        response.status = 418;
        response.set_content(json{{"ErrorCode", isle::ToInt(refusal.code)}, {"ErrorMessage", refusal.message}}.dump(),
                             "application/json");
      } catch (const StorageError& error) {
        std::clog << "storage: " << error.what() << '\n';
        response.status = 500;
        response.set_content("The server could not reach its storage", "text/plain");
      }
    });
  }
};

}  // namespace

void LeaderboardRoutes::Register(httplib::Server& http, const ServerSettings& settings, Admit admit,
                                 FindSession findSession, Clock nowMillis,
                                 std::shared_ptr<ILeaderboardStorage> storage) {
  if (!storage) {
    storage = std::make_shared<SqliteLeaderboardStorage>(settings.DataFolder.empty() ? std::filesystem::path(":memory:")
                                                                                    : settings.DataFolder / FileName);
  }
  Routes routes{http,          "/api/" + settings.GameId + "/",       std::move(admit), std::move(findSession),
                settings.RequestsPerMinutePerAddress, settings.RequestsPerMinutePerAccount};

  routes.Add("simpleLeaderboards/postscore", [storage, nowMillis](const Call& call) {
    SimpleScoreRecord entry;
    const std::string version = call.GameVersion();
    entry.UserId = call.account.Id;
    entry.DisplayName = call.account.DisplayName;
    entry.XPLevel = static_cast<std::int32_t>(call.Number("xpLevel", 0, kInt32Max));
    entry.PrimaryScore = static_cast<std::int32_t>(call.Number("primaryScore", 0, LeaderboardsUtils::MaxPrimaryScore));
    entry.SecondaryScore =
        static_cast<std::int32_t>(call.Number("secondaryScore", 0, LeaderboardsUtils::MaxSecondaryScore));
    entry.TertiaryScore =
        static_cast<std::int32_t>(call.Number("tertiaryScore", 0, LeaderboardsUtils::MaxTertiaryScore));
    entry.TotalScore = LeaderboardsUtils::CalcTotalScore(entry.PrimaryScore, entry.SecondaryScore, entry.TertiaryScore);
    return Envelope({{"UpdatedEntry", EntryJson(storage->PostSimpleScore(version, entry, nowMillis()))}});
  });
  routes.Add("simpleLeaderboards/getAround40", [storage](const Call& call) {
    const std::string version = call.GameVersion();
    const std::int64_t total = call.Number("totalScore", kInt64Min, kInt64Max);
    call.CheckProfileKeys();
    return Envelope({{"Entries", EntriesJson(storage->SimpleAround(version, total, AroundAmount))}, {"ResultMode", 1}});
  });
  routes.Add("simpleLeaderboards/getTopX", [storage](const Call& call) {
    const std::string version = call.GameVersion();
    const int amount = static_cast<int>(call.Number("amount", 1, MaxAmount));
    call.CheckProfileKeys();
    return Envelope({{"Entries", EntriesJson(storage->SimpleTop(version, amount))}});
  });
  routes.Add("simpleLeaderboards/getUserRankAndScore", [storage](const Call& call) {
    const std::string& userId = call.Field("userId", 128);
    const std::string version = call.GameVersion();
    call.CheckProfileKeys();
    std::optional<SimpleScoreRecord> entry = storage->SimpleEntry(version, userId);
    if (!entry) throw Refusal{Code::LeaderboardsError, "The player has no score on this leaderboard."};
    return Envelope({{"LeaderboardEntry", EntryJson(*entry)}});
  });
  // The envelope is the whole reply of these two, so the number travels as its message.
  routes.Add("simpleLeaderboards/entriesCount", [storage](const Call& call) {
    return Envelope(json::object(), std::to_string(storage->SimpleCount(call.GameVersion())));
  });
  routes.Add("simpleLeaderboards/getApproximateRank", [storage](const Call& call) {
    const std::string version = call.GameVersion();
    const std::int64_t total = call.Number("totalScore", kInt64Min, kInt64Max);
    return Envelope(json::object(), std::to_string(storage->SimpleRankOfScore(version, total)));
  });
  // Rebuilding the board and removing other players are operators' tasks; a player's session may not.
  for (const char* route : {"simpleLeaderboards/leaderboardRebuild", "simpleLeaderboards/removeUserFromLeaderboard"}) {
    routes.Add(route, [](const Call&) -> json {
      throw Refusal{Code::Unauthorized, "Only the game's operators may change the leaderboard."};
    });
  }

  routes.Add("eventleaderboards/v1/postscore", [storage, nowMillis](const Call& call) {
    EventScoreRecord entry;
    entry.UserId = call.account.Id;
    entry.DisplayName = call.account.DisplayName;
    entry.XPLevel = static_cast<std::int32_t>(call.Number("xpLevel", 0, kInt32Max));
    entry.Score = static_cast<std::int32_t>(call.Number("score", 0, kInt32Max));
    const std::string version = call.GameVersion();
    const std::int64_t eventId = call.Number("eventId", kInt64Min, kInt64Max);
    return Envelope({{"UpdatedEntry", EntryJson(storage->PostEventScore(eventId, version, entry, nowMillis()))}});
  });
  routes.Add("eventleaderboards/v1/getAround40", [storage](const Call& call) {
    call.GameVersion();
    const auto score = static_cast<std::int32_t>(call.Number("score", 0, kInt32Max));
    const std::int64_t eventId = call.Number("eventId", kInt64Min, kInt64Max);
    return Envelope({{"Entries", EntriesJson(storage->EventAround(eventId, score, AroundAmount))}, {"ResultMode", 1}});
  });
  routes.Add("eventleaderboards/v1/getTopX", [storage](const Call& call) {
    const int amount = static_cast<int>(call.Number("amount", 1, MaxAmount));
    const std::int64_t eventId = call.Number("eventId", kInt64Min, kInt64Max);
    return Envelope({{"Entries", EntriesJson(storage->EventTop(eventId, amount))}});
  });
}

}  // namespace isle::server
