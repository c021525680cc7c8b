// A scene object: a name, a transform, an active flag and components. A scene owns its root objects,
// a transform its children, an object its components. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {
class World;
struct SceneData;
// The object whose component is being constructed, so that a component's constructor may use it.
GameObject*& ConstructingOwner();
}  // namespace detail

class GameObject {
 public:
  // A root of the active scene, or a child of parent (in the parent's scene).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return _name; }
  // What an ObjectRef to this object holds.
  const std::shared_ptr<detail::LifeToken>& lifeToken() const;
  void SetName(std::string name) { _name = std::move(name); }

  Transform* transform() { return &_transform; }
  const Transform* transform() const { return &_transform; }
  Scene scene() const;

  // The scene layer, 0 to 31, that physics queries and raycasters filter by; 0 when made. Anything
  // else is refused and logged.
  int layer() const { return _layer; }
  void SetLayer(int layer);

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);

  // Constructs T with args. On an active object Awake and OnEnable follow at once (in a scene being
  // built, once the builder has returned).
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    GameObject* previous = std::exchange(detail::ConstructingOwner(), this);
    struct Restore {
      GameObject* previous;
      ~Restore() { detail::ConstructingOwner() = previous; }
    } restore{previous};
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Every component of this object that is a T, in the order they were added.
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }

  // Changes whenever a component is added or removed, so callers can keep what they looked up.
  std::uint32_t componentsVersion() const { return _componentsVersion; }

  // This object first, then its descendants depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : _transform._children) {
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

 private:
  friend class Transform;
  friend class Scene;
  friend class detail::World;

  GameObject(std::string name, detail::SceneData* scene);
  void Attach(std::unique_ptr<Component> component);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : _transform._children) child->CollectInChildren(found, includeInactive);
  }

  std::string _name;
  mutable std::shared_ptr<detail::LifeToken> _lifeToken;  // made when first referenced
  Transform _transform;
  std::vector<std::unique_ptr<Component>> _components;
  detail::SceneData* _scene;
  int _layer = 0;
  std::uint32_t _componentsVersion = 0;
  bool _activeSelf = true;
  bool _destroyPending = false;
  bool _destroying = false;
};

// Both take effect at the end of the frame: OnDisable, then OnDestroy, for the object's whole tree.
// Null and repeated calls are ignored.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Moves a root object into the scene that is never unloaded.
void DontDestroyOnLoad(GameObject* object);

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return _gameObject->GetComponents<T>();
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
