/*
 * Runs the weekly event on top of its challenge slots: it builds or restores them with a shared
 * pool and progress tracker, raises an attention flag, and pays a building once progress reaches
 * the target. Progress changes flow from the tracker into OnProgressChanged, which updates the
 * flag, tries the weekly reward and then tells listeners. The reward goes through a popup whose
 * callback marks it collected and ends the event. A manager creates or loads the event and turns
 * its times into notifications.
 */
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_event.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "src/core/game_stats/game_stats.h"
#include "src/economy/currencies/popup/receive_reward_popup_request.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/analytics/live_ops_analytics_events.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/quests/gameplay_features/gameplay_features_manager.h"
#include "src/services/localization/localization.h"
#include "src/services/notifications/notifications_manager.h"

namespace isle {

namespace {

// A missing child gives an empty dictionary, so a new event and a loaded one can go through the
// same constructor.
StorageDictionary ChildOrNew(const StorageDictionary& storage, std::string_view key) {
  std::optional<StorageDictionary> child = storage.TryGetStorageDict(key);
  return child ? *child : StorageDictionary();
}

// Drops the fraction, so 90.9 seconds become 90. A value that is not finite is caught first
// because casting it to an integer is undefined; it yields the lowest 32-bit number instead.
std::int64_t DelaySeconds(engine::TimeSpan delay) {
  const double seconds = delay.TotalSeconds();
  if (!std::isfinite(seconds)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int64_t>(seconds);
}

}  // namespace

WeeklyChallengesEventPopupRequest::WeeklyChallengesEventPopupRequest(WeeklyChallengesEvent& event)
    : GameplayEventPopupRequest(PopupTypeName, event, PopupDismissableType::All) {}

// Collects each currency type once, in order of first appearance: rewards of types A, B, A give A,
// B. The event's score type is then appended unless a challenge already listed it.
WeeklyChallengesEventGameplayFeature::WeeklyChallengesEventGameplayFeature(
    WeeklyChallengesEvent& event, const WeeklyChallengesEventProperties& properties)
    : _event(event) {
  for (const auto& challenge : properties.ChallengeProperties) {
    for (const Currency& reward : challenge->RandomRewards()) {
      const CurrencyType type = reward.ToCurrencyType();
      if (std::find(_supportedCurrencies.begin(), _supportedCurrencies.end(), type) == _supportedCurrencies.end()) {
        _supportedCurrencies.push_back(type);
      }
    }
  }
  if (std::find(_supportedCurrencies.begin(), _supportedCurrencies.end(), CurrencyType::WeeklyChallengeEventScore) ==
      _supportedCurrencies.end()) {
    _supportedCurrencies.push_back(CurrencyType::WeeklyChallengeEventScore);
  }
}

void WeeklyChallengesEventGameplayFeature::OnCallToAction() {
  if (PopupManager* popups = _event.Popups()) {
    popups->RequestInActiveSequence(std::make_shared<WeeklyChallengesEventPopupRequest>(_event));
  }
}

// Properties() must not be null here; CreateNew and TryLoadFromStorage check it first. The tracker
// and the pool are built before the slots because AddSlot dereferences both, and a slot may draw
// from the pool while it is being constructed.
WeeklyChallengesEvent::WeeklyChallengesEvent(StorageDictionary storage,
                                             const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& liveOpsEvent,
                                             const Dependencies& dependencies)
    : GameplayEvent(std::move(storage), liveOpsEvent, dependencies.Balance, dependencies.PopupManager,
                    isle::GameContext::ChallengesEvent, {WeeklyChallengeEventScoreCurrency}),
      _dependencies(dependencies) {
  const WeeklyChallengesEventProperties& properties = *Properties();
  StorageDictionary& stored = Storage();
  _gameplayFeature = std::make_unique<WeeklyChallengesEventGameplayFeature>(*this, properties);
  _progressTracker = std::make_unique<WeelklyChallengesEventProgressTracker>(ChildOrNew(stored, ProgressTrackerKey),
                                                                              *_dependencies.Balance);
  _weeklyChallengesPool = std::make_unique<WeeklyChallengesPool>(
      ChildOrNew(stored, WeeklyChallengesPoolKey), *_dependencies.QuestFactory, properties, liveOpsEvent);
  // Saved slots beyond ChallengeCount are ignored. If the save holds too few, as with a new event,
  // the loop further down adds slots with empty storage, which draw their own challenges.
  for (StorageDictionary& slot : stored.GetList<StorageDictionary>(ChallengeSlotsKey)) {
    if (_challengeSlots.size() >= static_cast<std::size_t>(ChallengeCount)) break;
    AddSlot(slot);
  }
  _requiresAttention = stored.Get<bool>(RequiresAttentionKey, false);
  _hasCollectedReward = stored.Get<bool>(HasCollectedRewardKey, false);
  _lastShownProgressPercentage = stored.Get<float>(LastShownPercentageKey, 0.0f);
  while (_challengeSlots.size() < static_cast<std::size_t>(ChallengeCount)) AddSlot(StorageDictionary());
  if (_dependencies.GameplayFeaturesManager != nullptr) {
    _dependencies.GameplayFeaturesManager->RegisterFeature(*_gameplayFeature);
    _featureRegistered = true;
  }
  // The first session of a day raises the flag directly, without firing
  // RequiresAttentionChangedEvent. Otherwise the flag is worked out from the restored slots and
  // any pending reward.
  if (_dependencies.GameStats != nullptr && _dependencies.GameStats->IsFirstSessionOfDay() && !_requiresAttention) {
    _requiresAttention = true;
  } else {
    RecomputeAttention();
  }
  _progressTracker->ProgressChangedEvent.Add([this] { OnProgressChanged(); });
  // A loaded event may already be at its target, with the reward still waiting or already
  // collected. No progress change would report that, so it is checked once here.
  TryEarnWeeklyReward();
}

// Release returns at once if it has already run, so an explicit call before destruction does no
// harm.
WeeklyChallengesEvent::~WeeklyChallengesEvent() { WeeklyChallengesEvent::Release(); }

std::unique_ptr<WeeklyChallengesEvent> WeeklyChallengesEvent::CreateNew(
    const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies) {
  // An event whose lines did not read is not valid and never becomes active; none the less refuse it.
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) return nullptr;
  return std::make_unique<WeeklyChallengesEvent>(StorageDictionary(), liveOpsEvent, dependencies);
}

std::unique_ptr<WeeklyChallengesEvent> WeeklyChallengesEvent::TryLoadFromStorage(
    StorageDictionary storage, const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies) {
  if (!ValidateLiveOpsEvent(storage, liveOpsEvent.get(), "WeeklyChallengesEvent", "WeeklyChallengesLiveOpsEvent")) {
    return nullptr;
  }
  if (liveOpsEvent->Properties() == nullptr) return nullptr;
  // The constructor restores the tracker, the pool and the slots, and a throw from any of them
  // ends up here: it is logged under the event's id and the caller gets null instead of a
  // half-built event.
  try {
    return std::make_unique<WeeklyChallengesEvent>(std::move(storage), liveOpsEvent, dependencies);
  } catch (const std::exception& error) {
    LiveOpsEventErrorLogger::LogError(LiveOpsEventType::WeeklyChallenges, liveOpsEvent->Id(),
                                      std::string("Failed to load WeeklyChallengesEvent from storage: ") + error.what());
    return nullptr;
  }
}

void WeeklyChallengesEvent::AddSlot(StorageDictionary storage) {
  auto slot = std::make_unique<WeeklyChallengeSlot>(
      std::move(storage), *_dependencies.RoutineRunner, *_dependencies.Clock, _dependencies.VideoAdsManager,
      *_weeklyChallengesPool, *_progressTracker,
      LiveOpsEventShared(), Target());
  // This handler can raise the flag but never lowers it, and it fires on the change from false to
  // true alone. It is added after the slot is constructed, so a challenge that was restored as
  // achieved is found by RecomputeAttention instead.
  slot->ChallengeStateChangedEvent.Add([this](QuestState, QuestState next) {
    if (next != QuestState::Achieved || _requiresAttention) return;
    _requiresAttention = true;
    RequiresAttentionChangedEvent.Fire(true);
  });
  _challengeSlots.push_back(std::move(slot));
}

// The stored value is a fraction of the target, despite its name: 0.75 of a target of 50 is 37.5,
// cut to 37. It is capped at the real progress, so with a progress of 30 the result is 30.
std::int64_t WeeklyChallengesEvent::LastShownProgress() const {
  const double shown = static_cast<double>(_lastShownProgressPercentage) * static_cast<double>(Target());
  const auto truncated = static_cast<std::int64_t>(std::trunc(shown));
  return std::min(truncated, Progress());
}

// The shown value can only grow, so a late call with a smaller one has no effect. Infinity must be
// kept out: it would stay the maximum for good and reach the integer cast in LastShownProgress.
void WeeklyChallengesEvent::SetLastShowProgress(float shownPercentage) {
  if (!std::isfinite(shownPercentage)) return;
  _lastShownProgressPercentage = std::max(_lastShownProgressPercentage, shownPercentage);
}

// Fires even if the flag was already false. The flag can come back at the next progress change
// while an achieved challenge is still uncollected.
void WeeklyChallengesEvent::ResetRequireAttention() {
  _requiresAttention = false;
  RequiresAttentionChangedEvent.Fire(false);
}

void WeeklyChallengesEvent::RequestPopup() {
  if (Popups() != nullptr) Popups()->RequestSinglePopup(std::make_shared<WeeklyChallengesEventPopupRequest>(*this));
}

// ScoreChangedEvent comes last, so its listeners see the new attention flag and find the reward
// popup already requested.
void WeeklyChallengesEvent::OnProgressChanged() {
  RecomputeAttention();
  TryEarnWeeklyReward();
  ScoreChangedEvent.Fire();
}

// Derives the flag afresh, so it can also clear one raised for the first session of the day when
// nothing waits to be collected. An ended event never asks for attention, and listeners hear of
// real changes only.
void WeeklyChallengesEvent::RecomputeAttention() {
  bool attention = false;
  if (CurrentState() != GameplayEventState::Ended) {
    attention = HasPendingReward();
    for (const auto& slot : _challengeSlots) {
      if (slot->CurrentChallenge() != nullptr && slot->CurrentChallenge()->State() == QuestState::Achieved) {
        attention = true;
      }
    }
  }
  if (attention == _requiresAttention) return;
  _requiresAttention = attention;
  RequiresAttentionChangedEvent.Fire(attention);
}

// Can be called repeatedly: progress may change again while the popup is open, and
// _isCollectingReward then stops a second request. Reaching the target exactly is enough, so 50 of
// 50 passes. Without a popup manager no flag is set, so a later call can try again.
void WeeklyChallengesEvent::TryEarnWeeklyReward() {
  if (_released || Progress() < Target()) return;
  if (_hasCollectedReward) {
    End();
    return;
  }
  if (_isCollectingReward || Popups() == nullptr) return;
  // This flag is not saved, while _hasCollectedReward is set in the callback alone. If the game
  // closes before the reward is collected, the next load finds the target reached and requests the
  // popup again.
  _isCollectingReward = true;
  Popups()->RequestSinglePopup(std::make_shared<ReceiveRewardPopupRequest>(
      Reward(*Properties()->BuildingReward), CurrenciesEarnedReason::WeeklyChallengesEventWeek,
      BuildingObtainSource::WeeklyChallengesEvent, isle::GameContext::Default, BuildingGroupingType::BaseKeyAndAccessory,
      std::nullopt, nullptr, _lifetime.Bind([this](const Reward& reward) { OnWeeklyRewardCollected(reward); })));
}

// The collected flag is set before End, so a save made from then on leads the next load to End
// rather than to a second reward.
void WeeklyChallengesEvent::OnWeeklyRewardCollected(const Reward& reward) {
  _hasCollectedReward = true;
  _isCollectingReward = false;
  LiveOpsAnalyticsEvents::RewardCollected(LiveOpsEvent().GetLiveOpsAnalyticsData(), reward.ToString());
  End();
}

// Gives null while the event's assets are not there, so callers must check the result. The
// condition tests the guard before it touches this, since the shared request can outlive the
// event.
std::shared_ptr<InfoPanelsPopupRequest> WeeklyChallengesEvent::CreateInfoPopupRequest() {
  const WeeklyChallengesEventAssets* assets = Assets();
  if (assets == nullptr) return nullptr;
  auto request = std::make_shared<InfoPanelsPopupRequest>(
      "weekly_challenges_event_help", GameContext(),
      [guard = Guard(), this] { return guard && CurrentState() == GameplayEventState::Enabled; });
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green, assets->PanelOne(), "PanelOne", false));
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Gold, assets->PanelTwo(), "PanelTwo", false));
  request->AddPanel(InfoPanelData::WithBuilding(InfoPanelFrames::Purple, assets->PanelThree(),
                                                BuildingReward::WithDefaultAccessory(*Properties()->BuildingReward)));
  return request;
}

