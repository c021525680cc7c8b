// The weekly challenges in a running game: three slots drawn from the pool, skips and discards with
// their cooldowns, restarts, and the weekly reward paid once before the event ends.
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"

#include <gtest/gtest.h>

#include <set>

#include "src/core/game/game.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/testing/new_game_scene.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/liveops/event_managers/live_ops.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {
namespace {

// A small week whose numbers fit together: three challenges at 10 points each reach the target of
// 30. Five challenges for three slots leave two unused, so a slot can be refilled with one that
// has not been handed out yet.
std::vector<std::string> EventLines() {
  std::vector<std::string> lines = {"challengesEvent.target = 30", "challengesEvent.cooldownDurationsHours = [2,6,12]",
                                    "challengesEvent.buildingReward = sunflowerBed"};
  for (const char* type : {"Collect", "BuildRoads", "Speedup", "BuildingUpgrade", "PlayMinutes"}) {
    const std::string name = std::string("challenge") + type;
    // Parse gathers the challenges by this type, wherever they stand among the lines.
    lines.push_back(name + ".type = weeklyChallenge");
    lines.push_back(name + ".questType = " + type);
    lines.push_back(name + ".randomTargets = [50]");
    lines.push_back(name + ".randomRewards = [Cash,100]");
    lines.push_back(name + ".skipPrice = Gold,5");
    // One points entry for the one reward; the challenge's properties refuse fewer points than
    // rewards.
    lines.push_back(name + ".eventRewardAmount = [10]");
  }
  return lines;
}

// Runs a whole game on a trusted clock the tests move by hand. The model outlives the single game,
// so a test can stop one game and start the next on the same storage.
class WeeklyChallengesGameTest : public testing::GameFixture {
 protected:
  Game& Start() {
    Game& game = model.StartGame();
    // Gold for the skips, which cost 5 each.
    game.Balance().EarnCurrencies(Currency::GoldCurrency(1000), CurrenciesEarnedReason::Unknown, {});
    return game;
  }
  // The server's weekly event, running for a week from an hour ago.
  void AddEvent(Game& game, std::int64_t id = 501) {
    LiveOpsEventCommon common;
    common.Id = id;
    common.Start = trusted.UtcNow().AddHours(-1);
    common.End = trusted.UtcNow().AddDays(7);
    auto event = std::make_shared<WeeklyChallengesLiveOpsEvent>(
        common, game.LiveOps().LiveOpsEventsManager().Dependencies(), "weeklychallenges_spring", EventLines());
    // A failed assertion leaves only this helper, not the test that called it, so the tests check
    // for the current event themselves.
    ASSERT_TRUE(event->IsValid());
    game.LiveOps().LiveOpsEventsManager().AddLiveOpsEvent(event, false);
    trustedClock.Play(0.1);
    trustedClock.Play(0.1);
  }
  // Saves, then stops; the caller starts the next game. Each reference or pointer into the old
  // game, its event or its slots is dead afterwards and must be fetched again.
  void Restart() {
    model.GetStorageController().Save();
    model.StopGame();
  }
  // Empty slots are passed over and equal identifiers fall together, so a size of 3 proves three
  // filled slots with three different challenges.
  static std::set<std::string> Held(const WeeklyChallengesEvent& event) {
    std::set<std::string> held;
    for (const auto& slot : event.ChallengeSlots()) {
      if (slot->CurrentChallenge() != nullptr) held.insert(slot->CurrentChallenge()->Identifier());
    }
    return held;
  }

