// Per-frame cost of the engine loop: components with Update, and routines waiting or resuming.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"

// Counts heap allocations, so that each benchmark can report how many a frame makes.
std::atomic<long> g_allocations{0};

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC cannot see that these pair with the replaced new above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kFrame = 1.0 / 60;

// Steps frames while timed, then reports the allocations per frame.
void RunFrames(benchmark::State& state, engine::Loop& loop) {
  loop.Step(kFrame);  // starts the components
  long before = g_allocations.load();
  for (auto _ : state) loop.Step(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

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
  RunFrames(state, loop);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComponentsWithUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WaitingRoutines(benchmark::State& state) {
  engine::Loop loop;
  Host* host = AddHost();
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(WaitALongTime());
  RunFrames(state, loop);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RoutinesResumingEveryFrame(benchmark::State& state) {
  engine::Loop loop;
  Host* host = AddHost();
  int counter = 0;
  for (int i = 0; i < state.range(0); ++i) host->StartCoroutine(EveryFrame(counter));
  RunFrames(state, loop);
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
  RunFrames(state, loop);
}
BENCHMARK(BM_ComponentsAndWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
