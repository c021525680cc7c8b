// Per-frame cost of the engine loop: components with Update, and routines waiting or resuming.
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class Spinner : public engine::Component {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += engine::Time::deltaTime(); }
};

class Host : public engine::Component {};

engine::Routine WaitALongTime() {
  for (;;) co_yield engine::WaitForSeconds(1e9);
}

engine::Routine EveryFrame(int& counter) {
  for (;;) {
    ++counter;
    co_yield nullptr;
  }
}

void AddSpinners(int count) {
  for (int i = 0; i < count; ++i) engine::GameObject::Create("Spinner")->AddComponent<Spinner>();
}

Host* AddHost() { return engine::GameObject::Create("Host")->AddComponent<Host>(); }

void BM_ComponentsWithUpdate(benchmark::State& state) {
  engine::Loop loop;
  AddSpinners(static_cast<int>(state.range(0)));
  loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComponentsWithUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaitingRoutines(benchmark::State& state) {
  engine::Loop loop;
  Host* host = AddHost();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(WaitALongTime());
  loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesResumingEveryFrame(benchmark::State& state) {
  engine::Loop loop;
  Host* host = AddHost();
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(EveryFrame(counter));
  loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
  benchmark::DoNotOptimize(counter);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RoutinesResumingEveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The frame the game will see with a full town: both at once.
void BM_ComponentsAndWaitingRoutines(benchmark::State& state) {
  engine::Loop loop;
  AddSpinners(static_cast<int>(state.range(0)));
  Host* host = AddHost();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(WaitALongTime());
  loop.Step(kFrame);
  for (auto _ : state) loop.Step(kFrame);
}
BENCHMARK(BM_ComponentsAndWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
