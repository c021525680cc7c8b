// Encoding and decoding whole save trees of about 1, 5 and 20 MB, in bytes and in the text form.
// The tree is shaped like a game's: islands holding many buildings, each a small map with recurring
// keys, a few numbers and times, a currency map and an id string of its own.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/tagged_value/tagged_value_reader.h"
#include "src/storage/tagged_value/tagged_value_text.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace {

using isle::StorageDictionary;

StorageDictionary MakeBuilding(std::uint32_t n) {
  StorageDictionary building;
  building.Set("Id", "b-" + std::to_string(n * 2654435761u) + "-" + std::to_string(n));
  building.Set("BaseKey", "building_" + std::to_string(n % 150));
  building.Set("U", static_cast<std::int32_t>(n % 97));
  building.Set("V", static_cast<std::int32_t>(n % 89));
  building.Set("State", static_cast<std::int32_t>(n % 8));
  building.Set("CraneType", static_cast<std::int32_t>(n % 3));
  building.Set("Level", static_cast<std::int32_t>(1 + n % 5));
  building.Set("StartTime", std::int64_t{638'500'000'000'000'000} + n);
  building.Set("EndTime", std::int64_t{638'500'000'000'000'000} + 2 * n);
  building.Set("Paused", n % 7 == 0);
  StorageDictionary profit = building.GetStorageDict("Profit");
  profit.Set("Cash", std::int64_t{100} * n);
  if (n % 4 == 0) profit.Set("Gold", std::int64_t{n % 10});
  return building;
}

StorageDictionary MakeTree(size_t buildings) {
  StorageDictionary root;
  StorageDictionary game = root.GetStorageDict("CloudStorageRoot").GetStorageDict("GameRoot");
  StorageDictionary islands = game.GetStorageDict("IslandsManager");
  const size_t islandCount = 8;
  std::uint32_t n = 0;
  for (size_t island = 0; island < islandCount; ++island) {
    std::vector<StorageDictionary> list;
    for (size_t i = 0; i < buildings / islandCount; ++i) list.push_back(MakeBuilding(n++));
    islands.GetStorageDict("Island" + std::to_string(island)).Set("Buildings", list);
  }
  StorageDictionary device = root.GetStorageDict("DeviceRoot");
  device.Set("InstallId", "0f8fad5b-d9cb-469f-a165-70867728950e");
  device.Set("FirstAppOpen", false);
  return root;
}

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
