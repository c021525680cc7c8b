// The game's text widget: translation for its culture, casing, hiding on empty settings, and the
// alignment mirrored for right-to-left languages.
#include "src/gui/text/lumo_text.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "src/citylife/asset_collections/views/font_asset_collection.h"
#include "src/gui/testing/kit_styles.h"
#include "src/gui/text/lumo_text_builder.h"
#include "src/gui/text/text_style_asset_collection.h"
#include "src/gui/text/text_style_settings.h"
#include "src/services/localization/localization.h"
#include "src/services/localization/system_locale.h"

namespace isle {
namespace {

using engine::TextAnchor;

// The shipped translations, English current, whatever the desktop's language.
class LumoTextTest : public ::testing::Test {
 protected:
  // The system language is fixed before Localization is reset, so the desktop cannot decide the
  // culture. The text stands on no canvas, and most of these tests run no frame, so they see what
  // the setters do at once.
  LumoTextTest() {
    SystemLocale::ResetForTests(std::vector<std::string>{"en"});
    Localization::ResetForTests();
    text = engine::GameObject::Create("Text")->AddComponent<LumoText>();
  }
  // Both states are shared by the whole process and would otherwise leak into later tests.
  ~LumoTextTest() override {
    Localization::ResetForTests();
    SystemLocale::ResetForTests();
  }

  // As a member it exists before the constructor body creates the text object.
  engine::Loop loop;
  LumoText* text = nullptr;
};

struct MirrorCase {
  TextAnchor designed;
  TextAnchor mirrored;
};

// Mirrored is static and works on the value alone, so these cases need no widget or culture.
class LumoTextMirrorTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(LumoTextMirrorTest, LeftAndRightSwapInTheirRow) {
  EXPECT_EQ(LumoText::Mirrored(GetParam().designed), GetParam().mirrored);
}

// The cases touch all three rows and all three columns. MiddleRight is 5: row 1, column 2, so 1 *
// 3 + 0 = 3, MiddleLeft.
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
  // A change of culture does not reach the text by itself; setting its own string again translates
  // it anew. The parameter is taken by value, so this passes a copy.
  text->SetLocalizedString(*text->localizedString());
  EXPECT_EQ(text->text(), Localization::Translate(Localization::Key("continue")));
  // Rules out that the line above passes merely because both sides fell back to English.
  EXPECT_NE(text->text(), "Continue");
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleRight);
  // Only the drawn alignment is mirrored; the designed one stays as the source for the next
  // refresh.
  EXPECT_EQ(text->designedAlignment(), TextAnchor::MiddleLeft);

}

// A text that does not adjust keeps what its owner set, through changes of content and culture.
TEST_F(LumoTextTest, WithoutTheAdjustmentTheAlignmentIsNeverTouched) {
  // The designed alignment is its own mirror and differs from the one set below, so a refresh that
  // touched the alignment would show under either direction of reading.
  text->SetDesignedAlignment(TextAnchor::MiddleCenter);
  text->SetAdjustAlignment(false);
  // Has to come after the adjustment is turned off, as that call puts the designed alignment back.
  text->SetAlignment(TextAnchor::MiddleRight);
  for (const LanguageType language : {LanguageType::English, LanguageType::Arabic, LanguageType::English}) {
    Localization::SetCulture(language);
    text->SetLocalizedString(Localization::Literal("12 / 30"));
    EXPECT_EQ(text->alignment(), TextAnchor::MiddleRight);
  }
  // Changing the case refreshes without a new string, a second way to the same rule.
  text->SetUpperCase(true);
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleRight);
}

TEST_F(LumoTextTest, TurningTheAdjustmentOffUnderARightToLeftCultureGivesBackTheDesignedAlignment) {
  Localization::SetCulture(LanguageType::Arabic);
  text->SetDesignedAlignment(TextAnchor::MiddleLeft);
  // No string has been set yet: Refresh settles the alignment before it looks for content.
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleRight);
  // Refresh no longer touches the alignment from here on, so the setter itself has to undo the
  // mirror.
  text->SetAdjustAlignment(false);
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleLeft);
  text->SetLocalizedString(Localization::Literal("/30"));
  EXPECT_EQ(text->alignment(), TextAnchor::MiddleLeft);
}

