// The player's play of one leaderboard event island, kept in the save under the leaderboard
// event-island manager's "CurrentEvent": the event-island state it shares with the other event
// islands, the score posted to the event's board and the board pulled back. When the event
// expires, the final board is pulled and shown, and the reward of the league the player finished
// in is paid on Collect; only then does the event end.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "src/eventislands/event_island_event_base.h"
#include "src/liveops/leaderboard_event_island_event/leaderboard_event_island_live_ops_event.h"
#include "src/liveops/leaderboards/leaderboard_backend.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"
#include "src/liveops/leaderboards/score_syncers/leaderboard_score_syncers.h"
#include "src/liveops/events/gameplay_event/gameplay_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_requests.h"

namespace isle {

enum class ReceiveRewardStatus : std::int32_t {
  None = 0,
  Authenticating = 1,
  PullLeaderboards = 2,
  RequestPopup = 3,
  Finished = 4,
};

class LeaderboardEventIslandEvent final : public TypedEventIslandEvent<LeaderboardEventIslandLiveOpsEvent> {
 public:
  static constexpr std::string_view ModelCounterId = "LeaderboardEventIslandEvent";
  static constexpr const char* LeaderboardScoreSyncerKey = "LeaderboardScoreSyncer";
  static constexpr const char* LeaderboardsManagerKey = "LeaderboardsManager";

  // Throws std::invalid_argument for a live event without properties or no routine runner.
  LeaderboardEventIslandEvent(StorageDictionary storage,
                              const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent,
                              const Dependencies& dependencies);
  ~LeaderboardEventIslandEvent() override;

  static std::unique_ptr<LeaderboardEventIslandEvent> CreateNew(
      const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies);
  // None, logged, when the stored event belongs to another live event or does not read.
  static std::unique_ptr<LeaderboardEventIslandEvent> TryLoadFromStorage(
      StorageDictionary storage, const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent,
      const Dependencies& dependencies);

  EventLeaderboardScoreSyncer& LeaderboardScoreSyncer() const { return *_scoreSyncer; }
  EventLeaderboardsManager& LeaderboardsManager() const { return *_leaderboardsManager; }
  ReceiveRewardStatus RewardStatus() const { return _receiveRewardStatus; }
  bool HasPendingReward() const { return _receiveRewardStatus != ReceiveRewardStatus::Finished; }
  bool HasShownLeaderboard() const { return _hasShownLeaderboard; }

  // The score the event ranks by, never negative.
  std::int32_t GetLeaderboardScore() const;
  // The board as the player sees it: the pulled board with the local score laid in.
  Leaderboard<EventLeaderboardEntry> LeaderboardWithLocalEntry(std::optional<EventLeaderboardEntry>& myEntry) const;

  void OpenLeaderboardPopup();
  // Entering the island: shows the board once a run, and never by itself before the intro is done.
  void TryAutoShowLeaderboardPopup(bool isTutorialFinished);
  // The final board's Collect: pays the league reward and ends the event, only once expired.
  void TryClaimReward();

  const LocalizedString* OptionalCranesReadyNotificationText() const override;
  const LocalizedString* OptionalProfitReadyNotificationText() const override;

  void Release() override;
  StorageDictionary Serialize() const override;

 protected:
  // The league reward is settled first, and no chest is left behind on an opened block.
  bool CanEndAfterExpire() const override {
    return _receiveRewardStatus == ReceiveRewardStatus::Finished && EventIslandEventBase::CanEndAfterExpire();
  }
  void EnterExpiredState() override { TryReceiveRewards(); }
  void EnterEndedState() override;
  void ApplyAssets() override;
  // The event's help: how the island is played and ranked, its final reward and the play button
  // (or, below the event's level, the level that opens it).
  std::shared_ptr<InfoPanelsPopupRequest> CreateInfoPopupRequest() override;
  EventIslandCraneManager::CraneAssets CraneCurrencyAssets() const override;
  // The board ranks accounts, so the island is played signed in only.
  void OpenEventIsland() override;
  // The island's chests, then the reward of the league the player finished in.
  void ClaimUnclaimedRewards() override;

 private:
  void TryReceiveRewards();
  void SubscribeToLeaderboards();
  void UnsubscribeFromLeaderboards();
  void OnLeaderboardAnswered();
  void OnAuthenticatingStateChanged();
  bool IsAuthenticated() const {
    return EventDependencies().Backend.IsAuthenticated && EventDependencies().Backend.IsAuthenticated();
  }

  std::unique_ptr<EventLeaderboardScoreSyncer> _scoreSyncer;
  std::unique_ptr<EventLeaderboardsManager> _leaderboardsManager;
  bool _hasShownLeaderboard = false;
  bool _openIslandAfterLogin = false;
  ReceiveRewardStatus _receiveRewardStatus = ReceiveRewardStatus::None;
  engine::EventHandle _leaderboardChangedHandle = 0;
  engine::EventHandle _leaderboardErrorHandle = 0;
  engine::EventHandle _authenticatingHandle = 0;
  bool _released = false;
};

// The event's board by league, with the player's own row; after the event it stays, as the place
// where the league reward is collected.
class LEILeaderboardPopupRequest final : public GameplayEventPopupRequest<LeaderboardEventIslandEvent> {
 public:
  static constexpr std::string_view PopupTypeName = "LEILeaderboardPopup";
  explicit LEILeaderboardPopupRequest(LeaderboardEventIslandEvent& event)
      : GameplayEventPopupRequest(PopupTypeName, event, PopupDismissableType::All) {}
  bool IsValidWhenExpired() const override { return true; }
};

// The leagues with their rank ranges and rewards, and what the score is earned with.
class LEILeaderboardInfoPopupRequest final : public GameplayEventPopupRequest<LeaderboardEventIslandEvent> {
 public:
  static constexpr std::string_view PopupTypeName = "LEILeaderboardInfoPopup";
  explicit LEILeaderboardInfoPopupRequest(LeaderboardEventIslandEvent& event)
      : GameplayEventPopupRequest(PopupTypeName, event, PopupDismissableType::All) {}
};

class LeaderboardEventIslandEventFactory {
 public:
  explicit LeaderboardEventIslandEventFactory(LeaderboardEventIslandEvent::Dependencies dependencies)
      : _dependencies(std::move(dependencies)) {}
  std::unique_ptr<LeaderboardEventIslandEvent> CreateNewEventIslandEvent(
      const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent) const {
    return LeaderboardEventIslandEvent::CreateNew(liveOpsEvent, _dependencies);
  }
  std::unique_ptr<LeaderboardEventIslandEvent> TryLoadEventIslandEvent(
      StorageDictionary storage, const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent) const {
    return LeaderboardEventIslandEvent::TryLoadFromStorage(std::move(storage), liveOpsEvent, _dependencies);
  }

 private:
  LeaderboardEventIslandEvent::Dependencies _dependencies;
};

}  // namespace isle
