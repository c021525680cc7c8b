/*
 * Turns a value into a handle position and pointer input into a value. UpdateVisuals places the
 * handle by its anchors alone, as fractions of its parent's rectangle. Input arrives in two ways:
 * a press pages towards the pointer, at once and then from Update while it is held, and a drag
 * maps the pointer straight to a value. Both end in Set, which redraws and notifies only when the
 * value as read changes.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Scrollbar::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
  _direction = direction;
  UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
  // NaN would pass through the clamp and reach the handle's anchors.
  if (std::isnan(size)) return;
  _size = std::clamp(size, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  _numberOfSteps = std::clamp(steps, 0, 11);
  Set(_value, true);
  UpdateVisuals();
}

int Scrollbar::axis() const {
  return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reverseValue() const {
  return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
}

float Scrollbar::Snapped(float value) const {
  float v = std::clamp(value, 0.0f, 1.0f);
  // A single step would leave zero intervals to divide by. Five steps make four: 0.6 × 4 = 2.4
  // rounds to 2, which gives 0.5.
  if (_numberOfSteps > 1) {
    const float steps = static_cast<float>(_numberOfSteps - 1);
    v = std::round(v * steps) / steps;
  }
  return v;
}

float Scrollbar::value() const { return Snapped(_value); }

void Scrollbar::Set(float input, bool sendCallback) {
  if (std::isnan(input)) return;
  const float old = value();
  // The raw input is kept and snapped only on reading, so small pages add up: with three steps,
  // 0.2 still reads as 0 but 0.4 reads as 0.5.
  _value = input;
  // A listener that writes the same value back ends here instead of looping.
  if (old == value()) return;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Fire(value());
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  Set(_value, false);
  UpdateVisuals();
}

void Scrollbar::OnDisable() {
  // Otherwise a press held while the bar is disabled would go on paging once it is enabled again.
  _isPointerDownAndNotDragging = false;
  Selectable::OnDisable();
}

void Scrollbar::OnRectTransformDimensionsChange() { UpdateVisuals(); }

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = _handleRect;
  if (handle == nullptr) return;
  const int a = axis();
  Vector2 min{0, 0};
  Vector2 max{1, 1};
  // The handle travels only the part of the track its size leaves free: size 0.2 and value 0.5
  // give anchors 0.4 to 0.6.
  const float movement = value() * (1 - _size);
  if (reverseValue()) {
    At(min, a) = 1 - movement - _size;
    At(max, a) = 1 - movement;
  } else {
    At(min, a) = movement;
    At(max, a) = movement + _size;
  }
  handle->SetAnchors(min, max);
}

RectTransform* Scrollbar::containerRect() const {
  RectTransform* handle = _handleRect;
  return handle != nullptr ? handle->parentRect() : nullptr;
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
  return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  _isPointerDownAndNotDragging = false;
  if (!MayDrag(eventData) || containerRect() == nullptr) return;
  _offset = {};
  RectTransform* handle = _handleRect;
  const Camera* camera = eventData.pressEventCamera();
  if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.pointerPressRaycast.screenPosition, camera)) {
    if (auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            handle, eventData.pointerPressRaycast.screenPosition, camera)) {
      // Keeps the grabbed spot under the pointer. A drag begun off the handle leaves this zero,
      // which centres the handle on the pointer.
      _offset = *local - handle->rect().center();
    }
  }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  if (!MayDrag(eventData) || containerRect() == nullptr) return;
  UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* container = containerRect();
  RectTransform* handle = _handleRect;
  if (container == nullptr || handle == nullptr) return;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(container, eventData.position, eventData.pressEventCamera());
  if (!local) return;
  const Rect box = container->rect();
  const Vector2 handleCenter = *local - _offset - Vector2{box.x, box.y};
  const Rect handleBox = handle->rect();
  const Vector2 handleSize{handleBox.width, handleBox.height};
  // Half the anchored size, without sizeDelta, leads from the centre to the low edge. On a track
  // 100 long with size 0.2 and no sizeDelta, a centre at 60 gives 50 of 80 free, so 0.625.
  const Vector2 handleCorner = handleCenter - (handleSize - handle->sizeDelta()) * 0.5f;
  const float length = axis() == 0 ? box.width : box.height;
  const float remaining = length * (1 - _size);
  if (remaining <= 0) return;
  const float along = At(handleCorner, axis()) / remaining;
  SetValue(reverseValue() ? 1 - along : along);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  _isPointerDownAndNotDragging = true;
  _pressPosition = eventData.position;
  _pressCamera = eventData.pressEventCamera();
  StepTowardsPress();
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
  _isPointerDownAndNotDragging = false;
  Selectable::OnPointerUp(eventData);
}

void Scrollbar::Update() {
  if (_isPointerDownAndNotDragging) StepTowardsPress();
}

// A press on the track beside the handle moves the handle a page towards it.
void Scrollbar::StepTowardsPress() {
  RectTransform* handle = _handleRect;
  if (handle == nullptr) return;
  if (RectTransformUtility::RectangleContainsScreenPoint(handle, _pressPosition, _pressCamera)) return;
  const std::optional<Vector2> local =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, _pressPosition, _pressCamera);
  if (!local) return;
  // A press left of or below the handle's pivot lowers the value, or raises it when the direction
  // is reversed.
  const float change = At(*local, axis()) < 0 ? _size : -_size;
  SetValue(_value + (reverseValue() ? change : -change));
}

}  // namespace engine
