// A scene component of which one instance per type is the shared one. The first to wake registers
// itself; a second is reported and its object destroyed. Subclasses that override Awake or OnDestroy
// call these first.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "src/foundations/utilities/extensions.h"

namespace isle {

namespace shared_instance_detail {

template <class T>
bool Register(T*& instance, T* candidate) {
  if (instance == nullptr) {
    instance = candidate;
    return true;
  }
  if (instance == candidate) return true;
  engine::Log::Error("Another instance of '" + Extensions::GetFriendlyName<T>() +
                     "' already exists! This object will be destroyed");
  engine::Destroy(candidate->gameObject());
  return false;
}

// A component of type T in the loaded scenes, active objects only.
template <class T>
T* FindInLoadedScenes() {
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
      if (T* found = root->GetComponentInChildren<T>()) return found;
    }
  }
  return nullptr;
}

// What both kinds share: the first of its type to wake is the instance until it is destroyed.
template <class T>
class RegisteredComponent : public engine::Component {
 protected:
  void Awake() override { Register<T>(s_instance, static_cast<T*>(this)); }
  void OnDestroy() override {
    if (s_instance == static_cast<T*>(this)) s_instance = nullptr;
  }

  static inline T* s_instance = nullptr;
};

}  // namespace shared_instance_detail

template <class T>
class SingletonComponent : public shared_instance_detail::RegisteredComponent<T> {
  using Base = shared_instance_detail::RegisteredComponent<T>;

 public:
  // The registered instance. Without one it reports why (none in the scene, or asked before the one
  // there woke) and gives null.
  static T* Instance() {
    if (Base::s_instance != nullptr) return Base::s_instance;
    if (engine::Loop::Current() == nullptr || shared_instance_detail::FindInLoadedScenes<T>() == nullptr) {
      engine::Log::Warning("Make sure there is one instance of '" + Extensions::GetFriendlyName<T>() +
                           "' in the current scene.");
    } else {
      engine::Log::Error("Do not ask for '" + Extensions::GetFriendlyName<T>() +
                         "' while scene objects are being created or enabled: it is not registered yet.");
    }
    return nullptr;
  }
  static bool IsAvailable() { return Base::s_instance != nullptr; }
};

}  // namespace isle
