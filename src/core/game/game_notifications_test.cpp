// The game's local notifications as a player meets them: planned when the game leaves, gone when it
// comes back, and the come-back presents paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "sdk/notifications/notification_scheduler_sdk.h"
#include "src/core/game/game.h"
#include "src/core/game_stats/game_stats.h"
#include "src/core/model/device/device.h"
#include "src/core/model/model.h"
#include "src/core/settings/settings.h"
#include "src/core/testing/game_fixture.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/adsanalytics/analytics/recorded_analytics.h"
#include "src/popups/generic_popup/generic_popup_request.h"
#include "src/core/game/notifications/come_back_notifications_manager.h"
#include "src/core/game/notifications/local_notification_permission_requester.h"
#include "src/services/localization/localization.h"
#include "src/storage/storage_controller/storage_controller.h"

namespace isle {
namespace {

using sdk::NotificationPermissionState;

// Seconds in a day. Times handed to the clock are multiples of it, and a notification's delay in
// seconds is divided by it to get days.
constexpr double kDay = 86400;

class GameNotificationsTest : public testing::GameFixture {
 protected:
  // Runs before the test body starts a game, so each game here starts with permission already
  // given. The derived fixture below sets another state in its own constructor, which runs after
  // this one.
  GameNotificationsTest() { services.notificationScheduler->SetPermissionState(NotificationPermissionState::Allowed); }

  std::vector<sdk::ScheduledNotification> Pending() const { return services.notificationScheduler->Pending(); }

  // The predicate turns down every request, so the search itself reports no match and the result
  // leaves through `found`. With several rewards queued, the last one visited is returned; with
  // none, null. The pointer is borrowed from the queue and must not be used once that request is
  // removed.
  static const ReceiveRewardPopupRequest* QueuedReward(PopupManager& popups) {
    const ReceiveRewardPopupRequest* found = nullptr;
    popups.IsPopupRequestedWhere([&found](const PopupRequest& request) {
      if (const auto* reward = dynamic_cast<const ReceiveRewardPopupRequest*>(&request)) found = reward;
      return false;
    });
    return found;
  }
};

TEST_F(GameNotificationsTest, LeavingPlansTheRemindersComingBackCancelsThemAndSwitchedOffPlansNone) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  game.ApplicationPaused(true);
  // A new player: a reminder, with its present, for each of the three listed days ahead.
  std::vector<sdk::ScheduledNotification> pending = Pending();
  ASSERT_EQ(pending.size(), 3u);
  // All three reminders carry the same id, so the badge count is what tells them apart: it goes 1,
  // 2, 3 in the order of the pending list.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    EXPECT_EQ(pending[i].notificationId, static_cast<std::int32_t>(NotificationId::ComeBack));
    EXPECT_EQ(pending[i].channelId, "General");
    EXPECT_EQ(pending[i].badgeCount, static_cast<std::int32_t>(i + 1));
  }
  EXPECT_EQ(game.ComeBackNotificationsManager().ScheduledRewards().size(), 3u);

  game.ApplicationPaused(false);
  EXPECT_TRUE(Pending().empty());

  // The switch belongs to the device's settings, not to the game. It is turned off while the game
  // is in front with nothing pending, so the empty list after the next leaving shows that nothing
  // new was planned.
  model.GetDevice().GetSettings().ToggleNotifications(false);
  game.ApplicationPaused(true);
  EXPECT_TRUE(Pending().empty());
  game.ApplicationPaused(false);
  model.Release();
}