  Model model{trusted, clock};
  // Members are initialised in order, so this must stay below model, whose storage it marks before
  // a test starts the game. The comma expression only gives the mark a place to run; the 0 is not
  // used.
  int setUp = (testing::MarkFirstSessionGuided(model.GetStorageController().GameRoot()), 0);
};

// Follows one week from 0 to 30 points: a skip gives 10, a restart keeps them, and two more skips
// after a cooldown reach the target. The steps build on each other, so their order matters.
TEST_F(WeeklyChallengesGameTest, SlotsSkipsDiscardsAndTheWeeklyRewardThroughRestarts) {
  Game& game = Start();
  AddEvent(game);
  WeeklyChallengesEvent* event = game.WeeklyChallengesEventManager().CurrentEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->CurrentState(), GameplayEventState::Enabled) << "the shipped content package loads";
  // Stops the test here if it fails, because the slots are indexed below.
  ASSERT_EQ(event->ChallengeSlots().size(), 3u);
  EXPECT_EQ(Held(*event).size(), 3u) << "three different challenges";

  // A skip pays the challenge's points and refills its slot.
  const std::int64_t gold = game.Balance().GetValue(CurrencyType::Gold);
  WeeklyChallengeSlot& first = *event->ChallengeSlots()[0];
  // Copied before the skip, which replaces the slot's challenge.
  const std::string skipped = first.CurrentChallenge()->Identifier();
  first.TrySkipChallenge(game.Balance());
  EXPECT_EQ(game.Balance().GetValue(CurrencyType::Gold), gold - 5);
  EXPECT_EQ(event->Progress(), 10);
  // The tracker counts only points earned for a challenge, so this also shows that a skip pays
  // them with that reason.
  EXPECT_EQ(event->ProgressTracker().ChallengesCompleted(), 1);
  ASSERT_NE(first.CurrentChallenge(), nullptr);
  // Drawing three of the five challenges left two new ones, and the pool prefers those, so the
  // skipped one cannot come straight back.
  EXPECT_NE(first.CurrentChallenge()->Identifier(), skipped);

  // Two discards: the first waits 2 hours, the second, while the first waits, 6.
  const engine::DateTime now = trusted.UtcNow();
  event->ChallengeSlots()[1]->DiscardChallenge();
  event->ChallengeSlots()[2]->DiscardChallenge();
  EXPECT_TRUE(event->ChallengeSlots()[1]->IsOnCooldown());
  // With three challenges held, the first entry of [2,6,12] applies; the next discard finds two
  // held and gets the second. The tolerance of 0.01 hours is 36 seconds.
  EXPECT_NEAR((event->ChallengeSlots()[1]->CooldownEndTime() - now).TotalHours(), 2, 0.01);
  EXPECT_NEAR((event->ChallengeSlots()[2]->CooldownEndTime() - now).TotalHours(), 6, 0.01);
  EXPECT_FALSE(event->ChallengeSlots()[0]->SpeedupCooldown()) << "a slot holding a challenge has no cooldown";