void WeeklyChallengesEvent::ApplyAssets() {
  GameplayEventArt* art = EventArt();
  if (art == nullptr) return;
  art->UpdateCurrencySprites({.Type = WeeklyChallengeEventScoreCurrency,
                              .Prefix = WeeklyChallengesEventAssets::ScoreIconPrefix,
                              .WithNames = false,
                              .Content = Content()});
  art->UpdateCharacterSprite({.Type = CharacterType::WeeklyChallengesEvent,
                              .ImageKey = WeeklyChallengesEventAssets::TutorialCharacterKey,
                              .Content = Content()});
}

// _released is set first, so TryEarnWeeklyReward does nothing from here on and a nested call
// returns at once. The feature is unregistered while _gameplayFeature still exists, because the
// manager was given a reference to it. _featureRegistered also implies that the manager pointer is
// not null.
void WeeklyChallengesEvent::Release() {
  if (_released) return;
  _released = true;
  GameplayEventBase::Release();
  if (_featureRegistered) {
    _featureRegistered = false;
    _dependencies.GameplayFeaturesManager->UnregisterFeature(*_gameplayFeature);
  }
  if (_progressTracker != nullptr) _progressTracker->Release();
  for (const auto& slot : _challengeSlots) slot->Release();
}

StorageDictionary WeeklyChallengesEvent::Serialize() const {
  StorageDictionary storage = GameplayEventBase::Serialize();
  std::vector<StorageDictionary> slots;
  for (const auto& slot : _challengeSlots) slots.push_back(slot->Serialize());
  storage.SetCollection(ChallengeSlotsKey, slots);
  storage.Set(WeeklyChallengesPoolKey, _weeklyChallengesPool->Serialize());
  storage.Set(RequiresAttentionKey, _requiresAttention);
  storage.Set(CurrentProgressKey, Progress());
  storage.Set(HasCollectedRewardKey, _hasCollectedReward);
  storage.Set(LastShownPercentageKey, _lastShownProgressPercentage);
  storage.Set(ProgressTrackerKey, _progressTracker->Serialize());
  return storage;
}

