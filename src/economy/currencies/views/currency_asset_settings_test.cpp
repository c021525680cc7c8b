// A currency's look: names by amount, pack entries by position, pictures and names from a
// downloaded package, and the collection that every view looks currencies up in.
#include "src/economy/currencies/views/currency_asset_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/resources.h"
#include "engine/core/testing/log_capture.h"
#include "engine/core/testing/temp_folder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/citylife/requestable_assets/i_loaded_asset.h"
#include "src/economy/currencies/currency.h"
#include "src/economy/currencies/views/remote_currency_sprites.h"
#include "src/gui/buttons/button_style_type.h"
#include "src/gui/frames/frame_styles.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

using engine::LogLevel;
using engine::testing::LogCapture;

// Sprites that can be told apart: each its own texture.
class Pictures {
 public:
  // The renderer is kept as a member because every picture's texture is created through it.
  Pictures() : _renderer(engine::OffscreenRenderer::Create(8, 8)) {}
  engine::Sprite Make(const std::string& name) {
    // 2 x 2 pixels need exactly four colours. All pictures are plain white, so only the texture
    // and name tell them apart.
    auto texture = _renderer->CreateTexture(2, 2, std::vector<engine::Color32>(4, {255, 255, 255, 255}), name);
    return engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 2, {}, name);
  }

 private:
  std::unique_ptr<engine::OffscreenRenderer> _renderer;
};

// An in-memory package: tests fill or erase map entries, and a missing key is answered with an
// empty value and a reason. An empty reason means the piece was found.
class FakeLoadedAsset : public ILoadedAsset {
 public:
  LoadedText TryGetText(const std::string& key) const override {
    const auto it = texts.find(key);
    // The tests compare this wording letter for letter, as the remote read hands the package's
    // reason on unchanged.
    if (it == texts.end()) return {LocalizedString(), TextStyleType::None, "Missing text with key '" + key + "'"};
    return {Localization::Literal(it->second), TextStyleType::None, {}};
  }
  LoadedImage TryGetImage(const std::string& key) const override {
    const auto it = images.find(key);
    if (it == images.end()) return {{}, "Missing image with key '" + key + "'"};
    return {it->second, {}};
  }
  LoadedSpriteSheet TryGetSpriteSheet(const std::string& key) const override {
    const auto it = sheets.find(key);
    if (it == sheets.end()) return {{}, 0, 0, "Missing sprite sheet with key '" + key + "'"};
    // The two numbers follow from the frame list: three frames give 3 and 1.
    return {it->second, static_cast<int>(it->second.size()), 1, {}};
  }

  std::map<std::string, std::string> texts;
  std::map<std::string, engine::Sprite> images;
  std::map<std::string, std::vector<engine::Sprite>> sheets;
};

class CurrencyAssetSettingsTest : public ::testing::Test {
 protected:
  // Each call creates new textures, so pictures from two calls are not equal. A test that compares
  // pictures must keep the Fields it passed in, or read them back from the settings.
  CurrencyAssetSettings::Fields Fields() {
    CurrencyAssetSettings::Fields f;
    f._defaultSprite = pictures.Make("coin");
    f._specialSprite = pictures.Make("big coin");
    f._animatedSprites = {pictures.Make("frame 0"), pictures.Make("frame 1")};
    f._singularLocalizationKey = "currency.shell$1";
    f._pluralLocalizationKey = "currency.shell$n";
    // Three packs with distinct pictures and titles, so that clamping to the first or last entry
    // can be told from taking the middle one.
    f._packSprites = {{pictures.Make("pack 0"), "shop.currency_pack_0"},
                      {pictures.Make("pack 1"), "shop.currency_pack_1"},
                      {pictures.Make("pack 2"), "shop.currency_pack_2"}};
    return f;
  }

  // A package of the shell currency with every picture; names only when asked.
  FakeLoadedAsset Package(bool withNames) {
    // The keys are the prefix Currency1 plus a suffix for each piece: _Default, _Special and
    // _SpriteSheet for pictures, Singular and Plural for texts.
    FakeLoadedAsset asset;
    asset.images["Currency1_Default"] = pictures.Make("remote coin");
    asset.images["Currency1_Special"] = pictures.Make("remote big coin");
    // Three frames against the two in Fields(), so the lists differ in length as well as in
    // pictures.
    asset.sheets["Currency1_SpriteSheet"] = {pictures.Make("r0"), pictures.Make("r1"), pictures.Make("r2")};
    if (withNames) {
      asset.texts["Currency1Singular"] = "Pearl";
      asset.texts["Currency1Plural"] = "Pearls";
    }
    return asset;
  }

