/*
 * Turns polled touches and mouse buttons into hover, press, click, drag and scroll events, and
 * sends update and submit events to the selected object. Process handles the selection first, then
 * the fingers, then the mouse. ProcessPress deals with presses and releases, ProcessMove and
 * ProcessDrag with movement; they share the pointer's PointerEventData, kept in _pointers between
 * calls. A handler may deactivate the module in the middle of this, so the teardown then waits in
 * _releasePending until Process has finished with the pointers.
 */
#include "engine/ui/events/pointer_input_module.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/execute_events.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

namespace {
// Compares squared lengths, and reaching the threshold is enough: with 10 pixels, a move of (6, 8)
// gives 36 + 64 = 100 and starts the drag.
bool ShouldStartDrag(Vector2 pressPosition, Vector2 currentPosition, float threshold, bool useDragThreshold) {
  if (!useDragThreshold) return true;
  const Vector2 d = pressPosition - currentPosition;
  return d.x * d.x + d.y * d.y >= threshold * threshold;
}

// Holds the flag true for a block and clears it on any way out, an exception included, so
// DeactivateModule can tell that it was called during processing.
struct ProcessingScope {
  bool& flag;
  explicit ProcessingScope(bool& f) : flag(f) { flag = true; }
  ~ProcessingScope() { flag = false; }
};
}  // namespace

PointerInputModule::~PointerInputModule() = default;

PointerEventData* PointerInputModule::GetPointerData(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() ? nullptr : it->second.data.get();
}

PointerEventData* PointerInputModule::GetPressedPointerData(int pointerId) const {
  auto it = _pointers.find(pointerId);
  return it == _pointers.end() || !it->second.down ? nullptr : it->second.data.get();
}

bool PointerInputModule::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = GetPointerData(pointerId);
  return data != nullptr && data->pointerEnter != nullptr;
}

// The reference stays valid while other ids come and go, as std::map does not move its nodes; it
// ends when this id is erased. created tells the caller that there is no earlier position to take
// a delta from.
PointerInputModule::Pointer& PointerInputModule::GetOrCreate(int pointerId, bool* created) {
  auto [it, inserted] = _pointers.try_emplace(pointerId);
  if (inserted) {
    it->second.data = std::make_unique<PointerEventData>(eventSystem());
    it->second.data->pointerId = pointerId;
  }
  *created = inserted;
  return it->second;
}

void PointerInputModule::Process() {
  if (eventSystem() == nullptr) return;
  {
    ProcessingScope scope(_processing);
    // Submit goes out only if the selected object did not use the update event, so one that
    // handles Return itself is not submitted as well.
    if (!SendUpdateEventToSelectedObject()) SendSubmitEventToSelectedObject();
    ProcessTouches();
    ProcessMouse();
  }
  if (_releasePending) {
    _releasePending = false;
    ReleaseAll();
  }
}

void PointerInputModule::RaycastPointer(PointerEventData& eventData) {
  eventSystem()->RaycastAll(eventData, _raycastResultCache);
  eventData.pointerCurrentRaycast = FindFirstRaycast(_raycastResultCache);
  _raycastResultCache.clear();
}

void PointerInputModule::ProcessTouches() {
  for (int i = 0; i < input().touchCount(); ++i) {
    const Touch touch = input().GetTouch(i);
    if (touch.fingerId == PointerEventData::kMouseLeftId) continue;  // the mouse's, handled with it
    bool created = false;
    Pointer& pointer = GetOrCreate(touch.fingerId, &created);
    PointerEventData& data = *pointer.data;
    // A finger first seen in a later phase counts as pressed now; otherwise its data would have no
    // press position or targets. If that phase is already Ended, ProcessPress gets both the press
    // and the release in one call.
    const bool pressed = created || touch.phase == TouchPhase::Began;
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    if (created) data.position = touch.position;
    data.delta = pressed ? Vector2{} : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerEventData::InputButton::Left;
    data.scrollDelta = {};
    // Canceling clears the hit instead of looking for a new one, so the release below is not
    // matched against what lies under the finger.
    if (touch.phase == TouchPhase::Canceled) {
      data.pointerCurrentRaycast.Clear();
    } else {
      RaycastPointer(data);
    }
    ProcessPress(pointer, pressed, released, true);
    if (!released) {
      ProcessMove(data);
      ProcessDrag(data);
    } else {
      _pointers.erase(touch.fingerId);
    }
    if (_releasePending) return;
  }
}

