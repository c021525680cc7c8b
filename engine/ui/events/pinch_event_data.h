// A drag with one or more fingers as a pinch: its centre, how far the centre moved, and how the
// spread of the first two fingers changed. The handler contracts receive it at the start, on every
// change and at the end.
#pragma once

#include <string>

#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/ui/events/base_event_data.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/events/execute_events.h"

namespace engine {

class GameObject;

class PinchEventData : public BaseEventData {
 public:
  explicit PinchEventData(EventSystem* eventSystem) : BaseEventData(eventSystem) {}

  ObjectRef<GameObject> Target;  // the pinch handler of the object the first finger pressed
  int Pointers = 0;              // fingers dragging now
  Vector2 Center;                // screen pixels
  Vector2 Delta;                 // movement of the centre since the last event
  Vector2 Velocity;              // pixels per second
  float Distance = 0;            // between the first two fingers; 0 with one
  float ScaleDelta = 1;          // Distance over the previous distance; 1 when there is no change

  // For logs.
  std::string ToString() const;
};

class IBeginPinchHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginPinch(PinchEventData& eventData) = 0;
};

class IPinchHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPinch(PinchEventData& eventData) = 0;
};

class IEndPinchHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndPinch(PinchEventData& eventData) = 0;
};

struct PinchEvents {
  static constexpr EventFunction<IBeginPinchHandler, PinchEventData> beginPinchHandler{
      &IBeginPinchHandler::OnBeginPinch};
  static constexpr EventFunction<IPinchHandler, PinchEventData> pinchHandler{&IPinchHandler::OnPinch};
  static constexpr EventFunction<IEndPinchHandler, PinchEventData> endPinchHandler{&IEndPinchHandler::OnEndPinch};
};

}  // namespace engine
