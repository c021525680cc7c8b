/*
 * Runs an event island whose players are ranked by a score taken from the event's wallet or the
 * island's statistics. The score syncer asks for that score through a callback, and the
 * leaderboards manager works on top of the syncer. Once the event has expired, a small state
 * machine waits for a sign-in that is under way, pulls the board, opens the popup and ends the
 * event when the reward is claimed. Signing in or out can close the island, open it after a
 * delayed wish, or restart the pull. Release has to detach the listeners, because the callbacks
 * hold a plain pointer to the event.
 */
#include "src/eventislands/leaderboard_event_island_event.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "src/backend/vardel/vardel_backend_instance.h"
#include "src/core/wallet/balance.h"
#include "src/economy/currencies/reward/reward_distributor.h"
#include "src/economy/xp_levels/xp_level.h"
#include "src/foundations/acdt/anti_cheat_date_time.h"
#include "src/liveops/events/gameplay_event/gameplay_event_art.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/login_popup/login_popup_request.h"
#include "src/economy/currencies/reward/building_reward.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Turns a missing runner into an exception in the constructor. TryLoadFromStorage catches it and
// returns null, while CreateNew lets it through to its caller.
isle::RoutineRunner& RequireRunner(isle::RoutineRunner* runner) {
  if (runner == nullptr) throw std::invalid_argument("A leaderboard event island needs a routine runner");
  return *runner;
}

}  // namespace

// Builds the syncer before the manager, because the manager is given a reference to it. The
// live-ops event is dereferenced here, so both factories check it beforehand.
LeaderboardEventIslandEvent::LeaderboardEventIslandEvent(
    StorageDictionary storage, const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies)
    : TypedEventIslandEvent(std::move(storage), ModelCounterId, liveOpsEvent, dependencies,
                            LeaderboardEventIslandEventProperties::EventProps(),
                            FeatureTypes{.BuildingProfit = GameplayFeatureType::LEI_BuildingProfit,
                                         .CurrencyConversion = GameplayFeatureType::LEI_CurrencyConversion,
                                         .ExpansionChests = GameplayFeatureType::LEI_ExpansionChests}) {
  isle::RoutineRunner& runner = RequireRunner(dependencies.RoutineRunner);
  StorageDictionary& stored = Storage();
  const auto clock = [this] { return UtcNow(); };
  _scoreSyncer = std::make_unique<EventLeaderboardScoreSyncer>(
      stored.TryGetStorageDict(LeaderboardScoreSyncerKey).value_or(StorageDictionary()), liveOpsEvent->Id(),
      [xpLevel = dependencies.XPLevel] { return xpLevel != nullptr ? xpLevel->Level() : 0; }, dependencies.Backend,
      runner, clock, [this] { return GetLeaderboardScore(); });
  _leaderboardsManager = std::make_unique<EventLeaderboardsManager>(
      stored.TryGetStorageDict(LeaderboardsManagerKey).value_or(StorageDictionary()), liveOpsEvent->Id(),
      *_scoreSyncer, dependencies.Backend, clock);
  // Started once the syncer and the manager both exist, since the score callback reaches back into
  // this object.
  _scoreSyncer->UpdateSyncScoreLoopRoutine();
  // Without a backend instance no listener is added, and Release tests for the instance again
  // before it removes one.
  if (dependencies.Backend.Instance != nullptr) {
    _authenticatingHandle = dependencies.Backend.Instance->AuthenticationAPI().AuthenticatingStateChangedEvent.Add(
        [this] { OnAuthenticatingStateChanged(); });
  }
}

// Release does this class's own cleanup once, so destroying an event that was already released
// does not detach its listeners twice.
LeaderboardEventIslandEvent::~LeaderboardEventIslandEvent() { Release(); }

std::unique_ptr<LeaderboardEventIslandEvent> LeaderboardEventIslandEvent::CreateNew(
    const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent, const Dependencies& dependencies) {
  if (liveOpsEvent == nullptr || liveOpsEvent->Properties() == nullptr) return nullptr;
  return std::make_unique<LeaderboardEventIslandEvent>(StorageDictionary(), liveOpsEvent, dependencies);
}

