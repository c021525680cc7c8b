// What every event of the event system carries: the system, its current input module, the
// selected object, and a "used" flag a handler sets to say it took the event.
#pragma once

#include "engine/core/object_ref.h"

namespace engine {

class BaseInputModule;
class EventSystem;
class GameObject;

class BaseEventData {
 public:
  explicit BaseEventData(EventSystem* eventSystem);
  virtual ~BaseEventData() = default;
  BaseEventData(const BaseEventData&) = default;
  BaseEventData& operator=(const BaseEventData&) = default;

  bool used() const { return _used; }
  void Use() { _used = true; }
  // Clears the used flag before the event is sent again.
  void Reset() { _used = false; }

  EventSystem* eventSystem() const { return _eventSystem; }
  BaseInputModule* currentInputModule() const;
  GameObject* selectedObject() const;
  void SetSelectedObject(GameObject* object);

 private:
  ObjectRef<EventSystem> _eventSystem;
  bool _used = false;
};

}  // namespace engine
