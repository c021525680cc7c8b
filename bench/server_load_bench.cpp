// The game's server under the load of many players, on SQLite and (where ISLE_TEST_POSTGRES names one)
// PostgreSQL. Each player plays one simulated hour as the game would: it signs in at the start of its
// session, pulls the older game server's properties every 15 minutes, pushes its cloud save and posts
// its leaderboard score every 15 minutes, sends an analytics batch every 5 minutes, uploads its town
// for visitors once and visits two other towns (each visit a read and a counted visit). The hour's
// requests are sent by 32 clients at once, each with its share of the players in the order of their
// simulated time, as fast as the server answers, so the figures are what one machine serves: requests a second, the 99th-percentile latency
// of one request, the requests that got no good answer, and the players one machine holds (the
// requests a second over what one player asks of it in a real hour).
//
// With --faults the program plays the same hour once against the server's own program instead, killed
// and restarted twice, behind a proxy that drops or garbles a share of the replies after the server did
// the work; the players also buy once and post to a leaderboard event whose final board pays a reward.
// Afterwards the server's tables are read directly and every save, purchase, reward, score and
// analytics event a player was told was kept is looked for; the exit code is 1 if any is missing or
// kept twice.
//   server_load_bench --faults [--players N] [--storage sqlite|postgres] [--server PATH]
//                     [--drop SHARE] [--garble SHARE]
#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/server_bench_support.h"
#include "engine/core/testing/temp_folder.h"
#include "server/analytics/analytics_collector.h"
#include "server/analytics/postgres_analytics_storage.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/game_server.h"
#include "server/leaderboards/leaderboard_routes.h"
#include "server/leaderboards/postgres_leaderboard_storage.h"
#include "server/leaderboards/sqlite_leaderboard_storage.h"
#include "server/testing/scratch_storage.h"
#include "server/web_service/sqlite_web_service_storage.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"

extern char** environ;

namespace {

using isle::server::testing::ScratchStorage;
using isle::server::testing::StorageEngine;
using Clock = std::chrono::steady_clock;

using isle::bench::Form;
using isle::bench::TownText;
constexpr const char* kApiKey = isle::bench::kServerApiKey;
constexpr int kClients = 32;
constexpr double kHourSeconds = 3600;
constexpr int kEventsPerBatch = 5;
const httplib::Headers kKeyed{{"AuthAPIKey", kApiKey}};
constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kGameVersion = "1.4.0";
// The leaderboard event of the faults run, its board final once the hour is over.
constexpr std::int64_t kEventId = 61;
constexpr const char* kPurchasedItem = "com.isletown.gems_small";
constexpr int kOk = 1;  // the envelope's answer code of success

enum class Call {
  SignIn,
  Sync,
  CloudSave,
  LeaderboardPost,
  Analytics,
  VisitingUpload,
  Visit,
  CountVisit,
  Purchase,
  EventScore,
  FinalPull
};

struct Player {
  std::string signIn;  // the form of its name and password
  std::string token;
  std::string webUserId;
  std::string webUserKey;
  std::string accountId;
};

struct Step {
  double at;  // simulated seconds into the hour
  int player;
  Call call;
  int other = -1;  // the visited player
};

std::int32_t PrimaryScore(const Step& step) { return step.player % 5000 + static_cast<int>(step.at) / 60; }
// Distinct for every player, so the final board's ranks have no ties to break.
std::int32_t EventScore(const Step& step) { return static_cast<std::int32_t>(step.at) * 10000 + step.player % 10000; }
std::int64_t PushedMillis(const Step& step) { return 1700000000000 + static_cast<std::int64_t>(step.at * 1000); }

QVAnalyticsContainer::QVAnalyticsEvent AnalyticsEvent(int player, const std::string& name, std::int64_t timestamp) {
  QVAnalyticsContainer::QVAnalyticsEvent event;
  event.set_event_name(name);
  event.set_event_timestamp(timestamp);
  auto* param = event.add_event_params();
  param->set_key("level");
  param->set_int_value(12);
  auto* install = event.add_user_properties();
  install->set_key("quenby_id");
  install->set_string_value("install-" + std::to_string(player));
  return event;
}

std::int64_t BatchTimestamp(int batch, int e) { return 1700000000000000 + static_cast<std::int64_t>(batch) * 300000000 + e; }

constexpr int kConfirmationInBatch = 100;
bool IsPurchaseConfirmation(std::int64_t timestamp) {
  return (timestamp - BatchTimestamp(0, 0)) % 300000000 == kConfirmationInBatch;
}

std::string AnalyticsBatch(int player, int batch) {
  QVAnalyticsContainer container;
  container.set_table_prefix("isletown");
  for (int e = 0; e < kEventsPerBatch; ++e) {
    QVAnalyticsContainer::QVAnalyticsEvent* event = container.add_qvanalyticsevents();
    event->set_event_name(e == 0 ? "session_start" : "building_placed");
    event->set_event_timestamp(BatchTimestamp(batch, e));
    event->set_unique_event_id(static_cast<std::int64_t>(player) * 100000 + batch * kEventsPerBatch + e);
    auto* param = event->add_event_params();
    param->set_key("level");
    param->set_int_value(12);
  }
  return container.SerializeAsString();
}

// The hour of every player, in the order of its simulated time: sessions start spread over the
// first quarter hour, and each repeating call keeps its player's own phase. With `purchases`, each
// player also buys once and posts its score to the leaderboard event with its other score.
std::vector<Step> PlanHour(int players, bool purchases = false) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> phase(0, 900);
  std::uniform_int_distribution<int> anyone(0, players - 1);
  std::vector<Step> steps;
  steps.reserve(static_cast<std::size_t>(players) * 40);
  for (int p = 0; p < players; ++p) {
    const double start = phase(random);
    steps.push_back({start, p, Call::SignIn});
    for (double at = start + 1; at < kHourSeconds; at += 900) {
      steps.push_back({at, p, Call::Sync});
      steps.push_back({at + 60, p, Call::CloudSave});
      steps.push_back({at + 61, p, Call::LeaderboardPost});
      if (purchases) steps.push_back({at + 62, p, Call::EventScore});
    }
    for (double at = start + 30; at < kHourSeconds; at += 300) steps.push_back({at, p, Call::Analytics});
    steps.push_back({start + 120, p, Call::VisitingUpload});
    for (int v = 0; v < 2; ++v) {
      int other = anyone(random);
      if (other == p) other = (p + 1) % players;
      const double at = start + 600 + 900 * v;
      steps.push_back({at, p, Call::Visit, other});
      steps.push_back({at + 20, p, Call::CountVisit, other});
    }
    if (purchases) steps.push_back({start + 1300, p, Call::Purchase});
  }
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  return steps;
}

