// Encoding and decoding whole save trees of about 1, 5 and 20 MB, in bytes and in the text form.
// The tree is shaped like a game's (bench/save_like_tree.h).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/save_like_tree.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_text.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace {

using isle::StorageDictionary;

using isle::bench::MakeTree;

// A tree whose encoding is close to the given size.
StorageDictionary MakeTreeOfBytes(size_t bytes) {
  const size_t sample = 4000;
  size_t perBuilding = isle::TaggedValueWriter::Write(MakeTree(sample)).size() / sample;
  return MakeTree(bytes / perBuilding);
}

void Label(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetLabel(std::to_string(bytes / 1000) + " kB");
}

void BM_Encode(benchmark::State& state) {
  StorageDictionary tree = MakeTreeOfBytes(static_cast<size_t>(state.range(0)) << 20);
  size_t size = 0;
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes = isle::TaggedValueWriter::Write(tree);
    size = bytes.size();
    benchmark::DoNotOptimize(bytes.data());
  }
  Label(state, size);
}

// What the tree takes in memory against what it writes: the writer reads all of it, so the
// larger the tree the sooner a save outgrows the caches.
void BM_TreeMemory(benchmark::State& state) {
  const size_t before = mallinfo2().uordblks;
  StorageDictionary tree = MakeTreeOfBytes(static_cast<size_t>(state.range(0)) << 20);
  const size_t after = mallinfo2().uordblks;
  const size_t written = isle::TaggedValueWriter::Write(tree).size();
  for (auto _ : state) benchmark::DoNotOptimize(written);
  state.counters["tree_MB"] = static_cast<double>(after - before) / 1e6;
  state.counters["tree_per_written_byte"] = static_cast<double>(after - before) / static_cast<double>(written);
}
BENCHMARK(BM_TreeMemory)->Arg(1)->Arg(20)->Iterations(1);

void BM_Decode(benchmark::State& state) {
  std::vector<std::uint8_t> bytes =
      isle::TaggedValueWriter::Write(MakeTreeOfBytes(static_cast<size_t>(state.range(0)) << 20));
  for (auto _ : state) {
    StorageDictionary tree = isle::TaggedValueReader::ReadDictionary(bytes);
    benchmark::DoNotOptimize(&tree.InternalDictionary());
  }
  Label(state, bytes.size());
}

void BM_EncodeText(benchmark::State& state) {
  StorageDictionary tree = MakeTreeOfBytes(static_cast<size_t>(state.range(0)) << 20);
  size_t size = 0;
  for (auto _ : state) {
    std::string text = isle::DictToString(tree);
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  Label(state, size);
}

void BM_DecodeText(benchmark::State& state) {
  std::string text = isle::DictToString(MakeTreeOfBytes(static_cast<size_t>(state.range(0)) << 20));
  for (auto _ : state) {
    StorageDictionary tree = isle::StringToDict(text);
    benchmark::DoNotOptimize(&tree.InternalDictionary());
  }
  Label(state, text.size());
}

BENCHMARK(BM_Encode)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeText)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeText)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
