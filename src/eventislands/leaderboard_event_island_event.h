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

#include "src/buildings/accessories/accessory_index_registrar.h"
#include "src/eventislands/i_event_island_event_manager.h"
#include "src/eventislands/warehouse/event_island_building_warehouse_manager.h"
#include "src/liveops/leaderboard_event_island_event/leaderboard_event_island_live_ops_event.h"
#include "src/liveops/leaderboards/leaderboard_backend.h"
#include "src/liveops/leaderboards/managers/leaderboards_managers.h"
#include "src/liveops/leaderboards/score_syncers/leaderboard_score_syncers.h"
#include "src/liveops/events/gameplay_event/gameplay_event.h"
#include "src/liveops/events/gameplay_event/gameplay_event_requests.h"

namespace isle {

class AntiCheatDateTime;
class RewardDistributor;
class RoutineRunner;
class XPLevel;

enum class ReceiveRewardStatus : std::int32_t {
  None = 0,
  Authenticating = 1,
  PullLeaderboards = 2,
  RequestPopup = 3,
  Finished = 4,
};

class LeaderboardEventIslandEvent final : public GameplayEvent<LeaderboardEventIslandLiveOpsEvent>,
                                          public IEventIslandEvent {
 public:
  static constexpr std::string_view ModelCounterId = "LeaderboardEventIslandEvent";
  static constexpr const char* HasGivenStartCurrenciesKey = "HasGivenStartCurrencies";
  static constexpr const char* HasClickedPlayEventButtonKey = "HasClickedPlayEventButton";
  static constexpr const char* HasOpenedIslandKey = "HasOpenedIsland";
  static constexpr const char* BuildingWarehouseKey = "BuildingWarehouse";
  static constexpr const char* LeaderboardScoreSyncerKey = "LeaderboardScoreSyncer";
  static constexpr const char* LeaderboardsManagerKey = "LeaderboardsManager";

  struct Dependencies {
    Balance* Wallet = nullptr;
    PopupManager* Popups = nullptr;
    RewardDistributor* Rewards = nullptr;
    // The trusted clock; null takes the running loop's.
    const AntiCheatDateTime* Clock = nullptr;
    // Null: the posted level is 0.
    isle::XPLevel* XPLevel = nullptr;
    // Runs the score upload; required.
    isle::RoutineRunner* RoutineRunner = nullptr;
    LeaderboardBackend Backend;
  };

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

  const LeaderboardEventIslandEventProperties& EventProperties() const { return *Properties(); }
  EventLeaderboardScoreSyncer& LeaderboardScoreSyncer() const { return *_scoreSyncer; }
  EventLeaderboardsManager& LeaderboardsManager() const { return *_leaderboardsManager; }
  EventIslandBuildingWarehouseManager& BuildingWarehouseManager() const { return *_warehouse; }
  ReceiveRewardStatus RewardStatus() const { return _receiveRewardStatus; }
  bool HasPendingReward() const { return _receiveRewardStatus != ReceiveRewardStatus::Finished; }
  bool HasShownLeaderboard() const { return _hasShownLeaderboard; }
  bool HasGivenStartCurrencies() const { return _hasGivenStartCurrencies; }
  bool HasClickedPlayNow() const { return _hasClickedPlayNow; }

  // The score the event ranks by, never negative.
  std::int32_t GetLeaderboardScore() const;
  // The board as the player sees it: the pulled board with the local score laid in.
  Leaderboard<EventLeaderboardEntry> LeaderboardWithLocalEntry(std::optional<EventLeaderboardEntry>& myEntry) const;

  void OpenLeaderboardPopup();
  // Entering the island: shows the board once a run, and never by itself before the intro is done.
  void TryAutoShowLeaderboardPopup(bool isTutorialFinished);
  // The final board's Collect: pays the league reward and ends the event, only once expired.
  void TryClaimReward();
  void OnPlayNowClicked();
  void OnEventButtonClicked();

  // Called when the island is to be opened; the player is signed in by then.
  engine::Event<> OpenIslandRequestedEvent;

  // IEventIslandEvent
  GameplayEventState CurrentState() const override { return GameplayEventBase::CurrentState(); }
  void EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource source,
                    const IBuildingImageData& imageData,
                    const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) override;

  void Release() override;
  StorageDictionary Serialize() const override;

 protected:
  bool CanEndAfterExpire() const override { return _receiveRewardStatus == ReceiveRewardStatus::Finished; }
  void EnterEnabledState() override;
  void EnterExpiredState() override { TryReceiveRewards(); }
  void EnterEndedState() override;
  void ApplyAssets() override {}
  std::shared_ptr<InfoPanelsPopupRequest> CreateInfoPopupRequest() override { return nullptr; }

 private:
  void TryReceiveRewards();
  void SubscribeToLeaderboards();
  void UnsubscribeFromLeaderboards();
  void OnLeaderboardAnswered();
  void OnAuthenticatingStateChanged();
  void ClaimUnclaimedRewards();
  void OpenEventIsland();
  bool IsAuthenticated() const { return _dependencies.Backend.IsAuthenticated && _dependencies.Backend.IsAuthenticated(); }
  engine::DateTime UtcNow() const;

  Dependencies _dependencies;
  AccessoryIndexRegistrar _registrar;
  std::unique_ptr<EventIslandBuildingWarehouseManager> _warehouse;
  std::unique_ptr<EventLeaderboardScoreSyncer> _scoreSyncer;
  std::unique_ptr<EventLeaderboardsManager> _leaderboardsManager;
  bool _hasGivenStartCurrencies;
  bool _hasClickedPlayNow;
  bool _hasOpenedIsland;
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
