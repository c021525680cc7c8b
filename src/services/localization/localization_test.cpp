/*
 * Exercises localised values from building to translation, against three small cultures with gaps
 * in their tables. A value holds a key, a literal or other values, and becomes text only in
 * Translate, using either the current culture or the one passed in. The current culture and the
 * log are shared state, so tests set the culture they need and clear the log before counting
 * messages.
 */
#include "src/services/localization/localization.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "src/foundations/testing/fake_text_localizer.h"
#include "src/services/localization/localization_culture.h"
#include "src/services/localization/localization_cultures.h"
#include "src/services/localization/localization_extensions.h"
#include "src/services/localization/localizations_loader.h"
#include "src/services/localization/localization_text_localizer.h"
#include "src/services/localization/localization_utilities.h"
#include "src/services/testing/localization_fixture.h"

namespace isle {
namespace {

using engine::LogLevel;
using L = Localization;
using X = LocalizationExtensions;

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The gaps drive the fallback tests: German has days$1 but no days$n, Arabic has days$n but no
    // days$1, and "lives", "two" and "only_english" exist just in English.
    fixture.UseCultures({
        {"English",
         "hello = Hello\nonly_english = Only English\ndays$1 = {0} day\ndays$n = {0} days\nlives = {0} lives\n"
         "two = {0} and {1}\nbold_name = Anna\nnoun = Haus\n"},
        {"German", "hello = Hallo\ndays$1 = {0} Tag\nnoun = Haus\nword = Straße\n"},
        {"Arabic", "hello = مرحبا\ndays$n = {0} يوم\nsale = خصم 50\n"},
    });
  }
  // Dereferences the lookup unchecked, so the identifier must be one of the three set up above.
  const LocalizationCulture& Culture(std::string_view identifier) { return *L::FindCulture(identifier); }

  testing::LocalizationFixture fixture;
};

TEST_F(LocalizationTest, StartsInTheDevicesCultureWithEnglishBehind) {
  EXPECT_EQ(L::CurrentCulture().Identifier(), "English");
  EXPECT_EQ(L::FallbackCulture(), &L::CurrentCulture());
  ASSERT_EQ(L::SupportedCultures().size(), 3u);
  L::SetCulture(LanguageType::German);
  EXPECT_EQ(L::CurrentCulture().Identifier(), "German");
  EXPECT_EQ(L::Translate(L::Key("hello")), "Hallo");
  // German is current and lacks this key, so ContainsKey counts the English fallback as well.
  EXPECT_TRUE(L::ContainsKey("only_english"));
  EXPECT_FALSE(L::ContainsKey("nowhere"));
}

TEST_F(LocalizationTest, AMissingTranslationFallsBackToEnglishAndThenToTheKey) {
  L::SetCulture(LanguageType::German);
  fixture.ClearLog();
  // Translated twice on purpose: the fallback warning comes with each translation, hence the count
  // of 2, unlike the report of a bad pattern, which is made once.
  EXPECT_EQ(L::Translate(L::Key("only_english")), "Only English");
  EXPECT_EQ(L::Translate(L::Key("only_english")), "Only English");
  EXPECT_EQ(fixture.Count(LogLevel::Warning,
                          "[Localizations] No translation found for 'only_english'; falling back to English"),
            2);
  // When English has no text either, the key itself is shown and the message rises from warning to
  // error.
  EXPECT_EQ(L::Translate(L::Key("nowhere")), "nowhere");
  EXPECT_EQ(fixture.Count(LogLevel::Error, "[Localizations] Not even English has a translation for nowhere"), 1);
}

