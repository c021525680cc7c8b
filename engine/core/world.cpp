/*
 * Owns the scenes and objects of a run and delivers the component callbacks. Changes to activity,
 * enabling, parents or scenes end in SyncComponent or SyncTree, which compare what a component was
 * last told with where it stands now and call Awake, OnEnable or OnDisable to close the gap. The
 * frame passes walk lists of live components by index; removal leaves a null in place, and Compact
 * closes the holes when no pass is running. Destroy and scene requests are only queued, and
 * ProcessDestroys and ProcessSceneOperations carry them out later.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/log.h"
#include "engine/core/scene_registry.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
// Starts above zero, so a cache made at zero never counts as current.
std::uint64_t g_hierarchyVersion = 1;
}  // namespace

// A cache stores this number when it is built and is current while the number stays the same.
std::uint64_t HierarchyVersion() { return g_hierarchyVersion; }

}  // namespace engine

namespace engine::detail {

// One call too many only makes caches rebuild, but a change to the tree, the components or their
// activity without it leaves them stale.
void HierarchyChanged() { ++g_hierarchyVersion; }

namespace {

World* g_world = nullptr;
// Marks a component that stands in no list, or has no routine; as an index it lies beyond any list
// that could fit in practice.
constexpr std::uint32_t kNone = 0xffffffffu;
constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";
constexpr const char* kFirstSceneName = "Untitled";

}  // namespace

World::World() {
  g_world = this;
  // The persistent scene is kept apart from _scenes, so the loops over _scenes neither count it,
  // list it nor unload it.
  _persistent = std::make_unique<SceneData>();
  _persistent->handle = ++_lastHandle;
  _persistent->name = kPersistentSceneName;
  _persistent->loaded = true;
  _persistent->persistent = true;
  _sceneNames[_persistent->handle] = _persistent->name;
  SceneData* first = NewScene(kFirstSceneName);
  first->loaded = true;
  _activeHandle = first->handle;
}

World::~World() {
  Shutdown();
  // Cleared only after Shutdown, because the OnDestroy callbacks run there may still call Get.
  g_world = nullptr;
}

void World::Shutdown() {
  UnloadScenes();
  // Comes after the other scenes, so persistent objects are still there while scene objects get
  // their last callbacks.
  UnloadNow(_persistent.get());
  // Requests still waiting are dropped here without Complete being called on them.
  _operations.clear();
  _failed.clear();
  // What the run's state and the persistent scene released may have handed over more objects.
  FreeDeferredObjects();
}

void World::UnloadScenes() {
  while (!_scenes.empty()) {
    // The objects point at their SceneData, so they have to be gone before pop_back frees it. No
    // scene events are fired on this path.
    UnloadNow(_scenes.back().get());
    _scenes.pop_back();
  }
  // Now, not at Shutdown's end: what the scenes handed over may still use the run's state, which the
  // loop releases between the two.
  FreeDeferredObjects();
}

World* World::Current() { return g_world; }

World& World::Get() {
  if (!g_world) throw std::logic_error("No engine::Loop exists: create one before using scenes and objects.");
  return *g_world;
}

// ---- Objects ----

GameObject* World::CreateObject(std::string name, Transform* parent) {
  if (!parent) return CreateRoot(_activeHandle, std::move(name));
  // A child takes over its parent's scene; a whole tree shares one scene pointer, which IsLive
  // relies on and MoveToScene keeps up.
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), parent->_gameObject->_scene));
  GameObject* object = owned.get();
  object->_transform._parent = parent;
  parent->_children.push_back(std::move(owned));
  return object;
}

GameObject* World::CreateRoot(int sceneHandle, std::string name) {
  SceneData* scene = FindScene(sceneHandle);
  // A scene still being built is accepted, so its builder can fill it; one being unloaded is not,
  // or its roots might never run out.
  if (!scene || scene->unloading) {
    throw std::invalid_argument(Format("Cannot create '{0}': scene {1} is not loaded.", name, sceneHandle));
  }
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), scene));
  GameObject* object = owned.get();
  scene->roots.push_back(std::move(owned));
  return object;
}

// The component joins its object before it is synced, so Awake already finds it there. If the
// object is not live, for example in a scene under construction, Awake waits for a later sync.
void World::Attach(GameObject* object, std::unique_ptr<Component> component) {
  Component* raw = component.get();
  object->_components.push_back(std::move(component));
  ++object->_componentsVersion;
  HierarchyChanged();
  SyncComponent(raw);
}

void World::SetActive(GameObject* object, bool active) {
  if (object->_activeSelf == active) return;
  object->_activeSelf = active;
  HierarchyChanged();
  // Activating an object below an inactive parent delivers nothing yet, since IsLive still stops
  // at that parent.
  SyncTree(object);
}

void World::SetEnabled(Component* component, bool enabled) {
  if (component->_enabled == enabled) return;
  component->_enabled = enabled;
  HierarchyChanged();
  // Being disabled holds back OnEnable but not Awake: a disabled component on a live object still
  // wakes.
  SyncComponent(component);
}

// An object is live when it and all its ancestors are active, none of them is being destroyed, and
// its scene is neither being built nor unloaded. One inactive grandparent is enough to make it
// false.
bool World::IsLive(const GameObject* object) const {
  for (const GameObject* at = object; at;) {
    if (!at->_activeSelf || at->_destroying) return false;
    const Transform* parent = at->_transform._parent;
    at = parent ? parent->_gameObject : nullptr;
  }
  const SceneData* scene = object->_scene;
  return scene && !scene->building && !scene->unloading;
}

// Brings a component's delivered state in line with where it stands now. Every callback may change
// that again, so each step looks afresh; a nested call has already done what it found to do.
void World::SyncComponent(Component* component) {
  // Awake may move or re-activate its own object; the call running it finishes the job afterwards, so
  // that OnEnable never comes before Awake has returned.
  if (component->_awaking) return;
  GameObject* object = component->_gameObject;
  auto objectLive = [&] { return IsLive(object) && !component->_destroying && !component->_destroyed; };
  bool live = objectLive();
  if (live && !component->_awoken) {
    // Set before the call, so Awake comes once even if it throws or leads back here.
    component->_awoken = true;
    component->_awaking = true;
    Call(component, &Component::Awake, "Awake");
    component->_awaking = false;
    // Awake may have deactivated or moved the object, so the answer from before it no longer
    // counts.
    live = objectLive();
  }
  // Routines end when the object stops being live or the component is destroyed; merely disabling
  // the component leaves them running.
  if (!live && component->_firstRoutine != kNone) _scheduler.StopAll(component);
  bool enable = live && component->_enabled;
  if (enable && !component->_live) {
    // The flag and the lists are settled before the callback. An OnEnable that disables its own
    // component then finds _live true, and the nested call delivers OnDisable and takes it off the
    // lists.
    component->_live = true;
    AddLive(component);
    Call(component, &Component::OnEnable, "OnEnable");
  } else if (!enable && component->_live) {
    component->_live = false;
    RemoveLive(component);
    Call(component, &Component::OnDisable, "OnDisable");
  }
}

void World::SyncTree(GameObject* object) {
  // Goes by index and reads the size afresh, because a callback may attach a component and move
  // the vector's storage.
  for (std::size_t i = 0; i < object->_components.size(); ++i) SyncComponent(object->_components[i].get());
  if (object->_transform._children.empty()) return;
  // Callbacks may reorder the children; objects are never freed during callbacks, so a snapshot holds.
  std::vector<GameObject*> children;
  children.reserve(object->_transform._children.size());
  for (const auto& child : object->_transform._children) children.push_back(child.get());
  for (GameObject* child : children) SyncTree(child);
}

namespace {

// The component remembers its place, so Take can remove it without searching.
void Append(std::vector<Component*>& list, Component* component, std::uint32_t& index) {
  index = static_cast<std::uint32_t>(list.size());
  list.push_back(component);
}

// True when the component was in the list.
bool Take(std::vector<Component*>& list, std::uint32_t& index) {
  if (index == kNone) return false;
  // Leaves a hole instead of erasing: a pass may be walking this list by index, and shifting the
  // rest would make it skip a component.
  list[index] = nullptr;
  index = kNone;
  return true;
}

// Closes the holes, keeping the order, and writes each new place back through the member pointer.
// From [A, null, B], A stays at 0, B moves to 1 and the list shrinks to two.
void Squeeze(std::vector<Component*>& list, std::size_t& holes, std::uint32_t Component::*index) {
  if (holes == 0) return;
  std::size_t out = 0;
  for (Component* component : list) {
    if (!component) continue;
    component->*index = static_cast<std::uint32_t>(out);
    list[out++] = component;
  }
  list.resize(out);
  holes = 0;
}

}  // namespace

void World::AddLive(Component* component) {
  Append(_live, component, component->_liveIndex);
  // A component that has started before is left out, so enabling it again does not bring a second
  // Start.
  if (!component->_started) Append(_starting, component, component->_startIndex);
  if (!component->_noUpdate) Append(_updates, component, component->_updateIndex);
  if (!component->_noLateUpdate) Append(_lateUpdates, component, component->_lateUpdateIndex);
}

void World::RemoveLive(Component* component) {
  Take(_live, component->_liveIndex);
  // Counted without a test, since a component being removed is in _live. _starting needs no count
  // because RunStarts empties it whole.
  ++_liveHoles;
  Take(_starting, component->_startIndex);
  if (Take(_updates, component->_updateIndex)) ++_updateHoles;
  if (Take(_lateUpdates, component->_lateUpdateIndex)) ++_lateUpdateHoles;
}

// Catches whatever a callback throws and logs it, so one failing component neither ends the pass
// for the others nor skips the bookkeeping after the call, such as resetting _awaking.
template <class... Args>
void World::Call(Component* component, void (Component::*callback)(Args...), const char* name, Args... args) {
  try {
    (component->*callback)(args...);
  } catch (const std::exception& e) {
    Log::Error(Format("Exception in {0} of '{1}': {2}", name, component->name(), e.what()));
  } catch (...) {
    Log::Error(Format("Exception in {0} of '{1}': unknown exception", name, component->name()));
  }
}

// Lists a parent before its children, which makes callbacks in DestroyNow run from the top down.
void World::CollectTree(GameObject* object, std::vector<GameObject*>& tree) {
  tree.push_back(object);
  for (const auto& child : object->_transform._children) CollectTree(child.get(), tree);
}

// Hands ownership to the caller, who has to put the object into another list or let it be freed.
// The object's _scene stays as it was, which SetParent uses to find the roots of a parentless
// object. Returns null when the owning list does not hold it.
std::unique_ptr<GameObject> World::Detach(GameObject* object) {
  Transform* parent = object->_transform._parent;
  auto& list = parent ? parent->_children : object->_scene->roots;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == object; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  object->_transform._parent = nullptr;
  object->_transform.Touch();
  HierarchyChanged();
  return owned;
}

// Only rewrites the scene pointers of the tree; the caller syncs afterwards, once the whole tree
// agrees.
void World::MoveToScene(GameObject* object, SceneData* scene) {
  object->_scene = scene;
  for (const auto& child : object->_transform._children) MoveToScene(child.get(), scene);
}

void World::SetParent(GameObject* object, Transform* parent) {
  if (parent == object->_transform._parent) return;
  // Checked before Detach, because from then on a local pointer owns the object and an early
  // return would free it.
  if (parent && parent->IsChildOf(&object->_transform)) {
    Log::Error(Format("Cannot make '{0}' a child of '{1}': it would become its own ancestor.", object->name(),
                      parent->_gameObject->name()));
    return;
  }
  std::unique_ptr<GameObject> owned = Detach(object);
  if (parent) {
    object->_transform._parent = parent;
    // Detach took a change number while there was no parent; this one marks the new parent, so
    // nothing worked out in between passes as current.
    object->_transform.Touch();
    HierarchyChanged();
    parent->_children.push_back(std::move(owned));
    MoveToScene(object, parent->_gameObject->_scene);
  } else {
    object->_scene->roots.push_back(std::move(owned));
  }
  // Callbacks come only where the move changed what is live: going under an inactive parent
  // disables, while moving between live parents calls nothing.
  SyncTree(object);
}

int World::GetSiblingIndex(const GameObject* object) const {
  const Transform* parent = object->_transform._parent;
  const auto& list = parent ? parent->_children : object->_scene->roots;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == object) return static_cast<int>(i);
  }
  return -1;
}

void World::SetSiblingIndex(GameObject* object, int index) {
  Transform* parent = object->_transform._parent;
  auto& list = parent ? parent->_children : object->_scene->roots;
  int from = GetSiblingIndex(object);
  if (from < 0) return;
  int last = static_cast<int>(list.size()) - 1;
  // With four siblings -5 becomes 0 and 99 becomes 3.
  int to = std::clamp(index, 0, last);
  if (to > from) {
    // Rotating only the stretch between the two places keeps the others in order: moving A from 0
    // to 2 in A B C D gives B C A D.
    std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
  } else if (to < from) {
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  }
}

void World::Destroy(GameObject* object) {
  if (!object || object->_destroyPending || object->_destroying) return;
  object->_destroyPending = true;
  _destroys.push_back({object, nullptr});
  // The set tells which queued pointers still await destruction, so ProcessDestroys can check one
  // without following it.
  _pendingObjects.insert(object);
}

void World::Destroy(Component* component) {
  if (!component || component->_destroyPending || component->_destroying) return;
  component->_destroyPending = true;
  _destroys.push_back({nullptr, component});
  _pendingComponents.insert(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->_transform._parent) {
    Log::Warning(Format("DontDestroyOnLoad only works for root objects; '{0}' has a parent.", object->name()));
    return;
  }
  if (object->_scene == _persistent.get()) return;
  std::unique_ptr<GameObject> owned = Detach(object);
  _persistent->roots.push_back(std::move(owned));
  MoveToScene(object, _persistent.get());
  // An object taken out of a scene still being built can wake right here, since the persistent
  // scene is not under construction.
  SyncTree(object);
}

// Takes the whole tree out of the pending sets before it is freed. Queue entries for its members
// then find nothing in the sets and are passed over instead of reaching freed memory.
void World::ForgetPending(GameObject* object) {
  object->_destroying = true;
  _pendingObjects.erase(object);
  for (const auto& component : object->_components) _pendingComponents.erase(component.get());
  for (const auto& child : object->_transform._children) ForgetPending(child.get());
}

void World::DestroyNow(GameObject* object) {
  // Makes IsLive false for everything below as well, so the syncs that follow deliver OnDisable
  // and stop routines.
  object->_destroying = true;
  std::vector<GameObject*> tree;
  // A callback may bring awake objects into the tree; they get their calls in another round.
  for (int round = 0; round < 16; ++round) {
    tree.clear();
    CollectTree(object, tree);
    for (GameObject* at : tree) {
      // The whole tree is synced before the first OnDestroy, so that callback finds the components
      // collected with it already disabled.
      for (std::size_t i = 0; i < at->_components.size(); ++i) SyncComponent(at->_components[i].get());
    }
    // An ordinary tree takes two rounds: one delivers and the next finds nothing left. The limit
    // of 16 ends the loop when callbacks keep bringing in more.
    bool delivered = false;
    for (GameObject* at : tree) {
      for (std::size_t i = 0; i < at->_components.size(); ++i) {
        Component* component = at->_components[i].get();
        // What never woke gets no OnDestroy.
        if (!component->_awoken || component->_destroyed) continue;
        component->_destroyed = true;
        delivered = true;
        Call(component, &Component::OnDestroy, "OnDestroy");
      }
    }
    if (!delivered) break;
  }
  // Comes after the callbacks, since they may have queued members of this tree for destruction.
  ForgetPending(object);
  std::unique_ptr<GameObject> owned = Detach(object);
  owned.reset();
}

void World::DestroyNow(Component* component) {
  component->_destroying = true;
  // With _destroying set this can only disable, so OnDisable comes before OnDestroy.
  SyncComponent(component);
  if (component->_awoken && !component->_destroyed) {
    component->_destroyed = true;
    Call(component, &Component::OnDestroy, "OnDestroy");
  }
  auto& list = component->_gameObject->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& owned) { return owned.get() == component; });
  if (it == list.end()) return;
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  // The component can still be read here, because owned keeps it until the reset; its destructor
  // then runs with the component already off the object's list.
  ++component->_gameObject->_componentsVersion;
  HierarchyChanged();
  owned.reset();
}

// ---- Frame passes ----

void World::RunStarts() {
  if (_starting.empty()) return;
  // While _passes is above zero Compact does nothing, so places in the lists hold still during the
  // walk.
  ++_passes;
  for (std::size_t i = 0; i < _starting.size(); ++i) {  // components enabled by a Start start in this pass too
    Component* component = _starting[i];
    if (!component) continue;
    // Given up before Start runs, so a Start that disables its component finds no place here to
    // clear.
    _starting[i] = nullptr;
    component->_startIndex = kNone;
    if (component->_started) continue;
    component->_started = true;
    Call(component, &Component::Start, "Start");
  }
  _starting.clear();
  --_passes;
}

void World::RunUpdates() {
  ++_passes;
  const std::size_t count = _updates.size();  // enabled during the pass: from the next frame
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _updates[i];
    // A component enabled since the last RunStarts has not had its Start and waits until it has.
    if (!component || !component->_started) continue;
    Call(component, &Component::Update, "Update");
    // _noUpdate is looked at after the call, so a component that turns out to need no Update is
    // called once and then dropped. If Update disabled the component, Take returns false and the
    // hole is not counted twice.
    if (component->_noUpdate && Take(_updates, component->_updateIndex)) ++_updateHoles;
  }
  --_passes;
}

// Follows the same rules as RunUpdates, with its own list, flag and count of holes.
void World::RunLateUpdates() {
  ++_passes;
  const std::size_t count = _lateUpdates.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = _lateUpdates[i];
    if (!component || !component->_started) continue;
    Call(component, &Component::LateUpdate, "LateUpdate");
    if (component->_noLateUpdate && Take(_lateUpdates, component->_lateUpdateIndex)) ++_lateUpdateHoles;
  }
  --_passes;
}

// Reaches every component live when it begins and still live at its turn, whether started or not;
// those enabled meanwhile are left out.
template <class... Args>
void World::Broadcast(void (Component::*callback)(Args...), const char* name, Args... args) {
  ++_passes;
  const std::size_t count = _live.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Component* component = _live[i]) Call(component, callback, name, args...);
  }
  --_passes;
}

void World::BroadcastPause(bool paused) { Broadcast(&Component::OnApplicationPause, "OnApplicationPause", paused); }
void World::BroadcastFocus(bool focused) { Broadcast(&Component::OnApplicationFocus, "OnApplicationFocus", focused); }
void World::BroadcastQuit() { Broadcast(&Component::OnApplicationQuit, "OnApplicationQuit"); }

void World::ProcessDestroys() {
  for (std::size_t i = 0; i < _destroys.size(); ++i) {  // an OnDestroy may ask for more
    // Copied, because a callback that asks for another Destroy may move the vector's storage.
    PendingDestroy pending = _destroys[i];
    // An entry whose object went with an earlier one is no longer in its set.
    if (pending.object) {
      if (_pendingObjects.erase(pending.object)) DestroyNow(pending.object);
    } else if (_pendingComponents.erase(pending.component)) {
      DestroyNow(pending.component);
    }
  }
  _destroys.clear();
  FreeDeferredObjects();
}

void World::DestroyAtEndOfFrame(DeferredObject object) { _deferredObjects.push_back(std::move(object)); }

void World::FreeDeferredObjects() {
  // A destructor may hand over more objects; they go in the same pass.
  while (!_deferredObjects.empty()) {
    // The list is taken away before anything is freed, so a destructor that hands over more adds
    // to a fresh vector and not to the one being walked.
    std::vector<DeferredObject> objects = std::exchange(_deferredObjects, {});
    for (DeferredObject& object : objects) object.reset();
  }
}

void World::Compact() {
  // Moving entries during a pass would make its index skip components or meet them twice.
  if (_passes > 0) return;
  Squeeze(_live, _liveHoles, &Component::_liveIndex);
  Squeeze(_updates, _updateHoles, &Component::_updateIndex);
  Squeeze(_lateUpdates, _lateUpdateHoles, &Component::_lateUpdateIndex);
  _scheduler.Compact();
}

// ---- Scenes ----

SceneData* World::NewScene(std::string name) {
  auto scene = std::make_unique<SceneData>();
  scene->handle = ++_lastHandle;
  scene->name = std::move(name);
  // Kept even after RemoveScene, so messages can still name a scene that is gone.
  _sceneNames[scene->handle] = scene->name;
  SceneData* raw = scene.get();
  _scenes.push_back(std::move(scene));
  return raw;
}

// Frees the scene's data, so UnloadNow has to have emptied it first.
void World::RemoveScene(int handle) {
  auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s->handle == handle; });
  if (it != _scenes.end()) _scenes.erase(it);
}

SceneData* World::FindScene(int handle) const {
  if (handle == _persistent->handle) return _persistent.get();
  for (const auto& scene : _scenes) {
    if (scene->handle == handle) return scene.get();
  }
  return nullptr;
}

// Narrower than FindScene: the persistent scene and scenes being built or unloaded give null.
SceneData* World::FindLoaded(int handle) const {
  for (const auto& scene : _scenes) {
    if (scene->handle == handle) return scene->loaded && !scene->unloading ? scene.get() : nullptr;
  }
  return nullptr;
}

const std::string& World::SceneName(int handle) const {
  // Gives unknown handles an empty string that outlives the call, as the returned reference
  // requires.
  static const std::string none;
  auto it = _sceneNames.find(handle);
  return it == _sceneNames.end() ? none : it->second;
}

// Logs at once but completes the operation only in the next ProcessSceneOperations, so the caller
// has it in hand before it finishes.
std::shared_ptr<AsyncOperation> World::Fail(std::string message) {
  Log::Error(message);
  auto operation = std::make_shared<AsyncOperation>();
  _failed.emplace_back(operation, std::move(message));
  return operation;
}

std::shared_ptr<AsyncOperation> World::RequestLoad(std::string_view name, LoadSceneMode mode, bool immediate) {
  if (!SceneRegistry::Contains(name)) {
    return Fail(Format("Scene '{0}' cannot be loaded: no scene of that name is registered.", name));
  }
  auto operation = std::make_shared<AsyncOperation>();
  // The handle stays 0, because the scene is only made in Activate.
  SceneOperation pending{SceneOperation::Kind::Load, std::string(name), mode, 0, immediate, false, operation};
  _operations.push_back(std::move(pending));
  return operation;
}

std::shared_ptr<AsyncOperation> World::RequestUnload(const Scene& scene) {
  if (scene.handle() == _persistent->handle) {
    return Fail(Format("Scene '{0}' cannot be unloaded.", _persistent->name));
  }
  SceneData* data = FindLoaded(scene.handle());
  if (!data) return Fail(Format("Scene '{0}' cannot be unloaded: it is not loaded.", SceneName(scene.handle())));
  // Checked again in Advance, because earlier requests may change the count. With two scenes
  // loaded, requests to unload both pass here, and the second fails when its turn comes.
  if (LoadedSceneCount() <= 1) {
    return Fail(Format("Scene '{0}' cannot be unloaded: it is the last loaded scene.", data->name));
  }
  auto operation = std::make_shared<AsyncOperation>();
  SceneOperation pending{SceneOperation::Kind::Unload, data->name, LoadSceneMode::Single, data->handle, false, false,
                         operation};
  _operations.push_back(std::move(pending));
  return operation;
}

std::shared_ptr<AsyncOperation> World::RequestUnload(std::string_view name) {
  Scene scene = SceneByName(name);
  if (!scene.IsValid()) return Fail(Format("Scene '{0}' cannot be unloaded: it is not loaded.", name));
  return RequestUnload(scene);
}

std::shared_ptr<AsyncOperation> World::RequestUnusedAssetsUnload() {
  auto operation = std::make_shared<AsyncOperation>();
  SceneOperation pending{SceneOperation::Kind::UnusedAssets, {}, LoadSceneMode::Single, 0, false, false, operation};
  _operations.push_back(std::move(pending));
  return operation;
}

void World::ProcessSceneOperations() {
  // Moved out first, since a completion handler may cause another failure, which then waits for
  // the next call.
  auto failed = std::move(_failed);
  _failed.clear();
  for (auto& [operation, message] : failed) operation->Complete(message);
  // Only what was asked before this step; operations asked for by its handlers wait for the next frame.
  std::size_t budget = _operations.size();
  while (budget-- > 0 && !_operations.empty()) {
    // Requests finish strictly in the order they were made: a load that waits for permission to
    // activate holds back everything behind it.
    if (!Advance(_operations.front())) break;
    _operations.pop_front();
  }
}

bool World::Advance(SceneOperation& pending) {
  switch (pending.kind) {
    case SceneOperation::Kind::Load:
      if (!pending.loaded) {
        // A load that is not immediate stops here on its first visit, so it activates in a later
        // call at the earliest.
        pending.loaded = true;
        pending.operation->SetProgress(0.9f);
        if (!pending.immediate) return false;
      }
      if (!pending.immediate && !pending.operation->allowSceneActivation()) return false;
      Activate(pending);
      return true;
    case SceneOperation::Kind::Unload: {
      std::string message;
      if (!FindLoaded(pending.handle)) {
        message = Format("Scene '{0}' cannot be unloaded: it is not loaded.", pending.name);
      } else if (LoadedSceneCount() <= 1) {
        message = Format("Scene '{0}' cannot be unloaded: it is the last loaded scene.", pending.name);
      }
      if (!message.empty()) {
        Log::Error(message);
        pending.operation->Complete(message);
        return true;
      }
      Unload(pending.handle, true);
      pending.operation->Complete();
      return true;
    }
    case SceneOperation::Kind::UnusedAssets:
      pending.operation->Complete();
      return true;
  }
  return true;
}

void World::Activate(SceneOperation& pending) {
  const std::string name = pending.name;
  const LoadSceneMode mode = pending.mode;
  const std::shared_ptr<AsyncOperation> operation = pending.operation;
  SceneRegistry::Builder builder = SceneRegistry::Find(name);
  if (!builder) {
    std::string message = Format("Scene '{0}' cannot be loaded: no scene of that name is registered.", name);
    Log::Error(message);
    operation->Complete(message);
    return;
  }
  SceneData* scene = NewScene(name);
  const int handle = scene->handle;
  Scene value(handle);
  // Keeps IsLive false while the builder works, so no Awake runs before the scene is complete.
  scene->building = true;
  std::string failure;
  try {
    builder(value);
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown exception";
  }
  if (!failure.empty()) {
    // Nothing in it woke, and the scenes loaded before are left as they were.
    std::string message = Format("Scene '{0}' could not be built: {1}", name, failure);
    Log::Error(message);
    UnloadNow(scene);
    RemoveScene(handle);
    operation->Complete(message);
    return;
  }
  scene->building = false;
  scene->loaded = true;
  // Read before _activeHandle changes below, since the event has to name the old scene.
  const Scene previous = ActiveScene();
  if (mode == LoadSceneMode::Single) {
    // Done before the others are unloaded: Unload then sees that the scene leaving is not the
    // active one and fires no activeSceneChanged of its own, leaving the single one below.
    _activeHandle = handle;
    // Holds handles instead of pointers, because unloading one scene runs callbacks and erases
    // from _scenes; a handle that no longer matches is simply passed over by Unload.
    std::vector<int> others;
    for (const auto& other : _scenes) {
      if (other->handle != handle && other->loaded) others.push_back(other->handle);
    }
    for (int other : others) Unload(other, true);
  }
  // A snapshot, because an Awake may add, move or reorder roots.
  std::vector<GameObject*> roots;
  for (const auto& root : scene->roots) roots.push_back(root.get());
  // The new scene wakes only now, so in Single mode the old scenes have had their OnDestroy before
  // the first Awake here.
  for (GameObject* root : roots) SyncTree(root);
  if (mode == LoadSceneMode::Single && previous != value) {
    FireSceneEvent(activeSceneChanged, "activeSceneChanged", previous, value);
  }
  FireSceneEvent(sceneLoaded, "sceneLoaded", value, mode);
  // Comes last, so whoever waits on the operation finds the objects awake and the scene events
  // delivered.
  operation->Complete();
}

void World::UnloadNow(SceneData* scene) {
  // Set first: it stops new roots from being created here and makes the whole scene count as not
  // live. DestroyNow then detaches one root after another, always from the front, since callbacks
  // may change the list.
  scene->unloading = true;
  while (!scene->roots.empty()) DestroyNow(scene->roots.front().get());
}

void World::Unload(int handle, bool fireEvents) {
  SceneData* scene = FindLoaded(handle);
  if (!scene) return;
  UnloadNow(scene);
  RemoveScene(handle);
  if (_activeHandle == handle) {
    // Zero stands for no active scene and stays if no other is loaded; otherwise the earliest
    // loaded scene in the list takes over.
    _activeHandle = 0;
    for (const auto& other : _scenes) {
      if (other->loaded && !other->unloading) {
        _activeHandle = other->handle;
        break;
      }
    }
    if (fireEvents && _activeHandle != 0) {
      FireSceneEvent(activeSceneChanged, "activeSceneChanged", Scene(handle), Scene(_activeHandle));
    }
  }
  // Fired after the scene is removed, so handlers get a handle that FindScene no longer knows but
  // SceneName still does.
  if (fireEvents) FireSceneEvent(sceneUnloaded, "sceneUnloaded", Scene(handle));
}

// Logs what a handler lets escape, so the steps after an event, such as completing the operation,
// still run.
template <class... Args>
void World::FireSceneEvent(const Event<Args...>& event, const char* name, Args... args) {
  try {
    event.Fire(args...);
  } catch (const std::exception& e) {
    Log::Error(Format("Exception in a {0} handler: {1}", name, e.what()));
  } catch (...) {
    Log::Error(Format("Exception in a {0} handler: unknown exception", name));
  }
}

bool World::SetActiveScene(const Scene& scene) {
  if (!FindLoaded(scene.handle())) {
    Log::Error(Format("Scene '{0}' cannot be made active: it is not loaded.", SceneName(scene.handle())));
    return false;
  }
  // Choosing the scene that is already active succeeds without firing an event.
  if (scene.handle() == _activeHandle) return true;
  const Scene previous = ActiveScene();
  // Changed before the event, so handlers that ask for the active scene get the new one.
  _activeHandle = scene.handle();
  FireSceneEvent(activeSceneChanged, "activeSceneChanged", previous, scene);
  return true;
}

Scene World::SceneByName(std::string_view name) const {
  for (const auto& scene : _scenes) {
    if (scene->loaded && !scene->unloading && scene->name == name) return Scene(scene->handle);
  }
  return {};
}

int World::LoadedSceneCount() const {
  int count = 0;
  for (const auto& scene : _scenes) count += scene->loaded && !scene->unloading ? 1 : 0;
  return count;
}

Scene World::SceneAt(int index) const {
  int at = 0;
  for (const auto& scene : _scenes) {
    if (!scene->loaded || scene->unloading) continue;
    // Counts loaded scenes only: with A loaded, B unloading and C loaded, index 1 gives C. A
    // negative index matches nothing and ends in the logged error.
    if (at++ == index) return Scene(scene->handle);
  }
  Log::Error(Format("Scene index {0} is out of range: {1} scenes are loaded.", index, LoadedSceneCount()));
  return {};
}

}  // namespace engine::detail