  // Each test gets its own fixture and so its own renderer, which lives until the test ends.
  Pictures pictures;
};

// Pins a difference that is easy to lose when the two classes are changed together: for an amount
// of 0 the settings give the singular, while the downloaded names give the plural.
TEST_F(CurrencyAssetSettingsTest, NamesFollowTheAmountDifferentlyFromDownloadedNames) {
  const CurrencyAssetSettings settings(Fields());
  const LocalizedString singular = Localization::Key("currency.shell$1");
  const LocalizedString plural = Localization::Key("currency.shell$n");
  // The loop variable is std::int64_t, which selects the overload by amount; the bool overload is
  // checked separately below.
  for (std::int64_t amount : {-5, 0, 1}) EXPECT_EQ(settings.GetLocalization(amount), singular) << amount;
  for (std::int64_t amount : {2, 1000}) EXPECT_EQ(settings.GetLocalization(amount), plural) << amount;
  EXPECT_EQ(settings.GetLocalization(true), plural);
  EXPECT_EQ(settings.GetLocalization(false), singular);

  const auto remote = RemoteCurrencySprites::TryCreateFromLoadedAsset(CurrencyType::EventIsland_Currency1,
                                                                      "Currency1", Package(true), true);
  ASSERT_NE(remote.sprites, nullptr) << remote.error;
  EXPECT_EQ(remote.sprites->GetLocalization(1), Localization::Literal("Pearl"));
  // Only 0 separates the two rules here: the settings above call it singular, since 0 is below 2.
  EXPECT_EQ(remote.sprites->GetLocalization(0), Localization::Literal("Pearls"));
  EXPECT_EQ(remote.sprites->GetLocalization(3), Localization::Literal("Pearls"));
}

// Covers an index before, inside and past the list of three, for pictures and titles alike, and
// then a currency without packs.
TEST_F(CurrencyAssetSettingsTest, PackEntriesAreClampedToTheList) {
  const CurrencyAssetSettings settings(Fields());
  const auto packs = settings.PackSprites();
  EXPECT_EQ(settings.GetPackSprite(-1), packs[0]._sprite.Get());
  EXPECT_EQ(settings.GetPackSprite(1), packs[1]._sprite.Get());
  // Index 7 is past the last valid index, 2, and so gives the third pack.
  EXPECT_EQ(settings.GetPackSprite(7), packs[2]._sprite.Get());
  EXPECT_EQ(settings.GetLocalizedPackTitle(7), Localization::Key("shop.currency_pack_2"));
  EXPECT_EQ(settings.GetLocalizedPackTitle(-3), Localization::Key("shop.currency_pack_0"));

  // The vector type is spelled out because a bare {} could also mean empty Fields. This
  // constructor sets only the flip-book, so the pack list stays empty.
  const CurrencyAssetSettings noPacks(std::vector<engine::Sprite>{});
  EXPECT_FALSE(noPacks.GetPackSprite(0));
}

TEST_F(CurrencyAssetSettingsTest, SpritesByKindAndAnUnknownKindIsReported) {
  const CurrencyAssetSettings settings(Fields());
  EXPECT_EQ(settings.GetSprite(CurrencySpriteType::Default), settings.DefaultSprite());
  EXPECT_EQ(settings.GetSprite(CurrencySpriteType::Special), settings.SpecialSprite());
  LogCapture log;
  // 5 is neither of the two kinds, but the enum has a fixed underlying type, so the cast is valid
  // and the value reaches the logging branch.
  EXPECT_FALSE(settings.GetSprite(static_cast<CurrencySpriteType>(5)));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown CurrencySpriteType: 5"));
}

