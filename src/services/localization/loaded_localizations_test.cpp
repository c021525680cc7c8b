/*
 * Tests the translation file parser on single lines and on a text with mixed line endings, then
 * the failure when a culture has no file. The parser tests call ParseTranslations directly with a
 * made-up path and count the logged warnings; the last test goes through the constructor and
 * Localization with cultures set up by the fixture.
 */
#include "src/services/localization/loaded_localizations.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/testing/localization_fixture.h"

namespace isle {
namespace {

using engine::LogLevel;
using testing::LocalizationFixture;

struct LineCase {
  const char* line;
  const char* key;    // null: the line adds nothing
  const char* value;
  const char* warning;  // part of the one warning the line gives, or null for none
};

TEST(LoadedLocalizationsTest, OneLineAtATime) {
  // Backslashes are doubled for C++, so the row "a = a\\\\n" is a file line with two backslashes
  // and an n, and expects one backslash followed by n.
  const LineCase cases[] = {
      {"greeting = Hello = World ", "greeting", "Hello = World", nullptr},
      {"=x", "", "x", nullptr},
      {"k=", "k", "", nullptr},
      {"   ", nullptr, nullptr, "No equals character found in translation (Localization/Test at line 1)"},
      {"# a comment", nullptr, nullptr, "No equals character found"},
      {"", nullptr, nullptr, nullptr},
      {"a = a\\nb", "a", "a\nb", nullptr},
      {"a = a\\\\n", "a", "a\\n", nullptr},
      {"a = a\\qb", "a", "a\\qb", "Found unknown escape sequence \\q (Localization/Test at line 1)"},
      {"a = a\\", "a", "a\\", nullptr},
      {"a =  \\t", "a", "\t", nullptr},
      {"a = \\n x \\t", "a", "\n x \t", nullptr},
      {"a = \\\xC3\xA9", "a", "\\\xC3\xA9", "unknown escape sequence \\\xC3\xA9 "},
      {"\xC2\xA0key\xC2\xA0=\xE3\x80\x80value\xE3\x80\x80", "key", "value", nullptr},
      {"Key = upper", "Key", "upper", nullptr},
  };
  for (const LineCase& c : cases) {
    // A new fixture for each line, because the counts below must cover the warnings of this line
    // alone.
    LocalizationFixture log;
    const TranslationTable table = LoadedLocalizations::ParseTranslations(c.line, "Localization/Test");
    if (c.key == nullptr) {
      EXPECT_TRUE(table.empty()) << c.line;
    } else {
      // Stops the test here if the key is missing, since table.at would otherwise throw.
      ASSERT_EQ(table.size(), 1u) << c.line;
      ASSERT_TRUE(table.contains(c.key)) << c.line;
      EXPECT_EQ(table.at(c.key), c.value) << c.line;
    }
    // Counts by the log tag, so a second or unexpected warning fails the case even if its text is
    // not the one looked for.
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Localizations]"), c.warning != nullptr ? 1 : 0) << c.line;
    if (c.warning != nullptr) {
      EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1) << c.line;
    }
  }
}

// The text splits into seven lines: "a = 1", empty, "key = x", "no equals", empty, "key = y" and
// "A = 2". The warnings at 4 and 6 are right only if the carriage return and line feed pairs count
// once and the empty lines count too.
TEST(LoadedLocalizationsTest, LinesAreCountedWithTheEmptyOnesAndAnyLineEnding) {
  LocalizationFixture log;
  const TranslationTable table =
      LoadedLocalizations::ParseTranslations("a = 1\r\n\r\nkey = x\rno equals\n\nkey = y\nA = 2\n", "Localization/T");
  EXPECT_EQ(log.Count(LogLevel::Warning, "No equals character found in translation (Localization/T at line 4)"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Duplicate translation found for 'key' (Localization/T at line 6)"), 1);
  // "a" and "A" are separate keys, and the two "key" lines share one entry.
  EXPECT_EQ(table.size(), 3u);
  EXPECT_EQ(table.at("key"), "y");
  EXPECT_EQ(table.at("a"), "1");
  EXPECT_EQ(table.at("A"), "2");
}

TEST(LoadedLocalizationsTest, AMissingTranslationFileFailsNamingTheCulture) {
  LocalizationFixture fixture;
  // Only English gets a file; German must still be found as a culture, so that loading its table
  // is the step that fails.
  fixture.UseCultures({{"English", "ok = OK\n"}});
  const LocalizationCulture* german = Localization::FindCulture("German");
  ASSERT_NE(german, nullptr);
  try {
    LoadedLocalizations table(*german);
    FAIL() << "loaded a missing file";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Failed to load TextAsset for culture identifier German (Parameter 'translationsText')");
  }
  // The switch fails the same way and leaves English current and whole.
  EXPECT_THROW(Localization::SetCulture(german), std::invalid_argument);
  // SetCulture must load the new table before it replaces the current one; otherwise the exception
  // would leave no usable culture behind.
  EXPECT_EQ(Localization::CurrentCulture().Identifier(), "English");
  EXPECT_EQ(Localization::Translate(Localization::Key("ok")), "OK");
}

}  // namespace
}  // namespace isle
