/*
 * Checks how a cultures list, a set of offered languages and the device's preferred languages turn
 * into supported, fallback and default cultures, and which descriptions stop construction with an
 * exception. Cases hand the JSON, the settings and the languages straight to the constructor; the
 * file cases and the last test go through LocalizationFixture instead, which must be set up before
 * the code that reads from it. DesktopLocaleProvider is first tested alone, with a lambda standing
 * in for the environment, and then feeds its languages to the fixture so that both halves run
 * together.
 */
#include "src/services/localization/localization_cultures.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "src/foundations/json/json_reader.h"
#include "src/services/localization/culture_info.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localizations_loader.h"
#include "src/services/localization/system_locale.h"
#include "src/services/testing/localization_fixture.h"

namespace isle {
namespace {

using testing::LocalizationFixture;

// Cultures in this order: Portuguese lists only Brazil, both Chinese cultures share "zh".
constexpr const char* kCultures = R"([
  {"identifier": "Portugese", "nativeName": "Português", "names": ["pt-BR"], "isoCode": "pt"},
  {"IDENTIFIER": "English", "NativeName": "English", "Names": ["en-US", "en"], "isoCode": "en", "cultureFlags": 0},
  {"identifier": "German", "nativeName": "Deutsch", "names": ["de-DE", "de"], "isoCode": "de", "cultureFlags": 4},
  {"identifier": "Chinese_Simplified", "nativeName": "简体中文", "names": ["zh-CN", "zh"], "isoCode": "zh-Hans"},
  {"identifier": "Chinese_Traditional", "nativeName": "繁體中文", "names": ["zh_TW", "zh"], "isoCode": "zh-Hant"},
  {"identifier": "French", "nativeName": "Français", "names": ["fr-FR"], "isoCode": "fr"}
])";

// French is in kCultures but not in this mask, so the tests can tell a culture that is merely
// listed from one that is offered.
constexpr LanguageType kOffered = LanguageType::Portugese | LanguageType::English | LanguageType::German |
                                  LanguageType::Chinese_Simplified | LanguageType::Chinese_Traditional;

// The device's languages run from most to least wanted. The expected result is a culture
// identifier, not a locale name.
struct DefaultCase {
  std::vector<std::string> device;
  const char* chosen;
};

TEST(LocalizationCulturesTest, TheDefaultCultureFollowsTheDevicesLanguages) {
  // "de_DE" has to count as a perfect match for "de-DE": were it partial, the later perfect "en"
  // would win, as it does after "de-AT". In the same way "zh-TW" must match the listed "zh_TW"
  // exactly, since a partial match on "zh" would stop at Chinese_Simplified, which comes first in
  // the list. "pt" alone still finds Portugese through "pt-BR".
  const DefaultCase cases[] = {
      {{"de", "en"}, "German"},
      {{"de_DE", "en"}, "German"},
      {{"de-AT"}, "German"},         // partial
      {{"de-AT", "en"}, "English"},  // a later perfect match wins over an earlier partial one
      {{"pt"}, "Portugese"},
      {{"pt-PT", "en"}, "English"},
      {{"pt-PT"}, "Portugese"},
      {{"zh"}, "Chinese_Simplified"},
      {{"zh-TW"}, "Chinese_Traditional"},
      {{"fr", "en"}, "English"},    // French is not offered
      {{"", "xx", "en"}, "English"},
      {{"xx"}, "Portugese"},         // no match at all: the first offered culture
      {{"en_US"}, "English"},
      {{"EN"}, "Portugese"},         // codes compare exactly
  };
  for (const DefaultCase& c : cases) {
    // Declared before the cultures so that it is in place when their constructor logs the choice.
    LocalizationFixture log;
    const LocalizationCultures cultures(kCultures, CultureSettings(kOffered), c.device);
    EXPECT_EQ(cultures.DefaultCulture().Identifier(), c.chosen) << ::testing::PrintToString(c.device);
  }
}

