/*
 * Turns dragging fingers and the mouse wheel into pinch events, on top of the pointer handling of
 * PointerInputModule. Both sources fill the one _pinchEventData, so they must not overlap: a
 * finger that starts to drag ends a wheel pinch, and wheel notches are ignored while fingers drag.
 * A gesture sends begin, any number of pinches and then end to the Target chosen when it began.
 * For fingers, the velocity comes from a ring of recent centers.
 */
#include "engine/ui/events/multi_touch_input_module.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/format.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

namespace {
// The tolerance is relative: 1000 and 1000.0005 count as equal, since it is 0.001 there. The tiny
// fixed part makes 0 equal to 0, which the strict comparison would otherwise deny.
bool Approximately(float a, float b) {
  const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                   std::numeric_limits<float>::denorm_min() * 8);
  return std::fabs(b - a) < tolerance;
}

std::string Text(Vector2 v) { return Format("({0}, {1})", v.x, v.y); }
}  // namespace

std::string PinchEventData::ToString() const {
  GameObject* target = Target;
  return "<b>target</b>: " + (target != nullptr ? target->name() : std::string("none")) +
         "\n<b>pointers</b>: " + std::to_string(Pointers) + "\n<b>center</b>: " + Text(Center) +
         "\n<b>delta</b>: " + Text(Delta) + "\n<b>velocity</b>: " + Text(Velocity) +
         "\n<b>distance</b>: " + Format("{0}", Distance) + "\n<b>scaleDelta</b>: " + Format("{0}", ScaleDelta);
}

MultiTouchInputModule::MultiTouchInputModule() : _pinchEventData(nullptr) {}

void MultiTouchInputModule::Start() {
  // The constructor had no event system to give the data, so it is built again here.
  _pinchEventData = PinchEventData(eventSystem());
  _hasTouch = true;  // the mouse's left button is a finger everywhere
}

bool MultiTouchInputModule::ModifierHeld() {
  return Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
}

// With Control held the wheel pinches, so it must not scroll as well.
bool MultiTouchInputModule::ShouldSendScroll() const { return !ModifierHeld(); }

void MultiTouchInputModule::Process() {
  // Runs first because the steps below read the pointers' positions, drag flags and raycasts.
  PointerInputModule::Process();
  ProcessWheelPinch();
  if (_hasTouch && input().touchCount() > 0) {
    ProcessTouchInput();
    ProcessTouchPinch();
  }
}

void MultiTouchInputModule::DeactivateModule() {
  // A gesture still under way is ended here, so a target that was sent a begin is also sent its
  // end.
  if (_wheelPinching) EndWheelPinch();
  if (!_dragPointerData.empty()) {
    _dragPointerData.clear();
    RefreshGesture();
    _pinchEventData.ScaleDelta = 1;
    _pinchEventData.Reset();
    Send(PinchEvents::endPinchHandler);
  }
  PointerInputModule::DeactivateModule();
}

void MultiTouchInputModule::Send(EventFunction<IBeginPinchHandler, PinchEventData> function) {
  // Goes to the Target alone and does not climb to its parents; with no Target nothing is sent.
  ExecuteEvents::Execute(_pinchEventData.Target, _pinchEventData, function);
}
void MultiTouchInputModule::Send(EventFunction<IPinchHandler, PinchEventData> function) {
  ExecuteEvents::Execute(_pinchEventData.Target, _pinchEventData, function);
}
void MultiTouchInputModule::Send(EventFunction<IEndPinchHandler, PinchEventData> function) {
  ExecuteEvents::Execute(_pinchEventData.Target, _pinchEventData, function);
}

// Takes new starting values whenever a finger joins or leaves, so the change itself is not read as
// movement. When a finger at (300, 100) joins one at (100, 100), the center jumps to (200, 100)
// but Delta stays zero.
void MultiTouchInputModule::RefreshGesture() {
  _pinchEventData.Pointers = static_cast<int>(_dragPointerData.size());
  _pinchEventData.Center = CenterOfSet();
  _pinchEventData.Delta = {};
  _pinchEventData.Distance = DistanceOfSet();
}

Vector2 MultiTouchInputModule::CenterOfSet() const {
  Vector2 sum;
  int count = 0;
  for (int id : _dragPointerData) {
    // Only the first two fingers with pointer data set the center. A third raises Pointers but
    // moves nothing.
    if (count == 2) break;
    if (const PointerEventData* data = GetPointerData(id)) {
      sum += data->position;
      ++count;
    }
  }
  return count == 0 ? Vector2{} : sum / static_cast<float>(count);
}