// Only the current culture's translations are loaded, so a culture of its own matters for what
// is written in that culture anyway (a language's own name) and for how it is drawn.
TEST_F(LumoTextTest, SettingsWithACultureDrawTheTextForThatCultureAndEmptySettingsHideIt) {
  const LocalizationCulture* arabic = Localization::FindCulture("Arabic");
  ASSERT_NE(arabic, nullptr);
  text->SetDesignedAlignment(TextAnchor::UpperLeft);
  // The style is None because this fixture loads no style table.
  text->ApplySettings(TextSettings{Localization::Literal("العربية 12"), TextStyleType::None, arabic});
  EXPECT_TRUE(text->gameObject()->activeSelf());
  EXPECT_EQ(text->overrideCulture(), arabic);
  EXPECT_EQ(text->text(), Localization::Translate(Localization::Literal("العربية 12"), *arabic));
  // Mirrored for the override, although the current culture is still English.
  EXPECT_EQ(text->alignment(), TextAnchor::UpperRight);

  // Empty settings return before their culture is stored, so the Arabic override outlives this
  // call; the next settings, with a null culture, clear it.
  text->ApplySettings(TextSettings{Localization::LiteralEmpty(), TextStyleType::None, nullptr});
  EXPECT_FALSE(text->gameObject()->activeSelf());
  text->ApplySettings(TextSettings{Localization::Key("continue"), TextStyleType::None, nullptr});
  EXPECT_TRUE(text->gameObject()->activeSelf());
  EXPECT_EQ(text->overrideCulture(), nullptr);
  EXPECT_EQ(text->text(), "Continue");
  EXPECT_EQ(text->alignment(), TextAnchor::UpperLeft);
  // Missing settings take the same way out as an empty text.
  text->ApplySettings(std::nullopt);
  EXPECT_FALSE(text->gameObject()->activeSelf());
}

// A language's own name is drawn with that language's faces, from the designed font.
TEST_F(LumoTextTest, SettingsWithACultureSwitchTheFontToThatCulturesFace) {
  // The fixture loads no fonts, so the test keeps its own collection in scope for the static
  // lookups.
  auto fonts = FontAssetCollection::Load();
  fonts->Initialize();
  const std::shared_ptr<engine::FontFace> designed = FontAssetCollection::GetAsset(FontType::Regular);
  ASSERT_NE(designed, nullptr);
  // Set before any culture is applied, so this is the font the text remembers as the designed one.
  text->SetFont(designed);
  const LocalizationCulture* japanese = Localization::FindCulture("Japanese");
  ASSERT_NE(japanese, nullptr);
  const std::shared_ptr<engine::FontFace> forJapanese = FontAssetCollection::GetSupportedFont(designed, *japanese);
  // If Japanese had no face of its own, the check for the switch would prove nothing.
  ASSERT_NE(forJapanese, designed);
  text->ApplySettings(TextSettings{Localization::Literal("日本語"), TextStyleType::None, japanese});
  EXPECT_EQ(text->font(), forJapanese);
  // Without a culture of its own the font stays; with another one it comes from the designed font.
  text->ApplySettings(TextSettings{Localization::Literal("12"), TextStyleType::None, nullptr});
  EXPECT_EQ(text->font(), forJapanese);
  text->ApplySettings(TextSettings{Localization::Literal("English"), TextStyleType::None, Localization::FindCulture("English")});
  // The English face is looked up from the remembered font, not from the Japanese variant on show,
  // so the designed font comes back.
  EXPECT_EQ(text->font(), designed);
}

TEST_F(LumoTextTest, UpperCaseFollowsTheCultureRules) {
  text->SetUpperCase(true);
  text->SetLocalizedString(Localization::Key("continue"));
  EXPECT_EQ(text->text(), "CONTINUE");
  // English rules would turn "i" into "I"; the dotted capital shows that the override decides the
  // casing, not the current culture.
  text->SetOverrideCulture(Localization::FindCulture("Turkish"));
  text->SetLocalizedString(Localization::Literal("i"));
  EXPECT_EQ(text->text(), "İ");
}

