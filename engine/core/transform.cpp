/*
 * Computes world positions, rotations and scales by walking from a transform up its parents, since
 * only local values are stored. Two mechanisms keep track of change: a shared counter that lets
 * cached world points be reused, and a static list of changed transforms that TakeChanged hands
 * over and empties. Changes of parent and sibling order go through the World. The counters and the
 * list are plain statics without locks, so all transforms belong on one thread.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// An axis scaled to zero cannot be undone; it gives 0 here, which keeps infinities and NaN out of
// the transforms.
float SafeDivide(float value, float by) { return by == 0 ? 0 : value / by; }

Vector3 SafeDivide(Vector3 value, Vector3 by) {
  return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

}  // namespace

Transform::Transform(GameObject* owner) : _gameObject(owner) { Touch(); }

Transform::~Transform() {
  if (_changedSlot == kNotChanged) return;
  // The list's order means nothing, so the last one fills the gap.
  std::vector<Transform*>& changed = ChangedList();
  // With [A, B, C], destroying A moves C into slot 0 and shortens the list. If this transform is
  // itself the last, it overwrites itself and is popped.
  Transform* last = changed.back();
  changed[_changedSlot] = last;
  last->_changedSlot = _changedSlot;
  changed.pop_back();
}

std::vector<Transform*>& Transform::ChangedList() {
  static std::vector<Transform*> changed;
  return changed;
}

// Call only while the slot is kNotChanged. A second entry would survive the destructor, which
// removes one, and leave a dangling pointer in the list.
void Transform::NoteChanged() {
  _changedSlot = ChangedList().size();
  ChangedList().push_back(this);
}

void Transform::TakeChanged(std::vector<Transform*>& into) {
  into.clear();
  std::vector<Transform*>& changed = ChangedList();
  // One below another changed one moved with it; leaving it out lets a reader walk each moved
  // subtree once.
  for (Transform* transform : changed) {
    // If A and its grandchild C both changed, the walk up from C stops at A and only A is handed
    // over.
    const Transform* above = transform->_parent;
    while (above != nullptr && above->_changedSlot == kNotChanged) above = above->_parent;
    if (above == nullptr) into.push_back(transform);
  }
  // The slots are reset in a second pass because the walk above reads those of the ancestors.
  for (Transform* transform : changed) transform->_changedSlot = kNotChanged;
  changed.clear();
}

Transform* Transform::root() {
  Transform* at = this;
  while (at->_parent) at = at->_parent;
  return at;
}

std::uint64_t Transform::parentingVersion() { return ParentingCounter(); }

std::uint64_t& Transform::ParentingCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

std::uint64_t& Transform::ChangeCounter() {
  static std::uint64_t counter = 0;
  return counter;
}

// The newest change number between this transform and the root: 3 here and 7 on the parent give 7.
std::uint64_t Transform::ChainChanged() const {
  // Every change takes a new number, so an answer made at the current number is still true.
  const std::uint64_t now = ChangeCounter();
  if (_chainCheckedAt != now) {
    _chainChanged = _parent ? std::max(_changed, _parent->ChainChanged()) : _changed;
    _chainCheckedAt = now;
  }
  return _chainChanged;
}

const Transform::WorldPoints& Transform::worldPoints() const {
  // Zero means never computed. Points made at 12 stay good when an unrelated transform takes
  // number 13, because this chain's newest change is still at most 12.
  if (_worldPointsMadeAt == 0 || ChainChanged() > _worldPointsMadeAt) {
    // TransformPoint's steps for the three points in one walk up the chain, so they come out the same.
    Vector3 origin{0, 0, 0}, unitX{1, 0, 0}, unitY{0, 1, 0};
    for (const Transform* at = this; at; at = at->_parent) {
      // Each step takes a point from one transform's space into its parent's: scale, then rotate,
      // then move.
      origin = at->_localRotation * Vector3::Scale(at->_localScale, origin) + at->_localPosition;
      unitX = at->_localRotation * Vector3::Scale(at->_localScale, unitX) + at->_localPosition;
      unitY = at->_localRotation * Vector3::Scale(at->_localScale, unitY) + at->_localPosition;
    }
    _worldPoints = {origin, unitX, unitY};
    _worldPointsMadeAt = ChangeCounter();
  }
  return _worldPoints;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // Counted before the World decides, so a refused move raises the version too. A new number means
  // that parenting may have changed, not that it did.
  ++ParentingCounter();
  if (!worldPositionStays) {
    detail::World::Get().SetParent(_gameObject, parent);
    return;
  }
  // The world values must be read before the move, as they are computed through the old parents.
  const Vector3 position = this->position();
  const Quaternion rotation = this->rotation();
  const Vector3 scale = lossyScale();
  Transform* before = _parent;
  detail::World::Get().SetParent(_gameObject, parent);
  if (_parent == before) return;  // refused
  SetPosition(position);
  SetRotation(rotation);
  // A world scale of 6 under a parent of 2 becomes a local 3. The division goes axis by axis and
  // leaves rotation out of account.
  SetLocalScale(_parent ? SafeDivide(scale, _parent->lossyScale()) : scale);
}

// A transform counts as a child of itself. Null gives false, because the walk ends before it would
// be compared.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* at = this; at; at = at->_parent) {
    if (at == ancestor) return true;
  }
  return false;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    Log::Error(Format("Child index {0} of '{1}' is out of range: it has {2}.", index, _gameObject->name(),
                      childCount()));
    return nullptr;
  }
  return _children[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const { return detail::World::Get().GetSiblingIndex(_gameObject); }

void Transform::SetSiblingIndex(int index) { detail::World::Get().SetSiblingIndex(_gameObject, index); }

void Transform::SetAsLastSibling() { SetSiblingIndex(0x7fffffff); }

// Follows names separated by slashes, so "A/B" finds child B of child A. At each level the first
// child of that name is taken, with no return to a later one of the same name. "A/" finds the same
// as "A", while "/A" first looks for a child with an empty name.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const Transform* next = nullptr;
    for (const auto& child : at->_children) {
      if (child->name() == name) {
        next = child->transform();
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  // An empty path never leaves this transform and counts as not found.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  Quaternion result = _localRotation;
  for (const Transform* at = _parent; at; at = at->_parent) result = at->_localRotation * result;
  return result;
}

void Transform::SetRotation(Quaternion rotation) {
  // The parent's rotation stands on the left in rotation(), so its inverse must be applied from
  // the left.
  SetLocalRotation(_parent ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
}

// Multiplies the scales per axis and ignores rotations, so under rotated, unevenly scaled parents
// it is only an approximation.
Vector3 Transform::lossyScale() const {
  Vector3 result = _localScale;
  for (const Transform* at = _parent; at; at = at->_parent) result = Vector3::Scale(at->_localScale, result);
  return result;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
  Vector3 point = localPoint;
  for (const Transform* at = this; at; at = at->_parent) {
    point = at->_localRotation * Vector3::Scale(at->_localScale, point) + at->_localPosition;
  }
  return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
  // Recursion reaches the root first, then undoes each level on the way back in the reverse order
  // of TransformPoint. Without rotation, a position of 10 and a scale of 2 turn 16 into (16 - 10)
  // / 2 = 3.
  Vector3 inParent = _parent ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
  return SafeDivide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

}  // namespace engine
