// The leaderboard event island without a server: its leagues by rank, the score it ranks by, and
// the end of an event that nobody scored in.
#include "src/eventislands/leaderboard_event_island_event.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/testing/log_capture.h"
#include "src/eventislands/testing/leaderboard_event_island_world.h"
#include "src/popups/login_popup/login_popup_request.h"

namespace isle {
namespace {

class LeaderboardEventIslandEventTest : public ::testing::Test, protected testing::LeaderboardEventIslandWorld {};

TEST_F(LeaderboardEventIslandEventTest, ARankFallsInTheFirstLeagueHoldingItOrElseInTheLast) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  const LEILeaguesProperties& leagues = Event()->EventProperties().LeaguesProperties();
  ASSERT_EQ(leagues.LeaguePropertiesList().size(), 3U);
  EXPECT_EQ(leagues.LeaguePropertiesList().front().BaseKey(), "first") << "sorted by the ranges";
  EXPECT_TRUE(leagues.LeaguePropertiesList().back().HasOpenEnd());
  const struct {
    std::int64_t rank;
    const char* league;
  } cases[] = {{0, "first"}, {1, "second"}, {2, "rest"}, {1'000'000'000'000, "rest"}, {-5, "rest"}};
  for (const auto& c : cases) {
    ASSERT_NE(leagues.GetLeagueProperties(c.rank), nullptr);
    EXPECT_EQ(leagues.GetLeagueProperties(c.rank)->BaseKey(), c.league) << "rank " << c.rank;
  }
  EXPECT_EQ(leagues.GetSuperiorLeagueProperties(*leagues.GetLeagueProperties(0)), nullptr);
  EXPECT_EQ(leagues.GetSuperiorLeagueProperties(*leagues.GetLeagueProperties(7))->BaseKey(), "second");
  const Reward& second = leagues.GetLeagueProperties(1)->Reward();
  EXPECT_EQ(second.Currencies().GetValue("Gold"), 20);
  EXPECT_EQ(leagues.GetLeagueProperties(0)->Reward().Buildings().size(), 1U);
  EXPECT_EQ(Event()->EventProperties().EventIslandId(), IslandId::LEI_EventIsland01);
}

TEST_F(LeaderboardEventIslandEventTest, AHoleBetweenRangesBelongsToTheLastLeague) {
  const auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "s.top.type = leaderboardEventIslandEventLeague\ns.top.leagueType = Diamond\ns.top.range = 0~0\n"
      "s.low.type = leaderboardEventIslandEventLeague\ns.low.leagueType = Bronze\ns.low.range = 5~9\n",
      nullptr);
  const LEILeaguesProperties leagues(root->GetNestedPropertyDictionary("s"), catalogue.list);
  EXPECT_EQ(leagues.GetLeagueProperties(3)->BaseKey(), "low");
  EXPECT_EQ(leagues.GetLeagueProperties(12)->BaseKey(), "low");
  EXPECT_TRUE(leagues.GetLeagueProperties(0)->Reward().IsEmpty());
}

TEST_F(LeaderboardEventIslandEventTest, TheScoreIsTheWalletAmountKeptWithinAPostableNumber) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(Event()->GetLeaderboardScore(), 0);
  wallet->EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 1234), CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(Event()->GetLeaderboardScore(), 1234);
  wallet->EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 5'000'000'000), CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(Event()->GetLeaderboardScore(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(LeaderboardEventIslandEventTest, AnUnknownScoreTypeScoresNothingAndSaysSo) {
  StartGame();
  engine::testing::LogCapture log;
  ScheduleEvent(24, "Unknown");
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(Event()->GetLeaderboardScore(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unsupported LeaderboardScoreType '-1'."));
}

TEST_F(LeaderboardEventIslandEventTest, AnEventNobodyScoredInEndsAtExpiryWithoutBoardOrReward) {
  StartGame();
  ScheduleEvent(1);
  ASSERT_NE(Event(), nullptr);
  Play(2 * 3600, 4);
  EXPECT_EQ(Event(), nullptr) << "ended at once";
  EXPECT_FALSE(popups.IsPopupRequested<LEILeaderboardPopupRequest>());
  EXPECT_EQ(LeagueGoldPaid(), 0);
}

TEST_F(LeaderboardEventIslandEventTest, PlayingAsksToSignInFirst) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  int opened = 0;
  Event()->OpenIslandRequestedEvent.Add([&] { ++opened; });
  Event()->OnPlayNowClicked();
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(popups.IsPopupRequested<LoginPopupRequest>());
}

}  // namespace
}  // namespace isle