// The previous size passed in is 7, which is not in the table, so a result of 7 can only mean that
// the range was empty and nothing was measured.
TEST(LumoTextFontSizeTest, ADynamicTextStepsDownThroughTheSizesUntilOneFits) {
  struct Case {
    FontSize from;
    FontSize to;
    int fitsFrom;  // the largest size that fits
    std::vector<int> tried;
    int chosen;
  };
  // A fitsFrom of 0 turns down every visible size but would accept the empty one; -1 turns down
  // that as well, so the stepping runs through to its end.
  const Case cases[] = {
      {FontSize::Size36, FontSize::Size20, 0, {36, 30, 24, 20}, 20},  // nothing fits: the minimum
      {FontSize::Size36, FontSize::Size20, 30, {36, 30}, 30},
      {FontSize::Size36, FontSize::Size36, 0, {36}, 36},
      {FontSize::Size20, FontSize::Size36, 60, {}, 7},  // the range runs upwards: the last size stays
      {FontSize::Size24, FontSize::None, -1, {24, 20, 18, 0}, 0},  // a minimum of None reaches the empty size
      {FontSize::Size24, FontSize::None, 20, {24, 20}, 20},
      {FontSize::None, FontSize::None, 60, {0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    std::vector<int> tried;
    const int chosen = LumoText::ChooseFontSize(c.from, c.to, 7, [&](int size) {
      tried.push_back(size);
      return size <= c.fitsFrom;
    });
    // Checks the order as well as the stop: after the first size that fits, no smaller one is
    // asked about.
    EXPECT_EQ(tried, c.tried);
    EXPECT_EQ(chosen, c.chosen);
  }
}

// Texts on a canvas with the shipped style tables.
class LumoTextStyleTest : public LumoTextTest {
 protected:
  // The base fixture and the style tables are ready by the time this body runs.
  LumoTextStyleTest() {
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    canvasRect = root->GetComponent<engine::RectTransform>();
  }

  // The label takes its size from the size delta, and this is the box the dynamic size is fitted
  // to.
  LumoText* Placed(engine::Vector2 size, const LumoTextLook& look) {
    engine::RectTransform* rect = engine::RectTransform::Create("Label", canvasRect);
    rect->SetSizeDelta(size);
    return BuildLumoText(*rect, look);
  }

  // BuildLumoText looks its style up in the registered table, so the styles must exist before a
  // text is placed.
  testing::KitStyles styles;
  engine::RectTransform* canvasRect = nullptr;
};

TEST_F(LumoTextStyleTest, ADynamicTextTakesTheLargestSizeThatFitsItsBox) {
  LumoTextLook look;
  look.fontSize = FontSize::Size36;
  look.minFontSize = FontSize::Size20;
  // The boxes are chosen around the range: 600 by 80 holds the words at 36, 60 by 20 not even at
  // 20, and 300 by 44 only at a step between.
  LumoText* roomy = Placed({600, 80}, look);
  LumoText* tight = Placed({60, 20}, look);
  LumoText* middling = Placed({300, 44}, look);
  for (LumoText* text : {roomy, tight, middling}) text->SetLocalizedString(Localization::Literal("Wishing Fountain"));
  // The size is chosen just before the mesh is rebuilt, so without this update the sizes below
  // would still be those set by the builder.
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(roomy->actualFontSize(), 36);
  EXPECT_EQ(tight->actualFontSize(), 20);  // nothing fits: the smallest
  // Either 30 or 24 will do, as the exact step depends on the font's measurements.
  EXPECT_LT(middling->actualFontSize(), 36);
  EXPECT_GT(middling->actualFontSize(), 20);
  // The chosen step must also reach the engine's own font size, which is what gets drawn.
  EXPECT_EQ(middling->fontSize(), middling->actualFontSize());

  // A fixed size is kept whatever the box.
  LumoTextLook fixed;
  fixed.fontSize = FontSize::Size50;
  // The same box that forced the dynamic text down to 20; without a minimum the size is not
  // measured at all.
  LumoText* big = Placed({60, 20}, fixed);
  big->SetLocalizedString(Localization::Literal("Wishing Fountain"));
  engine::Canvas::ForceUpdateCanvases();
  EXPECT_EQ(big->actualFontSize(), 50);
  big->ApplyFontSize(FontSize::None);
  EXPECT_EQ(big->fontSizeSetting(), FontSize::Size50);
}

TEST_F(LumoTextStyleTest, AStyleGivesItsColourAndItsEffectsToTheMesh) {
  LumoTextLook look;
  look.style = TextStyleType::Default_White;
  LumoText* text = Placed({400, 60}, look);
  text->SetLocalizedString(Localization::Key("ok"));
  engine::Canvas::ForceUpdateCanvases();
  // Counted under a style without effects, as four vertices for each glyph quad.
  const int plainVertices = text->mesh().currentVertCount();
  ASSERT_GT(plainVertices, 0);
  EXPECT_EQ(text->color().ToColor32(), (engine::Color32{255, 255, 255, 255}));

  // Button_Green is white with an outline: five times the glyphs, as a triangle stream (six a quad).
  text->ApplyStyle(TextStyleType::Button_Green);
  engine::Canvas::ForceUpdateCanvases();
  // For 8 plain vertices that is 2 quads, 12 vertices as triangles, and 60 with the outline's five
  // copies.
  EXPECT_EQ(text->mesh().currentVertCount(), plainVertices / 4 * 6 * 5);

  // Unknown and None leave the text as it is.
  const auto before = text->textStyleSettings();
  text->ApplyStyle(TextStyleType::None);
  // 20 has no style in the table, so the lookup yields nothing and the current style stays.
  text->ApplyStyle(static_cast<TextStyleType>(20));
  EXPECT_EQ(text->textStyleSettings(), before);
}

TEST_F(LumoTextStyleTest, WithTheAlphaOverrideAStyleKeepsAFadedTextFaded) {
  LumoText* text = Placed({400, 60}, LumoTextLook{});
  text->SetColor({1, 1, 1, 0.25f});
  text->SetOverrideTextAlpha(true);
  // The style brings its red, but the alpha of 0.25 is carried over from the text.
  text->ApplyStyle(TextStyleType::Default_Red);
  EXPECT_FLOAT_EQ(text->color().a, 0.25f);
  EXPECT_EQ(text->textStyleSettings(), styles.textStyles->Find(TextStyleType::Default_Red));
  text->SetOverrideTextAlpha(false);
  // The style is already in place, yet its colour is set again, and without the override the full
  // alpha comes with it.
  text->ApplyStyle(TextStyleType::Default_Red);
  EXPECT_FLOAT_EQ(text->color().a, 1);
}

TEST_F(LumoTextStyleTest, SettingsApplyTheirStyleAndEmptySettingsLeaveContentAndStyle) {
  LumoText* text = Placed({400, 60}, LumoTextLook{});
  text->ApplySettings(TextSettings{Localization::Key("cancel"), TextStyleType::Default_Blue, nullptr});
  EXPECT_EQ(text->text(), "Cancel");
  EXPECT_EQ(text->textStyleSettings(), styles.textStyles->Find(TextStyleType::Default_Blue));
  // Red is offered together with the empty text to show that the early return skips the style too:
  // the text stays blue.
  text->ApplySettings(TextSettings{Localization::LiteralEmpty(), TextStyleType::Default_Red, nullptr});
  EXPECT_FALSE(text->gameObject()->activeSelf());
  EXPECT_EQ(text->text(), "Cancel");
  EXPECT_EQ(text->textStyleSettings(), styles.textStyles->Find(TextStyleType::Default_Blue));
}

TEST_F(LumoTextStyleTest, AnEditorKeyIsShownFromStartUnlessContentCameFirst) {
  LumoText* keyed = Placed({400, 60}, LumoTextLook{});
  keyed->SetLocalizedTextKey("continue");
  LumoText* assigned = Placed({400, 60}, LumoTextLook{});
  assigned->SetLocalizedTextKey("continue");
  // Assigned after the key but before Start, so the order of these two calls does not matter; what
  // counts is that content exists when Start runs.
  assigned->SetLocalizedString(Localization::Key("stop"));
  // Start runs in this step; until then the key is only stored.
  loop.Step(0.016);
  EXPECT_EQ(keyed->text(), "Continue");
  EXPECT_EQ(assigned->text(), "Stop");
}

TEST(TextStyleAssetCollectionTest, EveryStyleOfTheTableIsShippedAndABrokenEntryIsRefused) {
  std::unique_ptr<TextStyleAssetCollection> shipped = TextStyleAssetCollection::Load();
  for (const auto& entry : EnumNames<TextStyleType>::kValues) {
    // None means no style, so the table need not hold an entry for it.
    if (entry.value == TextStyleType::None) continue;
    EXPECT_NE(shipped->Find(entry.value), nullptr) << entry.name;
  }
  std::string error;
  // Each refused entry has one fault in otherwise readable JSON: here a colour with too few
  // digits, then an unknown effect type, then a shadow size of 1e9. One bad effect refuses the
  // whole style.
  EXPECT_FALSE(TextStyleAssetCollection::ReadStyle(nlohmann::json::parse(R"({"color": "#12"})"), error));
  EXPECT_FALSE(TextStyleAssetCollection::ReadStyle(
      nlohmann::json::parse(R"({"color": "#ffffff", "effects": [{"type": "Glow"}]})"), error));
  EXPECT_FALSE(TextStyleAssetCollection::ReadStyle(
      nlohmann::json::parse(R"({"color": "#ffffff", "effects": [{"type": "Shadow", "color": "#000000", "size": [1e9, 0]}]})"),
      error));
  const auto read = TextStyleAssetCollection::ReadStyle(
      nlohmann::json::parse(R"({"color": "#ff000080", "effects": [{"type": "Gradient", "top": "#ffffff", "bottom": "#000000", "direction": "LeftToRight"}]})"),
      error);
  ASSERT_TRUE(read);
  // The last two digits are the alpha: hex 80 is 128, and 128 / 255 is about 0.502, hence the
  // tolerance.
  EXPECT_NEAR((*read)->TextColor().a, 0.5f, 0.01f);
  ASSERT_EQ((*read)->Effects().size(), 1u);
  // A cast to a reference throws if the effect is of another type, so a wrong type fails the test
  // and is not read as a gradient.
  EXPECT_EQ(dynamic_cast<const LumoTextEffectGradient&>(*(*read)->Effects()[0]).Direction(),
            GradientDirection::LeftToRight);
}

}  // namespace
}  // namespace isle
