// Per-frame cost of routine runners: their pumps (four locks a frame each, even with nothing queued)
// and routines that run through a runner's wrapper rather than on a component directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace {

constexpr double kFrame = 1.0 / 60;

engine::Routine EveryFrame(int& counter) {
  for (;;) {
    ++counter;
    co_yield nullptr;
  }
}

// The runners the game keeps alive at once, with nothing queued.
void BM_IdleRunnerPumps(benchmark::State& state) {
  engine::Loop loop;
  std::vector<std::unique_ptr<isle::RoutineRunner>> runners;
  for (int i = 0; i < state.range(0); ++i) {
    runners.push_back(std::make_unique<isle::RoutineRunner>("Runner" + std::to_string(i)));
  }
  loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_IdleRunnerPumps)->Arg(1)->Arg(5);

// Routines resuming every frame through one runner.
void BM_RoutinesThroughARunner(benchmark::State& state) {
  engine::Loop loop;
  isle::RoutineRunner runner("GameRoutineRunner");
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) runner.StartRoutine(EveryFrame(counter));
  loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesThroughARunner)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
