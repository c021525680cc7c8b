/*
 * Counts days, keeps the reward strip in step with them and plans the reminders. A lapsed day goes
 * through IncrementDay to UpdateRewards, which settles rewards left from earlier days, trims the
 * strip and refills it from its last target. A collected reward comes back through its event to
 * OnRewardCollected and into the same update, so that path has to cope with being entered again.
 * The flag for a collection since the last counted day decides both whether the popup is requested
 * and whether reminders move to the next day.
 */
#include "src/economy/daily_progress/daily_progress_manager.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/base/random.h"
#include "engine/core/log.h"
#include "src/core/notifications/local_notification_manager.h"
#include "src/economy/daily_first_app_open_tracker/daily_first_app_open_tracker.h"
#include "src/economy/daily_progress/daily_progress_popup_request.h"
#include "src/economy/daily_progress/daily_progress_properties.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

// In the tests a reward listed as 100 Cash pays 50 without the video and 100 with it.
const engine::Decimal DailyProgressManager::Multiplier = engine::Decimal(2);

DailyProgressGameplayFeature::DailyProgressGameplayFeature(DailyProgressManager& manager,
                                                           const DailyProgressManagerProperties& properties)
    : _manager(manager) {
  // Keeps each currency type once, in the order first met, with the determined rewards before the
  // streak ones.
  auto add = [this](const Currency& currency) {
    const CurrencyType type = currency.ToCurrencyType();
    if (std::find(_supportedCurrencies.begin(), _supportedCurrencies.end(), type) == _supportedCurrencies.end()) {
      _supportedCurrencies.push_back(type);
    }
  };
  for (const DailyProgressRewardProperties& reward : properties.DeterminedRewards()) add(reward.Reward());
  for (const Currency& currency : properties.RandomStreakRewards()) add(currency);
}

const XPLevelRequirement& DailyProgressGameplayFeature::LevelRequirement() const { return _manager.LevelRequirement(); }

void DailyProgressGameplayFeature::OnCallToAction() { _manager.TryOpenPopup(); }

DailyProgressManager::DailyProgressManager(StorageDictionary storage, Services services,
                                           const DailyProgressManagerProperties& properties)
    : DailyManager(std::move(storage), services.routineRunner, services.clock, 0),
      _services(std::move(services)),
      _properties(properties) {
  _levelRequirement = std::make_unique<XPLevelRequirement>(_services.xpLevel, _properties.UnlockLevel());
  _currentDay = _storage.Get<std::int32_t>(DayKey, 0);
  for (StorageDictionary& branch : _storage.GetList<StorageDictionary>(RewardsKey)) {
    _rewards.push_back(std::make_unique<DailyProgressReward>(branch, _services.videoAdsManager, _services.balance,
                                                             _services.popupManager));
    Subscribe(*_rewards.back());
  }
  // The flag is read and the saved rewards are subscribed before StartRewards, which may already
  // collect a left-over reward and set the flag. Reading it afterwards would overwrite that.
  _hasCollected = _storage.Get<bool>(HasCollectedKey, false);
  _unlockedHandle = _levelRequirement->UnlockedEvent.Add([this] { StartRewards(); });
  if (_services.localNotificationManager != nullptr) {
    _services.localNotificationManager->RegisterNotificationProvider(*this);
  }
  if (_levelRequirement->IsUnlocked()) {
    StartRewards();
    // Covers a restart on a day already counted, with its reward still pending. If StartRewards
    // has just counted a day and requested the popup, TryOpenPopup finds that request and adds
    // none.
    if (HasPendingReward() && !_hasCollected) TryOpenPopup();
  }
  _gameplayFeature = std::make_unique<DailyProgressGameplayFeature>(*this, _properties);
  if (_services.gameplayFeaturesManager != nullptr) _services.gameplayFeaturesManager->RegisterFeature(*_gameplayFeature);
}

DailyProgressManager::~DailyProgressManager() { Release(); }

// Can be called early and again from the destructor; the flag makes the second call do nothing.
// The feature and the provider are unregistered while the objects they refer to still exist.
void DailyProgressManager::Release() {
  if (_released) return;
  _released = true;
  DailyManager::Release();
  _levelRequirement->UnlockedEvent.Remove(_unlockedHandle);
  if (_services.localNotificationManager != nullptr) {
    _services.localNotificationManager->UnregisterNotificationProvider(*this);
  }
  if (_services.gameplayFeaturesManager != nullptr) {
    _services.gameplayFeaturesManager->UnregisterFeature(*_gameplayFeature);
  }
}

