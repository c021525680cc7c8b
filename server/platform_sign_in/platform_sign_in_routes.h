// The backend's sign-in routes for platform identities: the platform's game services
// ("auth/authenticateGooglePlay"), Game Center ("auth/authenticateGameCenter") and Sign in with Apple
// ("auth/authenticateSignInWithApple", then "auth/reauthenticateSignInWithApple" with the refresh
// token the first answer carries). Each proof is checked by the verifier; a refused proof or refresh
// token answers InvalidCredential, a player without an account who did not ask for one AccountNotFound.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "server/storage/server_storage.h"

namespace httplib {
class Server;
}

namespace isle::server {

struct ServerSettings;

struct PlatformSignInRoutes {
  // How long a Sign in with Apple refresh token signs its player in again.
  static constexpr std::int64_t RefreshTokenLifetimeSeconds = 180LL * 24 * 60 * 60;

  using Admit = std::function<bool(const std::string& key, int limit)>;
  // The new session's fields of the reply, for the account signed in to.
  using NewSession = std::function<nlohmann::json(const AccountRecord& account)>;
  using Clock = std::function<std::int64_t()>;  // Unix milliseconds

  // The storage outlives the server.
  static void Register(httplib::Server& http, const ServerSettings& settings, Admit admit, IAccountStorage& storage,
                       NewSession newSession, Clock nowMillis);
};

}  // namespace isle::server
