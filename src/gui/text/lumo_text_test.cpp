// The game's text widget: translation for its culture, casing, hiding on empty settings, and the
// alignment mirrored for right-to-left languages.
#include "src/gui/text/lumo_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::TextAnchor;

// The shipped translations, English current, whatever the desktop's language.
class LumoTextTest : public ::testing::Test {
 protected:
  LumoTextTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    text = engine::GameObject::Create("Text")->AddComponent<LumoText>();
  }
  ~LumoTextTest() override {
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  engine::Loop loop;
  LumoText* text = nullptr;
};

struct MirrorCase {
  TextAnchor designed;
  TextAnchor mirrored;
};

class LumoTextMirrorTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(LumoTextMirrorTest, LeftAndRightSwapInTheirRow) {
  EXPECT_EQ(LumoText::Mirrored(GetParam().designed), GetParam().mirrored);
}

INSTANTIATE_TEST_SUITE_P(Alignments, LumoTextMirrorTest,
                         ::testing::Values(MirrorCase{TextAnchor::UpperLeft, TextAnchor::UpperRight},
                                           MirrorCase{TextAnchor::UpperCenter, TextAnchor::UpperCenter},
                                           MirrorCase{TextAnchor::MiddleRight, TextAnchor::MiddleLeft},
                                           MirrorCase{TextAnchor::LowerLeft, TextAnchor::LowerRight},
                                           MirrorCase{TextAnchor::LowerCenter, TextAnchor::LowerCenter}));

TEST_F(LumoTextTest, ShowsItsTextForTheCurrentCultureAndMirrorsForARightToLeftOne) {
  text->SetDesignedAlignment(TextAnchor::MiddleLeft);
  text->SetLocalizedString(Localization::Key("continue"));
  EXPECT_EQ(text->text(), "Continue");
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleLeft);

  Localization::SetCulture(LanguageType::Arabic);
  text->SetLocalizedString(*text->localizedString());
  EXPECT_EQ(text->text(), Localization::Translate(Localization::Key("continue")));
  EXPECT_NE(text->text(), "Continue");
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleRight);
  EXPECT_EQ(text->designedAlignment(), TextAnchor::MiddleLeft);

  text->SetAdjustAlignment(false);
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleLeft);
}

// Only the current culture's translations are loaded, so a culture of its own matters for what
// is written in that culture anyway (a language's own name) and for how it is drawn.
TEST_F(LumoTextTest, SettingsWithACultureDrawTheTextForThatCultureAndEmptySettingsHideIt) {
  const LocalizationCulture* arabic = Localization::FindCulture("Arabic");
  ASSERT_NE(arabic, nullptr);
  text->SetDesignedAlignment(TextAnchor::UpperLeft);
  text->ApplySettings(TextSettings{Localization::Literal("العربية 12"), TextStyleType::None, arabic});
  EXPECT_TRUE(text->gameObject()->activeSelf());
  EXPECT_EQ(text->overrideCulture(), arabic);
  EXPECT_EQ(text->text(), Localization::Translate(Localization::Literal("العربية 12"), *arabic));
  EXPECT_EQ(text->alignment(), TextAnchor::UpperRight);

  text->ApplySettings(TextSettings{Localization::LiteralEmpty(), TextStyleType::None, nullptr});
  EXPECT_FALSE(text->gameObject()->activeSelf());
  text->ApplySettings(TextSettings{Localization::Key("continue"), TextStyleType::None, nullptr});
  EXPECT_TRUE(text->gameObject()->activeSelf());
  EXPECT_EQ(text->overrideCulture(), nullptr);
  EXPECT_EQ(text->text(), "Continue");
  EXPECT_EQ(text->alignment(), TextAnchor::UpperLeft);
  text->ApplySettings(std::nullopt);
  EXPECT_FALSE(text->gameObject()->activeSelf());
}

TEST_F(LumoTextTest, UpperCaseFollowsTheCultureRules) {
  text->SetUpperCase(true);
  text->SetLocalizedString(Localization::Key("continue"));
  EXPECT_EQ(text->text(), "CONTINUE");
  text->SetOverrideCulture(Localization::FindCulture("Turkish"));
  text->SetLocalizedString(Localization::Literal("i"));
  EXPECT_EQ(text->text(), "İ");
}

}  // namespace
}  // namespace isle
