/*
 * Lends packages to a view and reads the results back from the shared currency and character
 * collections. The fixture sets up a renderer, the two collections and a game object that carries
 * the view, and takes them down in an order that lets the view go first. One test follows a loan
 * from the shipped look to the lent one and back, the other lends pictures that the package does
 * not have. Expected pictures are loaded by name straight from the sprite library.
 */
#include "src/liveops/views/gameplay_event_art_view.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_library.h"
#include "src/citylife/asset_collections/views/character_sprite_asset_collection.h"
#include "src/citylife/asset_collections/views/currency_sprite_asset_collection.h"
#include "src/liveops/events/gameplay_event/data_content_asset_source.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"
#include "src/liveops/testing/live_ops_world.h"
#include "src/services/localization/localization.h"

namespace isle {
namespace {

class GameplayEventArtViewTest : public ::testing::Test, protected testing::LiveOpsWorld {
 protected:
  GameplayEventArtViewTest() {
    // Comes first, so that the library has its renderer before the collections are set up and
    // pictures are loaded.
    engine::SpriteLibrary::SetRenderer(renderer.get());
    currencies = CurrencySpriteAssetCollection::Load();
    currencies->Initialize();
    characters = CharacterSpriteAssetCollection::Create();
    characters->Initialize();
    object = engine::GameObject::Create("Game");
    view = object->AddComponent<GameplayEventArtView>();
  }
  // The view goes while the collections still stand, because its OnDestroy deinitialises it and
  // may write shipped looks back to them. The art is a member and outlives this body, so the view
  // can still unsubscribe from it. The renderer is taken from the library before the member that
  // owns it is destroyed.
  ~GameplayEventArtViewTest() override {
    engine::Destroy(object);
    Play(1, 1);
    characters.reset();
    currencies.reset();
    engine::SpriteLibrary::SetRenderer(nullptr);
  }

  // Reads through the shared collection, so it sees whatever look is in force at the moment of the
  // call.
  static engine::Sprite Icon(CurrencyType type) {
    return CurrencySpriteAssetCollection::GetCurrencySprite(type, CurrencySpriteType::Default);
  }
  static engine::Sprite Picture(const std::string& key) { return engine::SpriteLibrary::Load(key); }

  // A package that dresses the island's cash in the crane's pictures, and its character as the
  // town's advisor; the sheet's frames follow its first.
  static std::shared_ptr<const IContentAsset> Package() {
    // The first map holds texts, the second pictures. The "Cash" before each underscore, and
    // before Singular and Plural, is the prefix the loan names. The sheet entry names frame 0
    // alone, and the view looks for the rest.
    return std::make_shared<DataContentAsset>(
        std::map<std::string, std::string>{{"CashSingular", "currency.crane$1"}, {"CashPlural", "currency.crane$n"}},
        std::map<std::string, std::string>{{"Cash_Default", "currencies/LeaderboardEventIsland_Crane_default"},
                                           {"Cash_Special", "currencies/LeaderboardEventIsland_Crane_special"},
                                           {"Cash_SpriteSheet", "currencies/LeaderboardEventIsland_Crane_frames_0"},
                                           {"TutorialCharacter", "characters/Rudo"}});
  }