std::unique_ptr<LeaderboardEventIslandEvent> LeaderboardEventIslandEvent::TryLoadFromStorage(
    StorageDictionary storage, const std::shared_ptr<LeaderboardEventIslandLiveOpsEvent>& liveOpsEvent,
    const Dependencies& dependencies) {
  // Has to stay ahead of the lines below, which dereference the live-ops event, and ahead of the
  // move that empties the storage.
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

// Yields a score from 0 up to the largest 32-bit value, whatever the source. Zero has a meaning of
// its own: TryReceiveRewards takes it as having no rank and ends the event.
std::int32_t LeaderboardEventIslandEvent::GetLeaderboardScore() const {
  const auto currency = [this](CurrencyType type) -> std::int32_t {
    if (Wallet() == nullptr) return 0;
    // The wallet counts in 64 bits. 5,000,000,000 becomes 2,147,483,647 and -5 becomes 0, where a
    // bare cast could turn a large balance into a wrong or negative score.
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
    case EventLeaderboardScoreType::Employees: {
      // The island may not exist, and then there are no statistics to read and the score is 0.
      const ICityStats* stats = Island() != nullptr ? Island()->CityStats() : nullptr;
      if (stats == nullptr) return 0;
      const std::int32_t value = type == EventLeaderboardScoreType::Happiness    ? stats->Happiness()
                                 : type == EventLeaderboardScoreType::Population ? stats->Population()
                                                                                 : stats->Employees();
      // Statistics can be negative: a happiness of -15 counts as 0 and does not rank below a
      // player without a score.
      return std::max(0, value);
    }
    // Reached by a score type without a case above. The number is logged, and the score of 0 means
    // the event ends without a league reward.
    default:
      engine::Log::ErrorFormat("Unsupported {0} '{1}'.", "LeaderboardScoreType", static_cast<std::int32_t>(type));
      return 0;
  }
}

// Merges the player's current local entry into the cached board, without a new pull. The player's
// own entry comes back through myEntry, which ClaimUnclaimedRewards uses for the rank.
Leaderboard<EventLeaderboardEntry> LeaderboardEventIslandEvent::LeaderboardWithLocalEntry(
    std::optional<EventLeaderboardEntry>& myEntry) const {
  return _leaderboardsManager->GetCachedLeaderboard().WithLocalEntry(_scoreSyncer->GetLocalEntry(), true, myEntry);
}

void LeaderboardEventIslandEvent::EnterEndedState() {
  // Handlers go first, so an answer to an earlier pull cannot start the reward steps again while
  // the base class ends the event.
  UnsubscribeFromLeaderboards();
  EventIslandEventBase::EnterEndedState();
}

// Moves the reward steps on by one stage and is called again whenever an answer or a sign-in
// change arrives. The usual path is None, PullLeaderboards, RequestPopup, and then Finished
// through TryClaimReward.
void LeaderboardEventIslandEvent::TryReceiveRewards() {
  if (GetLeaderboardScore() == 0) {
    // Without a score there is no rank to reward.
    _receiveRewardStatus = ReceiveRewardStatus::Finished;
    End();
    return;
  }
  // A call in the PullLeaderboards stage subscribes again below. Without this the old handles
  // would be overwritten, and one answer would be handled twice.
  UnsubscribeFromLeaderboards();
  switch (_receiveRewardStatus) {
    case ReceiveRewardStatus::RequestPopup:
      OpenLeaderboardPopup();
      return;
    case ReceiveRewardStatus::PullLeaderboards:
      break;
    case ReceiveRewardStatus::None:
      // With a sign-in under way the board is not asked for yet. OnAuthenticatingStateChanged
      // later sets the stage to PullLeaderboards and calls back in. Without a sign-in in progress
      // the pull goes ahead at once, signed in or not.
      if (!IsAuthenticated() && EventDependencies().Backend.Instance != nullptr &&
          EventDependencies().Backend.Instance->AuthenticationAPI().IsAuthenticating()) {
        _receiveRewardStatus = ReceiveRewardStatus::Authenticating;
        return;
      }
      _receiveRewardStatus = ReceiveRewardStatus::PullLeaderboards;
      break;
    case ReceiveRewardStatus::Authenticating:
    // Still waiting for the sign-in, or already done: repeated calls change nothing.
    case ReceiveRewardStatus::Finished:
      return;
  }
  // Subscribed before the pull, so an answer that arrives during the call itself is not missed.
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
  // The exchange sets the stored handle to 0 as it is passed on, so a second call does not remove
  // by a stale handle.
  _leaderboardsManager->LeaderboardChangedEvent.Remove(std::exchange(_leaderboardChangedHandle, 0));
  _leaderboardsManager->LeaderboardErrorEvent.Remove(std::exchange(_leaderboardErrorHandle, 0));
}

// A failed pull still opens the popup: it shows the board last cached.
void LeaderboardEventIslandEvent::OnLeaderboardAnswered() {
  if (_released) return;
  // Set before the call, which then takes the popup branch. Left at PullLeaderboards, each answer
  // would start another pull.
  _receiveRewardStatus = ReceiveRewardStatus::RequestPopup;
  TryReceiveRewards();
}

void LeaderboardEventIslandEvent::OnAuthenticatingStateChanged() {
  if (_released) return;
  // Its board and its league belong to the account: a player who signed out goes home.
  if (!IsAuthenticated()) TryCloseEventIsland();
  // A wish noted by OpenEventIsland is used up at the first successful sign-in. The flag is
  // cleared even if the event is no longer enabled, so the island cannot spring open much later.
  if (_openIslandAfterLogin && IsAuthenticated()) {
    _openIslandAfterLogin = false;
    if (CurrentState() == GameplayEventState::Enabled) OpenEventIsland();
  }
  // Restarts the pull from whatever stage was reached, even if the popup was already requested,
  // since the board may now be that of another account.
  if (CurrentState() == GameplayEventState::Expired && _receiveRewardStatus != ReceiveRewardStatus::Finished) {
    _receiveRewardStatus = ReceiveRewardStatus::PullLeaderboards;
    TryReceiveRewards();
  }
}

// Pays out once, and only in the Expired state. Finished is set before the claim, so a second
// call, even one made while claiming, returns at the check above.
void LeaderboardEventIslandEvent::TryClaimReward() {
  if (CurrentState() != GameplayEventState::Expired || _receiveRewardStatus == ReceiveRewardStatus::Finished) return;
  _receiveRewardStatus = ReceiveRewardStatus::Finished;
  ClaimUnclaimedRewards();
  End();
}

// The base class settles the event's general rewards first, then the league reward is added from
// the player's rank.
void LeaderboardEventIslandEvent::ClaimUnclaimedRewards() {
  EventIslandEventBase::ClaimUnclaimedRewards();
  std::optional<EventLeaderboardEntry> myEntry;
  // The returned board is not needed here; the call is made for the entry it fills in.
  LeaderboardWithLocalEntry(myEntry);
  // No entry of the player's own means no league, and a rank for which no league is found gives
  // null as well. Either way only the base class's rewards are paid.
  const LEILeagueProperties* league =
      myEntry ? EventProperties().LeaguesProperties().GetLeagueProperties(myEntry->Rank()) : nullptr;
  // The qualified name is needed because this class's own TryClaimReward, which takes no
  // arguments, hides the base class's version.
  if (league != nullptr) EventIslandEventBase::TryClaimReward(league->Reward(), CurrenciesEarnedReason::LEI_LeagueReward);
}

void LeaderboardEventIslandEvent::OpenLeaderboardPopup() {
  if (Popups() == nullptr) return;
  // Sign-in changes can lead here repeatedly, and this keeps a second copy of the popup from being
  // queued.
  if (Popups()->IsPopupRequested<LEILeaderboardPopupRequest>()) return;
  Popups()->RequestSinglePopup(std::make_shared<LEILeaderboardPopupRequest>(*this));
  _hasShownLeaderboard = true;
}

// Shows the board by itself at most once. If the first call comes before the tutorial is finished,
// that chance is used up without a popup, and later calls do nothing.
void LeaderboardEventIslandEvent::TryAutoShowLeaderboardPopup(bool isTutorialFinished) {
  if (_hasShownLeaderboard) return;
  if (isTutorialFinished) {
    OpenLeaderboardPopup();
  } else {
    _hasShownLeaderboard = true;
  }
}

void LeaderboardEventIslandEvent::OpenEventIsland() {
  if (!IsAuthenticated()) {
    // Remembered for OnAuthenticatingStateChanged, which opens the island after the sign-in. This
    // happens even when there is no popup manager to show the login popup.
    _openIslandAfterLogin = true;
    // The event's own sign-in listener opens the island, so the gate needs no wish of its own.
    if (Popups() != nullptr) {
      Popups()->RequestInActiveSequence(std::make_shared<LoginPopupRequest>(
          "icons/trophy_gold", Localization::Key("event_participation_login_required"), nullptr));
    }
    return;
  }
  EventIslandEventBase::OpenEventIsland();
}

// The result is null while the event has no assets, so callers have to be ready for a missing
// text. The profit text below follows the same rule.
const LocalizedString* LeaderboardEventIslandEvent::OptionalCranesReadyNotificationText() const {
  return Assets() != nullptr ? Assets()->OptionalCranesReadyNotificationTextFormat1() : nullptr;
}

const LocalizedString* LeaderboardEventIslandEvent::OptionalProfitReadyNotificationText() const {
  return Assets() != nullptr ? Assets()->OptionalProfitReadyNotificationTextFormat1() : nullptr;
}

EventIslandCraneManager::CraneAssets LeaderboardEventIslandEvent::CraneCurrencyAssets() const {
  const LeaderboardEventIslandEventAssets* assets = Assets();
  if (assets == nullptr) {
    // Without assets the names fall back to general localization keys and the last field stays
    // empty, so the crane manager still gets usable names.
    return {Localization::Key("currency.crane$1"), Localization::Key("currency.crane$n"), std::string()};
  }
  return {assets->CraneCurrencySingular(), assets->CraneCurrencyPlural(), std::string("Crane_Default")};
}

// Builds the help popup from the event's assets and returns null without them, since the panel
// texts come from there.
std::shared_ptr<InfoPanelsPopupRequest> LeaderboardEventIslandEvent::CreateInfoPopupRequest() {
  const LeaderboardEventIslandEventAssets* assets = Assets();
  if (assets == nullptr) return nullptr;
  auto request = std::make_shared<InfoPanelsPopupRequest>(
      "lei_event_help", GameContext(),
      [guard = Guard(), this] { return guard && CurrentState() == GameplayEventState::Enabled; });
  // Chosen once, when the request is created; a popup already open does not change its button
  // text.
  request->WithButtonText(Localization::Key(HasClickedPlayNow() ? "continue_message_simple" : "play_now"));
  request->WithButtonCallback([guard = Guard(), this] {
    if (guard) OnPlayNowClicked();
  });
  request->WithLevelRequirement(SharedLevelRequirement());
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Green, assets->Panel01(), "Panel01", false));
  request->AddPanel(InfoPanelData::WithIcon(
      InfoPanelFrames::Gold, Localization::Format(assets->Panel02(), {assets->PointsCurrencyPlural()}), "Panel02",
      false));
  request->AddPanel(InfoPanelData::WithIcon(InfoPanelFrames::Gold, assets->Panel03(), "Panel03", false));
  request->AddPanel(InfoPanelData::WithBuilding(
      InfoPanelFrames::Purple, assets->Panel04(),
      BuildingReward::WithDefaultAccessory(EventProperties().HelpPanelRewardBuilding())));
  return request;
}

