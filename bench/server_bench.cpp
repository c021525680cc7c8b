// The game's server under load from 1, 16 and 64 clients at once on loopback (300 for uploads and
// downloads), on SQLite and (where ISLE_TEST_POSTGRES names one) PostgreSQL: password sign-in at
// the real hash cost, and a town's 200 KB cloud save uploaded and downloaded. Each client is a
// keep-alive connection of its own; the figures are requests a second over all of them, the
// 99th-percentile latency of one, and the requests that got no good answer.
#include <httplib.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/server_bench_support.h"
#include "engine/core/testing/temp_folder.h"
#include "server/game_server.h"
#include "server/json_text.h"
#include "server/testing/scratch_storage.h"
#include "src/backend/vardel/vardel_cloud_saving_api.h"

namespace {

using isle::server::testing::ScratchStorage;
using isle::server::testing::StorageEngine;
using Clock = std::chrono::steady_clock;

using isle::bench::Form;
constexpr const char* kApiKey = isle::bench::kServerApiKey;
// Requests a round over all clients, so each client count does the same work; a sign-in costs a
// password hash of tens of milliseconds, so it gets fewer.
constexpr int kSignInsPerRound = 64;
constexpr int kTransfersPerRound = 256;

enum class Call { SignIn, Upload, Download };

// The kernel's count of connections dropped because a listening queue was full.
std::int64_t ListenOverflows() {
  std::ifstream netstat("/proc/net/netstat");
  std::string names;
  std::string values;
  while (std::getline(netstat, names) && std::getline(netstat, values)) {
    if (names.rfind("TcpExt:", 0) != 0) continue;
    std::istringstream nameWords(names);
    std::istringstream valueWords(values);
    std::string name;
    std::string value;
    while (nameWords >> name && valueWords >> value) {
      if (name == "ListenOverflows") return std::stoll(value);
    }
  }
  return 0;
}

// A town's save: 200 KB of text.
std::string TownSave() { return isle::bench::TownText(200 * 1024, 2024); }

void Run(benchmark::State& state, StorageEngine engine, Call call) {
  const int clients = static_cast<int>(state.range(0));
  engine::testing::TempFolder folder;
  ScratchStorage scratch(engine, folder.path());
  if (!scratch.Unavailable().empty()) {
    state.SkipWithError(scratch.Unavailable().c_str());
    return;
  }
  isle::server::ServerSettings settings;
  settings.DataFolder = folder.path();
  settings.GameAPIKey = kApiKey;
  settings.RequestsPerMinutePerAddress = 1 << 30;  // every client comes from 127.0.0.1
  settings.RequestsPerMinutePerAccount = 1 << 30;
  // The storage's own pool as wide as the server's workers, so the database is what is measured.
  isle::server::GameServer server(settings, scratch.Open(16));
  server.Start();

  // One account per client, signed in, with a save on the server for the downloads.
  const std::string save = isle::VardelStringCompression::CompressToBase64(TownSave());
  const std::string upload = Form({{"saveGameBlob", save},
                                   {"gameVersion", "1.4.0"},
                                   {"pushedMillis", "1700000000000"},
                                   {"saveStateGuid", "state"},
                                   {"saveGuid", "lineage"},
                                   {"deviceId", "bench-device"},
                                   {"playerLevel", "12"}});
  const httplib::Headers keyed{{"AuthAPIKey", kApiKey}};
  std::vector<std::string> signIns;
  std::vector<httplib::Headers> sessions;
  {
    httplib::Client setup("127.0.0.1", server.Port());
    for (int c = 0; c < clients; ++c) {
      const std::string form = Form({{"username", "bench-" + std::to_string(c)}, {"password", "a fair password"}});
      auto made = setup.Post("/api/raxo/users/createUserUsernamePassword", keyed, form, "application/x-www-form-urlencoded");
      auto signedIn =
          setup.Post("/api/raxo/auth/authenticateUsernamePassword", keyed, form, "application/x-www-form-urlencoded");
      if (!made || made->status != 200 || !signedIn || signedIn->status != 200) {
        state.SkipWithError("the bench accounts could not be made");
        return;
      }
      signIns.push_back(form);
      const std::string token = nlohmann::json::parse(signedIn->body).value("SessionToken", "");
      sessions.push_back({{"Authorization", "Bearer " + token}});
      auto pushed = setup.Post("/api/raxo/cloudsaving/v2/updateCloudSave", sessions.back(), upload,
                               "application/x-www-form-urlencoded");
      if (!pushed || pushed->status != 200) {
        state.SkipWithError("the bench save could not be uploaded");
        return;
      }
    }
  }

  // Hundreds of clients get a few requests each, so a round is long enough to be a rate.
  const int perClient =
      std::max(clients > 64 ? 20 : 1, (call == Call::SignIn ? kSignInsPerRound : kTransfersPerRound) / clients);
  const std::int64_t overflowsBefore = ListenOverflows();
  std::vector<double> latencies;
  double seconds = 0;
  std::int64_t requests = 0;
  std::atomic<int> failures = 0;
  std::mutex failureLock;
  std::string firstFailure;
  for (auto _ : state) {
    std::vector<std::vector<double>> taken(static_cast<std::size_t>(clients));
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
      threads.emplace_back([&, c] {
        httplib::Client client("127.0.0.1", server.Port());
        client.set_keep_alive(true);
        // As the game's HTTP client does: without it, a body sent after its head waits for the
        // server's delayed acknowledgement (some 40 ms an upload).
        client.set_tcp_nodelay(true);
        // Queued behind the server's workers, a request may wait far longer than the library's 5 s.
        client.set_read_timeout(120, 0);
        client.set_write_timeout(120, 0);
        std::vector<double>& mine = taken[static_cast<std::size_t>(c)];
        for (int i = 0; i < perClient; ++i) {
          const auto sent = Clock::now();
          httplib::Result result =
              call == Call::SignIn
                  ? client.Post("/api/raxo/auth/authenticateUsernamePassword", keyed, signIns[static_cast<std::size_t>(c)],
                                "application/x-www-form-urlencoded")
              : call == Call::Upload
                  ? client.Post("/api/raxo/cloudsaving/v2/updateCloudSave", sessions[static_cast<std::size_t>(c)], upload,
                                "application/x-www-form-urlencoded")
                  : client.Post("/api/raxo/cloudsaving/v2/getCloudSave", sessions[static_cast<std::size_t>(c)], "",
                                "application/x-www-form-urlencoded");
          if (!result || result->status != 200) {
            if (failures++ == 0) {
              std::lock_guard guard(failureLock);
              firstFailure = result ? "status " + std::to_string(result->status) : httplib::to_string(result.error());
            }
          }
          mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& mine : taken) latencies.insert(latencies.end(), mine.begin(), mine.end());
    requests += static_cast<std::int64_t>(clients) * perClient;
  }
  server.Stop();
  // Failures are counted rather than ending the case: under load they are part of the figures.
  if (failures > 0) state.SetLabel("first failure: " + firstFailure);
  state.counters["failed"] = failures.load();
  // Machine-wide, so another program's overflows would count too; 0 says no connection was dropped.
  state.counters["listen_overflows"] = static_cast<double>(ListenOverflows() - overflowsBefore);
  state.counters["requests_per_s"] = static_cast<double>(requests) / seconds;
  state.counters["p99_ms"] = isle::bench::Percentile99(latencies);
}

void BM_SignIn_Sqlite(benchmark::State& state) { Run(state, StorageEngine::Sqlite, Call::SignIn); }
void BM_SignIn_Postgres(benchmark::State& state) { Run(state, StorageEngine::Postgres, Call::SignIn); }
void BM_Upload200KB_Sqlite(benchmark::State& state) { Run(state, StorageEngine::Sqlite, Call::Upload); }
void BM_Upload200KB_Postgres(benchmark::State& state) { Run(state, StorageEngine::Postgres, Call::Upload); }
void BM_Download200KB_Sqlite(benchmark::State& state) { Run(state, StorageEngine::Sqlite, Call::Download); }
void BM_Download200KB_Postgres(benchmark::State& state) { Run(state, StorageEngine::Postgres, Call::Download); }

// The download's reply as the route writes it: the 200 KB save copied in whole, against the same
// reply written character by character as every other reply is.
void BM_CloudSaveReply(benchmark::State& state) {
  const std::string save = isle::VardelStringCompression::CompressToBase64(TownSave());
  const nlohmann::json reply = {{"CloudSaveData",
                                 {{"GameId", "raxo"},
                                  {"GameVersion", "1.4.0"},
                                  {"OwnerMasterAccountId", "0123456789abcdef0123456789abcdef"},
                                  {"PlayerLevel", 12},
                                  {"DisplayName", "Player"},
                                  {"SaveGuid", "lineage"},
                                  {"SaveStateGuid", "state"},
                                  {"PushedTimeStampMillis", 1700000000000},
                                  {"LastPushedDeviceId", "bench-device"},
                                  {"VisitingDataPayloadBase64", ""},
                                  {"DeviceLastPushedSaveStateGuid", "state"}}},
                                {"ResponseCode", 1},
                                {"ResponseMessage", "OK"}};
  const nlohmann::json::json_pointer member("/CloudSaveData/GamePayloadBase64");
  const bool copied = state.range(0) == 1;
  nlohmann::json whole = reply;
  whole[member] = save;
  for (auto _ : state) {
    std::string text = copied ? isle::server::WriteJson(reply, member, save) : isle::server::WriteJson(whole);
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(save.size()));
}
BENCHMARK(BM_CloudSaveReply)->ArgName("copied")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

#define SERVER_BENCH(name) \
  BENCHMARK(name)->ArgName("clients")->Arg(1)->Arg(16)->Arg(64)->Iterations(2)->UseRealTime()->Unit(benchmark::kMillisecond)
SERVER_BENCH(BM_SignIn_Sqlite);
SERVER_BENCH(BM_SignIn_Postgres);
SERVER_BENCH(BM_Upload200KB_Sqlite)->Arg(300);
SERVER_BENCH(BM_Upload200KB_Postgres)->Arg(300);
SERVER_BENCH(BM_Download200KB_Sqlite)->Arg(300);
SERVER_BENCH(BM_Download200KB_Postgres)->Arg(300);

}  // namespace

int main(int argc, char** argv) { return isle::bench::RunQuietly(argc, argv); }
