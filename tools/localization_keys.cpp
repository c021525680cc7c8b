// Checks the translation files against the keys the game uses: lists every key the code and the
// shipped data use, then for each offered culture the keys its file lacks and the texts whose
// placeholders differ from English. Exits with 1 when a file lacks a key or a placeholder.
//   localization_keys [SOURCE_ROOT] [--list]   (default: the source tree it was built from)
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/resources.h"
#include "src/services/localization/loaded_localizations.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_cultures.h"
#include "src/services/localization/localizations_loader.h"
#include "src/services/testing/localization_key_usage.h"

namespace {

namespace fs = std::filesystem;
using isle::testing::LocalizationKeyUsage;

// Yields nothing when the culture's text cannot be loaded, which main treats as fatal for English
// and as one fault for another culture.
std::optional<isle::TranslationTable> Table(const isle::LocalizationCulture& culture) {
  const std::string path = "Localization/" + culture.Identifier() + ".txt";
  std::optional<std::string> text = engine::Resources::LoadText(path);
  if (!text) return std::nullopt;
  return isle::LoadedLocalizations::ParseTranslations(*text, path);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path root = LocalizationKeyUsage::BuiltSourceRoot();
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--list") {
      list = true;
    } else {
      // Whatever is not --list is taken as the source root, and the last one given holds.
      root = argument;
    }
  }
  // Must come before the first call of Table, which loads its file by a path relative to this
  // root.
  engine::Resources::SetRoot(root / "data");
  const auto uses = LocalizationKeyUsage::Collect(root);
  // The list is printed before the cultures are loaded, so it appears even when the run then stops
  // for want of settings or of the English file. A tab parts each key from the place that uses it.
  if (list) {
    for (const auto& use : uses) std::printf("%s%s\t%s\n", use.key.c_str(), use.plural ? " (plural)" : "", use.where.c_str());
  }
  std::optional<std::string> culturesInfo;
  std::optional<isle::CultureSettings> settings;
  // Both optionals are dereferenced right after this check, so a failure of either loader has to
  // end the run here.
  if (!isle::LocalizationsLoader::TryLoadCulturesInfo(culturesInfo) ||
      !isle::LocalizationsLoader::TryLoadCultureSettings(settings)) {
    std::fprintf(stderr, "localization_keys: no cultures list or culture settings under %s\n", (root / "data").c_str());
    return 1;
  }
  const isle::LocalizationCultures cultures(*culturesInfo, *settings, {"en"});
  const isle::LocalizationCulture* english = cultures.FallbackCulture();
  // The English table is the yardstick for placeholders in the loop below; a null culture and an
  // unloadable file both leave it empty.
  const std::optional<isle::TranslationTable> reference = english ? Table(*english) : std::nullopt;
  if (!reference) {
    std::fprintf(stderr, "localization_keys: English is not offered or has no translation file\n");
    return 1;
  }
  std::printf("%zu key uses in code and data\n", uses.size());
  int faults = 0;
  for (const isle::LocalizationCulture* culture : cultures.SupportedCultures()) {
    const std::optional<isle::TranslationTable> table = Table(*culture);
    if (!table) {
      std::printf("%s: no translation file\n", culture->Identifier().c_str());
      // A missing file counts as one fault however many keys it would have held, and the loop goes
      // on so that one run reports on the remaining cultures too.
      ++faults;
      continue;
    }
    // The two checks have different yardsticks: missing keys are measured against what code and
    // data use, placeholders against the English table.
    const auto missing = LocalizationKeyUsage::Missing(uses, *table);
    const auto mismatches = LocalizationKeyUsage::PlaceholderMismatches(*table, *reference);
    std::printf("%s: %zu keys, %zu missing, %zu placeholder mismatches\n", culture->Identifier().c_str(),
                table->size(), missing.size(), mismatches.size());
    for (const std::string& key : missing) std::printf("  missing %s\n", key.c_str());
    for (const std::string& line : mismatches) std::printf("  placeholders %s\n", line.c_str());
    faults += static_cast<int>(missing.size() + mismatches.size());
  }
  // The count is folded into 0 or 1 because many systems keep only the low eight bits of an exit
  // code, where 256 faults would read as success.
  return faults == 0 ? 0 : 1;
}
