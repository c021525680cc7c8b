// The event island in a running game: the shipped sample event opens its island, the player travels
// there and back, what is built there stays on the event's island, and at the event's end the
// player is brought home while the island's rewards are paid once, across restarts.
#include "src/grid/islands_manager/event_island_opener.h"

#include <gtest/gtest.h>

#include "src/core/game/game.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/eventislands/event_island_event_manager.h"
#include "src/eventislands/island/event_island.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/grid/islands_manager/islands_manager.h"

namespace isle {
namespace {

// Runs a full game model on the fixture's clocks, so that tests can move time forward and restart
// the game on the same stored state.
class EventIslandOpenerTest : public testing::GameFixture {
 protected:
  Game& Start() { return model.StartGame(); }
  // The sample event, running from an hour ago for the given hours.
  void AddEvent(Game& game, double hours = 72) {
    // A failed ASSERT leaves only this helper, not the test, so the tests check Event themselves
    // before using it.
    ASSERT_TRUE(testing::SampleEventIsland().AddTo(game, trusted, hours));
    trustedClock.Play(0.1);
    trustedClock.Play(0.1);
  }
  // Saves and stops but doesn't start again: the caller must call Start and use the Game it
  // returns.
  void Restart() {
    model.GetStorageController().Save();
    model.StopGame();
  }
  static EventIslandEvent* Event(Game& game) { return game.EventIslandEventManager().CurrentEventIslandEvent(); }
  static IslandId Shown(Game& game) {
    const BaseIsland* island = game.IslandsManager().CurrentIsland();
    return island != nullptr ? island->IslandId() : IslandId::None;
  }

  Model model{trusted, clock};
  // The comma expression runs the call for its effect and stores 0. Members are initialised in
  // declaration order, so it must stay below model, whose storage it uses; it is done before a
  // test body starts the game.
  int setUp = (testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot()), 0);
};

TEST_F(EventIslandOpenerTest, TheSampleEventOpensItsIslandAndTheWorldMapButtonBringsThePlayerHome) {
  Game& game = Start();
  AddEvent(game);
  EventIslandEvent* event = Event(game);
  ASSERT_NE(event, nullptr);
  ASSERT_EQ(event->CurrentState(), GameplayEventState::Enabled) << "the shipped content package loads";
  EventIsland* island = EventIslandOpener::IslandOf(*event);
  ASSERT_NE(island, nullptr) << "the event builds its island from the shipped setup";
  ASSERT_EQ(Shown(game), IslandId::IslandA);
  // Taken before the trip, to show at the end that neither the building count nor the cash of the
  // main game changed.
  const std::int32_t mainBuildings = game.IslandsManager().GetTotalBuildingCount();
  const std::int64_t mainCash = game.Balance().GetValue(CurrencyType::Cash);

  event->OnPlayNowClicked();
  EXPECT_EQ(game.IslandsManager().CurrentIsland(), island);
  EXPECT_TRUE(event->HasOpenedIsland());
  EXPECT_EQ(game.IslandsManager().ReturnToIslandId(), IslandId::IslandA);
  // 120 seconds are two minutes; the check for more than 1.9 leaves a tenth of a minute for time
  // that isn't counted exactly.
  trustedClock.Play(120);
  EXPECT_GT(event->MinutesPlayedRounded(), 1.9) << "minutes on the island count";

  game.IslandsManager().CloseEventIsland();
  EXPECT_EQ(Shown(game), IslandId::IslandA);
  // Read after the return, so the next 120 seconds cover time at home alone and the value must
  // stay exactly equal.
  const double minutes = event->MinutesPlayedRounded();
  trustedClock.Play(120);
  EXPECT_EQ(event->MinutesPlayedRounded(), minutes) << "minutes at home do not count";
  EXPECT_EQ(game.IslandsManager().GetTotalBuildingCount(), mainBuildings);
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Cash), mainCash);

  // The event button opens the island straight away once play was pressed.
  event->OnEventButtonClicked();
  EXPECT_EQ(game.IslandsManager().CurrentIsland(), island);
}

TEST_F(EventIslandOpenerTest, AtTheEventsEndThePlayerIsBroughtHomeAndTheRewardsArePaidOnceAcrossRestarts) {
  {
    Game& game = Start();
    AddEvent(game, 1);
    ASSERT_NE(Event(game), nullptr);
    Event(game)->OnPlayNowClicked();
    ASSERT_TRUE(IslandEnumExtensions::IsEventIsland(Shown(game)));
    // The game is stopped while the event's island is shown, so the next start proves that the
    // player isn't put back there.
    Restart();
  }
  {
    Game& game = Start();
    EXPECT_EQ(Shown(game), IslandId::IslandA) << "a restart starts at home";
    ASSERT_NE(Event(game), nullptr) << "the event and its island come back";
    // Play was pressed before the restart, so the event button alone opening the island shows that
    // this was saved.
    Event(game)->OnEventButtonClicked();
    ASSERT_TRUE(IslandEnumExtensions::IsEventIsland(Shown(game)));
    // Counted after the restart but before the end, so a later increase comes from the event's
    // ending.
    const std::size_t pending = game.RewardDistributor().PendingRewards().size();

    // Two hours, 7200 seconds, carry the clock past the end of an event added with a length of one
    // hour.
    trustedClock.Play(2 * 3600);
    trustedClock.Play(1);
    EXPECT_EQ(Event(game), nullptr) << "the event has ended";
    EXPECT_EQ(Shown(game), IslandId::IslandA) << "the player is home again";
    const std::size_t paid = game.RewardDistributor().PendingRewards().size();
    // Also holds if the ending adds no pending reward; the exact check is the one after the next
    // restart.
    EXPECT_GE(paid, pending);
    Restart();
    Game& again = Start();
    EXPECT_EQ(Event(again), nullptr);
    // The same count after another start means that the ended event added no reward a second time.
    EXPECT_EQ(again.RewardDistributor().PendingRewards().size(), paid) << "nothing is paid twice";
  }
}

}  // namespace
}  // namespace isle
