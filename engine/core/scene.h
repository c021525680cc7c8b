// A handle to a loaded scene. It stays safe to hold after the scene was unloaded: it then reports
// itself invalid and keeps its name.
#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;
namespace detail {
class World;
}

class Scene {
 public:
  Scene() = default;

  int handle() const { return _handle; }
  bool IsValid() const;
  bool isLoaded() const;
  const std::string& name() const;

  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;
  // A new root object of this scene. Throws std::invalid_argument when the scene is not valid.
  GameObject* CreateGameObject(std::string name) const;

  friend bool operator==(const Scene&, const Scene&) = default;

 private:
  friend class detail::World;
  friend class GameObject;
  explicit Scene(int handle) : _handle(handle) {}
  int _handle = 0;
};

}  // namespace engine
