/*
 * Checks the shared texts and the translation of serialized keys with their parameters, both in
 * English. The fixture resets the locale and the localization before and after each test, so that
 * neither carries over to the next one.
 */
#include "src/core/localizations/localization_cache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "src/core/localizations/serialized_localization_key.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

class LocalizationCacheTest : public ::testing::Test {
 protected:
  LocalizationCacheTest() {
    // The language is fixed because some of the expected texts below are written out in English.
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
  }
  ~LocalizationCacheTest() override {
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }
  // As a member it exists before the constructor's body runs and is destroyed after the resets in
  // the destructor.
  engine::Loop loop;
};

TEST_F(LocalizationCacheTest, SharedTextsReadTheirKeysAndTheTitleIsTheSameInEveryLanguage) {
  EXPECT_EQ(Localization::Translate(LocalizationCache::GameTitleLocalization()), "Pinewick");
  // Compared with a direct translation of the key, so this line holds whatever the wording of the
  // text is.
  EXPECT_EQ(Localization::Translate(LocalizationCache::Unknown()), Localization::Translate(Localization::Key("unknown")));
  EXPECT_EQ(Localization::Translate(LocalizationCache::Vuza()), Localization::Translate(Localization::Key("vuza")));
  EXPECT_EQ(Localization::Translate(LocalizationCache::WheelOfFortune()), "Wheel of Fortune");
}

TEST_F(LocalizationCacheTest, ASerializedKeyTranslatesItsParametersOnceByKind) {
  using P = SerializedLocalizationKey::Parameter;
  using T = SerializedLocalizationKey::ParameterType;
  struct Case {
    // Printed when a case fails, to tell which one it was.
    const char* name;
    std::string key;
    std::vector<P> parameters;
    std::string expected;
  };
  // The expected words for 12 hours, built from the literal "12", while the code under test
  // formats the integer 12.
  const std::string hours = Localization::Translate(Localization::Format(Localization::Key("hour_symbol"),
                                                                         {Localization::Literal("12")}));
  // A parameter lists its kind, key, literal and hours, and a case fills in just the field that
  // its kind reads. Kind 9 matches no case of the switch and gives an empty text, which leaves
  // "with ." in the sentence.
  const Case cases[] = {
      {"no parameters", "unknown", {}, Localization::Translate(Localization::Key("unknown"))},
      {"a literal", "register_success_confirmation", {P{T::Literal, "", "a@b.org", 0}},
       "You are signed up with a@b.org. Thank you!"},
      {"a key", "register_success_confirmation", {P{T::Key, "vuza", "", 0}},
       "You are signed up with " + Localization::Translate(Localization::Key("vuza")) + ". Thank you!"},
      {"hours", "register_success_confirmation", {P{T::Hours, "", "", 12}},
       "You are signed up with " + hours + ". Thank you!"},
      {"an unknown kind", "register_success_confirmation", {P{static_cast<T>(9), "", "", 0}},
       "You are signed up with . Thank you!"},
  };
  for (const Case& c : cases) {
    // Each case needs its own object, because Translate keeps its first result.
    SerializedLocalizationKey key(c.key, c.parameters);
    EXPECT_EQ(Localization::Translate(key.Translate()), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace isle
