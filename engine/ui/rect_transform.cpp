/*
 * Computes rectangles lazily from anchors, pivot and size delta. Setters that affect size or
 * anchoring advance a global epoch, and readers call Refresh, which brings the parents up to date
 * first and then derives this rectangle from the parent's. The anchored position is not stored by
 * itself: it is the last known local position minus the anchor reference. Transform stays the
 * holder of the real position, so direct moves of it are picked up on the next read.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_raycast_filter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_mask_2d.h"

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
  // Other rectangles may have cached that this object has no RectTransform; a new generation makes
  // them look again.
  ++Generation();
  ++Epoch();
  const ParentSpace parent = ParentRectSpace();
  _seenParent = transform()->parent();
  _anchorRef = AnchorReference(parent.rect);
  // Equal to the reference, so a new rectangle starts at anchored position zero. The Transform's
  // former x and y are replaced, and its z is kept.
  _writtenLocal = _anchorRef;
  const Vector3 local = transform()->localPosition();
  transform()->SetLocalPosition({_anchorRef.x, _anchorRef.y, local.z});
  const Vector2 size = SizeFor(parent.rect);
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

RectTransform::~RectTransform() {
  // The rebuilder must not keep a pointer to this object, and the new generation stops others from
  // using their cached ones.
  LayoutRebuilder::Forget(this);
  ++Generation();
  ++Epoch();
}

// Advanced when a RectTransform is created or destroyed; it validates the cached parent and child
// pointers.
std::uint64_t& RectTransform::Generation() {
  static std::uint64_t generation = 1;
  return generation;
}

// A rectangle whose _refreshedEpoch equals this number has seen every size and anchoring change
// announced so far.
std::uint64_t& RectTransform::Epoch() {
  static std::uint64_t epoch = 1;
  return epoch;
}

void RectTransform::Touch() { ++Epoch(); }

const RectTransform::Components& RectTransform::components() const {
  const GameObject* object = gameObject();
  // The lists are rebuilt in place when the object's component version changes, so a reference
  // held from an earlier call then shows new contents.
  if (object->componentsVersion() == _componentsVersion) return _components;
  _componentsVersion = object->componentsVersion();
  Components& c = _components;
  c = {};
  std::vector<Components::Entry<ILayoutController>> others;
  for (Component* component : object->GetComponents<Component>()) {
    if (auto* b = dynamic_cast<UIBehaviour*>(component)) c.behaviours.push_back(b);
    if (auto* e = dynamic_cast<ILayoutElement*>(component)) {
      // The ignorer is null when the component does not implement that interface; users of the
      // list must check it.
      c.elements.push_back({component, e, dynamic_cast<const ILayoutIgnorer*>(component)});
    }
    if (auto* l = dynamic_cast<ILayoutController*>(component)) {
      (dynamic_cast<ILayoutSelfController*>(component) != nullptr ? c.controllers : others).push_back({component, l});
    }
    if (auto* g = dynamic_cast<ILayoutGroup*>(component)) c.groups.push_back({component, g});
    if (auto* i = dynamic_cast<ILayoutIgnorer*>(component)) c.ignorers.push_back({component, i});
    if (auto* g = dynamic_cast<Graphic*>(component)) c.graphics.push_back(g);
    if (auto* g = dynamic_cast<CanvasGroup*>(component)) c.canvasGroups.push_back(g);
    if (auto* m = dynamic_cast<Mask*>(component)) c.masks.push_back(m);
    if (auto* m = dynamic_cast<RectMask2D*>(component)) c.rectMasks.push_back(m);
    if (auto* k = dynamic_cast<Canvas*>(component)) c.canvases.push_back(k);
    if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(component)) c.raycastFilters.push_back({component, f});
  }
  // Self controllers come before the other layout controllers, with the component order kept
  // inside each group.
  c.controllers.insert(c.controllers.end(), others.begin(), others.end());
  return c;
}

RectTransform* RectTransform::Create(std::string name, RectTransform* parent) {
  return Create(std::move(name), parent != nullptr ? parent->transform() : nullptr);
}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
  return GameObject::Create(std::move(name), parent)->AddComponent<RectTransform>();
}

// Entries match GetChild by index, so a child without a RectTransform leaves a null that callers
// must handle.
const std::vector<RectTransform*>& RectTransform::ChildRects() const {
  const Transform* t = transform();
  const int count = t->childCount();
  bool stale = _childrenGeneration != Generation() || static_cast<int>(_seenChildren.size()) != count;
  for (int i = 0; !stale && i < count; ++i) {
    // Comparing each child catches reordering and swaps that leave the count unchanged. A null
    // entry counts as stale and is looked up again on each call.
    stale = _seenChildren[static_cast<size_t>(i)] != t->GetChild(i) || _childRects[static_cast<size_t>(i)] == nullptr;
  }
  if (stale) {
    _seenChildren.resize(static_cast<size_t>(count));
    _childRects.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      const Transform* child = t->GetChild(i);
      _seenChildren[static_cast<size_t>(i)] = child;
      _childRects[static_cast<size_t>(i)] = child->gameObject()->GetComponent<RectTransform>();
    }
    _childrenGeneration = Generation();
  }
  return _childRects;
}

RectTransform* RectTransform::parentRect() const {
  const Transform* parent = transform()->parent();
  // Both checks are needed: the parent can change without any rectangle being created, and the
  // same parent can gain or lose its RectTransform.
  if (parent != _parentRectFor || _parentRectGeneration != Generation()) {
    _parentRectFor = parent;
    _parentRectGeneration = Generation();
    _parentRect = RectOf(parent);
  }
  return _parentRect;
}

Canvas* RectTransform::GetCanvas() const {
  // The search starts at this object itself and passes over canvases that are disabled or
  // inactive, so the nearest working one wins.
  for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
    for (Canvas* canvas : t->gameObject()->GetComponents<Canvas>()) {
      if (canvas->enabled() && t->gameObject()->activeInHierarchy()) return canvas;
    }
  }
  return nullptr;
}

RectTransform::ParentSpace RectTransform::ParentRectSpace() const {
  if (const RectTransform* parent = parentRect()) {
    // The parent's _rect may be out of date until it is refreshed.
    parent->Refresh();
    return {parent->_rect, true};
  }
  return {};
}

// The point between the anchors that the pivot selects. In a 200 by 100 parent at (-100, -50),
// anchors (0, 0) to (0.5, 1) with a centred pivot give (-50, 0).
Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  const Vector2 low = Min(parent) + Mul(_anchorMin, Size(parent));
  const Vector2 high = Min(parent) + Mul(_anchorMax, Size(parent));
  return low + Mul(high - low, _pivot);
}

Vector2 RectTransform::SizeFor(const Rect& parent) const {
  // With those anchors the span is 100 by 100; a size delta of (-20, 0) makes the size 80 by 100.
  return Mul(_anchorMax - _anchorMin, Size(parent)) + _sizeDelta;
}

void RectTransform::Refresh() const {
  const Transform& t = *transform();
  // Parenting is checked apart from the epoch, because moving a Transform elsewhere in the
  // hierarchy need not advance the epoch.
  if (_refreshedEpoch == Epoch() && _refreshedParenting == Transform::parentingVersion() && t.parent() == _seenParent) {
    // Nothing's size or anchoring changed: only a move of the Transform itself can have happened.
    _writtenLocal = Local2(t);
    return;
  }
  const RectTransform* parent = parentRect();
  // Parents go first, since both the reference and the size are measured from the parent's
  // rectangle.
  if (parent != nullptr) parent->Refresh();
  RefreshFrom(parent, parent != nullptr ? parent->_rect : Rect{});
  _refreshedEpoch = Epoch();
  _refreshedParenting = Transform::parentingVersion();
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
    // Shifting by the same amount as the reference keeps the anchored position: a reference going
    // from -50 to -80 moves the local position by -30.
    local += reference - _anchorRef;
  }
  _anchorRef = reference;
  if (local != Local2(t)) t.SetLocalPosition({local.x, local.y, t.localPosition().z});
  _writtenLocal = local;
  const Vector2 size = SizeFor(parentRect);
  // The rectangle is in local space with the pivot at the origin: 80 by 100 with a centred pivot
  // starts at (-40, -50).
  _rect = {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Refresh();
  return _writtenLocal - _anchorRef;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (!Accept(*this, position, "anchoredPosition")) return;
  // Brings _anchorRef up to date before it is used. Moving changes no size, so neither the epoch
  // nor the version advances here.
  Refresh();
  const Vector2 local = _anchorRef + position;
  transform()->SetLocalPosition({local.x, local.y, transform()->localPosition().z});
  _writtenLocal = local;
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (!Accept(*this, min, "anchorMin") || !Accept(*this, max, "anchorMax")) return;
  // Read before the anchors change and written back after, so the anchored position and size delta
  // stay while the actual place and size may change.
  const Vector2 position = anchoredPosition();
  _anchorMin = min;
  _anchorMax = max;
  // Touch must come before Refresh, which would otherwise take its shortcut and keep the old
  // rectangle.
  Touch();
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (!Accept(*this, pivot, "pivot")) return;
  // The anchored position is kept, so the rectangle moves around its pivot point: going from pivot
  // 0 to 1 puts a 100 wide rectangle left of that point instead of right.
  const Vector2 position = anchoredPosition();
  _pivot = pivot;
  Touch();
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::SetSizeDelta(Vector2 size) {
  if (!Accept(*this, size, "sizeDelta") || size == _sizeDelta) return;
  _sizeDelta = size;
  Touch();
  Refresh();
  Changed();
}

// The offset from the lower anchor corner to the rectangle's lower corner; offsetMax is its
// counterpart at the upper corners.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  if (!Accept(*this, offset, "offsetMin")) return;
  // Must be taken before _sizeDelta changes, since offsetMin reads it. With a centred pivot,
  // position 0 and delta 100, moving the offset from -50 to -30 gives position 10 and delta 80;
  // the upper offset stays 50.
  const Vector2 change = offset - offsetMin();
  const Vector2 position = anchoredPosition() + Mul(change, Vector2::one() - _pivot);
  _sizeDelta -= change;
  Touch();
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  if (!Accept(*this, offset, "offsetMax")) return;
  const Vector2 change = offset - offsetMax();
  // The mirror case: raising the upper offset from 50 to 70 gives position 10 and delta 120,
  // leaving the lower offset at -50.
  const Vector2 position = anchoredPosition() + Mul(change, _pivot);
  _sizeDelta += change;
  Touch();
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
    // Removes the part the anchors already supply: size 80 in a 200 wide parent with anchors 0 to
    // 0.5 needs a delta of -20.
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
  // The references select one axis of the local copies, so the other axis keeps its anchors, size
  // and position.
  float& minAxis = vertical ? min.y : min.x;
  float& maxAxis = vertical ? max.y : max.x;
  float& deltaAxis = vertical ? delta.y : delta.x;
  float& positionAxis = vertical ? position.y : position.x;
  const float pivotAxis = vertical ? _pivot.y : _pivot.x;
  minAxis = maxAxis = end;
  deltaAxis = size;
  // From the right edge, inset 10, size 50 and a centred pivot give -35, so the rectangle ends 10
  // inside. From the left the same numbers give 35.
  positionAxis = end == 0 ? inset + size * pivotAxis : -inset - size * (1 - pivotAxis);
  // Fields are written directly so that one refresh and one change notice cover anchors and size
  // together.
  _anchorMin = min;
  _anchorMax = max;
  _sizeDelta = delta;
  Touch();
  Refresh();
  SetAnchoredPosition(position);
  Changed();
}

void RectTransform::Changed() {
  // The version advances even when no rebuild is requested.
  ++_version;
  // Layout groups set sizes while they rebuild; that must not ask for another rebuild.
  if (isActiveAndEnabled() && !LayoutRebuilder::IsRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

// Changed requests nothing while this component is inactive, so enabling asks for the layout that
// such changes still need.
void RectTransform::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void RectTransform::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(this); }

void RectTransform::OnDestroy() { LayoutRebuilder::Forget(this); }

}  // namespace engine
