// Two players visit each other's towns through the game's own visiting model, over the real server.
#include <gtest/gtest.h>

#include "server/testing/social_players_fixture.h"
#include "src/backend/visiting/islands/testing/visiting_town.h"
#include "src/backend/visiting/islands/visiting_overworld.h"
#include "src/buildings/properties/road_properties.h"
#include "src/grid/island/grid_object_collection.h"
#include "src/grid/island/island_properties.h"
#include "src/grid/island/island_setup_loader.h"
#include "src/grid/islands_manager/base_islands_manager.h"
#include "src/grid/islands_manager/island_collection.h"
#include "src/grid/testing/setup_builder.h"
#include "src/grid/testing/shipped_catalogue.h"
#include "src/grid/testing/view_test_island.h"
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
  // This one number fills three places: with 30, the state gets Population 30 and Housing 34, and
  // the house holds 30 people. A test can then check the island's total and its tile separately.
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
    // This index and the grid's key below name the same cell, (2,3). They are written separately,
    // so change them together.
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
    // Each turn puts the dictionary so far under x in a new one, so the result is 60 levels around
    // an empty dictionary.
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

// The visitor's own islands: one, open, with whatever the test puts on it.
class OwnIslands final : public BaseIslandsManager {
 public:
  // The body runs after both members are built. Opening the island there gives the manager a
  // current island from the start, which the overworld test expects to find again after the visit.
  explicit OwnIslands(IslandSetup setup)
      : _island(StorageDictionary(), std::move(setup)), _collection(std::vector<isle::testing::ViewTestIsland*>{&_island}) {
    BaseIslandsManager::OpenIsland(_island);
  }
  const IIslandCollection& IslandCollection() const override { return _collection; }
  IslandId LastOpenedIsland() const override { return _island.IslandId(); }
  bool IsUnlockable(IslandId) const override { return false; }
  isle::testing::ViewTestIsland& Island() { return _island; }

 protected:
  // Opening and closing need no work here: the one island is built with the manager and lives as
  // long as it does.
  void OnIslandOpened(BaseIsland&) override {}
  void OnIslandClosed(BaseIsland&) override {}

 private:
  // Keep this above _collection: members are initialised in order of declaration, and the
  // collection is given the island's address.
  isle::testing::ViewTestIsland _island;
  isle::IslandCollection<isle::testing::ViewTestIsland> _collection;
};

// Each started player gets a visiting stack of their own, from profile cache to VisitingManager,
// while the time is shared. A test calls Start for a player, then Push to upload a town, then
// Visit from a game to a player who has signed up.
class VisitingSessionTest : public testing::SocialPlayersTest {
 protected:
  // Built from top to bottom: connector is made from profiles, and visiting from connector and
  // popups. Destruction runs the other way, so no part outlives what it was built from.
  struct Game {
    std::unique_ptr<GameProfileCache> profiles;
    std::unique_ptr<VardelVisitingManager> connector;
    PopupManager popups;
    std::unique_ptr<VisitingManager> visiting;
    // Raised by the handlers added in Start; Visit compares them with earlier values to notice an
    // answer.
    int changes = 0;
    int cancels = 0;
  };

  // Builds the game in its map entry and returns a reference to it. The handlers hold that
  // reference too. A std::map leaves its entries in place when others are added, so ana stays
  // valid after Ben is started; a container that moves its elements would break both.
  Game& Start(const std::string& name) {
    Player& player = SignUp(name);
    Game& game = games[name];
    game.profiles = std::make_unique<GameProfileCache>(StorageDictionary(), trustedNow);
    // The last function reads trustedNow when it is called, so moving the time reaches players who
    // have already started.
    game.connector = std::make_unique<VardelVisitingManager>(
        player.backend->VisitingAPI(), *game.profiles, [] { return true; }, [this] { return trustedNow; });
    game.visiting = std::make_unique<VisitingManager>(StorageDictionary(), *game.connector, game.popups,
                                                      VisitingGameDependencies{});
    game.visiting->VisitingPlayerChangedEvent.Add([&game] { ++game.changes; });
    game.visiting->LoadVisitingDataCancelledEvent.Add([&game] { ++game.cancels; });
    return game;
  }
  bool Visit(Game& game, const std::string& ownerName) {
    // Both counts are taken before the call, because StartVisiting can answer before it returns
    // when the town was downloaded earlier. They are compared with old values, not with zero, as
    // one game makes several visits.
    const int changes = game.changes;
    const int cancels = game.cancels;
    game.visiting->StartVisiting(players[ownerName].userId);
    WaitFor([&] { return game.changes != changes || game.cancels != cancels; });
    const VisitingPlayer* visited = game.visiting->TryGetVisitingPlayer();
    // The id is checked as well, so that an earlier visit still in progress to someone else does
    // not pass for this one.
    return game.cancels == cancels && visited != nullptr && visited->UserId() == players[ownerName].userId;
  }
  // Uploads a town and waits until the upload is over. The checks cover that it started and ended,
  // not that the server accepted the town. Each call moves the shared time by a second for all
  // players.
  void Push(Game& game, const IVisitingConvertable& islands, std::int32_t level) {
    trustedNow = trustedNow.AddSeconds(1);  // the cool-down ends at the instant the game started
    ASSERT_TRUE(game.connector->AllowedToPush());
    game.connector->TryPushIslandVisitingData(islands, level, "save-guid");
    // Without this check, an upload that was held back would pass the wait below at once.
    ASSERT_TRUE(game.connector->IsPushing());
    ASSERT_TRUE(WaitFor([&] { return !game.connector->IsPushing(); }));
  }

