// Owns at most one gameplay event of a feature and keeps it in step with the live event its query
// names: loads it from the save, starts a new one for a newly active live event, and lets it go once
// it has ended. An expired event that still shows keeps its place until it ends.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/event.h"
#include "src/liveops/event_managers/live_ops_event_query.h"
#include "src/liveops/events/gameplay_event/i_gameplay_event.h"
#include "src/liveops/events/live_ops_event.h"
#include "src/storage/storage_dictionary/istorable.h"
#include "src/storage/storage_dictionary/storage_dictionary.h"

namespace isle {

template <class TGameplayEvent, class TLiveOpsEvent>
class GameplayEventManager : public IGameplayEventManager, public IStorable {
 public:
  static constexpr const char* CurrentEventKey = "CurrentEvent";
  using CreateNew = std::function<std::unique_ptr<TGameplayEvent>(const std::shared_ptr<TLiveOpsEvent>&)>;
  using TryLoadFromStorage =
      std::function<std::unique_ptr<TGameplayEvent>(StorageDictionary, const std::shared_ptr<TLiveOpsEvent>&)>;

  GameplayEventManager(StorageDictionary storage, LiveOpsEventQuery& query, CreateNew createNew,
                       const TryLoadFromStorage& tryLoadFromStorage)
      : _storage(std::move(storage)), _createNew(std::move(createNew)), _query(query), _queryGuard(query.Guard()) {
    std::shared_ptr<TLiveOpsEvent> tracked = std::dynamic_pointer_cast<TLiveOpsEvent>(query.TrackedEvent());
    std::unique_ptr<TGameplayEvent> loaded;
    if (std::optional<StorageDictionary> stored = _storage.TryGetStorageDict(CurrentEventKey)) {
      loaded = tryLoadFromStorage(*stored, tracked);
    }
    if (loaded != nullptr) {
      _currentEvent = std::move(loaded);
      Subscribe();
      _currentEvent->StartEvent();
      // An event may end while it is built (a reward collected before the save had finished ending).
      if (_currentEvent != nullptr && _currentEvent->StoredState() == GameplayEventState::Ended) Stop();
    } else if (tracked != nullptr) {
      tracked->UnblockEnding();
    }
    _activeHandle = query.ActiveEventChangedEvent.Add([this] { OnActiveEventChanged(); });
    OnActiveEventChanged();
  }
  ~GameplayEventManager() override {
    Release();
    if (_queryGuard) _query.ActiveEventChangedEvent.Remove(_activeHandle);
  }
  GameplayEventManager(const GameplayEventManager&) = delete;
  GameplayEventManager& operator=(const GameplayEventManager&) = delete;

  TGameplayEvent* CurrentEvent() const { return _currentEvent.get(); }
  GameplayEventState CurrentState() const override {
    return _currentEvent != nullptr ? _currentEvent->CurrentState() : GameplayEventState::None;
  }
  engine::Event<GameplayEventState>& StateChangedEvent() override { return _stateChangedEvent; }
  engine::Event<TGameplayEvent*> EventChangedEvent;

  void Release() {
    if (_currentEvent != nullptr) _currentEvent->Release();
  }

  StorageDictionary Serialize() const override {
    if (_currentEvent != nullptr) {
      _storage.Set(CurrentEventKey, _currentEvent->Serialize());
    } else {
      _storage.Remove(CurrentEventKey);
    }
    return _storage;
  }

 private:
  void OnActiveEventChanged() {
    if (!_queryGuard) return;
    const std::shared_ptr<LiveOpsEvent>& tracked = _query.TrackedEvent();
    if (_query.ActiveEvent() == nullptr || tracked == nullptr || _query.ActiveEvent() != tracked.get()) return;
    std::shared_ptr<TLiveOpsEvent> active = std::dynamic_pointer_cast<TLiveOpsEvent>(tracked);
    if (active == nullptr) return;
    const bool currentShowsExpired = _currentEvent != nullptr &&
                                     _currentEvent->StoredState() == GameplayEventState::Expired &&
                                     _currentEvent->HasLoadedAssets();
    if (_currentEvent == nullptr || (!currentShowsExpired && !_currentEvent->IsTrackingLiveOpsEvent(*active))) {
      StartNew(active);
    }
  }

  void StartNew(const std::shared_ptr<TLiveOpsEvent>& liveOpsEvent) {
    Stop();
    _currentEvent = _createNew(liveOpsEvent);
    if (_currentEvent == nullptr) return;
    Subscribe();
    _currentEvent->StartEvent();
    // Starting may have ended it already (an event that had expired before it was made).
    if (_currentEvent != nullptr && _currentEvent->StoredState() == GameplayEventState::Ended) Stop();
    if (_currentEvent == nullptr) return;
    EventChangedEvent.Fire(_currentEvent.get());
    _stateChangedEvent.Fire(CurrentState());
  }

  void Stop() {
    if (_currentEvent == nullptr) return;
    _currentEvent->Release();
    _currentEvent->StateChangedEvent().Remove(std::exchange(_eventStateHandle, 0));
    // Stopping happens inside the event's own state change: it is freed with the manager, not here.
    _stoppedEvents.push_back(std::move(_currentEvent));
    EventChangedEvent.Fire(nullptr);
    _stateChangedEvent.Fire(CurrentState());
  }

  void Subscribe() {
    _eventStateHandle = _currentEvent->StateChangedEvent().Add([this](GameplayEventState state) {
      _stateChangedEvent.Fire(state);
      if (state == GameplayEventState::Ended) Stop();
    });
  }

  mutable StorageDictionary _storage;
  CreateNew _createNew;
  LiveOpsEventQuery& _query;
  engine::LifeGuard _queryGuard;
  engine::EventHandle _activeHandle = 0;
  engine::EventHandle _eventStateHandle = 0;
  std::unique_ptr<TGameplayEvent> _currentEvent;
  std::vector<std::unique_ptr<TGameplayEvent>> _stoppedEvents;
  engine::Event<GameplayEventState> _stateChangedEvent;
};

}  // namespace isle