// Each case takes one piece out of a full package and expects no sprites and the reason for just
// that piece. The read is all or nothing: a missing name fails it even when the pictures are
// there, provided names were asked for.
TEST_F(CurrencyAssetSettingsTest, ARemoteReadStopsAtTheFirstMissingPieceWithThePackagesReason) {
  struct Case {
    const char* missing;
    // Whether the read asks for names. The picture cases use both values, as a missing picture
    // fails the read either way; the name cases need true.
    bool withNames;
    const char* error;
  };
  const Case cases[] = {
      {"Currency1_Default", false, "Missing image with key 'Currency1_Default'"},
      {"Currency1_Special", true, "Missing image with key 'Currency1_Special'"},
      {"Currency1_SpriteSheet", false, "Missing sprite sheet with key 'Currency1_SpriteSheet'"},
      // All three pictures are there, but a name is not.
      {"Currency1Plural", true, "Missing text with key 'Currency1Plural'"},
      {"Currency1Singular", true, "Missing text with key 'Currency1Singular'"},
  };
  for (const Case& c : cases) {
    // A fresh, complete package for each case, so that what an earlier case erased does not carry
    // over.
    FakeLoadedAsset asset = Package(true);
    // The key is erased from all three maps without asking which kind it is; erasing an absent key
    // does nothing, so exactly one piece goes missing.
    asset.images.erase(c.missing);
    asset.sheets.erase(c.missing);
    asset.texts.erase(c.missing);
    const auto read =
        RemoteCurrencySprites::TryCreateFromLoadedAsset(CurrencyType::EventIsland_Currency1, "Currency1", asset, c.withNames);
    EXPECT_EQ(read.sprites, nullptr) << c.missing;
    EXPECT_EQ(read.error, c.error);
  }

  // Without names asked for, missing texts do not matter and no name is kept.
  const auto read = RemoteCurrencySprites::TryCreateFromLoadedAsset(CurrencyType::EventIsland_Currency1, "Currency1",
                                                                    Package(false), false);
  ASSERT_NE(read.sprites, nullptr);
  EXPECT_TRUE(read.error.empty());
  EXPECT_EQ(read.sprites->CurrencyType(), CurrencyType::EventIsland_Currency1);
  EXPECT_EQ(read.sprites->AnimatedSprites().size(), 3u);
  // An absent name is an empty optional rather than an empty text, which is how ApplyRemoteSprites
  // can tell that the localization key should show again.
  EXPECT_FALSE(read.sprites->NameSingular().has_value());
  EXPECT_FALSE(read.sprites->NamePlural().has_value());

  // The currency's own name is the prefix when none is given.
  FakeLoadedAsset named;
  // No prefix is passed to the read below, so these keys have to start with Gold, the name of the
  // currency type.
  named.images["Gold_Default"] = pictures.Make("g");
  named.images["Gold_Special"] = pictures.Make("G");
  named.sheets["Gold_SpriteSheet"] = {pictures.Make("g0")};
  EXPECT_NE(RemoteCurrencySprites::TryCreateFromLoadedAsset(CurrencyType::Gold, named, false).sprites, nullptr);
}

// Applies two packages in turn to the same settings: the first brings names, the second has none
// and must clear those of the first.
TEST_F(CurrencyAssetSettingsTest, RemoteSpritesReplacePicturesAndNamesAndAbsentNamesFallBackToTheKeys) {
  CurrencyAssetSettings settings(Fields());
  // Kept in a variable because the expectations compare with its pictures; a second Package(true)
  // would hold different textures.
  const FakeLoadedAsset named = Package(true);
  const auto remote =
      RemoteCurrencySprites::TryCreateFromLoadedAsset(CurrencyType::EventIsland_Currency1, "Currency1", named, true);
  ASSERT_NE(remote.sprites, nullptr);
  settings.ApplyRemoteSprites(*remote.sprites);
  EXPECT_EQ(settings.DefaultSprite(), named.images.at("Currency1_Default"));
  EXPECT_EQ(settings.GetSprite(CurrencySpriteType::Special), named.images.at("Currency1_Special"));
  // The package's three frames take the place of the two from Fields() instead of being added to
  // them.
  EXPECT_EQ(settings.AnimatedSprites(), named.sheets.at("Currency1_SpriteSheet"));
  // The amount needs its type here: a plain 1 is an int, which converts equally well to bool and
  // std::int64_t, so the call would be ambiguous.
  EXPECT_EQ(settings.GetLocalization(std::int64_t{1}), Localization::Literal("Pearl"));
  EXPECT_EQ(settings.PluralName(), Localization::Literal("Pearls"));

  const auto unnamed = RemoteCurrencySprites::TryCreateFromLoadedAsset(CurrencyType::EventIsland_Currency1,
                                                                       "Currency1", Package(false), false);
  // Had the overrides been left alone when a package has no names, Pearl and Pearls would still
  // show here.
  settings.ApplyRemoteSprites(*unnamed.sprites);
  EXPECT_EQ(settings.SingularName(), Localization::Key("currency.shell$1"));
  EXPECT_EQ(settings.PluralName(), Localization::Key("currency.shell$n"));
}

