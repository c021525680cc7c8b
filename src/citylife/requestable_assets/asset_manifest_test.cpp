/*
 * Exercises two JSON parsers: the one for the manifest inside a package, and the one for the
 * catalogue that lists packages with their versions and archives. The manifest tests move from
 * refused input, through defaults and read values, to cutting a decoded picture into sprites by
 * the parsed sheet and usage. Bad JSON and undecodable picture bytes both surface as
 * AssetManifestInvalidDataError, so code that loads a package can handle them alike. The JSON is
 * written inline, while the picture bytes come from the shared fixtures.
 */
#include "src/citylife/requestable_assets/asset_manifest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/texture.h"
#include "src/citylife/requestable_assets/testing/package_fixtures.h"

namespace isle {
namespace {

// Only the manifest's own error type is turned into text; another exception passes through and
// fails the calling test.
std::string ParseError(const std::string& json) {
  try {
    AssetManifest::ParseFromJson(json);
  } catch (const AssetManifestInvalidDataError& error) {
    return error.what();
  }
  return "";
}

TEST(AssetManifestTest, APackageManifestIsRefusedWithTheFirstProblemMet) {
  struct Case {
    const char* json;
    // Compared as a whole, so the wording and the offending number printed in it are part of what
    // the parser has to keep.
    const char* error;
  } cases[] = {
      {R"([1, 2])", "Cannot parse json to dictionary"},
      {R"({"Texts": )", "Cannot parse json to dictionary"},
      {R"({"Images": {}})", "Cannot find 'Texts' in AssetManifest json"},
      {R"({"Texts": {}})", "Cannot find 'Images' in AssetManifest json"},
      {R"({"Texts": {"a": 3}, "Images": {}})", "Cannot parse object to MiniJsonDictionary: number"},
      {R"({"Texts": {"a": {}}, "Images": {}})", "Unable to get value for 'Text'"},
      {R"({"Texts": {}, "Images": {"a": {"ImagePath": 1}}})", "Unable to get value for 'ImagePath'"},
      {R"({"Texts": {}, "Images": {"a": {"ImagePath": "a.png", "Sliced": {"Left": 1, "Right": 1, "Top": 1}}}})",
       "Missing data for key Bottom"},
      {R"({"Texts": {}, "Images": {"a": {"ImagePath": "a.png", "Sliced": {"Left": -1, "Right": 1, "Top": 1, "Bottom": 1}}}})",
       "The value for Left (-1) should be >= 0"},
      {R"({"Texts": {}, "Images": {"a": {"ImagePath": "a.png", "SpriteSheet": {"Rows": 2}}}})",
       "Missing data for key Columns"},
      {R"({"Texts": {}, "Images": {"a": {"ImagePath": "a.png", "SpriteSheet": {"Columns": 2, "Rows": 0}}}})",
       "The value for Rows (0) should be >= 1"},
      {R"({"Texts": {}, "Images": {"a": {"ImagePath": "a.png", "SpriteSheet": {"Columns": 100000, "Rows": 1}}}})",
       "The value for Columns (100000) should be <= 4096"},
  };
  // The rows carry no names, so the JSON itself is printed to tell which one failed.
  for (const Case& c : cases) EXPECT_EQ(ParseError(c.json), c.error) << c.json;
}

TEST(AssetManifestTest, StylesUsagesBordersAndSheetsTakeTheirDefaultsOrTheirValues) {
  // Each entry varies one thing: an absent field, a known value, an unknown value, or a value of
  // the wrong JSON type.
  const AssetManifest manifest = AssetManifest::ParseFromJson(R"({
    "Texts": {"plain": {"Text": "A {0}"}, "styled": {"Text": "B", "TextStyleType": "default_white"},
              "unknown": {"Text": "C", "TextStyleType": "Sparkly"}, "numbered": {"Text": "D", "TextStyleType": 3}},
    "Images": {"plain": {"ImagePath": "a.png"},
               "game": {"ImagePath": "b.png", "Usage": 1, "Sliced": {"Left": 0, "Right": 2.5, "Top": 3, "Bottom": 4}},
               "odd": {"ImagePath": "c.png", "Usage": 5, "SpriteSheet": {"Columns": 4, "Rows": 2}},
               "named": {"ImagePath": "d.png", "Usage": "Game"}}})");
  EXPECT_EQ(manifest.Texts.TryGetLocalization("plain")->TextStyleType, TextStyleType::None);
  EXPECT_EQ(manifest.Texts.TryGetLocalization("plain")->Text, "A {0}");
  EXPECT_EQ(manifest.Texts.TryGetLocalization("styled")->TextStyleType, TextStyleType::Default_White);
  // A style name that is not known gives -1, which differs from None; a style that is absent or is
  // not a string gives None.
  EXPECT_EQ(static_cast<int>(manifest.Texts.TryGetLocalization("unknown")->TextStyleType), -1);
  EXPECT_EQ(manifest.Texts.TryGetLocalization("numbered")->TextStyleType, TextStyleType::None);
  EXPECT_EQ(manifest.Texts.TryGetLocalization("missing"), nullptr);