TEST(LocalizationCulturesTest, TheChoiceIsLogged) {
  LocalizationFixture log;
  LocalizationCultures({kCultures, CultureSettings(kOffered), {"de"}});
  // The log is not cleared between the three constructions, so each expected text has to be
  // distinct. A perfect match reports the locale name; the other two outcomes report the culture's
  // identifier and the whole device list.
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Localizations] Found perfect lang-locale match: de"), 1);
  LocalizationCultures({kCultures, CultureSettings(kOffered), {"de-AT", "sv"}});
  EXPECT_EQ(log.Count(engine::LogLevel::Info,
                      "[Localizations] Found partial lang-locale match: German (user's preferred languages: de-AT, sv)"),
            1);
  // No offered culture has Swedish or Finnish names, so the first offered one is taken, which is
  // Portugese in this list and not the English fallback.
  LocalizationCultures({kCultures, CultureSettings(kOffered), {"sv", "fi"}});
  EXPECT_EQ(log.Count(engine::LogLevel::Info, "[Localizations] No lang-locale match; falling back to Portugese. "
                                              "(user's preferred languages: sv, fi)"),
            1);
}

TEST(LocalizationCulturesTest, OfferedCulturesKeepTheListsOrder) {
  // The mask names German first, but kCultures has English before German, so English must land at
  // index 0.
  const LocalizationCultures cultures(kCultures, CultureSettings(LanguageType::German | LanguageType::English), {"en"});
  ASSERT_EQ(cultures.SupportedCultures().size(), 2u);
  EXPECT_EQ(cultures.SupportedCultures()[0]->Identifier(), "English");
  EXPECT_EQ(cultures.SupportedCultures()[1]->Identifier(), "German");
  EXPECT_EQ(cultures.FallbackCulture(), cultures.SupportedCultures()[0]);
  EXPECT_TRUE(cultures.ContainsCulture("German"));
  EXPECT_FALSE(cultures.ContainsCulture("French"));
  EXPECT_FALSE(cultures.ContainsCulture("german"));
  // Index 1 is English here, because Portugese takes index 0 under kOffered. The first object
  // offers an English culture too, yet it owns a separate instance, and this overload goes by
  // identity rather than by identifier.
  const LocalizationCultures other(kCultures, CultureSettings(kOffered), {"en"});
  EXPECT_FALSE(cultures.ContainsCulture(*other.SupportedCultures()[1]));  // an equal culture, not this one
  EXPECT_TRUE(cultures.ContainsCulture(*cultures.SupportedCultures()[1]));
}

TEST(LocalizationCulturesTest, ACultureKeepsWhatTheListSays) {
  const LocalizationCultures cultures(kCultures, CultureSettings(kOffered), {"en"});
  // French, the one culture left out, stands last in kCultures, so positions among the supported
  // cultures equal positions in the list: 2 is German and 4 is Chinese_Traditional.
  const LocalizationCulture& german = *cultures.SupportedCultures()[2];
  EXPECT_EQ(german.LanguageType(), LanguageType::German);
  EXPECT_EQ(german.ISOCode(), "de");
  EXPECT_EQ(german.Names(), (std::vector<std::string>{"de-DE", "de"}));
  EXPECT_EQ(german.CultureFlags(), CultureFlags::CapitalNouns);
  // HasFlag asks whether all bits of its argument are set. None has no bits and so passes for any
  // culture, while All needs more than the single CapitalNouns bit that German carries.
  EXPECT_TRUE(german.HasFlag(CultureFlags::None));
  EXPECT_TRUE(german.HasFlag(CultureFlags::CapitalNouns));
  EXPECT_FALSE(german.HasFlag(CultureFlags::All));
  EXPECT_EQ(german.ToString(), "[Culture: Name=\"de-DE\", Identifier=\"German\"]");
  // The culture hands out one stored value instead of building a new one per call. That matters
  // where values are compared by identity.
  EXPECT_TRUE(german.NativeName().IsSameObject(german.NativeName()));
  // The native name is a fixed text: translating it into English still gives "Deutsch".
  EXPECT_EQ(german.NativeName().Translate(*cultures.SupportedCultures()[0]), "Deutsch");
  const LocalizationCulture& traditional = *cultures.SupportedCultures()[4];
  // The list spells this name "zh_TW"; the culture info reports it with a hyphen.
  EXPECT_EQ(traditional.Info().Name(), "zh-TW");
  EXPECT_FALSE(traditional.Info().IsRightToLeft());
}

