// The friends, gifts and game-profile routes of the game's server ("gamefriends/v1/...",
// "gameprofile/v1/..."). Every route needs a session; a request, gift or profile change is always made
// for the session's account, never for an account a field names. The visiting counters in a profile
// are the server's own: a player cannot write them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/friends/friends_storage.h"
#include "server/session_route.h"
#include "server/storage/server_storage.h"

namespace isle::server {

struct ServerSettings;

class FriendRoutes {
 public:
  static constexpr const char* FileName = "friends.sqlite3";
  static constexpr std::int64_t MaxFriends = 100;
  static constexpr int MaxSuggestions = 50;
  static constexpr std::int64_t MaxGiftLifetimeSeconds = 30LL * 24 * 3600;
  static constexpr std::size_t MaxCustomValues = 64;
  static constexpr std::size_t MaxCustomKeyBytes = 64;
  static constexpr std::size_t MaxCustomValueBytes = 1024;

  using FindAccount = std::function<std::optional<AccountRecord>(const std::string& accountId)>;
  using Clock = std::function<std::int64_t()>;  // Unix milliseconds

  // Adds the routes; they keep what they need. The storage is, unless given, the shared PostgreSQL
  // database when the settings name one, else the data folder's "friends.sqlite3" (in memory without a
  // data folder); it is returned for the visiting routes.
  static std::shared_ptr<IFriendsStorage> Register(httplib::Server& http, const ServerSettings& settings,
                                                   SessionRoutes::Admit admit, SessionRoutes::FindSession findSession,
                                                   FindAccount findAccount, Clock nowMillis,
                                                   std::shared_ptr<IFriendsStorage> storage = nullptr);

  // The keys the server keeps in every profile's custom values.
  static bool IsServerKey(const std::string& key);
  // Reads a JSON object of texts within the limits above, dropping the server's keys; refuses others.
  static std::map<std::string, std::string> CustomValues(const std::string& text, const char* fieldName);
  // A profile as the game reads it; wanted keys empty: every custom value.
  static nlohmann::json ProfileJson(const ProfileRecord& profile, const std::vector<std::string>& wantedKeys);
};

}  // namespace isle::server
