// The city situations on a running game: when a chase may start, the chase itself on the island's
// roads (notice, intro, catches, outro, reward), the pauses it leaves, and what a save keeps.
#include "src/quests/city_situations/city_situations_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/buildings/building/building.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/buildings/properties/road_properties.h"
#include "src/citylife/road_agents/road_agent_manager.h"
#include "src/citylife/testing/city_life_world.h"
#include "src/core/game/game.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/game_state/game_state.h"
#include "src/core/model/model.h"
#include "src/core/properties_root/properties.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/foundations/timing/timing.h"
#include "src/grid/island/island.h"
#include "src/grid/islands_manager/islands_manager.h"
#include "src/popups/dialogs/model/dialog_manager.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/city_situations/base_city_situation_event_manager.h"
#include "src/quests/city_situations/catching_crooks/catching_crooks_event.h"
#include "src/quests/city_situations/city_situations_properties.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using State = BaseCitySituationEvent::EventState;

// A chase that can start soon on the test town. Both ends of each range are equal, so the random
// picks have one outcome and the tests can name exact seconds and counts. Fields not set here keep
// their defaults: no least number of buildings and no notification.
std::shared_ptr<CatchingCrooksProperties> Chase(std::int32_t crooks = 3) {
  auto properties = std::make_shared<CatchingCrooksProperties>();
  properties->Identifier = "CatchingCrooks";
  properties->IsEnabled = true;
  properties->UnlockLevel = 1;
  properties->CooldownSeconds = {600, 600};
  properties->MinSessionTimeSeconds = 1;
  properties->PreStartDurationSeconds = 60;
  properties->EventPlayDurationSeconds = 30;
  properties->TimespanDurationHours = 24;
  properties->MaxEventsPerTimespan = 3;
  properties->MinPaths = 1;
  properties->RewardPerCaughtCrook = Currencies::Parse("Cash,10");
  properties->CrooksAmountRange = {crooks, crooks};
  return properties;
}

// Runs a CitySituationsManager made by the test on a real game. Start gives a game with a town,
// Situations or Started the manager, and Play moves the clock on; waits end and chases start or
// time out within Play.
class CitySituationsTest : public testing::GameFixture {
 protected:
  // A road of twelve tiles on free grass with a house and a shop beside it, sidewalks round both,
  // so that cars and walkers have paths.
  static void BuildTown(Game& game) {
    Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
    const GridSize size = island.IsometricGrid().Size();
    std::optional<GridIndex> strip;
    // Takes the first free strip of 12 by 4 tiles, row by row. The bounds keep the whole strip on
    // the grid, and strip doubles as the stop sign for both loops.
    for (std::int32_t v = 0; v + 4 <= size.v && !strip; ++v) {
      for (std::int32_t u = 0; u + 12 <= size.u && !strip; ++u) {
        // The area is given by its highest tile, not its lowest: for u = 0 and v = 0 that is (11,
        // 3), covering 0 to 11 by 0 to 3.
        if (island.CanPlaceGridObject(GridArea(GridIndex(u + 11, v + 3), GridSize(12, 4)), SurfaceType::Grass, false,
                                      nullptr)) {
          strip = GridIndex(u, v);
        }
      }
    }
    // The strip is dereferenced from here on, so a grid without room must stop the function. The
    // ASSERT macros return without a value, which is why BuildTown has to be void.
    ASSERT_TRUE(strip.has_value());
    const RoadProperties& road = game.Properties().BuildingPropertiesList().RoadProperties();
    // The road takes the last row of the strip, v + 3, and leaves the three rows before it to the
    // buildings.
    for (std::int32_t u = strip->u; u < strip->u + 12; ++u) ASSERT_NE(island.PlaceRoad(road, {u, strip->v + 3}), nullptr);
    island.FireRoadsChangedEvent();
    // Both buildings are anchored in row v + 2, directly beside the road. With the strip at u = 0
    // they are anchored at u = 3 and u = 8.
    for (const auto& [key, offset] : {std::pair{"sprigCottage", 3}, std::pair{"kelpAndCrumbBakery", 8}}) {
      StorageDictionary saved;
      // The tiles are made the way saved ones are loaded, so their state can simply be given as
      // Normal.
      saved.SetEnum(Building::StateKey, BuildingState::Normal);
      std::unique_ptr<IIslandGridObject> tile = game.IslandGridTileFactory().DeserializeGridTile(
          saved, game.Properties().BuildingPropertiesList().GetBuildingProperties(key),
          GridIndex(strip->u + offset, strip->v + 2), BuildingObtainSource::ShopCash);
      ASSERT_TRUE(island.AddGridTile(std::move(tile)));
    }
  }

