// Reading the trusted clock, as every timer does many times a frame: a million reads of UtcNow, and
// of a game clock built on it. Neither touches the platform: both are arithmetic on stored fields.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/loop.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"

namespace {

constexpr int kReads = 1'000'000;

class StartedClock {
 public:
  StartedClock() {
    clock.Start();
    clock.Play(0.016);
  }
  isle::testing::FakeTrustedClock clock;
};

void BM_UtcNow(benchmark::State& state) {
  StartedClock started;
  for (auto _ : state) {
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(started.clock.clock().UtcNow());
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_UtcNow)->Unit(benchmark::kMillisecond);

void BM_GameTime(benchmark::State& state) {
  StartedClock started;
  isle::Timing timing{isle::StorageDictionary(), started.clock.clock()};
  for (auto _ : state) {
    for (int i = 0; i < kReads; ++i) benchmark::DoNotOptimize(timing.GameTime());
  }
  state.SetItemsProcessed(state.iterations() * kReads);
}
BENCHMARK(BM_GameTime)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
