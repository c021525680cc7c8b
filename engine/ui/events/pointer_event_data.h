// The state of one pointer (the mouse's buttons or a finger) as the input module tracks it from
// frame to frame, handed to every pointer event handler. Positions are screen pixels from the
// bottom-left. Object fields turn null when their object is destroyed.
#pragma once

#include <vector>

#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/raycast_result.h"

namespace engine {

class Camera;
class GameObject;

class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // The mouse's left button is touch 0; its other buttons have ids of their own. Fingers are 1 and up.
  static constexpr int kMouseLeftId = 0;
  static constexpr int kMouseRightId = -2;
  static constexpr int kMouseMiddleId = -3;

  explicit PointerEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

  ObjectRef<GameObject> pointerEnter;     // the object the pointer is over (the first raycast hit)
  ObjectRef<GameObject> pointerPress;     // the object that took the press (down or click handler)
  ObjectRef<GameObject> lastPress;        // the one before, for counting clicks
  ObjectRef<GameObject> rawPointerPress;  // the object pressed, whether or not it handles it
  ObjectRef<GameObject> pointerDrag;      // the object that gets the drag events
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<ObjectRef<GameObject>> hovered;  // the objects that received enter and not yet exit

  bool eligibleForClick = false;
  int pointerId = kMouseLeftId;
  Vector2 position;
  Vector2 delta;  // since the previous frame
  Vector2 pressPosition;
  float clickTime = 0;  // unscaled seconds of the last press
  int clickCount = 0;   // presses in quick succession on the same object
  Vector2 scrollDelta;
  bool useDragThreshold = true;
  bool dragging = false;
  InputButton button = InputButton::Left;

  bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
  bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }
  // The cameras of the raycasters that found the current and the pressed object; null for
  // screen-overlay canvases.
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;

  // Moves the press to object, keeping the previous one as lastPress.
  void SetPointerPress(GameObject* object);
};

}  // namespace engine