TEST(LocalizationCulturesTest, FlagsAreANumberOrNames) {
  // Reading the list needs no settings, so nothing is filtered and the result has one culture per
  // entry, in order. An identifier alone is enough for an entry.
  const auto cultures = LocalizationCultures::ReadCulturesInfo(R"([
    {"identifier": "Arabic", "cultureFlags": "ArabicFixer, RtlFix"},
    {"identifier": "Farsi", "cultureFlags": ["RtlFix", "CapitalNouns"]},
    {"identifier": "Hindi", "cultureFlags": -1},
    {"identifier": "Thai"}
  ])");
  ASSERT_EQ(cultures.size(), 4u);
  EXPECT_EQ(cultures[0]->CultureFlags(), CultureFlags::ArabicFixer | CultureFlags::RtlFix);
  EXPECT_EQ(cultures[1]->CultureFlags(), CultureFlags::RtlFix | CultureFlags::CapitalNouns);
  // -1 has every bit set, so the test asks HasFlag(All) instead of comparing for equality with
  // All.
  EXPECT_TRUE(cultures[2]->HasFlag(CultureFlags::All));
  EXPECT_EQ(cultures[3]->CultureFlags(), CultureFlags::None);
}

TEST(LocalizationCulturesTest, BrokenDescriptionsFailTheStart) {
  // Names are matched exactly: "english" fails just as an unknown language does. The exception
  // type tells a bad name (std::invalid_argument) from JSON that cannot be read (JsonReadError).
  EXPECT_THROW(LocalizationCultures::ReadCulturesInfo(R"([{"identifier": "Klingon"}])"), std::invalid_argument);
  EXPECT_THROW(LocalizationCultures::ReadCulturesInfo(R"([{"identifier": "english"}])"), std::invalid_argument);
  EXPECT_THROW(LocalizationCultures::ReadCulturesInfo(R"([{"identifier": "English",)"), Json::JsonReadError);
  EXPECT_THROW(LocalizationCultures::ReadCulturesInfo(R"([{"identifier": "English", "cultureFlags": "Bold"}])"),
               std::invalid_argument);
  // The list is valid here, but Thai is not in it, so no culture is left to offer.
  EXPECT_THROW(LocalizationCultures(kCultures, CultureSettings(LanguageType::Thai), {"en"}), LocalizationError);
  EXPECT_THROW(CultureSettings::FromJson(R"({"_supportedLanguages": ["English", "Elvish"]})"), std::invalid_argument);

  struct FileCase {
    std::map<std::string, std::string> files;
    const char* message;
  };
  // An empty CulturesInfo.json is treated like an absent one: it gives the same LocalizationError
  // and not the JsonReadError that cut-off JSON gives.
  const FileCase cases[] = {
      {{{"Localization/CultureSettings.json", R"({"_supportedLanguages": 1})"}}, "Failed to load CulturesInfo asset"},
      {{{"Localization/CultureSettings.json", R"({"_supportedLanguages": 1})"}, {"Localization/CulturesInfo.json", ""}},
       "Failed to load CulturesInfo asset"},
      {{{"Localization/CulturesInfo.json", kCultures}},
       "Failed to load CultureSettings asset. Make sure this file has been added to the resources folder."},
  };
  for (const FileCase& c : cases) {
    LocalizationFixture fixture;
    fixture.UseFiles(c.files);
    try {
      LocalizationCultures cultures;
      // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the test
      // and skip the remaining cases.
      ADD_FAILURE() << "started without " << c.message;
    } catch (const LocalizationError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(LocalizationCulturesTest, SettingsOfferWholeLanguages) {
  const CultureSettings settings = CultureSettings::FromJson(R"({"_supportedLanguages": ["English", "German"]})");
  EXPECT_EQ(settings.SupportedLanguages(), LanguageType::English | LanguageType::German);
  EXPECT_TRUE(settings.SupportsLanguage(LanguageType::German));
  EXPECT_TRUE(settings.SupportsLanguage(LanguageType::English | LanguageType::German));
  // A combined argument needs all its languages: English is offered but French is not, so the
  // answer is false.
  EXPECT_FALSE(settings.SupportsLanguage(LanguageType::English | LanguageType::French));
  // The setting may also be a number, taken as the mask itself; 6 is the value of German | French.
  EXPECT_EQ(CultureSettings::FromJson(R"({"_supportedLanguages": 6})").SupportedLanguages(),
            LanguageType::German | LanguageType::French);
}

TEST(LocalizationCulturesTest, SplittingLocaleNames) {
  struct Case {
    const char* name;
    const char* language;
    std::optional<std::string> country;
  };
  // The hyphen is looked for first, wherever it stands: "a_b-c" splits into "a_b" and "c", not at
  // the earlier underscore. Later separators stay in the country, as in "Hans-CN".
  const Case cases[] = {{"en-US", "en", "US"}, {"en_US", "en", "US"}, {"zh-Hans-CN", "zh", "Hans-CN"},
                        {"de", "de", std::nullopt}, {"a_b-c", "a_b", "c"}, {"", "", std::nullopt}};
  for (const Case& c : cases) {
    const auto split = LocalizationCultures::SplitLocale(c.name);
    EXPECT_EQ(split.language, c.language) << c.name;
    EXPECT_EQ(split.country, c.country) << c.name;
  }
}

TEST(SystemLocaleTest, TheDesktopsLocaleSettings) {
  struct Case {
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
  };
  // LC_ALL beats LC_MESSAGES, which beats LANG, and anything from "." or "@" on is dropped. With
  // LANG de_DE.UTF-8 and LANGUAGE "nl:fr_FR:", the LANGUAGE entries come first (nl, then fr_FR
  // with its bare fr), the locale follows (de_DE, de), and "en" closes the list. The trailing
  // colon adds no empty entry, and "en" is not added twice, as en_GB shows.
  const Case cases[] = {
      {{{"LANG", "de_DE.UTF-8"}}, {"de_DE", "de", "en"}},
      {{{"LANG", "en_GB.UTF-8"}}, {"en_GB", "en"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr_FR", "fr", "en"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT@euro"}}, {"it_IT", "it", "en"}},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "nl:fr_FR:"}}, {"nl", "fr_FR", "fr", "de_DE", "de", "en"}},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "nl"}}, {"en"}},  // LANGUAGE counts only beside a real locale
      {{{"LANG", "POSIX"}}, {"en"}},
      {{}, {"en"}},
      {{{"LANG", "en"}}, {"en"}},
      {{{"LANG", "xx_YY.UTF-8"}}, {"xx_YY", "xx", "en"}},
  };
  for (const Case& c : cases) {
    // The returned pointer refers to a string inside the case's map, which outlives the provider.
    // Null stands for an unset variable.
    const DesktopLocaleProvider provider([&](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found != c.environment.end() ? found->second.c_str() : nullptr;
    });
    EXPECT_EQ(provider.GetLanguages(), c.languages) << ::testing::PrintToString(c.environment);
  }
}

TEST(SystemLocaleTest, TheShippedCulturesFollowTheDesktop) {
  struct Case {
    const char* lang;
    const char* culture;
  };
  // The provider widens each locale before matching: "de_LU.UTF-8" becomes de_LU, de, en, so the
  // bare language is tried ahead of the closing English.
  for (const Case c : {Case{"de_DE.UTF-8", "German"}, Case{"xx_YY.UTF-8", "English"}, Case{"pt_PT.UTF-8", "Portugese"}, Case{"de_LU.UTF-8", "German"},
                       Case{"zh_TW.UTF-8", "Chinese_Traditional"}, Case{"nb_NO.UTF-8", "Norwegian"},
                       Case{"C", "English"}}) {
    const DesktopLocaleProvider provider([&](const char* name) -> const char* {
      return std::string_view(name) == "LANG" ? c.lang : nullptr;
    });
    LocalizationFixture fixture(provider.GetLanguages());
    EXPECT_EQ(Localization::DefaultCulture().Identifier(), c.culture) << c.lang;
    // Compares addresses: at start the current culture is the default culture object itself.
    EXPECT_EQ(&Localization::CurrentCulture(), &Localization::DefaultCulture()) << c.lang;
  }
}

}  // namespace
}  // namespace isle
