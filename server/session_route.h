// Routes that need a signed-in account: the caller's address and account are admitted (429 when
// not), the bearer token must name an unexpired session, and a refusal answers 418 with the game's
// result code. Fields are read with their size and range checked, so no handler sees unchecked input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/storage/server_storage.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace httplib {
class Server;
struct Request;
}

namespace isle::server {

struct ServerSettings;

struct RouteRefusal {
  VardelAPIResponseCode code;
  std::string message;
};

struct SessionCall {
  const std::multimap<std::string, std::string>& fields;
  AccountRecord account;
  const httplib::Request& request;  // for a route that needs a header of its own

  // Throws a BadRequest refusal when the field is missing or longer than maxBytes.
  const std::string& Field(const char* name, std::size_t maxBytes) const;
  std::optional<std::string> OptionalField(const char* name, std::size_t maxBytes) const;
  std::int64_t Number(const char* name, std::int64_t lowest, std::int64_t highest) const;
  // A JSON array of at most maxItems texts of at most maxItemBytes each.
  std::vector<std::string> TextList(const char* name, std::size_t maxItems, std::size_t maxItemBytes) const;
  std::vector<std::string> TextList(const std::string& text, const char* name, std::size_t maxItems,
                                    std::size_t maxItemBytes) const;
};

using SessionHandler = std::function<nlohmann::json(const SessionCall&)>;

struct SessionRoutes {
  using Admit = std::function<bool(const std::string& key, int limit)>;
  using FindSession = std::function<std::optional<AccountRecord>(const std::string& token)>;

  httplib::Server& http;
  std::string base;  // "/api/<game>/"
  Admit admit;
  FindSession findSession;
  int perAddress;
  int perAccount;
  std::size_t maxBodyBytes;

  // Under the game's base, with the settings' request limits and body size.
  static SessionRoutes Of(httplib::Server& http, const ServerSettings& settings, Admit admit, FindSession findSession);

  // A storage failure answers 500 with a log line.
  void Add(const std::string& route, SessionHandler handler) const;
};

// The reply: the body's members with the OK envelope (a reply that is only the envelope may carry its
// answer as the message).
nlohmann::json OkEnvelope(nlohmann::json body, std::string message = "OK");

}  // namespace isle::server
