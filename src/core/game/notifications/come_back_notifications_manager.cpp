/*
 * Plans the reminders for an absent player and pays out the presents that came due meanwhile.
 * GetNotifications replaces the future part of the plan and returns either reward or repeat
 * reminders; GiveEarnedRewards later moves planned rewards whose moment has passed into one
 * pending sum and offers it in a popup. A claim is subtracted from that sum. The plan and the
 * pending sum are the state both paths share, and Serialize saves both, so a present survives the
 * game being closed.
 */
#include "src/core/game/notifications/come_back_notifications_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/random.h"
#include "engine/base/time_span.h"
#include "src/buildings/properties/building_obtain_source.h"
#include "src/buildings/properties/building_properties_list.h"
#include "src/core/feature_flags/feature_flag_properties.h"
#include "src/core/game_stats/game_stats.h"
#include "src/economy/currencies/currencies_earned_reason.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/foundations/utilities/lumo_game_constants.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"
#include "src/core/game/notifications/come_back_notification_properties.h"
#include "src/core/notifications/local_notification_manager.h"

namespace isle {

namespace {

// This order is only a starting point, as the texts are shuffled at the start of every repeat
// plan.
std::array<LocalizedString, 7> RepeatTexts() {
  return {Localization::Key("come_back_notification1"), Localization::Key("come_back_notification2"),
          Localization::Key("come_back_notification3"), Localization::Key("come_back_notification4"),
          Localization::Key("come_back_notification5"), Localization::Key("come_back_notification6"),
          Localization::Key("come_back_notification7")};
}

}  // namespace

ComeBackNotificationsManager::ComeBackNotificationsManager(
    LocalNotificationManager& localNotificationManager, StorageDictionary storage,
    const ComeBackNotificationProperties& notificationProperties, const BuildingPropertiesList& buildingPropertiesList,
    const FeatureFlagProperties& featureFlagProperties, const GameStats& gameStats, PopupManager& popupManager,
    const DailyFirstAppOpenTracker& dailyFirstAppOpenTracker, Clocks clocks)
    : _localNotificationManager(localNotificationManager),
      _storage(std::move(storage)),
      _notificationProperties(notificationProperties),
      _featureFlagProperties(featureFlagProperties),
      _gameStats(gameStats),
      _popupManager(popupManager),
      _dailyFirstAppOpenTracker(dailyFirstAppOpenTracker),
      _clocks(std::move(clocks)),
      _repeatNotificationLocalizations(RepeatTexts()) {
  // The saved plan and the pending reward are loaded first, because GiveEarnedRewards at the end
  // works on both. Rewards that came due while the game was closed are therefore offered as soon
  // as the manager exists.
  _scheduledRewards = _storage.GetModels<ScheduledComeBackReward>(
      ScheduledRewardsKey,
      [&buildingPropertiesList](StorageDictionary branch) { return ScheduledComeBackReward(branch, buildingPropertiesList); });
  _pendingReward = GetReward(_storage, PendingRewardKey, buildingPropertiesList);
  _localNotificationManager.RegisterNotificationProvider(*this);
  GiveEarnedRewards();
}

ComeBackNotificationsManager::~ComeBackNotificationsManager() {
  _localNotificationManager.UnregisterNotificationProvider(*this);
}

StorageDictionary ComeBackNotificationsManager::Serialize() const {
  // Starting from a copy of the loaded storage carries over entries this class does not write
  // itself.
  StorageDictionary storage = _storage;
  std::vector<StorageDictionary> branches;
  branches.reserve(_scheduledRewards.size());
  for (const ScheduledComeBackReward& reward : _scheduledRewards) branches.push_back(reward.Serialize());
  storage.SetCollection(ScheduledRewardsKey, branches);
  storage.Set(PendingRewardKey, static_cast<const IStorable*>(&_pendingReward));
  return storage;
}

void ComeBackNotificationsManager::ApplicationPaused(bool paused) {
  // Only the return to the foreground pays out; going into the background does nothing here.
  if (!paused) GiveEarnedRewards();
}

engine::DateTime ComeBackNotificationsManager::DeviceUtcNow() const {
  if (_clocks.deviceUtcNow) return _clocks.deviceUtcNow();
  return _clocks.trusted.ConvertToSystemDateTime(_clocks.trusted.UtcNow(), engine::DateTimeKind::Utc);
}

std::int64_t ComeBackNotificationsManager::GetDaysSinceFirstSession() const {
  // Counts full 24-hour spans since the first play, not calendar days: 2.9 days give 2. Truncation
  // goes toward zero, so a device clock half a day behind the first play gives 0.
  return static_cast<std::int64_t>(std::trunc((DeviceUtcNow() - _gameStats.FirstDateTimePlayed()).TotalDays()));
}

std::int64_t ComeBackNotificationsManager::GetSecondsToDate(engine::DateTime date) const {
  // A date already past gives a negative number; nothing is clamped here.
  return static_cast<std::int64_t>(std::trunc((date - DeviceUtcNow()).TotalSeconds()));
}

// The moment reminders are counted from. Mean and median follow the player's usual first opening
// of the day, converted from trusted to device time because the delays are measured against
// DeviceUtcNow.
engine::DateTime ComeBackNotificationsManager::GetFirstAppOpenDateTime() const {
  switch (_notificationProperties.NotificationMode()) {
    case DailyRewardsNotificationMode::Mean:
      return _clocks.trusted.ConvertToSystemDateTime(_dailyFirstAppOpenTracker.GetMeanDailyFirstAppOpenUTC(),
                                                     engine::DateTimeKind::Utc);
    case DailyRewardsNotificationMode::Median:
      return _clocks.trusted.ConvertToSystemDateTime(_dailyFirstAppOpenTracker.GetMedianDailyFirstAppOpenUTC(),
                                                     engine::DateTimeKind::Utc);
    case DailyRewardsNotificationMode::Default:
      break;
  }
  // Noon of the trusted clock's current day. At 15:00 that is already three hours ago, but the
  // callers add at least one day before using it.
  return _clocks.trusted.Today().AddHours(DefaultScheduleTime).ToUniversalTime();
}

bool ComeBackNotificationsManager::AreRewardNotificationsActive() const {
  return _featureFlagProperties.ComeBackRewardNotificationsEnabled().Value && _notificationProperties.HasRewards();
}

bool ComeBackNotificationsManager::HasRewardNotificationsLeftToShow() const {
  // Without this check back() would be called on an empty list.
  if (!_notificationProperties.HasRewards()) return false;
  // The list is sorted by days, so the last entry is the furthest. With a last entry on day 7, day
  // 6 still has something to show and day 7 does not.
  return GetDaysSinceFirstSession() < _notificationProperties.RewardProperties().back().Days();
}

std::vector<NotificationData> ComeBackNotificationsManager::GetNotifications() const {
  // Rewards of an earlier plan that have not fallen due are planned again below.
  const engine::DateTime now = DeviceUtcNow();
  // Entries at or before now stay, as they are earned and wait for GiveEarnedRewards. Future ones
  // must go, or each pass would add them again and the same present would be paid more than once.
  std::erase_if(_scheduledRewards, [now](const ScheduledComeBackReward& reward) { return reward.Date() > now; });
  if (AreRewardNotificationsActive() && HasRewardNotificationsLeftToShow()) return RewardReminders();
  return RepeatReminders();
}

std::vector<NotificationData> ComeBackNotificationsManager::RewardReminders() const {
  const LocalizedString text = Localization::Format(Localization::Key("come_back_reward_notification"),
                                                    {Localization::Literal(LumoGameConstants::GameTitle)});
  const engine::DateTime base = GetFirstAppOpenDateTime();
  const std::int64_t daysSinceFirst = GetDaysSinceFirstSession();
  std::vector<NotificationData> notifications;
  for (const ComeBackRewardProperties& entry : _notificationProperties.RewardProperties()) {
    // Only days still ahead are planned. With 3 days gone, an entry for day 3 is skipped and one
    // for day 7 lands four days after the base.
    if (!entry.IsEnabled() || entry.Days() <= daysSinceFirst) continue;
    const engine::DateTime moment = base.AddDays(static_cast<double>(entry.Days() - daysSinceFirst));
    // The reward is stored with the same moment its reminder is timed for, so it becomes payable
    // once that moment has passed.
    _scheduledRewards.emplace_back(moment, entry.Reward());
    notifications.emplace_back(NotificationId::ComeBack, NotificationChannelId::General, GetSecondsToDate(moment),
                               text);
  }
  return notifications;
}

std::vector<NotificationData> ComeBackNotificationsManager::RepeatReminders() const {
  RandomizedNotificationTexts();
  const engine::DateTime base = GetFirstAppOpenDateTime();
  std::vector<NotificationData> notifications;
  // The first reminder comes a week after the base and takes the first shuffled text.
  notifications.emplace_back(NotificationId::ComeBack, NotificationChannelId::General,
                             GetSecondsToDate(base.AddDays(7)), _repeatNotificationLocalizations[0]);
  std::size_t index = 1;
  // k doubles through 1, 2, 4, 8 and 16, which gives reminders after 15, 30, 60, 120 and 240 days.
  // The text index runs from 1 to 5 meanwhile, so with seven texts the six reminders each use a
  // different key.
  for (int k = 1; k < 17; k *= 2) {
    if (index >= _repeatNotificationLocalizations.size()) {
      RandomizedNotificationTexts();
      index = 0;
    }
    notifications.emplace_back(NotificationId::ComeBack, NotificationChannelId::General,
                               GetSecondsToDate(base.AddDays(15.0 * k)), _repeatNotificationLocalizations[index]);
    ++index;
  }
  return notifications;
}

// Shuffles in place by swapping each position with a random one from itself to the end. It can be
// const because the array is mutable.
void ComeBackNotificationsManager::RandomizedNotificationTexts() const {
  const std::size_t n = _repeatNotificationLocalizations.size();
  for (std::size_t i = 0; i < n; ++i) {
    // With seven texts, i = 2 and r = 0.5, five places remain, floor(2.5) gives offset 2, and
    // positions 2 and 4 are swapped.
    const double r = _clocks.random ? _clocks.random() : static_cast<double>(engine::Random::Value());
    // A generator that reaches 1 would step past the end.
    const auto offset = std::min(static_cast<std::size_t>(std::floor(std::clamp(r, 0.0, 1.0) * static_cast<double>(n - i))),
                                 n - i - 1);
    std::swap(_repeatNotificationLocalizations[i], _repeatNotificationLocalizations[i + offset]);
  }
}

void ComeBackNotificationsManager::GiveEarnedRewards() {
  const engine::DateTime now = DeviceUtcNow();
  // Walks backwards so that erasing is simple: erase returns the position after the removed entry,
  // and the next step back lands on the one before it.
  for (auto it = _scheduledRewards.end(); it != _scheduledRewards.begin();) {
    --it;
    // Strictly earlier than now, so an entry due at this very instant stays in the plan until a
    // later call.
    if (it->Date() < now) {
      _pendingReward = _pendingReward + it->Reward();
      it = _scheduledRewards.erase(it);
    }
  }
  // While a request is outstanding no second popup is made. Rewards that come due meanwhile are
  // already in the pending sum and wait there.
  if (_pendingReward.IsEmpty() || _rewardPopupRequest) return;
  // The request is shared with the popup manager and may outlive this object, so its callback is
  // bound to _lifetime.
  _rewardPopupRequest = std::make_shared<ReceiveRewardPopupRequest>(
      _pendingReward, CurrenciesEarnedReason::ComeBackNotification, BuildingObtainSource::ComeBackNotification,
      GameContext::Default, BuildingGroupingType::BaseKeyAndAccessory, std::nullopt, nullptr,
      _lifetime.Bind([this](const Reward& collected) { OnRewardClaimed(collected); }));
  _popupManager.RequestSinglePopup(_rewardPopupRequest);
}

void ComeBackNotificationsManager::OnRewardClaimed(const Reward& reward) {
  // Subtracting what was collected, rather than clearing the sum, keeps rewards that were added
  // while the popup was open. Dropping the request lets the next GiveEarnedRewards offer them.
  _pendingReward = _pendingReward - reward;
  _rewardPopupRequest.reset();
}

}  // namespace isle