TEST_F(LocalizationTest, PluralFormsByCount) {
  struct Case {
    LanguageType language;
    std::int64_t count;
    const char* text;
  };
  // The culture's own forms are tried before English's. Arabic with count 1 has no days$1, so it
  // takes its own days$n rather than the English singular, and shows the digit in Arabic form.
  // German with count 3 has no days$n and goes on to English, giving "3 days".
  const Case cases[] = {
      {LanguageType::English, 1, "1 day"},  {LanguageType::English, 5, "5 days"},
      {LanguageType::German, 1, "1 Tag"},   {LanguageType::German, 3, "3 days"},  // English's $n form
      {LanguageType::Arabic, 1, "١ يوم"},
  };
  for (const Case& c : cases) {
    L::SetCulture(c.language);
    EXPECT_EQ(L::Translate(L::Days(static_cast<std::int32_t>(c.count))), c.text) << c.count;
  }
  L::SetCulture(LanguageType::German);
  fixture.ClearLog();
  // PluralKey uses the count to choose a text and does not fill it in, so "{0}" stays visible.
  // Days, used above, does both.
  EXPECT_EQ(L::Translate(L::PluralKey("lives", 2)), "{0} lives");  // the bare key serves every count
  EXPECT_EQ(fixture.Count(LogLevel::Warning, "No plural translation found for 'lives'; falling back to English"), 1);
  EXPECT_EQ(L::Translate(L::PluralKey("nowhere", 2)), "nowhere");
  EXPECT_EQ(fixture.Count(LogLevel::Error, "Not even English has a plural translation for nowhere"), 1);
}

TEST_F(LocalizationTest, FormatsFillWhatTheyCanAndNeverThrow) {
  struct Case {
    const char* pattern;
    std::vector<const char*> args;
    const char* text;
    bool logged;
  };
  // A placeholder that cannot be filled stays as written while the rest is still filled: "{0} and
  // {1}" with just "a" gives "a and {1}". Doubled braces stand for single ones. An alignment of 3
  // pads on the left and -3 on the right. A number format on a text argument is ignored without a
  // report, and an oversized index or width counts as a bad pattern.
  const Case cases[] = {
      {"{0} and {1}", {"a", "b"}, "a and b", false},
      {"{1}{0}{1}", {"a", "b"}, "bab", false},
      {"{{0}}", {}, "{0}", false},
      {"[{0,3}|{0,-3}]", {"a"}, "[  a|a  ]", false},
      {"{0:N2}", {"7"}, "7", false},
      {"{0} and {1}", {"a"}, "a and {1}", true},
      {"{2}", {"a", "b"}, "{2}", true},
      {"{0", {"a"}, "{0", true},
      {"a } b {0}", {"x"}, "a } b x", true},
      {"{x} {0}", {"y"}, "{x} y", true},
      {"{0,99999}", {"a"}, "{0,99999}", true},
      {"{99999999999}", {}, "{99999999999}", true},
      {"", {"a"}, "", false},
  };
  for (const Case& c : cases) {
    // Clearing the log does not make a pattern reportable again, so each case that expects a
    // report needs a bad pattern of its own.
    fixture.ClearLog();
    std::vector<LocalizedString> args;
    for (const char* arg : c.args) args.push_back(L::Literal(arg));
    const LocalizedString text = L::Format(L::Literal(c.pattern), args);
    EXPECT_EQ(L::Translate(text), c.text) << c.pattern;
    EXPECT_EQ(L::Translate(text), c.text) << c.pattern;
    // A bad pattern is reported once for the run, however often it is shown.
    EXPECT_EQ(fixture.Count(LogLevel::Error, "cannot be filled"), c.logged ? 1 : 0) << c.pattern;
  }
  EXPECT_EQ(L::Translate(L::Format(L::Key("two"), {L::Literal("x"), L::Integer(2)})), "x and 2");
  // A plain string is taken as the pattern itself and not looked up as a key.
  EXPECT_EQ(L::Translate(L::Format("two: {1}/{0}", {L::Literal("x"), L::Integer(2)})), "two: 2/x");  // a fixed pattern
  EXPECT_EQ(L::Translate(L::Format(L::Key("two"), {L::Literal("x")})), "x and {1}");
}

