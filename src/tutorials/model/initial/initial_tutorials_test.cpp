/*
 * Plays the first session against a real game model, with a tutorial manager that belongs to the
 * test. The fixture starts a new game, points the tutorials' dependencies at its managers, and
 * lets a test prepare the town or the save before Start creates the manager. Time passes only when
 * a test plays the trusted clock, and purchases go straight to the island through BuyFirstFree.
 * One test walks from the welcome to the finished road; the others cover skipping by level, a busy
 * crane and the crane gift.
 */
#include "src/tutorials/model/initial/initial_tutorials.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "src/builder/building_builder/building_builder.h"
#include "src/buildings/building_manager/buildings_manager.h"
#include "src/buildings/cranes/crane_manager.h"
#include "src/buildings/cranes/crane_popup_requests.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/game/game.h"
#include "src/core/input_filters/input_filters.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/starting_currencies/starting_currencies_manager.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/economy/xp_levels/xp_levels_properties.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/grid/overworld/overworld_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/achievements/ongoing_quests_manager.h"
#include "src/quests/model/quests_manager.h"
#include "src/tutorials/model/game_tutorials.h"

namespace isle {
namespace {

// The first session's tutorials run by a manager of their own over a new town's managers.
class InitialTutorialsTest : public testing::GameFixture {
 protected:
  // The dependencies are plain pointers into the running game, so they hold only until the model
  // is released.
  InitialTutorialsTest() : game(model.StartGame()) {
    dependencies = TutorialDependencies{
        .TutorialManagerProperties = &game.Properties().TutorialManagerProperties(),
        .OverworldManager = &game.OverworldManager(),
        .IslandsManager = &game.IslandsManager(),
        .PopupManager = &game.PopupManager(),
        .GameStats = &game.GameStats(),
        .Balance = &game.Balance(),
        .XPLevel = &game.XPLevel(),
        .BuildingsManager = &game.BuildingsManager(),
        .CraneManager = &game.CraneManager(),
        .RoadsManager = &game.RoadsManager(),
        .InputFilters = &game.InputFilters(),
        .StartingCurrenciesManager = &game.StartingCurrenciesManager(),
    };
  }
  // The manager goes first, while the game its dependencies point to is still there. It is null in
  // a test that never called Start.
  ~InitialTutorialsTest() override {
    if (manager) manager->Release();
    manager.reset();
    model.Release();
  }
  // Whatever a test wrote into save before this call is the progress the manager starts from.
  void Start() { manager = std::make_unique<TutorialManager>(save, dependencies, &MakeFirstSessionTutorials); }
  template <class T>
  T& Active() const {
    auto* active = dynamic_cast<T*>(manager->ActiveTutorial());
    EXPECT_NE(active, nullptr);
    return *active;
  }
  Island& Town() const { return *dynamic_cast<Island*>(game.IslandsManager().CurrentIsland()); }
  // Bought timed on the first free spot with room on every side, so the road has its strip; null
  // while the purchase waits for the player (or when there is no such spot).
  Building* BuyFirstFree(const std::string& baseKey) {
    // The key has to name a known building, as the lookup is dereferenced unchecked.
    const auto& kind = *game.Properties().BuildingPropertiesList().GetGridTileProperties(baseKey);
    Island& island = Town();
    for (std::int32_t u = 0; u < island.IsometricGrid().Size().u; ++u) {
      for (std::int32_t v = 0; v < island.IsometricGrid().Size().v; ++v) {
        const GridArea area({u, v}, kind.Size());
        if (!island.CanPlaceBuilding(kind, area, kind.SurfaceType(), nullptr)) continue;
        // Widens the area by one tile on every side. A 2 by 2 kind at (5, 5) covers 4 to 5 on both
        // axes; index (6, 6) with size 4 by 4 covers 3 to 6.
        const GridArea around(GridIndex(u + 1, v + 1), GridSize(kind.Size().u + 2, kind.Size().v + 2));
        if (!BuildRoadTutorialData::IsValidArea(&island, around)) continue;
        // A member: a purchase waiting for the player answers after this returns.
        bought = nullptr;
        // The cost passed is 1 Cash, not the kind's construction cost, so a test needs hardly any
        // money to build.
        island.BuyBuilding(kind, area,
                           {.Cost = Currency(CurrencyType::Cash, 1), .BuildingObtainSource = BuildingObtainSource::ShopCash},
                           [this](IIslandBuilding* building) { bought = dynamic_cast<Building*>(building); });
        // The first fitting spot ends the search, whether or not the purchase went through at
        // once.
        return bought;
      }
    }
    return nullptr;
  }