TEST_F(GameNotificationsTest, APresentThatFellDueWhileAwayIsOfferedAtTheNextStartAndPaidOnce) {
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    game.ApplicationPaused(true);
    game.ApplicationPaused(true);  // leaving twice plans each present once
    EXPECT_EQ(game.ComeBackNotificationsManager().ScheduledRewards().size(), 3u);
    game.ApplicationQuit();
    // The next model reads this save, so it comes after the quit and before the release.
    model.GetStorageController().Save();
    model.Release();
  }
  // A day and a half lets exactly one of the three presents fall due: one becomes the pending
  // reward and two stay scheduled, which is the count checked below.
  trustedClock.Away(1.5 * kDay);
  trustedClock.Reset();
  trustedClock.Start();
  {
    Model model(trusted, clock);
    Game& game = model.StartGame();
    const ReceiveRewardPopupRequest* offered = QueuedReward(game.PopupManager());
    ASSERT_NE(offered, nullptr);
    EXPECT_EQ(offered->Reward().ToString(), game.ComeBackNotificationsManager().PendingReward().ToString());
    EXPECT_EQ(game.ComeBackNotificationsManager().ScheduledRewards().size(), 2u);
    // The callback is checked before it is called, because calling an empty one would end the test
    // with an exception instead of a clear failure. The call stands for the player collecting the
    // present, and it is what empties the pending reward.
    ASSERT_TRUE(offered->OnCollect());
    offered->OnCollect()(offered->Reward());
    EXPECT_TRUE(game.ComeBackNotificationsManager().PendingReward().IsEmpty());
    // Saved after the collecting, so the third start reads a state in which the present is already
    // paid.
    model.GetStorageController().Save();
    model.Release();
  }
  // No time away is added here, so a reward popup in the third run could only be the first present
  // offered again.
  trustedClock.Reset();
  trustedClock.Start();
  Model model(trusted, clock);
  Game& game = model.StartGame();
  EXPECT_EQ(QueuedReward(game.PopupManager()), nullptr);
  EXPECT_TRUE(game.ComeBackNotificationsManager().PendingReward().IsEmpty());
  model.Release();
}

TEST_F(GameNotificationsTest, PastTheLastPresentSixPlainRemindersGoOutWithSixDifferentTexts) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  // The game is already running when the time passes, and the reminders are planned only at the
  // pause that follows, so they are counted from day 8.
  trustedClock.Away(8 * kDay);  // the last listed present is for day 7
  game.ApplicationPaused(true);
  const std::vector<sdk::ScheduledNotification> pending = Pending();
  ASSERT_EQ(pending.size(), 6u);
  std::vector<std::string> texts;
  std::vector<double> days;
  for (const auto& n : pending) {
    texts.push_back(n.description);
    // The delay becomes whole days, for example 604800 / 86400 = 7. The list keeps the order of
    // `pending`, which the comparison with `expected` relies on.
    days.push_back(std::round(n.seconds / kDay));
  }
  // std::unique drops only equal neighbours, so the texts are sorted first. It returns the end
  // when it dropped nothing, which means that all six differ.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end());
  // Counted from the usual time of the first opening of the day.
  const std::vector<double> expected = {7, 15, 30, 60, 120, 240};
  // The usual opening time moves a delay by part of a day, hence the tolerance of one day. The
  // size check above keeps the index within `expected`.
  for (std::size_t i = 0; i < days.size(); ++i) EXPECT_NEAR(days[i], expected[i], 1) << i;
  EXPECT_TRUE(game.ComeBackNotificationsManager().ScheduledRewards().empty());
  model.Release();
}

// The permission dialog, with event sources the test fires itself.
class NotificationPermissionRequesterTest : public GameNotificationsTest {
 protected:
  // Runs after the base constructor and replaces its Allowed, so that the dialog still has
  // something to ask for.
  NotificationPermissionRequesterTest() {
    services.notificationScheduler->SetPermissionState(NotificationPermissionState::NotRequested);
  }

  // Builds a requester on the fixture's own events; empty storage means one that has never asked.
  // It is handed managers of `game`, so the tests destroy it before they release the model.
  std::unique_ptr<LocalNotificationPermissionRequester> Make(Game& game, StorageDictionary storage = {}) {
    return std::make_unique<LocalNotificationPermissionRequester>(
        std::move(storage), game.LocalNotificationManager(), game.PopupManager(),
        LocalNotificationPermissionRequester::Sources{&dailyReward, &chestOpened}, game.IslandsManager(), trusted);
  }

  // Works like QueuedReward, but the type alone is not enough, as other dialogs are generic popups
  // too. The analytics screen name picks out this one.
  static const GenericPopupRequest* QueuedDialog(PopupManager& popups) {
    const GenericPopupRequest* found = nullptr;
    popups.IsPopupRequestedWhere([&found](const PopupRequest& request) {
      if (const auto* dialog = dynamic_cast<const GenericPopupRequest*>(&request);
          dialog != nullptr && dialog->AnalyticsScreenName() == "notification_permission_request") {
        found = dialog;
      }
      return false;
    });
    return found;
  }

  // Both events are fixture members, so they outlive any requester made in a test body that was
  // given their addresses.
  engine::Event<> dailyReward;
  engine::Event<TreasureChestType> chestOpened;
};

