// The scenes the game can load: builder functions by name (there is no editor).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/scene.h"

namespace engine {

class SceneRegistry {
 public:
  // Creates the scene's root objects (Scene::CreateGameObject) and sets their fields.
  using Builder = std::function<void(Scene&)>;

  // A second registration of a name replaces the first. Throws std::invalid_argument for an empty
  // name or builder.
  static void Register(std::string name, Builder builder);
  static bool Contains(std::string_view name);
  // An empty function when the name is not registered.
  static Builder Find(std::string_view name);
};

}  // namespace engine
