/*
 * Answers queries on event data through the event system or raycaster the event refers to, giving
 * null when there is none. The current module and selection are looked up on each call, so an
 * event that is kept reports the present state, not the one at its creation.
 */
#include "engine/ui/events/base_event_data.h"

#include "engine/core/game_object.h"

#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"

#include "engine/ui/events/base_raycaster.h"

namespace engine {

BaseEventData::BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}

BaseInputModule* BaseEventData::currentInputModule() const {
  EventSystem* system = _eventSystem;
  return system != nullptr ? system->currentInputModule() : nullptr;
}

GameObject* BaseEventData::selectedObject() const {
  EventSystem* system = _eventSystem;
  return system != nullptr ? system->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* object) {
  if (EventSystem* system = _eventSystem) system->SetSelectedGameObject(object, this);
}

Camera* PointerEventData::enterEventCamera() const {
  BaseRaycaster* module = pointerCurrentRaycast.module;
  return module != nullptr ? module->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* module = pointerPressRaycast.module;
  return module != nullptr ? module->eventCamera() : nullptr;
}

void PointerEventData::SetPointerPress(GameObject* object) {
  // Repeating the same object must not overwrite lastPress: after A, B, B it is still A.
  if (pointerPress == object) return;
  lastPress = pointerPress;
  pointerPress = object;
}

}  // namespace engine
