/*
 * Runs the manager against real popup, balance and level objects, with a fake clock and a local
 * video SDK in place of the outside world. The fixture owns everything the manager refers to and
 * records the popups shown, so tests judge by day count, reward states, money paid and dialogs.
 * Restarts are played by saving the manager into the branch, destroying it and making another.
 * Days pass by playing the clock beyond midnight, which lets the manager's own day routine do the
 * counting.
 */
#include "src/economy/daily_progress/daily_progress_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "sdk/ads/rewarded_video_sdk.h"
#include "src/core/ads/base_ads_manager.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker_properties.h"
#include "src/economy/daily_progress/daily_progress_popup_request.h"
#include "src/economy/daily_progress/daily_progress_properties.h"
#include "src/economy/testing/level_world.h"
#include "src/foundations/testing/fake_trusted_clock.h"
#include "src/popups/collect_video_multiplied_reward_popup/collect_video_multiplied_reward_popup_request.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"

namespace isle {
namespace {

using engine::DateTime;
using ::testing::ElementsAre;

// The fixed targets 1, 2, 3, 5 and 7, then every 7 days Cash or Gold.
DailyProgressManagerProperties Props(std::int32_t unlockLevel = 0,
                                      DailyRewardsNotificationMode mode = DailyRewardsNotificationMode::Default) {
  // Deliberately out of order and with one entry marked false. The tests expect the targets 1, 2,
  // 3, 5 and 7, so the list must come out sorted and without that entry.
  std::vector<DailyProgressRewardProperties> rewards = {
      {true, 5, Currency::CashCurrency(500)}, {true, 1, Currency::CashCurrency(100)},
      {true, 2, Currency::GoldCurrency(4)},   {false, 4, Currency::GoldCurrency(99)},
      {true, 3, Currency::CashCurrency(300)}, {true, 7, Currency::GoldCurrency(10)},
  };
  return DailyProgressManagerProperties(unlockLevel, mode, 600, {Currency::CashCurrency(1000), Currency::GoldCurrency(20)},
                                        7, std::move(rewards));
}

class DailyProgressTest : public ::testing::Test {
 protected:
  DailyProgressTest() {
    // A fixed seed makes the streak currencies drawn at random the same on each run.
    engine::Random::InitState(7);
    popups.CurrentPopupChangedEvent.Add([this](const std::shared_ptr<PopupRequest>& request) {
      // The event also comes with a null request, which is not recorded. Holding the shared
      // pointers keeps closed dialogs alive, so pointers from LastCollectDialog stay usable.
      if (request) shown.push_back(request);
    });
  }

  // The manager keeps a reference to the properties, so tests hold them in a local variable
  // declared before it. A temporary passed here would compile but be gone after the call.
  std::unique_ptr<DailyProgressManager> Make(const DailyProgressManagerProperties& properties) {
    return std::make_unique<DailyProgressManager>(
        branch,
        DailyProgressManager::Services{.routineRunner = runner,
                                       .clock = clock.clock(),
                                       .balance = balance,
                                       .xpLevel = *xpLevel,
                                       .popupManager = popups,
                                       .videoAdsManager = ads,
                                       .dailyFirstAppOpenTracker = tracker,
                                       .localNotificationManager = nullptr,
                                       .gameplayFeaturesManager = &features,
                                       .deviceUtcNow = [this] { return clock.device->clock; }},
        properties);
  }

  int DailyPopups() const {
    int count = 0;
    for (const auto& request : shown) count += dynamic_cast<DailyProgressPopupRequest*>(request.get()) != nullptr;
    return count;
  }
  void CloseAll() { popups.CloseAllPopups(true); }
  // Searches from the newest popup backwards, since earlier dialogs stay in the list; null when
  // none was shown.
  CollectVideoMultipliedRewardPopupRequest* LastCollectDialog() const {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      if (auto* dialog = dynamic_cast<CollectVideoMultipliedRewardPopupRequest*>(it->get())) return dialog;
    }
    return nullptr;
  }

  // Plays into the next UTC day, an hour after midnight.
  void NextDay() {
    // The wait is worked out from the present time: from 08:00 it is 17 hours, to reach 01:00 the
    // next day.
    const DateTime now = clock.clock().UtcNow();
    clock.Play((now.Date().AddDays(1).AddHours(1) - now).TotalSeconds());
    clock.Play(0.1);
  }

  std::vector<std::int32_t> Targets(const DailyProgressManager& manager) const {
    std::vector<std::int32_t> targets;
    for (const auto& reward : manager.Rewards()) targets.push_back(reward->Target());
    return targets;
  }
  std::vector<DailyRewardState> States(const DailyProgressManager& manager) const {
    std::vector<DailyRewardState> states;
    for (const auto& reward : manager.Rewards()) states.push_back(reward->State());
    return states;
  }

