// The leaderboard event island without a server: its leagues by rank, the score it ranks by, and
// the end of an event that nobody scored in.
#include "src/eventislands/leaderboard_event_island_event.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/testing/log_capture.h"
#include "src/backend/vardel/vardel_authentication_api.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/eventislands/testing/leaderboard_event_island_world.h"
#include "src/eventislands/testing/recorded_platform_analytics.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/login_popup/login_popup_request.h"

namespace isle {
namespace {

// These tests drive one event through its whole life in a world kept by the fixture: StartGame
// builds a run, ScheduleEvent puts a live event into it, and Event() reads the play that results,
// or null once it has ended. Tests about saving call SaveAndQuit and StartGame again, and may edit
// savedManager and savedLiveOps between the two. Tests that need an island set makeIsland before
// the event is scheduled, because the event asks it for its island. Most tests start without a
// backend and therefore play signed out.
class LeaderboardEventIslandEventTest : public ::testing::Test, protected testing::LeaderboardEventIslandWorld {};

TEST_F(LeaderboardEventIslandEventTest, ARankFallsInTheFirstLeagueHoldingItOrElseInTheLast) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  const LEILeaguesProperties& leagues = Event()->EventProperties().LeaguesProperties();
  ASSERT_EQ(leagues.LeaguePropertiesList().size(), 3U);
  EXPECT_EQ(leagues.LeaguePropertiesList().front().BaseKey(), "first") << "sorted by the ranges";
  EXPECT_TRUE(leagues.LeaguePropertiesList().back().HasOpenEnd());
  // Rank 0 is the best place. Ranks 0 and 1 each have a league of their own, and the open-ended
  // last league takes 2 and everything beyond, even a rank past 32 bits. Rank -5 lies in no range
  // and falls to the last league too, so the lookup has an answer for it instead of null.
  const struct {
    std::int64_t rank;
    const char* league;
  } cases[] = {{0, "first"}, {1, "second"}, {2, "rest"}, {1'000'000'000'000, "rest"}, {-5, "rest"}};
  for (const auto& c : cases) {
    ASSERT_NE(leagues.GetLeagueProperties(c.rank), nullptr);
    EXPECT_EQ(leagues.GetLeagueProperties(c.rank)->BaseKey(), c.league) << "rank " << c.rank;
  }
  // The superior league is one step up the sorted list, not the top one: rank 7 sits in "rest",
  // whose superior is "second". The first league has none, so callers have to expect null there.
  EXPECT_EQ(leagues.GetSuperiorLeagueProperties(*leagues.GetLeagueProperties(0)), nullptr);
  EXPECT_EQ(leagues.GetSuperiorLeagueProperties(*leagues.GetLeagueProperties(7))->BaseKey(), "second");
  const Reward& second = leagues.GetLeagueProperties(1)->Reward();
  EXPECT_EQ(second.Currencies().GetValue("Gold"), 20);
  EXPECT_EQ(leagues.GetLeagueProperties(0)->Reward().Buildings().size(), 1U);
  EXPECT_EQ(Event()->EventProperties().EventIslandId(), IslandId::LEI_EventIsland01);
}

TEST_F(LeaderboardEventIslandEventTest, AHoleBetweenRangesBelongsToTheLastLeague) {
  // The leagues are read straight from property text, so no game or event has to run. The ranges
  // 0~0 and 5~9 leave ranks 1 to 4 uncovered and have no open end.
  const auto root = PropertiesFileParser::ParsePropertyFileFormat(
      "s.top.type = leaderboardEventIslandEventLeague\ns.top.leagueType = Diamond\ns.top.range = 0~0\n"
      "s.low.type = leaderboardEventIslandEventLeague\ns.low.leagueType = Bronze\ns.low.range = 5~9\n",
      nullptr);
  const LEILeaguesProperties leagues(root->GetNestedPropertyDictionary("s"), catalogue.list);
  // Rank 3 falls between the two ranges and rank 12 past both; neither is rounded to the nearest
  // range, both take the last league.
  EXPECT_EQ(leagues.GetLeagueProperties(3)->BaseKey(), "low");
  EXPECT_EQ(leagues.GetLeagueProperties(12)->BaseKey(), "low");
  // No reward lines were given for this league, which reads as an empty reward rather than a
  // failure.
  EXPECT_TRUE(leagues.GetLeagueProperties(0)->Reward().IsEmpty());
}

TEST_F(LeaderboardEventIslandEventTest, TheScoreIsTheWalletAmountKeptWithinAPostableNumber) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(Event()->GetLeaderboardScore(), 0);
  wallet->EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 1234), CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(Event()->GetLeaderboardScore(), 1234);
  // The wallet now holds 5,000,001,234, more than the 32-bit score can carry. The score stops at
  // 2,147,483,647; a plain narrowing would wrap to an unrelated number.
  wallet->EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 5'000'000'000), CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(Event()->GetLeaderboardScore(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(LeaderboardEventIslandEventTest, AnUnknownScoreTypeScoresNothingAndSaysSo) {
  StartGame();
  // The capture starts before the event is scheduled, so the error is caught whether it is logged
  // while the event is set up or when the score is read.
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
  // Time runs well past the end of the one-hour event, with nothing earned in the wallet.
  Play(2 * 3600, 4);
  // CanEndAfterExpire holds the event until its reward status is Finished. A null event here
  // therefore means that status was reached without a board popup and without a Collect.
  EXPECT_EQ(Event(), nullptr) << "ended at once";
  EXPECT_FALSE(popups.IsPopupRequested<LEILeaderboardPopupRequest>());
  EXPECT_EQ(LeagueGoldPaid(), 0);
}