  // A restart keeps the points, the challenge held and the cooldowns.
  const std::string held = first.CurrentChallenge()->Identifier();
  Restart();
  Game& again = model.StartGame();
  // Fetched anew, since the old event went with the old game; first and game are no longer usable
  // either.
  event = again.WeeklyChallengesEventManager().CurrentEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->Progress(), 10);
  EXPECT_EQ(event->ChallengeSlots()[0]->CurrentChallenge()->Identifier(), held);
  EXPECT_TRUE(event->ChallengeSlots()[1]->IsOnCooldown());
  EXPECT_TRUE(event->ChallengeSlots()[2]->IsOnCooldown());

  // Two and a half hours later the first discarded slot holds a challenge again.
  for (int i = 0; i < 60; ++i) trustedClock.Play(150);
  // Sixty steps of 150 seconds make 9,000 seconds, which is past the 2-hour cooldown but short of
  // the 6-hour one checked next.
  EXPECT_NE(event->ChallengeSlots()[1]->CurrentChallenge(), nullptr);
  EXPECT_TRUE(event->ChallengeSlots()[2]->IsOnCooldown());

  // Reaching the target asks for the weekly reward once; collecting it ends the event.
  event->ChallengeSlots()[0]->TrySkipChallenge(again.Balance());
  event->ChallengeSlots()[1]->TrySkipChallenge(again.Balance());
  // The 10 points from before the restart and two skips of 10 give exactly the target, which is
  // enough because the comparison includes equality.
  EXPECT_EQ(event->Progress(), 30);
  EXPECT_TRUE(event->HasPendingReward());
  EXPECT_TRUE(event->RequiresAttention());
  int asked = 0;
  const ReceiveRewardPopupRequest* reward = nullptr;
  // The callback returns false even for a match, so the search goes on and asked counts each
  // matching request instead of stopping at the first.
  again.PopupManager().IsPopupRequested<ReceiveRewardPopupRequest>([&](const ReceiveRewardPopupRequest& request) {
    if (request.BuildingObtainSource() != BuildingObtainSource::WeeklyChallengesEvent) return false;
    ++asked;
    reward = &request;
    return false;
  });
  EXPECT_EQ(asked, 1);
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(reward->Reward().HasBuildings());
  EXPECT_EQ(reward->CurrenciesEarnedReason(), CurrenciesEarnedReason::WeeklyChallengesEventWeek);
  // Runs the collect callback directly with the request's own reward, so the test needs no popup
  // on screen.
  reward->OnCollect()(reward->Reward());
  // No clock step lies between collecting and this check: the event ends within the callback, and
  // the event pointer must not be used after it.
  EXPECT_EQ(again.WeeklyChallengesEventManager().CurrentEvent(), nullptr);
  EXPECT_EQ(again.Balance().GetValue(CurrencyType::WeeklyChallengeEventScore), 0) << "the points leave with the event";
  Restart();
  Game& last = model.StartGame();
  // Only about two and a half hours of the week have passed, so it is the collected reward, not
  // the clock, that keeps the event from returning.
  EXPECT_EQ(last.WeeklyChallengesEventManager().CurrentEvent(), nullptr);
  model.Release();
}

// Covers a game closed between paying the reward and ending the event. The points still meet the
// target after the reload, so the stored flag alone must prevent another payment.
TEST_F(WeeklyChallengesGameTest, AReloadedEventWhoseRewardWasCollectedEndsAtOnce) {
  Game& game = Start();
  AddEvent(game);
  ASSERT_NE(game.WeeklyChallengesEventManager().CurrentEvent(), nullptr);
  // Earned for another reason than a challenge: the points count towards the target, but the
  // tracker's number of completed challenges stays as it was.
  game.Balance().EarnCurrencies(Currency(CurrencyType::WeeklyChallengeEventScore, 30), CurrenciesEarnedReason::Unknown,
                                {});
  // A save taken after the reward was paid but before the event had ended.
  model.GetStorageController().Save();
  model.StopGame();
  // The flag is written after the game has stopped, so no running event can store its own value
  // over it.
  model.GetStorageController()
      .GameRoot()
      .GetStorageDict(Game::WeeklyChallengesEventManagerKey)
      .GetStorageDict("CurrentEvent")
      .Set(WeeklyChallengesEvent::HasCollectedRewardKey, true);
  Game& again = model.StartGame();
  // Gives the reloaded event one short step in which to end.
  trustedClock.Play(0.1);
  EXPECT_EQ(again.WeeklyChallengesEventManager().CurrentEvent(), nullptr) << "the event ends at once";
  EXPECT_FALSE(again.PopupManager().IsPopupRequested<ReceiveRewardPopupRequest>([](const ReceiveRewardPopupRequest& r) {
    return r.BuildingObtainSource() == BuildingObtainSource::WeeklyChallengesEvent;
  })) << "and pays nothing twice";
  model.Release();
}

