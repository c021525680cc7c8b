// The weekly challenges: three challenge slots whose completed challenges pay points of the event's
// own currency. Reaching the target pays the event's building once, and then the event ends; while
// that reward waits, an expired event stays on show.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "src/economy/currencies/reward/reward.h"
#include "src/liveops/events/gameplay_event/gameplay_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_manager.h"
#include "src/liveops/events/gameplay_event/gameplay_event_requests.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenge_slot.h"
#include "src/liveops/weekly_challenges_event/model/weekly_challenges_pool.h"
#include "src/liveops/weekly_challenges_event/model/weelkly_challenges_event_progress_tracker.h"
#include "src/quests/gameplay_features/i_gameplay_feature.h"
#include "src/services/notifications/notification_data.h"

namespace isle {

class AntiCheatDateTime;
class BaseAdsManager;
class GameplayFeaturesManager;
class GameStats;
class NotificationsManager;
class QuestFactory;
class WeeklyChallengesEvent;

// Binds the generic event popup request to this event class; PopupTypeName is the name the popup
// goes by.
class WeeklyChallengesEventPopupRequest final : public GameplayEventPopupRequest<WeeklyChallengesEvent> {
 public:
  static constexpr std::string_view PopupTypeName = "WeeklyChallengesEventPopup";
  explicit WeeklyChallengesEventPopupRequest(WeeklyChallengesEvent& event);
  // The popup still shows an expired event whose weekly reward waits.
  bool IsValidWhenExpired() const override { return true; }
};

// The event owns this feature through _gameplayFeature while the feature refers back to the event,
// so the feature must not outlive it.
class WeeklyChallengesEventGameplayFeature final : public IGameplayFeature {
 public:
  WeeklyChallengesEventGameplayFeature(WeeklyChallengesEvent& event, const WeeklyChallengesEventProperties& properties);
  isle::GameplayFeatureType GameplayFeatureType() const override { return GameplayFeatureType::WeeklyChallengesEvent; }
  // Returns a copy, so a caller may change or keep its list without touching the feature's own.
  std::vector<CurrencyType> SupportedCurrencies() const override { return _supportedCurrencies; }
  void OnCallToAction() override;

 private:
  WeeklyChallengesEvent& _event;
  std::vector<CurrencyType> _supportedCurrencies;
};

class WeeklyChallengesEvent final : public GameplayEvent<WeeklyChallengesLiveOpsEvent> {
 public:
  static constexpr int ChallengeCount = 3;
  static constexpr CurrencyType WeeklyChallengeEventScoreCurrency = CurrencyType::WeeklyChallengeEventScore;
  // These keys name the values of the stored event. Changing one leaves values saved under the old
  // name unread, so progress of a running week would be lost.
  static constexpr const char* ChallengeSlotsKey = "ChallengeSlots";
  static constexpr const char* WeeklyChallengesPoolKey = "WeeklyChallengesPool";
  static constexpr const char* RequiresAttentionKey = "RequiresAttention";
  static constexpr const char* CurrentProgressKey = "CurrentProgress";
  static constexpr const char* HasCollectedRewardKey = "HasCollectedReward";
  static constexpr const char* LastShownPercentageKey = "LastShownPercentage";
  static constexpr const char* ProgressTrackerKey = "ProgressTracker";

  // Plain pointers that start null. The struct is copied into the event and the manager, so the
  // objects named here must live as long as either still uses them.
  struct Dependencies {
    isle::Balance* Balance = nullptr;
    isle::PopupManager* PopupManager = nullptr;
    const isle::GameStats* GameStats = nullptr;
    const isle::QuestFactory* QuestFactory = nullptr;
    isle::RoutineRunner* RoutineRunner = nullptr;
    BaseAdsManager* VideoAdsManager = nullptr;
    isle::GameplayFeaturesManager* GameplayFeaturesManager = nullptr;
    const AntiCheatDateTime* Clock = nullptr;
  };

  WeeklyChallengesEvent(StorageDictionary storage, const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& liveOpsEvent,
                        const Dependencies& dependencies);
  ~WeeklyChallengesEvent() override;

  static std::unique_ptr<WeeklyChallengesEvent> CreateNew(
      const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies);
  // None, logged, for a stored event of another live event or one that does not read.
  static std::unique_ptr<WeeklyChallengesEvent> TryLoadFromStorage(
      StorageDictionary storage, const std::shared_ptr<WeeklyChallengesLiveOpsEvent>& liveOpsEvent,
      const Dependencies& dependencies);

