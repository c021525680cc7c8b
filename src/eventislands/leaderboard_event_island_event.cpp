#include "src/eventislands/leaderboard_event_island_event.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/login_popup/login_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

const LeaderboardEventIslandEventProperties& RequireProperties(
    const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent) {
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) {
    throw std::invalid_argument("A leaderboard event island needs a live event with properties");
  }
  return *liveOpsEvent->Properties();
}

isle::RoutineRunner& RequireRunner(isle::RoutineRunner* runner) {
  if (runner == nullptr) throw std::invalid_argument("A leaderboard event island needs a routine runner");
  return *runner;
}

const EventIslandEventProps& Props() { return LeaderboardEventIslandEventProperties::EventProps(); }

}  // namespace

LeaderboardEventIslandEvent::LeaderboardEventIslandEvent(
    StorageDictionary storage, const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies)
    : GameplayEvent(std::move(storage), liveOpsEvent, dependencies.Wallet, dependencies.Popups, Props().GameContext,
                    Props().EventCurrencies),
      _dependencies(dependencies),
      _registrar(ModelCounterId) {
  const LeaderboardEventIslandEventProperties& properties = RequireProperties(liveOpsEvent);
  isle::RoutineRunner& runner = RequireRunner(_dependencies.RoutineRunner);
  StorageDictionary& stored = Storage();
  _warehouse = std::make_unique<EventIslandBuildingWarehouseManager>(
      stored.TryGetStorageDict(BuildingWarehouseKey).value_or(StorageDictionary()),
      properties.BuildingPropertiesList(), _registrar, Props().GameContext);
  _hasGivenStartCurrencies = stored.Get<bool>(HasGivenStartCurrenciesKey, false);
  _hasClickedPlayNow = stored.Get<bool>(HasClickedPlayEventButtonKey, false);
  _hasOpenedIsland = stored.Get<bool>(HasOpenedIslandKey, false);

  const auto clock = [this] { return UtcNow(); };
  _scoreSyncer = std::make_unique<EventLeaderboardScoreSyncer>(
      stored.TryGetStorageDict(LeaderboardScoreSyncerKey).value_or(StorageDictionary()), liveOpsEvent->Id(),
      [xpLevel = _dependencies.XPLevel] { return xpLevel != nullptr ? xpLevel->Level() : 0; }, _dependencies.Backend,
      runner, clock, [this] { return GetLeaderboardScore(); });
  _leaderboardsManager = std::make_unique<EventLeaderboardsManager>(
      stored.TryGetStorageDict(LeaderboardsManagerKey).value_or(StorageDictionary()), liveOpsEvent->Id(),
      *_scoreSyncer, _dependencies.Backend, clock);
  _scoreSyncer->UpdateSyncScoreLoopRoutine();
  if (_dependencies.Backend.Instance != nullptr) {
    _authenticatingHandle = _dependencies.Backend.Instance->AuthenticationAPI().AuthenticatingStateChangedEvent.Add(
        [this] { OnAuthenticatingStateChanged(); });
  }
  // Buildings of this event still pending at the last save are read back now that its catalogue is.
  if (_dependencies.Rewards != nullptr) _dependencies.Rewards->ResolveHeldBuildings(properties.BuildingPropertiesList());
}

LeaderboardEventIslandEvent::~LeaderboardEventIslandEvent() { Release(); }

std::unique_ptr<LeaderboardEventIslandEvent> LeaderboardEventIslandEvent::CreateNew(
    const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies) {
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) return nullptr;
  return std::make_unique<LeaderboardEventIslandEvent>(StorageDictionary(), liveOpsEvent, dependencies);
}

std::unique_ptr<LeaderboardEventIslandEvent> LeaderboardEventIslandEvent::TryLoadFromStorage(
    StorageDictionary storage, const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies) {
  if (!ValidateLiveOpsEvent(storage, liveOpsEvent.get(), "LeaderboardEventIslandEvent",
                            "LeaderboardEventIslandLiveOpsEvent")) {
    return nullptr;
  }
  if (liveOpsEvent->Properties() == nullptr) return nullptr;
  try {
    return std::make_unique<LeaderboardEventIslandEvent>(std::move(storage), liveOpsEvent, dependencies);
  } catch (const std::exception& error) {
    // The event's branch alone is dropped; the main town's save is not touched.
    LiveOpsEventErrorLogger::LogError(
        LiveOpsEventType::LeaderboardEventIsland, liveOpsEvent->Id(),
        std::string("Failed to load LeaderboardEventIslandEvent from storage: ") + error.what());
    return nullptr;
  }
}

engine::DateTime LeaderboardEventIslandEvent::UtcNow() const {
  return _dependencies.Clock != nullptr ? _dependencies.Clock->UtcNow() : AntiCheatDateTime::RunUtcNow();
}

