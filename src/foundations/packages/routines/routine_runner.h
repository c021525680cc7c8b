// The routine runner of the in-house packages (consent, backend and analytics clients, watchdogs).
// Like the game's runner it keeps the routines it started so that each runs once and can be
// stopped by identity, and it takes requests from any thread: those made off the main thread are
// queued and carried out in the next frame. It also runs delayed and repeated actions itself, and
// posts web forms.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/foundations/packages/routines/action.h"
#include "src/foundations/packages/routines/i_routine_runner.h"

namespace engine {
class GameObject;
class WebForm;
class WebRequest;
}  // namespace engine

namespace isle::Routines {

using WebRunnerCallbackType = std::function<void(bool success, const std::string& text)>;

struct PendingInvoke {
  Routines::Action Action;
  float Time = 0;
  std::optional<float> RepeatRate;  // present for a repeating invoke
  bool RealTime = false;
};

class RoutineRunner {
 public:
  using WebRequestCallback = std::function<void(engine::WebRequest&)>;

  // Starts the pump that carries out queued requests, once per frame.
  explicit RoutineRunner(std::shared_ptr<IRoutineRunner> runner);
  // Releases a runner its owner did not release.
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // On a new scene object of that name while a loop runs; otherwise a stub, with a warning.
  static std::unique_ptr<RoutineRunner> CreateRuntime(const std::string& name);
  static std::unique_ptr<RoutineRunner> CreateRuntime(engine::GameObject& sceneObject);
  static std::unique_ptr<RoutineRunner> CreateStub();

  // On the main thread the routine's first step runs inside the call.
  void StartRoutine(engine::Routine routine);
  void StopRoutine(const engine::Routine& routine);

  // Never runs the action inside the call: at the earliest in the next frame.
  void InvokeOnMainThread(Action action);
  void Invoke(Action action, float time, bool realTime = false);
  void InvokeRepeating(Action action, float time, float repeatRate, bool realTime = false);
  void CancelInvoke(const Action& action);

  // Posts the form with a time-out of 60 seconds. The callback gets (true, response text), or
  // (false, the error text followed by ": " and the response text when there is one).
  // A server of its own authority names the file that authority's certificate is in.
  void Post(std::string url, const engine::WebForm& form, WebRunnerCallbackType callback,
            const std::string& certificateAuthorityFile = {});
  // Sends the request and hands it to the callback once done; the request is disposed afterwards.
  void SendWebRequest(std::shared_ptr<engine::WebRequest> request, WebRequestCallback callback);

  // Stops everything on the host and destroys its scene object; later starts and invokes are refused.
  void Release();

 private:
  bool CheckAvailable(const char* context, bool shouldWarn) const;
  bool OnMainThread() const;
  void InvokeInternal(Action action, float time, std::optional<float> repeatRate, bool realTime);

  engine::Routine HandlePendingRoutines(engine::LifeGuard alive);
  engine::Routine InternalRoutine(engine::Routine routine, engine::LifeGuard alive);
  engine::Routine InvokeRoutine(Action action, float time, std::optional<float> repeatRate, bool realTime,
                                engine::LifeGuard alive);

  std::vector<std::pair<engine::Routine, engine::Routine>>::iterator FindRoutine(const engine::Routine& routine);
  std::vector<std::pair<Action, engine::Routine>>::iterator FindInvoke(const Action& action);

  std::shared_ptr<IRoutineRunner> _runner;
  // Routine started here → the wrapper that really runs on the host. Main thread only.
  std::vector<std::pair<engine::Routine, engine::Routine>> _routines;
  // Action → its invoke routine. Main thread only.
  std::vector<std::pair<Action, engine::Routine>> _invokes;

  std::mutex _pendingRoutineStartLock;
  std::vector<engine::Routine> _pendingRoutineStart;
  std::mutex _pendingRoutineCancelLock;
  std::vector<engine::Routine> _pendingRoutineCancel;
  std::mutex _pendingInvokeStartLock;
  std::vector<PendingInvoke> _pendingInvokeStart;
  std::mutex _pendingInvokeCancelLock;
  std::vector<Action> _pendingInvokeCancel;

  bool _released = false;
  // A routine step may end the runner itself; routines check this before touching it again.
  engine::Lifetime _lifetime;
};

struct Utilities {
  // Waits that many scaled (or real) seconds, then ends.
  static engine::Routine YieldSeconds(float seconds, bool realTime);
};

}  // namespace isle::Routines
