#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
Vector2 Min(const Rect& r) { return {r.x, r.y}; }
Vector2 Size(const Rect& r) { return {r.width, r.height}; }
Vector2 Local2(const Transform& t) {
  const Vector3 p = t.localPosition();
  return {p.x, p.y};
}
bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A NaN or infinite value would poison every rectangle below this one, so it is refused.
bool Accept(const RectTransform& rect, Vector2 value, const char* what) {
  if (Finite(value)) return true;
  Log::ErrorFormat("RectTransform '{0}': {1} must be finite", rect.name(), what);
  return false;
}

RectTransform* RectOf(const Transform* transform) {
  return transform != nullptr ? transform->gameObject()->GetComponent<RectTransform>() : nullptr;
}
}  // namespace

RectTransform::RectTransform() {
  const ParentSpace parent = ParentRectSpace();
  _seenParent = transform()->parent();
  _anchorRef = AnchorReference(parent.rect);
  _writtenLocal = _anchorRef;
  const Vector3 local = transform()->localPosition();
  transform()->SetLocalPosition({_anchorRef.x, _anchorRef.y, local.z});
  const Vector2 size = SizeFor(parent.rect);
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

RectTransform::~RectTransform() { LayoutRebuilder::Forget(this); }

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
  return Create(std::move(name), parent != nullptr ? parent->transform() : nullptr);
}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const { return RectOf(transform()->parent()); }

Canvas* RectTransform::GetCanvas() const {
  for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
    for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>()) {
      if (canvas->enabled() && t->gameObject()->activeInHierarchy()) return canvas;
    }
  }
  return nullptr;
}

RectTransform::ParentSpace RectTransform::ParentRectSpace() const {
  if (const RectTransform* parent = parentRect()) {
    parent->Refresh();
    return {parent->_rect, true};
  }
  return {};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 low = Min(parent) + Mul(_anchorMin, Size(parent));
  const Vector2 high = Min(parent) + Mul(_anchorMax, Size(parent));
  return low + Mul(high - low, _pivot);
}

Vector2 RectTransform::SizeFor(const Rect& parent) const {
  return Mul(_anchorMax - _anchorMin, Size(parent)) + _sizeDelta;
}

void RectTransform::Refresh() const {
  const RectTransform* parent = parentRect();
  if (parent != nullptr) parent->Refresh();
  RefreshFrom(parent, parent != nullptr ? parent->_rect : Rect{});
}

void RectTransform::RefreshFrom(const RectTransform* /*parent*/, const Rect& parentRect) const {
  Transform& t = *transform();
  const Vector2 reference = AnchorReference(parentRect);
  Vector2 local = Local2(t);
  if (t.parent() != _seenParent) {
    // Reparented. If the Transform kept its local position (the world place was not kept), the
    // anchored position is what stays; otherwise the Transform kept the world place, and so do we.
    if (local == _writtenLocal) local = reference + (_writtenLocal - _anchorRef);
    _seenParent = t.parent();
    _parentChanged = true;
  } else if (reference != _anchorRef) {
    local += reference - _anchorRef;
  }
  _anchorRef = reference;
  if (local != Local2(t)) t.SetLocalPosition({local.x, local.y, t.localPosition().z});
  _writtenLocal = local;
  const Vector2 size = SizeFor(parentRect);
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Refresh();
  return _writtenLocal - _anchorRef;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (!Accept(*this, position, "anchoredPosition")) return;
  Refresh();
  const Vector2 local = _anchorRef + position;
  transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
  _writtenLocal = local;
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (!Accept(*this, min, "anchorMin") || !Accept(*this, max, "anchorMax")) return;
  const Vector2 position = anchoredPosition();
  _anchorMin = min;
  _anchorMax = max;
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (!Accept(*this, pivot, "pivot")) return;
  const Vector2 position = anchoredPosition();
  _pivot = pivot;
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  if (!Accept(*this, size, "sizeDelta") || size == _sizeDelta) return;
  _sizeDelta = size;
  Refresh();
  Changed();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  if (!Accept(*this, offset, "offsetMin")) return;
  const Vector2 change = offset - offsetMin();
  const Vector2 position = anchoredPosition() + Mul(change, Vector2::one() - _pivot);
  _sizeDelta -= change;
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  if (!Accept(*this, offset, "offsetMax")) return;
  const Vector2 change = offset - offsetMax();
  const Vector2 position = anchoredPosition() + Mul(change, _pivot);
  _sizeDelta += change;
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

Rect RectTransform::rect() const {
  Refresh();
  return _rect;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3{r.x, r.y, 0}, Vector3{r.x, r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}, Vector3{r.xMax(), r.y, 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  for (Vector3& corner : corners) corner = transform()->TransformPoint(corner);
  return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  if (!std::isfinite(size)) {
    Log::ErrorFormat("RectTransform '{0}': size must be finite", name());
    return;
  }
  const ParentSpace parent = ParentRectSpace();
  Vector2 delta = _sizeDelta;
  if (axis == Axis::Horizontal) {
    delta.x = size - parent.rect.width * (_anchorMax.x - _anchorMin.x);
  } else {
    delta.y = size - parent.rect.height * (_anchorMax.y - _anchorMin.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  if (!std::isfinite(inset) || !std::isfinite(size)) {
    Log::ErrorFormat("RectTransform '{0}': inset and size must be finite", name());
    return;
  }
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const float end = (edge == Edge::Top || edge == Edge::Right) ? 1.0f : 0.0f;
  Vector2 min = _anchorMin, max = _anchorMax, delta = _sizeDelta, position = anchoredPosition();
  float& minAxis = vertical ? min.y : min.x;
  float& maxAxis = vertical ? max.y : max.x;
  float& deltaAxis = vertical ? delta.y : delta.x;
  float& positionAxis = vertical ? position.y : position.x;
  const float pivotAxis = vertical ? _pivot.y : _pivot.x;
  minAxis = maxAxis = end;
  deltaAxis = size;
  positionAxis = end == 0 ? inset + size * pivotAxis : -inset - size * (1 - pivotAxis);
  _anchorMin = min;
  _anchorMax = max;
  _sizeDelta = delta;
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::Changed() {
  ++_version;
  // Layout groups set sizes while they rebuild; that must not ask for another rebuild.
  if (isActiveAndEnabled() && !LayoutRebuilder::IsRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void RectTransform::OnDestroy() { LayoutRebuilder::Forget(this); }

}  // namespace engine
