// Scenes are built by functions registered by name. Loading is asynchronous: an operation reaches 0.9
// once loaded and activates (builds, then Awake/OnEnable) when its activation is allowed, in a later
// frame. Operations are carried out one after another, in the order they were asked for.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/core/async_operation.h"
#include "engine/core/scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

class SceneManager {
 public:
  // Single replaces every loaded scene except the one that survives loads; Additive adds to them.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // An unknown name is logged and gives an operation that fails in the next frame.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  // Unloading a scene that is not loaded, or the last loaded scene, fails (logged).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Scene& scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

  static Scene GetActiveScene();
  // False (logged) for a scene that is not loaded.
  static bool SetActiveScene(const Scene& scene);
  // The first loaded scene of that name; an invalid scene when there is none.
  static Scene GetSceneByName(std::string_view name);
  // Loaded scenes in load order, without the one that survives loads.
  static int sceneCount();
  static Scene GetSceneAt(int index);  // invalid (logged) when out of range

  static Event<Scene, LoadSceneMode>& sceneLoaded();
  static Event<Scene>& sceneUnloaded();
  static Event<Scene, Scene>& activeSceneChanged();  // (previous, next)
};

}  // namespace engine
