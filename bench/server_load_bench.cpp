// The game's server under the load of many players, on SQLite and (where ISLE_TEST_POSTGRES names one)
// PostgreSQL. Each player plays one simulated hour as the game would: it signs in at the start of its
// session, pulls the older game server's properties every 15 minutes, pushes its cloud save and posts
// its leaderboard score every 15 minutes, sends an analytics batch every 5 minutes, uploads its town
// for visitors once and visits two other towns (each visit a read and a counted visit). The hour's
// requests are sent by 32 clients at once, each with its share of the players in the order of their
// simulated time, as fast as the server answers, so the figures are what one machine serves: requests a second, the 99th-percentile latency
// of one request, the requests that got no good answer, and the players one machine holds (the
// requests a second over what one player asks of it in a real hour).
#include <httplib.h>
#include <src/adsanalytics/analytics/quenby/QVAnalyticsEvent.pb.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/server_bench_support.h"
#include "engine/core/testing/temp_folder.h"
#include "server/analytics/analytics_collector.h"
#include "server/analytics/sqlite_analytics_storage.h"
#include "server/game_server.h"
#include "server/testing/scratch_storage.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"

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

enum class Call { SignIn, Sync, CloudSave, LeaderboardPost, Analytics, VisitingUpload, Visit, CountVisit };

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

std::string AnalyticsBatch(int player, int batch) {
  QVAnalyticsContainer container;
  container.set_table_prefix("isletown");
  for (int e = 0; e < kEventsPerBatch; ++e) {
    QVAnalyticsContainer::QVAnalyticsEvent* event = container.add_qvanalyticsevents();
    event->set_event_name(e == 0 ? "session_start" : "building_placed");
    event->set_event_timestamp(1700000000000000 + static_cast<std::int64_t>(batch) * 300000000 + e);
    event->set_unique_event_id(static_cast<std::int64_t>(player) * 100000 + batch * kEventsPerBatch + e);
    auto* param = event->add_event_params();
    param->set_key("level");
    param->set_int_value(12);
  }
  return container.SerializeAsString();
}

// The hour of every player, in the order of its simulated time: sessions start spread over the
// first quarter hour, and each repeating call keeps its player's own phase.
std::vector<Step> PlanHour(int players) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> phase(0, 900);
  std::uniform_int_distribution<int> anyone(0, players - 1);
  std::vector<Step> steps;
  steps.reserve(static_cast<std::size_t>(players) * 30);
  for (int p = 0; p < players; ++p) {
    const double start = phase(random);
    steps.push_back({start, p, Call::SignIn});
    for (double at = start + 1; at < kHourSeconds; at += 900) {
      steps.push_back({at, p, Call::Sync});
      steps.push_back({at + 60, p, Call::CloudSave});
      steps.push_back({at + 61, p, Call::LeaderboardPost});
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
  }
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  return steps;
}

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
            error = "the players' accounts could not be made";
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
        httplib::Client client("127.0.0.1", _server->Port());
        // Queued behind the server's workers, a request may wait far longer than the library's 5 s.
        client.set_read_timeout(120, 0);
        client.set_write_timeout(120, 0);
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

 private:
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
    httplib::Result result = Post(client, step, player);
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

  httplib::Result Post(httplib::Client& client, const Step& step, const Player& player) const {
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
                                 {"gameVersion", "1.4.0"},
                                 {"pushedMillis", std::to_string(1700000000000 + static_cast<std::int64_t>(step.at * 1000))},
                                 {"saveStateGuid", "state-" + std::to_string(static_cast<int>(step.at))},
                                 {"saveGuid", lineage},
                                 {"deviceId", "device-" + std::to_string(step.player)},
                                 {"playerLevel", "12"}}),
                           kForm);
      case Call::LeaderboardPost:
        return client.Post("/api/raxo/simpleLeaderboards/postscore", session,
                           Form({{"gameVersion", "1.4.0"},
                                 {"xpLevel", "12"},
                                 {"primaryScore", std::to_string(step.player % 5000 + static_cast<int>(step.at) / 60)},
                                 {"secondaryScore", std::to_string(step.player % 300)},
                                 {"tertiaryScore", "7"}}),
                           kForm);
      case Call::Analytics:
        return client.Post("/analytics/raxo/events", AnalyticsBatch(step.player, static_cast<int>(step.at / 300)),
                           "application/octet-stream");
      case Call::VisitingUpload:
        return client.Post("/api/raxo/visiting/v1/updateVisitingData", session,
                           Form({{"gameVersion", "1.4.0"},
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
    }
    return client.Post("/", "", kForm);
  }

  engine::testing::TempFolder _folder;
  ScratchStorage _scratch;
  int _players;
  std::unique_ptr<isle::server::GameServer> _server;
  std::vector<Player> _accounts;
  std::string _save;
  std::string _visiting;
};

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

}  // namespace

int main(int argc, char** argv) { return isle::bench::RunQuietly(argc, argv); }