void PointerInputModule::ProcessMouse() {
  if (!input().mousePresent()) return;
  bool created = false;
  // This entry is kept while no button is held, so the mouse can hover, and lastPress and
  // clickTime are still there for counting double clicks.
  Pointer& left = GetOrCreate(PointerEventData::kMouseLeftId, &created);
  PointerEventData& data = *left.data;
  const Vector2 position = input().mousePosition();
  data.delta = created ? Vector2{} : position - data.position;
  data.position = position;
  data.scrollDelta = input().mouseScrollDelta();
  data.button = PointerEventData::InputButton::Left;
  RaycastPointer(data);

  ProcessPress(left, input().GetMouseButtonDown(0), input().GetMouseButtonUp(0), false);
  if (_releasePending) return;
  ProcessMove(data);
  ProcessDrag(data);
  if (_releasePending) return;

  ProcessMouseButton(1, PointerEventData::kMouseRightId, data);
  ProcessMouseButton(2, PointerEventData::kMouseMiddleId, data);
  if (_releasePending) return;

  if (ShouldSendScroll() && data.IsScrolling()) {
    GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject);
    ExecuteEvents::ExecuteHierarchy(handler, data, ExecuteEvents::scrollHandler);
  }
}

// The other mouse buttons share the left one's position and raycast; their data lives while held.
void PointerInputModule::ProcessMouseButton(int button, int pointerId, const PointerEventData& left) {
  const bool down = input().GetMouseButtonDown(button);
  const bool up = input().GetMouseButtonUp(button);
  if (!down && !up && !input().GetMouseButton(button) && GetPointerData(pointerId) == nullptr) return;
  bool created = false;
  Pointer& pointer = GetOrCreate(pointerId, &created);
  PointerEventData& data = *pointer.data;
  data.delta = created ? Vector2{} : left.position - data.position;
  data.position = left.position;
  data.scrollDelta = {};
  data.button = static_cast<PointerEventData::InputButton>(button);
  data.pointerCurrentRaycast = left.pointerCurrentRaycast;
  ProcessPress(pointer, down, up, false);
  ProcessDrag(data);
  if (up && !input().GetMouseButton(button) && !_releasePending) _pointers.erase(pointerId);
}

// Press comes before release, so a tap that begins and ends between two calls still gets both in
// order. A release sends up, then click, then the end of a drag.
void PointerInputModule::ProcessPress(Pointer& pointer, bool pressed, bool released, bool touch) {
  PointerEventData& data = *pointer.data;
  GameObject* currentOverGo = data.pointerCurrentRaycast.gameObject;

  if (pressed) {
    pointer.down = true;
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Must come before the down event: a down handler may select its object, and that selection
    // has to survive.
    DeselectIfSelectionChanged(currentOverGo, data);
    // A new finger has hovered over nothing yet, so its enter is sent here, ahead of the down
    // event; the mouse gets its own from ProcessMove.
    if (touch && data.pointerEnter != currentOverGo) HandlePointerExitAndEnter(data, currentOverGo);

    GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(currentOverGo, data, ExecuteEvents::pointerDownHandler);
    // An object that only handles clicks takes the press too; without this the release would have
    // no pressed object to match for a click.
    if (newPressed == nullptr) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);

    const float time = Time::unscaledTime();
    // Must run before SetPointerPress, which replaces lastPress. clickTime moves with each press,
    // so the limit applies between neighbouring presses: if it were 0.3, clicks on one object at
    // 0, 0.2 and 0.4 would count 1, 2, 3.
    if (newPressed != nullptr && newPressed == data.lastPress && time - data.clickTime < kDoubleClickTime) {
      ++data.clickCount;
    } else {
      data.clickCount = 1;
    }
    data.clickTime = time;
    data.SetPointerPress(newPressed);
    data.rawPointerPress = currentOverGo;

    // The drag target is fixed at the press, wherever the pointer goes later. useDragThreshold was
    // reset above, so a handler of the event below can turn it off for this one press.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo);
    ExecuteEvents::Execute(data.pointerDrag, data, ExecuteEvents::initializePotentialDrag);
  }

  if (released) {
    pointer.down = false;
    ExecuteEvents::Execute(data.pointerPress, data, ExecuteEvents::pointerUpHandler);
    GameObject* upHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
    // Read after the up event, because the reference turns null if that handler destroyed the
    // object. A click needs the release to be over the click handler that took the press, and no
    // drag that has ended the press.
    GameObject* pressedObject = data.pointerPress;
    if (pressedObject != nullptr && pressedObject == upHandler && data.eligibleForClick) {
      ExecuteEvents::Execute(pressedObject, data, ExecuteEvents::pointerClickHandler);
    }
    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress = nullptr;
    if (data.pointerDrag != nullptr && data.dragging) {
      ExecuteEvents::Execute(data.pointerDrag, data, ExecuteEvents::endDragHandler);
    }
    data.dragging = false;
    data.pointerDrag = nullptr;

    if (touch) {
      // A lifted finger is over nothing any more.
      HandlePointerExitAndEnter(data, nullptr);
    } else if (currentOverGo != data.pointerEnter) {
      // What the press kept from hovering gets its enter now.
      HandlePointerExitAndEnter(data, nullptr);
      HandlePointerExitAndEnter(data, currentOverGo);
    }
  }
}

