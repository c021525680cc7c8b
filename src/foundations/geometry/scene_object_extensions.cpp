/*
 * Switches, names and flips scene objects. Null list entries are skipped and a null object gets an
 * empty name, but SetFlipped needs a real transform.
 */
#include "src/foundations/geometry/scene_object_extensions.h"

#include <cmath>

#include "engine/core/transform.h"

namespace isle {

void SceneObjectExtensions::SetAllActive(const std::vector<engine::GameObject*>& objects, bool active) {
  for (engine::GameObject* object : objects) {
    if (object != nullptr) object->SetActive(active);
  }
}

std::string SceneObjectExtensions::GetHierarchyName(const engine::GameObject* object) {
  if (object == nullptr) return {};
  std::string name = object->name();
  for (const engine::Transform* parent = object->transform()->parent(); parent != nullptr; parent = parent->parent()) {
    // Prepending while climbing puts the root first: "Button", "Panel -> Button", then "Canvas ->
    // Panel -> Button".
    name = parent->gameObject()->name() + " -> " + name;
  }
  return name;
}

std::string SceneObjectExtensions::GetHierarchyName(const engine::Component* component) {
  return component == nullptr ? std::string() : GetHierarchyName(component->gameObject());
}

void SceneObjectExtensions::SetFlipped(engine::Transform* transform, bool flipped) {
  engine::Vector3 scale = transform->localScale();
  // Dropping the old sign first makes repeated calls give the same result: -2 flipped again stays
  // -2.
  scale.x = flipped ? -std::abs(scale.x) : std::abs(scale.x);
  transform->SetLocalScale(scale);
}

}  // namespace isle
