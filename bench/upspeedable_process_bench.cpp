// Per frame, every building with a running construction, upgrade or profit wait has a routine
// waiting on its process, and its timer view reads the time left and the completion. Both are
// measured for towns of 1,000 and 10,000 such processes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/buildings/upspeedable_process/crane_upspeedable_process.h"
#include "src/core/feature_flags/gold_cost_buckets.h"
#include "src/core/feature_flags/multiplier_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/testing/recording_facebook_events.h"
#include "src/core/wallet/balance.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/foundations/timing/timing.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace {

using isle::CraneUpspeedableProcess;

// Members are built in declaration order and destroyed in reverse, so the declarations below are
// also the setup sequence. Each helper stands above the members that are constructed from it, and
// processes comes last, so it is torn down while the timing, ads and balance it was built with
// still exist.
struct Town {
  explicit Town(int count) {
    // Stores the address of a sibling member, and has to happen before the loop because every
    // process is constructed with these settings.
    settings.GoldCostBuckets = &buckets;
    for (int i = 0; i < count; ++i) {
      // Spread over an hour, so none ends while measured.
      processes.push_back(std::make_unique<CraneUpspeedableProcess>(timing, 3600.0 + i, isle::DeltaTimeType::Game,
                                                                    ads, balance, settings,
                                                                    isle::CraneType::Permanent));
    }
  }

  isle::testing::FakeTrustedClock clock;
  const engine::DateTime started = clock.Start();  // before the members below read it
  isle::Timing timing{isle::StorageDictionary(), clock.clock()};
  isle::testing::RecordingFacebookEvents facebook;
  isle::GameStats stats{isle::StorageDictionary(), facebook};
  isle::PopupManager popups;
  isle::Balance balance{isle::StorageDictionary(), 1'000'000, popups, stats};
  isle::MultiplierProperties multipliers = isle::MultiplierProperties::CreateEmpty();
  // Takes multipliers as an argument, so it has to stay declared below it.
  isle::GoldCostBuckets buckets{{{1, 1}, {60, 10}, {1440, 80}}, multipliers};
  isle::VideoAds2Manager ads{std::make_shared<sdk::LocalRewardedVideoSdk>()};
  CraneUpspeedableProcess::CurrencyUpspeedableProcessSettings settings;
  std::vector<std::unique_ptr<CraneUpspeedableProcess>> processes;
};

// Yields the process once and then finishes. The coroutine holds only a reference, so the process
// has to outlive the routine.
engine::Routine WaitFor(CraneUpspeedableProcess& process) { co_yield process; }

void BM_FrameOfWaitingRoutines(benchmark::State& state) {
  Town town(static_cast<int>(state.range(0)));
  // Declared after town so that it is destroyed first, while the processes its routines refer to
  // are still there.
  isle::RoutineRunner runner("BenchRunner");
  for (auto& process : town.processes) runner.StartRoutine(WaitFor(*process));
  // Each iteration plays one frame of 1/60 s. Playing through the shortest wait of 3600 s would
  // take 216,000 iterations.
  for (auto _ : state) town.clock.Play(1.0 / 60.0);
  // Counts one item per process per frame, so the item rates of the two town sizes can be compared
  // directly.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfWaitingRoutines)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_FrameOfTimerReadings(benchmark::State& state) {
  Town town(static_cast<int>(state.range(0)));
  // The clock is not played in this loop, so only the cost of reading is timed.
  for (auto _ : state) {
    for (auto& process : town.processes) {
      // DoNotOptimize keeps the compiler from dropping calls whose results are otherwise unused.
      benchmark::DoNotOptimize(process->TimeLeft());
      benchmark::DoNotOptimize(process->CompletionPercentage());
      benchmark::DoNotOptimize(process->UpspeedCost());
    }
  }
  // An item here is one process with all three of its readings, not a single reading.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfTimerReadings)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
