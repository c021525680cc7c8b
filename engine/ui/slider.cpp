/*
 * Turns presses and drags along a track into a value, and shows that value through anchors.
 * Pointer events pass MayDrag and reach UpdateDrag, which makes a fraction of the track;
 * SetNormalizedValue maps it to the range and Set clamps, stores, redraws and notifies.
 * UpdateVisuals goes the other way, from value to anchors. Both paths apply axis() and
 * reverseValue(), so a change to one needs the same in the other.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The inverse of a linear interpolation, 0 for an empty range.
float InverseLerp(float a, float b, float value) { return a != b ? std::clamp((value - a) / (b - a), 0.0f, 1.0f) : 0; }
}  // namespace

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Slider::SetMinValue(float value) {
  if (std::isnan(value)) return;
  _minValue = value;
  // Clamps the stored value to the new range, which fires onValueChanged if it moves.
  Set(_value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
  if (std::isnan(value)) return;
  _maxValue = value;
  Set(_value, true);
  // Set returns early when the value is unchanged, but its fraction may differ: 5 sits at 0.5 of 0
  // to 10 and at 0.25 of 0 to 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  _wholeNumbers = whole;
  Set(_value, true);
  UpdateVisuals();
}

int Slider::axis() const {
  return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reverseValue() const {
  return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Slider::ClampValue(float input) const {
  // The limits are sorted because std::clamp needs low <= high, and the minimum may be set above
  // the maximum.
  float v = std::clamp(input, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
  if (_wholeNumbers) v = std::round(v);
  return v;
}

float Slider::value() const { return ClampValue(_value); }

float Slider::normalizedValue() const {
  if (_minValue == _maxValue) return 0;
  return InverseLerp(_minValue, _maxValue, value());
}

void Slider::SetNormalizedValue(float value) {
  if (std::isnan(value)) return;
  SetValue(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float input, bool sendCallback) {
  if (std::isnan(input)) {
    Log::ErrorFormat("Slider '{0}': a value that is not a number is refused", name());
    return;
  }
  const float next = ClampValue(input);
  // An unchanged value is silent, so a drag within one whole number fires nothing.
  if (_value == next) return;
  _value = next;
  // Redrawn before the event, so listeners find the fill and handle already in place.
  UpdateVisuals();
  if (sendCallback) onValueChanged.Fire(next);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(_value, false);
  UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  const int a = axis();
  const float nv = normalizedValue();
  if (RectTransform* fill = _fillRect) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    if (reverseValue()) {
      At(min, a) = 1 - nv;
    } else {
      At(max, a) = nv;
    }
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = _handleRect) {
    Vector2 min{0, 0};
    Vector2 max{1, 1};
    // Equal anchors pin the handle to one point along the axis; across it, 0 to 1 spans the track.
    At(min, a) = At(max, a) = reverseValue() ? 1 - nv : nv;
    handle->SetAnchors(min, max);
  }
}

RectTransform* Slider::clickRect() const {
  if (RectTransform* handle = _handleRect) {
    if (RectTransform* track = handle->parentRect()) return track;
  }
  if (RectTransform* fill = _fillRect) return fill->parentRect();
  return nullptr;
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
  RectTransform* track = clickRect();
  if (track == nullptr) return;
  const Rect r = track->rect();
  const float length = axis() == 0 ? r.width : r.height;
  // Written as a negation so that NaN is refused along with zero, before the division below.
  if (!(length > 0)) return;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position, camera);
  if (!local) return;
  // Measured from the track's lower-left corner. On a 200-wide track starting at x 50, a press at
  // 110 gives 60 / 200 = 0.3.
  const Vector2 cursor = *local - Vector2{r.x, r.y} - _offset;
  const float v = std::clamp(At(cursor, axis()) / length, 0.0f, 1.0f);
  SetNormalizedValue(reverseValue() ? 1 - v : v);
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // Clears the last grab, so a press on the bare track is not shifted by it.
  _offset = {};
  RectTransform* handle = _handleRect;
  const Camera* camera = eventData.pressEventCamera();
  if (handle != nullptr && RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, camera)) {
    // Grabbed by the handle: it keeps where it was held.
    if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position, camera)) {
      // The value stays put until a drag. With the handle at 150 held at 158, the offset is 8;
      // dragging to 178 gives (128 - 8) / 200 = 0.6.
      _offset = *local;
    }
  } else {
    UpdateDrag(eventData, camera);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