// Plays a week that stays short of its target: two skips give 20 of 30 points. The event must keep
// its points and its end through both restarts and then leave without a reward.
TEST_F(WeeklyChallengesGameTest, RunsDayByDayOnTheTrustedClockToItsEndThroughARestartAndAMovedDeviceClock) {
  Game& game = Start();
  AddEvent(game);
  WeeklyChallengesEvent* event = game.WeeklyChallengesEventManager().CurrentEvent();
  ASSERT_NE(event, nullptr);
  // Copied out, because the restarts below destroy the event it comes from.
  const engine::DateTime end = event->LiveOpsEvent().EndTime();
  // Twenty-four steps of an hour rather than one leap, so the game updates through the day.
  auto playDay = [&] {
    for (int i = 0; i < 24; ++i) trustedClock.Play(3600);
  };
  auto daysLeft = [&] { return (end - trusted.UtcNow()).TotalDays(); };
  std::int64_t points = 0;
  for (int day = 1; day <= 6; ++day) {
    SCOPED_TRACE(day);
    // Fetched each day, as the restarts on days 3 and 5 leave the earlier pointer dead.
    event = model.GetGame()->WeeklyChallengesEventManager().CurrentEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->CurrentState(), GameplayEventState::Enabled);
    // Seconds are turned into days by 86400; the tolerance of 0.01 days is a little over 14
    // minutes.
    EXPECT_NEAR(event->LiveOpsEvent().TimeRemainingSeconds() / 86400, daysLeft(), 0.01) << "time left on the trusted clock";
    EXPECT_EQ(event->Progress(), points);
    if (day == 2 || day == 4) {
      // A skip a day pays its points once; the slot is refilled at once.
      event->ChallengeSlots()[0]->TrySkipChallenge(model.GetGame()->Balance());
      points += 10;
      EXPECT_EQ(event->Progress(), points);
    }
    if (day == 3) {
      // A restart keeps the day's points and the event's end.
      Restart();
      model.StartGame();
      trustedClock.Play(0.1);
      EXPECT_EQ(model.GetGame()->WeeklyChallengesEventManager().CurrentEvent()->Progress(), points);
    }
    if (day == 5) {
      // The device clock moved two days on while the game was closed: the event keeps the trusted day.
      Restart();
      // Changed only while no game runs, so the next game finds the device clock two days ahead at
      // its start.
      trustedClock.device->clock = trustedClock.device->clock.AddDays(2);
      model.StartGame();
      trustedClock.Play(0.1);
      event = model.GetGame()->WeeklyChallengesEventManager().CurrentEvent();
      ASSERT_NE(event, nullptr);
      EXPECT_EQ(event->CurrentState(), GameplayEventState::Enabled);
      // Four days have been played, so about three of the seven remain. Counting the device's jump
      // would leave about one, which is below this limit.
      EXPECT_GT(daysLeft(), 1.5) << "still two days to go";
      EXPECT_EQ(event->Progress(), points);
    }
    playDay();
  }

  // The last day runs out: the event ends with its live event, its points leave, nothing is paid.
  for (int i = 0; i < 48 && model.GetGame()->WeeklyChallengesEventManager().CurrentEvent() != nullptr; ++i) {
    // About a day is left after the six played, so the event should go well within 48 hours; the
    // limit keeps a failing test from looping forever.
    trustedClock.Play(3600);
  }
  // Shows that the event left after its end and not at some earlier step of the loop.
  EXPECT_LT(daysLeft(), 0);
  EXPECT_EQ(model.GetGame()->WeeklyChallengesEventManager().CurrentEvent(), nullptr);
  EXPECT_EQ(model.GetGame()->Balance().GetValue(CurrencyType::WeeklyChallengeEventScore), 0);
  EXPECT_FALSE(model.GetGame()->PopupManager().IsPopupRequested<ReceiveRewardPopupRequest>(
      [](const ReceiveRewardPopupRequest& r) { return r.BuildingObtainSource() == BuildingObtainSource::WeeklyChallengesEvent; }))
      << "the week's goal was not reached";
  Restart();
  EXPECT_EQ(model.StartGame().WeeklyChallengesEventManager().CurrentEvent(), nullptr) << "and it does not come back";
  model.Release();
}

}  // namespace
}  // namespace isle
