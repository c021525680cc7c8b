// The shipped translations against the keys the game uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/core/resources.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/language_type.h"
#include "src/services/localization/loaded_localizations.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/testing/localization_fixture.h"
#include "src/services/testing/localization_key_usage.h"

namespace isle {
namespace {

using testing::LocalizationKeyUsage;

// The tests use Localization's static state without starting it themselves, so the fixture member
// has to live for the whole test.
class LocalizationKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { uses = LocalizationKeyUsage::Collect(LocalizationKeyUsage::BuiltSourceRoot()); }

  // A file that cannot be loaded gives an empty table, so a missing translation file shows up as a
  // list of missing keys instead of a crash.
  static TranslationTable Table(const LocalizationCulture& culture) {
    const std::string path = "Localization/" + culture.Identifier() + ".txt";
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    return text ? LoadedLocalizations::ParseTranslations(*text, path) : TranslationTable();
  }

  testing::LocalizationFixture fixture;
  std::vector<testing::LocalizationKeyUse> uses;
};

TEST_F(LocalizationKeysTest, TheKeyCheckSeesTheCodeAndTheData) {
  auto used = [&](std::string_view key) {
    return std::any_of(uses.begin(), uses.end(), [&](const auto& use) { return use.key == key; });
  };
  // Guards the other tests: if the scan found no keys, nothing could be missing and they would
  // pass without checking anything.
  for (const char* key : {"ok", "disk_full_title", "disk_warning_title", "storage.cannot_save_warning", "your_account",
                          "day_symbol", "percentage", "days", "building_sprig_cottage", "island_a_name",
                          "language_select.header"}) {
    EXPECT_TRUE(used(key)) << key;
  }
  // The opposite guard, against a scan that collects names which are not keys.
  EXPECT_FALSE(used("stringReference"));
}

TEST_F(LocalizationKeysTest, EnglishTranslatesEveryKeyInUse) {
  const LocalizationCulture* english = Localization::FallbackCulture();
  // The fallback is null when English is not offered, and the next line dereferences it, so the
  // test has to stop here.
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(LocalizationKeyUsage::Missing(uses, Table(*english)), std::vector<std::string>());
}

TEST_F(LocalizationKeysTest, EveryOfferedLanguageTranslatesEveryKeyInUseWithEnglishsPlaceholders) {
  const TranslationTable english = Table(*Localization::FallbackCulture());
  for (const LocalizationCulture* culture : Localization::SupportedCultures()) {
    // Cleared before parsing, so that the warnings counted below belong to this culture's file
    // alone.
    fixture.ClearLog();
    const TranslationTable table = Table(*culture);
    EXPECT_EQ(fixture.Count(engine::LogLevel::Warning, "[Localizations]"), 0) << culture->Identifier();
    EXPECT_EQ(LocalizationKeyUsage::Missing(uses, table), std::vector<std::string>()) << culture->Identifier();
    // Catches a translation whose placeholders differ from English's, which would leave an
    // argument out or a placeholder unfilled on screen.
    EXPECT_EQ(LocalizationKeyUsage::PlaceholderMismatches(table, english), std::vector<std::string>())
        << culture->Identifier();
  }
}

TEST_F(LocalizationKeysTest, EveryLanguageIsOfferedWithItsOwnNameAndData) {
  ASSERT_EQ(Localization::SupportedCultures().size(), EnumNames<LanguageType>::kValues.size());
  // The size check alone would pass with one language listed twice and another left out.
  // Collecting the languages into one mask and comparing it with AllLanguages closes that gap.
  LanguageType all{};
  for (const LocalizationCulture* culture : Localization::SupportedCultures()) {
    all = all | culture->LanguageType();
    EXPECT_FALSE(culture->Names().empty()) << culture->Identifier();
    EXPECT_FALSE(culture->ISOCode().empty()) << culture->Identifier();
    EXPECT_FALSE(Localization::Translate(culture->NativeName(), *culture).empty()) << culture->Identifier();
  }
  EXPECT_EQ(all, AllLanguages());
  EXPECT_TRUE(Localization::FindCulture("Arabic")->HasFlag(CultureFlags::ArabicFixer));
  EXPECT_TRUE(Localization::FindCulture("Farsi")->HasFlag(CultureFlags::RtlFix));
  EXPECT_TRUE(Localization::FindCulture("German")->HasFlag(CultureFlags::CapitalNouns));
  EXPECT_TRUE(Localization::FindCulture("Arabic")->Info().IsRightToLeft());
  EXPECT_TRUE(Localization::FindCulture("Farsi")->Info().IsRightToLeft());
  // The counterexample: Hindi must not be reported as right-to-left.
  EXPECT_FALSE(Localization::FindCulture("Hindi")->Info().IsRightToLeft());
}

}  // namespace
}  // namespace isle