TEST_F(LeaderboardEventIslandEventTest, PlayingAsksToSignInFirst) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  int opened = 0;
  // The listener is added before the click, so an island opened during the click itself would be
  // counted.
  Event()->OpenIslandRequestedEvent.Add([&] { ++opened; });
  Event()->OnPlayNowClicked();
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(popups.IsPopupRequested<LoginPopupRequest>());
}

TEST_F(LeaderboardEventIslandEventTest, SigningOutTakesThePlayerOffTheIsland) {
  VardelBackendSettings settings;
  settings.BaseUrl = "http://127.0.0.1:9";
  settings.GameId = "isle";
  settings.GameVersion = "1.2.3";
  // The backend is a local of this test while the manager belongs to the fixture and would outlive
  // it, which is why the manager is reset by hand at the end.
  VardelBackendInstance backend(settings, std::make_shared<RoutineRunner>("Test"), [this] { return Now(); });
  // The callback below captures this flag by reference, so flipping it later changes what the
  // running event sees at its next check.
  bool signedIn = true;
  StartGame(LeaderboardBackend{.Instance = &backend,
                               .IsAuthenticated = [&signedIn] { return signedIn; },
                               .AccountData = [] { return static_cast<const MasterAccountUserData*>(nullptr); }});
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  int closes = 0;
  Event()->CloseIslandRequestedEvent.Add([&closes] { ++closes; });
  // The first change is fired while the player is still signed in: the event must ask
  // IsAuthenticated again and not close the island on every change of state.
  backend.AuthenticationAPI().AuthenticatingStateChangedEvent.Fire();
  EXPECT_EQ(closes, 0) << "still signed in";
  signedIn = false;
  backend.AuthenticationAPI().AuthenticatingStateChangedEvent.Fire();
  EXPECT_EQ(closes, 1);
  // The event lets go of the backend before the backend goes.
  manager.reset();
}

// An island that only keeps statistics.
class StatsIsland final : public IEventIslandModel, public IGameplayFeature, public ICityStats {
 public:
  Reward CollectUnclaimedExpansionChestRewards() override { return Reward(); }
  StorageDictionary Serialize() const override { return StorageDictionary(); }
  // The island serves as its own chest feature and, in CityStats below, as its own statistics, so
  // one object meets all three interfaces.
  IGameplayFeature& ExpansionChestsFeature() override { return *this; }
  const ICityStats* CityStats() const override { return this; }
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::LEI_ExpansionChests; }
  std::vector<CurrencyType> SupportedCurrencies() const override { return {}; }
  void OnCallToAction() override {}
  std::int32_t Happiness() const override { return happiness; }
  std::int32_t Population() const override { return population; }
  std::int32_t Housing() const override { return 0; }
  std::int32_t Employees() const override { return employees; }
  std::int32_t Jobs() const override { return 0; }

  // Public, so a test can set the figures after the event has created the island and before it
  // reads the score.
  std::int32_t happiness = 0;
  std::int32_t population = 0;
  std::int32_t employees = 0;
};

