/*
 * Runs the shared life of a gameplay event: it follows the state and assets of a live event, moves
 * through enabled, expired and ended, and shows an info popup. StartEvent subscribes and replays
 * the current state, after which the handlers drive Enable, Expire and End. Assets may arrive
 * before or after a state change, so both paths try to apply them. Subclasses join in through the
 * Enter, ApplyAssets and CreateInfoPopupRequest calls. Release undoes the subscriptions and the
 * wallet registration, from End or the destructor.
 */
#include "src/liveops/events/gameplay_event/gameplay_event.h"

#include <utility>

#include "engine/base/guid.h"
#include "src/core/wallet/balance.h"
#include "src/liveops/events/live_ops_event_error_logger.h"
#include "src/popups/info_panels_popup/info_panels_popup_request.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/services/localization/localization.h"

namespace isle {

namespace {

// Gives an empty dictionary when the child is absent, so a new event's analytics start without
// saved data.
StorageDictionary ChildOrNew(const StorageDictionary& storage, std::string_view key) {
  std::optional<StorageDictionary> child = storage.TryGetStorageDict(key);
  return child ? *child : StorageDictionary();
}

}  // namespace

// The live event must not be null, since it is dereferenced while the members are initialised. The
// balance and popup manager may be null; their features are then skipped.
GameplayEventBase::GameplayEventBase(StorageDictionary storage, std::shared_ptr<GameplayLiveOpsEventBase> liveOpsEvent,
                                     Balance* balance, PopupManager* popupManager, isle::GameContext gameContext,
                                     std::vector<CurrencyType> eventCurrencies)
    : _storage(std::move(storage)),
      _liveOpsEventHold(std::move(liveOpsEvent)),
      _baseLiveOpsEvent(*_liveOpsEventHold),
      _balance(balance),
      _popupManager(popupManager),
      _eventCurrencies(std::move(eventCurrencies)),
      _trackedId(_baseLiveOpsEvent.Id()),
      _uniqueIdentifier(_storage.Get<std::string>(UniqueIdentifierKey, "")),
      _analytics(ChildOrNew(_storage, GamePlayEventAnalyticsKey), _baseLiveOpsEvent),
      _hasShownInfoPopup(_storage.Get<bool>(HasShownInfoPopupKey, false)),
      _gameContext(gameContext) {
  // A first run has no saved identifier, so one is generated. Serialize stores it, which keeps it
  // the same after a reload.
  if (_uniqueIdentifier.empty()) _uniqueIdentifier = engine::Guid::NewGuid().ToString();
  _baseLiveOpsEvent.BlockEnding();
  if (_balance != nullptr) {
    _balance->RegisterEventCurrenciesSource(*this);
    // Remembers that there is a registration to undo, so Release needs no null check on the
    // balance and deregisters once at most.
    _registeredWithWallet = true;
  }
}

GameplayEventBase::~GameplayEventBase() { GameplayEventBase::Release(); }

// Compares the id written by Serialize with that of the live event, and logs the reason for a
// refusal. The null check comes before any use of the event, and the stored id is read before both
// so that either message can include it.
bool GameplayEventBase::ValidateLiveOpsEvent(const StorageDictionary& storage,
                                             const GameplayLiveOpsEventBase* liveOpsEvent,
                                             std::string_view gameplayEventTypeName,
                                             std::string_view liveOpsEventTypeName) {
  std::int64_t storedId = -1;
  try {
    storedId = storage.Get<std::int64_t>(TrackedLiveOpsEventIdKey, -1);
  } catch (const std::exception&) {
    // A value of another kind matches no event.
  }
  if (liveOpsEvent == nullptr) {
    LiveOpsEventErrorLogger::LogError("Failed to load " + std::string(gameplayEventTypeName) +
                                      " from storage:\nThere is no matching '" + std::string(liveOpsEventTypeName) +
                                      "' live ops event. Expected an event with ID '" + std::to_string(storedId) + "'");
    return false;
  }
  if (storedId == liveOpsEvent->Id()) return true;
  LiveOpsEventErrorLogger::LogError("Failed to load " + std::string(gameplayEventTypeName) +
                                    " from storage:\nThe provided '" + std::string(liveOpsEventTypeName) +
                                    "' live ops event id does not match the expected ID " +
                                    std::to_string(liveOpsEvent->Id()) + " != " + std::to_string(storedId));
  return false;
}

// Reports LoadingAssets in place of the real state until the assets are there: an event with
// _state Enabled but no assets shows as loading. Ended is reported regardless.
GameplayEventState GameplayEventBase::CurrentState() const {
  if (_state == GameplayEventState::Ended || HasLoadedAssets()) return _state;
  return GameplayEventState::LoadingAssets;
}

void GameplayEventBase::StartEvent() {
  // The handle is stored before the state is replayed below, because the replay can run through
  // Expire to End, whose Release must be able to remove this subscription.
  _liveOpsStateHandle = _baseLiveOpsEvent.StateChangedEvent.Add(
      [this](LiveOpsEvent&, LiveOpsEvent::State state) { OnLiveOpsStateChanged(state); });
  OnLiveOpsStateChanged(_baseLiveOpsEvent.CurrentState());
  // If the replay already ended the event, Release has run, and subscribing to assets now would
  // add a handler after that cleanup.
  if (_state == GameplayEventState::Ended) return;
  _assetsHandle = _baseLiveOpsEvent.AssetsChangedEvent.Add([this] { OnAssetsChanged(); });
  OnAssetsChanged();
}

void GameplayEventBase::OnLiveOpsStateChanged(LiveOpsEvent::State state) {
  switch (state) {
    case LiveOpsEvent::State::Active:
      Enable();
      break;
    case LiveOpsEvent::State::Expired:
    case LiveOpsEvent::State::Ended:
      Expire();
      break;
    default:
      break;
  }
}

void GameplayEventBase::Enable() {
  // Expired is not excluded, so a live event that becomes active again enables this one again.
  if (_state == GameplayEventState::Enabled || _state == GameplayEventState::Ended) return;
  // The state is set first because both TryApplyAssets and TryShowInfoPopup test it.
  SetState(GameplayEventState::Enabled);
  _analytics.EventStarted();
  TryApplyAssets();
  EnterEnabledState();
  if (!_hasShownInfoPopup) TryShowInfoPopup(false);
}

void GameplayEventBase::Expire() {
  if (_state == GameplayEventState::Ended) return;
  if (_state != GameplayEventState::Expired) {
    SetState(GameplayEventState::Expired);
    _analytics.EventExpired();
    TryApplyAssets();
    EnterExpiredState();
  }
  // Outside the block on purpose of repetition: an event that could not end when it first expired
  // is asked again on each later call, without repeating the transition.
  if (CanEndAfterExpire()) End();
}

// The transition runs once, but a further call still reaches Release and the live event's own End.
void GameplayEventBase::End() {
  if (_state != GameplayEventState::Ended) {
    SetState(GameplayEventState::Ended);
    _analytics.EventEnded();
    if (_popupManager != nullptr) _popupManager->RemovePopupsWithContext(_gameContext);
    EnterEndedState();
  }
  Release();
  _baseLiveOpsEvent.End();
}

void GameplayEventBase::SetState(GameplayEventState state) {
  if (_state == state) return;
  _state = state;
  // Listeners get the visible state, so enabling without assets announces LoadingAssets. The new
  // value is stored beforehand, so code reading it from a handler sees the change.
  _stateChangedEvent.Fire(CurrentState());
  _currencyAvailabilityEvent.Fire(*this);
}

// Called on enabling, on expiry and on each asset change, so ApplyAssets can run several times for
// one event and must cope with that.
void GameplayEventBase::TryApplyAssets() {
  if ((_state == GameplayEventState::Enabled || _state == GameplayEventState::Expired) && HasLoadedAssets()) {
    ApplyAssets();
  }
}

void GameplayEventBase::OnAssetsChanged() {
  TryApplyAssets();
  // Fired even though _state is unchanged, because the visible state depends on whether assets are
  // loaded.
  _stateChangedEvent.Fire(CurrentState());
  if (!_hasShownInfoPopup) TryShowInfoPopup(false);
  _currencyAvailabilityEvent.Fire(*this);
}

void GameplayEventBase::TryShowInitialInfoPopup() {
  if (!_hasShownInfoPopup) TryShowInfoPopup(false);
}

// Does not look at _hasShownInfoPopup; the automatic callers do, so a direct call can show the
// popup again.
void GameplayEventBase::TryShowInfoPopup(bool inActiveSequence) {
  if (!HasLoadedAssets() || _state != GameplayEventState::Enabled || _popupManager == nullptr) return;
  // Prevents a second popup while the earlier request is still with the manager.
  if (_pendingInfoPopupRequest != nullptr && _popupManager->IsPopupRequested(_pendingInfoPopupRequest)) return;
  std::shared_ptr<InfoPanelsPopupRequest> request = CreateInfoPopupRequest();
  if (request == nullptr) return;
  if (std::optional<LocalizedString> title = LocalizedTitle()) {
    request->WithTitle(*title, Localization::Key("how_to_play"));
  }
  request->WithContent(_baseLiveOpsEvent.ContentAsset());
  // The popup counts as shown only once it is closed, so a request dropped before that can be made
  // again. The callback captures this, hence the binding to _lifetime.
  request->WithCloseCallback(_lifetime.Bind([this] {
    _pendingInfoPopupRequest = nullptr;
    _hasShownInfoPopup = true;
  }));
  // Stored before the request is made, so a close callback that runs at once is not undone by a
  // later assignment.
  _pendingInfoPopupRequest = request;
  _popupManager->RequestPopup(request, inActiveSequence);
}

void GameplayEventBase::Release() {
  if (_registeredWithWallet) {
    _registeredWithWallet = false;
    _balance->DeregisterEventCurrenciesSource(*this);
  }
  // Each handle is zeroed as it is read, so a second Release, such as the destructor's after End,
  // does not pass the old handle again.
  _baseLiveOpsEvent.StateChangedEvent.Remove(std::exchange(_liveOpsStateHandle, 0));
  _baseLiveOpsEvent.AssetsChangedEvent.Remove(std::exchange(_assetsHandle, 0));
}

// Writes into the dictionary the event was loaded from, so entries under other keys stay in the
// result.
StorageDictionary GameplayEventBase::Serialize() const {
  _storage.Set(TrackedLiveOpsEventIdKey, _trackedId);
  _storage.Set(UniqueIdentifierKey, _uniqueIdentifier);
  _storage.Set(GamePlayEventAnalyticsKey, _analytics.Serialize());
  _storage.Set(HasShownInfoPopupKey, _hasShownInfoPopup);
  return _storage;
}

}  // namespace isle