std::int32_t LeaderboardEventIslandEvent::GetLeaderboardScore() const {
  const auto currency = [this](CurrencyType type) -> std::int32_t {
    if (Wallet() == nullptr) return 0;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(Wallet()->GetValue(type), 0, std::numeric_limits<std::int32_t>::max()));
  };
  const EventLeaderboardScoreType type = EventProperties().LeaderboardScoreType();
  switch (type) {
    case EventLeaderboardScoreType::Currency_LEI_Cranes:
      return currency(CurrencyType::LeaderboardEventIsland_Crane);
    case EventLeaderboardScoreType::Currency_LEI_Cash:
      return currency(CurrencyType::LeaderboardEventIsland_Cash);
    case EventLeaderboardScoreType::Currency_LEI_Points:
      return currency(CurrencyType::LeaderboardEventIsland_Points);
    case EventLeaderboardScoreType::Happiness:
    case EventLeaderboardScoreType::Population:
    case EventLeaderboardScoreType::Employees:
      // The island's statistics count once this event has an island of its own to build on.
      return 0;
    default:
      engine::Log::ErrorFormat("Unsupported {0} '{1}'.", "LeaderboardScoreType", static_cast<std::int32_t>(type));
      return 0;
  }
}

Leaderboard<EventLeaderboardEntry> LeaderboardEventIslandEvent::LeaderboardWithLocalEntry(
    std::optional<EventLeaderboardEntry>& myEntry) const {
  return _leaderboardsManager->GetCachedLeaderboard().WithLocalEntry(_scoreSyncer->GetLocalEntry(), true, myEntry);
}

void LeaderboardEventIslandEvent::EnterEnabledState() {
  if (_hasGivenStartCurrencies) return;
  if (_dependencies.Rewards == nullptr) {
    engine::Log::Error("LeaderboardEventIslandEvent: no reward distributor to pay the start reward");
    return;
  }
  // Set before the distributor can hand it out, so no path can pay it twice.
  _hasGivenStartCurrencies = true;
  _dependencies.Rewards->AddPendingReward(EventProperties().StartReward(),
                                          BuildingObtainSource::EventIslandStartingCurrencies,
                                          CurrenciesEarnedReason::StartingCurrencies);
}

void LeaderboardEventIslandEvent::EnterEndedState() {
  UnsubscribeFromLeaderboards();
  // The catalogue goes with the ended event: its buildings still pending wait by name for the
  // next event that reads them.
  if (_dependencies.Rewards != nullptr) _dependencies.Rewards->HoldBuildingsOf(EventProperties().BuildingPropertiesList());
}

void LeaderboardEventIslandEvent::TryReceiveRewards() {
  if (GetLeaderboardScore() == 0) {
    // Without a score there is no rank to reward.
    _receiveRewardStatus = ReceiveRewardStatus::Finished;
    End();
    return;
  }
  UnsubscribeFromLeaderboards();
  switch (_receiveRewardStatus) {
    case ReceiveRewardStatus::RequestPopup:
      OpenLeaderboardPopup();
      return;
    case ReceiveRewardStatus::PullLeaderboards:
      break;
    case ReceiveRewardStatus::None:
      if (!IsAuthenticated() && _dependencies.Backend.Instance != nullptr &&
          _dependencies.Backend.Instance->AuthenticationAPI().IsAuthenticating()) {
        _receiveRewardStatus = ReceiveRewardStatus::Authenticating;
        return;
      }
      _receiveRewardStatus = ReceiveRewardStatus::PullLeaderboards;
      break;
    case ReceiveRewardStatus::Authenticating:
    case ReceiveRewardStatus::Finished:
      return;
  }
  SubscribeToLeaderboards();
  _leaderboardsManager->GetLeaderboard(true);
}

// The manager is the event's own and answers through its lifetime; the event removes these handlers
// before every new pull, when it ends and when it is released, and a late answer after release does
// nothing.
void LeaderboardEventIslandEvent::SubscribeToLeaderboards() {
  _leaderboardChangedHandle = _leaderboardsManager->LeaderboardChangedEvent.Add(
      [this](const Leaderboard<EventLeaderboardEntry>&) { OnLeaderboardAnswered(); });
  _leaderboardErrorHandle = _leaderboardsManager->LeaderboardErrorEvent.Add([this] { OnLeaderboardAnswered(); });
}

void LeaderboardEventIslandEvent::UnsubscribeFromLeaderboards() {
  if (_leaderboardsManager == nullptr) return;
  _leaderboardsManager->LeaderboardChangedEvent.Remove(std::exchange(_leaderboardChangedHandle, 0));
  _leaderboardsManager->LeaderboardErrorEvent.Remove(std::exchange(_leaderboardErrorHandle, 0));
}

// A failed pull still opens the popup: it shows the board last cached.
void LeaderboardEventIslandEvent::OnLeaderboardAnswered() {
  if (_released) return;
  _receiveRewardStatus = ReceiveRewardStatus::RequestPopup;
  TryReceiveRewards();
}

