/*
 * Answers the game's HTTP requests: form posts under /api/ and the game's id come in, and JSON
 * goes out. Route wraps a handler with the rate limit, the reading of the body, and the session or
 * key check; the handler then reads its fields through Context and either replies or throws a
 * Refusal. Sign-in hands out a token through NewSession and stores only its hash, which Route
 * looks up on later requests. The constructor registers the main routes, so it comes before Start
 * or Run, which bind the port and serve. The request counters in Admit are shared by the worker
 * threads under a lock.
 */
#include "server/game_server.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <exception>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "server/admin/admin_routes.h"
#include "server/analytics/analytics_collector.h"
#include "server/liveops/live_ops_timeline.h"
#include "server/consent/consent_service.h"
#include "server/crash_reports/crash_report_collector.h"
#include "server/cross_promotion/cross_promotion_routes.h"
#include "server/leaderboards/leaderboard_routes.h"
#include "server/downloads/download_routes.h"
#include "server/friends/friend_routes.h"
#include "server/http_front.h"
#include "server/json_text.h"
#include "server/platform_sign_in/platform_sign_in_routes.h"
#include "server/visiting/visiting_routes.h"
#include "server/security/credentials.h"
#include "server/security/user_names.h"
#include "server/storage/payload_check.h"
#include "server/web_service/web_service_routes.h"
#include "src/backend/vardel/vardel_api_response_code.h"

namespace isle::server {

using Code = isle::VardelAPIResponseCode;
using nlohmann::json;

// A refusal with the code the client reads.
struct Refusal {
  Code code;
  // Sent to the client word for word as ErrorMessage, so it must hold nothing meant only for the
  // log.
  std::string message;
};

// Lives on the stack of one request in Route. The references are good only while the handler runs,
// so a handler must not keep the context for later work.
struct GameServer::Context {
  const httplib::Request& request;
  httplib::Response& response;
  std::optional<AccountRecord> account;  // the session's, on authenticated routes
  std::string tokenHash;                 // and the hash of its token
  httplib::Params fields;  // the form's, read from the body

  // Returns a reference into `fields`, good as long as the context. The limit counts bytes, not
  // characters. A field that is present but empty passes, so a caller that needs text must check
  // for it.
  const std::string& Field(const char* name, std::size_t maxBytes) const {
    auto found = fields.find(name);
    if (found == fields.end()) throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is missing"};
    const std::string& value = found->second;
    if (value.size() > maxBytes) throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is too long"};
    if (!IsUtf8(value)) throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is not UTF-8 text"};
    return value;
  }
  std::int64_t Number(const char* name, std::int64_t lowest, std::int64_t highest) const {
    // 24 bytes are room enough for a 64-bit number, which takes at most 20 characters with its
    // sign.
    const std::string& text = Field(name, 24);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" parses as 12 but stops at the letter, so the end check refuses it. Empty text and
    // numbers beyond 64 bits come back as an error, and from_chars takes no leading space or plus
    // sign.
    if (error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest) {
      throw Refusal{Code::BadRequest, std::string("The field '") + name + "' is not a number in range"};
    }
    return value;
  }
  // Only fills in the answer and throws nothing, so the handler must return by itself afterwards.
  void TooManyRequests() {
    response.status = 429;
    response.set_content("Too many requests", "text/plain");
  }
  void Reply(json body) {
    Envelope(body);
    Send(WriteJson(body));
  }
  // With the long text at `member` copied in rather than written character by character.
  void Reply(json body, const json::json_pointer& member, const std::string& text) {
    // The envelope must go in before the body is moved into WriteJson.
    Envelope(body);
    Send(WriteJson(std::move(body), member, text));
  }