  // A town past its first session: a running tutorial would hold the chase's dialogs back.
  Game& Start(Model& model) {
    // Has to be written before StartGame, so that the game finds the mark in its storage when it
    // starts.
    testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot());
    Game& game = model.StartGame();
    game.Balance().EarnCurrencies(Currency::CashCurrency(1'000'000), CurrenciesEarnedReason::Unknown, {});
    BuildTown(game);
    return game;
  }

  // Each call replaces properties, to which the manager keeps a reference. A manager from an
  // earlier call must therefore be gone before the next call. The notifications manager passed is
  // null, which the constructor allows.
  std::unique_ptr<CitySituationsManager> Situations(Game& game, StorageDictionary storage,
                                                    std::int32_t cooldown = 900) {
    properties = std::make_unique<CitySituationsProperties>(
        Range<std::int32_t>(cooldown, cooldown),
        std::vector<std::shared_ptr<const BaseCitySituationProperties>>{chase});
    return std::make_unique<CitySituationsManager>(
        std::move(storage), *properties, game.GameState(), game.XPLevel(), game.PopupManager(), game.IslandsManager(),
        &game.GameRoutineRunner(), game.DialogManager(), game.Timing(), game.Properties().WalkerPropertiesList(),
        game.Properties().BuildingPropertiesList(), nullptr);
  }
  // As a requirement change would.
  std::unique_ptr<CitySituationsManager> Started(Game& game, StorageDictionary storage) {
    auto situations = Situations(game, std::move(storage));
    situations->TryStartCitySituation();
    return situations;
  }

  // In frames of a second, as the session's play time counts per frame.
  void Play(double seconds) {
    // Play(2.5) gives frames of 1, 1 and 0.5 seconds. One single long frame would not let the
    // session's play time grow in the same way.
    for (; seconds >= 1; seconds -= 1) trustedClock.Play(1);
    if (seconds > 0) trustedClock.Play(seconds);
  }
  // Long enough for the session's least play time to pass.
  void PlayUntilASessionCounts() { Play(13); }

  // Taps every robber still on the roads, as their views pass a tap on.
  static int CatchAll(CatchingCrooksEvent& chase) {
    // Robbers caught earlier are skipped and not counted: with three sent out and one already
    // caught, the result is 2.
    int caught = 0;
    for (Robber* robber : chase.SpawnedRobbers()) {
      if (!robber->IsClickable()) continue;
      robber->OnClicked();
      ++caught;
    }
    return caught;
  }

  // The manager's properties share this object instead of copying it. A test that wants other
  // values changes or replaces it before it calls Situations.
  std::shared_ptr<CatchingCrooksProperties> chase = Chase();
  // Owned by the fixture because the manager holds only a reference; it outlives the managers that
  // the tests keep as locals.
  std::unique_ptr<CitySituationsProperties> properties;
};

