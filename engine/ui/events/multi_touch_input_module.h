// The standard input module plus pinches: fingers that drag form one gesture, sent as begin-pinch,
// pinch and end-pinch to the pinch handler of the object the first finger pressed. One finger pans
// (its pinch has no distance); two also zoom (ScaleDelta). On a desktop the left mouse button is a
// finger, and the wheel pinches around the mouse without moving it: with Control held over anything,
// and without it over what takes pinches but no scrolls.
#pragma once

#include <array>
#include <set>

#include "engine/ui/events/pinch_event_data.h"
#include "engine/ui/events/pointer_input_module.h"

namespace engine {

class MultiTouchInputModule : public PointerInputModule {
 public:
  static constexpr int MaxVelocityMeasurementCount = 3;
  // Each notch of the wheel spreads the virtual fingers by this factor.
  static constexpr float kWheelPinchStep = 1.1f;
  // A wheel pinch ends when the wheel has been still this long (unscaled seconds).
  static constexpr float kWheelPinchIdleTime = 0.2f;
  // Where the virtual fingers of a wheel pinch start apart, in pixels.
  static constexpr float kWheelPinchDistance = 200;

  MultiTouchInputModule();

  void Process() override;
  void DeactivateModule() override;

  // The one event record, reused for every pinch event.
  const PinchEventData& pinchEventData() const { return _pinchEventData; }

 protected:
  void Start() override;
  bool ShouldSendScroll() const override;

 private:
  struct VelocityMeasurement {
    Vector2 Position;
    float Time = 0;
  };

  void ProcessTouchInput();
  void ProcessTouchPinch();
  void ProcessWheelPinch();
  void EndWheelPinch();
  void RefreshGesture();
  Vector2 CenterOfSet() const;
  float DistanceOfSet() const;
  void AddVelocityMeasurement(Vector2 position, float time);
  Vector2 MeasuredVelocity() const;
  void ClearVelocityMeasurements();
  void Send(EventFunction<IBeginPinchHandler, PinchEventData> function);
  void Send(EventFunction<IPinchHandler, PinchEventData> function);
  void Send(EventFunction<IEndPinchHandler, PinchEventData> function);
  static bool ModifierHeld();

  PinchEventData _pinchEventData;
  std::array<VelocityMeasurement, MaxVelocityMeasurementCount> _velocityMeasurements{};
  int _velocityMeasurementStart = 0;
  int _velocityMeasurementCount = 0;
  // The ids of the dragging fingers, whose data the standard module keeps; the first two in this
  // order make the centre and the distance.
  std::set<int> _dragPointerData;
  bool _hasTouch = false;
  bool _wheelPinching = false;
  bool _wheelPinchWithModifier = false;
  float _lastWheelTime = 0;
};

}  // namespace engine
