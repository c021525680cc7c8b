// The leaderboard event island in a whole game that is saved and started again between the event's
// end and the player's Collect: the expired event comes back from the one save with the score the
// wallet kept, asks for its final board again and pays nothing before Collect. (What a rank pays is
// tried against the game's server, where the player is signed in.)
#include <gtest/gtest.h>

#include <memory>

#include "src/core/game/game.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/eventislands/leaderboard_event_island_event_manager.h"
#include "src/eventislands/testing/sample_event_island.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

class LeaderboardEventIslandRestartTest : public testing::GameFixture {
 protected:
  static LeaderboardEventIslandEvent* Event(Game& game) {
    return game.LeaderboardEventIslandEventManager().CurrentLeaderboardEventIslandEvent();
  }
  // The league rewards waiting in the distributor.
  static int LeagueRewards(Game& game) {
    int count = 0;
    for (const PendingReward& pending : game.RewardDistributor().PendingRewards()) {
      if (pending.CurrenciesEarnedReason() == CurrenciesEarnedReason::LEI_LeagueReward) ++count;
    }
    return count;
  }
  bool PlayUntilTheFinalBoardIsAsked(Game& game) {
    for (int i = 0; i < 200 && !game.PopupManager().IsPopupRequested<LEILeaderboardPopupRequest>(); ++i) {
      trustedClock.Play(0.05);
    }
    return game.PopupManager().IsPopupRequested<LEILeaderboardPopupRequest>();
  }
  void Restart() {
    model.GetStorageController().Save();
    model.StopGame();
  }

  testing::SampleEventIsland sample{"LeaderboardEventIsland"};
  Model model{trusted, clock};
  int setUp = (testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot()), 0);
};

TEST_F(LeaderboardEventIslandRestartTest, AGameLeftBeforeCollectAsksForTheFinalBoardAgainAndEndsOnlyOnCollect) {
  ASSERT_FALSE(sample.lines.empty()) << "the sample timeline has a leaderboard event island";
  {
    Game& game = model.StartGame();
    LiveOpsEventCommon common;
    common.Id = sample.id;
    common.Start = trusted.UtcNow().AddHours(-1);
    common.End = trusted.UtcNow().AddSeconds(60);
    auto liveOpsEvent = std::make_shared<LeaderboardEventIslandLiveOpsEvent>(
        common, game.LiveOps().LiveOpsEventsManager().Dependencies(), sample.contentKey, sample.lines);
    ASSERT_TRUE(liveOpsEvent->IsValid());
    game.LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(liveOpsEvent, false);
    trustedClock.Play(0.1);
    trustedClock.Play(0.1);
    ASSERT_NE(Event(game), nullptr);
    game.Balance().EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 700), CurrenciesEarnedReason::Unknown);
    for (int i = 0; i < 8; ++i) trustedClock.Play(15);
    ASSERT_NE(Event(game), nullptr) << "kept until the reward is collected";
    EXPECT_EQ(Event(game)->CurrentState(), GameplayEventState::Expired);
    ASSERT_TRUE(PlayUntilTheFinalBoardIsAsked(game));
    EXPECT_EQ(LeagueRewards(game), 0);
    Restart();
  }
  {
    Game& game = model.StartGame();
    ASSERT_NE(Event(game), nullptr) << "the expired event comes back";
    EXPECT_EQ(Event(game)->CurrentState(), GameplayEventState::Expired);
    EXPECT_GT(Event(game)->GetLeaderboardScore(), 0) << "with the score the wallet saved";
    ASSERT_TRUE(PlayUntilTheFinalBoardIsAsked(game));
    EXPECT_EQ(LeagueRewards(game), 0) << "nothing is paid before Collect";
    Event(game)->TryClaimReward();
    trustedClock.Play(0.1);
    EXPECT_EQ(Event(game), nullptr) << "collecting ends the event";
    Restart();
  }
  Game& game = model.StartGame();
  trustedClock.Play(0.1);
  EXPECT_EQ(Event(game), nullptr);
  EXPECT_FALSE(game.PopupManager().IsPopupRequested<LEILeaderboardPopupRequest>());
}

}  // namespace
}  // namespace isle