float MultiTouchInputModule::DistanceOfSet() const {
  const PointerEventData* first = nullptr;
  for (int id : _dragPointerData) {
    const PointerEventData* data = GetPointerData(id);
    if (data == nullptr) continue;
    if (first == nullptr) {
      first = data;
    } else {
      return (data->position - first->position).magnitude();
    }
  }
  // Fewer than two fingers have no distance; ProcessTouchPinch then keeps ScaleDelta at 1.
  return 0;
}

void MultiTouchInputModule::ProcessTouchInput() {
  for (int i = 0; i < input().touchCount(); ++i) {
    const Touch touch = input().GetTouch(i);
    PointerEventData* data = GetPressedPointerData(touch.fingerId);
    if (data != nullptr) {
      // Only a press that found no drag target is given one, so a list under the finger keeps its
      // drag.
      if (touch.phase == TouchPhase::Began && data->pointerDrag == nullptr) {
        // A drag that starts on the island goes to the camera.
        data->pointerDrag = ExecuteEvents::GetEventHandler<IPinchHandler>(data->pointerCurrentRaycast.gameObject);
      }
      // A finger joins when its drag begins, not when it is pressed.
      if (data->dragging && !_dragPointerData.contains(touch.fingerId)) {
        // Must come before the shared data is refilled, so that the end still reaches the wheel
        // pinch's own target.
        if (_wheelPinching) EndWheelPinch();
        _dragPointerData.insert(touch.fingerId);
        RefreshGesture();
        _pinchEventData.Velocity = {};
        _pinchEventData.ScaleDelta = 1;
        // Centers measured with another set of fingers would show up as a false speed.
        ClearVelocityMeasurements();
        // Only the first finger chooses the target and sends begin; later ones join the running
        // gesture. The target is looked up where the finger was pressed, not where it has moved to
        // since.
        if (_pinchEventData.Pointers == 1) {
          _pinchEventData.Target =
              ExecuteEvents::GetEventHandler<IPinchHandler>(data->pointerPressRaycast.gameObject);
          _pinchEventData.Reset();
          Send(PinchEvents::beginPinchHandler);
        }
      }
      if (data->dragging) data->eligibleForClick = false;
    } else if (_dragPointerData.erase(touch.fingerId) > 0) {
      RefreshGesture();
      _pinchEventData.ScaleDelta = 1;
      if (!_dragPointerData.empty()) {
        ClearVelocityMeasurements();
      } else {
        // Velocity is not cleared here, so the end event carries the last measured speed.
        _pinchEventData.Reset();
        Send(PinchEvents::endPinchHandler);
      }
    }
  }
}

void MultiTouchInputModule::ProcessTouchPinch() {
  if (_pinchEventData.Pointers <= 0 || _dragPointerData.empty()) return;
  // These are last frame's values, or those RefreshGesture took if the set of fingers has just
  // changed.
  const Vector2 previousCenter = _pinchEventData.Center;
  const float previousDistance = _pinchEventData.Distance;
  _pinchEventData.Center = CenterOfSet();
  _pinchEventData.Distance = DistanceOfSet();
  AddVelocityMeasurement(_pinchEventData.Center, Time::unscaledTime());
  // Kept up also while the fingers rest, so fingers that stop before they lift release at rest
  // instead of with the speed they had before stopping.
  _pinchEventData.Velocity = MeasuredVelocity();
  const Vector2 delta = _pinchEventData.Center - previousCenter;
  // Fingers at rest send no event. The limit is on the squared length, so it stands for a movement
  // of 0.00001.
  if (delta.x * delta.x + delta.y * delta.y < 1e-10f && Approximately(_pinchEventData.Distance, previousDistance)) {
    return;
  }
  _pinchEventData.Delta = delta;
  const float distance = _pinchEventData.Distance;
  // Fingers that go from 200 to 250 apart give 1.25. A single finger has distance 0 and gives 1, a
  // pure move.
  _pinchEventData.ScaleDelta =
      std::fabs(previousDistance) > 1e-9f && std::fabs(distance) > 1e-9f ? distance / previousDistance : 1;
  _pinchEventData.Reset();
  Send(PinchEvents::pinchHandler);
}

