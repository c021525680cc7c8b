// Internal: everything a Loop owns (scenes, objects, the components to call each frame, routines,
// pending destroys and scene operations) and the rules that deliver the lifecycle calls.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/deferred_destruction.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::detail {

struct SceneData {
  int handle = 0;
  std::string name;
  std::vector<std::unique_ptr<GameObject>> roots;
  bool building = false;   // its builder runs; nothing in it is awake yet
  bool loaded = false;
  bool unloading = false;
  bool persistent = false;  // the scene that survives loads
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Unloads every scene, the surviving one last. The world stays usable while callbacks run.
  void Shutdown();
  // Unloads every scene but the one that survives loads.
  void UnloadScenes();

  static World* Current();
  // Throws std::logic_error when no Loop exists.
  static World& Get();

  // Objects.
  GameObject* CreateObject(std::string name, Transform* parent);
  GameObject* CreateRoot(int sceneHandle, std::string name);
  void Attach(GameObject* object, std::unique_ptr<Component> component);
  void SetActive(GameObject* object, bool active);
  void SetEnabled(Component* component, bool enabled);
  void SetParent(GameObject* object, Transform* parent);
  void SetSiblingIndex(GameObject* object, int index);
  int GetSiblingIndex(const GameObject* object) const;
  void Destroy(GameObject* object);
  void Destroy(Component* component);
  void DontDestroyOnLoad(GameObject* object);
  // A plain object, freed after the pending destroys of this frame.
  void DestroyAtEndOfFrame(DeferredObject object);
  // Active in the hierarchy, not being destroyed, in a scene that is built and not being unloaded.
  bool IsLive(const GameObject* object) const;
  Scheduler& scheduler() { return _scheduler; }

  // Frame passes, in the loop's order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  // The pending destroys of scene objects, then the plain objects handed over.
  void ProcessDestroys();
  void ProcessSceneOperations();
  void Compact();
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();

  // Scenes.
  SceneData* FindScene(int handle) const;  // built, being built, or the persistent scene
  const std::string& SceneName(int handle) const;
  std::shared_ptr<AsyncOperation> RequestLoad(std::string_view name, LoadSceneMode mode, bool immediate);
  std::shared_ptr<AsyncOperation> RequestUnload(const Scene& scene);
  std::shared_ptr<AsyncOperation> RequestUnload(std::string_view name);
  std::shared_ptr<AsyncOperation> RequestUnusedAssetsUnload();
  Scene ActiveScene() const { return Scene(_activeHandle); }
  bool SetActiveScene(const Scene& scene);
  Scene SceneByName(std::string_view name) const;
  int LoadedSceneCount() const;
  Scene SceneAt(int index) const;

  Event<Scene, LoadSceneMode> sceneLoaded;
  Event<Scene> sceneUnloaded;
  Event<Scene, Scene> activeSceneChanged;

 private:
  struct SceneOperation {
    enum class Kind { Load, Unload, UnusedAssets } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int handle = 0;
    bool immediate = false;
    bool loaded = false;
    std::shared_ptr<AsyncOperation> operation;
  };

  void SyncComponent(Component* component);
  void SyncTree(GameObject* object);
  void AddLive(Component* component);
  void RemoveLive(Component* component);
  template <class... Args>
  void Call(Component* component, void (Component::*callback)(Args...), const char* name, Args... args);
  template <class... Args>
  void Broadcast(void (Component::*callback)(Args...), const char* name, Args... args);
  template <class... Args>
  void FireSceneEvent(const Event<Args...>& event, const char* name, Args... args);

  void DestroyNow(GameObject* object);
  void DestroyNow(Component* component);
  void FreeDeferredObjects();
  std::unique_ptr<GameObject> Detach(GameObject* object);
  void MoveToScene(GameObject* object, SceneData* scene);
  void ForgetPending(GameObject* object);
  static void CollectTree(GameObject* object, std::vector<GameObject*>& tree);
  void RemoveScene(int handle);

  SceneData* NewScene(std::string name);
  SceneData* FindLoaded(int handle) const;
  std::shared_ptr<AsyncOperation> Fail(std::string message);
  bool Advance(SceneOperation& operation);
  void Activate(SceneOperation& operation);
  void UnloadNow(SceneData* scene);
  void Unload(int handle, bool fireEvents);

  std::vector<std::unique_ptr<SceneData>> _scenes;  // load order
  std::unique_ptr<SceneData> _persistent;
  std::unordered_map<int, std::string> _sceneNames;  // every scene ever made, so handles keep names
  int _activeHandle = 0;
  int _lastHandle = 0;

  std::vector<Component*> _live;  // enable order; null where one was disabled
  std::size_t _liveHoles = 0;
  // The live components still to start, and those with an Update or LateUpdate, in enable order;
  // null where one was disabled or found to have none.
  std::vector<Component*> _starting;
  std::vector<Component*> _updates;
  std::vector<Component*> _lateUpdates;
  std::size_t _updateHoles = 0;
  std::size_t _lateUpdateHoles = 0;
  int _passes = 0;

  struct PendingDestroy {
    GameObject* object;
    Component* component;
  };
  std::vector<PendingDestroy> _destroys;  // in the order asked
  std::unordered_set<const void*> _pendingObjects;
  std::unordered_set<const void*> _pendingComponents;
  std::vector<DeferredObject> _deferredObjects;  // in the order handed over

  std::deque<SceneOperation> _operations;
  std::vector<std::pair<std::shared_ptr<AsyncOperation>, std::string>> _failed;

  Scheduler _scheduler;
};

}  // namespace engine::detail