  // Declaration order counts here: game is bound from model, so model must be initialized before
  // it. The manager comes after the save and the dependencies and is therefore destroyed before
  // them.
  Model model{trusted, clock};
  Game& game;
  TutorialDependencies dependencies;
  StorageDictionary save;
  std::unique_ptr<TutorialManager> manager;
  Building* bought = nullptr;
};

TEST_F(InitialTutorialsTest, ANewTownIsWelcomedAndLedToItsFirstHouseItsConstructionAndItsRoad) {
  Start();
  auto& start = Active<StartTutorial>();
  EXPECT_EQ(start.CurrentState(), StartTutorial::TutorialState::WelcomeText);
  // While it speaks, the town takes no taps and no road.
  EXPECT_FALSE(game.InputFilters().IsInteractionAllowed<IBuildingInputFilter>(
      [](IBuildingInputFilter& filter) { return filter.CanInteractWithGrid(); }));
  // Two dismissals pass the welcome and the introduction; the third, below, finishes the step and
  // lets the manager start the next.
  start.TextDismissed();
  start.TextDismissed();
  EXPECT_EQ(start.CurrentState(), StartTutorial::TutorialState::BuildCityText);
  start.TextDismissed();
  EXPECT_TRUE(start.IsCompleted());

  auto& house = Active<BuildResidentialTutorial>();
  EXPECT_EQ(house.CurrentState(), BuildTutorial::TutorialState::OpenShop);
  // Opening the shop on the wrong tab asks for the tab; opening it on the right one goes on to the
  // building.
  house.ShopPopupWrongTabOpened();
  EXPECT_EQ(house.CurrentState(), BuildTutorial::TutorialState::SelectTab);
  Balance& wallet = game.Balance();
  const Currency cost = game.BuildingsManager().GetConstructionCost(house.BuildingToBuild());
  // Empties the wallet of the cost's currency, so what the tutorial adds must equal the whole
  // cost. The second opening then finds nothing missing.
  wallet.SpendCurrencies(Currency(cost.ToCurrencyType(), wallet.GetValue(cost.ToCurrencyType())), {});
  house.ShopPopupCorrectTabOpened();
  EXPECT_EQ(house.CurrentState(), BuildTutorial::TutorialState::SelectBuilding);
  EXPECT_EQ(wallet.GetValue(cost.ToCurrencyType()), cost.Value()) << "given exactly what was missing";
  house.ShopPopupCorrectTabOpened();
  EXPECT_EQ(wallet.GetValue(cost.ToCurrencyType()), cost.Value()) << "a player who can afford it is given nothing";

  Building* cottage = BuyFirstFree("sprigCottage");
  ASSERT_NE(cottage, nullptr);
  ASSERT_EQ(cottage->State(), BuildingState::Constructing);
  // The purchase did not go through the placing bar, so the event that ends the build step is
  // fired by hand.
  Town().BuildingBuilder().StopBuildingEvent.Fire(nullptr, false);  // the placing bar closes on the new house
  EXPECT_TRUE(house.IsCompleted());

  auto& construction = Active<FinishConstructionTutorial>();
  EXPECT_EQ(construction.Building(), cottage);
  EXPECT_EQ(construction.CurrentState(), FinishConstructionTutorial::TutorialState::WaitForConstruction);
  EXPECT_TRUE(construction.CanInteractWithBuilding(*cottage));
  // One second past the duration the tutorial sets, so the timer has surely run out.
  trustedClock.Play(house.ConstructionDurationSecondsOverride() + 1);
  ASSERT_EQ(cottage->State(), BuildingState::WaitingForConstructionFinish) << "the tutorial's shorter construction";
  EXPECT_EQ(construction.CurrentState(), FinishConstructionTutorial::TutorialState::TapBuilding);
  // Brings the cottage to its normal state, which is what finishes the construction step.
  cottage->FinishConstruction(true);
  EXPECT_TRUE(construction.IsCompleted());

  auto& road = Active<BuildRoadTutorial>();
  EXPECT_EQ(road.CurrentState(), BuildRoadTutorial::TutorialState::OpenRoadsPopup);
  ASSERT_TRUE(road.TutorialData().has_value());
  EXPECT_EQ(road.TutorialData()->Building(), cottage);
  const GridArea area = cottage->Area();
  // The strip is one tile wide and as long as the cottage's v size.
  ASSERT_EQ(road.TutorialData()->BuildRoadIndices().size(), static_cast<std::size_t>(area.Size().v));
  // A cottage at (10, 10) with a v size of 2 covers v 9 to 10, so the first tile is (11, 9).
  EXPECT_EQ(road.TutorialData()->BuildRoadIndices().front().GridArea().Index(),
            GridIndex(area.Index().u + 1, area.Index().v - area.Size().v + 1))
      << "the strip along the high-u side, lowest v first";
  // Starting the process is enough to move the step on from OpenRoadsPopup.
  RoadBuilderProcess& process = Town().RoadBuilder()->StartProcess(road.TutorialData()->RoadType());
  EXPECT_EQ(road.CurrentState(), BuildRoadTutorial::TutorialState::BuildRoad);
  // Every placed road gives its tile a preview and makes the next tile the only one allowed, so
  // the loop has to follow the strip's order. Applying is refused until the last tile is placed,
  // which is why it is checked before each placement.
  for (const BuildRoadIndex& index : road.TutorialData()->BuildRoadIndices()) {
    const GridIndex at = index.GridArea().Index();
    EXPECT_FALSE(road.CanInteractWithIndex(GridIndex(at.u + 1, at.v), RoadType::Road)) << "only the pointed tile";
    ASSERT_TRUE(road.CanInteractWithIndex(at, RoadType::Road));
    EXPECT_FALSE(road.CanApplyChanges());
    process.PlaceRoad(at, false, false);
  }
  EXPECT_EQ(road.CurrentState(), BuildRoadTutorial::TutorialState::ApplyRoads);
  EXPECT_TRUE(road.CanApplyChanges());
  // Previews alone do not connect the house: it has its road, and the step its end, only once they
  // are applied.
  process.ApplyRoads();
  EXPECT_TRUE(cottage->HasRoad());
  EXPECT_TRUE(road.IsCompleted());
}

TEST_F(InitialTutorialsTest, ABuildStepIsSkippedOnlyWhileItsBuildingIsOfALaterLevel) {
  Start();
  XPLevel& xp = game.XPLevel();
  // The experience earned for one type stays for the next, so a later type may already be unlocked
  // when its turn comes. The tutorials are looked up by type and need not be active.
  for (TutorialType type : {TutorialType::BuildResidential, TutorialType::BuildCommercial, TutorialType::BuildCommunity}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto& tutorial = dynamic_cast<const BuildTutorial&>(*manager->FindTutorial(type));
    const BuildingProperties& kind = tutorial.BuildingToBuild();
    EXPECT_EQ(tutorial.ShouldBeSkipped(), !kind.IsUnlocked(xp.Level()));
    // Finds the lowest level from the current one that unlocks the building, giving up at 30 so
    // that the search ends.
    std::int32_t unlock = xp.Level();
    while (unlock < 30 && !kind.IsUnlocked(unlock)) ++unlock;
    ASSERT_TRUE(kind.IsUnlocked(unlock));
    if (unlock > xp.Level()) {
      const XPLevelProperties* needed = game.Properties().XPLevelsProperties().GetLevelProperties(unlock);
      ASSERT_NE(needed, nullptr);
      // Earns just the difference to the level's requirement: with 100 needed and 30 held, 70.
      game.Balance().EarnCurrencies(Currency::XPCurrency(needed->XpNeeded() - xp.CurrentXP()), CurrenciesEarnedReason::Unknown);
      ASSERT_GE(xp.Level(), unlock);
    }
    EXPECT_FALSE(tutorial.ShouldBeSkipped()) << "at level " << xp.Level();
  }
}

// The shipped community step comes right after the business, whose construction may still hold the
// new town's one crane: the purchase then asks to hire one, and the step waits until a crane is free.
TEST_F(InitialTutorialsTest, TheCommunityStepWaitsOutABusyCraneAndHandsOnToTheCraneLimit) {
  // Steps are stored under their type's number. The marks must be in the save before Start, so
  // that the manager takes these five as done and opens on the community step.
  StorageDictionary tutorials = save.GetStorageDict("Tutorials");
  for (TutorialType done : {TutorialType::Start, TutorialType::BuildResidential, TutorialType::FinishConstruction,
                            TutorialType::BuildRoad, TutorialType::BuildCommercial}) {
    tutorials.GetStorageDict(std::to_string(static_cast<int>(done))).Set("IsCompleted", true);
  }
  // The first house's experience: the level the step runs at in a first session.
  const XPLevelProperties* first = game.Properties().XPLevelsProperties().GetLevelProperties(1);
  ASSERT_NE(first, nullptr);
  game.Balance().EarnCurrencies(Currency::XPCurrency(first->XpNeeded() - game.XPLevel().CurrentXP()),
                                CurrenciesEarnedReason::Unknown);
  ASSERT_EQ(game.CraneManager().TotalCraneCount(), 1);
  // Bought before the tutorial manager exists, so no step reacts to it. Its construction takes the
  // only crane.
  Building* business = BuyFirstFree("kelpAndCrumbBakery");
  ASSERT_NE(business, nullptr);
  ASSERT_EQ(game.CraneManager().AvailableCraneCount(), 0);

  Start();
  ASSERT_NE(dynamic_cast<BuildCommunityTutorial*>(manager->ActiveTutorial()), nullptr) << "the step is not skipped";
  auto& community = Active<BuildCommunityTutorial>();
  EXPECT_EQ(community.CurrentState(), BuildTutorial::TutorialState::OpenShop);
  const BuildingProperties& station = community.BuildingToBuild();
  EXPECT_EQ(station.BuildingType(), BuildingType::Community);

  const CraneHireBuyPopupRequest* hire = nullptr;
  // Clears the pointer first, so a request found earlier cannot be mistaken for a new one. The
  // pointer leads into the popup manager's own request and must be used before the popups are
  // closed.
  const auto hireAsked = [&] {
    hire = nullptr;
    return game.PopupManager().IsPopupRequested<CraneHireBuyPopupRequest>([&](const CraneHireBuyPopupRequest& request) {
      hire = &request;
      return true;
    });
  };
  EXPECT_EQ(BuyFirstFree(station.BaseKey()), nullptr) << "nothing stands before the crane is settled";
  ASSERT_TRUE(hireAsked());
  ASSERT_NE(hire, nullptr);
  // OnCancel returns the callback, and the second pair of parentheses runs it. Closing the popups
  // afterwards keeps this request from being found again by the later check.
  hire->OnCancel()();
  game.PopupManager().CloseAllPopups(true);
  EXPECT_EQ(manager->ActiveTutorial(), &community) << "declining the hire leaves the step to do";
  EXPECT_FALSE(community.IsCompleted());

  // Plays the bakery's full duration from its properties, not a tutorial's shorter one.
  trustedClock.Play(business->BuildingProperties().ConstructionDurationSeconds() + 1);
  ASSERT_EQ(game.CraneManager().AvailableCraneCount(), 1) << "the business's construction is over";
  // The same purchase as before now succeeds at once, because the crane is free again.
  Building* built = BuyFirstFree(station.BaseKey());
  ASSERT_NE(built, nullptr);
  EXPECT_FALSE(hireAsked());
  EXPECT_EQ(built->State(), BuildingState::Constructing);
  Town().BuildingBuilder().StopBuildingEvent.Fire(nullptr, false);
  EXPECT_TRUE(community.IsCompleted());
  ASSERT_NE(dynamic_cast<CranesTutorial*>(manager->ActiveTutorial()), nullptr);
  EXPECT_EQ(Active<CranesTutorial>().CraneCount(), 1);
}

TEST_F(InitialTutorialsTest, TheCraneGiftIsSkippedWithoutAGiftAndCannotBeQuit) {
  Start();
  ASSERT_NE(manager->FindTutorial(TutorialType::CraneGift), nullptr);
  const ITutorial& gift = *manager->FindTutorial(TutorialType::CraneGift);
  EXPECT_FALSE(gift.CanQuit());
  // Holds whether or not the new game comes with a gift, so the test does not depend on the
  // balance.
  EXPECT_EQ(gift.ShouldBeSkipped(), !game.StartingCurrenciesManager().HasPendingTemporaryCraneGift());
  manager->QuitTutorial();
  // Fails only if quitting marked the gift step completed while the gift was still owed.
  EXPECT_FALSE(manager->FindTutorial(TutorialType::CraneGift)->IsCompleted() &&
               game.StartingCurrenciesManager().HasPendingTemporaryCraneGift());
  // Quitting also completes the city bars, although they come after the gift that cannot be quit.
  EXPECT_TRUE(manager->FindTutorial(TutorialType::CityStatsBars)->IsCompleted());
  // With a gift pending, its step is the one left active; without one, nothing is left to run.
  if (manager->HasActiveTutorial()) {
    auto& shown = Active<CraneGiftTutorial>();
    EXPECT_EQ(shown.CurrentState(), CraneGiftTutorial::TutorialState::GiftText);
    shown.TextDismissed();
    // After the dismissal, a gift still pending together with an unfinished step is the one
    // failing combination.
    EXPECT_FALSE(game.StartingCurrenciesManager().HasPendingTemporaryCraneGift() && !shown.IsCompleted());
  }
  EXPECT_TRUE(manager->InitialTutorialFinished());
}

}  // namespace
}  // namespace isle
