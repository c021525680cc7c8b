// A value between a minimum and a maximum, set by pressing or dragging along the handle's track:
// the fill rectangle grows to the value and the handle sits at it.
#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/ui/selectable.h"

namespace engine {

class Camera;
class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  RectTransform* fillRect() const { return _fillRect; }
  void SetFillRect(RectTransform* rect);
  RectTransform* handleRect() const { return _handleRect; }
  void SetHandleRect(RectTransform* rect);
  Direction direction() const { return _direction; }
  void SetDirection(Direction direction);
  float minValue() const { return _minValue; }
  void SetMinValue(float value);
  float maxValue() const { return _maxValue; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool whole);

  // Clamped to the range (and rounded for whole numbers); NaN is refused and logged.
  float value() const;
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  // The value as a fraction of the range.
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  Event<float> onValueChanged;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override;

 private:
  int axis() const;
  bool reverseValue() const;
  float ClampValue(float input) const;
  void Set(float input, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
  bool MayDrag(const PointerEventData& eventData) const;
  RectTransform* clickRect() const;

  ObjectRef<RectTransform> _fillRect;
  ObjectRef<RectTransform> _handleRect;
  Direction _direction = Direction::LeftToRight;
  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  Vector2 _offset;  // where on the handle the press was, so the handle does not jump
};

}  // namespace engine
