// A handle that slides along its track: its size is the visible share, its value (0 to 1) the
// position. Dragging moves it; pressing the track beside it steps it towards the pointer by its
// size, once and then every frame while held.
#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Camera;
class RectTransform;

class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* handleRect() const { return _handleRect; }
  void SetHandleRect(RectTransform* rect);
  Direction direction() const { return _direction; }
  void SetDirection(Direction direction);

  // 0 to 1, snapped to the steps when there are more than one; NaN is refused.
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The handle's share of the track, 0 to 1.
  float size() const { return _size; }
  void SetSize(float size);
  // 0 or 1: any value; more: that many evenly spaced values.
  int numberOfSteps() const { return _numberOfSteps; }
  void SetNumberOfSteps(int steps);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnRectTransformDimensionsChange() override;

 private:
  int axis() const;
  bool reverseValue() const;
  float Snapped(float value) const;
  void Set(float input, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  RectTransform* containerRect() const;
  void StepTowardsPress();

  ObjectRef<RectTransform> _handleRect;
  Direction _direction = Direction::LeftToRight;
  float _value = 0;
  float _size = 0.2f;
  int _numberOfSteps = 0;
  Vector2 _offset;
  bool _isPointerDownAndNotDragging = false;
  Vector2 _pressPosition;
  ObjectRef<const Camera> _pressCamera;
};

}  // namespace engine