TEST_F(CitySituationsTest, AChaseOnTheTownsRoadsPaysEveryCatchOnceAndPausesBeforeTheNext) {
  Model model(trusted, clock);
  Game& game = Start(model);
  Island& island = *game.IslandsManager().Islands().GetIsland(IslandId::IslandA);
  // Checks the town before the chase. If walkers or cars had no paths, a later failure would not
  // show that the roads were the cause.
  ASSERT_FALSE(island.PathsGrid().GetSpawnableIndices(WalkerType::Pedestrian).empty());
  ASSERT_FALSE(island.PathsGrid().GetSpawnableIndices(WalkerType::Car).empty());

  // Made without a first try to start, so that both listeners below are in place before any state
  // changes or popup opens.
  auto situations = Situations(game, StorageDictionary());
  std::vector<State> states;
  situations->CitySituationStateChangedEvent.Add([&](BaseCitySituationEvent&, State state) { states.push_back(state); });
  std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> rewards;
  // Popups of other kinds may open as well, so only reward requests are kept. Keeping the shared
  // pointer lets the test collect the reward later on.
  game.PopupManager().PopupOpenedEvent.Add([&](const PopupManager::RequestPtr& request) {
    if (auto reward = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(request)) rewards.push_back(reward);
  });

  // The session must have lasted longer than the least; the per-situation wait then lets it start.
  situations->TryStartCitySituation();
  EXPECT_EQ(situations->ActiveEvent(), nullptr);
  PlayUntilASessionCounts();
  ASSERT_NE(situations->ActiveEvent(), nullptr);
  auto& event = dynamic_cast<CatchingCrooksEvent&>(*situations->ActiveEvent());
  EXPECT_EQ(event.CurrentState(), State::PreStart);
  ASSERT_NE(event.ThePoliceCar(), nullptr);
  EXPECT_TRUE(event.ThePoliceCar()->IsClickable());

  // Tapping the police car starts the intro; finishing it sends the robbers out.
  event.ThePoliceCar()->OnClicked();
  EXPECT_EQ(event.CurrentState(), State::IntroDialog);
  EXPECT_TRUE(situations->HasStarted());
  ASSERT_TRUE(game.DialogManager().HasActiveDialog());
  EXPECT_EQ(game.DialogManager().ActiveDialog()->DialogType(), DialogType::CatchingCrooks_Start);
  game.DialogManager().ActiveDialog()->SkipDialog();
  EXPECT_EQ(event.CurrentState(), State::Playing);
  ASSERT_EQ(event.SpawnedRobbers().size(), 3u);
  for (const Robber* robber : event.SpawnedRobbers()) EXPECT_EQ(robber->InteractionLayerName(), "CatchingCrooks");

  // A caught robber leaves the roads and cannot be caught again.
  Robber& first = *event.SpawnedRobbers().front();
  first.OnClicked();
  EXPECT_TRUE(first.IsCaught());
  EXPECT_FALSE(first.IsClickable());
  // The second tap must leave the count at 1. Were it counted, the total of three would be reached
  // with a robber still on the roads.
  first.OnClicked();
  EXPECT_EQ(event.CaughtRobbers(), 1);
  EXPECT_EQ(event.CurrentState(), State::Playing);

  // The last catch ends the chase at once with the success outro; no police car or robber is left.
  EXPECT_EQ(CatchAll(event), 2);
  EXPECT_EQ(event.CurrentState(), State::SuccessOutroDialog);
  // The cast gives null for ordinary traffic, which may well remain on the roads; only the chase's
  // own agents must be gone.
  for (const RoadAgent* agent : island.RoadAgentManager().RoadAgents()) {
    EXPECT_EQ(dynamic_cast<const Robber*>(agent), nullptr);
    EXPECT_EQ(dynamic_cast<const PoliceCar*>(agent), nullptr);
  }
  ASSERT_TRUE(game.DialogManager().HasActiveDialog());
  EXPECT_EQ(game.DialogManager().ActiveDialog()->DialogType(), DialogType::CatchingCrooks_Success);
  // One step is enough to finish this outro, and finishing it is what ends the situation and pays
  // the reward.
  game.DialogManager().ActiveDialog()->TryNextDialogLine();
  EXPECT_EQ(situations->ActiveEvent(), nullptr);
  // Only the last state is looked at, since the earlier ones were read from the event along the
  // way.
  EXPECT_EQ(states.back(), State::Ended);

  // One reward of three catches, pending until collected.
  ASSERT_EQ(rewards.size(), 1u);
  // Three catches at Cash 10 each make Cash 30, paid in one popup rather than one per catch.
  EXPECT_EQ(rewards.front()->Reward().Currencies(), Currencies::Parse("Cash,30"));
  const BaseCitySituationEventManager& manager = *situations->CitySituationEventManagers().front();
  ASSERT_EQ(manager.PendingRewards().size(), 1u);
  // OnCollect returns the callback for the moment the player collects. Until it is called the
  // reward stays pending, which is what lets a restart offer it again.
  rewards.front()->OnCollect()(rewards.front()->Reward());
  EXPECT_TRUE(manager.PendingRewards().empty());

  // Both pauses were picked; the next chase waits for the longer one.
  EXPECT_EQ(situations->CurrentEventCooldown(), 900);
  EXPECT_EQ(manager.CurrentEventCooldown(), 600);
  EXPECT_EQ(manager.PlayedEvents().size(), 1u);
  EXPECT_TRUE(situations->IsWaitingForCooldown());
  // After 890 seconds the situation's own wait of 600 is long over, so only the shared 900 can
  // still hold the next chase back. The 20 seconds after that bring the total to 910, past both.
  Play(890);
  EXPECT_EQ(situations->ActiveEvent(), nullptr);
  Play(20);
  EXPECT_NE(situations->ActiveEvent(), nullptr);
}

