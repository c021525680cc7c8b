// Saving and loading the game's save file of about 1, 5 and 20 MB through the storage library on
// the real disk: encode, write through the "tmp_" file with its flush and rename, then list, read
// and decode. The tree is shaped like a game's: islands of buildings, each a small map with
// recurring keys, a few numbers and times and an id string of its own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "src/storage/storage_dictionary/storage_dictionary.h"
#include "src/storage/storage_library/storage.h"
#include "src/storage/tagged_value/tagged_value_writer.h"

namespace {

namespace fs = std::filesystem;
using isle::StorageDictionary;

StorageDictionary MakeBuilding(std::uint32_t n) {
  StorageDictionary building;
  building.Set("Id", "b-" + std::to_string(n * 2654435761u) + "-" + std::to_string(n));
  building.Set("BaseKey", "building_" + std::to_string(n % 150));
  building.Set("U", static_cast<std::int32_t>(n % 97));
  building.Set("V", static_cast<std::int32_t>(n % 89));
  building.Set("State", static_cast<std::int32_t>(n % 8));
  building.Set("StartTime", std::int64_t{638'500'000'000'000'000} + n);
  building.Set("Paused", n % 7 == 0);
  building.GetStorageDict("Profit").Set("Cash", std::int64_t{100} * n);
  return building;
}

void FillTree(isle::Storage& storage, size_t buildings) {
  StorageDictionary game = StorageDictionary(storage.GetDictionary("CloudStorageRoot")).GetStorageDict("GameRoot");
  StorageDictionary islands = game.GetStorageDict("IslandsManager");
  std::uint32_t n = 0;
  for (size_t island = 0; island < 8; ++island) {
    std::vector<StorageDictionary> list;
    for (size_t i = 0; i < buildings / 8; ++i) list.push_back(MakeBuilding(n++));
    islands.GetStorageDict("Island" + std::to_string(island)).Set("Buildings", list);
  }
}

size_t EncodedSize(const isle::Storage& storage) {
  std::vector<std::uint8_t> encoded;
  isle::TaggedValueWriter(encoded).SerializeObject(*storage.Root());
  return encoded.size();
}

class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = (fs::temp_directory_path() / "isle-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) _path = pattern;
  }
  ~SaveFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
  }
  const fs::path& path() const { return _path; }

 private:
  fs::path _path;
};

// Fills the storage with a tree whose encoding is close to the given size; its encoded size.
size_t FillToBytes(isle::Storage& storage, size_t bytes) {
  const size_t sample = 4000;
  isle::Storage probe(std::nullopt);
  FillTree(probe, sample);
  FillTree(storage, bytes / (EncodedSize(probe) / sample));
  return EncodedSize(storage);
}

void Label(benchmark::State& state, size_t bytes) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.SetLabel(std::to_string(bytes / 1000) + " kB");
}

void BM_Save(benchmark::State& state) {
  SaveFolder folder;
  isle::Storage storage(folder.path());
  size_t size = FillToBytes(storage, static_cast<size_t>(state.range(0)) << 20);
  for (auto _ : state) {
    if (!storage.Save()) state.SkipWithError("save failed");
  }
  Label(state, size);
}

void BM_Load(benchmark::State& state) {
  SaveFolder folder;
  size_t size = 0;
  {
    isle::Storage storage(folder.path());
    size = FillToBytes(storage, static_cast<size_t>(state.range(0)) << 20);
    if (!storage.Save()) state.SkipWithError("save failed");
  }
  for (auto _ : state) {
    isle::Storage storage(folder.path());
    benchmark::DoNotOptimize(storage.Root().get());
  }
  Label(state, size);
}

BENCHMARK(BM_Save)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