// ---- The faults run's parts: the server as a program of its own, and a proxy that loses replies.

int FreePort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  int port = 0;
  if (probe >= 0 && ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  if (probe >= 0) ::close(probe);
  return port;
}

// -1 when nothing listens there.
int ConnectLoopback(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

void SetTimeouts(int fd, int seconds) {
  timeval limit{};
  limit.tv_sec = seconds;
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// One whole HTTP message: its head and the body its Content-Length gives; without one, none for a
// request and all until the peer closes for a reply. Nothing when the peer closed or failed before
// the message was whole.
std::optional<std::string> ReadMessage(int fd, bool request) {
  std::string bytes;
  char buffer[16384];
  std::size_t headEnd = std::string::npos;
  std::optional<std::size_t> length;
  for (;;) {
    if (headEnd != std::string::npos && length && bytes.size() >= headEnd + *length) return bytes;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) {
      // A message without a length ends where the peer closes.
      if (n == 0 && headEnd != std::string::npos && !length) return bytes;
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (headEnd == std::string::npos && (headEnd = bytes.find("\r\n\r\n")) != std::string::npos) {
      headEnd += 4;
      std::string head = bytes.substr(0, headEnd);
      std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
      const std::size_t field = head.find("\r\ncontent-length:");
      if (field != std::string::npos) {
        length = std::strtoull(head.c_str() + field + 17, nullptr, 10);
      } else if (request) {
        length = 0;
      }
    }
  }
}

enum class Fate { Pass, Drop, Garble };

// What becomes of one reply, for a roll in [0, 1): the first share is dropped, the next garbled.
Fate FateOf(double roll, double dropShare, double garbleShare) {
  if (roll < dropShare) return Fate::Drop;
  if (roll < dropShare + garbleShare) return Fate::Garble;
  return Fate::Pass;
}

// The reply with one byte of its body changed to one no answer of the server holds; a reply without
// a body has its status changed instead.
std::string Garbled(std::string reply, std::size_t seed) {
  const std::size_t headEnd = reply.find("\r\n\r\n");
  const std::size_t body = headEnd == std::string::npos ? reply.size() : headEnd + 4;
  if (body < reply.size()) {
    reply[body + seed % (reply.size() - body)] = '\xff';
  } else if (reply.size() > 9) {
    reply[9] = '\xff';  // "HTTP/1.1 200": the status's first digit
  }
  return reply;
}

// Between the players and the server: each request is passed on whole and its whole reply read, and
// then the reply is passed back, dropped (the connection closed unanswered) or garbled. So the server
// has done the work each time, and only the player does not learn it.
class FaultyProxy {
 public:
  FaultyProxy(double dropShare, double garbleShare) : _dropShare(dropShare), _garbleShare(garbleShare) {}
  ~FaultyProxy() { Stop(); }
  FaultyProxy(const FaultyProxy&) = delete;
  FaultyProxy& operator=(const FaultyProxy&) = delete;

  bool Start(int serverPort, int workers) {
    _serverPort = serverPort;
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (_listener < 0) return false;
    const int yes = 1;
    ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listener, 512) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      return false;
    }
    _port = ntohs(address.sin_port);
    for (int w = 0; w < workers; ++w) _workers.emplace_back([this, w] { Serve(static_cast<std::uint32_t>(w)); });
    return true;
  }
  void Stop() {
    if (_listener < 0) return;
    _stopping = true;
    ::shutdown(_listener, SHUT_RDWR);
    for (std::thread& worker : _workers) worker.join();
    _workers.clear();
    ::close(_listener);
    _listener = -1;
  }
  int Port() const { return _port; }

  std::atomic<std::int64_t> passed = 0;
  std::atomic<std::int64_t> dropped = 0;
  std::atomic<std::int64_t> garbled = 0;
  std::atomic<std::int64_t> refused = 0;  // the server was down
  std::atomic<std::int64_t> cutOff = 0;   // the server went down before its reply was whole

 private:
  void Serve(std::uint32_t worker) {
    std::mt19937 random(7000 + worker);
    std::uniform_real_distribution<double> roll(0, 1);
    while (!_stopping) {
      const int player = ::accept(_listener, nullptr, nullptr);
      if (player < 0) {
        if (_stopping) return;
        continue;
      }
      SetTimeouts(player, 120);
      Relay(player, roll(random), static_cast<std::size_t>(random()));
      ::close(player);
    }
  }

  void Relay(int player, double roll, std::size_t seed) {
    const std::optional<std::string> request = ReadMessage(player, true);
    if (!request) return;
    const int server = ConnectLoopback(_serverPort);
    if (server < 0) {
      ++refused;
      return;
    }
    SetTimeouts(server, 120);
    std::optional<std::string> reply;
    if (WriteAll(server, *request)) reply = ReadMessage(server, false);
    ::close(server);
    if (!reply) {
      ++cutOff;
      return;
    }
    switch (FateOf(roll, _dropShare, _garbleShare)) {
      case Fate::Drop:
        ++dropped;
        return;
      case Fate::Garble:
        ++garbled;
        WriteAll(player, Garbled(std::move(*reply), seed));
        return;
      case Fate::Pass:
        ++passed;
        WriteAll(player, *reply);
        return;
    }
  }

  double _dropShare;
  double _garbleShare;
  int _serverPort = 0;
  int _listener = -1;
  int _port = 0;
  std::atomic<bool> _stopping = false;
  std::vector<std::thread> _workers;
};