// Puts the event's pictures and currency names in place of the general ones. Without an art object
// there is nothing to update, and the event goes on without it.
void LeaderboardEventIslandEvent::ApplyAssets() {
  GameplayEventArt* art = EventArt();
  if (art == nullptr) return;
  // Pairs a currency with the prefix of its keys in the event's content. A further event currency
  // needs a row here to get its own pictures and names.
  const std::pair<CurrencyType, const char*> currencies[] = {
      {CurrencyType::LeaderboardEventIsland_Crane, LeaderboardEventIslandEventAssets::CraneCurrencyKey},
      {CurrencyType::LeaderboardEventIsland_Cash, LeaderboardEventIslandEventAssets::CashCurrencyKey},
      {CurrencyType::LeaderboardEventIsland_Points, LeaderboardEventIslandEventAssets::PointsCurrencyKey}};
  for (const auto& [type, prefix] : currencies) {
    art->UpdateCurrencySprites({.Type = type, .Prefix = prefix, .WithNames = true, .Content = Content()});
  }
  art->UpdateCharacterSprite({.Type = CharacterType::LeaderboardEventIslandEvent,
                              .ImageKey = LeaderboardEventIslandEventAssets::TutorialCharacterKey,
                              .Content = Content()});
}

// Safe to repeat for this class's part, which the flag limits to one run; the base class's Release
// is called on each call and has its own part to do.
void LeaderboardEventIslandEvent::Release() {
  if (!_released) {
    // Set before anything is detached, so a callback that still arrives during the cleanup finds
    // the flag and returns.
    _released = true;
    UnsubscribeFromLeaderboards();
    // A handle of 0 stands for no listener, as when the event was created without a backend
    // instance.
    if (_authenticatingHandle != 0 && EventDependencies().Backend.Instance != nullptr) {
      EventDependencies().Backend.Instance->AuthenticationAPI().AuthenticatingStateChangedEvent.Remove(
          std::exchange(_authenticatingHandle, 0));
    }
    if (_scoreSyncer != nullptr) _scoreSyncer->Release();
  }
  EventIslandEventBase::Release();
}

// Adds two branches to the base class's dictionary under the same keys that the constructor reads.
// A key changed in one place alone would make the next load start with an empty syncer or manager.
StorageDictionary LeaderboardEventIslandEvent::Serialize() const {
  StorageDictionary storage = EventIslandEventBase::Serialize();
  storage.Set(LeaderboardScoreSyncerKey, _scoreSyncer->Serialize());
  storage.Set(LeaderboardsManagerKey, _leaderboardsManager->Serialize());
  return storage;
}

}  // namespace isle