TEST_F(LeaderboardEventIslandEventTest, AStatisticScoreIsTheIslandsOwnAndNeverNegative) {
  // Only a view of the island: the event owns it through the returned pointer, and each new
  // event's island overwrites this one. It must not be used once its event is gone.
  StatsIsland* island = nullptr;
  makeIsland = [&island](StorageDictionary, EventIslandEventBase& event) -> std::unique_ptr<IEventIslandModel> {
    EXPECT_EQ(event.Props().GameContext, GameContext::LeaderboardEventIslandEvent);
    auto made = std::make_unique<StatsIsland>();
    island = made.get();
    return made;
  };
  // The first three cases share the figures 7, 40 and 3, so only the score type can explain the
  // different scores. In the last two, -3 employees are raised to 0 and a population of 0 stays 0.
  const struct {
    const char* scoreType;
    std::int32_t happiness, population, employees;
    std::int32_t score;
  } cases[] = {{"Happiness", 7, 40, 3, 7}, {"Population", 7, 40, 3, 40}, {"Employees", 7, 40, 3, 3},
               {"Employees", 7, 40, -3, 0}, {"Population", 7, 0, 3, 0}};
  // Raised before each use, so the five cases run as events 71 to 75 and the islandless one at the
  // end as 76.
  std::int64_t id = 70;
  // The loop begins by saving and quitting, so a game has to be running before its first pass.
  StartGame();
  for (const auto& c : cases) {
    // A game that never saw the events before.
    SaveAndQuit();
    // Cleared after quitting, since quitting is what fills them; otherwise the next run would load
    // the previous case's event.
    savedManager = StorageDictionary();
    savedLiveOps = StorageDictionary();
    StartGame();
    ScheduleEvent(24, c.scoreType, ++id);
    ASSERT_NE(Event(), nullptr) << c.scoreType;
    ASSERT_NE(island, nullptr);
    island->happiness = c.happiness;
    island->population = c.population;
    island->employees = c.employees;
    // A decoy: if a statistic score type still read the wallet, the score would come out as 999.
    wallet->EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 999), CurrenciesEarnedReason::Unknown);
    EXPECT_EQ(Event()->GetLeaderboardScore(), c.score) << c.scoreType << " " << c.employees;
  }
  // Without an island to count on, a statistic scores nothing.
  makeIsland = {};
  SaveAndQuit();
  savedManager = StorageDictionary();
  savedLiveOps = StorageDictionary();
  StartGame();
  ScheduleEvent(24, "Population", ++id);
  ASSERT_NE(Event(), nullptr);
  EXPECT_EQ(Event()->Island(), nullptr);
  EXPECT_EQ(Event()->GetLeaderboardScore(), 0);
}

