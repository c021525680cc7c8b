// A piece of behaviour on a scene object. The loop calls, in this order over a component's life:
// Awake (once, when its object is first active), OnEnable, Start (once, before its first Update),
// Update and LateUpdate every frame, OnDisable, and OnDestroy (once). An exception thrown from any of
// them is logged and the frame goes on. Components are made by GameObject::AddComponent and owned by
// their object; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object_ref.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
namespace detail {
class World;
class Scheduler;
}

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return _gameObject; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return _live; }
  // What an ObjectRef to this component holds.
  const std::shared_ptr<detail::LifeToken>& lifeToken() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Runs the routine's first step at once. Refused (logged, an invalid handle) while the object is not
  // active. Routines stop when the object is deactivated or the component destroyed, not when the
  // component is merely disabled.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(const Coroutine& coroutine);
  void StopCoroutine(const Routine& routine);
  void StopAllCoroutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  // Overridden by components with work every frame. Component's own mark the component as having
  // none, so it leaves the frame's update list and costs nothing more; they are private so that no
  // override calls them.
  virtual void Update() { _noUpdate = true; }
  virtual void LateUpdate() { _noLateUpdate = true; }

  friend class GameObject;
  friend class detail::World;
  friend class detail::Scheduler;

  static constexpr std::uint32_t kNone = 0xffffffffu;

  GameObject* _gameObject;
  mutable std::shared_ptr<detail::LifeToken> _lifeToken;  // made when first referenced
  bool _enabled = true;
  bool _awoken = false;
  bool _awaking = false;
  bool _live = false;  // OnEnable delivered, OnDisable not yet
  bool _started = false;
  bool _destroyPending = false;
  bool _destroying = false;
  bool _destroyed = false;  // OnDestroy delivered
  bool _noUpdate = false;
  bool _noLateUpdate = false;
  std::uint32_t _liveIndex = kNone;
  std::uint32_t _startIndex = kNone;
  std::uint32_t _updateIndex = kNone;
  std::uint32_t _lateUpdateIndex = kNone;
  std::uint32_t _firstRoutine = kNone;
};

}  // namespace engine
