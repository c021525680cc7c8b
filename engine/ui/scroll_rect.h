// A viewport onto larger content that the player drags or scrolls with the wheel. Past the
// content's edges it stretches like rubber and springs back (elastic), stops hard (clamped) or goes
// on (unrestricted); let go while moving it glides on and slows down (inertia). Scrollbars follow
// the position and move it.
#pragma once

#include "engine/base/bounds.h"
#include "engine/base/event.h"
#include "engine/base/vector.h"
#include "engine/core/object_ref.h"
#include "engine/ui/events/event_interfaces.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ~ScrollRect() override;

  RectTransform* content() const { return _content; }
  void SetContent(RectTransform* content);
  // The visible area; the scroll view's own rectangle unless one is set.
  RectTransform* viewport() const { return _viewport; }
  void SetViewport(RectTransform* viewport);
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool vertical) { _vertical = vertical; }
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType type) { _movementType = type; }
  // Seconds the spring takes back from past an edge (elastic only).
  float elasticity() const { return _elasticity; }
  void SetElasticity(float elasticity);
  bool inertia() const { return _inertia; }
  void SetInertia(bool inertia) { _inertia = inertia; }
  // The share of the speed kept after a second of gliding, 0 to 1.
  float decelerationRate() const { return _decelerationRate; }
  void SetDecelerationRate(float rate);
  // Content units per wheel step.
  float scrollSensitivity() const { return _scrollSensitivity; }
  void SetScrollSensitivity(float sensitivity);
  Scrollbar* horizontalScrollbar() const { return _horizontalScrollbar; }
  void SetHorizontalScrollbar(Scrollbar* scrollbar);
  Scrollbar* verticalScrollbar() const { return _verticalScrollbar; }
  void SetVerticalScrollbar(Scrollbar* scrollbar);

  // Content units per second.
  Vector2 velocity() const { return _velocity; }
  void SetVelocity(Vector2 velocity) { _velocity = velocity; }
  void StopMovement() { _velocity = {}; }

  // 0 shows the content's left (bottom) edge, 1 its right (top) edge.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  // Fired with the normalised position whenever the content, the view or the position changed.
  Event<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Runs after every Update, so what moved the content this frame is seen; subclasses call it too.
  void LateUpdate() override;

  RectTransform* viewRect() const;
  void SetContentAnchoredPosition(Vector2 position);
  void UpdateBounds() const;
  // How far the content has to move to be back within the view after moving it by delta.
  Vector2 CalculateOffset(Vector2 delta) const;

 private:
  // Lays out dirty canvases first unless the caller (a scrollbar being dragged) follows the view.
  void SetNormalizedPosition(float value, int axis, bool refreshLayout = true);
  void UpdateScrollbars(Vector2 offset);
  void Subscribe(Scrollbar* scrollbar, int axis);
  void Unsubscribe();
  static float RubberDelta(float overStretching, float viewSize);

  ObjectRef<RectTransform> _content;
  ObjectRef<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  float _elasticity = 0.1f;
  bool _inertia = true;
  float _decelerationRate = 0.135f;
  float _scrollSensitivity = 1;
  ObjectRef<Scrollbar> _horizontalScrollbar;
  ObjectRef<Scrollbar> _verticalScrollbar;
  EventHandle _horizontalHandle = 0;
  EventHandle _verticalHandle = 0;

  Vector2 _velocity;
  bool _dragging = false;
  bool _scrolling = false;
  Vector2 _pointerStartLocalCursor;
  Vector2 _contentStartPosition;

  // In the view's local space.
  mutable Bounds _viewBounds;
  mutable Bounds _contentBounds;
  Bounds _prevViewBounds;
  Bounds _prevContentBounds;
  Vector2 _prevPosition;
  bool _hasPrev = false;
};

}  // namespace engine