// The server's own program on a data folder, started, killed without warning, and started again on
// the same folder, port and storage.
class ServerProcess {
 public:
  ServerProcess(std::filesystem::path program, std::filesystem::path folder, int port)
      : _program(std::move(program)), _folder(std::move(folder)), _port(port) {}
  ~ServerProcess() { Kill(); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Empty once the server answers on its port; else why it does not.
  std::string Start() {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string log = (_folder / "server.log").string();
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    // Not the proxy's connections: a copy held open in the server would keep a dropped reply's
    // connection from closing.
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
    const std::string program = _program.string();
    const std::string folder = _folder.string();
    const std::string port = std::to_string(_port);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                            const_cast<char*>(folder.c_str()), const_cast<char*>("--port"),
                            const_cast<char*>(port.c_str()), nullptr};
    const int failed = posix_spawn(&_pid, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) {
      _pid = -1;
      return program + " could not be started: " + std::strerror(failed);
    }
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Clock::now() < deadline) {
      int status = 0;
      if (::waitpid(_pid, &status, WNOHANG) == _pid) {
        _pid = -1;
        return "the server ended at its start; see " + log;
      }
      if (const int fd = ConnectLoopback(_port); fd >= 0) {
        ::close(fd);
        return "";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return "the server did not answer within a minute; see " + log;
  }
  // SIGKILL: no clean stop, whatever the server was doing is cut off.
  void Kill() { End(SIGKILL); }
  void Stop() { End(SIGTERM); }

 private:
  void End(int signal) {
    if (_pid <= 0) return;
    ::kill(_pid, signal);
    int status = 0;
    ::waitpid(_pid, &status, 0);
    _pid = -1;
  }

  std::filesystem::path _program;
  std::filesystem::path _folder;
  int _port;
  pid_t _pid = -1;
};

// What one player's game was told, to look for in the server's tables afterwards.
struct Ledger {
  std::set<std::int64_t> savesSent;  // their pushed times
  std::int64_t lastSaveKept = -1;
  std::int32_t bestScoreSent = -1;
  std::int32_t bestScoreKept = -1;
  std::int32_t eventScoreSent = -1;
  std::int32_t eventScoreKept = -1;
  bool purchaseSent = false;
  bool purchaseKept = false;
  // The analytics queue, oldest first, and the events sent and those the server took (by timestamp).
  std::vector<QVAnalyticsContainer::QVAnalyticsEvent> pending;
  std::set<std::int64_t> eventsSent;
  std::set<std::int64_t> eventsKept;
  bool finalBoardRead = false;
  int rewardsPaid = 0;
  std::int64_t rewardRank = 0;
};

struct FaultsOptions {
  int players = 1000;
  StorageEngine engine = StorageEngine::Sqlite;
  std::filesystem::path server;
  double dropShare = 0.025;
  double garbleShare = 0.025;
};

struct FaultStats;
struct Finding;

class LoadRun {
 public:
  LoadRun(StorageEngine engine, int players) : _scratch(engine, _folder.path()), _players(players) {}

  const std::string& Unavailable() const { return _scratch.Unavailable(); }