// The event islands' reports of play apply as they are, with this event's id and its own cash.
TEST_F(LeaderboardEventIslandEventTest, ItsIslandsPlayIsReportedWithItsIdAndItsCash) {
  // Created before the game starts, so that it is in place for every report of the run.
  const testing::RecordedPlatformAnalytics analytics;
  StatsIsland* island = nullptr;
  makeIsland = [&island](StorageDictionary, EventIslandEventBase&) -> std::unique_ptr<IEventIslandModel> {
    auto made = std::make_unique<StatsIsland>();
    island = made.get();
    return made;
  };
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  ASSERT_NE(island, nullptr);
  // Earned before the island's events fire, because the reports carry the cash left at that
  // moment.
  wallet->EarnCurrencies(Currency("LeaderboardEventIsland_Cash", 250), CurrenciesEarnedReason::Unknown);
  // Fired by hand in place of real building. The two events must yield three reports: the building
  // gives one, while the expansion gives both its unlock and, through its MidReward chest, the
  // first milestone.
  island->BuildingAddedEvent.Fire("regattaStall");
  island->ExpansionUnlockedEvent.Fire(
      {.UnlockedCount = 1, .UnlockableCount = 9, .ChestType = ExpansionChestType::MidReward});
  for (const char* name : {"event_island_building_built", "event_island_expansion_unlocked", "event_island_reached_milestone1"}) {
    SCOPED_TRACE(name);
    const std::vector<sdk::AnalyticsEvent> reports = analytics.Reports(name);
    ASSERT_EQ(reports.size(), 1u);
    // The id ScheduleEvent uses when the test passes none.
    EXPECT_EQ(analytics.Value(reports[0], "event_id"), "61");
    EXPECT_EQ(analytics.Value(reports[0], "event_cash_left"), "250");
  }
  EXPECT_EQ(analytics.Value(analytics.Reports("event_island_expansion_unlocked")[0], "event_island_total_expansions_count"), "9");
  EXPECT_EQ(Event()->SpecialChestsReached(), 1);
  // The function holds a reference to the local island pointer, so it is dropped before that local
  // goes out of scope.
  makeIsland = {};
}

TEST_F(LeaderboardEventIslandEventTest, ASaveFromBeforeTheEventHadItsIslandStillLoads) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  // Signed out, the click opens no island, yet it still marks play as pressed and hands out the
  // start currencies, as the next two checks confirm.
  Event()->OnPlayNowClicked();
  ASSERT_TRUE(Event()->HasClickedPlayNow());
  ASSERT_TRUE(Event()->HasGivenStartCurrencies());
  SaveAndQuit();
  // The branch as the event wrote it before it had an island of its own.
  StorageDictionary current = savedManager.GetStorageDict(LeaderboardEventIslandEventManager::CurrentEventKey);
  for (const char* key : {EventIslandEventBase::IslandKey, EventIslandEventBase::MinutesPlayedKey,
                          EventIslandEventBase::ExpansionCostManagerKey, EventIslandEventBase::SpecialChestsReachedKey}) {
    // Checked before removal, so a key the event no longer writes fails here instead of leaving
    // the test with nothing to remove.
    ASSERT_TRUE(current.Contains(key)) << key;
    current.Remove(key);
  }
  StartGame();
  ASSERT_NE(Event(), nullptr) << "the older branch is read";
  EXPECT_TRUE(Event()->HasClickedPlayNow());
  EXPECT_TRUE(Event()->HasGivenStartCurrencies()) << "the start reward is not paid again";
  // A missing key reads as zero and does not make the load fail.
  EXPECT_EQ(Event()->MinutesPlayedRounded(), 0);
  EXPECT_EQ(Event()->SpecialChestsReached(), 0);
}

TEST_F(LeaderboardEventIslandEventTest, TheHelpShowsItsFourPanelsAndPlayUntilPlayWasPressed) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  // Each call clears the queue and requests the help afresh. The returned pointer looks into the
  // queued request, so it and its panels must not be read after the next call.
  const auto shownHelp = [this] {
    // Kept in the queue while the test reads it.
    const InfoPanelsPopupRequest* found = nullptr;
    popups.CloseAllPopups(true);
    Event()->TryShowInfoPopup(true);
    popups.IsPopupRequested<InfoPanelsPopupRequest>([&found](const InfoPanelsPopupRequest& request) {
      found = &request;
      return true;
    });
    return found;
  };
  const InfoPanelsPopupRequest* help = shownHelp();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->AnalyticsScreenName(), "lei_event_help");
  const std::vector<InfoPanelData>& panels = help->InfoPanels();
  ASSERT_EQ(panels.size(), 4U);
  // The last panel differs from the others: it shows a building with rays and leaves the icon key
  // empty.
  const struct {
    FrameStyleType frame;
    const char* icon;
    bool building;
    bool rays;
  } expected[] = {{InfoPanelFrames::Green, "Panel01", false, false},
                  {InfoPanelFrames::Gold, "Panel02", false, false},
                  {InfoPanelFrames::Gold, "Panel03", false, false},
                  {InfoPanelFrames::Purple, "", true, true}};
  for (std::size_t i = 0; i < panels.size(); ++i) {
    EXPECT_EQ(panels[i].FrameStyle, expected[i].frame) << i;
    EXPECT_EQ(panels[i].IconKey, expected[i].icon) << i;
    EXPECT_EQ(panels[i].Building != nullptr, expected[i].building) << i;
    EXPECT_EQ(panels[i].ShowRays, expected[i].rays) << i;
  }
  const std::string earn = Localization::Translate(panels[1].Text);
  // The translated text is checked as well as the key, because the points' name is a placeholder
  // that only shows up unfilled once the text is resolved.
  EXPECT_EQ(earn.rfind("Earn ", 0), 0U) << earn;
  EXPECT_EQ(earn.find("{0}"), std::string::npos) << "the points' name is filled in: " << earn;
  ASSERT_TRUE(help->ButtonText().has_value());
  EXPECT_EQ(*help->ButtonText(), Localization::Key("play_now"));

  // The click also asks the signed-out player to log in; shownHelp clears that popup before it
  // looks for the help.
  Event()->OnPlayNowClicked();
  help = shownHelp();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->ButtonText().has_value());
  EXPECT_EQ(*help->ButtonText(), Localization::Key("continue_message_simple"));
}

