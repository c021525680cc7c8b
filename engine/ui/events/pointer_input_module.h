// The standard input module: the mouse (its left button is touch 0, so a click is a tap) and the
// fingers become pointer events. Each pointer is raycast every frame; a press goes to the down
// handler up the chain (or the click handler), a release on the same object clicks, and a move past
// the event system's drag threshold starts a drag, which ends the click. The wheel scrolls what is
// under the mouse; Return submits to the selected object.
#pragma once

#include <map>
#include <memory>

#include "engine/base/vector.h"
#include "engine/ui/events/base_input_module.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class PointerInputModule : public BaseInputModule {
 public:
  // Presses closer together than this on the same object count up clickCount.
  static constexpr float kDoubleClickTime = 0.3f;

  ~PointerInputModule() override;

  void Process() override;
  void DeactivateModule() override;
  bool IsPointerOverGameObject(int pointerId) const override;

  // The data of a pointer that exists now (a finger on the screen; the mouse once it moved), or null.
  PointerEventData* GetPointerData(int pointerId) const;
  // The same, only while it is pressed: null once its finger or button is lifted.
  PointerEventData* GetPressedPointerData(int pointerId) const;

 protected:
  // False keeps the wheel from scrolling this frame (a module that reads it otherwise).
  virtual bool ShouldSendScroll() const { return true; }

 private:
  struct Pointer {
    std::unique_ptr<PointerEventData> data;
    bool down = false;
  };

  Pointer& GetOrCreate(int pointerId, bool* created);
  void ProcessMouse();
  void ProcessTouches();
  void ProcessMouseButton(int button, int pointerId, const PointerEventData& left);
  void ProcessPress(Pointer& pointer, bool pressed, bool released, bool touch);
  void ProcessMove(PointerEventData& eventData);
  void ProcessDrag(PointerEventData& eventData);
  void RaycastPointer(PointerEventData& eventData);
  void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent);
  bool SendUpdateEventToSelectedObject();
  void SendSubmitEventToSelectedObject();
  void ReleaseAll();

  std::map<int, Pointer> _pointers;
  bool _processing = false;
  bool _releasePending = false;
};

}  // namespace engine