  // Parse refuses a target of 0 or below, so a new event without points cannot already be at its
  // target.
  std::int64_t Target() const { return Properties()->Target; }
  // Read from the wallet through the tracker at each call. The event keeps no count of its own
  // that could drift from the balance.
  std::int64_t Progress() const { return _progressTracker->Progress(); }
  // With a target of 30, this is false at 29 points and true at 30 or more. Once the reward is
  // collected it is false even while the 30 points are still in the wallet, which is what stops a
  // second payment.
  bool HasPendingReward() const { return !_hasCollectedReward && Progress() >= Target(); }
  bool HasCollectedReward() const { return _hasCollectedReward; }
  std::int64_t LastShownProgress() const;
  bool RequiresAttention() const { return _requiresAttention; }
  // The event keeps ownership. A slot on cooldown holds no challenge, so test CurrentChallenge()
  // for null before using it.
  const std::vector<std::unique_ptr<WeeklyChallengeSlot>>& ChallengeSlots() const { return _challengeSlots; }
  const WeelklyChallengesEventProgressTracker& ProgressTracker() const { return *_progressTracker; }

  void RequestPopup();
  void ResetRequireAttention();
  void SetLastShowProgress(float shownPercentage);
  void Release() override;
  StorageDictionary Serialize() const override;

  // Carries no value; a listener reads Progress() for the points.
  engine::Event<> ScoreChangedEvent;
  // Carries the new state, which the display button passes straight to its badge. A listener that
  // joins later must read RequiresAttention() once, as no change is announced to it for the
  // present state.
  engine::Event<bool> RequiresAttentionChangedEvent;

 protected:
  // Holds an expired event open while its reward waits: at 30 of 30 points uncollected it may not
  // end, at 20 of 30 it may, and after collection it may.
  bool CanEndAfterExpire() const override { return !HasPendingReward(); }
  // The three state hooks are empty, so this class adds no work on entering a state.
  void EnterEnabledState() override {}
  void EnterExpiredState() override {}
  void EnterEndedState() override {}
  void ApplyAssets() override;
  std::shared_ptr<InfoPanelsPopupRequest> CreateInfoPopupRequest() override;

 private:
  void AddSlot(StorageDictionary storage);
  void OnProgressChanged();
  void RecomputeAttention();
  void TryEarnWeeklyReward();
  void OnWeeklyRewardCollected(const isle::Reward& reward);

  Dependencies _dependencies;
  std::unique_ptr<WeeklyChallengesEventGameplayFeature> _gameplayFeature;
  std::unique_ptr<WeelklyChallengesEventProgressTracker> _progressTracker;
  std::unique_ptr<WeeklyChallengesPool> _weeklyChallengesPool;
  // Declared after the pool and the tracker, so the slots are destroyed before them and both still
  // exist while a slot is torn down. Keep this order.
  std::vector<std::unique_ptr<WeeklyChallengeSlot>> _challengeSlots;
  // Stored under HasCollectedRewardKey. An event loaded with it set ends without asking for the
  // reward again, even if its points still meet the target.
  bool _hasCollectedReward = false;
  bool _isCollectingReward = false;
  float _lastShownProgressPercentage = 0;
  bool _requiresAttention = false;
  bool _featureRegistered = false;
  bool _released = false;
  // The last member, so it is destroyed first, while the slots, the pool and the tracker are still
  // there.
  engine::Lifetime _lifetime;
};

// The weekly challenges' gameplay events, one per live event; also their notifications.
class WeeklyChallengesEventManager final
    : public GameplayEventManager<WeeklyChallengesEvent, WeeklyChallengesLiveOpsEvent>,
      public INotificationProvider {
 public:
  // The notifications manager may be null.
  WeeklyChallengesEventManager(StorageDictionary storage, LiveOpsEventQuery& query,
                               const WeeklyChallengesEvent::Dependencies& dependencies,
                               NotificationsManager* notifications);
  ~WeeklyChallengesEventManager() override;
  std::vector<NotificationData> GetNotifications() const override;

 private:
  // A copy, so the struct given to the constructor may be a temporary; the objects its pointers
  // name may not.
  WeeklyChallengesEvent::Dependencies _dependencies;
  NotificationsManager* _notifications;
};

}  // namespace isle
