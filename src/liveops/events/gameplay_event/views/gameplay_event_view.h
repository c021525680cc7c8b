// The base of a feature's views: they are set up while its gameplay event shows (Enabled or Expired)
// and taken down otherwise; a replaced event is taken down before its successor is set up.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "src/liveops/events/gameplay_event_state.h"

namespace isle {

enum class InitializationState : std::int32_t { None = 0, Initialized = 1, Deinitialized = 2 };

template <class TManager, class TEvent>
class GameplayEventView : public engine::Component {
 public:
  // The manager outlives the view: the display lets it go (Deinitialize) before the game goes.
  void Initialize(TManager& manager) {
    Unsubscribe();
    _manager = &manager;
    _eventChangedHandle = manager.EventChangedEvent.Add([this](TEvent* event) { OnEventChanged(event); });
    OnEventChanged(manager.CurrentEvent());
  }
  // Lets the manager go and takes the feature's views down.
  void Deinitialize() {
    Unsubscribe();
    if (_state == InitializationState::Initialized) DeinitializeEvent();
    _state = InitializationState::None;
  }
  TEvent* TrackedEvent() const { return _trackedEvent; }
  InitializationState State() const { return _state; }

 protected:
  virtual void InitializeEvent(TEvent& event) = 0;
  virtual void DeinitializeEvent() = 0;
  void OnDestroy() override { Unsubscribe(); }

 private:
  void OnEventChanged(TEvent* event) {
    if (_trackedEvent != nullptr) _trackedEvent->StateChangedEvent().Remove(std::exchange(_stateHandle, 0));
    _trackedEvent = event;
    if (_trackedEvent != nullptr) {
      _stateHandle =
          _trackedEvent->StateChangedEvent().Add([this](GameplayEventState state) { OnStateChanged(state); });
    }
    OnStateChanged(_trackedEvent != nullptr ? _trackedEvent->CurrentState() : GameplayEventState::None);
  }
  void OnStateChanged(GameplayEventState state) {
    const bool shows = state == GameplayEventState::Enabled || state == GameplayEventState::Expired;
    if (shows && _state != InitializationState::Initialized && _trackedEvent != nullptr) {
      _state = InitializationState::Initialized;
      InitializeEvent(*_trackedEvent);
    } else if (!shows && _state != InitializationState::Deinitialized) {
      _state = InitializationState::Deinitialized;
      DeinitializeEvent();
    }
  }
  void Unsubscribe() {
    if (_trackedEvent != nullptr) _trackedEvent->StateChangedEvent().Remove(std::exchange(_stateHandle, 0));
    if (_manager != nullptr) _manager->EventChangedEvent.Remove(std::exchange(_eventChangedHandle, 0));
    _trackedEvent = nullptr;
    _manager = nullptr;
  }

  TManager* _manager = nullptr;
  TEvent* _trackedEvent = nullptr;
  InitializationState _state = InitializationState::None;
  engine::EventHandle _eventChangedHandle = 0;
  engine::EventHandle _stateHandle = 0;
};

}  // namespace isle
