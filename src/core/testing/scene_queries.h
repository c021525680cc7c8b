// What the loaded scenes hold, for tests that walk through scene changes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

namespace isle::testing {

inline std::vector<std::string> LoadedScenes() {
  std::vector<std::string> names;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) names.push_back(engine::SceneManager::GetSceneAt(i).name());
  return names;
}

// The first T in the named scene, inactive objects included; none when the scene is not loaded.
template <class T>
T* FindInScene(std::string_view sceneName) {
  engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
  if (!scene.IsValid()) return nullptr;
  for (engine::GameObject* root : scene.GetRootGameObjects()) {
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  }
  return nullptr;
}

// The first T on an object of that name in the named scene; with `activeOnly`, only a shown one.
template <class T>
T* NamedInScene(std::string_view sceneName, std::string_view objectName, bool activeOnly = false) {
  engine::Scene scene = engine::SceneManager::GetSceneByName(sceneName);
  if (!scene.IsValid()) return nullptr;
  for (engine::GameObject* root : scene.GetRootGameObjects()) {
    for (T* found : root->GetComponentsInChildren<T>(true)) {
      if (found->gameObject()->name() == objectName && (!activeOnly || found->gameObject()->activeInHierarchy())) return found;
    }
  }
  return nullptr;
}

}  // namespace isle::testing