  // Accounts, their web-service users and the ids that visitors name, before the hour: not measured.
  bool Prepare(std::string& error) {
    isle::server::ServerSettings settings;
    settings.DataFolder = _folder.path();
    settings.GameAPIKey = kApiKey;
    settings.Tls = false;
    settings.RequestsPerMinutePerAddress = 1 << 30;  // every client comes from 127.0.0.1
    settings.RequestsPerMinutePerAccount = 1 << 30;
    settings.PostgresConnection = _scratch.PostgresConnection();
    // What a password sign-in costs at the real hash cost is server_bench's figure; here the hash
    // would be nearly all of it, so the figures are the routes' and the storage's.
    settings.PasswordCost = isle::server::PasswordHashCost::Minimal();
    _server = std::make_unique<isle::server::GameServer>(settings, _scratch.Open(16));
    _server->AddAnalyticsCollector(std::make_shared<isle::server::AnalyticsCollector>(
        std::make_shared<isle::server::SqliteAnalyticsStorage>(_folder.path() / "analytics.sqlite3")));
    _server->Start();
    _port = _server->Port();
    _save = isle::VardelStringCompression::CompressToBase64(TownText(96 * 1024, 7));
    _visiting = isle::VardelStringCompression::CompressToBase64(TownText(24 * 1024, 11));
    _accounts.resize(static_cast<std::size_t>(_players));
    std::atomic<int> next = 0;
    std::atomic<bool> failed = false;
    std::mutex lock;
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
      threads.emplace_back([&] {
        httplib::Client client("127.0.0.1", _server->Port());
        client.set_read_timeout(120, 0);
        for (int p = next++; p < _players && !failed; p = next++) {
          Player& player = _accounts[static_cast<std::size_t>(p)];
          player.signIn = Form({{"username", "load-" + std::to_string(p)}, {"password", "a fair password"}});
          auto made = client.Post("/api/raxo/users/createUserUsernamePassword", kKeyed, player.signIn, kForm);
          auto signedIn = client.Post("/api/raxo/auth/authenticateUsernamePassword", kKeyed, player.signIn, kForm);
          auto web = client.Post("/v2/raxo/userprops.php", "", kForm);
          if (!made || made->status != 200 || !signedIn || signedIn->status != 200 || !web || web->status != 200) {
            std::lock_guard guard(lock);
            const httplib::Result& bad = !made || made->status != 200 ? made : !signedIn || signedIn->status != 200 ? signedIn : web;
            error = "the players' accounts could not be made: " +
                    (bad ? "status " + std::to_string(bad->status) + ": " + bad->body.substr(0, 200)
                         : httplib::to_string(bad.error()));
            failed = true;
            return;
          }
          const nlohmann::json session = nlohmann::json::parse(signedIn->body, nullptr, false);
          if (session.is_object() && session.contains("MasterAccountData") && session["MasterAccountData"].is_object()) {
            player.accountId = session["MasterAccountData"].value("UserId", "");
          }
          const httplib::Params props = ReadProps(web->body);
          player.webUserId = props.count("userId") ? props.find("userId")->second : "";
          player.webUserKey = props.count("userKey") ? props.find("userKey")->second : "";
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    return !failed;
  }

  struct Figures {
    std::int64_t requests = 0;
    std::int64_t failures = 0;
    double seconds = 0;
    double p99Milliseconds = 0;
    std::string firstFailure;
  };

  Figures PlayTheHour() {
    // A player's requests go out in order from one client, as from one phone; the clients share the
    // players out, each walking its own in the order of their simulated time.
    const std::vector<Step> steps = PlanHour(_players);
    std::vector<std::vector<const Step*>> queues(kClients);
    for (const Step& step : steps) queues[static_cast<std::size_t>(step.player % kClients)].push_back(&step);
    std::atomic<std::int64_t> failures = 0;
    std::mutex lock;
    std::string firstFailure;
    std::vector<std::vector<double>> taken(kClients);
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
      threads.emplace_back([&, c] {
        // A connection a request, as many phones make: a kept connection holds one of the server's
        // workers between a player's requests.
        httplib::Client client = Client();
        std::vector<double>& mine = taken[static_cast<std::size_t>(c)];
        for (const Step* step : queues[static_cast<std::size_t>(c)]) {
          const auto sent = Clock::now();
          std::string failure = Send(client, *step);
          mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
          if (!failure.empty() && failures++ == 0) {
            std::lock_guard guard(lock);
            firstFailure = std::move(failure);
          }
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    Figures figures;
    figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.requests = static_cast<std::int64_t>(steps.size());
    figures.failures = failures.load();
    figures.firstFailure = firstFailure;
    std::vector<double> latencies;
    for (const auto& mine : taken) latencies.insert(latencies.end(), mine.begin(), mine.end());
    figures.p99Milliseconds = isle::bench::Percentile99(latencies);
    _server->Stop();
    return figures;
  }

  // The hour again against the server's own program behind the faulty proxy, then the final board's
  // pull, then the tables. Returns the exit code: 0 when nothing the players were told was kept is
  // missing or kept twice.
  int PlayTheHourWithFaults(const FaultsOptions& options);

 private:
  httplib::Client Client() const {
    httplib::Client client("127.0.0.1", _port);
    // Queued behind the server's workers, a request may wait far longer than the library's 5 s.
    client.set_read_timeout(120, 0);
    client.set_write_timeout(120, 0);
    return client;
  }

  static httplib::Params ReadProps(const std::string& body) {
    httplib::Params props;
    std::size_t start = 0;
    while (start < body.size()) {
      std::size_t end = body.find('\n', start);
      if (end == std::string::npos) end = body.size();
      const std::string line = body.substr(start, end - start);
      const std::size_t equals = line.find(" = ");
      if (equals != std::string::npos) props.emplace(line.substr(0, equals), line.substr(equals + 3));
      start = end + 1;
    }
    return props;
  }

  // Empty when the server answered as the game expects; else what went wrong.
  std::string Send(httplib::Client& client, const Step& step) {
    Player& player = _accounts[static_cast<std::size_t>(step.player)];
    const std::string analytics =
        step.call == Call::Analytics ? AnalyticsBatch(step.player, static_cast<int>(step.at / 300)) : std::string();
    httplib::Result result = Post(client, step, player, analytics);
    if (!result) return httplib::to_string(result.error());
    // A town not uploaded yet is an answer the game expects: it says so and shows none.
    const bool visit = step.call == Call::Visit || step.call == Call::CountVisit;
    if (visit && result->status == 418) return "";
    if (result->status != 200) return "status " + std::to_string(result->status) + ": " + result->body.substr(0, 200);
    if (step.call == Call::SignIn) {
      const nlohmann::json session = nlohmann::json::parse(result->body, nullptr, false);
      if (!session.is_object() || !session.contains("SessionToken")) return "a sign-in without a session";
      player.token = session.value("SessionToken", "");
    }
    return "";
  }

  // One try of a step of the faults run, checking what it reads; empty when the answer is the one
  // the game takes as done, which the ledger then holds as kept.
  std::string Attempt(httplib::Client& client, const Step& step, Ledger& ledger, std::mt19937& random);
  // A step with the game's retrying: tried again until through where the game does so.
  void Play(httplib::Client& client, const Step& step, std::mt19937& random, FaultStats& stats);
  std::vector<Finding> CheckTables();

  httplib::Result Post(httplib::Client& client, const Step& step, const Player& player,
                       const std::string& analytics) const {
    const httplib::Headers session{{"Authorization", "Bearer " + player.token}};
    const std::string lineage = "lineage-" + std::to_string(step.player);
    switch (step.call) {
      case Call::SignIn:
        return client.Post("/api/raxo/auth/authenticateUsernamePassword", kKeyed, player.signIn, kForm);
      case Call::Sync:
        return client.Post("/v2/raxo/userprops.php", Form({{"userId", player.webUserId}, {"userKey", player.webUserKey}}),
                           kForm);
      case Call::CloudSave:
        return client.Post("/api/raxo/cloudsaving/v2/updateCloudSave", session,
                           Form({{"saveGameBlob", _save},
                                 {"gameVersion", kGameVersion},
                                 {"pushedMillis", std::to_string(PushedMillis(step))},
                                 {"saveStateGuid", "state-" + std::to_string(static_cast<int>(step.at))},
                                 {"saveGuid", lineage},
                                 {"deviceId", "device-" + std::to_string(step.player)},
                                 {"playerLevel", "12"}}),
                           kForm);
      case Call::LeaderboardPost:
        return client.Post("/api/raxo/simpleLeaderboards/postscore", session,
                           Form({{"gameVersion", kGameVersion},
                                 {"xpLevel", "12"},
                                 {"primaryScore", std::to_string(PrimaryScore(step))},
                                 {"secondaryScore", std::to_string(step.player % 300)},
                                 {"tertiaryScore", "7"}}),
                           kForm);
      case Call::Analytics:
        return client.Post("/analytics/raxo/events", analytics, "application/octet-stream");
      case Call::VisitingUpload:
        return client.Post("/api/raxo/visiting/v1/updateVisitingData", session,
                           Form({{"gameVersion", kGameVersion},
                                 {"dataVersion", "3"},
                                 {"saveGuid", lineage},
                                 {"playerLevel", "12"},
                                 {"visitingDataBlob", _visiting}}),
                           kForm);
      case Call::Visit:
      case Call::CountVisit: {
        const std::string& owner = _accounts[static_cast<std::size_t>(step.other)].accountId;
        const char* route = step.call == Call::Visit ? "/api/raxo/visiting/v1/getVisitingData"
                                                     : "/api/raxo/visiting/v1/addUniqueVisit";
        return client.Post(route, session, Form({{"userId", owner}, {"dataVersion", "3"}}), kForm);
      }
      case Call::Purchase:
        // The purchase's start, as the store reports it to the older game server; its confirmation
        // travels in the analytics queue.
        return client.Post("/v2/raxo/api.php",
                           Form({{"userId", player.webUserId},
                                 {"userKey", player.webUserKey},
                                 {"action", "purchase_intent"},
                                 {"item", kPurchasedItem}}),
                           kForm);
      case Call::EventScore:
        return client.Post("/api/raxo/eventleaderboards/v1/postscore", session,
                           Form({{"xpLevel", "12"},
                                 {"score", std::to_string(EventScore(step))},
                                 {"gameVersion", kGameVersion},
                                 {"eventId", std::to_string(kEventId)}}),
                           kForm);
      case Call::FinalPull:
        return client.Post("/api/raxo/eventleaderboards/v1/getAround40", session,
                           Form({{"gameVersion", kGameVersion},
                                 {"score", std::to_string(_ledgers[static_cast<std::size_t>(step.player)].eventScoreSent)},
                                 {"eventId", std::to_string(kEventId)}}),
                           kForm);
    }
    return client.Post("/", "", kForm);
  }

  engine::testing::TempFolder _folder;
  ScratchStorage _scratch;
  int _players;
  int _port = 0;
  std::unique_ptr<isle::server::GameServer> _server;
  std::vector<Player> _accounts;
  std::vector<Ledger> _ledgers;
  std::string _save;
  std::string _visiting;
};

// A reply of this server is plain ASCII text; a byte outside it is a reply changed on the way.
bool IsPlainText(const std::string& body) {
  return std::all_of(body.begin(), body.end(), [](unsigned char c) { return c < 0x80; });
}

// Which calls the game tries again until they are through: the analytics queue with its back-off,
// the score syncers' loop, the sign-in and the final board's pull before Collect. The others wait
// for their next time: a cloud push is overtaken by the next save's, a purchase's intent is sent and
// forgotten, a sync, an upload or a visit comes round again.
bool Retried(Call call) {
  switch (call) {
    case Call::SignIn:
    case Call::LeaderboardPost:
    case Call::Analytics:
    case Call::EventScore:
    case Call::FinalPull:
      return true;
    default:
      return false;
  }
}

struct FaultStats {
  std::atomic<std::int64_t> steps = 0;
  std::atomic<std::int64_t> attempts = 0;
  std::atomic<std::int64_t> failedAttempts = 0;
  std::atomic<std::int64_t> retriedSteps = 0;
  std::atomic<std::int64_t> letGo = 0;     // failed and, as the game does, not tried again
  std::atomic<std::int64_t> givenUp = 0;   // still failing after two minutes of tries
  std::mutex lock;
  std::map<std::string, std::int64_t> causes;

  void Failed(const std::string& failure) {
    ++failedAttempts;
    const std::string cause = failure.substr(0, failure.find(':'));
    std::lock_guard guard(lock);
    ++causes[cause];
  }
};

// What the tables show against what the players were told, one line a kind.
struct Finding {
  explicit Finding(std::string what) : kind(std::move(what)) {}

  std::string kind;
  std::int64_t checked = 0;
  std::int64_t lost = 0;
  std::int64_t doubled = 0;
  std::vector<std::string> examples;

  void Lost(const std::string& what) {
    ++lost;
    if (examples.size() < 5) examples.push_back("lost: " + what);
  }
  void Doubled(const std::string& what) {
    ++doubled;
    if (examples.size() < 5) examples.push_back("doubled: " + what);
  }
};

std::string LoadRun::Attempt(httplib::Client& client, const Step& step, Ledger& ledger, std::mt19937& random) {
  Player& player = _accounts[static_cast<std::size_t>(step.player)];
  std::string analytics;
  std::size_t batch = 0;
  switch (step.call) {
    case Call::Analytics: {
      QVAnalyticsContainer container;
      container.set_table_prefix("isletown");
      batch = std::min<std::size_t>(ledger.pending.size(), 200);
      for (std::size_t e = 0; e < batch; ++e) {
        QVAnalyticsContainer::QVAnalyticsEvent* sent = container.add_qvanalyticsevents();
        *sent = ledger.pending[e];
        // The game draws the unique id anew at each send.
        sent->set_unique_event_id(static_cast<std::int64_t>(random() & 0x7fffffff));
        ledger.eventsSent.insert(sent->event_timestamp());
      }
      analytics = container.SerializeAsString();
      break;
    }
    case Call::CloudSave:
      ledger.savesSent.insert(PushedMillis(step));
      break;
    case Call::LeaderboardPost:
      ledger.bestScoreSent = std::max(ledger.bestScoreSent, PrimaryScore(step));
      break;
    case Call::EventScore:
      ledger.eventScoreSent = std::max(ledger.eventScoreSent, EventScore(step));
      break;
    case Call::Purchase:
      ledger.purchaseSent = true;
      break;
    default:
      break;
  }
  httplib::Result result = Post(client, step, player, analytics);
  if (!result) return httplib::to_string(result.error());
  if (!IsPlainText(result->body)) return "a garbled reply";
  const bool visit = step.call == Call::Visit || step.call == Call::CountVisit;
  if (visit && result->status == 418) return "";
  if (result->status != 200) return "status " + std::to_string(result->status) + ": " + result->body.substr(0, 200);
  try {
    switch (step.call) {
      case Call::Sync: {
        const httplib::Params props = ReadProps(result->body);
        const auto id = props.find("userId");
        if (id == props.end() || id->second != player.webUserId) return "a sync without the player's ids";
        return "";
      }
      case Call::Purchase:
        if (result->body != "OK") return "a purchase intent not taken: " + result->body.substr(0, 200);
        ledger.purchaseKept = true;
        return "";
      case Call::Analytics: {
        const nlohmann::json answer = nlohmann::json::parse(result->body, nullptr, false);
        if (!answer.is_object() || answer.value("received", std::size_t{0}) != batch) {
          return "an analytics answer that does not read: " + result->body.substr(0, 200);
        }
        for (std::size_t e = 0; e < batch; ++e) ledger.eventsKept.insert(ledger.pending[e].event_timestamp());
        ledger.pending.erase(ledger.pending.begin(), ledger.pending.begin() + static_cast<std::ptrdiff_t>(batch));
        return "";
      }
      default:
        break;
    }
    const nlohmann::json reply = nlohmann::json::parse(result->body, nullptr, false);
    if (!reply.is_object() || reply.value("ResponseCode", 0) != kOk) {
      return "an answer that does not read: " + result->body.substr(0, 200);
    }
    switch (step.call) {
      case Call::SignIn:
        if (reply.value("SessionToken", "").empty()) return "a sign-in without a session";
        player.token = reply.value("SessionToken", "");
        return "";
      case Call::CloudSave:
        ledger.lastSaveKept = std::max(ledger.lastSaveKept, PushedMillis(step));
        return "";
      case Call::LeaderboardPost:
        if (!reply.contains("UpdatedEntry") || reply["UpdatedEntry"].value("PrimaryScore", -1) != PrimaryScore(step)) {
          return "a score post whose entry is not the score";
        }
        ledger.bestScoreKept = std::max(ledger.bestScoreKept, PrimaryScore(step));
        return "";
      case Call::EventScore:
        if (!reply.contains("UpdatedEntry") || reply["UpdatedEntry"].value("EventScore", -1) != EventScore(step)) {
          return "an event score post whose entry is not the score";
        }
        ledger.eventScoreKept = std::max(ledger.eventScoreKept, EventScore(step));
        return "";
      case Call::FinalPull: {
        if (!reply.contains("Entries") || !reply["Entries"].is_array()) return "a final board without entries";
        for (const nlohmann::json& entry : reply["Entries"]) {
          if (!entry.is_object() || entry.value("UserId", "") != player.accountId) continue;
          ledger.finalBoardRead = true;
          // Collecting ends the event: a later pull of the same board pays nothing.
          if (ledger.rewardsPaid == 0) {
            ++ledger.rewardsPaid;
            ledger.rewardRank = entry.value("Rank", std::int64_t{0});
          }
          return "";
        }
        return "a final board without the player";
      }
      default:
        return "";
    }
  } catch (const nlohmann::json::exception& error) {
    return std::string("an answer that does not read: ") + error.what();
  }
}

int LoadRun::PlayTheHourWithFaults(const FaultsOptions& options) {
  // The accounts are made; from here the server is its own program on the same folder and storage.
  _server->Stop();
  _server.reset();
  const int serverPort = FreePort();
  {
    nlohmann::json settings{{"gameApiKey", kApiKey},
                            {"tls", false},
                            {"port", serverPort},
                            {"requestsPerMinutePerAddress", 1 << 30},
                            {"requestsPerMinutePerAccount", 1 << 30}};
    if (!_scratch.PostgresConnection().empty()) settings["postgresConnection"] = _scratch.PostgresConnection();
    std::ofstream out(_folder.path() / "server.json", std::ios::trunc);
    out << settings.dump(2) << '\n';
    if (!out) {
      std::cerr << "the server's settings could not be written\n";
      return 2;
    }
  }
  ServerProcess server(options.server, _folder.path(), serverPort);
  if (const std::string problem = server.Start(); !problem.empty()) {
    std::cerr << problem << '\n';
    return 2;
  }
  FaultyProxy proxy(options.dropShare, options.garbleShare);
  if (!proxy.Start(serverPort, kClients + 16)) {
    std::cerr << "the proxy could not listen\n";
    return 2;
  }
  _port = proxy.Port();
  _ledgers.assign(static_cast<std::size_t>(_players), Ledger());

  const std::vector<Step> steps = PlanHour(_players, true);
  std::vector<Step> finalPulls;
  for (int p = 0; p < _players; ++p) finalPulls.push_back({kHourSeconds, p, Call::FinalPull});
  FaultStats stats;
  const auto play = [&](const std::vector<Step>& all) {
    std::vector<std::vector<const Step*>> queues(kClients);
    for (const Step& step : all) queues[static_cast<std::size_t>(step.player % kClients)].push_back(&step);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
      threads.emplace_back([&, c] {
        std::mt19937 random(static_cast<std::uint32_t>(c));
        httplib::Client client = Client();
        for (const Step* step : queues[static_cast<std::size_t>(c)]) {
          Play(client, *step, random, stats);
          ++stats.steps;
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  };

  // Killed twice while the hour is played, a third and two thirds into it; the players retry what
  // failed meanwhile as the game would.
  std::atomic<bool> hourOver = false;
  int kills = 0;
  std::string restartProblem;
  std::thread killer([&] {
    const auto total = static_cast<std::int64_t>(steps.size());
    for (int k = 1; k <= 2 && restartProblem.empty(); ++k) {
      while (!hourOver && stats.steps < total * k / 3) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (hourOver) return;
      server.Kill();
      ++kills;
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      restartProblem = server.Start();
    }
  });
  const auto start = Clock::now();
  play(steps);
  hourOver = true;
  killer.join();
  play(finalPulls);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  server.Stop();
  proxy.Stop();
  if (!restartProblem.empty()) {
    std::cerr << "the server did not start again: " << restartProblem << '\n';
    return 2;
  }

  const std::vector<Finding> findings = CheckTables();
  const auto share = [&](std::int64_t part) {
    const std::int64_t all = proxy.passed + proxy.dropped + proxy.garbled;
    return all == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(all);
  };
  std::cout << "Faults run: " << _players << " players on " << isle::server::testing::EngineName(_scratch.Engine())
            << ", " << steps.size() << " steps of the hour and " << finalPulls.size() << " final board pulls in "
            << seconds << " s\n";
  std::cout << "Injected: the server killed (SIGKILL) and started again " << kills << " times; of the replies "
            << proxy.passed << " passed, " << proxy.dropped << " dropped (" << share(proxy.dropped) << " %), "
            << proxy.garbled << " garbled (" << share(proxy.garbled) << " %); " << proxy.refused
            << " requests found the server down and " << proxy.cutOff << " were cut off by its end\n";
  std::cout << "Clients: " << stats.attempts << " tries, " << stats.failedAttempts << " failed; " << stats.retriedSteps
            << " steps tried again until through, " << stats.letGo << " failed steps left to their next time, "
            << stats.givenUp << " given up after two minutes\n";
  for (const auto& [cause, count] : stats.causes) std::cout << "  failed tries: " << cause << ": " << count << '\n';
  bool damaged = false;
  std::cout << "Tables:\n";
  for (const Finding& finding : findings) {
    std::cout << "  " << finding.kind << ": " << finding.checked << " checked, " << finding.lost << " lost, "
              << finding.doubled << " doubled\n";
    for (const std::string& example : finding.examples) std::cout << "    " << example << '\n';
    damaged = damaged || finding.lost > 0 || finding.doubled > 0;
  }
  std::cout << (damaged ? "FAILED: the tables do not hold what the players were told was kept\n"
                        : "Nothing the players were told was kept is missing or kept twice\n");
  return damaged ? 1 : 0;
}

void LoadRun::Play(httplib::Client& client, const Step& step, std::mt19937& random, FaultStats& stats) {
  Ledger& ledger = _ledgers[static_cast<std::size_t>(step.player)];
  const int batch = static_cast<int>(step.at / 300);
  if (step.call == Call::Analytics) {
    for (int e = 0; e < kEventsPerBatch; ++e) {
      ledger.pending.push_back(
          AnalyticsEvent(step.player, e == 0 ? "session_start" : "building_placed", BatchTimestamp(batch, e)));
    }
  }
  if (step.call == Call::Purchase) {
    // The store's confirmation joins the analytics queue; the intent is this step's request.
    ledger.pending.push_back(AnalyticsEvent(step.player, "iap_payment_confirmed", BatchTimestamp(batch, kConfirmationInBatch)));
  }
  // The game's waits (the queue's back-off from 2 s, the syncers' minute) at the pace of the
  // compressed hour.
  auto wait = std::chrono::milliseconds(20);
  const auto giveUp = Clock::now() + std::chrono::seconds(120);
  for (bool again = false;; again = true) {
    ++stats.attempts;
    const std::string failure = Attempt(client, step, ledger, random);
    if (failure.empty()) {
      if (again) ++stats.retriedSteps;
      return;
    }
    stats.Failed(failure);
    if (!Retried(step.call)) {
      ++stats.letGo;
      return;
    }
    if (Clock::now() > giveUp) {
      ++stats.givenUp;
      return;
    }
    std::this_thread::sleep_for(wait);
    wait = std::min(wait * 2, std::chrono::milliseconds(1000));
  }
}

std::vector<Finding> LoadRun::CheckTables() {
  Finding saves("cloud saves (the last one acknowledged, or a later one sent)");
  Finding scores("leaderboard scores (the best acknowledged, or a better one sent)");
  Finding eventScores("leaderboard event scores");
  Finding rewards("event rewards (paid once, for the final board's rank)");
  Finding purchases("purchases (intents)");
  Finding confirmations("purchases (confirmations in the analytics queue)");
  Finding events("analytics events");

  const std::shared_ptr<isle::server::IServerStorage> accounts = _scratch.Open(4);
  std::shared_ptr<isle::server::ILeaderboardStorage> boards;
  if (_scratch.Engine() == StorageEngine::Postgres) {
    boards = std::make_shared<isle::server::PostgresLeaderboardStorage>(_scratch.PostgresConnection(), 2);
  } else {
    boards = std::make_shared<isle::server::SqliteLeaderboardStorage>(_folder.path() /
                                                                      isle::server::LeaderboardRoutes::FileName);
  }
  isle::server::SqliteWebServiceStorage webService(_folder.path() / "web_service.sqlite3");
  // Where the server's program keeps the events: in the shared database once its settings name one.
  std::unique_ptr<isle::server::IAnalyticsStorage> analytics;
  if (_scratch.Engine() == StorageEngine::Postgres) {
    analytics = std::make_unique<isle::server::PostgresAnalyticsStorage>(_scratch.PostgresConnection());
  } else {
    analytics = std::make_unique<isle::server::SqliteAnalyticsStorage>(_folder.path() / "analytics.sqlite3");
  }

  std::map<std::string, isle::server::EventScoreRecord> finalBoard;
  for (isle::server::EventScoreRecord& entry : boards->EventTop(kEventId, _players + 1)) {
    finalBoard[entry.UserId] = std::move(entry);
  }
  // How often each player's event (by its timestamp) is kept, and which are purchase confirmations.
  std::vector<std::map<std::int64_t, int>> stored(static_cast<std::size_t>(_players));
  for (std::int64_t after = 0;;) {
    const std::vector<isle::server::CollectedAnalyticsEvent> page = analytics->Events(after, 5000);
    if (page.empty()) break;
    for (const isle::server::CollectedAnalyticsEvent& kept : page) {
      after = kept.Id;
      const std::string prefix = "install-";
      if (kept.QuenbyId.rfind(prefix, 0) != 0) continue;
      const int player = std::atoi(kept.QuenbyId.c_str() + prefix.size());
      if (player < 0 || player >= _players) continue;
      ++stored[static_cast<std::size_t>(player)][kept.EventTimestamp];
    }
  }

  for (int p = 0; p < _players; ++p) {
    const Ledger& ledger = _ledgers[static_cast<std::size_t>(p)];
    const Player& player = _accounts[static_cast<std::size_t>(p)];
    const std::string who = "player " + std::to_string(p);

    if (ledger.lastSaveKept >= 0) {
      ++saves.checked;
      const std::optional<isle::server::CloudSaveRecord> save = accounts->GetCloudSave(player.accountId, "raxo");
      if (!save) {
        saves.Lost(who + ": no save stored, " + std::to_string(ledger.lastSaveKept) + " acknowledged");
      } else if (save->PushedMillis < ledger.lastSaveKept || !ledger.savesSent.count(save->PushedMillis) ||
                 save->PayloadBase64 != _save) {
        saves.Lost(who + ": the stored save is of " + std::to_string(save->PushedMillis) + ", " +
                   std::to_string(ledger.lastSaveKept) + " acknowledged");
      }
    }

    if (ledger.bestScoreKept >= 0) {
      ++scores.checked;
      const std::optional<isle::server::SimpleScoreRecord> entry = boards->SimpleEntry(kGameVersion, player.accountId);
      if (!entry || entry->PrimaryScore < ledger.bestScoreKept || entry->PrimaryScore > ledger.bestScoreSent) {
        scores.Lost(who + ": the board has " + (entry ? std::to_string(entry->PrimaryScore) : std::string("none")) +
                    ", " + std::to_string(ledger.bestScoreKept) + " acknowledged");
      }
    }

    const auto board = finalBoard.find(player.accountId);
    if (ledger.eventScoreKept >= 0) {
      ++eventScores.checked;
      if (board == finalBoard.end() || board->second.Score < ledger.eventScoreKept ||
          board->second.Score > ledger.eventScoreSent) {
        eventScores.Lost(who + ": the event's board has " +
                         (board == finalBoard.end() ? std::string("none") : std::to_string(board->second.Score)) +
                         ", " + std::to_string(ledger.eventScoreKept) + " acknowledged");
      }
    }
    if (ledger.finalBoardRead || ledger.rewardsPaid > 0) {
      ++rewards.checked;
      if (ledger.rewardsPaid > 1) rewards.Doubled(who + ": paid " + std::to_string(ledger.rewardsPaid) + " times");
      if (ledger.rewardsPaid == 0) {
        rewards.Lost(who + ": the final board was read and nothing paid");
      } else if (board == finalBoard.end() || board->second.Rank != ledger.rewardRank) {
        rewards.Lost(who + ": paid for rank " + std::to_string(ledger.rewardRank) + ", the final board has " +
                     (board == finalBoard.end() ? std::string("none") : std::to_string(board->second.Rank)));
      }
    }

    if (ledger.purchaseSent) {
      ++purchases.checked;
      const std::vector<std::string> items = webService.PurchaseIntents(std::stoll(player.webUserId));
      const auto count = std::count(items.begin(), items.end(), kPurchasedItem);
      if (count > 1) purchases.Doubled(who + ": " + std::to_string(count) + " intents kept");
      if (ledger.purchaseKept && count == 0) purchases.Lost(who + ": the acknowledged intent is not kept");
    }

    const std::map<std::int64_t, int>& mine = stored[static_cast<std::size_t>(p)];
    for (const std::int64_t timestamp : ledger.eventsSent) {
      Finding& finding = IsPurchaseConfirmation(timestamp) ? confirmations : events;
      ++finding.checked;
      const auto kept = mine.find(timestamp);
      const int count = kept == mine.end() ? 0 : kept->second;
      const std::string what = who + ": the event of " + std::to_string(timestamp);
      if (count > 1) finding.Doubled(what + " kept " + std::to_string(count) + " times");
      if (count == 0 && ledger.eventsKept.count(timestamp)) finding.Lost(what + " was acknowledged and is not kept");
    }
  }
  return {saves, scores, eventScores, rewards, purchases, confirmations, events};
}

// What one player asks of the server in a real hour.
double RequestsPerPlayerHour(int players) {
  return static_cast<double>(PlanHour(players).size()) / players;
}

void Run(benchmark::State& state, StorageEngine engine) {
  const int players = static_cast<int>(state.range(0));
  LoadRun run(engine, players);
  if (!run.Unavailable().empty()) {
    state.SkipWithError(run.Unavailable().c_str());
    return;
  }
  std::string error;
  if (!run.Prepare(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  LoadRun::Figures figures;
  for (auto _ : state) figures = run.PlayTheHour();
  // Failures are counted rather than ending the case: under load they are part of the figures.
  if (figures.failures > 0) state.SetLabel("first failure: " + figures.firstFailure);
  const double perSecond = static_cast<double>(figures.requests) / figures.seconds;
  state.counters["requests"] = static_cast<double>(figures.requests);
  state.counters["requests_per_s"] = perSecond;
  state.counters["p99_ms"] = figures.p99Milliseconds;
  state.counters["failed"] = static_cast<double>(figures.failures);
  state.counters["players_held"] = perSecond / (RequestsPerPlayerHour(players) / kHourSeconds);
}

void BM_PlayersHour_Sqlite(benchmark::State& state) { Run(state, StorageEngine::Sqlite); }
void BM_PlayersHour_Postgres(benchmark::State& state) { Run(state, StorageEngine::Postgres); }

#define LOAD_BENCH(name) \
  BENCHMARK(name)->ArgName("players")->Arg(200)->Arg(1000)->Arg(10000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond)
LOAD_BENCH(BM_PlayersHour_Sqlite);
LOAD_BENCH(BM_PlayersHour_Postgres);

// The server's program beside this one in the build tree, unless named.
std::filesystem::path ServerProgram() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  for (const std::filesystem::path& folder : {self.parent_path(), self.parent_path().parent_path(),
                                              self.parent_path().parent_path() / "server"}) {
    if (std::filesystem::exists(folder / "isletown-server", error)) return folder / "isletown-server";
  }
  return "isletown-server";
}

int RunFaults(int argc, char** argv) {
  FaultsOptions options;
  options.server = ServerProgram();
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--faults") continue;
    if (i + 1 >= argc) {
      std::cerr << "server_load_bench: " << flag << " needs a value\n";
      return 2;
    }
    const std::string value = argv[++i];
    char* end = nullptr;
    if (flag == "--players") {
      const long players = std::strtol(value.c_str(), &end, 10);
      if (*end != '\0' || players < 2 || players > 10000) {
        std::cerr << "server_load_bench: --players takes 2 to 10000\n";
        return 2;
      }
      options.players = static_cast<int>(players);
    } else if (flag == "--storage" && (value == "sqlite" || value == "postgres")) {
      options.engine = value == "sqlite" ? StorageEngine::Sqlite : StorageEngine::Postgres;
    } else if (flag == "--server") {
      options.server = value;
    } else if (flag == "--drop" || flag == "--garble") {
      const double share = std::strtod(value.c_str(), &end);
      if (*end != '\0' || !(share >= 0 && share <= 0.5)) {
        std::cerr << "server_load_bench: " << flag << " takes a share from 0 to 0.5\n";
        return 2;
      }
      (flag == "--drop" ? options.dropShare : options.garbleShare) = share;
    } else {
      std::cerr << "server_load_bench: unknown flag " << flag << " " << value << "\n";
      return 2;
    }
  }
  LoadRun run(options.engine, options.players);
  if (!run.Unavailable().empty()) {
    std::cerr << run.Unavailable() << '\n';
    return 2;
  }
  std::string error;
  if (!run.Prepare(error)) {
    std::cerr << error << '\n';
    return 2;
  }
  return run.PlayTheHourWithFaults(options);
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--faults") {
      const isle::bench::QuietServerLog quiet;
      return RunFaults(argc, argv);
    }
  }
  return isle::bench::RunQuietly(argc, argv);
}
