/*
 * Scrolls a content rectangle behind a view, driven by drags, the wheel, scrollbars and direct
 * calls. UpdateBounds measures view and content in the view's local space and caches both boxes;
 * CalculateOffset and the normalised positions work from those, so the boxes must be fresh before
 * an offset is taken. Input handlers move the content at once, while LateUpdate springs it back,
 * lets it coast, measures drag speed and reports changes to scrollbars and listeners.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scrollbar.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector3& v, int axis) { return axis == 0 ? v.x : v.y; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A critically damped spring towards target: the usual smooth approach of cameras and scroll views.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Elasticity may be zero, and the floor keeps the division below finite.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the output has reached or crossed the target from the side it started on; stopping
  // there prevents swinging around it.
  if ((target - current > 0) == (output > target)) {  // overshot
    output = target;
    velocity = 0;
  }
  return output;
}
}  // namespace

ScrollRect::~ScrollRect() = default;

void ScrollRect::SetContent(RectTransform* content) { _content = content; }

void ScrollRect::SetViewport(RectTransform* viewport) { _viewport = viewport; }

void ScrollRect::SetElasticity(float elasticity) {
  // The finite test comes first because a clamp does not reliably stop a NaN. A refused value
  // leaves the old one in place.
  if (std::isfinite(elasticity)) _elasticity = std::max(elasticity, 0.0f);
}

// The rate is the share of speed left after one second of coasting: 0 stops at once, 1 never
// slows.
void ScrollRect::SetDecelerationRate(float rate) {
  if (std::isfinite(rate)) _decelerationRate = std::clamp(rate, 0.0f, 1.0f);
}

// A negative value is accepted and reverses the wheel.
void ScrollRect::SetScrollSensitivity(float sensitivity) {
  if (std::isfinite(sensitivity)) _scrollSensitivity = sensitivity;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
  // Must run before the pointer is replaced, since it removes the handler from the bar currently
  // stored. It drops both bars' handlers, so both are added again below; while inactive, OnEnable
  // does that later.
  Unsubscribe();
  _horizontalScrollbar = scrollbar;
  if (IsActive()) {
    Subscribe(_horizontalScrollbar, 0);
    Subscribe(_verticalScrollbar, 1);
  }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
  Unsubscribe();
  _verticalScrollbar = scrollbar;
  if (IsActive()) {
    Subscribe(_horizontalScrollbar, 0);
    Subscribe(_verticalScrollbar, 1);
  }
}

void ScrollRect::Subscribe(Scrollbar* scrollbar, int axis) {
  if (scrollbar == nullptr) return;
  // The handler captures this, so the handle is kept to remove it later. It passes false for
  // refreshLayout, so moving a bar does not force a canvas update.
  const EventHandle handle =
      scrollbar->onValueChanged.Add([this, axis](float value) { SetNormalizedPosition(value, axis, false); });
  (axis == 0 ? _horizontalHandle : _verticalHandle) = handle;
}

void ScrollRect::Unsubscribe() {
  if (Scrollbar* bar = _horizontalScrollbar; bar != nullptr && _horizontalHandle != 0) {
    bar->onValueChanged.Remove(_horizontalHandle);
  }
  if (Scrollbar* bar = _verticalScrollbar; bar != nullptr && _verticalHandle != 0) {
    bar->onValueChanged.Remove(_verticalHandle);
  }
  // Zero marks an axis without a subscription, which makes a second call harmless.
  _horizontalHandle = _verticalHandle = 0;
}

void ScrollRect::OnEnable() {
  Subscribe(_horizontalScrollbar, 0);
  Subscribe(_verticalScrollbar, 1);
}

void ScrollRect::OnDisable() {
  Unsubscribe();
  _dragging = false;
  _scrolling = false;
  _velocity = {};
  // Forgetting the previous state makes the first LateUpdate after enabling report the position
  // even if nothing moved.
  _hasPrev = false;
}

// Without a viewport, this object's own rectangle is the view.
RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* view = _viewport) return view;
  return rectTransform();
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  RectTransform* content = _content;
  if (view == nullptr) return;
  const Rect v = view->rect();
  _viewBounds = Bounds({v.center().x, v.center().y, 0}, {v.width, v.height, 0});
  if (content == nullptr) {
    _contentBounds = Bounds();
    return;
  }
  // Starting from reversed extremes lets the first corner replace both limits.
  Vector3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), 0};
  Vector3 hi{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), 0};
  for (const Vector3& corner : content->GetWorldCorners()) {
    // Going through world space takes in the content's own scale and rotation; turned content is
    // measured by the upright box around its corners.
    const Vector3 p = view->transform()->InverseTransformPoint(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), 0};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), 0};
  }
  Vector3 size = hi - lo;
  Vector3 center = (lo + hi) * 0.5f;
  // Content smaller than the view counts as the view's size, placed by its pivot.
  const Vector2 pivot = content->pivot();
  // Padding keeps the pivot's side in place. With a 200 wide view centred on 0 and 100 wide
  // content from -100 to 0 with pivot x 0, the centre moves from -50 to 0, so the box covers -100
  // to 100 and its left edge stays.
  const Vector3 excess = _viewBounds.size() - size;
  if (excess.x > 0) {
    center.x -= excess.x * (pivot.x - 0.5f);
    size.x = _viewBounds.size().x;
  }
  if (excess.y > 0) {
    center.y -= excess.y * (pivot.y - 0.5f);
    size.y = _viewBounds.size().y;
  }
  _contentBounds = Bounds(center, size);
}

// Returns the correction that would close any gap between content and view edge once the content
// had moved by delta. With a view from -100 to 100 and content from -100 to 300, a delta of 30
// leaves a gap of 30 on the left and gives -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (_movementType == MovementType::Unrestricted) return offset;
  const Vector3 min = _contentBounds.min();
  const Vector3 max = _contentBounds.max();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? _horizontal : _vertical)) continue;
    const float lo = At(min, axis) + At(delta, axis);
    const float hi = At(max, axis) + At(delta, axis);
    const float maxOffset = At(_viewBounds.max(), axis) - hi;
    const float minOffset = At(_viewBounds.min(), axis) - lo;
    // One branch is enough, because UpdateBounds makes the content box at least as large as the
    // view. The small tolerance ignores rounding.
    if (minOffset < -0.001f) {
      At(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      At(offset, axis) = maxOffset;
    }
  }
  return offset;
}

// Maps an overshoot to a smaller one with the same sign that approaches viewSize but never reaches
// it: 100 past the edge of a 200 view gives about 43.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (!(viewSize > 0)) return 0;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = _content;
  if (content == nullptr || !Finite(position)) return;
  const Vector2 current = content->anchoredPosition();
  // An axis that does not scroll keeps its present value, whatever the caller worked out.
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position == current) return;
  content->SetAnchoredPosition(position);
  // Measured again so that later offsets start from the moved content.
  UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // Pressing stops content that is still coasting.
  _velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
  RectTransform* content = _content;
  if (content == nullptr) return;
  UpdateBounds();
  const std::optional<Vector2> cursor =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera());
  if (!cursor) return;
  // Cursor and content position are stored as a pair; OnDrag derives every later position from
  // them.
  _pointerStartLocalCursor = *cursor;
  _contentStartPosition = content->anchoredPosition();
  _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!_dragging || eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
  RectTransform* content = _content;
  if (content == nullptr) return;
  const std::optional<Vector2> cursor =
      RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera());
  if (!cursor) return;
  UpdateBounds();
  // Measured from the start of the drag, not from the last event, so clamping and damping do not
  // build up.
  Vector2 position = _contentStartPosition + (*cursor - _pointerStartLocalCursor);
  // The bounds reflect the content's current place, so the offset needs the move from there, not
  // from the drag's start.
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (_movementType == MovementType::Elastic) {
    // Past an edge the content follows less and less, like rubber.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, _viewBounds.size().x);
    // Adding the offset put the content on the edge; subtracting the damped part lets it pass. An
    // offset of -100 in a 200 high view leaves it about 43 beyond.
    if (offset.y != 0) position.y -= RubberDelta(offset.y, _viewBounds.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, so LateUpdate can let the content coast on.
  _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!IsActive()) return;
  RectTransform* content = _content;
  if (content == nullptr) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  delta.y = -delta.y;  // the wheel turned up shows what is above: the content moves down
  if (_vertical && !_horizontal) {
    // With a single scrolling axis, the stronger wheel direction drives it: (5, 2) scrolls
    // vertically by 5.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (_horizontal && !_vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  if (eventData.IsScrolling()) _scrolling = true;
  Vector2 position = content->anchoredPosition() + delta * _scrollSensitivity;
  // Elastic content may be pushed past the edge here; LateUpdate springs it back.
  if (_movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void ScrollRect::LateUpdate() {
  RectTransform* content = _content;
  if (content == nullptr) return;
  UpdateBounds();
  const float deltaTime = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (deltaTime > 0) {
    // A drag owns the position; otherwise there is work only while the content is out of bounds or
    // still moving.
    if (!_dragging && (!(offset == Vector2{}) || !(_velocity == Vector2{}))) {
      Vector2 position = content->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (_movementType == MovementType::Elastic && At(offset, axis) != 0) {
          // Spring back; a wheel flick springs more gently.
          float speed = At(_velocity, axis);
          const float smoothTime = _scrolling ? _elasticity * 3 : _elasticity;
          // The target is the current position plus the offset, which is the nearest edge.
          At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, smoothTime,
                                          deltaTime);
          if (std::fabs(speed) < 1) speed = 0;
          At(_velocity, axis) = speed;
        } else if (_inertia) {
          // Raising the rate to the elapsed time makes slowing independent of frame rate: a rate
          // of 0.25 halves the speed in half a second, in one step or many.
          At(_velocity, axis) *= std::pow(_decelerationRate, deltaTime);
          // The decay alone would never reach zero, so slow movement is cut off.
          if (std::fabs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
          At(position, axis) += At(_velocity, axis) * deltaTime;
        } else {
          At(_velocity, axis) = 0;
        }
      }
      if (_movementType == MovementType::Clamped) {
        // Coasting may have carried the content over an edge in this step, so it is put back
        // before being applied.
        offset = CalculateOffset(position - content->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (_dragging && _inertia && _hasPrev) {
      // The previous position dates from an earlier LateUpdate, so this covers what the drag
      // handlers moved since.
      const Vector2 measured = (content->anchoredPosition() - _prevPosition) / deltaTime;
      // Blending smooths uneven pointer events: a 0.02 second frame takes a fifth of the
      // difference, and frames of 0.1 seconds or more take all of it.
      const float t = std::min(deltaTime * 10, 1.0f);
      _velocity = _velocity + (measured - _velocity) * t;
    }
  }
  const Vector2 position = content->anchoredPosition();
  if (!_hasPrev || !(_viewBounds == _prevViewBounds) || !(_contentBounds == _prevContentBounds) ||
      !(position == _prevPosition)) {
    UpdateScrollbars(offset);
    onValueChanged.Fire(normalizedPosition());
    _prevViewBounds = _viewBounds;
    _prevContentBounds = _contentBounds;
    // Read again because a listener may just have moved the content.
    _prevPosition = content->anchoredPosition();
    _hasPrev = true;
  }
  // A wheel turn softens the spring for one update only.
  _scrolling = false;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (Scrollbar* bar = _horizontalScrollbar) {
    const float content = _contentBounds.size().x;
    // The handle shows the visible share and shrinks while the content is past an edge: a 200 view
    // over 400 content gives 0.5, or 0.4 when 40 past.
    bar->SetSize(content > 0 ? std::clamp((_viewBounds.size().x - std::fabs(offset.x)) / content, 0.0f, 1.0f) : 1);
    bar->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (Scrollbar* bar = _verticalScrollbar) {
    const float content = _contentBounds.size().y;
    bar->SetSize(content > 0 ? std::clamp((_viewBounds.size().y - std::fabs(offset.y)) / content, 0.0f, 1.0f) : 1);
    bar->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

// 0 shows the left end and 1 the right; past an edge the result leaves that range. A view from
// -100 to 100 over content from -150 to 250 hides 200, giving 50 / 200 = 0.25.
float ScrollRect::horizontalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = _contentBounds.size().x - _viewBounds.size().x;
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (hidden <= 1e-4f) return _viewBounds.min().x > _contentBounds.min().x ? 1 : 0;
  return (_viewBounds.min().x - _contentBounds.min().x) / hidden;
}

// Works like the horizontal one, with 0 at the bottom and 1 at the top.
float ScrollRect::verticalNormalizedPosition() const {
  UpdateBounds();
  const float hidden = _contentBounds.size().y - _viewBounds.size().y;
  if (hidden <= 1e-4f) return _viewBounds.min().y > _contentBounds.min().y ? 1 : 0;
  return (_viewBounds.min().y - _contentBounds.min().y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis, bool refreshLayout) {
  RectTransform* content = _content;
  if (content == nullptr || !std::isfinite(value)) return;
  if (refreshLayout) Canvas::ForceUpdateCanvases();  // content just filled in has its size only after layout
  UpdateBounds();
  const float hidden = At(_contentBounds.size(), axis) - At(_viewBounds.size(), axis);
  // Inverts the getters: 0.25 with 200 hidden and a view starting at -100 puts the content's lower
  // edge at -150.
  const float wantedMin = At(_viewBounds.min(), axis) - value * hidden;
  const float move = wantedMin - At(_contentBounds.min(), axis);
  if (std::fabs(move) <= 0.01f) return;
  Vector2 position = content->anchoredPosition();
  At(position, axis) += move;  // view units are the content parent's: the view does not scale
  // Written directly, so it also moves an axis on which scrolling is turned off.
  content->SetAnchoredPosition(position);
  // Otherwise leftover coasting would carry the content away from the place just set.
  At(_velocity, axis) = 0;
  UpdateBounds();
}

}  // namespace engine
