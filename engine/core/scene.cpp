/*
 * Turns a scene handle into live data on each query, so a Scene is only a number and owns nothing.
 * With no world, an unknown handle or a scene that is unloading, the queries answer invalid, not
 * loaded and no roots.
 */
#include "engine/core/scene.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {

// The unloading check hides a scene whose record the world still finds while it is being taken
// down.
detail::SceneData* Find(int handle) {
  detail::World* world = detail::World::Current();
  detail::SceneData* scene = world ? world->FindScene(handle) : nullptr;
  return scene && !scene->unloading ? scene : nullptr;
}

}  // namespace

bool Scene::IsValid() const { return Find(_handle) != nullptr; }

bool Scene::isLoaded() const {
  detail::SceneData* scene = Find(_handle);
  return scene && scene->loaded;
}

// Bypasses Find, so an unloading scene can still be named. The static string gives the returned
// reference something to point at when no world exists.
const std::string& Scene::name() const {
  static const std::string none;
  detail::World* world = detail::World::Current();
  return world ? world->SceneName(_handle) : none;
}

int Scene::rootCount() const {
  detail::SceneData* scene = Find(_handle);
  return scene ? static_cast<int>(scene->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  if (detail::SceneData* scene = Find(_handle)) {
    for (const auto& root : scene->roots) roots.push_back(root.get());
  }
  return roots;
}

GameObject* Scene::CreateGameObject(std::string name) const {
  detail::World* world = detail::World::Current();
  if (!world) throw std::invalid_argument("Cannot create an object: no engine::Loop exists.");
  return world->CreateRoot(_handle, std::move(name));
}

}  // namespace engine