// Follows one collection from lookup through failed lookups to a downloaded look. The collection
// holds two currencies only, so that a real currency without an entry can be tested as well as an
// unknown name.
TEST_F(CurrencyAssetSettingsTest, TheCollectionLooksCurrenciesUpByKindNameAndChestAndTakesDownloadedLooks) {
  CurrencyAssetSettings::Fields chest;
  chest._defaultSprite = pictures.Make("chest");
  chest._gameContext = GameContext::Default;
  // Kept as a local because the expectations below compare with its pictures; the settings get a
  // copy of it.
  CurrencyAssetSettings::Fields shell = Fields();
  shell._gameContext = GameContext::EventIslandEvent;
  CurrencySpriteAssetCollection collection(
      {{CurrencyType::EventIsland_Currency1, std::make_shared<const CurrencyAssetSettings>(shell)},
       {CurrencyType::GoldTreasureChest, std::make_shared<const CurrencyAssetSettings>(chest)}});
  // The lookups below are static and name no collection, so this one has to be initialized before
  // they are made.
  collection.Initialize();

  // A chest is asked for by its own type, and Gold there leads to the GoldTreasureChest entry, not
  // to the Gold currency.
  EXPECT_EQ(CurrencySpriteAssetCollection::GetCurrencySprite(TreasureChestType::Gold, CurrencySpriteType::Default),
            chest._defaultSprite.Get());
  EXPECT_EQ(CurrencySpriteAssetCollection::GetCurrencySprite(Currency(CurrencyType::EventIsland_Currency1, 4),
                                                             CurrencySpriteType::Special),
            shell._specialSprite.Get());
  EXPECT_EQ(CurrencySpriteAssetCollection::GetGameContext(CurrencyType::EventIsland_Currency1),
            GameContext::EventIslandEvent);
  // The amount of the currency picks the form: 4 is not below 2, so the plural.
  EXPECT_EQ(CurrencySpriteAssetCollection::GetLocalization(Currency(CurrencyType::EventIsland_Currency1, 4)),
            Localization::Key("currency.shell$n"));
  // The name given as text finds the same entry as the enum value, and index 9 is clamped to the
  // last of the three packs.
  EXPECT_EQ(CurrencySpriteAssetCollection::GetCurrencyPackSprite("EventIsland_Currency1", 9),
            shell._packSprites.back()._sprite.Get());
  // Here the title is complete: the collection puts the plural name into the format that the
  // settings return bare.
  EXPECT_EQ(CurrencySpriteAssetCollection::GetCurrencyPackLocalization(CurrencyType::EventIsland_Currency1, 0),
            Localization::Format(Localization::Key("shop.currency_pack_0"), {Localization::Key("currency.shell$n")}));

  {
    // The capture lives in its own block, so it covers only the failing lookups.
    LogCapture log;
    EXPECT_EQ(CurrencySpriteAssetCollection::GetAsset("Pebbles"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No currency sprites available for currency: Pebbles"));
    // The name matches no currency type, so the warning speaks of 'Unknown' while the error above
    // keeps the name as it was asked for.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Couldn't find asset 'Unknown' in 'CurrencySpriteAssetCollection'"));
    // Gold is a real currency type but has no entry in this collection. The result is an empty
    // sprite and an error, not a crash.
    EXPECT_FALSE(CurrencySpriteAssetCollection::GetCurrencySprite(CurrencyType::Gold, CurrencySpriteType::Default));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No currency sprite available for CurrencyType: Gold"));
  }

  // Holds the settings from before the update, to show below that UpdateAsset leaves them alone
  // and that later lookups give another object.
  const auto before = CurrencySpriteAssetCollection::GetAsset(CurrencyType::EventIsland_Currency1);
  const FakeLoadedAsset package = Package(true);
  const auto remote =
      RemoteCurrencySprites::TryCreateFromLoadedAsset(CurrencyType::EventIsland_Currency1, "Currency1", package, true);
  CurrencySpriteAssetCollection::UpdateAsset(*remote.sprites);
  EXPECT_EQ(CurrencySpriteAssetCollection::GetCurrencySprite(CurrencyType::EventIsland_Currency1,
                                                             CurrencySpriteType::Default),
            package.images.at("Currency1_Default"));
  EXPECT_EQ(CurrencySpriteAssetCollection::GetLocalization(CurrencyType::EventIsland_Currency1, true),
            Localization::Literal("Pearls"));
  // What was read stays as it was for whoever still holds it; the rest of the look stays too.
  EXPECT_EQ(before->DefaultSprite(), shell._defaultSprite.Get());
  // A package carries no shop packs, so the three from the data must still be there after the
  // update.
  EXPECT_EQ(CurrencySpriteAssetCollection::GetAsset(CurrencyType::EventIsland_Currency1)->PackSprites().size(), 3u);
}

// Reads the look data that ships with the game, so a change to that data can fail this test. Style
// names from the file must arrive as the matching enum values.
TEST(ShippedCurrencyLooksTest, StylesAndPacksAreReadByName) {
  LogCapture log;
  auto collection = CurrencySpriteAssetCollection::Load();
  collection->Initialize();
  // Checked right after loading, before any lookup could add an error of its own.
  EXPECT_FALSE(log.Any(LogLevel::Error));
  const auto gold = CurrencySpriteAssetCollection::GetAsset(CurrencyType::Gold);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->FrameStyle(), FrameStyleType::Currency_Gold);
  EXPECT_EQ(gold->LargeCurrencyButtonSettings().ButtonStyle(), ButtonStyleType::RectangleLarge_Gold);
  EXPECT_EQ(gold->SmallCurrencyButtonSettings().ButtonStyle(), ButtonStyleType::RectangleSmall_Gold);
  // Only the sign is checked, so the shipped font size may change freely; the pack count below is
  // exact and has to be updated along with the data.
  EXPECT_GT(gold->SmallCurrencyButtonSettings().ButtonFontSize(), 0);
  EXPECT_EQ(gold->PackSprites().size(), 6u);
  EXPECT_EQ(gold->SingularLocalizationKey(), "currency.gold$1");
  EXPECT_EQ(CurrencySpriteAssetCollection::GetGameContext(CurrencyType::EventIsland_Currency1),
            GameContext::EventIslandEvent);
  // No style collection is registered here: the styles are none rather than a crash.
  EXPECT_EQ(gold->FrameSettings(), nullptr);
}

// Loads four entries that each break one rule and expects all of them to be left out, each with an
// error that names the entry or the bad value.
TEST(ShippedCurrencyLooksTest, AStyleOfNoKnownNameIsRefusedWithTheReason) {
  // Cash has an unknown frame style, Gold a negative font size, XP a frame rate of 0 and Token a
  // colour with five digits instead of six. The rest of each entry is acceptable, so the refusal
  // can only come from that one field.
  const nlohmann::json data = nlohmann::json::parse(R"({"entries": [
      {"key": "Cash", "value": {"animatedSprites": [], "frameStyle": "Currency_Pebbles"}},
      {"key": "Gold", "value": {"animatedSprites": [], "largeButton": {"style": "RectangleLarge_Gold", "fontSize": -3}}},
      {"key": "XP", "value": {"animatedSprites": [], "framesPerSecond": 0}},
      {"key": "Token", "value": {"animatedSprites": [], "wheelOfFortune": {"normal": "#12345", "highlight": "#ffffff"}}}]})");
  engine::testing::TempFolder temp;
  {
    // The inner block closes the stream, so the file is fully written before the collection reads
    // it.
    std::ofstream out(temp.path() / "looks.json");
    out << data.dump();
  }
  // The resource root is shared by the whole process, so it is remembered here and put back
  // straight after the load. Nothing between the two SetRoot calls may leave the test early, or
  // later tests would look for their data in the temporary folder.
  const std::filesystem::path shipped = engine::Resources::root();
  engine::Resources::SetRoot(temp.path());
  LogCapture log;
  auto collection = CurrencySpriteAssetCollection::Load("looks.json");
  engine::Resources::SetRoot(shipped);
  // Load still returns a collection when every entry is refused; it is just empty.
  EXPECT_TRUE(collection->Assets().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Currency_Pebbles' is no FrameStyleType"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 'Gold'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 'XP'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "entry 'Token'"));
}

}  // namespace
}  // namespace isle
