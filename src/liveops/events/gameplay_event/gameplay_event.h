// The player's play for one gameplay live event, kept in the save. It follows its live event's
// states (Enabled while it runs, Expired after, Ended for good), holds back that event's end while
// it lives, and offers its how-to-play popup until the player has closed it once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "src/core/wallet/i_event_currencies_source.h"
#include "src/liveops/events/gameplay_event/gameplay_event_analytics.h"
#include "src/liveops/events/gameplay_event/gameplay_live_ops_event.h"
#include "src/liveops/events/gameplay_event/i_gameplay_event.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

class Balance;
class GameplayEventArt;
class InfoPanelsPopupRequest;
class PopupManager;

class GameplayEventBase : public IGameplayEvent, public IEventCurrenciesSource, public IStorable {
 public:
  static constexpr const char* TrackedLiveOpsEventIdKey = "TrackedLiveOpsEventId";
  static constexpr const char* UniqueIdentifierKey = "UniqueIdentifier";
  static constexpr const char* GamePlayEventAnalyticsKey = "GamePlayEventAnalytics";
  static constexpr const char* HasShownInfoPopupKey = "HasShownInfoPopup";

  GameplayEventBase(StorageDictionary storage, std::shared_ptr<GameplayLiveOpsEventBase> liveOpsEvent, Balance* balance,
                    PopupManager* popupManager, isle::GameContext gameContext,
                    std::vector<CurrencyType> eventCurrencies);
  ~GameplayEventBase() override;
  GameplayEventBase(const GameplayEventBase&) = delete;
  GameplayEventBase& operator=(const GameplayEventBase&) = delete;

  // Whether a stored event belongs to the live event given (logged when not).
  static bool ValidateLiveOpsEvent(const StorageDictionary& storage, const GameplayLiveOpsEventBase* liveOpsEvent,
                                   std::string_view gameplayEventTypeName, std::string_view liveOpsEventTypeName);

  void StartEvent();
  void End();
  bool IsTrackingLiveOpsEvent(const LiveOpsEvent& liveOpsEvent) const { return liveOpsEvent.Id() == _trackedId; }
  void TryShowInfoPopup(bool inActiveSequence);
  void TryShowInitialInfoPopup();
  void TrackEventPopupShown() { _baseLiveOpsEvent.TrackEventPopupShown(); }
  // Safe to call again.
  virtual void Release();
  StorageDictionary Serialize() const override;

  GameplayEventState StoredState() const { return _state; }
  bool HasShownInfoPopup() const { return _hasShownInfoPopup; }
  bool HasLoadedAssets() const { return _baseLiveOpsEvent.AreAssetsLoaded(); }
  // For the views that count down to the live event's end.
  const std::shared_ptr<GameplayLiveOpsEventBase>& SharedBaseLiveOpsEvent() const { return _liveOpsEventHold; }
  engine::DateTime StartTime() const { return _baseLiveOpsEvent.StartDateTime(); }
  engine::DateTime EndTime() const { return _baseLiveOpsEvent.EndTime(); }

  // IGameplayEvent
  GameplayEventState CurrentState() const override;
  isle::GameContext GameContext() const override { return _gameContext; }
  const std::string& UniqueIdentifier() const override { return _uniqueIdentifier; }
  std::optional<LocalizedString> LocalizedTitle() const override { return _baseLiveOpsEvent.Title(); }
  engine::Event<GameplayEventState>& StateChangedEvent() override { return _stateChangedEvent; }

  // IEventCurrenciesSource
  bool IsAvailable() const override { return _state == GameplayEventState::Enabled && HasLoadedAssets(); }
  const std::vector<CurrencyType>& CurrencyTypes() const override { return _eventCurrencies; }
  engine::Event<IEventCurrenciesSource&>& CurrencyAvailabilityEvent() override { return _currencyAvailabilityEvent; }

  // For the requests of the feature's popups: false once the event is gone.
  engine::LifeGuard Guard() const { return _lifetime.guard(); }
  isle::PopupManager* Popups() const { return _popupManager; }

 protected:
  virtual bool CanEndAfterExpire() const = 0;
  virtual void EnterEnabledState() = 0;
  virtual void EnterExpiredState() = 0;
  virtual void EnterEndedState() = 0;
  virtual void ApplyAssets() = 0;
  // None when the feature has no help to show.
  virtual std::shared_ptr<InfoPanelsPopupRequest> CreateInfoPopupRequest() = 0;

  StorageDictionary& Storage() const { return _storage; }
  // Where the event lends its package's art to the shared looks; null when the game gave none.
  GameplayEventArt* EventArt() const { return _baseLiveOpsEvent.EventArt(); }
  // The package as it came; none until it is there.
  const std::shared_ptr<const IContentAsset>& Content() const { return _baseLiveOpsEvent.ContentAsset(); }
  Balance* Wallet() const { return _balance; }
  const GameplayLiveOpsEventBase& BaseLiveOpsEvent() const { return _baseLiveOpsEvent; }

 private:
  void Enable();
  void Expire();
  void SetState(GameplayEventState state);
  void TryApplyAssets();
  void OnLiveOpsStateChanged(LiveOpsEvent::State state);
  void OnAssetsChanged();

  mutable StorageDictionary _storage;
  // Kept alive: the timeline lets go of an ended event while this one may still ask it.
  std::shared_ptr<GameplayLiveOpsEventBase> _liveOpsEventHold;
  GameplayLiveOpsEventBase& _baseLiveOpsEvent;
  Balance* _balance;
  isle::PopupManager* _popupManager;
  std::vector<CurrencyType> _eventCurrencies;
  std::int64_t _trackedId;
  std::string _uniqueIdentifier;
  GamePlayEventAnalytics _analytics;
  GameplayEventState _state = GameplayEventState::None;
  bool _hasShownInfoPopup;
  std::shared_ptr<InfoPanelsPopupRequest> _pendingInfoPopupRequest;
  isle::GameContext _gameContext;
  engine::Event<GameplayEventState> _stateChangedEvent;
  engine::Event<IEventCurrenciesSource&> _currencyAvailabilityEvent;
  engine::EventHandle _liveOpsStateHandle = 0;
  engine::EventHandle _assetsHandle = 0;
  bool _registeredWithWallet = false;
  engine::Lifetime _lifetime;
};

// The typed face of a feature's gameplay event.
template <class TLiveOpsEvent>
class GameplayEvent : public GameplayEventBase {
 public:
  GameplayEvent(StorageDictionary storage, const std::shared_ptr<TLiveOpsEvent>& liveOpsEvent, Balance* balance,
                PopupManager* popupManager, isle::GameContext gameContext, std::vector<CurrencyType> eventCurrencies)
      : GameplayEventBase(std::move(storage), liveOpsEvent, balance, popupManager, gameContext,
                          std::move(eventCurrencies)),
        _liveOpsEvent(*liveOpsEvent) {}

  TLiveOpsEvent& LiveOpsEvent() const { return _liveOpsEvent; }
  std::shared_ptr<TLiveOpsEvent> LiveOpsEventShared() const {
    return std::static_pointer_cast<TLiveOpsEvent>(SharedBaseLiveOpsEvent());
  }
  auto* Properties() const { return _liveOpsEvent.Properties(); }
  auto* Assets() const { return _liveOpsEvent.Assets(); }

 private:
  TLiveOpsEvent& _liveOpsEvent;
};

}  // namespace isle
