// Two players visit each other's towns through the game's own visiting model, over the real server.
#include <gtest/gtest.h>

#include "server/testing/social_players_fixture.h"
#include "src/backend/vardel_server/game_profile_cache.h"
#include "src/backend/visiting/vardel_visiting_manager.h"
#include "src/backend/visiting/visiting_manager.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/storage/tagged_value/tagged_value_text.h"

namespace isle::server {
namespace {

// The islands manager's visiting form: one island with its state and one house per resident count.
struct FakeIslands : IVisitingConvertable {
  std::int32_t population = 0;
  VisitingStorageDictionary CreateVisitingStorage() const override {
    VisitingStorageDictionary islands;
    StorageDictionary island;
    StorageDictionary state;
    state.Set("Population", population);
    state.Set("Housing", population + 4);
    island.Set("IslandState", state);
    StorageDictionary grid;
    StorageDictionary tile;
    StorageDictionary index;
    index.Set("U", 2);
    index.Set("V", 3);
    tile.Set("Index", index);
    tile.Set("PrefabName", std::string("House_1"));
    StorageDictionary house;
    house.Set("people", population);
    tile.Set("GridTile", house);
    grid.Set("(2,3)", tile);
    island.Set("IsometricGrid", grid);
    islands.Set("IslandA", island);
    return islands;
  }
};

// A hostile town: its one island nests far deeper than any real one.
struct DeepIslands : IVisitingConvertable {
  VisitingStorageDictionary CreateVisitingStorage() const override {
    StorageDictionary nested;
    for (int i = 0; i < 60; ++i) {
      StorageDictionary outer;
      outer.Set("x", nested);
      nested = outer;
    }
    VisitingStorageDictionary islands;
    islands.Set("IslandA", nested);
    return islands;
  }
};

class VisitingSessionTest : public testing::SocialPlayersTest {
 protected:
  struct Game {
    std::unique_ptr<GameProfileCache> profiles;
    std::unique_ptr<VardelVisitingManager> connector;
    PopupManager popups;
    std::unique_ptr<VisitingManager> visiting;
    int changes = 0;
    int cancels = 0;
  };

  Game& Start(const std::string& name) {
    Player& player = SignUp(name);
    Game& game = games[name];
    game.profiles = std::make_unique<GameProfileCache>(StorageDictionary(), trustedNow);
    game.connector = std::make_unique<VardelVisitingManager>(
        player.backend->VisitingAPI(), *game.profiles, [] { return true; }, [this] { return trustedNow; });
    game.visiting = std::make_unique<VisitingManager>(StorageDictionary(), *game.connector, game.popups,
                                                      VisitingGameDependencies{});
    game.visiting->VisitingPlayerChangedEvent.Add([&game] { ++game.changes; });
    game.visiting->LoadVisitingDataCancelledEvent.Add([&game] { ++game.cancels; });
    return game;
  }
  bool Visit(Game& game, const std::string& ownerName) {
    const int changes = game.changes;
    const int cancels = game.cancels;
    game.visiting->StartVisiting(players[ownerName].userId);
    WaitFor([&] { return game.changes != changes || game.cancels != cancels; });
    const VisitingPlayer* visited = game.visiting->TryGetVisitingPlayer();
    return game.cancels == cancels && visited != nullptr && visited->UserId() == players[ownerName].userId;
  }
  void Push(Game& game, const IVisitingConvertable& islands, std::int32_t level) {
    trustedNow = trustedNow.AddSeconds(1);  // the cool-down ends at the instant the game started
    ASSERT_TRUE(game.connector->AllowedToPush());
    game.connector->TryPushIslandVisitingData(islands, level, "save-guid");
    ASSERT_TRUE(game.connector->IsPushing());
    ASSERT_TRUE(WaitFor([&] { return !game.connector->IsPushing(); }));
  }