TEST_F(NotificationPermissionRequesterTest, TheFirstDialogComesWithTheDailyRewardAndWaitsADayAfter) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  auto requester = Make(game);
  chestOpened.Fire(TreasureChestType::Wooden);  // before any daily reward: nothing, and not marked
  EXPECT_EQ(QueuedDialog(game.PopupManager()), nullptr);
  EXPECT_FALSE(requester->WoodenChestTrigger().TriggerHasBeenFired());

  dailyReward.Fire();
  const GenericPopupRequest* dialog = QueuedDialog(game.PopupManager());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Body(), Localization::Key("notification_permission_request_daily_reward"));
  ASSERT_TRUE(requester->CooldownDateTime());
  // The tolerance of 1e-6 days is about 0.09 seconds.
  EXPECT_NEAR((*requester->CooldownDateTime() - trusted.UtcNow()).TotalDays(), 1, 1e-6);

  // No: reported, and the platform is still to be asked.
  RecordedAnalytics::Clear();
  // The right button is the refusal. The record was cleared just before, so the first call found
  // below is the one this button made.
  dialog->RightButton()->Action();
  EXPECT_EQ(RecordedAnalytics::Calls("Analytics.NotificationPermissionRequested").at(0).Arguments,
            (std::vector<std::string>{"False", "DailyReward"}));
  EXPECT_EQ(services.notificationScheduler->PermissionRequests(), 0);
  // Empties the queue so that a later search finds only new dialogs. `dialog` is not used again
  // until it has been set anew.
  game.PopupManager().RemovePopupRequestsWhere(true, [](const PopupRequest&) { return true; });

  // The next day the same event counts for nothing: it fired in this cycle.
  trustedClock.Play(kDay + 1);
  dailyReward.Fire();
  EXPECT_EQ(QueuedDialog(game.PopupManager()), nullptr);

  // Yes starts the platform's prompt.
  chestOpened.Fire(TreasureChestType::Silver);
  chestOpened.Fire(TreasureChestType::Wooden);
  dialog = QueuedDialog(game.PopupManager());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Body(), Localization::Key("notification_permission_request_chest"));
  // The left button is the consent: the platform's request count goes from 0, as checked after the
  // refusal, to 1.
  dialog->LeftButton()->Action();
  EXPECT_EQ(services.notificationScheduler->PermissionRequests(), 1);
  requester.reset();
  model.Release();
}

TEST_F(NotificationPermissionRequesterTest, AFullCycleWaitsAWeekAndStartsAgainAcrossASave) {
  Model model(trusted, clock);
  Game& game = model.StartGame();
  StorageDictionary saved;
  {
    // The inner scope destroys this requester before the second one is made. Otherwise both would
    // listen to the same events and could each queue a dialog.
    auto requester = Make(game);
    dailyReward.Fire();
    trustedClock.Play(kDay + 1);
    chestOpened.Fire(TreasureChestType::Wooden);
    EXPECT_NEAR((*requester->CooldownDateTime() - trusted.UtcNow()).TotalDays(), 1, 1e-6);
    saved = requester->Serialize();
  }
  game.PopupManager().RemovePopupRequestsWhere(true, [](const PopupRequest&) { return true; });
  trustedClock.Play(kDay + 1);
  auto requester = Make(game, saved);
  // The wooden chest fired before the save, so the mark must have come through Serialize and the
  // storage given to the new requester.
  EXPECT_TRUE(requester->WoodenChestTrigger().TriggerHasBeenFiredSinceReset());
  // A new island has no exchange to start, so the third trigger is fired as its event would.
  requester->CurrencyConversionTrigger().TryFireTrigger();
  ASSERT_NE(QueuedDialog(game.PopupManager()), nullptr);
  // The first two dialogs of a cycle are each followed by one day's wait, the third by seven. It
  // also clears the marks, so the daily trigger can fire again.
  EXPECT_NEAR((*requester->CooldownDateTime() - trusted.UtcNow()).TotalDays(), 7, 1e-6);
  EXPECT_FALSE(requester->DailyProgressTrigger().TriggerHasBeenFiredSinceReset());
  EXPECT_TRUE(requester->DailyProgressTrigger().CanFire());

  // Once the platform's answer is given, no dialog any more.
  game.PopupManager().RemovePopupRequestsWhere(true, [](const PopupRequest&) { return true; });
  services.notificationScheduler->SetPermissionState(NotificationPermissionState::Allowed);
  // Eight days outlast the seven-day wait and the daily trigger is free again, so only the
  // permission state is left to hold the dialog back.
  trustedClock.Play(8 * kDay);
  dailyReward.Fire();
  EXPECT_EQ(QueuedDialog(game.PopupManager()), nullptr);
  requester.reset();
  model.Release();
}

}  // namespace
}  // namespace isle
