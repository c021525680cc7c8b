// The stable string hash over megabyte inputs: downloaded language packs checksum their manifests
// and pictures with it.
#include <benchmark/benchmark.h>

#include <string>

#include "src/foundations/utilities/lumo_utilities.h"

namespace {

std::string Text(size_t bytes, std::string_view pattern) {
  std::string text;
  text.reserve(bytes + pattern.size());
  while (text.size() < bytes) text += pattern;
  text.resize(bytes);
  return text;
}

void BM_HashAscii(benchmark::State& state) {
  const std::string text = Text(static_cast<size_t>(state.range(0)), "island_manifest=1.4.1;");
  for (auto _ : state) benchmark::DoNotOptimize(isle::LumoUtilities::GetDeterministicHashCode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HashAscii)->Arg(1 << 20)->Arg(8 << 20);

void BM_HashMixedUtf8(benchmark::State& state) {
  // Latin, Cyrillic, CJK and an emoji: one to four bytes a character.
  const std::string text = Text(static_cast<size_t>(state.range(0)), "Caf\xC3\xA9 \xD0\x94\xD0\xBE\xE5\xB3\xB6\xF0\x9F\x8F\x9D ");
  for (auto _ : state) benchmark::DoNotOptimize(isle::LumoUtilities::GetDeterministicHashCode(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_HashMixedUtf8)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
