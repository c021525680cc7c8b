// The main loop. It owns every scene, object and routine; one exists at a time, and the engine's
// static entry points (SceneManager, GameObject::Create, Destroy) act on it. A frame runs:
//   PollEvent (platform and input), Start of new components, Update, routines, LateUpdate,
//   RenderEvent, end-of-frame routines, pending destroys, scene operations.
// While paused the application is in the background: ticks only poll and let real time pass.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/event.h"

namespace engine {

namespace detail {
class World;
template <class T>
inline constexpr char kRunStateKey = 0;  // its address names the type
}  // namespace detail

class Loop {
 public:
  // Starts with one empty scene, "Untitled", as the active scene. Throws std::logic_error while
  // another loop exists.
  Loop();
  // Unloads every scene (OnDisable, OnDestroy), releases the run's state, then unloads the objects
  // that survive scene loads and drops what is left.
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  static Loop* Current();

  // One tick with this many real seconds; a frame unless paused. A negative or non-finite delta is
  // logged and taken as zero.
  void Step(double deltaSeconds);
  // Real-time ticks until RequestQuit, paced by the target frame rate.
  void Run();

  // Run paces itself by Application::targetFrameRate (zero or less: as fast as possible).
  void SetTargetFrameRate(int framesPerSecond);
  int targetFrameRate() const;

  // Deliver OnApplicationPause / OnApplicationFocus to every active component when the state changes.
  // The first frame after a pause does not count the time spent paused.
  void SetPaused(bool paused);
  bool paused() const { return _paused; }
  void SetFocused(bool focused);
  bool focused() const { return _focused; }

  // OnApplicationQuit to every active component (at the end of the current frame when asked during
  // one), once, then the player prefs are saved; Run returns after it. Application::Quit asks for it
  // at the start of the next tick.
  void RequestQuit();
  bool quitRequested() const { return _quitRequested; }

  // State that lasts for this run of the game (what would otherwise be a function-static object,
  // which outlives main and the log): made on first use, released when the loop ends, newest
  // first, after the scenes but while the objects that survive scene loads (such as routine hosts)
  // are still there. Main thread only.
  template <class T>
  T& RunState();
  template <class T>
  T* FindRunState() const {
    return static_cast<T*>(FindRunState(&detail::kRunStateKey<T>));
  }

  // Every tick, before anything else, also while paused: the platform pumps its events here.
  Event<> PollEvent;
  // Every frame after LateUpdate: the renderer draws here.
  Event<> RenderEvent;

 private:
  // previousTick: steady-clock seconds of the previous tick under Run, negative under Step.
  void Tick(double realDelta, double frameDelta, double previousTick);
  void RunFrame(double delta);
  void FireHook(const Event<>& hook, const char* name);
  void DeliverQuit();

  struct RunStateSlot {
    const void* key;
    void* value;
    void (*release)(void*);
  };
  void* FindRunState(const void* key) const;
  void AddRunState(RunStateSlot slot);
  void ReleaseRunStates();

  std::vector<RunStateSlot> _runStates;  // creation order

  std::unique_ptr<detail::World> _world;
  bool _paused = false;
  bool _focused = true;
  bool _quitRequested = false;
  bool _quitDelivered = false;
  bool _inTick = false;
  bool _running = false;
  double _resumedAt = -1;  // steady-clock seconds of the last resume
};

template <class T>
T& Loop::RunState() {
  if (T* found = FindRunState<T>()) return *found;
  auto state = std::make_unique<T>();
  T& result = *state;
  AddRunState({&detail::kRunStateKey<T>, state.release(), [](void* value) { delete static_cast<T*>(value); }});
  return result;
}

}  // namespace engine
