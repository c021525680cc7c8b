// The game's server's leaderboards on SQLite with 100,000 scores in a file on the real disk: a post
// (which replaces a player's score and counts the new rank), a read of the top 100, a read of the 40
// around a score, and the rank of a score. Each iteration is one call, so the rate is calls a second.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "server/leaderboards/sqlite_leaderboard_storage.h"
#include "src/backend/vardel/leaderboards_utils.h"

namespace {

namespace fs = std::filesystem;
using isle::server::SimpleScoreRecord;
using isle::server::SqliteLeaderboardStorage;

constexpr int kPlayers = 100'000;
constexpr const char* kVersion = "1.4.1";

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

// One filled board for the whole run, in a folder of its own.
SqliteLeaderboardStorage& Board() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "leaderboard-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return fs::path(pattern);
  }();
  static std::unique_ptr<SqliteLeaderboardStorage> board = [] {
    auto storage = std::make_unique<SqliteLeaderboardStorage>(folder / "leaderboards.sqlite3");
    std::vector<SimpleScoreRecord> entries;
    entries.reserve(kPlayers);
    for (std::uint32_t n = 0; n < kPlayers; ++n) entries.push_back(Player(n));
    storage->AddSimpleScores(kVersion, entries, 1'700'000'000'000);
    std::atexit([] {
      board.reset();
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    });
    return storage;
  }();
  return *board;
}

void BM_PostScore(benchmark::State& state) {
  SqliteLeaderboardStorage& board = Board();
  std::uint32_t n = 0;
  std::int64_t now = 1'700'000'100'000;
  for (auto _ : state) {
    const SimpleScoreRecord posted = board.PostSimpleScore(kVersion, Player(n % kPlayers, n / kPlayers + 1), ++now);
    benchmark::DoNotOptimize(posted.Rank);
    n += 7919;
  }
  state.counters["posts/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Top100(benchmark::State& state) {
  SqliteLeaderboardStorage& board = Board();
  for (auto _ : state) benchmark::DoNotOptimize(board.SimpleTop(kVersion, 100));
  state.counters["reads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Around40(benchmark::State& state) {
  SqliteLeaderboardStorage& board = Board();
  std::uint32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.SimpleAround(kVersion, Player(n % kPlayers).TotalScore, 40));
    n += 104729;
  }
  state.counters["reads/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RankOfScore(benchmark::State& state) {
  SqliteLeaderboardStorage& board = Board();
  std::uint32_t n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.SimpleRankOfScore(kVersion, Player(n % kPlayers).TotalScore));
    n += 104729;
  }
}

BENCHMARK(BM_PostScore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Top100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Around40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RankOfScore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