  testing::FakeTrustedClock clock;
  // Starts the clock as a side effect of its initialiser. Members are built in order of
  // declaration, so it has to stand before the tracker, which records the time when it is built.
  AntiCheatDateTime& started = clock.Started();
  RoutineRunner runner{"GameRoutineRunner"};
  testing::LevelWorld world;
  PopupManager popups;
  Balance balance{StorageDictionary(), world.levels.MaxXP(), popups, world.stats};
  std::unique_ptr<XPLevel> xpLevel = std::make_unique<XPLevel>(StorageDictionary(), world.levels, balance,
                                                               world.gameState, world.stats, &popups, nullptr);
  std::shared_ptr<sdk::LocalRewardedVideoSdk> videos = std::make_shared<sdk::LocalRewardedVideoSdk>();
  VideoAds2Manager ads{videos};
  std::unique_ptr<PropertyDictionary> trackerRoot =
      PropertiesFileParser::ParsePropertyFileFormat("dailyFirstAppOpenTracker.stackSize = 7\n", nullptr);
  DailyFirstAppOpenTrackerProperties trackerProperties{*trackerRoot};
  DailyFirstAppOpenTracker tracker{StorageDictionary(), trackerProperties, clock.clock()};
  GameplayFeaturesManager features{GameplayFeaturesProperties()};
  StorageDictionary branch;
  std::vector<std::shared_ptr<PopupRequest>> shown;
};

TEST_F(DailyProgressTest, TheUnlockDayIsDayOneAndItsRewardIsPendingWithThePopupRequested) {
  const auto properties = Props(2);
  auto manager = Make(properties);
  EXPECT_EQ(manager->CurrentDay(), 0);
  EXPECT_TRUE(manager->Rewards().empty());
  EXPECT_EQ(DailyPopups(), 0);

  // The XP reaches level 2, but the requirement opens only when the level-up reward is taken. The
  // manager hears of it through the unlock event and counts day 1 at once, without waiting for
  // midnight.
  balance.EarnCurrencies(Currency::XPCurrency(110), CurrenciesEarnedReason::Unknown);
  EXPECT_EQ(manager->CurrentDay(), 0);  // reached, but the level is not collected yet
  xpLevel->EarnLevelUpReward(2, {});
  EXPECT_EQ(manager->CurrentDay(), 1);
  EXPECT_THAT(Targets(*manager), ElementsAre(1, 2, 3, 5, 7));
  EXPECT_EQ(manager->Rewards()[0]->Start(), 0);
  EXPECT_EQ(manager->Rewards()[1]->Start(), 1);
  EXPECT_EQ(States(*manager)[0], DailyRewardState::Pending);
  EXPECT_EQ(States(*manager)[1], DailyRewardState::Locked);
  EXPECT_EQ(DailyPopups(), 1);
  ASSERT_NE(features.GetFeature(GameplayFeatureType::DailyRewards), nullptr);
  EXPECT_THAT(features.GetFeature(GameplayFeatureType::DailyRewards)->SupportedCurrencies(),
              ElementsAre(CurrencyType::Cash, CurrencyType::Gold));
}

TEST_F(DailyProgressTest, DaysAwayCountOneDayAndTheStripFollowsTheFixedListThenTheStreak) {
  const auto properties = Props();
  {
    auto manager = Make(properties);
    EXPECT_EQ(manager->CurrentDay(), 1);
    // The state is saved while the manager lives, and the block then destroys it before the clock
    // is restarted, so the two managers never exist together.
    branch = manager->Serialize();
  }
  clock.Reset();
  clock.Away(4 * 86400.0);
  clock.Start();
  auto manager = Make(properties);
  EXPECT_EQ(manager->CurrentDay(), 2);
  // Day 1's reward was left: it is paid without the video, so no popup asks for day 2's.
  EXPECT_EQ(States(*manager)[0], DailyRewardState::Collected);
  EXPECT_EQ(balance.GetCurrency(CurrencyType::Cash).Value(), 50);
  EXPECT_TRUE(manager->HasCollected());

  // Twenty more days lead from 2 to 22, one past target 21. That day collects the reward for 21
  // automatically and drops 7, the third collected one. The strip keeps 14 and 21 and is refilled
  // up to 42, which leaves 6 days to 28.
  for (int day = 3; day <= 22; ++day) NextDay();
  EXPECT_EQ(manager->CurrentDay(), 22);
  // Never more than two collected rewards are kept; the streak continues every 7 days after 7.
  EXPECT_THAT(Targets(*manager), ElementsAre(14, 21, 28, 35, 42));
  EXPECT_THAT(States(*manager), ElementsAre(DailyRewardState::Collected, DailyRewardState::Collected,
                                            DailyRewardState::Locked, DailyRewardState::Locked,
                                            DailyRewardState::Locked));
  EXPECT_EQ(manager->Rewards()[2]->Start(), 21);
  EXPECT_EQ(manager->NextReward(), manager->Rewards()[2].get());
  EXPECT_EQ(manager->ProgressRemaining(), 6);
}

TEST_F(DailyProgressTest, ARewardCollectedInTheDialogPaysItsVideoBonusOnceAndClosesTheDay) {
  const auto properties = Props();
  auto manager = Make(properties);
  int collected = 0;
  manager->RewardCollectedEvent.Add([&] { ++collected; });
  // The reference stays valid throughout: one collected reward is within the two the strip keeps,
  // and even a dropped one would live until the next counted day.
  DailyProgressReward& first = *manager->Rewards()[0];
  manager->Rewards()[1]->Collect();  // locked: nothing to collect yet
  EXPECT_TRUE(shown.size() == 1u);

  first.Collect();
  auto* dialog = LastCollectDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Dismissable(), PopupDismissableType::None);
  // Starting the video is not enough; the bonus is earned when the SDK reports the end of showing
  // below. With it the full 100 Cash is paid, where an automatic collection would give 50.
  ASSERT_TRUE(dialog->VideoMultipliedReward().MultiplyWithVideo());
  videos->FinishShowing();
  // OnCollect returns the dialog's callback and the second pair of parentheses runs it, as the
  // player's answer would.
  dialog->OnCollect()();
  dialog->OnCollect()();  // a second answer pays nothing
  first.Collect();        // nor does collecting again
  EXPECT_EQ(balance.GetCurrency(CurrencyType::Cash).Value(), 100);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(first.State(), DailyRewardState::Collected);
  EXPECT_FALSE(manager->HasPendingReward());