  // Adds the two response members only where the handler has not set its own. The body must be a
  // JSON object, which is why handlers with nothing to tell pass json::object(): an array would
  // throw here.
  static void Envelope(json& body) {
    if (!body.contains("ResponseCode")) body["ResponseCode"] = isle::ToInt(Code::OK);
    if (!body.contains("ResponseMessage")) body["ResponseMessage"] = "OK";
  }
  void Send(std::string text) {
    response.status = 200;
    // Moved rather than copied by set_content: a save's reply is hundreds of kilobytes.
    response.body = std::move(text);
    // set_header adds a header rather than replacing one, so without the erase an earlier
    // Content-Type would be sent alongside this one.
    response.headers.erase("Content-Type");
    response.set_header("Content-Type", "application/json");
  }
};

namespace {

// Status 418 with a JSON body marks a refusal that has a code of the game's own; rate limits,
// oversized bodies and server failures are answered in plain text under their usual statuses.
void Refuse(httplib::Response& response, Code code, const std::string& message) {
  response.status = 418;
  response.set_content(WriteJson(json{{"ErrorCode", isle::ToInt(code)}, {"ErrorMessage", message}}),
                       "application/json");
}

// Used both for new sessions and by GetCurrentMasterUser, so that MasterAccountData has the same
// shape in each. CreationTimeStamp is in seconds.
json AccountJson(const AccountRecord& account) {
  return json{{"UserId", account.Id},
              {"DisplayName", account.DisplayName},
              {"CreationTimeStamp", account.CreatedAtSeconds},
              {"MarkedAsCheater", account.MarkedAsCheater}};
}

// User names as the game's form allows them: 3 to 25 characters, no control characters.
bool IsValidUsername(const std::string& name) {
  std::size_t characters = 0;
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return false;
    // Counts each UTF-8 character once by skipping continuation bytes, which have the form
    // 10xxxxxx. "Zoë" is 4 bytes but 3 characters, and so just long enough.
    if ((c & 0xC0) != 0x80) ++characters;
  }
  return characters >= 3 && characters <= 25;
}

constexpr const char* kWrongCredentials = "The user name or the password is wrong.";

// Counts characters rather than bytes, as for user names: with a minimum of 8, "pässwor" is
// refused, being 8 bytes but 7 characters. Callers run it before HashPassword, so a short password
// costs no hash.
void CheckNewPassword(const std::string& password, std::size_t minLength) {
  const std::size_t characters = static_cast<std::size_t>(std::count_if(
      password.begin(), password.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  if (characters < minLength) {
    throw Refusal{Code::BadRequest, "The password must have at least " + std::to_string(minLength) + " characters."};
  }
}

// Names that do not read as a name still count their failures under a key of their own.
std::string SignInKey(const std::string& username) { return UsernameKey(username).value_or(username); }

// Gives an empty string when the header is missing, names another scheme or has nothing after the
// prefix; Route takes that as no session. The prefix is matched with its exact case.
std::string BearerToken(const httplib::Request& request) {
  const std::string header = request.get_header_value("Authorization");
  constexpr std::string_view kPrefix = "Bearer ";
  if (header.size() <= kPrefix.size() || header.compare(0, kPrefix.size(), kPrefix) != 0) return {};
  return header.substr(kPrefix.size());
}

}  // namespace

GameServer::GameServer(ServerSettings settings, std::shared_ptr<IServerStorage> storage, Clock nowMillis)
    : _settings(std::move(settings)), _storage(std::move(storage)), _nowMillis(std::move(nowMillis)) {
  // The parameters have been moved from by now, so the body reads the members instead. An empty
  // clock falls back to the system's time; one that is passed in also governs rate windows,
  // sessions and link codes.
  if (!_nowMillis) {
    _nowMillis = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
  FrontLimits limits;
  limits.ListenBacklog = _settings.ListenBacklog;
  // Zero or less means choose by the machine: 2 hardware threads give 8 workers and 16 give 32.
  // hardware_concurrency may return 0 when it cannot tell, and then the 8 holds.
  limits.WorkerThreads = _settings.WorkerThreads > 0
                             ? _settings.WorkerThreads
                             : std::max(8, 2 * static_cast<int>(std::thread::hardware_concurrency()));
  limits.MaxConnections = _settings.MaxConnections;
  limits.MaxHeaderBytes = _settings.MaxHeaderBytes;
  limits.MaxHeaderCount = _settings.MaxHeaderCount;
  limits.MaxBodyBytes = _settings.MaxBodyBytes;
  limits.HeaderSeconds = _settings.HeaderSeconds;
  limits.BodySeconds = _settings.BodySeconds;
  limits.KeepAliveSeconds = _settings.KeepAliveSeconds;
  _front = std::make_unique<HttpFront>(limits, IsHttps() ? _settings.CertificateFile : std::string(),
                                       IsHttps() ? _settings.KeyFile : std::string());
  _http = &_front->Http();
  // Also bounds the bodies that the library reads itself, such as the analytics events, which do
  // not pass through Route's own count.
  _http->set_payload_max_length(_settings.MaxBodyBytes);
  // Method, path and status only: bodies and headers carry passwords, tokens and saves. The path is
  // escaped, so what a client puts in it cannot begin a line of its own.
  _http->set_logger([](const httplib::Request& request, const httplib::Response& response) {
    // Joined into one string and written in one go, which helps keep the lines of different worker
    // threads from mixing.
    std::clog << LogSafe(request.remote_addr) + ' ' + LogSafe(request.method) + ' ' + LogSafe(request.path) + ' ' +
                     std::to_string(response.status) + '\n';
  });
  // What went wrong stays in the log; the client learns only that it did.
  _http->set_exception_handler([](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
    // Stays as the text for anything not derived from std::exception. Refusal is such a type, but
    // Route catches it before it can get here.
    std::string what = "an unknown exception";
    try {
      if (error) std::rethrow_exception(error);
    } catch (const std::exception& exception) {
      what = exception.what();
    } catch (...) {
    }
    std::clog << "error: " + LogSafe(request.path) + ": " + LogSafe(what) + '\n';
    response.status = 500;
    response.set_content("The server failed on this request", "text/plain");
  });
  // Hashed at the cost used for new passwords, so that a check against it takes about as long as
  // one against an account's hash. The random password itself is not kept.
  _unknownNameHash = HashPassword(RandomHex(16), _settings.PasswordCost);
  // Comes last because the routes need _http and the clock, both set above.
  AddRoutes();
}

// Destroying a std::thread that is still joinable ends the program, so the serving thread must be
// joined first.
GameServer::~GameServer() { Stop(); }

// Needs both files: with only one of them set, the server speaks plain HTTP.
bool GameServer::IsHttps() const { return !_settings.CertificateFile.empty() && !_settings.KeyFile.empty(); }

std::string GameServer::BaseUrl() const {
  const bool v6 = _settings.BindAddress.find(':') != std::string::npos;
  return std::string(IsHttps() ? "https" : "http") + "://" + (v6 ? "[" : "") + _settings.BindAddress + (v6 ? "]" : "") +
         ":" + std::to_string(_port);
}

void GameServer::Start() {
  // Bound on the caller's thread, so that a failure is thrown to the caller; an exception leaving
  // the new thread would end the program instead.
  _port = _front->Bind(_settings.BindAddress, _settings.Port);
  if (_port <= 0) throw std::runtime_error("The server could not bind " + _settings.BindAddress);
  _thread = std::thread([this] { _front->Serve(); });
  while (!_front->IsRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Serves on the caller's thread, unlike Start. A port of 0 means nothing is bound yet.
void GameServer::Run() {
  if (_port == 0) {
    _port = _front->Bind(_settings.BindAddress, _settings.Port);
    if (_port <= 0) throw std::runtime_error("The server could not bind " + _settings.BindAddress);
  }
  _front->Serve();
}

// The front must stop before the join, since the thread ends only when Serve returns. A second
// call is harmless to the thread, which is no longer joinable; the destructor relies on this after
// an explicit Stop.
void GameServer::Stop() {
  if (_front) _front->Stop();
  if (_thread.joinable()) _thread.join();
}

// Counts calls per key within a clock minute. With a limit of 3, the first three calls return true
// and the fourth false, until the minute number changes. Refused calls count too. Keys carry a
// prefix such as "address " or "account " so that the two kinds cannot share a counter.
bool GameServer::Admit(const std::string& key, int limit) {
  const std::int64_t minute = _nowMillis() / 60000;
  std::lock_guard guard(_limitsLock);
  // Drops only windows of other minutes, since dropping a current one would hand its key a fresh
  // allowance.
  if (_windows.size() > 100000) std::erase_if(_windows, [&](const auto& entry) { return entry.second.minute != minute; });
  Window& window = _windows[key];
  // An entry left from an earlier minute starts again at zero, so this call becomes its first.
  if (window.minute != minute) window = Window{minute, 0};
  return ++window.count <= limit;
}

void GameServer::Route(const std::string& route, bool authenticated, Handler handler) {
  // The body is read here rather than by the library, whose own form parsing refuses any form over
  // 8 KiB: a town's save is bigger than that. The body limit still holds while it is read.
  _http->Post("/api/" + _settings.GameId + "/" + route,
              [this, authenticated, handler](const httplib::Request& request, httplib::Response& response,
                                             const httplib::ContentReader& contentReader) {
                // Comes before the body is read, so that an address over its limit costs no
                // reading or parsing.
                if (!Admit("address " + request.remote_addr, _settings.RequestsPerMinutePerAddress)) {
                  response.status = 429;
                  response.set_content("Too many requests", "text/plain");
                  return;
                }
                std::string body;
                bool tooLarge = false;
                const bool read = contentReader([&](const char* data, std::size_t length) {
                  // Checked before the append, so the body never grows past the limit. Returning
                  // false stops the reader, and the flag tells this stop from a broken connection.
                  if (body.size() + length > _settings.MaxBodyBytes) {
                    tooLarge = true;
                    return false;
                  }
                  body.append(data, length);
                  return true;
                });
                // The library may hit its own limit first and set 413 itself; both cases get the
                // same answer.
                if (tooLarge || (!read && response.status == 413)) {
                  response.status = 413;
                  response.set_content("The request is too large", "text/plain");
                  return;
                }
                if (!read) {
                  response.status = 400;
                  response.set_content("The request's body could not be read", "text/plain");
                  return;
                }
                Context context{request, response, std::nullopt, {}, {}};
                // Splits the form into names and values and undoes the percent encoding. The
                // function is in the library's detail namespace, so an upgrade may change it.
                httplib::detail::parse_query_text(body, context.fields);
                try {
                  if (authenticated) {
                    const std::string token = BearerToken(request);
                    // An overlong token is dropped before it is hashed or looked up, and ends in
                    // the same refusal as a missing or expired one.
                    if (!token.empty() && token.size() <= 128) {
                      context.tokenHash = HashToken(token);
                      // Storage is given seconds while the clock gives milliseconds, hence the
                      // division.
                      context.account = _storage->FindSession(context.tokenHash, _nowMillis() / 1000);
                    }
                    if (!context.account) throw Refusal{Code::Unauthorized, "The session is unknown or has expired."};
                    // Keyed by account rather than token, so all sessions of one account share an
                    // allowance, whatever address they come from.
                    if (!Admit("account " + context.account->Id, _settings.RequestsPerMinutePerAccount)) {
                      response.status = 429;
                      response.set_content("Too many requests", "text/plain");
                      return;
                    }
                  } else if (!ConstantTimeEquals(request.get_header_value("AuthAPIKey"), _settings.GameAPIKey)) {
                    // Routes without a session need the game's key instead. It is compared in
                    // constant time, so that the time to answer does not show how much of a guess
                    // matched.
                    throw Refusal{Code::Unauthorized, "The game's API key is missing or wrong."};
                  }
                  (this->*handler)(context);
                } catch (const Refusal& refusal) {
                  Refuse(response, refusal.code, refusal.message);
                } catch (const StorageError& error) {
                  // The cause goes to the log only. Exceptions of other types pass on to the
                  // handler set in the constructor.
                  std::clog << "storage: " << error.what() << '\n';
                  response.status = 500;
                  response.set_content("The server could not reach its storage", "text/plain");
                }
              });
}

// The flag decides what a handler may rely on: with true, context.account is set and can be
// dereferenced; with false, it is empty.
void GameServer::AddRoutes() {
  Route("users/createUserUsernamePassword", false, &GameServer::CreateUserUsernamePassword);
  Route("auth/authenticateUsernamePassword", false, &GameServer::AuthenticateUsernamePassword);
  PlatformSignInRoutes::Register(
      *_http, _settings, [this](const std::string& key, int limit) { return Admit(key, limit); }, *_storage,
      [this](const AccountRecord& account) {
        // NewSession needs both outputs, but they are dropped here because the JSON it returns
        // already holds the token and its expiry.
        std::string token;
        std::int64_t expires = 0;
        return NewSession(account, token, expires);
      },
      _nowMillis);
  Route("users/getCurrentMasterUser", true, &GameServer::GetCurrentMasterUser);
  Route("users/deleteAccount", true, &GameServer::DeleteAccount);
  Route("auth/signOut", true, &GameServer::SignOut);
  Route("users/changePassword", true, &GameServer::ChangePassword);
  Route("users/getLinkCode", true, &GameServer::GetLinkCode);
  Route("users/getLinkCodeMetaData", true, &GameServer::GetLinkCodeMetaData);
  Route("users/linkAccount", true, &GameServer::LinkAccount);
  Route("cloudsaving/v2/getCloudSave", true, &GameServer::GetCloudSave);
  Route("cloudsaving/v2/updateCloudSave", true, &GameServer::UpdateCloudSave);
  // The time is taken once, when the routes are registered; it is not the running clock that other
  // groups receive.
  AddLiveOpsRoutes(*_http, _settings, _nowMillis() / 1000, [this](const std::string& address) {
    return Admit("address " + address, _settings.RequestsPerMinutePerAddress);
  });
  AddDownloadRoutes(*_http, _settings, [this](const std::string& address) {
    return Admit("address " + address, _settings.RequestsPerMinutePerAddress);
  });
  WebServiceRoutes::Register(
      *_http, _settings, [this](const std::string& key, int limit) { return Admit(key, limit); }, _nowMillis);
  {
    const auto admit = [this](const std::string& key, int limit) { return Admit(key, limit); };
    const auto findSession = [this](const std::string& token) {
      // Callers pass the raw token, and storage knows sessions only by hash, so it is hashed here
      // as in Route.
      return _storage->FindSession(HashToken(token), _nowMillis() / 1000);
    };
    const auto findAccount = [this](const std::string& accountId) { return _storage->FindAccount(accountId); };
    // Friends come first because visiting and the leaderboards both use this store. The lambdas
    // below hold shared pointers, which keep the stores alive.
    const std::shared_ptr<IFriendsStorage> friends =
        FriendRoutes::Register(*_http, _settings, admit, findSession, findAccount, _nowMillis);
    const std::shared_ptr<IVisitingStorage> visiting =
        VisitingRoutes::Register(*_http, _settings, admit, findSession, findAccount, _nowMillis, friends);
    // Leaderboard rows carry their players' profiles, which say whose town can be visited.
    const std::shared_ptr<ILeaderboardStorage> leaderboards = LeaderboardRoutes::Register(
        *_http, _settings, admit, findSession, _nowMillis, nullptr,
        [friends](const std::string& userId, const std::vector<std::string>& keys) -> std::optional<nlohmann::json> {
          std::optional<ProfileRecord> profile = friends->FindProfile(userId);
          if (!profile) return std::nullopt;
          return FriendRoutes::ProfileJson(*profile, keys);
        });
    // DeleteAccount runs each of these. A new group of routes that keeps data per account needs
    // its entry here, or that data outlives the account.
    _forgetAccount = {[friends](const std::string& id) { friends->RemoveAccount(id); },
                      [visiting](const std::string& id) { visiting->RemoveAccount(id); },
                      [leaderboards](const std::string& id) { leaderboards->RemoveAccount(id); }};
  }
  // Passed as a function rather than a string because the port is not known until the server is
  // bound.
  AddCrossPromotionRoutes(*_http, _settings, [this] { return BaseUrl(); }, [this](const std::string& address) {
    return Admit("address " + address, _settings.RequestsPerMinutePerAddress);
  });
  AdminRoutes::Register(
      *_http, _settings, [this](const std::string& key, int limit) { return Admit(key, limit); },
      [this](const std::string& token) { return _storage->FindSession(HashToken(token), _nowMillis() / 1000); },
      _storage);
}

// The analytics client's batches and tunables: it sends no key, so the address's rate is the check.
void GameServer::AddAnalyticsCollector(std::shared_ptr<AnalyticsCollector> collector) {
  // Call this before Start or Run: the library does not guard its list of handlers against
  // requests being served at the same time.
  _analytics = std::move(collector);
  const std::string base = "/analytics/" + _settings.GameId + "/";
  auto answer = [](httplib::Response& response, const AnalyticsCollector::Answer& result) {
    response.status = result.status;
    response.set_content(result.body, result.contentType);
  };
  _http->Post(base + "events", [this, answer](const httplib::Request& request, httplib::Response& response) {
    if (!Admit("address " + request.remote_addr, _settings.RequestsPerMinutePerAddress)) {
      answer(response, {429, "Too many requests"});
      return;
    }
    try {
      // The collector gets microseconds: 1,700,000,000,000 ms becomes 1,700,000,000,000,000.
      answer(response, _analytics->Collect(request.body, _nowMillis() * 1000));
    } catch (const StorageError& error) {
      std::clog << "storage: " << error.what() << '\n';
      answer(response, {500, "The server could not reach its storage"});
    }
  });
  _http->Get(base + "get_properties", [this, answer](const httplib::Request& request, httplib::Response& response) {
    if (!Admit("address " + request.remote_addr, _settings.RequestsPerMinutePerAddress)) {
      answer(response, {429, "Too many requests"});
      return;
    }
    answer(response, _analytics->Tunables());
  });
}

// The server shares ownership, so the collector lives on while its routes can be called. Like the
// analytics routes, these must be added before serving begins.
void GameServer::AddCrashReportCollector(std::shared_ptr<CrashReportCollector> collector) {
  _crashReports = std::move(collector);
  _crashReports->AddRoutes(*_http, "/reports/" + _settings.GameId + "/", [this](const std::string& address) {
    return Admit("address " + address, _settings.RequestsPerMinutePerAddress);
  });
}

void GameServer::AddConsentService(std::shared_ptr<ConsentService> service) {
  _consent = std::move(service);
  // This path has no game id, unlike the API, analytics and crash report paths.
  _consent->AddRoutes(*_http, "/consent/", [this](const std::string& address) {
    return Admit("address " + address, _settings.RequestsPerMinutePerAddress);
  });
}

// The length rule is applied to the normalised name, which is also the one stored. The reply
// carries no session; a token comes from signing in.
void GameServer::CreateUserUsernamePassword(Context& context) {
  const std::optional<std::string> username = NormalisedUsername(context.Field("username", 128));
  const std::string& password = context.Field("password", 256);
  if (!username || !IsValidUsername(*username)) {
    throw Refusal{Code::BadRequest, "The user name must have 3 to 25 characters."};
  }
  CheckNewPassword(password, _settings.MinPasswordLength);
  const std::string hash = HashPassword(password, _settings.PasswordCost);
  // The result of the creation itself tells whether the name is taken, so there is no separate
  // lookup whose answer could be out of date by the time of the insert.
  if (!_storage->CreatePasswordAccount(*username, hash, _nowMillis() / 1000)) {
    throw Refusal{Code::AccountExists, "An account of that name exists."};
  }
  context.Reply(json::object());
}

// Returns true once it has written the answer, and the caller must then return. With a limit of 5
// and a window of 900 seconds, five failures within the last 900 seconds lock the name. Callers
// ask before checking the password, so even the right one is turned away while the lock holds.
bool GameServer::RefuseLockedName(Context& context, const std::string& nameKey) {
  const std::int64_t since = _nowMillis() / 1000 - _settings.FailedSignInWindowSeconds;
  if (_storage->CountFailedLogins(nameKey, since) < _settings.FailedSignInsPerName) return false;
  // The rate limit's answer: a client keeps its stored account for a later try, as it would not on a
  // wrong password, so a stranger's guesses do not sign the owner out.
  context.TooManyRequests();
  return true;
}

void GameServer::AuthenticateUsernamePassword(Context& context) {
  // The name as typed: a name kept before names were normalised is still found as it was stored.
  const std::string& username = context.Field("username", 128);
  const std::string& password = context.Field("password", 256);
  const std::string nameKey = SignInKey(username);
  if (RefuseLockedName(context, nameKey)) return;
  std::optional<PasswordLogin> login = _storage->FindPasswordLogin(username);
  // An unknown name costs one hash and gets the wrong password's answer, so neither tells that it is unknown.
  const bool verified = VerifyPassword(password, login ? login->PasswordHash : _unknownNameHash);
  if (!login || !verified) {
    // Failures are recorded for unknown names as well; otherwise only names that exist would ever
    // lock, and that would give them away.
    _storage->AddFailedLogin(nameKey, _nowMillis() / 1000);
    throw Refusal{Code::InvalidCredential, kWrongCredentials};
  }
  _storage->ClearFailedLogins(nameKey);
  // A device linked to another account signs in to that one.
  const AccountRecord account = _storage->FindLinkTarget(login->Account.Id, _settings.GameId).value_or(login->Account);
  std::string token;
  std::int64_t expires = 0;
  json reply = NewSession(account, token, expires);
  // For a linked login this is the target account's id, while Username stays the name that was
  // signed in with.
  reply["MasterAccountUserId"] = account.Id;
  reply["Username"] = login->Username;
  context.Reply(std::move(reply));
}

// The raw token leaves only through the output and the reply, so a lost token cannot be read back
// from storage. The expiry is in seconds: at 1,700,000,000 with a lifetime of 3,600 it is
// 1,700,003,600.
json GameServer::NewSession(const AccountRecord& account, std::string& tokenOut, std::int64_t& expiresOut) {
  tokenOut = NewSessionToken();
  expiresOut = _nowMillis() / 1000 + _settings.SessionLifetimeSeconds;
  _storage->AddSession(HashToken(tokenOut), account.Id, expiresOut);
  return json{{"SessionToken", tokenOut},
              {"SessionTokenExpirationTimeStamp", expiresOut},
              {"MasterAccountData", AccountJson(account)}};
}

namespace {

constexpr std::int64_t kLinkCodeLifetimeSeconds = 10 * 60;

// Eight characters without look-alikes (no 0/O, 1/I/L), easy to type from one screen into another.
std::string NewLinkCode() {
  static constexpr char kAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
  // The loop takes two hex digits for each of the 8 characters, so it needs 16 digits here.
  const std::string random = RandomHex(8);
  std::string code;
  for (std::size_t i = 0; i < 8; ++i) {
    const unsigned value = static_cast<unsigned>(std::stoul(random.substr(i * 2, 2), nullptr, 16));
    // The size less the closing zero byte is 31, so the index runs from 0 to 30. The digits 2A are
    // 42, which leaves 11 and picks 'D'.
    code += kAlphabet[value % (sizeof kAlphabet - 1)];
  }
  return code;
}

// Codes are made in capitals and looked up by hash, where one differing letter would miss, so
// "k7m" must become "K7M". Spaces and dashes are left in place. The cast to unsigned char matters
// because toupper is undefined for negative values.
std::string NormalisedLinkCode(const std::string& code) {
  std::string out;
  for (char c : code) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The account that asks for the code is the one others will be linked to. Storage gets the code's
// hash only, so the code can be shown just this once.
void GameServer::GetLinkCode(Context& context) {
  const std::string code = NewLinkCode();
  const std::int64_t expires = _nowMillis() / 1000 + kLinkCodeLifetimeSeconds;
  _storage->AddLinkCode(HashToken(code), context.account->Id, expires);
  context.Reply(json{{"LinkCode", {{"Code", code}, {"ExpirationUTCSeconds", expires}}}});
}

void GameServer::GetLinkCodeMetaData(Context& context) {
  const std::string code = NormalisedLinkCode(context.Field("linkCode", 32));
  std::optional<std::string> owner = _storage->FindLinkCode(HashToken(code), _nowMillis() / 1000);
  std::optional<AccountRecord> account = owner ? _storage->FindAccount(*owner) : std::nullopt;
  // An unknown code, an expired one and one whose account is gone all end here with the same
  // answer.
  if (!account) throw Refusal{Code::LinkCodeInvalidOrExpired, "The link code is unknown or has expired."};
  std::optional<CloudSaveRecord> save = _storage->GetCloudSave(account->Id, _settings.GameId);
  // An account without a cloud save is shown at level 0.
  context.Reply(json{{"LinkCode", code},
                     {"AccountLinkMetadata",
                      {{"DisplayName", account->DisplayName}, {"PlayerLevel", save ? save->PlayerLevel : 0}}}});
}

void GameServer::LinkAccount(Context& context) {
  const std::string code = NormalisedLinkCode(context.Field("linkCode", 32));
  const std::string codeHash = HashToken(code);
  const std::int64_t now = _nowMillis() / 1000;
  std::optional<std::string> owner = _storage->FindLinkCode(codeHash, now);
  std::optional<AccountRecord> target = owner ? _storage->FindAccount(*owner) : std::nullopt;
  if (!target) throw Refusal{Code::LinkCodeInvalidOrExpired, "The link code is unknown or has expired."};
  if (target->Id == context.account->Id) {
    throw Refusal{Code::LinkingSameAccountBlocked, "An account cannot be linked to itself."};
  }
  // Can fail even though the lookup above succeeded, for instance if the code has expired or gone
  // in between, so false gets the same refusal as an unknown code.
  if (!_storage->LinkAccount(codeHash, context.account->Id, target->Id, _settings.GameId, now)) {
    throw Refusal{Code::LinkCodeInvalidOrExpired, "The link code is unknown or has expired."};
  }
  std::string token;
  std::int64_t expires = 0;
  // The new session belongs to the target, so the client goes on as that account. Later password
  // sign-ins reach it through FindLinkTarget.
  context.Reply(NewSession(*target, token, expires));
}

void GameServer::GetCurrentMasterUser(Context& context) {
  context.Reply(json{{"MasterAccountData", AccountJson(*context.account)}});
}

// A second try after a failure runs every step again, so each store must accept an account it has
// already forgotten.
void GameServer::DeleteAccount(Context& context) {
  // The other stores first: should one fail, the account is still there to delete again.
  for (const auto& forget : _forgetAccount) forget(context.account->Id);
  if (!_storage->DeleteAccount(context.account->Id)) throw Refusal{Code::AccountNotFound, "The account is gone."};
  context.Reply(json::object());
}

void GameServer::SignOut(Context& context) {
  // Ends only the session that made the request; the account's other sessions stay.
  _storage->RemoveSession(context.tokenHash);
  context.Reply(json::object());
}

void GameServer::ChangePassword(Context& context) {
  const std::string& current = context.Field("currentPassword", 256);
  const std::string& replacement = context.Field("newPassword", 256);
  std::optional<PasswordLogin> login = _storage->FindPasswordLoginOfAccount(context.account->Id);
  if (!login) throw Refusal{Code::BadRequest, "The account signs in without a password."};
  // Checked before the current password, so that a replacement that is too short neither costs a
  // hash nor counts as a failed guess.
  CheckNewPassword(replacement, _settings.MinPasswordLength);
  // A copied token must not make a way round the sign-in's limit on guesses.
  const std::string nameKey = SignInKey(login->Username);
  if (RefuseLockedName(context, nameKey)) return;
  if (!VerifyPassword(current, login->PasswordHash)) {
    _storage->AddFailedLogin(nameKey, _nowMillis() / 1000);
    throw Refusal{Code::InvalidCredential, "The password is wrong."};
  }
  _storage->ClearFailedLogins(nameKey);
  // Stored before the other sessions are removed; the other way round, a sign-in with the old
  // password between the two steps could keep its session.
  _storage->SetPasswordHash(context.account->Id, HashPassword(replacement, _settings.PasswordCost));
  // Whoever else holds a session of the account, with the old password or a copied token, is out.
  _storage->RemoveOtherSessions(context.account->Id, context.tokenHash);
  context.Reply(json::object());
}

void GameServer::GetCloudSave(Context& context) {
  std::optional<CloudSaveRecord> save = _storage->GetCloudSave(context.account->Id, _settings.GameId);
  if (!save) throw Refusal{Code::CloudStorageNotFound, "There is no cloud save."};
  if (save->OwnerAccountId != context.account->Id) throw Refusal{Code::CloudStorageNotOwned, "Not your save."};
  // The payload is left out of this object and written in by Reply at the given path. Each inner
  // pair of name and value becomes a member; one entry that is not such a pair would turn its list
  // into an array.
  context.Reply(json{{"CloudSaveData",
                      {{"GameId", save->GameId},
                       {"GameVersion", save->GameVersion},
                       {"OwnerMasterAccountId", save->OwnerAccountId},
                       {"PlayerLevel", save->PlayerLevel},
                       {"DisplayName", save->DisplayName},
                       {"SaveGuid", save->SaveGuid},
                       {"SaveStateGuid", save->SaveStateGuid},
                       {"PushedTimeStampMillis", save->PushedMillis},
                       {"LastPushedDeviceId", save->DeviceId},
                       {"VisitingDataPayloadBase64", ""},
                       {"DeviceLastPushedSaveStateGuid", save->SaveStateGuid}}}},
                json::json_pointer("/CloudSaveData/GamePayloadBase64"), save->PayloadBase64);
}

// Owner and game come from the session and the settings, never from the form, so a client can
// write only to its own account. The record is filled and checked in full before PutCloudSave, so
// a refused upload leaves the stored save as it was.
void GameServer::UpdateCloudSave(Context& context) {
  CloudSaveRecord save;
  save.OwnerAccountId = context.account->Id;
  save.GameId = _settings.GameId;
  save.PayloadBase64 = context.Field("saveGameBlob", _settings.MaxBodyBytes);
  save.GameVersion = context.Field("gameVersion", 64);
  save.PushedMillis = context.Number("pushedMillis", 0, std::numeric_limits<std::int64_t>::max());
  save.SaveStateGuid = context.Field("saveStateGuid", 64);
  save.SaveGuid = context.Field("saveGuid", 64);
  save.DeviceId = context.Field("deviceId", 128);
  // The upper bound makes the narrowing cast exact: 2,147,483,647 passes and 2,147,483,648 is
  // refused.
  save.PlayerLevel = static_cast<std::int32_t>(context.Number("playerLevel", 0, std::numeric_limits<std::int32_t>::max()));
  save.DisplayName = context.account->DisplayName;
  // An empty string means the payload passed; other text names the problem and goes to the client
  // in the refusal.
  if (std::string problem = CheckCompressedPayload(save.PayloadBase64); !problem.empty()) {
    throw Refusal{Code::BadRequest, "The save is not in the compressed text form: " + problem};
  }
  _storage->PutCloudSave(save);
  context.Reply(json::object());
}

}  // namespace isle::server
