// The base of the input modules: the event system on the same object runs the active one once a
// frame, and it turns input into events.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"

namespace engine {

class EventSystem;
class GameObject;
class InputState;
class PointerEventData;

class BaseInputModule : public Component {
 public:
  virtual void Process() = 0;
  // Every frame, for every module of the event system, active or not.
  virtual void UpdateModule() {}
  virtual bool IsModuleSupported() const { return true; }
  virtual bool ShouldActivateModule() const { return isActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

  EventSystem* eventSystem() const;
  // A system screen's own module reads the device while the screen holds the input from the game.
  void SetReadsDeviceInput(bool reads) { _readsDeviceInput = reads; }

 protected:
  // Subclasses that override these call them too.
  void OnEnable() override;
  void OnDisable() override;

  static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
  // The nearest object that is (or is an ancestor of) both; null when they share no root.
  static GameObject* FindCommonRoot(GameObject* a, GameObject* b);
  // Exit to what the pointer leaves and enter to what it now is over, up to their common ancestor.
  void HandlePointerExitAndEnter(PointerEventData& eventData, GameObject* newEnterTarget);
  // Event data for events that have no pointer, reset for each use.
  BaseEventData& GetBaseEventData();
  // This frame's input as this module sees it.
  const InputState& input() const;

  std::vector<RaycastResult> _raycastResultCache;

 private:
  std::unique_ptr<BaseEventData> _baseEventData;
  bool _readsDeviceInput = false;
};

}  // namespace engine
