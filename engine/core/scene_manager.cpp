/*
 * Forwards each static call to the object World::Get() returns and keeps no state here. The event
 * getters hand out references to that world's own members, so a handler added through them is held
 * by the world.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/world.h"

namespace engine {

using detail::World;

// Differs from LoadSceneAsync only in the last argument and in dropping the operation, so a caller
// cannot hold activation back. In the tests a load asked for this way is in place after one Step,
// an async one after two.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { World::Get().RequestLoad(name, mode, true); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  return World::Get().RequestLoad(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Scene& scene) {
  return World::Get().RequestUnload(scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return World::Get().RequestUnload(name);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssets() { return World::Get().RequestUnusedAssetsUnload(); }

Scene SceneManager::GetActiveScene() { return World::Get().ActiveScene(); }
bool SceneManager::SetActiveScene(const Scene& scene) { return World::Get().SetActiveScene(scene); }
Scene SceneManager::GetSceneByName(std::string_view name) { return World::Get().SceneByName(name); }
int SceneManager::sceneCount() { return World::Get().LoadedSceneCount(); }
Scene SceneManager::GetSceneAt(int index) { return World::Get().SceneAt(index); }

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() { return World::Get().sceneLoaded; }
Event<Scene>& SceneManager::sceneUnloaded() { return World::Get().sceneUnloaded; }
Event<Scene, Scene>& SceneManager::activeSceneChanged() { return World::Get().activeSceneChanged; }

}  // namespace engine