  engine::DateTime trustedNow = engine::DateTime::FromUnixTimeSeconds(1'700'000'000);
  std::map<std::string, Game> games;
};

// The two towns differ in population (30 and 8) and level (14 and 3), so mixing them up would
// show.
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
  // This total comes from the island's state, while the people checked below come from its one
  // house; both were filled from the same 30.
  EXPECT_EQ(visited->VisitingGame().Stats().Population, 30);
  ASSERT_EQ(visited->VisitingGame().Islands().size(), 1u);
  EXPECT_EQ(visited->VisitingGame().Islands()[0].Tiles.at(0).People, 30);

  // A like counts once: the second is refused here without a request.
  VisitingLikesManager& likes = ben.visiting->VisitingLikesManager();
  int likeAnswers = 0;
  // Counts raised events, not accepted likes: the refused second like raises it too.
  likes.LikesChangedEvent.Add([&](const std::string&) { ++likeAnswers; });
  likes.TryAddLike(visited->UserId());
  ASSERT_TRUE(WaitFor([&] { return likeAnswers == 1; }));
  EXPECT_TRUE(likes.HasLikedUser(visited->UserId()));
  // Read through the pointer taken before the like, so the amount changes on the player being
  // visited, without a new visit.
  EXPECT_EQ(visited->GameProfileData().VisitingLikeAmount, 1);
  likes.TryAddLike(visited->UserId());
  // No wait is needed, as the event is raised before TryAddLike returns. The amount staying at 1
  // shows that the second like was not counted.
  EXPECT_EQ(likeAnswers, 2);
  EXPECT_EQ(visited->GameProfileData().VisitingLikeAmount, 1);
  // The liked set is saved with the game.
  StorageDictionary saved = ben.visiting->Serialize();
  // A new manager that has visited nobody, so its answer can come only from the saved dictionary.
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

// Counted from a start at T, the first Push uploads 5 at T+1 and the try in the same second is
// held back. The clock then goes to T+602, which is 601 s after the upload, and Push adds one more
// second before it sends 6.
TEST_F(VisitingSessionTest, UploadsWaitForTheirCoolDown) {
  Game& ana = Start("Ana");
  Game& ben = Start("Ben");
  FakeIslands town;
  town.population = 5;
  Push(ana, town, 1);
  // Changed before the try that is held back, so an upload slipping through would show as 6 in
  // Ben's visit.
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

// Ana's cancels count the failed visits: 1 after Ben's town, 2 after the failure that ends her
// visit to her own town, 3 after Cem's.
TEST_F(VisitingSessionTest, AHostileTownIsRefusedAndTheVisitorPlaysOn) {
  Game& ana = Start("Ana");
  Game& ben = Start("Ben");
  FakeIslands anasTown;
  anasTown.population = 30;
  Push(ana, anasTown, 14);
  // Push passes whether or not the server accepts this town; what the test checks is the outcome
  // Ana sees.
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
  // The event comes for a refused like as well, so it can be waited for; HasLikedUser then tells
  // how the request ended.
  ana.visiting->VisitingLikesManager().LikesChangedEvent.Add([&](const std::string&) { ++likeAnswers; });
  ana.visiting->VisitingLikesManager().TryAddLike(players["Cem"].userId);
  ASSERT_TRUE(WaitFor([&] { return likeAnswers == 1; }));
  EXPECT_FALSE(ana.visiting->VisitingLikesManager().HasLikedUser(players["Cem"].userId));
}

TEST_F(VisitingSessionTest, TheOverworldShowsTheVisitedTownReadOnlyAndGoesBackHomeWhenTheVisitEnds) {
  Game& ana = Start("Ana");
  Game& ben = Start("Ben");
  const isle::testing::ShippedCatalogue catalogue;
  const IslandPropertiesList islandProperties(*catalogue.loaded.root);
  const std::shared_ptr<const IslandSetup> setupA = IslandSetupLoader::LoadIslandSetup(IslandId::IslandA);
  ASSERT_NE(setupA, nullptr);

  // Ana's town: a house, a shop and a road where IslandA's land takes them, and two opened blocks.
  const GridTileProperties& house = catalogue.FirstOfType("residential");
  const GridTileProperties& shop = catalogue.FirstOfType("commercial");
  const IGridTileProperties& road = catalogue.list.RoadProperties();
  // Answers whether the land takes a kind at a cell. Nothing is ever put on it, so it cannot keep
  // the three buildings apart; the taken list does that.
  isle::testing::ViewTestIsland probe(StorageDictionary(), *setupA);
  // Two of IslandA's own blocks are open; everything stands on them.
  std::vector<IntPair> opened;
  for (const IslandSetupExpansion& expansion : setupA->Expansions) {
    if (opened.size() < 2 && expansion.Index.x >= 0 && expansion.Index.y >= 0) opened.push_back(expansion.Index);
  }
  ASSERT_EQ(opened.size(), 2u);
  auto onOpenedBlock = [&](const GridIndex& index) {
    for (const IntPair& block : opened) {
      // A block is 8 cells wide and deep: cell (17, 5) gives 17 / 8 = 2 and 5 / 8 = 0, so it lies
      // on block (2, 0).
      if (index.u / 8 == block.x && index.v / 8 == block.y) return true;
    }
    return false;
  };
  std::vector<GridArea> taken;
  // Finds the first free spot, going row by row from (0, 0). An area is free when the land takes
  // the kind, its cells all lie on opened blocks, and none of them is in an area given out before.
  // The result depends on the order of calls: the shop goes around the house, and the road around
  // both.
  auto place = [&](const IGridTileProperties& kind) {
    for (std::int32_t v = 0; v < setupA->Size.y; ++v) {
      for (std::int32_t u = 0; u < setupA->Size.x; ++u) {
        const GridArea area({u, v}, kind.Size());
        bool free = probe.IsometricGrid().CanPlaceGridObject(area, kind.SurfaceType(), true, nullptr);
        for (const GridIndex& index : area.Indices()) free = free && onOpenedBlock(index);
        for (const GridArea& other : taken) {
          for (const GridIndex& index : area.Indices()) free = free && !other.IsWithinBounds(index);
        }
        if (free) {
          // Must be noted before returning, or the next kind could be given the same cells.
          taken.push_back(area);
          return GridIndex(u, v);
        }
      }
    }
    ADD_FAILURE() << "IslandA has no room for " << kind.BaseKey();
    // The failure is already recorded; an index is still returned so that the lambda has a result
    // here too.
    return GridIndex(0, 0);
  };
  const GridIndex houseAt = place(house);
  const GridIndex shopAt = place(shop);
  const GridIndex roadAt = place(road);
  StorageDictionary residents;
  residents.Set("people", 6);
  isle::testing::FakeTown anasTown;
  anasTown.islands.push_back(isle::testing::TownIsland{
      .id = "IslandA",
      .population = 6,
      .tiles = {{.u = houseAt.u, .v = houseAt.v, .prefab = house.BaseKey(), .values = residents},
                {.u = shopAt.u, .v = shopAt.v, .prefab = shop.BaseKey(), .values = {}},
                {.u = roadAt.u, .v = roadAt.v, .prefab = road.BaseKey(), .values = {}}},
      .blocks = {{.x = opened[0].x, .y = opened[0].y, .unlocked = true},
                 {.x = opened[1].x, .y = opened[1].y, .unlocked = true}}});
  Push(ana, anasTown, 9);

  // Ben's game: his own island on screen, and the overworld following his visits.
  OwnIslands own(isle::testing::UniformSetup(16, 16, 'G', IslandId::IslandA));
  const isle::testing::FakeTileProperties ownKind("OwnHouse", {2, 2});
  isle::testing::FakeGridObject ownHouse(ownKind, {1, 1}, "own-house");
  own.Island().IsometricGrid().AddGridObject(ownHouse);
  VisitingOverworld visits(*ben.visiting, VisitingTownServices{.BuildingPropertiesList = catalogue.list,
                                                               .IslandPropertiesList = islandProperties,
                                                               .IslandSetups = IslandSetupLoader::LoadAllRegularIslandSetups(),
                                                               .BuildingDependencies = {.PopupManager = &ben.popups}});
  OverworldManager overworld(&visits, own);
  // Collects the islands the overworld announces, in order, so a test can look at the latest one
  // or at the whole list.
  std::vector<BaseIsland*> shown;
  overworld.IslandChangedEvent.Add([&](BaseIsland* island) { shown.push_back(island); });

  ASSERT_TRUE(Visit(ben, "Ana"));
  ASSERT_TRUE(overworld.IsVisiting());
  ASSERT_NE(visits.Town(), nullptr);
  // While the visit lasts, the overworld hands out the visited town's manager, so code that asks
  // it for the current one works on Ana's islands.
  EXPECT_EQ(&overworld.CurrentIslandsManager(), &visits.Town()->IslandsManager());
  ASSERT_NE(overworld.CurrentWorldMap(), nullptr);
  EXPECT_TRUE(overworld.CurrentWorldMap()->IsVisible());
  EXPECT_TRUE(overworld.CurrentIslandsManager().IsUnlocked(IslandId::IslandA));
  EXPECT_FALSE(overworld.CurrentIslandsManager().IsUnlocked(IslandId::IslandB));

  // Picking the island on the visited map shows it, rebuilt from Ana's town, and nothing in it moves.
  overworld.CurrentIslandsManager().OpenIsland(IslandId::IslandA);
  ASSERT_FALSE(shown.empty());
  BaseIsland* visited = shown.back();
  ASSERT_NE(visited, nullptr);
  EXPECT_EQ(visited->GameContext(), GameContext::Visiting);
  // The cast checks the kind of building as well as its presence: null would mean an empty cell or
  // another type.
  auto* anasHouse = dynamic_cast<VisitingResidentialBuilding*>(visited->IsometricGrid().GetGridObject(houseAt));
  ASSERT_NE(anasHouse, nullptr);
  EXPECT_EQ(anasHouse->People(), 6);
  EXPECT_NE(dynamic_cast<VisitingCommercialBuilding*>(visited->IsometricGrid().GetGridObject(shopAt)), nullptr);
  EXPECT_NE(visited->IsometricGrid().GetGridObject(roadAt), nullptr);
  // The block test turned round: block (2, 0) gives cell (17, 1), one step in from its corner.
  EXPECT_TRUE(visited->IsIndexUnlocked({opened[1].x * 8 + 1, opened[1].y * 8 + 1}));
  // Moving a building and saving the island are both refused with an exception while visiting.
  EXPECT_THROW(anasHouse->MoveTo(ownHouse.Area().Index()), std::logic_error);
  EXPECT_THROW(visited->Serialize(), std::logic_error);

  // A like counts once.
  VisitingLikesManager& likes = ben.visiting->VisitingLikesManager();
  const std::string anasId = players["Ana"].userId;
  likes.TryAddLike(anasId);
  ASSERT_TRUE(WaitFor([&] { return likes.HasLikedUser(anasId); }));
  likes.TryAddLike(anasId);
  ASSERT_TRUE(WaitFor([&] { return ben.visiting->TryGetVisitingPlayer()->GameProfileData().VisitingLikeAmount == 1; }));

  // Leaving goes back to Ben's own island, which the visit did not touch.
  shown.clear();
  // No wait is needed: the overworld is home by the time StopVisiting returns. The list was
  // emptied just before, so it must hold exactly what leaving announced, Ben's island once.
  ben.visiting->StopVisiting();
  EXPECT_FALSE(overworld.IsVisiting());
  EXPECT_EQ(&overworld.CurrentIslandsManager(), &own);
  EXPECT_EQ(shown, (std::vector<BaseIsland*>{&own.Island()}));
  EXPECT_EQ(own.Island().IsometricGrid().GetGridObject(1, 1), &ownHouse);
  EXPECT_EQ(own.Island().GridObjectCollection().GridObjects().size(), 1u);

  // A hostile town is refused and Ben stays at home.
  Game& cem = Start("Cem");
  // Here the visitor is at home when the town is refused, so his own island has to remain the
  // current one.
  Push(cem, DeepIslands(), 2);
  EXPECT_FALSE(Visit(ben, "Cem"));
  EXPECT_FALSE(overworld.IsVisiting());
  EXPECT_EQ(overworld.CurrentIslandsManager().CurrentIsland(), &own.Island());
  // The grid holds the address of ownHouse, a local declared after own and so destroyed before it.
  // It has to be taken off the grid while both still exist.
  own.Island().IsometricGrid().RemoveGridObject(ownHouse);
}

}  // namespace
}  // namespace isle::server
