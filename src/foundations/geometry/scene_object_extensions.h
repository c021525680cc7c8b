// Destroying, activating, naming and flipping scene objects.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace isle {

struct SceneObjectExtensions {
  static void Destroy(engine::GameObject* object) { engine::Destroy(object); }
  static void Destroy(engine::Component* component) { engine::Destroy(component); }

  // Destroys the object of every component in the list, then empties it.
  template <class T>
  static void DestroyAll(std::vector<T*>& components) {
    for (T* component : components) {
      if (component != nullptr) engine::Destroy(component->gameObject());
    }
    components.clear();
  }

  static void SetAllActive(const std::vector<engine::GameObject*>& objects, bool active);

  // "Canvas -> Panel -> Button": the ancestors' names, outermost first, then the object's own.
  static std::string GetHierarchyName(const engine::GameObject* object);
  static std::string GetHierarchyName(const engine::Component* component);

  // A negative x scale when flipped, a positive one otherwise; y and z stay.
  static void SetFlipped(engine::Transform* transform, bool flipped);
};

}  // namespace isle