TEST_F(LocalizationTest, JoinsConcatsAndEmptyTexts) {
  const LocalizedString a = L::Literal("a");
  const LocalizedString b = L::Key("hello");
  EXPECT_EQ(L::Translate(L::Concat({a, b})), "aHello");
  EXPECT_EQ(L::Translate(L::Join(L::Literal(", "), {a, b, a})), "a, Hello, a");
  // A default-constructed separator joins the values with nothing between them.
  EXPECT_EQ(L::Translate(L::Join(LocalizedString(), {a, b})), "aHello");
  EXPECT_EQ(L::Translate(L::Concat({})), "");
  EXPECT_EQ(L::Translate(L::Join(L::LiteralSpace(), {})), "");
  EXPECT_TRUE(L::IsNullOrEmpty(L::LiteralEmpty()));
  EXPECT_TRUE(L::IsNullOrEmpty(LocalizedString()));
  EXPECT_TRUE(L::IsNullOrEmpty(std::optional<LocalizedString>()));
  // IsNullOrEmpty recognises the shared LiteralEmpty value, not empty text: a separately made
  // Literal("") compares equal to it and still answers false.
  EXPECT_FALSE(L::IsNullOrEmpty(L::Literal("")));
  EXPECT_EQ(L::Literal(""), L::LiteralEmpty());  // equal, but not the same value
}

TEST_F(LocalizationTest, ValuesCompareByClassAndFields) {
  EXPECT_EQ(L::Key("a"), L::Key("a"));
  EXPECT_NE(L::Key("a"), L::Literal("a"));
  EXPECT_NE(L::Key("a"), L::PluralKey("a", 1));
  // The string overload of Format wraps its pattern in a literal, so both forms build equal
  // values.
  EXPECT_EQ(L::Format(L::Literal("two"), {L::Integer(1), L::Literal("x")}),
            L::Format("two", {L::Integer(1), L::Literal("x")}));
  EXPECT_NE(L::Format(L::Key("two"), {L::Integer(1)}), L::Format(L::Key("two"), {L::Integer(1), L::Integer(1)}));
  // The integer's type is part of the comparison: a 32-bit 1 and a 64-bit 1 differ although they
  // would show the same text.
  EXPECT_NE(L::Integer(1), L::Integer(std::int64_t{1}));
  EXPECT_EQ(L::Float(2.5, 2, true), L::Float(2.5, 2, true));
  EXPECT_NE(L::Float(2.5, 2, true), L::Float(2.5, 2, false));
  EXPECT_EQ(X::Bold(L::Key("a")), X::Bold(L::Key("a")));
  EXPECT_NE(X::Bold(L::Key("a")), X::Italic(L::Key("a")));
}

TEST_F(LocalizationTest, CaseChangesFollowTheCulture) {
  L::SetCulture(LanguageType::German);
  // Upper-casing may lengthen the text: "ß" becomes "SS", so it cannot be done character by
  // character in place.
  EXPECT_EQ(L::Translate(X::ToUpper(L::Key("word"))), "STRASSE");
  // German carries CapitalNouns, so a noun keeps its capital; with isNoun false, or in English,
  // the same "Haus" becomes "haus".
  EXPECT_EQ(L::Translate(X::ToLower(L::Key("noun"), true)), "Haus");
  EXPECT_EQ(L::Translate(X::ToLower(L::Key("noun"), false)), "haus");
  L::SetCulture(LanguageType::English);
  EXPECT_EQ(L::Translate(X::ToLower(L::Key("noun"), true)), "haus");
  EXPECT_EQ(L::Translate(X::ToUpper(L::Literal("straße")), Culture("German")), "STRASSE");
}