void PointerInputModule::ProcessMove(PointerEventData& eventData) {
  HandlePointerExitAndEnter(eventData, eventData.pointerCurrentRaycast.gameObject);
}

// Nothing is sent in frames without movement. The frame that reaches the threshold sends both the
// begin event and the first drag.
void PointerInputModule::ProcessDrag(PointerEventData& eventData) {
  if (!eventData.IsPointerMoving() || eventData.pointerDrag == nullptr) return;
  if (!eventData.dragging &&
      ShouldStartDrag(eventData.pressPosition, eventData.position,
                      static_cast<float>(eventSystem()->pixelDragThreshold()), eventData.useDragThreshold)) {
    ExecuteEvents::Execute(eventData.pointerDrag, eventData, ExecuteEvents::beginDragHandler);
    // Set after the begin event, whose handler still sees dragging as false. From here on an end
    // event is owed, which ProcessPress or ReleaseAll sends.
    eventData.dragging = true;
  }
  if (!eventData.dragging) return;
  // Once dragging, the press is over for whatever took it, unless it is the drag's own target.
  if (eventData.pointerPress != eventData.pointerDrag) {
    ExecuteEvents::Execute(eventData.pointerPress, eventData, ExecuteEvents::pointerUpHandler);
    eventData.eligibleForClick = false;
    eventData.SetPointerPress(nullptr);
    eventData.rawPointerPress = nullptr;
  }
  ExecuteEvents::Execute(eventData.pointerDrag, eventData, ExecuteEvents::dragHandler);
}

// This only clears the selection; choosing a new one is left to others. A press inside the
// selected object finds the same select handler and changes nothing.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& pointerEvent) {
  GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
  EventSystem* system = eventSystem();
  if (selectHandler != system->currentSelectedGameObject()) system->SetSelectedGameObject(nullptr, &pointerEvent);
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
  GameObject* selected = eventSystem()->currentSelectedGameObject();
  if (selected == nullptr) return false;
  BaseEventData& data = GetBaseEventData();
  ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
  return data.used();
}

void PointerInputModule::SendSubmitEventToSelectedObject() {
  GameObject* selected = eventSystem()->currentSelectedGameObject();
  if (selected == nullptr || !input().GetKeyDown(KeyCode::Return)) return;
  ExecuteEvents::Execute(selected, GetBaseEventData(), ExecuteEvents::submitHandler);
}

// Called from a handler during Process, it only sets the flag; the touch and mouse steps check it
// and stop early, and Process releases everything at its end.
void PointerInputModule::DeactivateModule() {
  if (_processing) {
    _releasePending = true;  // the pointer being processed is still in use
    return;
  }
  ReleaseAll();
}

// Ends every press and drag and leaves everything hovered, so nothing stays pressed.
void PointerInputModule::ReleaseAll() {
  // Moving the map out first keeps the loop's iterators valid if a handler calls back into the
  // module, which then finds no pointers. The clear is needed because the content of a moved-from
  // map is unspecified.
  std::map<int, Pointer> pointers = std::move(_pointers);
  _pointers.clear();
  for (auto& [id, pointer] : pointers) {
    PointerEventData& data = *pointer.data;
    ExecuteEvents::Execute(data.pointerPress, data, ExecuteEvents::pointerUpHandler);
    if (data.dragging) ExecuteEvents::Execute(data.pointerDrag, data, ExecuteEvents::endDragHandler);
    HandlePointerExitAndEnter(data, nullptr);
  }
  if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(nullptr, &GetBaseEventData());
}

}  // namespace engine