  // Saved and read back, the strip and the day stay as they were.
  branch = manager->Serialize();
  // The old manager goes first, so that it has unregistered its gameplay feature before the new
  // one registers the same type.
  manager.reset();
  auto restored = Make(properties);
  EXPECT_EQ(restored->CurrentDay(), 1);
  EXPECT_TRUE(restored->HasCollected());
  EXPECT_THAT(Targets(*restored), ElementsAre(1, 2, 3, 5, 7));
  EXPECT_EQ(restored->Rewards()[0]->State(), DailyRewardState::Collected);
  EXPECT_TRUE(restored->Rewards()[0]->Reward().IsMultiplied());
}

TEST_F(DailyProgressTest, ThePopupIsRequestedOnceWhileItWaitsOrShows) {
  const auto properties = Props();
  auto manager = Make(properties);
  ASSERT_EQ(DailyPopups(), 1);
  manager->TryOpenPopup();
  // Nothing has been collected yet, so this call passes its own check and is stopped by the
  // request that already stands, just like the one before.
  manager->TryOpenPopupToCollect();
  EXPECT_EQ(DailyPopups(), 1);
  CloseAll();
  manager->TryOpenPopup();
  EXPECT_EQ(DailyPopups(), 2);
}

// With the day ending at midnight, the default reminders at 12:00 and 18:00 are 4 and 10 hours
// after 08:00, or 28 and 34 once collected. The median of a single opening is that opening: 08:00
// plus 600 seconds is 08:10, and the collection moves it to 24 hours and 10 minutes ahead.
TEST_F(DailyProgressTest, RemindersFallBeforeTheDayEndsAndMoveADayOnceCollected) {
  struct Case {
    DailyRewardsNotificationMode mode;
    bool collected;
    std::vector<double> hoursAhead;  // from 08:00 UTC, the day ending at midnight
  };
  // The tracker's first opening is today 08:00, so Mean gives 08:10: past, and a day later.
  const std::vector<Case> cases = {
      {DailyRewardsNotificationMode::Default, false, {4, 10}},
      {DailyRewardsNotificationMode::Default, true, {28, 34}},
      {DailyRewardsNotificationMode::Mean, false, {0 + 10.0 / 60, 10}},
      {DailyRewardsNotificationMode::Median, true, {24 + 10.0 / 60, 34}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    const auto properties = Props(0, c.mode);
    // An empty branch puts each case back on day 1 with nothing collected, whatever the previous
    // case did.
    branch = StorageDictionary();
    auto manager = Make(properties);
    if (c.collected) {
      manager->Rewards()[0]->Collect();
      ASSERT_NE(LastCollectDialog(), nullptr);
      LastCollectDialog()->OnCollect()();
    }
    const std::vector<NotificationData> reminders = manager->GetNotifications();
    ASSERT_EQ(reminders.size(), c.hoursAhead.size());
    for (std::size_t i = 0; i < reminders.size(); ++i) {
      EXPECT_EQ(reminders[i].NotificationId, NotificationId::DailyRewards);
      EXPECT_EQ(reminders[i].ChannelId, "FreeRewards");
      // Seconds are cut to whole numbers and the hours are fractions, hence the tolerance of one
      // second.
      EXPECT_NEAR(static_cast<double>(reminders[i].Seconds), c.hoursAhead[i] * 3600, 1.0) << i;
    }
    // Closing the popups lets the next case's manager request its own, as a standing request would
    // block it.
    CloseAll();
  }
}

TEST_F(DailyProgressTest, ALockedFeatureHasNoRemindersAndCountsNoDays) {
  const auto properties = Props(3);
  auto manager = Make(properties);
  // Midnight passes while level 3 is not reached. The rewards were never started, so the day stays
  // 0, and the reminders come back empty at the unlock check before any time is worked out.
  NextDay();
  EXPECT_EQ(manager->CurrentDay(), 0);
  EXPECT_TRUE(manager->GetNotifications().empty());
}

}  // namespace
}  // namespace isle