TEST_F(LocalizationTest, StylesWrapTheText) {
  const LocalizationCulture& english = Culture("English");
  const LocalizationCulture& arabic = Culture("Arabic");
  EXPECT_EQ(L::Translate(X::Bold(L::Key("bold_name")), english), "<b>Anna</b>");
  EXPECT_EQ(L::Translate(X::Italic(L::Literal(" x ")), english), "<i> x </i>");
  EXPECT_EQ(L::Translate(X::Colored(L::Literal("x"), {1, 0, 0, 0.5f}), english), "<color=#FF0000>x</color>");
  // Channels outside 0..1 are clamped: 0.5 gives 80, 2.0 gives FF and -1.0 gives 00. Alpha does
  // not appear in the tag.
  EXPECT_EQ(L::Translate(X::Colored(L::Literal("x"), {0.5f, 2.0f, -1.0f, 1}), english), "<color=#80FF00>x</color>");
  EXPECT_EQ(L::Translate(X::FontSize(L::Literal("x"), 24), english), "<size=24>x</size>");
  // Right-to-left: the tags in order, blanks around the trimmed text; digits in tags stay Western.
  L::SetCulture(LanguageType::Arabic);
  // One leading and two trailing blanks both become a single blank inside the tags. The
  // left-to-right case above keeps its blanks as given.
  EXPECT_EQ(L::Translate(X::Bold(L::Literal(" مرحبا  ")), arabic), "<b> مرحبا </b>");
  // The inner style is finished first, and the outer one then surrounds the whole result with
  // blanks and its own tags. The 50 in the text turns into Arabic digits, while the 24 in the size
  // tag and the digits of the colour do not.
  EXPECT_EQ(L::Translate(X::Colored(X::FontSize(L::Key("sale"), 24), {0, 1, 0, 1}), arabic),
            "<color=#00FF00> <size=24> خصم ٥٠ </size> </color>");
}

TEST_F(LocalizationTest, RightToLeftTreatments) {
  struct Case {
    const char* text;
    CultureFlags flags;
    const char* shown;
  };
  // Gives one culture per combination of flags: none, 1 for ArabicFixer, 2 for RtlFix and 3 for
  // both. These cultures are not among Localization's own, yet Translate accepts them as an
  // argument.
  const LocalizationCultures cultures(R"([
    {"identifier": "English"}, {"identifier": "Arabic", "cultureFlags": 1}, {"identifier": "Farsi", "cultureFlags": 2},
    {"identifier": "Hindi", "cultureFlags": 3}])",
                                      CultureSettings(AllLanguages()), {"en"});
  const Case cases[] = {
      {"Level 12", CultureFlags::None, "Level 12"},
      {"مُسْتَوَى 12", CultureFlags::ArabicFixer, "مستوى ١٢"},
      {"كي 12", CultureFlags::RtlFix, "کی ۱۲"},
      {"كي 12", CultureFlags::ArabicFixer | CultureFlags::RtlFix, "کی ۱۲"},  // the Persian fix wins
  };
  for (const Case& c : cases) {
    const LocalizationCulture* culture = nullptr;
    for (const LocalizationCulture* candidate : cultures.SupportedCultures()) {
      // Compares the flags for equality, because HasFlag would also accept the culture that
      // carries both.
      if (candidate->CultureFlags() == c.flags) culture = candidate;
    }
    ASSERT_NE(culture, nullptr);
    EXPECT_EQ(L::Translate(L::Literal(c.text), *culture), c.shown) << c.text;
  }
}

TEST_F(LocalizationTest, SwitchingCultures) {
  const LocalizationCultures others(R"([{"identifier": "English"}])", CultureSettings(LanguageType::English), {"en"});
  try {
    // This English has the same identifier as the offered one but is another object, and a switch
    // goes by object.
    L::SetCulture(others.SupportedCultures()[0]);
    FAIL() << "switched to a culture that is not offered";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "[Localizations] The specified Culture is not in the list of available cultures");
  }
  EXPECT_THROW(L::SetCulture(nullptr), std::invalid_argument);
  fixture.ClearLog();
  // Asking by language is milder than asking by pointer: an unsupported language is logged and the
  // current culture stays, where a foreign or null pointer throws.
  L::SetCulture(LanguageType::French);
  EXPECT_EQ(fixture.Count(LogLevel::Error, "Culture is not supported: French"), 1);
  EXPECT_EQ(L::CurrentCulture().Identifier(), "English");
  EXPECT_TRUE(L::ContainsCulture("Arabic"));
  EXPECT_FALSE(L::ContainsCulture("French"));
}

