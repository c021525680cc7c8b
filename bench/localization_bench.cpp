// Translating the texts a screen shows: 10,000 localised values of mixed kinds (keys, composite
// formats, decorated numbers, time spans, decimals and percentages) in the shipped translations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_extensions.h"
#include "src/services/localization/system_locale.h"

namespace {

using isle::LanguageType;
using isle::LocalizedString;
using L = isle::Localization;

// Times two steps of showing text apart from each other: building LocalizedString values and
// turning them into plain strings. Both benchmarks take their values from MixedTexts, which gives
// the same list for the same count. The translation run resets the locale and localisation state,
// sets the culture from its argument and builds the list before timing starts. The building run
// times MixedTexts alone.
constexpr const char* kKeys[] = {"building_sprig_cottage", "building_copperkettle_cafe", "island_c_name",
                                 "portal_cable_car_top", "constructing_verb", "update_available", "ok"};

// The kind follows i % 8 and the key i % 7; 7 and 8 share no factor, so over a long list each
// keyed case meets all seven keys. For i = 15 the default case pairs the upper-cased
// building_copperkettle_cafe with 15 / 100 = 0.15.
std::vector<LocalizedString> MixedTexts(int count) {
  std::vector<LocalizedString> texts;
  texts.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    switch (i % 8) {
      case 0:
      case 1: texts.push_back(L::Key(kKeys[i % 7])); break;
      case 2:
        texts.push_back(L::Format(L::Key("storage.cannot_save_warning"), {L::Literal("help@example.com")}));
        break;
      case 3: texts.push_back(L::Integer(i * 3779, isle::NumberFormatting::PlusX)); break;
      // Widened before the multiplication: i = 9996 gives 12,340,731,732, more than a 32-bit int
      // holds.
      case 4: texts.push_back(L::Integer(static_cast<std::int64_t>(i) * 1234567)); break;
      case 5: texts.push_back(L::TimeSpan(engine::TimeSpan::FromSeconds(i * 61.0 + 5), true)); break;
      case 6: texts.push_back(L::Float(i * 0.37, 2, false)); break;
      default:
        texts.push_back(L::Format(L::Literal("{0} ({1})"), {isle::LocalizationExtensions::ToUpper(L::Key(kKeys[i % 7])),
                                                            L::Percentage(static_cast<float>(i % 100) / 100.0f, 1)}));
        break;
    }
  }
  return texts;
}

void BM_TranslateMixedTexts(benchmark::State& state) {
  engine::Log::SetEchoLevel(engine::LogLevel::Warning);
  isle::SystemLocale::ResetForTests(std::vector<std::string>{"en"});
  isle::Localization::ResetForTests();
  // The culture comes after the two resets and before the loop, so each language is a separate
  // run.
  L::SetCulture(static_cast<LanguageType>(state.range(0)));
  const std::vector<LocalizedString> texts = MixedTexts(10'000);
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const LocalizedString& text : texts) {
      std::string shown = L::Translate(text);
      bytes += shown.size();
      benchmark::DoNotOptimize(shown);
    }
  }
  // The 10'000 has to match the count given to MixedTexts above, or the items per second come out
  // wrong.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 10'000);
  benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_TranslateMixedTexts)
    ->Arg(static_cast<int>(LanguageType::English))
    ->Arg(static_cast<int>(LanguageType::German))
    ->Arg(static_cast<int>(LanguageType::Arabic))
    ->Unit(benchmark::kMillisecond);

void BM_BuildMixedTexts(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MixedTexts(10'000));
}
BENCHMARK(BM_BuildMixedTexts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