// The chase has three robbers, and the second case catches only two: a third catch would end it at
// once and the clock would never run out. Two catches at Cash 10 give the expected Cash 20.
TEST_F(CitySituationsTest, APlayTimeThatRunsOutEndsTheChaseOnTimeWithOrWithoutCatches) {
  struct Case {
    int catches;
    State outro;
    std::string expectedReward;
  };
  for (const Case& c : {Case{0, State::FailedOutroDialog, ""}, Case{2, State::SuccessOutroDialog, "Cash,20"}}) {
    SCOPED_TRACE(c.catches);
    Model model(trusted, clock);
    Game& game = Start(model);
    // The empty dictionary gives each case a manager with no earlier pause or played event.
    auto situations = Started(game, StorageDictionary());
    std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> rewards;
    game.PopupManager().PopupOpenedEvent.Add([&](const PopupManager::RequestPtr& request) {
      if (auto reward = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(request)) rewards.push_back(reward);
    });
    PlayUntilASessionCounts();
    ASSERT_NE(situations->ActiveEvent(), nullptr);
    auto& event = dynamic_cast<CatchingCrooksEvent&>(*situations->ActiveEvent());
    // Called directly in place of a tap on the police car, which the first test covers.
    event.StartIntroDialog();
    game.DialogManager().ActiveDialog()->SkipDialog();
    ASSERT_EQ(event.CurrentState(), State::Playing);
    for (int i = 0; i < c.catches; ++i) event.SpawnedRobbers()[static_cast<std::size_t>(i)]->OnClicked();

    // The chase plays for 30 seconds: after 29 it must still run, and after 31 it must be over.
    Play(29);
    EXPECT_EQ(event.CurrentState(), State::Playing);
    Play(2);
    EXPECT_EQ(event.CurrentState(), c.outro);
    game.DialogManager().ActiveDialog()->TryNextDialogLine();
    // A second finish of the same outro pays nothing more.
    event.OnSuccessOutroDialogFinished();
    EXPECT_EQ(situations->ActiveEvent(), nullptr);
    // With no catches there must be no reward popup at all, not even one with nothing in it.
    if (c.expectedReward.empty()) {
      EXPECT_TRUE(rewards.empty());
    } else {
      ASSERT_EQ(rewards.size(), 1u);
      EXPECT_EQ(rewards.front()->Reward().Currencies(), Currencies::Parse(c.expectedReward));
    }
  }
}

