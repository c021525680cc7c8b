/*
 * Supplies what input modules share: reaching the event system, picking a raycast hit, tracking
 * hover and choosing the input source. Hover tracking sends exit and enter events only along the
 * parts of the two ancestor chains that differ, and records the entered objects in the event data.
 */
#include "engine/ui/events/base_input_module.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

EventSystem* BaseInputModule::eventSystem() const { return GetComponent<EventSystem>(); }

void BaseInputModule::OnEnable() {
  if (EventSystem* system = eventSystem()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
  if (EventSystem* system = eventSystem()) system->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
  // The order of the candidates decides, so they must arrive sorted with the preferred hit first.
  for (const RaycastResult& candidate : candidates) {
    if (candidate.gameObject != nullptr) return candidate;
  }
  return {};
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
  if (a == nullptr || b == nullptr) return nullptr;
  for (Transform* ta = a->transform(); ta != nullptr; ta = ta->parent()) {
    for (Transform* tb = b->transform(); tb != nullptr; tb = tb->parent()) {
      if (ta == tb) return ta->gameObject();
    }
  }
  return nullptr;
}

// For siblings A and B under P, moving from A to B sends exit to A and enter to B, while P gets
// neither. Moving from A to P itself only sends exit to A, since P was already entered.
void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget) {
  if (newEnterTarget == nullptr || eventData.pointerEnter == nullptr) {
    // The list is detached before handlers run, so they can't change it under the loop.
    std::vector<ObjectRef<GameObject>> hovered = std::move(eventData.hovered);
    eventData.hovered.clear();
    for (GameObject* left : hovered) ExecuteEvents::Execute(left, eventData, ExecuteEvents::pointerExitHandler);
    if (newEnterTarget == nullptr) {
      eventData.pointerEnter = nullptr;
      return;
    }
  }
  if (eventData.pointerEnter == newEnterTarget) return;

  // Null when nothing was entered before, so the enter loop then runs up to the topmost ancestor.
  GameObject* commonRoot = FindCommonRoot(eventData.pointerEnter, newEnterTarget);
  if (GameObject* old = eventData.pointerEnter) {
    for (Transform* t = old->transform(); t != nullptr; t = t->parent()) {
      if (commonRoot != nullptr && t == commonRoot->transform()) break;
      GameObject* leaving = t->gameObject();
      ExecuteEvents::Execute(leaving, eventData, ExecuteEvents::pointerExitHandler);
      std::erase_if(eventData.hovered, [&](const ObjectRef<GameObject>& h) { return h == leaving || h == nullptr; });
    }
  }
  eventData.pointerEnter = newEnterTarget;
  for (Transform* t = newEnterTarget->transform(); t != nullptr; t = t->parent()) {
    if (commonRoot != nullptr && t == commonRoot->transform()) break;
    ExecuteEvents::Execute(t->gameObject(), eventData, ExecuteEvents::pointerEnterHandler);
    eventData.hovered.emplace_back(t->gameObject());
  }
}

// One object is created on first use and shared by later calls, so a used flag read from an
// earlier reference is lost at the next call.
BaseEventData& BaseInputModule::GetBaseEventData() {
  if (_baseEventData == nullptr) _baseEventData = std::make_unique<BaseEventData>(eventSystem());
  _baseEventData->Reset();
  return *_baseEventData;
}

const InputState& BaseInputModule::input() const {
  return _readsDeviceInput ? Input::deviceState() : Input::state();
}

}  // namespace engine