TEST_F(LeaderboardEventIslandEventTest, OnceItRunsItsPackageLendsItsThreeCurrenciesAndItsCharacter) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  std::vector<std::pair<CurrencyType, std::string>> lent;
  for (const GameplayEventArt::CurrencyArt& currency : art.Currencies()) {
    // All three currencies must point at the event's own package, not at art from elsewhere.
    EXPECT_EQ(currency.Content, content.packages.at("lei_regatta"));
    lent.emplace_back(currency.Type, currency.Prefix);
  }
  // Vectors compare in order, so the crane, cash, points sequence is part of what is checked.
  EXPECT_EQ(lent, (std::vector<std::pair<CurrencyType, std::string>>{
                      {CurrencyType::LeaderboardEventIsland_Crane, "Crane"},
                      {CurrencyType::LeaderboardEventIsland_Cash, "Cash"},
                      {CurrencyType::LeaderboardEventIsland_Points, "Points"}}));
  ASSERT_EQ(art.Characters().size(), 1u);
  EXPECT_EQ(art.Characters()[0].Type, CharacterType::LeaderboardEventIslandEvent);
  EXPECT_EQ(art.Characters()[0].ImageKey, "TutorialCharacter");
}

TEST_F(LeaderboardEventIslandEventTest, TheBoardOpensByItselfOnceARunAndNeverBeforeTheIntroductionIsDone) {
  StartGame();
  ScheduleEvent(24);
  ASSERT_NE(Event(), nullptr);
  popups.CloseAllPopups(true);
  // The introduction still to come: the run's one chance goes by without the board.
  Event()->TryAutoShowLeaderboardPopup(false);
  EXPECT_FALSE(popups.IsPopupRequested<LEILeaderboardPopupRequest>());
  // The flag is set even though no board appeared, and that is what blocks the second call below.
  EXPECT_TRUE(Event()->HasShownLeaderboard());
  Event()->TryAutoShowLeaderboardPopup(true);
  EXPECT_FALSE(popups.IsPopupRequested<LEILeaderboardPopupRequest>()) << "not again this run";

  // The next run, with the introduction done, opens it on entering, and once only.
  SaveAndQuit();
  StartGame();
  ASSERT_NE(Event(), nullptr);
  // The flag lives only as long as the run: the reloaded event starts with it false again.
  EXPECT_FALSE(Event()->HasShownLeaderboard());
  Event()->TryAutoShowLeaderboardPopup(true);
  EXPECT_TRUE(popups.IsPopupRequested<LEILeaderboardPopupRequest>());
  // The opened board has to leave the queue first, or the final check would find this one and
  // could not tell whether a second was requested.
  popups.CloseAllPopups(true);
  Event()->TryAutoShowLeaderboardPopup(true);
  EXPECT_FALSE(popups.IsPopupRequested<LEILeaderboardPopupRequest>());
}

}  // namespace
}  // namespace isle
