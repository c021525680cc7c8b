// The event system of a scene: it runs its input module once a frame, keeps the selected object,
// and merges what the raycasters find under a pointer into one order (front first). With several
// (one per loaded scene) the current one works and the others wait.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/ui/events/raycast_result.h"

namespace engine {

class BaseEventData;
class BaseInputModule;
class GameObject;
class PointerEventData;

class EventSystem : public Component {
 public:
  // A press moves this far, scaled from a screen of the reference density, before it drags.
  static constexpr int kDefaultPixelDragThreshold = 5;
  static constexpr float kReferenceDpi = 160;

  ~EventSystem() override;

  // The first enabled event system, unless one was made current.
  static EventSystem* current();
  static void SetCurrent(EventSystem* eventSystem);

  // In pixels; unless set, kDefaultPixelDragThreshold at kReferenceDpi scaled to the screen's
  // density, never below kDefaultPixelDragThreshold. A negative value is refused and logged.
  int pixelDragThreshold() const;
  void SetPixelDragThreshold(int pixels);

  BaseInputModule* currentInputModule() const { return _currentInputModule; }

  GameObject* firstSelectedGameObject() const { return _firstSelected; }
  void SetFirstSelectedGameObject(GameObject* object);
  GameObject* currentSelectedGameObject() const { return _currentSelected; }
  bool alreadySelecting() const { return _selecting; }
  // Deselects the current object and selects this one (null selects nothing). A call from inside a
  // select or deselect handler is refused and logged.
  void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);

  // What every active raycaster finds under the pointer, front first.
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& raycastResults) const;
  // Whether the pointer (the mouse's left button or touch 0 by default) is over an object that
  // raycasters see.
  bool IsPointerOverGameObject(int pointerId = 0) const;

  // Collects the input modules on this object again (modules call it when enabled or disabled).
  void UpdateModules();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  void ChangeEventModule(BaseInputModule* module);

  std::vector<ObjectRef<BaseInputModule>> _modules;
  ObjectRef<BaseInputModule> _currentInputModule;
  ObjectRef<GameObject> _firstSelected;
  ObjectRef<GameObject> _currentSelected;
  std::optional<int> _pixelDragThreshold;
  bool _selecting = false;
};

}  // namespace engine