// A chase that ends early pays nothing but is still entered in both lists of played events, the
// situation's and the manager's. Otherwise letting chases lapse would get round the limit per
// timespan.
TEST_F(CitySituationsTest, AnUnnoticedOrQuitOrLeftChaseEndsWithoutRewardAndStillCounts) {
  enum class Ending { PreStartRunsOut, QuitIntro, IslandChanged };
  for (Ending ending : {Ending::PreStartRunsOut, Ending::QuitIntro, Ending::IslandChanged}) {
    SCOPED_TRACE(static_cast<int>(ending));
    Model model(trusted, clock);
    Game& game = Start(model);
    auto situations = Started(game, StorageDictionary());
    PlayUntilASessionCounts();
    ASSERT_NE(situations->ActiveEvent(), nullptr);
    auto& event = *situations->ActiveEvent();
    switch (ending) {
      case Ending::PreStartRunsOut:
        // The notice lasts 60 seconds, and it began somewhere within the 13 seconds played before,
        // so a few of them may be used up. 55 more are still short of the end; 65 are past it in
        // any case.
        Play(55);
        EXPECT_EQ(event.CurrentState(), State::PreStart);
        Play(10);
        break;
      case Ending::QuitIntro:
        event.StartIntroDialog();
        // Quitting differs from skipping: SkipDialog counts as finishing the intro and sends the
        // robbers out, while QuitDialog ends the whole chase.
        game.DialogManager().ActiveDialog()->QuitDialog();
        break;
      case Ending::IslandChanged:
        event.StartIntroDialog();
        game.IslandsManager().CloseCurrentIsland();
        break;
    }
    EXPECT_EQ(situations->ActiveEvent(), nullptr);
    const BaseCitySituationEventManager& manager = *situations->CitySituationEventManagers().front();
    EXPECT_TRUE(manager.PendingRewards().empty());
    EXPECT_EQ(manager.PlayedEvents().size(), 1u);
    EXPECT_EQ(situations->PlayedEvents().size(), 1u);
  }
}

// Every case but the first changes a single value of a chase that the first case proves able to
// start. A chase that stays away can then be put down to that one value.
TEST_F(CitySituationsTest, WhenAChaseMayStart) {
  Model model(trusted, clock);
  Game& game = Start(model);
  struct Case {
    const char* name;
    void (*change)(CatchingCrooksProperties&);
    bool starts;
  };
  const Case cases[] = {
      {"as configured", [](CatchingCrooksProperties&) {}, true},
      {"no events per timespan", [](CatchingCrooksProperties& p) { p.MaxEventsPerTimespan = 0; }, false},
      {"level not reached", [](CatchingCrooksProperties& p) { p.UnlockLevel = 50; }, false},
      {"too few paths", [](CatchingCrooksProperties& p) { p.MinPaths = 100000; }, false},
      {"too few buildings", [](CatchingCrooksProperties& p) { p.MinBuildings = 1000; }, false},
  };
  // All cases share one game, so from the second on the session is already older than the least
  // time. The manager of each case is destroyed at the end of its round, before the next one is
  // made.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh chase for each case, so that a change made by one does not carry over into the next.
    chase = Chase();
    c.change(*chase);
    auto situations = Started(game, StorageDictionary());
    PlayUntilASessionCounts();
    EXPECT_EQ(situations->ActiveEvent() != nullptr, c.starts);
  }
  // Exactly the least session time does not do: it must have been exceeded.
  chase = Chase();
  chase->MinSessionTimeSeconds = static_cast<float>(game.GameState().SecondsPlayedInThisSession());
  auto situations = Situations(game, StorageDictionary());
  // Asks the event manager directly and plays no frame first, since one more second would push the
  // session past the limit.
  EXPECT_FALSE(situations->CitySituationEventManagers().front()->HasMetTimingRequirements());
}

