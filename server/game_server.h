// The game's server: the counterpart of the backend calls the game makes, over HTTP or HTTPS. Each
// route parses and checks its fields, makes its storage calls and answers in the reply layout the
// client reads; refusals are 418 replies carrying an error record, so the client sees their codes.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "server/server_settings.h"
#include "server/storage/server_storage.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace isle::server {

class AnalyticsCollector;
class CrashReportCollector;
class HttpFront;
class ConsentService;

class GameServer {
 public:
  // Unix time in milliseconds.
  using Clock = std::function<std::int64_t()>;

  GameServer(ServerSettings settings, std::shared_ptr<IServerStorage> storage, Clock nowMillis = {});
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds (the settings' port, or a free one for 0) and serves from a thread of its own. Throws
  // std::runtime_error when the address cannot be bound.
  void Start();
  // Serves on the calling thread until Stop.
  void Run();
  void Stop();
  int Port() const { return _port; }
  // Serves the analytics client's routes under "/analytics/<game id>/" ("events", "get_properties");
  // call before Start.
  void AddAnalyticsCollector(std::shared_ptr<AnalyticsCollector> collector);
  // Serves the game's error, hang and crash reports under "/reports/<game id>/"; call before Start.
  void AddCrashReportCollector(std::shared_ptr<CrashReportCollector> collector);
  // Serves the consent service's answers at "/consent/"; call before Start.
  void AddConsentService(std::shared_ptr<ConsentService> service);
  bool IsHttps() const;
  std::string BaseUrl() const;

 private:
  struct Context;
  using Handler = void (GameServer::*)(Context&);

  void AddRoutes();
  // A new session for the account a sign-in leads to (its link target for this game, if any).
  nlohmann::json NewSession(const AccountRecord& account, std::string& tokenOut, std::int64_t& expiresOut);
  void Route(const std::string& route, bool authenticated, Handler handler);
  bool Admit(const std::string& key, int limit);

  void CreateUserUsernamePassword(Context& context);
  void AuthenticateUsernamePassword(Context& context);
  void GetCurrentMasterUser(Context& context);
  void DeleteAccount(Context& context);
  void SignOut(Context& context);
  void ChangePassword(Context& context);
  // True when the name has had too many failed sign-ins lately; the reply is then written.
  bool RefuseLockedName(Context& context, const std::string& nameKey);
  void GetLinkCode(Context& context);
  void GetLinkCodeMetaData(Context& context);
  void LinkAccount(Context& context);
  void GetCloudSave(Context& context);
  void UpdateCloudSave(Context& context);

  ServerSettings _settings;
  std::shared_ptr<IServerStorage> _storage;
  Clock _nowMillis;
  std::unique_ptr<HttpFront> _front;
  httplib::Server* _http = nullptr;  // the front's
  std::thread _thread;
  int _port = 0;
  // Verified against when a user name is unknown, so that the answer takes as long as for a known one.
  std::string _unknownNameHash;
  // What the other stores keep of an account, forgotten when it is deleted.
  std::vector<std::function<void(const std::string& accountId)>> _forgetAccount;

  // Fixed one-minute windows. Counted per process: several processes behind one balancer each
  // count their own share.
  struct Window {
    std::int64_t minute = 0;
    int count = 0;
  };
  std::shared_ptr<AnalyticsCollector> _analytics;
  std::shared_ptr<CrashReportCollector> _crashReports;
  std::shared_ptr<ConsentService> _consent;
  std::mutex _limitsLock;
  std::unordered_map<std::string, Window> _windows;
};

}  // namespace isle::server