// The base is constructed before the members, so both lambdas capture a copy of the dependencies
// parameter instead of reading _dependencies, which is not yet set at that point.
WeeklyChallengesEventManager::WeeklyChallengesEventManager(StorageDictionary storage, LiveOpsEventQuery& query,
                                                           const WeeklyChallengesEvent::Dependencies& dependencies,
                                                           NotificationsManager* notifications)
    : GameplayEventManager(
          std::move(storage), query,
          [dependencies](const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& event) {
            return WeeklyChallengesEvent::CreateNew(event, dependencies);
          },
          [dependencies](StorageDictionary stored, const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& event) {
            return WeeklyChallengesEvent::TryLoadFromStorage(std::move(stored), event, dependencies);
          }),
      _dependencies(dependencies),
      _notifications(notifications) {
  if (_notifications != nullptr) _notifications->RegisterNotificationProvider(*this);
}

// The constructor registered this object by reference, so it must be taken out before it goes
// away.
WeeklyChallengesEventManager::~WeeklyChallengesEventManager() {
  if (_notifications != nullptr) _notifications->UnregisterNotificationProvider(*this);
}

// Builds the list afresh from the current state, with each time given as seconds from now. It is
// empty without an event, its loaded assets or a clock.
std::vector<NotificationData> WeeklyChallengesEventManager::GetNotifications() const {
  std::vector<NotificationData> notifications;
  const WeeklyChallengesEvent* event = CurrentEvent();
  if (event == nullptr || !event->HasLoadedAssets() || _dependencies.Clock == nullptr) return notifications;
  const LocalizedString title = event->LocalizedTitle().value_or(LocalizedString());
  const AntiCheatDateTime& clock = *_dependencies.Clock;
  const engine::DateTime utcNow = clock.UtcNow();
  auto add = [&](std::int64_t seconds, LocalizedString text) {
    notifications.emplace_back(NotificationId::WeeklyChallengesEvent, NotificationChannelId::Events, seconds, text);
  };
  if (event->StartTime() > utcNow) {
    add(DelaySeconds(event->StartTime() - utcNow), Localization::Key("challenges_event_start_notification"));
  }
  // Reminders follow the player's local day rather than UTC: noon on the day the event starts and
  // noon three days later. For a start on Monday at 08:00 local time these are Monday and Thursday
  // at 12:00; on Tuesday just the Thursday one is still ahead and gets added.
  const engine::DateTime localNow = clock.Now();
  const engine::DateTime localStart = clock.ConvertToSystemDateTime(event->StartTime(), engine::DateTimeKind::Utc);
  const engine::DateTime firstReminder = localStart.Date().AddHours(12);
  for (const engine::DateTime reminder : {firstReminder, firstReminder.AddDays(3)}) {
    if (reminder > localNow) {
      add(DelaySeconds(reminder - localNow),
          Localization::Format(Localization::Key("challenges_event_reminder_notification"), {title}));
    }
  }
  // Each waiting slot adds its own entry. The end is compared with the same utcNow that is
  // subtracted below, so the delay cannot be negative, though less than a second is cut to 0.
  for (const auto& slot : event->ChallengeSlots()) {
    if (slot->IsOnCooldown() && slot->CooldownEndTime() > utcNow) {
      add(DelaySeconds(slot->CooldownEndTime() - utcNow),
          Localization::Format(Localization::Key("challenges_event_task_ready_notification"), {title}));
    }
  }
  return notifications;
}

}  // namespace isle