void LeaderboardEventIslandEvent::OnAuthenticatingStateChanged() {
  if (_released) return;
  if (_openIslandAfterLogin && IsAuthenticated()) {
    _openIslandAfterLogin = false;
    if (CurrentState() == GameplayEventState::Enabled) OpenEventIsland();
  }
  if (CurrentState() == GameplayEventState::Expired && _receiveRewardStatus != ReceiveRewardStatus::Finished) {
    _receiveRewardStatus = ReceiveRewardStatus::PullLeaderboards;
    TryReceiveRewards();
  }
}

void LeaderboardEventIslandEvent::TryClaimReward() {
  if (CurrentState() != GameplayEventState::Expired || _receiveRewardStatus == ReceiveRewardStatus::Finished) return;
  _receiveRewardStatus = ReceiveRewardStatus::Finished;
  ClaimUnclaimedRewards();
  End();
}

void LeaderboardEventIslandEvent::ClaimUnclaimedRewards() {
  std::optional<EventLeaderboardEntry> myEntry;
  LeaderboardWithLocalEntry(myEntry);
  const LEILeagueProperties* league =
      myEntry ? EventProperties().LeaguesProperties().GetLeagueProperties(myEntry->Rank()) : nullptr;
  if (league == nullptr || league->Reward().IsEmpty()) return;
  if (_dependencies.Rewards == nullptr) {
    engine::Log::Error("LeaderboardEventIslandEvent: no reward distributor to pay the league reward");
    return;
  }
  _dependencies.Rewards->AddPendingReward(league->Reward(), Props().BuildingObtainSource,
                                          CurrenciesEarnedReason::LEI_LeagueReward);
}

void LeaderboardEventIslandEvent::OpenLeaderboardPopup() {
  if (Popups() == nullptr) return;
  if (Popups()->IsPopupRequested<LEILeaderboardPopupRequest>()) return;
  Popups()->RequestSinglePopup(std::make_shared<LEILeaderboardPopupRequest>(*this));
  _hasShownLeaderboard = true;
}

void LeaderboardEventIslandEvent::TryAutoShowLeaderboardPopup(bool isTutorialFinished) {
  if (_hasShownLeaderboard) return;
  if (isTutorialFinished) {
    OpenLeaderboardPopup();
  } else {
    _hasShownLeaderboard = true;
  }
}

void LeaderboardEventIslandEvent::OnEventButtonClicked() {
  if (_hasClickedPlayNow) {
    OpenEventIsland();
  } else {
    TryShowInfoPopup(true);
  }
}

void LeaderboardEventIslandEvent::OnPlayNowClicked() {
  if (CurrentState() != GameplayEventState::Enabled) return;
  _hasClickedPlayNow = true;
  OpenEventIsland();
}

// The board ranks accounts, so the island is played signed in only.
void LeaderboardEventIslandEvent::OpenEventIsland() {
  if (!IsAuthenticated()) {
    _openIslandAfterLogin = true;
    // The event's own sign-in listener opens the island, so the gate needs no wish of its own.
    if (Popups() != nullptr) {
      Popups()->RequestInActiveSequence(std::make_shared<LoginPopupRequest>(
          "icons/trophy_gold", Localization::Key("event_participation_login_required"), nullptr));
    }
    return;
  }
  OpenIslandRequestedEvent.Fire();
  _hasOpenedIsland = true;
}

void LeaderboardEventIslandEvent::EarnBuilding(const IBuildingProperties& properties, BuildingObtainSource source,
                                               const IBuildingImageData& imageData,
                                               const std::optional<FlyingCurrenciesData>& flyingCurrenciesData) {
  const auto* eventBuilding = EventProperties().BuildingPropertiesList().GetBuildingProperties(properties.BaseKey());
  if (eventBuilding == nullptr) {
    engine::Log::ErrorFormat("LeaderboardEventIslandEvent: '{0}' is not a building of this event",
                             properties.BaseKey());
    return;
  }
  _warehouse->SaveBuilding(*eventBuilding, imageData.AccessoryIndex(), 0, true, source, flyingCurrenciesData);
}

void LeaderboardEventIslandEvent::Release() {
  if (!_released) {
    _released = true;
    UnsubscribeFromLeaderboards();
    if (_authenticatingHandle != 0 && _dependencies.Backend.Instance != nullptr) {
      _dependencies.Backend.Instance->AuthenticationAPI().AuthenticatingStateChangedEvent.Remove(
          std::exchange(_authenticatingHandle, 0));
    }
    if (_scoreSyncer != nullptr) _scoreSyncer->Release();
  }
  GameplayEventBase::Release();
}

StorageDictionary LeaderboardEventIslandEvent::Serialize() const {
  StorageDictionary storage = GameplayEventBase::Serialize();
  storage.Set(HasGivenStartCurrenciesKey, _hasGivenStartCurrencies);
  storage.Set(HasClickedPlayEventButtonKey, _hasClickedPlayNow);
  storage.Set(HasOpenedIslandKey, _hasOpenedIsland);
  storage.Set(BuildingWarehouseKey, _warehouse->Serialize());
  storage.Set(LeaderboardScoreSyncerKey, _scoreSyncer->Serialize());
  storage.Set(LeaderboardsManagerKey, _leaderboardsManager->Serialize());
  return storage;
}

}  // namespace isle
