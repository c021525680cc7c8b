// A tutorial that runs once per instance of a live event: it begins while the event's manager shows
// an enabled event it has not yet been through, stops when the event stops being enabled, and keeps
// the identity of the event it last finished for instead of a completed flag.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "src/liveops/events/gameplay_event_state.h"
#include "src/tutorials/model/kinds/i_event_tutorial.h"
#include "src/tutorials/model/tutorial.h"

namespace isle {

// TEventManager has CurrentEvent() (a TEvent pointer, null without one), CurrentState() and
// StateChangedEvent(); TEvent has UniqueIdentifier().
template <class TEventManager, class TEvent, class TProperties, class TState, class TIsland>
class EventTutorial : public Tutorial<TProperties, TState, TIsland>, public IEventTutorial {
  using Base = Tutorial<TProperties, TState, TIsland>;

 public:
  static constexpr std::string_view LastUniqueIdentifierKey = "LastUniqueIdentifier";

  const std::string& LastShownIdentifier() const override { return _lastShownIdentifier; }

  void Begin() override {
    Base::Begin();
    if (!this->IsRunning() || _eventManager == nullptr) return;
    _stateHandle = _eventManager->StateChangedEvent().Add([this](GameplayEventState) { OnEventStateChanged(); });
  }

 protected:
  // The event manager may be null while the game has none: the tutorial then never begins.
  EventTutorial(const TutorialManager::GetTutorialStorage& storage, isle::TutorialType type, const TProperties& properties,
                TutorialManager& tutorialManager, const TutorialDependencies& dependencies, TEventManager* eventManager)
      : Base(storage, type, properties, tutorialManager, dependencies),
        _eventManager(eventManager),
        _lastShownIdentifier(storage(type).Get<std::string>(LastUniqueIdentifierKey, std::string())) {}

  TEventManager* EventManager() const { return _eventManager; }
  TEvent* CurrentEvent() const { return _eventManager != nullptr ? _eventManager->CurrentEvent() : nullptr; }
  bool IsEventActive() const {
    return _eventManager != nullptr && _eventManager->CurrentState() == GameplayEventState::Enabled;
  }

  bool IsRepeatable() const override { return true; }
  bool HasMetHardStartRequirements() const override { return Base::HasMetHardStartRequirements() && IsEventActive(); }
  bool HasMetSoftStartRequirements() const override {
    if (!Base::HasMetSoftStartRequirements()) return false;
    const TEvent* event = CurrentEvent();
    return _lastShownIdentifier.empty() || event == nullptr || event->UniqueIdentifier() != _lastShownIdentifier;
  }
  void Deinitialize() override {
    if (_stateHandle != 0 && _eventManager != nullptr) _eventManager->StateChangedEvent().Remove(_stateHandle);
    _stateHandle = 0;
    Base::Deinitialize();
  }
  void OnFinished() override {
    if (const TEvent* event = CurrentEvent()) _lastShownIdentifier = event->UniqueIdentifier();
  }
  void Serialize(StorageDictionary& storage) const override {
    Base::Serialize(storage);
    storage.Set(LastUniqueIdentifierKey, _lastShownIdentifier);
  }

 private:
  void OnEventStateChanged() {
    if (this->IsRunning() && !IsEventActive()) this->Stop();
  }

  TEventManager* _eventManager;
  std::string _lastShownIdentifier;
  engine::EventHandle _stateHandle = 0;
};

}  // namespace isle