  engine::DateTime trustedNow = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  std::map<std::string, Game> games;
};

TEST_F(VisitingSessionTest, TwoPlayersVisitEachOthersTownsAndLikeThemOnce) {
  Game& ana = Start("Ana");
  Game& ben = Start("Ben");
  FakeIslands anasTown;
  anasTown.population = 30;
  FakeIslands bensTown;
  bensTown.population = 8;
  Push(ana, anasTown, 14);
  Push(ben, bensTown, 3);

  ASSERT_TRUE(Visit(ben, "Ana"));
  const VisitingPlayer* visited = ben.visiting->TryGetVisitingPlayer();
  ASSERT_NE(visited, nullptr);
  EXPECT_EQ(visited->UserId(), players["Ana"].userId);
  EXPECT_EQ(visited->GameProfileData().PlayerLevel, 14);
  EXPECT_EQ(visited->VisitingGame().Stats().Population, 30);
  ASSERT_EQ(visited->VisitingGame().Islands().size(), 1u);
  EXPECT_EQ(visited->VisitingGame().Islands()[0].Tiles.at(0).People, 30);

  // A like counts once: the second is refused here without a request.
  VisitingLikesManager& likes = ben.visiting->VisitingLikesManager();
  int likeAnswers = 0;
  likes.LikesChangedEvent.Add([&](const std::string&) { ++likeAnswers; });
  likes.TryAddLike(visited->UserId());
  ASSERT_TRUE(WaitFor([&] { return likeAnswers == 1; }));
  EXPECT_TRUE(likes.HasLikedUser(visited->UserId()));
  EXPECT_EQ(visited->GameProfileData().VisitingLikeAmount, 1);
  likes.TryAddLike(visited->UserId());
  EXPECT_EQ(likeAnswers, 2);
  EXPECT_EQ(visited->GameProfileData().VisitingLikeAmount, 1);
  // The liked set is saved with the game.
  StorageDictionary saved = ben.visiting->Serialize();
  VisitingManager reloaded(saved, *ben.connector, ben.popups, VisitingGameDependencies{});
  EXPECT_TRUE(reloaded.VisitingLikesManager().HasLikedUser(players["Ana"].userId));

  ASSERT_TRUE(Visit(ana, "Ben"));
  EXPECT_EQ(ana.visiting->TryGetVisitingPlayer()->VisitingGame().Stats().Population, 8);
  ana.visiting->StopVisiting();
  EXPECT_FALSE(ana.visiting->IsVisiting());

  // A second visit within the reuse time answers at once from what was downloaded.
  const int changes = ben.changes;
  ben.visiting->StartVisiting(players["Ana"].userId);
  EXPECT_EQ(ben.changes, changes + 1);
}

TEST_F(VisitingSessionTest, UploadsWaitForTheirCoolDown) {
  Game& ana = Start("Ana");
  Game& ben = Start("Ben");
  FakeIslands town;
  town.population = 5;
  Push(ana, town, 1);
  town.population = 6;
  ana.connector->TryPushIslandVisitingData(town, 1, "save-guid");  // within 600 s: nothing is sent
  EXPECT_FALSE(ana.connector->AllowedToPush());
  ASSERT_TRUE(Visit(ben, "Ana"));
  EXPECT_EQ(ben.visiting->TryGetVisitingPlayer()->VisitingGame().Stats().Population, 5);

  trustedNow = trustedNow.AddSeconds(VardelVisitingManager::PushInterval + 1);
  ASSERT_TRUE(ana.connector->AllowedToPush());
  Push(ana, town, 1);
  ASSERT_TRUE(Visit(ben, "Ana"));  // the downloaded copy is older than its reuse time too
  EXPECT_EQ(ben.visiting->TryGetVisitingPlayer()->VisitingGame().Stats().Population, 6);
}

TEST_F(VisitingSessionTest, AHostileTownIsRefusedAndTheVisitorPlaysOn) {
  Game& ana = Start("Ana");
  Game& ben = Start("Ben");
  FakeIslands anasTown;
  anasTown.population = 30;
  Push(ana, anasTown, 14);
  Push(ben, DeepIslands(), 3);

  EXPECT_FALSE(Visit(ana, "Ben"));
  EXPECT_EQ(ana.cancels, 1);
  EXPECT_FALSE(ana.visiting->IsVisiting());
  EXPECT_TRUE(ana.popups.IsPopupRequested<GenericPopupRequest>());

  // A visit in progress ends when the next one fails; the visitor's own upload still works.
  ASSERT_TRUE(Visit(ana, "Ana"));
  EXPECT_FALSE(Visit(ana, "Ben"));
  EXPECT_FALSE(ana.visiting->IsVisiting());
  // No town at all fails the same way.
  SignUp("Cem");
  EXPECT_FALSE(Visit(ana, "Cem"));
  EXPECT_EQ(ana.cancels, 3);
  // A like the backend refuses leaves no trace, so the player may try again.
  int likeAnswers = 0;
  ana.visiting->VisitingLikesManager().LikesChangedEvent.Add([&](const std::string&) { ++likeAnswers; });
  ana.visiting->VisitingLikesManager().TryAddLike(players["Cem"].userId);
  ASSERT_TRUE(WaitFor([&] { return likeAnswers == 1; }));
  EXPECT_FALSE(ana.visiting->VisitingLikesManager().HasLikedUser(players["Cem"].userId));
}

}  // namespace
}  // namespace isle::server
