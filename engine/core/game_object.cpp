/*
 * Holds the parts of a scene object that do not depend on a component type. Creation, activation,
 * attaching and destruction are passed to the world, while the layer check and the walk up the
 * parents are done here. Destroy does nothing when World::Current returns null; the other calls
 * that need a world use World::Get.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {
// Returned by reference so that AddComponent can set the owner and later put the previous one
// back, which keeps the slot right when a component's constructor adds another component.
GameObject*& ConstructingOwner() {
  static GameObject* owner = nullptr;
  return owner;
}
}  // namespace detail

GameObject::GameObject(std::string name, detail::SceneData* scene)
    : _name(std::move(name)), _transform(this), _scene(scene) {}

GameObject::~GameObject() {
  if (_lifeToken) _lifeToken->alive = false;
}

const std::shared_ptr<detail::LifeToken>& GameObject::lifeToken() const {
  if (!_lifeToken) _lifeToken = std::make_shared<detail::LifeToken>();
  return _lifeToken;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return detail::World::Get().CreateObject(std::move(name), parent);
}

Scene GameObject::scene() const { return _scene ? Scene(_scene->handle) : Scene(); }

bool GameObject::activeInHierarchy() const {
  // An object's own flag is not enough: under an inactive parent it counts as inactive too. The
  // walk ends at the first inactive object or past the root.
  for (const GameObject* at = this; at;) {
    if (!at->_activeSelf) return false;
    const Transform* parent = at->_transform.parent();
    at = parent ? parent->gameObject() : nullptr;
  }
  return true;
}

void GameObject::SetLayer(int layer) {
  // A refused value leaves the current layer unchanged.
  if (layer < 0 || layer > 31) {
    Log::ErrorFormat("{0}: a layer is 0 to 31, not {1}", _name, layer);
    return;
  }
  _layer = layer;
}

void GameObject::SetActive(bool active) { detail::World::Get().SetActive(this, active); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  detail::World::Get().Attach(this, std::move(component));
}

void Destroy(GameObject* object) {
  if (detail::World* world = detail::World::Current()) world->Destroy(object);
}

void Destroy(Component* component) {
  if (detail::World* world = detail::World::Current()) world->Destroy(component);
}

void DontDestroyOnLoad(GameObject* object) { detail::World::Get().DontDestroyOnLoad(object); }

}  // namespace engine