  const auto& images = manifest.Images.Images();
  EXPECT_EQ(images.at("plain").Usage(), SpriteUsage::UI);
  EXPECT_EQ(images.at("plain").GetSpriteSheetDimensions(), std::make_pair(1, 1));
  EXPECT_EQ(images.at("plain").GetBorder(), (engine::Vector4{0, 0, 0, 0}));
  // Left is 0 in this entry and is accepted, so a border side has an inclusive lower bound of 0,
  // while a sheet needs at least 1 row.
  EXPECT_EQ(images.at("game").Usage(), SpriteUsage::Game);
  // Left, bottom, right, top.
  EXPECT_EQ(images.at("game").GetBorder(), (engine::Vector4{0, 4, 2.5f, 3}));
  // Usage falls back to UI rather than failing, both for the unknown number 5 here and for the
  // string "Game" below.
  EXPECT_EQ(images.at("odd").Usage(), SpriteUsage::UI);
  EXPECT_EQ(images.at("odd").GetSpriteSheetDimensions(), std::make_pair(4, 2));
  EXPECT_EQ(images.at("named").Usage(), SpriteUsage::UI);
}

TEST(AssetManifestTest, ASheetIsCutRowByRowFromTheBottomLeftWithTheUsagesPivotAndScale) {
  testing::PictureRenderer pictures;
  const AssetManifest manifest = AssetManifest::ParseFromJson(R"({"Texts": {}, "Images": {
      "sheet": {"ImagePath": "a.png", "SpriteSheet": {"Columns": 4, "Rows": 2}, "Usage": 1},
      "whole": {"ImagePath": "b.png"}}})");
  const std::vector<std::uint8_t> png = testing::PictureBytes();  // 100 x 100
  // Sprite names are built from the path passed here, not from the manifest's ImagePath: cell 4 is
  // called "p/a.png_4" although the manifest says "a.png".
  const std::vector<engine::Sprite> sheet = manifest.Images.Images().at("sheet").LoadImages("p/a.png", png);
  // Stops the test on a wrong count, because the lines below index up to cell 7.
  ASSERT_EQ(sheet.size(), 8u);
  EXPECT_EQ(sheet[0].rect(), (engine::Rect{0, 0, 25, 50}));
  // Four columns and two rows cut the 100 x 100 picture into cells of 25 x 50. The index is row *
  // 4 + column, so cell 4 opens the second row at y = 50, and cell 7 is its last column at x = 3 *
  // 25 = 75.
  EXPECT_EQ(sheet[4].rect(), (engine::Rect{0, 50, 25, 50}));
  EXPECT_EQ(sheet[7].rect(), (engine::Rect{75, 50, 25, 50}));
  EXPECT_EQ(sheet[4].name(), "p/a.png_4");
  // Usage 1 puts the pivot at the bottom centre with 1 pixel per unit; the entry without a usage,
  // checked below, gets the centre and 100 pixels per unit.
  EXPECT_EQ(sheet[0].normalizedPivot(), (engine::Vector2{0.5f, 0.f}));
  EXPECT_EQ(sheet[0].pixelsPerUnit(), 1.f);
  // The cells sit side by side on one texture, which must not repeat across its edges.
  EXPECT_EQ(sheet[0].texture()->wrapMode(), engine::TextureWrapMode::Clamp);

  const std::vector<engine::Sprite> whole = manifest.Images.Images().at("whole").LoadImages("b.png", png);
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].rect(), (engine::Rect{0, 0, 100, 100}));
  EXPECT_EQ(whole[0].normalizedPivot(), (engine::Vector2{0.5f, 0.5f}));
  EXPECT_EQ(whole[0].pixelsPerUnit(), 100.f);

  const std::vector<std::uint8_t> notAPicture = testing::Text("not a picture");
  EXPECT_THROW(manifest.Images.Images().at("whole").LoadImages("b.png", notAPicture), AssetManifestInvalidDataError);
}

TEST(RequestableAssetManifestTest, TheCatalogueGivesVersionsAndEachLanguagesArchive) {
  // Sixty-four hex digits, the length of a SHA-256 written as text, so the archive entry below is
  // accepted.
  const std::string hash(64, 'a');
  const RequestableAssetManifest catalogue = RequestableAssetManifest::ParseFromJson(
      R"({"_cdnVersion": 4, "_assets": [{"_key": "Spring", "_version": 3, "_archives": {"en": {"_size": 120, "_sha256": ")" +
      hash + R"("}}}, {"_key": "Plain", "_version": 1}]})");
  EXPECT_EQ(catalogue.CdnVersion(), 4);
  ASSERT_EQ(catalogue.Assets().size(), 2u);
  EXPECT_EQ(catalogue.Assets()[0].Key(), "Spring");
  EXPECT_EQ(catalogue.Assets()[0].Version(), 3);
  ASSERT_NE(catalogue.Assets()[0].FindArchive("en"), nullptr);
  EXPECT_EQ(catalogue.Assets()[0].FindArchive("en")->Size, 120u);
  EXPECT_EQ(catalogue.Assets()[0].FindArchive("de"), nullptr);
  // "Plain" has no "_archives" at all. That is still a valid entry, and each lookup on it gives
  // null, just as an unlisted language does for "Spring".
  EXPECT_EQ(catalogue.Assets()[1].FindArchive("en"), nullptr);

  // In order: assets that are not a list, a key that is a number, a missing version, a hash of two
  // characters, a negative size beside a hash of full length, and text that is not JSON. One bad
  // entry refuses the whole catalogue.
  for (const char* bad : {R"({"_assets": {}})", R"({"_assets": [{"_key": 1, "_version": 1}]})",
                          R"({"_assets": [{"_key": "a"}]})", R"({"_assets": [{"_key": "a", "_version": 1, "_archives": {"en": {"_size": 1, "_sha256": "AB"}}}]})",
                          R"({"_assets": [{"_key": "a", "_version": 1, "_archives": {"en": {"_size": -1, "_sha256": ")"
                          "0000000000000000000000000000000000000000000000000000000000000000"
                          R"("}}}]})", "nonsense"}) {
    EXPECT_THROW(RequestableAssetManifest::ParseFromJson(bad), AssetManifestInvalidDataError) << bad;
  }
}

}  // namespace
}  // namespace isle