// The first game ends with the reward paid out but not collected, and the second manager is built
// from what the first one serialized.
TEST_F(CitySituationsTest, ARestartKeepsThePausesAndOffersAnUncollectedRewardAgain) {
  StorageDictionary saved;
  {
    Model model(trusted, clock);
    Game& game = Start(model);
    auto situations = Started(game, StorageDictionary());
    PlayUntilASessionCounts();
    auto& event = dynamic_cast<CatchingCrooksEvent&>(*situations->ActiveEvent());
    event.StartIntroDialog();
    game.DialogManager().ActiveDialog()->SkipDialog();
    CatchAll(event);
    game.DialogManager().ActiveDialog()->TryNextDialogLine();
    // Saved after the outro, so the pause has been picked, but before the reward is collected, so
    // it is still pending in the save.
    saved = situations->Serialize();
  }
  EXPECT_EQ(saved.Get<std::int32_t>(CitySituationsManager::CooldownTimeKey, 0), 900);
  EXPECT_EQ(saved.GetDateTimes(CitySituationsManager::PlayedEventsKey).size(), 1u);

  Model model(trusted, clock);
  Game& game = Start(model);
  std::vector<std::shared_ptr<ReceiveRewardPopupRequest>> rewards;
  // Must be attached before Situations is called: constructing the manager already offers the
  // pending reward again, and the check below comes before any try to start.
  game.PopupManager().PopupOpenedEvent.Add([&](const PopupManager::RequestPtr& request) {
    if (auto reward = std::dynamic_pointer_cast<ReceiveRewardPopupRequest>(request)) rewards.push_back(reward);
  });
  auto situations = Situations(game, saved);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards.front()->Reward().Currencies(), Currencies::Parse("Cash,30"));
  rewards.front()->OnCollect()(rewards.front()->Reward());
  EXPECT_TRUE(situations->CitySituationEventManagers().front()->PendingRewards().empty());
  // The pause goes on from the save: no chase before it has run out.
  situations->TryStartCitySituation();
  // The 13 seconds satisfy the least session time but are far from the saved 900, so the pause is
  // what keeps the chase away.
  PlayUntilASessionCounts();
  EXPECT_EQ(situations->ActiveEvent(), nullptr);
  EXPECT_TRUE(situations->IsWaitingForCooldown());
}

// Here the game's own manager is tested, through two starts and two saves. A switched-off
// situation gets no entry in CitySituations, yet its saved branch must come through with its
// pending reward.
TEST_F(CitySituationsTest, TheGameKeepsItsSituationsBranchAcrossARestartAlsoForASituationSwitchedOff) {
  const auto branch = [](Model& model) {
    return model.GetStorageController().GameRoot().GetStorageDict(Game::CitySituationsManagerKey);
  };
  const engine::DateTime ended = trusted.UtcNow();
  {
    Model model(trusted, clock);
    // Writing through this dictionary changes the game's own storage, so the values must be set
    // before StartGame for the game to find them as an earlier save.
    StorageDictionary situations = branch(model);
    situations.Set(CitySituationsManager::CooldownTimeKey, 1234);
    situations.SetDateTimes(CitySituationsManager::PlayedEventsKey, {ended});
    // A chase paid out just before the game was cut off; its kind may be off in this build.
    situations.GetStorageDict(CitySituationsManager::EventManagersKey)
        .GetStorageDict("CatchingCrooks")
        .Set(BaseCitySituationEventManager::PendingRewardsKey,
             std::vector<StorageDictionary>{Reward(Currencies::Parse("Cash,30")).Serialize()});
    model.StartGame();
    model.GetStorageController().Save();
    model.Release();
  }
  Model model(trusted, clock);
  model.StartGame();
  // Saved again after the second start, so that the checks below also cover what this game writes
  // back and not just what it loaded.
  model.GetStorageController().Save();
  StorageDictionary situations = branch(model);
  EXPECT_EQ(situations.Get<std::int32_t>(CitySituationsManager::CooldownTimeKey, 0), 1234);
  EXPECT_EQ(situations.GetDateTimes(CitySituationsManager::PlayedEventsKey).size(), 1u);
  StorageDictionary crooks =
      situations.GetStorageDict(CitySituationsManager::EventManagersKey).GetStorageDict("CatchingCrooks");
  EXPECT_EQ(crooks.GetList<StorageDictionary>(BaseCitySituationEventManager::PendingRewardsKey).size(), 1u);
  model.Release();
}

}  // namespace
}  // namespace isle
