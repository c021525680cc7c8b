// The leaderboard routes of the game's server: the simple leaderboard ("simpleLeaderboards/...") and
// the event leaderboards ("eventleaderboards/v1/..."). Every route needs a session, and a score is
// always posted for the session's account under its own display name: no field names the player.
// Scores beyond the packed total's limits are refused, not clipped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/leaderboards/leaderboard_storage.h"
#include "server/storage/server_storage.h"

namespace httplib {
class Server;
}

namespace isle::server {

struct ServerSettings;

class LeaderboardRoutes {
 public:
  static constexpr const char* FileName = "leaderboards.sqlite3";
  // The most entries one top or around read hands out.
  static constexpr int MaxAmount = 1000;
  static constexpr int AroundAmount = 40;

  using Admit = std::function<bool(const std::string& key, int limit)>;
  // The account of an unexpired session token, or none.
  using FindSession = std::function<std::optional<AccountRecord>(const std::string& token)>;
  using Clock = std::function<std::int64_t()>;  // Unix milliseconds
  // A player's game profile with the custom values asked for, as the game reads it, or none.
  using FindProfile =
      std::function<std::optional<nlohmann::json>(const std::string& userId, const std::vector<std::string>& keys)>;

  // Adds the routes to http; they keep what they need. The storage is, unless given, the shared
  // PostgreSQL database when the settings name one, else the data folder's "leaderboards.sqlite3"
  // (in memory without a data folder). Simple leaderboard entries carry their player's profile when
  // the request names profile keys and findProfile knows the player. Returns the storage.
  static std::shared_ptr<ILeaderboardStorage> Register(httplib::Server& http, const ServerSettings& settings, Admit admit, FindSession findSession,
                       Clock nowMillis, std::shared_ptr<ILeaderboardStorage> storage = nullptr,
                       FindProfile findProfile = nullptr);
};

}  // namespace isle::server
