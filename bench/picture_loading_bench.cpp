// Loading the game's pictures: every picture of the manifest at once (what a start that loaded
// everything would cost), and what the first scene really does at start: read the collections that
// name pictures and fonts, whose files load on first use only.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/font_asset_collection.h"
#include "src/citylife/asset_collections/views/material_asset_collection.h"
#include "src/citylife/asset_collections/views/particles_asset_collection.h"

namespace {

// Measures how long sprites and asset collections take to load, and reports how many files the
// sprite library holds afterwards. ManifestKeys supplies the names for the full load, and returns
// an empty list when the manifest text cannot be loaded, which leaves that benchmark with nothing
// to load and a pictures count of 0. The benchmarks that touch sprites keep a Drawing alive
// throughout and call Reload at the start of each round, inside the timing, because the sprite
// library is static state shared between them.
std::vector<std::string> ManifestKeys() {
  std::vector<std::string> keys;
  const auto text = engine::Resources::LoadText(engine::SpriteLibrary::ManifestPath);
  if (!text) return keys;
  const nlohmann::json manifest = nlohmann::json::parse(*text);
  for (const auto& [key, value] : manifest.at("pictures").items()) keys.push_back(key);
  return keys;
}

// Member order matters: frames is built from loop and *renderer, so both must be declared before
// it, and it is destroyed before them.
struct Drawing {
  engine::Loop loop;
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(1280, 720);
  engine::FrameRenderer frames{loop, *renderer};
};

void BM_LoadEveryPicture(benchmark::State& state) {
  Drawing drawing;
  const std::vector<std::string> keys = ManifestKeys();
  std::size_t files = 0;
  for (auto _ : state) {
    engine::SpriteLibrary::Reload();
    // Declared inside the loop, so all sprites of a round are held together until it ends, and
    // releasing them is timed too.
    std::vector<engine::Sprite> sprites;
    sprites.reserve(keys.size());
    for (const std::string& key : keys) sprites.push_back(engine::SpriteLibrary::Load(key));
    files = engine::SpriteLibrary::LoadedFileCount();
    benchmark::DoNotOptimize(sprites.data());
  }
  // The two counters can differ: one is the number of manifest keys, the other the library's file
  // count after the last round.
  state.counters["pictures"] = static_cast<double>(keys.size());
  state.counters["files"] = static_cast<double>(files);
}
// The count is fixed at five rounds instead of letting the library choose one to fill its minimum
// time.
BENCHMARK(BM_LoadEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartCollections(benchmark::State& state) {
  Drawing drawing;
  std::size_t files = 0;
  for (auto _ : state) {
    engine::SpriteLibrary::Reload();
    auto materials = isle::MaterialAssetCollection::Load();
    auto particles = isle::ParticlesAssetCollection::Load();
    auto currencies = isle::CurrencySpriteAssetCollection::Load();
    auto fonts = isle::FontAssetCollection::Load();
    materials->Initialize();
    particles->Initialize();
    currencies->Initialize();
    fonts->Initialize();
    // Read while the four collections are still alive, so it shows what Load and Initialize alone
    // have brought in.
    files = engine::SpriteLibrary::LoadedFileCount();
    benchmark::DoNotOptimize(fonts.get());
  }
  state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_StartCollections)->Unit(benchmark::kMillisecond)->Iterations(5);

// The two parts of that start: the currencies' pictures and the fonts with their fallbacks.
void BM_StartCurrencyLooks(benchmark::State& state) {
  Drawing drawing;
  for (auto _ : state) {
    engine::SpriteLibrary::Reload();
    auto currencies = isle::CurrencySpriteAssetCollection::Load();
    currencies->Initialize();
    benchmark::DoNotOptimize(currencies.get());
  }
  state.counters["files"] = static_cast<double>(engine::SpriteLibrary::LoadedFileCount());
}
BENCHMARK(BM_StartCurrencyLooks)->Unit(benchmark::kMillisecond)->Iterations(5);

// No Drawing and no Reload here, so sprite library state carries over from round to round, and no
// file count is reported.
void BM_StartFonts(benchmark::State& state) {
  for (auto _ : state) {
    auto fonts = isle::FontAssetCollection::Load();
    fonts->Initialize();
    benchmark::DoNotOptimize(fonts.get());
  }
}
BENCHMARK(BM_StartFonts)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