// Runs at construction or on unlocking. The strip is filled first, so that a day counted by
// TryLapseDay finds its reward: on a first start the targets are laid out on day 0, then day 1 is
// counted and its reward turns Pending.
void DailyProgressManager::StartRewards() {
  UpdateRewards();
  TryLapseDay();
  StartLapseDayRoutine();
}

// The time since the end is ignored, so four days away raise the count by one, not four.
void DailyProgressManager::OnDayLapsed(engine::TimeSpan /*timeSinceEnd*/) {
  if (_levelRequirement->IsUnlocked()) IncrementDay();
}

// The flag is cleared before the update because the update may set it again. When day 2 begins
// with day 1's reward untouched, that reward is collected automatically and no popup is requested.
void DailyProgressManager::IncrementDay() {
  _droppedRewards.clear();
  _hasCollected = false;
  ++_currentDay;
  UpdateRewards();
  if (!_hasCollected) TryOpenPopup();
}

void DailyProgressManager::UpdateRewards() {
  if (_updating) {
    _updateAgain = true;
    return;
  }
  _updating = true;
  // Repeats until a pass collects nothing and so asks for no further one.
  do {
    _updateAgain = false;
    UpdateRewardsOnce();
  } while (_updateAgain);
  _updating = false;
}

void DailyProgressManager::UpdateRewardsOnce() {
  for (std::size_t i = 0; i < _rewards.size(); ++i) {
    DailyProgressReward& reward = *_rewards[i];
    if (reward.State() == DailyRewardState::Collected) continue;
    reward.UpdateState(_currentDay);
    reward.TryAutoCollect(_currentDay);
  }
  auto collected = [this] {
    return std::count_if(_rewards.begin(), _rewards.end(),
                         [](const auto& reward) { return reward->State() == DailyRewardState::Collected; });
  };
  // Drops from the front, so the oldest targets go first. Once 1, 2 and 3 are collected, 1 leaves
  // the strip and the refill below appends 14 after 7. The dropped object is kept, as its own
  // event may still be running.
  while (collected() > CollectedRewardCount) {
    _droppedRewards.push_back(std::move(_rewards.front()));
    _rewards.erase(_rewards.begin());
  }
  while (_rewards.size() < static_cast<std::size_t>(MaxRewardCount)) {
    std::unique_ptr<DailyProgressReward> reward = CreateNewReward();
    reward->UpdateState(_currentDay);
    Subscribe(*reward);
    _rewards.push_back(std::move(reward));
  }
}

// Continues from the last target on the strip, by value rather than by position, so after 3 comes
// the next larger fixed target, 5, starting at 3. Past the fixed list the increment takes over: 7
// plus 7 gives 14. This needs at least one determined reward, ascending targets and at least one
// streak currency.
std::unique_ptr<DailyProgressReward> DailyProgressManager::CreateNewReward() const {
  const auto& fixed = _properties.DeterminedRewards();
  auto make = [this](std::int32_t target, std::int32_t start, const Currency& currency) {
    return std::make_unique<DailyProgressReward>(target, start, currency, Multiplier, _services.videoAdsManager,
                                                 _services.balance, _services.xpLevel, _services.popupManager);
  };
  if (_rewards.empty()) return make(fixed.front().Target(), 0, fixed.front().Reward());
  const DailyProgressReward& last = *_rewards.back();
  if (last.Target() < fixed.back().Target()) {
    for (const DailyProgressRewardProperties& entry : fixed) {
      if (entry.Target() > last.Target()) return make(entry.Target(), last.Target(), entry.Reward());
    }
  }
  const auto& streak = _properties.RandomStreakRewards();
  const Currency& currency =
      streak[static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(streak.size())))];
  // A saved target near the top of the range must not wrap round to the past.
  const std::int64_t target = std::min<std::int64_t>(
      static_cast<std::int64_t>(last.Target()) + _properties.RandomStreakTargetIncrement(), INT32_MAX);
  return make(static_cast<std::int32_t>(target), last.Target(), currency);
}

void DailyProgressManager::Subscribe(DailyProgressReward& reward) {
  reward.CollectedEvent.Add([this] { OnRewardCollected(); });
}

void DailyProgressManager::OnRewardCollected() {
  _hasCollected = true;
  // During a running update this only asks for another pass, so the event below then fires before
  // the strip is trimmed and refilled.
  UpdateRewards();
  RewardCollectedEvent.Fire();
}

void DailyProgressManager::TryOpenPopup() {
  if (!_levelRequirement->IsUnlocked()) return;
  if (_services.popupManager.IsPopupRequested<DailyProgressPopupRequest>()) return;
  _services.popupManager.RequestSinglePopup(std::make_shared<DailyProgressPopupRequest>());
}

