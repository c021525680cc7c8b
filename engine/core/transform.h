// Where a scene object is and whose child it is. A transform owns its children; the order of the
// children is their sibling order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/vector.h"

namespace engine {

class GameObject;
class RendererComponent;
class RendererIndex;
namespace detail {
class World;
}

class Transform {
 public:
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return _gameObject; }

  Transform* parent() const { return _parent; }
  Transform* root();
  // Null makes the object a root of its scene. A parent in another scene moves the object there. With
  // worldPositionStays the world position, rotation and scale are kept. Making an object its own
  // ancestor is refused and logged.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  bool IsChildOf(const Transform* ancestor) const;
  // Changes whenever any transform is given another parent, so caches of parents can tell.
  static std::uint64_t parentingVersion();
  // Puts into `into` (replacing what it held) the live transforms whose local values or parent
  // changed since the last call and that have no such transform above them: everything that moved
  // lies at or below one of them, each below only one. Lets a cache of what stands still learn what
  // moved without visiting what did not.
  static void TakeChanged(std::vector<Transform*>& into);

  int childCount() const { return static_cast<int>(_children.size()); }
  // Null (and logged) when the index is out of range.
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name, or a path of names separated by '/'; null when there is none.
  Transform* Find(std::string_view path) const;

  Vector3 localPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Touch();
  }
  Quaternion localRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation;
    Touch();
  }
  Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Touch();
  }

  // Where the local origin and the local unit points along x and y lie in the world, exactly as
  // TransformPoint gives them; kept until this transform or one above it changes, since most of a
  // scene stands still from frame to frame.
  struct WorldPoints {
    Vector3 origin;
    Vector3 unitX;
    Vector3 unitY;
  };
  const WorldPoints& worldPoints() const;

  Vector3 position() const { return worldPoints().origin; }
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  // The world scale, ignoring any skew that rotated parents with uneven scales produce.
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 localPoint) const;
  Vector3 InverseTransformPoint(Vector3 worldPoint) const;

 private:
  friend class GameObject;
  friend class detail::World;
  friend class RendererIndex;
  explicit Transform(GameObject* owner);  // out of line: the children need GameObject complete
  static std::uint64_t& ParentingCounter();
  // Every change to a transform's local values or parent takes the next number, so a cache made at
  // number n is stale once a transform on its chain carries a larger one.
  static std::uint64_t& ChangeCounter();
  void Touch() {
    _changed = ++ChangeCounter();
    if (_changedSlot == kNotChanged) NoteChanged();
  }
  void NoteChanged();
  static std::vector<Transform*>& ChangedList();
  static constexpr std::size_t kNotChanged = static_cast<std::size_t>(-1);
  // The largest change number on the chain up to the root. Kept while no transform anywhere changes,
  // so that siblings share their parents' answer instead of each walking the whole chain.
  std::uint64_t ChainChanged() const;

  GameObject* _gameObject;
  Transform* _parent = nullptr;
  std::vector<std::unique_ptr<GameObject>> _children;
  Vector3 _localPosition;
  Quaternion _localRotation;
  Vector3 _localScale = Vector3::one();
  std::uint64_t _changed = 0;
  mutable std::uint64_t _worldPointsMadeAt = 0;
  mutable std::uint64_t _chainChanged = 0;
  mutable std::uint64_t _chainCheckedAt = 0;
  mutable WorldPoints _worldPoints;
  // Where this transform stands in ChangedList, while it does.
  std::size_t _changedSlot = kNotChanged;
  // The first of the enabled renderers on this object, so that the renderer index learns what a
  // move carries without a lookup; the object's components go before its transform.
  RendererComponent* _renderers = nullptr;
};

}  // namespace engine