void MultiTouchInputModule::ProcessWheelPinch() {
  const float now = Time::unscaledTime();
  // The wheel has no release, so the pinch ends when the Control key that began it is let go or
  // when no notch has come for the idle time. This stands before the returns below because it must
  // also run in frames without a notch.
  if (_wheelPinching && ((_wheelPinchWithModifier && !ModifierHeld()) || now - _lastWheelTime >= kWheelPinchIdleTime)) {
    EndWheelPinch();
  }

  const float notches = input().mouseScrollDelta().y;
  if (notches == 0 || !std::isfinite(notches) || !_dragPointerData.empty()) return;
  const PointerEventData* mouse = GetPointerData(PointerEventData::kMouseLeftId);
  if (mouse == nullptr) return;
  GameObject* under = mouse->pointerCurrentRaycast.gameObject;
  // Without Control the wheel pinches only what takes pinches and no scrolls (the island, not a list).
  const bool modifier = ModifierHeld();
  if (!modifier && (ExecuteEvents::GetEventHandler<IScrollHandler>(under) != nullptr ||
                    ExecuteEvents::GetEventHandler<IPinchHandler>(under) == nullptr)) {
    return;
  }
  // Pressing or releasing Control between notches starts a new gesture, whose target is looked up
  // again.
  if (_wheelPinching && _wheelPinchWithModifier != modifier) EndWheelPinch();
  if (!_wheelPinching) {
    _wheelPinching = true;
    _wheelPinchWithModifier = modifier;
    // The target stays the same until the pinch ends, even if the mouse moves off it.
    _pinchEventData.Target = ExecuteEvents::GetEventHandler<IPinchHandler>(under);
    // Presents the wheel as two fingers at a nominal distance.
    _pinchEventData.Pointers = 2;
    _pinchEventData.Center = mouse->position;
    _pinchEventData.Delta = {};
    _pinchEventData.Velocity = {};
    _pinchEventData.Distance = kWheelPinchDistance;
    _pinchEventData.ScaleDelta = 1;
    _pinchEventData.Reset();
    Send(PinchEvents::beginPinchHandler);
  }
  _lastWheelTime = now;
  // Wheel up spreads the fingers (zooms in). The spread stays in a range where ratios are exact.
  const float previous = _pinchEventData.Distance;
  // Each notch multiplies the spread by the same step, so two notches up and two down return to
  // the start unless a limit is met.
  const float spread = previous * std::pow(kWheelPinchStep, std::clamp(notches, -20.0f, 20.0f));
  _pinchEventData.Distance = std::clamp(spread, 1.0f, 1e7f);
  _pinchEventData.Center = mouse->position;
  _pinchEventData.Delta = {};
  _pinchEventData.Velocity = {};
  // Uses the distance after clamping, so at a limit the ratio is 1 and the zoom stops. The lower
  // limit of 1 also keeps the next division away from zero.
  _pinchEventData.ScaleDelta = _pinchEventData.Distance / previous;
  _pinchEventData.Reset();
  Send(PinchEvents::pinchHandler);
}

// Target is left in place, since Send still needs it. The zero velocity makes a wheel pinch end at
// rest.
void MultiTouchInputModule::EndWheelPinch() {
  _wheelPinching = false;
  _pinchEventData.Pointers = 0;
  _pinchEventData.Delta = {};
  _pinchEventData.Velocity = {};
  _pinchEventData.Distance = 0;
  _pinchEventData.ScaleDelta = 1;
  _pinchEventData.Reset();
  Send(PinchEvents::endPinchHandler);
}

void MultiTouchInputModule::AddVelocityMeasurement(Vector2 position, float time) {
  // When the ring is full, the start moves on by one and the new entry takes the oldest one's
  // slot. From start 0, the start becomes 1 and slot 0 is overwritten.
  if (_velocityMeasurementCount == MaxVelocityMeasurementCount) {
    _velocityMeasurementStart = (_velocityMeasurementStart + 1) % MaxVelocityMeasurementCount;
    _velocityMeasurementCount = MaxVelocityMeasurementCount - 1;
  }
  const int index = (_velocityMeasurementStart + _velocityMeasurementCount) % MaxVelocityMeasurementCount;
  _velocityMeasurements[static_cast<size_t>(index)] = {position, time};
  ++_velocityMeasurementCount;
}

Vector2 MultiTouchInputModule::MeasuredVelocity() const {
  // The result is the average over the whole ring: a center that moves 30 pixels in 0.1 seconds
  // gives 300 per second. One measurement, or no time between the two ends, gives zero instead of
  // a division by zero.
  if (_velocityMeasurementCount < 2) return {};
  const VelocityMeasurement& oldest = _velocityMeasurements[static_cast<size_t>(_velocityMeasurementStart)];
  const VelocityMeasurement& newest = _velocityMeasurements[static_cast<size_t>(
      (_velocityMeasurementStart + _velocityMeasurementCount - 1) % MaxVelocityMeasurementCount)];
  const float dt = newest.Time - oldest.Time;
  if (Approximately(dt, 0)) return {};
  return (newest.Position - oldest.Position) / dt;
}

void MultiTouchInputModule::ClearVelocityMeasurements() {
  // The old entries may stay in the array, because the count limits what is read.
  _velocityMeasurementStart = 0;
  _velocityMeasurementCount = 0;
}

}  // namespace engine