void DailyProgressManager::TryOpenPopupToCollect() {
  if (!_hasCollected) TryOpenPopup();
}

bool DailyProgressManager::HasPendingReward() const {
  return std::any_of(_rewards.begin(), _rewards.end(),
                     [](const auto& reward) { return reward->State() == DailyRewardState::Pending; });
}

DailyProgressReward* DailyProgressManager::NextReward() const {
  for (const auto& reward : _rewards) {
    if (reward->State() != DailyRewardState::Collected && reward->Target() >= _currentDay) return reward.get();
  }
  return nullptr;
}

std::int32_t DailyProgressManager::NextUpcomingTarget() const {
  const DailyProgressReward* next = NextReward();
  return next != nullptr ? next->Target() : 0;
}

// On day 22 with 28 as the next target this gives 6; with no reward ahead the target counts as 0.
std::int32_t DailyProgressManager::ProgressRemaining() const { return NextUpcomingTarget() - _currentDay; }

engine::DateTime DailyProgressManager::DeviceUtcNow() const {
  if (_services.deviceUtcNow) return _services.deviceUtcNow();
  return _services.clock.ConvertToSystemDateTime(_services.clock.UtcNow(), engine::DateTimeKind::Utc);
}

// A time equal to now counts as past. At 08:00 a reminder for 12:00 stays today, but after a
// collection it moves to 12:00 tomorrow.
engine::DateTime DailyProgressManager::DetermineNotificationDate(engine::DateTime time) const {
  if (_hasCollected || !(time > DeviceUtcNow())) return time.AddDays(1);
  return time;
}

void DailyProgressManager::SetNotification(std::vector<NotificationData>& notifications, engine::DateTime time,
                                           std::string_view textKey) const {
  const engine::DateTime now = DeviceUtcNow();
  // Moving a time by one day may still leave it in the past; such a reminder is left out.
  if (!(time > now)) return;
  const auto seconds = static_cast<std::int64_t>(std::trunc((time - now).TotalSeconds()));
  notifications.emplace_back(NotificationId::DailyRewards, NotificationChannelId::FreeRewards, seconds,
                             Localization::Key(textKey));
}

std::vector<NotificationData> DailyProgressManager::GetNotifications() const {
  std::vector<NotificationData> notifications;
  if (!_levelRequirement->IsUnlocked() || !EndTimestampUTC()) return notifications;
  const engine::DateTime end = _services.clock.ConvertToSystemDateTime(*EndTimestampUTC(), engine::DateTimeKind::Utc);
  engine::DateTime first = DetermineNotificationDate(end.AddHours(-12));
  engine::DateTime second = DetermineNotificationDate(end.AddHours(-6));
  const DailyRewardsNotificationMode mode = _properties.NotificationMode();
  if (mode == DailyRewardsNotificationMode::Mean || mode == DailyRewardsNotificationMode::Median) {
    const DailyFirstAppOpenTracker& tracker = _services.dailyFirstAppOpenTracker;
    const engine::DateTime typical = mode == DailyRewardsNotificationMode::Mean
                                         ? tracker.GetMeanDailyFirstAppOpenUTC()
                                         : tracker.GetMedianDailyFirstAppOpenUTC();
    // The seconds are added, so a negative setting places the reminder before the typical opening.
    // The result replaces the reminder 12 hours before the end, and the earlier of the two
    // remaining times takes the first text.
    const engine::DateTime t = DetermineNotificationDate(
        _services.clock.ConvertToSystemDateTime(typical, engine::DateTimeKind::Utc)
            .AddSeconds(_properties.NotificationPreSeconds()));
    const engine::DateTime defaultSecond = second;
    first = t <= defaultSecond ? t : defaultSecond;
    second = t <= defaultSecond ? defaultSecond : t;
  } else if (mode != DailyRewardsNotificationMode::Default) {
    engine::Log::ErrorFormat("Invalid {0}: '{1}'. Falling back to {2}", "DailyRewardsNotificationMode",
                             static_cast<std::int32_t>(mode), "Default");
  }
  SetNotification(notifications, first, "notification_progress_reward1");
  SetNotification(notifications, second, "notification_progress_reward2");
  return notifications;
}

void DailyProgressManager::Serialize(StorageDictionary& storage) const {
  DailyManager::Serialize(storage);
  storage.Set(HasCollectedKey, _hasCollected);
  storage.Set(DayKey, _currentDay);
  // Saved in strip order, since after loading the last entry decides the next target. Dropped
  // rewards are not saved.
  std::vector<StorageDictionary> rewards;
  for (const auto& reward : _rewards) rewards.push_back(reward->Serialize());
  storage.SetCollection(RewardsKey, rewards);
}

}  // namespace isle