TEST_F(LocalizationTest, PlaceholderHelpers) {
  struct Case {
    const char* text;
    std::int32_t count;
    std::vector<std::int32_t> ids;
  };
  // The count is the highest index plus one, not the number of placeholders: "{0} {2}" needs 3
  // arguments though it has two placeholders, and "{1:N2} {1}" needs 2. The ids are listed without
  // repeats. An index too large for 32 bits, such as 3000000000, is not taken as a placeholder.
  const Case cases[] = {
      {"no braces", 0, {}},     {"{{0}}", 0, {}},          {"{0} {2}", 3, {0, 2}},
      {"{1:N2} {1}", 2, {1}},   {"{0}}}", 1, {0}},         {"{0\n}", 0, {}},
      {"{3000000000}", 0, {}},  {"{x}{0,5}", 1, {0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalizationUtilities::CountPlaceholders(c.text), c.count) << c.text;
    EXPECT_EQ(LocalizationUtilities::GetPlaceholderIds(c.text), c.ids) << c.text;
  }
  std::string error;
  EXPECT_TRUE(LocalizationUtilities::TryValidateFormatPlaceholders(L::Key("two"), 2, error));
  EXPECT_EQ(error, "");
  // The validation works on the translated text, so the key "two" is looked up first. The error
  // gives the actual count, then the expected one, and then the pattern on a new line.
  EXPECT_FALSE(LocalizationUtilities::TryValidateFormatPlaceholders(L::Key("two"), 1, error));
  EXPECT_EQ(error, "The expected amount of placeholder does not match the actual amount: 2 != 1\n{0} and {1}");
}

TEST_F(LocalizationTest, DebugTexts) {
  // ToString describes how a value is built and translates nothing: keys appear as keys even where
  // a text exists.
  EXPECT_EQ(L::Literal("a").ToString(), "[RawLiteralString: Literal=a]");
  EXPECT_EQ(L::Key("k").ToString(), "[KeyString=k]");
  EXPECT_EQ(L::PluralKey("k", 3).ToString(), "[KeyString=k,Count=3]");
  EXPECT_EQ(L::Format(L::Key("k"), {L::Literal("a"), L::Key("b")}).ToString(),
            "[FormatString: Format=[KeyString=k], Args=[RawLiteralString: Literal=a];[KeyString=b]]");
  EXPECT_EQ(L::Concat({L::Key("a"), L::Key("b")}).ToString(), "[LocalizedConcat: Args=[KeyString=a];[KeyString=b]]");
  EXPECT_EQ(L::Join(L::Literal(","), {L::Key("a")}).ToString(),
            "[LocalizedJoin: Seperator=[RawLiteralString: Literal=,], Args=[KeyString=a]]");
  EXPECT_EQ(X::ToUpper(L::Key("a")).ToString(), "[RawUppercasedString: LocalizedString=[KeyString=a]]");
  // The noun flag is not part of this text, so two values that differ just in it look alike here.
  EXPECT_EQ(X::ToLower(L::Key("a"), true).ToString(), "[RawLowercasedString: LocalizedString=[KeyString=a]]");
  EXPECT_EQ(X::Bold(L::Key("a")).ToString(), "[StylizedString: LocalizedString=[KeyString=a], OpenTag=b, CloseTag=b]");
}

TEST_F(LocalizationTest, HelpersWithALocalizer) {
  testing::FakeTextLocalizer fake;
  fake.texts["hello"] = "Hi";
  // Resolve takes its texts from the localizer passed in, which is why this gives "Hi" and not the
  // "Hello" of the current culture.
  EXPECT_EQ(L::Format(L::Key("hello"), {}).Resolve(fake), "Hi");
  const LocalizationTextLocalizer real;
  L::SetCulture(LanguageType::German);
  // The localizer was created before the switch to German and still answers in German, so it reads
  // the current culture at each call.
  EXPECT_EQ(real.Translate("hello"), "Hallo");
  EXPECT_EQ(real.Integer(12345, NumberFormatting::TimesX), "x12.345");
}

}  // namespace
}  // namespace isle