  // Declared first among the members and so destroyed last, after the collections and the art.
  std::unique_ptr<engine::OffscreenRenderer> renderer = engine::OffscreenRenderer::Create(64, 64);
  std::unique_ptr<CurrencySpriteAssetCollection> currencies;
  std::unique_ptr<CharacterSpriteAssetCollection> characters;
  // A plain pointer: the object is ended through engine::Destroy in the destructor, and the view
  // goes with it.
  engine::GameObject* object = nullptr;
  GameplayEventArtView* view = nullptr;
  GameplayEventArt art;
};

// What an event lends shows from the moment it is lent, also when the view came later, and the
// shipped looks come back when the view lets go.
TEST_F(GameplayEventArtViewTest, LentArtShowsWhileTheViewHoldsItAndTheShippedLookComesBack) {
  // Taken before anything is lent, as the look to compare with at the end. The two asserts that
  // follow make sure the start really is the shipped look, so a leftover from elsewhere cannot
  // pass for it.
  const engine::Sprite shippedCash = Icon(CurrencyType::LeaderboardEventIsland_Cash);
  const engine::Sprite shippedCharacter = CharacterSpriteAssetCollection::GetSprite(CharacterType::LeaderboardEventIslandEvent);
  ASSERT_EQ(shippedCash, Picture("currencies/LeaderboardEventIsland_Cash_default"));
  ASSERT_EQ(shippedCharacter, Picture("characters/LeaderboardEventIslandEvent"));

  // Lent before Initialize, so this loan can reach the collection just through the Apply that
  // Initialize runs itself.
  art.UpdateCurrencySprites({.Type = CurrencyType::LeaderboardEventIsland_Cash,
                             .Prefix = "Cash",
                             .WithNames = true,
                             .Content = Package()});
  view->Initialize(art);
  EXPECT_EQ(Icon(CurrencyType::LeaderboardEventIsland_Cash), Picture("currencies/LeaderboardEventIsland_Crane_default"));
  const auto settings = CurrencySpriteAssetCollection::GetAsset(CurrencyType::LeaderboardEventIsland_Cash);
  ASSERT_NE(settings, nullptr);
  // The package names one frame; the other seven, 1 to 7, are found by counting up from it.
  EXPECT_EQ(settings->AnimatedSprites().size(), 8u) << "every frame of the sheet";
  // With true the name comes from the package's "CashPlural" entry, which shows that WithNames
  // carries the texts over as well as the pictures.
  EXPECT_EQ(CurrencySpriteAssetCollection::GetLocalization(CurrencyType::LeaderboardEventIsland_Cash, true),
            Localization::Key("currency.crane$n"));

  // Lent while the view is already listening, so this one arrives through the art's change event.
  art.UpdateCharacterSprite({.Type = CharacterType::LeaderboardEventIslandEvent,
                             .ImageKey = "TutorialCharacter",
                             .Content = Package()});
  EXPECT_EQ(CharacterSpriteAssetCollection::GetSprite(CharacterType::LeaderboardEventIslandEvent), Picture("characters/Rudo"));

  view->Deinitialize();
  EXPECT_EQ(Icon(CurrencyType::LeaderboardEventIsland_Cash), shippedCash);
  EXPECT_EQ(CharacterSpriteAssetCollection::GetSprite(CharacterType::LeaderboardEventIslandEvent), shippedCharacter);
}

// A package without a lent picture leaves the shipped look as it is.
TEST_F(GameplayEventArtViewTest, APictureThePackageLacksKeepsTheShippedLook) {
  // The baseline is read before the view starts, and the art is still empty when Initialize runs,
  // so both loans below arrive as changes.
  const engine::Sprite shippedCrane = Icon(CurrencyType::LeaderboardEventIsland_Crane);
  view->Initialize(art);
  // The package's keys start with "Cash", so nothing in it matches the prefix "Crane" and the
  // currency is skipped with a warning.
  art.UpdateCurrencySprites({.Type = CurrencyType::LeaderboardEventIsland_Crane,
                             .Prefix = "Crane",
                             .WithNames = true,
                             .Content = Package()});
  art.UpdateCharacterSprite(
      {.Type = CharacterType::EventIslandEvent, .ImageKey = "NoSuchPicture", .Content = Package()});
  // Checked while the view is still initialised, so the shipped looks are here because they were
  // never replaced, not because they were put back.
  EXPECT_EQ(Icon(CurrencyType::LeaderboardEventIsland_Crane), shippedCrane);
  EXPECT_EQ(CharacterSpriteAssetCollection::GetSprite(CharacterType::EventIslandEvent),
            Picture("characters/EventIslandEvent"));
}

}  // namespace
}  // namespace isle
