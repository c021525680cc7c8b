// A weighted shuffle redraws over every remaining weight for each element, so its cost grows with
// the square of the list; 1,000 elements is the size of the largest reward and scenery pools.
#include <benchmark/benchmark.h>

#include <vector>

#include "src/foundations/korv_linq/i_read_only_list_extensions.h"
#include "src/foundations/korv_linq/system_random_provider.h"

namespace {

struct Candidate {
  int id;
  float weight;
};

void BM_WeightedShuffle(benchmark::State& state) {
  std::vector<Candidate> pool;
  for (int i = 0; i < state.range(0); ++i) pool.push_back({i, 0.5f + static_cast<float>(i % 13)});
  isle::SystemRandomProvider provider(2024);
  for (auto _ : state) {
    auto order = isle::IReadOnlyListExtensions::WeightedShuffle(
        pool, [](const Candidate& c) { return c.weight; }, &provider);
    benchmark::DoNotOptimize(order.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_WeightedShuffle)->Arg(100)->Arg(1000);

void BM_Shuffle(benchmark::State& state) {
  std::vector<int> pool(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < pool.size(); ++i) pool[i] = static_cast<int>(i);
  isle::SystemRandomProvider provider(2024);
  for (auto _ : state) {
    auto order = isle::IReadOnlyListExtensions::Shuffle(pool, &provider);
    benchmark::DoNotOptimize(order.data());
  }
}
BENCHMARK(BM_Shuffle)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
