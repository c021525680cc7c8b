// The decimal arithmetic behind every price and reward: multiplying amounts by balance-data
// multipliers, dividing, and reading the multipliers from text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/base/decimal.h"

namespace {

using engine::Decimal;

void BM_MultiplyAmountAndRound(benchmark::State& state) {
  // Parsed before the loop, so only the multiplication, the rounding and the conversion are timed.
  const Decimal multiplier = Decimal::Parse("1.15");
  std::int64_t amount = 12345;
  for (auto _ : state) {
    std::int64_t result = Decimal::Round(Decimal(amount) * multiplier).ToInt64();
    benchmark::DoNotOptimize(result);
    // Feeding the result back stops the compiler from computing one answer ahead of time, and the
    // mask keeps the amount within 12345 to 13368. For example, 12345 x 1.15 = 14196.75 rounds to
    // 14197, 14197 & 1023 is 885, and the next amount is 13230.
    amount = 12345 + (result & 1023);
  }
}
BENCHMARK(BM_MultiplyAmountAndRound);

void BM_MultiplyFullPrecision(benchmark::State& state) {
  const Decimal a = Decimal::Parse("1.0000000000000000000000000001");
  Decimal x = Decimal::Parse("3.1415926535897932384626433832");
  for (auto _ : state) {
    // Each product is the next input, so the multiplications cannot overlap. The factor is barely
    // above one, so x stays near its starting value.
    x = x * a;
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_MultiplyFullPrecision);

void BM_DivideRepeating(benchmark::State& state) {
  const Decimal three = 3;
  Decimal x = 1;
  for (auto _ : state) {
    // One third has no finite decimal form, so the quotient runs to the limit of the type's
    // precision.
    benchmark::DoNotOptimize(x / three);
  }
}
BENCHMARK(BM_DivideRepeating);

void BM_AddMixedScales(benchmark::State& state) {
  const Decimal step = Decimal::Parse("0.001");
  Decimal sum = 0;
  for (auto _ : state) {
    // The sum is not reset, so its size depends on the iteration count: it reaches 1 after 1,000
    // additions.
    sum += step;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_AddMixedScales);

void BM_ParseMultiplier(benchmark::State& state) {
  const std::vector<const char*> texts = {"1", "1.15", "0.75", "2.5", "0.0125", "1000000"};
  std::size_t i = 0;
  for (auto _ : state) {
    // Cycles through the six texts, so the reported time is an average over short, fractional and
    // large values.
    benchmark::DoNotOptimize(Decimal::TryParse(texts[i++ % texts.size()]));
  }
}
BENCHMARK(BM_ParseMultiplier);

void BM_ToString(benchmark::State& state) {
  const Decimal d = Decimal::Parse("-12345.6789");
  for (auto _ : state) {
    benchmark::DoNotOptimize(d.ToString());
  }
}
BENCHMARK(BM_ToString);

}  // namespace

BENCHMARK_MAIN();
