// The game's server's leaderboards with 100,000 scores, on SQLite (a file on the real disk) and on
// PostgreSQL (where ISLE_TEST_POSTGRES names one): a post (which replaces a player's score and
// counts the new rank), a read of the top 100, a read of the 40 around a score, and the rank of a
// score. Each iteration is one call, so the rate is calls a second, in wall-clock time: on PostgreSQL
// the work is the database server's, not this process's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/testing/temp_folder.h"
#include "server/leaderboards/postgres_leaderboard_storage.h"
#include "server/leaderboards/sqlite_leaderboard_storage.h"
#include "server/testing/scratch_storage.h"
#include "src/backend/vardel/leaderboards_utils.h"

namespace {

using isle::server::ILeaderboardStorage;
using isle::server::PostgresLeaderboardStorage;
using isle::server::SimpleScoreRecord;
using isle::server::SqliteLeaderboardStorage;
using isle::server::testing::ScratchStorage;
using isle::server::testing::StorageEngine;

constexpr int kPlayers = 100'000;
constexpr const char* kVersion = "1.4.1";
constexpr std::int64_t kFilledAt = 1'700'000'000'000;

// A repeatable spread of town scores: a few dozen kinds, hundreds of buildings, thousands of employees.
SimpleScoreRecord Player(std::uint32_t n, std::uint32_t salt = 0) {
  const std::uint32_t h = (n + salt * 7919u) * 2654435761u;
  SimpleScoreRecord entry;
  entry.UserId = "user-" + std::to_string(n);
  entry.DisplayName = "Player " + std::to_string(n);
  entry.XPLevel = static_cast<std::int32_t>(h % 60);
  entry.PrimaryScore = static_cast<std::int32_t>(h % 41);
  entry.SecondaryScore = static_cast<std::int32_t>((h >> 8) % 400);
  entry.TertiaryScore = static_cast<std::int32_t>((h >> 4) % 20000);
  entry.TotalScore =
      isle::LeaderboardsUtils::CalcTotalScore(entry.PrimaryScore, entry.SecondaryScore, entry.TertiaryScore);
  return entry;
}

std::vector<SimpleScoreRecord> AllPlayers() {
  std::vector<SimpleScoreRecord> entries;
  entries.reserve(kPlayers);
  for (std::uint32_t n = 0; n < kPlayers; ++n) entries.push_back(Player(n));
  return entries;
}

// One filled board per engine for the whole run, removed when the program ends.
struct FilledBoard {
  explicit FilledBoard(StorageEngine engine) : scratch(engine, folder.path()) {
    if (!scratch.Unavailable().empty()) return;
    if (engine == StorageEngine::Sqlite) {
      auto sqlite = std::make_unique<SqliteLeaderboardStorage>(folder / "leaderboards.sqlite3");
      sqlite->AddSimpleScores(kVersion, AllPlayers(), kFilledAt);
      board = std::move(sqlite);
      return;
    }
    auto postgres = std::make_unique<PostgresLeaderboardStorage>(scratch.PostgresConnection());
    postgres->AddSimpleScores(kVersion, AllPlayers(), kFilledAt);
    // What the database's own autovacuum does soon after a fill: statistics and the visibility
    // map that lets counts read the index alone.
    scratch.Sql("VACUUM ANALYZE simple_scores");
    board = std::move(postgres);
  }

  engine::testing::TempFolder folder;
  ScratchStorage scratch;
  std::unique_ptr<ILeaderboardStorage> board;
};

std::map<StorageEngine, std::unique_ptr<FilledBoard>>& Boards() {
  static std::map<StorageEngine, std::unique_ptr<FilledBoard>> boards;
  return boards;
}

// The engine's board, or none (with the run marked skipped) when the engine cannot be had.
ILeaderboardStorage* Board(benchmark::State& state, StorageEngine engine) {
  std::unique_ptr<FilledBoard>& filled = Boards()[engine];
  if (!filled) filled = std::make_unique<FilledBoard>(engine);
  if (!filled->board) state.SkipWithError(filled->scratch.Unavailable().c_str());
  return filled->board.get();
}

void BM_PostScore(benchmark::State& state, StorageEngine engine) {
  ILeaderboardStorage* board = Board(state, engine);
  if (board == nullptr) return;
  std::uint32_t n = 0;
  std::int64_t now = kFilledAt + 100'000;
  for (auto _ : state) {
    const SimpleScoreRecord posted = board->PostSimpleScore(kVersion, Player(n % kPlayers, n / kPlayers + 1), ++now);
    benchmark::DoNotOptimize(posted.Rank);
    n += 7919;
  }
  state.counters["posts/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Top100(benchmark::State& state, StorageEngine engine) {
  ILeaderboardStorage* board = Board(state, engine);
  if (board == nullptr) return;
  for (auto _ : state) benchmark::DoNotOptimize(board->SimpleTop(kVersion, 100));
  state.counters["reads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Around40(benchmark::State& state, StorageEngine engine) {
  ILeaderboardStorage* board = Board(state, engine);
  if (board == nullptr) return;
  std::uint32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board->SimpleAround(kVersion, Player(n % kPlayers).TotalScore, 40));
    n += 104729;
  }
  state.counters["reads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RankOfScore(benchmark::State& state, StorageEngine engine) {
  ILeaderboardStorage* board = Board(state, engine);
  if (board == nullptr) return;
  std::uint32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board->SimpleRankOfScore(kVersion, Player(n % kPlayers).TotalScore));
    n += 104729;
  }
}

BENCHMARK_CAPTURE(BM_PostScore, Sqlite, StorageEngine::Sqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Top100, Sqlite, StorageEngine::Sqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Around40, Sqlite, StorageEngine::Sqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RankOfScore, Sqlite, StorageEngine::Sqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PostScore, Postgres, StorageEngine::Postgres)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Top100, Postgres, StorageEngine::Postgres)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Around40, Postgres, StorageEngine::Postgres)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_RankOfScore, Postgres, StorageEngine::Postgres)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The boards go before the program ends, so the scratch schema and folder are removed.
  Boards().clear();
  return 0;
}
