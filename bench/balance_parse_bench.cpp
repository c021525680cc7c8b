// Reading the balance data into its tree happens once per game start, before the first frame.
#include <benchmark/benchmark.h>

#include <string>

#include "src/storage/properties/parsing/properties_file_parser.h"
#include "src/storage/properties/property_dictionary/property_dictionary.h"

namespace {

// About the shape of the real file: building sections of twenty keys, with comments and blank lines.
std::string BalanceText(int lines) {
  // The values mix plain words, numbers, comma-separated lists and bracketed lists, so the parser
  // meets several forms of value in every full section.
  static const char* const kKeys[] = {
      "type = residential",        "prefabName = cottage",      "blocksX = 2",
      "blocksY = 2",               "surface = Grass",           "stringReference = building_cottage",
      "rarity = Common",           "availability = Shop, Chest", "constructionCost = Cash,1,200",
      "constructionXP = 25",       "constructionDurationSeconds = 300", "constructionCranes = 1",
      "demolishDurationSeconds = 60", "demolishCranes = 0",     "upgradeCash = [400,900,2,000]",
      "upgradeDurationSeconds = [600,1800,3600]", "rewardSilverKeys = [1,2,3]", "unlocks = [1,4,9]",
      "people = [4,6,9,12]",      "tags = [house,small]"};
  std::string text;
  // Counts every line, comments and blanks included. A full section takes 22 (one comment, twenty
  // keys, one blank), so 20,000 lines make 909 sections, plus a comment and one key of the next.
  int written = 0;
  for (int section = 0; written < lines; ++section) {
    text += "# Building " + std::to_string(section) + "\n";
    ++written;
    for (const char* key : kKeys) {
      if (written >= lines) break;
      // The section number keeps keys distinct, as in building7.blocksX, so no section repeats
      // another's entries.
      text += "building" + std::to_string(section) + "." + key + "\n";
      ++written;
    }
    if (written < lines) {
      text += "\n";
      ++written;
    }
  }
  return text;
}

void BM_ParseBalanceFile(benchmark::State& state) {
  // Built before the loop, so generating the text is not timed.
  const std::string text = BalanceText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto root = isle::PropertiesFileParser::ParsePropertyFileFormat(text, nullptr);
    benchmark::DoNotOptimize(root);
  }
  // An item is one line: BalanceText stops at exactly the requested count, even in the middle of a
  // section.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseBalanceFile)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
