// The shipped fonts: every script the languages need draws with some face, and the languages that
// share Chinese characters get their own faces first.
#include "src/citylife/asset_collections/views/font_asset_collection.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/core/testing/log_capture.h"
#include "engine/ui/font_face.h"
#include "src/gui/text/lumo_text.h"
#include "src/services/localization/localization_culture.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// The identifier, such as "Korean", is what GetSupportedFont looks up, so it has to match a name
// under "languages" in the fallbacks file; the ISO code plays no part in that lookup.
std::unique_ptr<LocalizationCulture> Culture(const char* identifier, const char* iso) {
  return std::make_unique<LocalizationCulture>(identifier, identifier, std::vector<std::string>{iso}, identifier, iso,
                                               CultureFlags::None);
}

// The file that draws the character.
std::string FileFor(const engine::FontFace& face, char32_t c, const char* script) {
  // The face returned for a script may still lack the character, so the glyph is checked too. An
  // empty result means that nothing draws it.
  const engine::FontFace* found = face.FaceFor(c, script);
  return found != nullptr && found->HasGlyph(c) ? found->path() : std::string();
}

// Loads the shipped data files, so it fails when a font they rely on is not installed, as well as
// when the code breaks.
TEST(FontAssetCollectionTest, EveryScriptOfTheOfferedLanguagesHasAFace) {
  LogCapture log;
  auto fonts = FontAssetCollection::Load();
  fonts->Initialize();
  // Checked straight after loading, so that an entry left out or a fallbacks file that cannot be
  // read shows up here before the characters are tried.
  EXPECT_FALSE(log.Any(LogLevel::Error));
  for (FontType type : {FontType::Regular, FontType::Bold}) {
    const std::shared_ptr<engine::FontFace> face = FontAssetCollection::GetAsset(type);
    // Assertions rather than expectations, because the face is dereferenced below.
    ASSERT_NE(face, nullptr) << NameOf(type);
    ASSERT_TRUE(face->isValid());
    // One character stands for each script; the tag is the script name passed to the face when it
    // picks a fallback.
    struct Sample {
      char32_t c;
      const char* script;
    };
    // Latin, Cyrillic, Arabic, Thai, Devanagari, Chinese, Japanese kana, Korean.
    for (const Sample& s : {Sample{U'é', "Latn"}, Sample{U'Ж', "Cyrl"}, Sample{U'ع', "Arab"}, Sample{U'ก', "Thai"},
                            Sample{U'क', "Deva"}, Sample{U'中', "Hani"}, Sample{U'あ', "Hira"}, Sample{U'한', "Hang"}}) {
      // An expectation, so one run lists every script that is missing for both fonts instead of
      // stopping at the first.
      EXPECT_FALSE(FileFor(*face, s.c, s.script).empty()) << NameOf(type) << " cannot draw U+" << std::hex
                                                          << static_cast<std::uint32_t>(s.c);
    }
  }
  // Having a glyph is not enough for Korean: the regular font must take it from a Nanum file, even
  // with no culture given.
  EXPECT_NE(FileFor(*FontAssetCollection::GetAsset(FontType::Regular), U'한', "Hang").find("Nanum"), std::string::npos);
}

// Compares the same character under different cultures. The file names are matched by a part of
// the path, so the folder the fonts are installed in does not matter.
TEST(FontAssetCollectionTest, ChineseJapaneseAndKoreanTextsDrawSharedCharactersWithTheirOwnFaces) {
  auto fonts = FontAssetCollection::Load();
  fonts->Initialize();
  const std::shared_ptr<engine::FontFace> regular = FontAssetCollection::GetAsset(FontType::Regular);
  ASSERT_NE(regular, nullptr);
  const auto english = Culture("English", "en");
  const auto chinese = Culture("Chinese_Simplified", "zh");
  const auto japanese = Culture("Japanese", "ja");
  const auto korean = Culture("Korean", "ko");

  // English has no faces of its own, so the very same object comes back and not an equal copy.
  EXPECT_EQ(FontAssetCollection::GetSupportedFont(regular, *english), regular);
  const auto forChinese = FontAssetCollection::GetSupportedFont(regular, *chinese);
  const auto forJapanese = FontAssetCollection::GetSupportedFont(regular, *japanese);
  const auto forKorean = FontAssetCollection::GetSupportedFont(regular, *korean);
  EXPECT_EQ(FontAssetCollection::GetSupportedFont(regular, *chinese), forChinese);  // made once
  EXPECT_EQ(forChinese->path(), regular->path());  // the same design for Latin letters and digits
  // The Chinese and Japanese variants start from one regular file, yet 中 must come from a
  // different file in each, which shows that the language's face goes ahead of the general
  // fallbacks.
  EXPECT_NE(FileFor(*forChinese, U'中', "Hani").find("wqy"), std::string::npos);
  EXPECT_NE(FileFor(*forJapanese, U'中', "Hani").find("VL-Gothic"), std::string::npos);
  EXPECT_NE(FileFor(*forKorean, U'한', "Hang").find("Nanum"), std::string::npos);
  // The other scripts still have their faces.
  EXPECT_FALSE(FileFor(*forChinese, U'ก', "Thai").empty());
  EXPECT_TRUE(FontAssetCollection::HasThaiSupportedSystemFont());
}

TEST(FontAssetCollectionTest, AGameTextTakesTheFaceOfItsCultureAndGoesBackToItsOwn) {
  // Declared first and so destroyed last, after the fonts and the cultures declared below it.
  engine::Loop loop;
  auto fonts = FontAssetCollection::Load();
  fonts->Initialize();
  const std::shared_ptr<engine::FontFace> regular = FontAssetCollection::GetAsset(FontType::Regular);
  const auto korean = Culture("Korean", "ko");
  const auto english = Culture("English", "en");
  auto* text = engine::GameObject::Create("Text")->AddComponent<LumoText>();
  text->SetFont(regular);
  // The text is given a raw pointer, while the culture stays owned by this test.
  text->SetOverrideCulture(korean.get());
  loop.Step(1.0 / 60);
  // Comparing pointers works because the collection keeps its variants: this call returns the
  // object that the text was given.
  EXPECT_EQ(text->font(), FontAssetCollection::GetSupportedFont(regular, *korean));
  EXPECT_NE(text->font(), regular);
  text->SetOverrideCulture(english.get());
  // Holds without another step of the loop. The text must have kept the font it was set to, since
  // asking for English with the Korean variant would return that variant.
  EXPECT_EQ(text->font(), regular);
  text->SetOverrideCulture(nullptr);  // before the culture objects go
}

TEST(FontAssetCollectionTest, WithoutItsFallbacksFileACollectionKeepsItsFacesAndSaysSo) {
  // Has to exist before the collection, whose constructor already reads the fallbacks file and
  // reports it missing.
  LogCapture log;
  // This constructor takes finished faces, so the regular one is used as loaded, with no fallbacks
  // added to it.
  FontAssetCollection fonts(
      {{FontType::Regular, engine::FontFace::Load("fonts/DejaVuSans.ttf")}}, "ui/no_such_fonts.json");
  fonts.Initialize();
  EXPECT_TRUE(FontAssetCollection::ContainsAsset(FontType::Regular));
  // Only the entry that was passed in exists; the collection makes up nothing for the other type.
  EXPECT_FALSE(FontAssetCollection::ContainsAsset(FontType::Bold));
  EXPECT_TRUE(log.Any(LogLevel::Error));  // the missing fallbacks file
}

}  // namespace
}  // namespace isle
