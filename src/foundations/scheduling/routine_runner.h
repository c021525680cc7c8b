// RoutineRunner: what model code holds instead of a scene component to run routines and delayed
// calls. It refuses to start a routine that already runs, and accepts every request from any thread:
// requests made off the main thread are queued and carried out on the main thread in the next frame.
// Without a loop (no play mode) it has no host and ignores every request.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/routine.h"
#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/i_routine_runner.h"

namespace engine {
class WebRequest;
}

namespace isle {

class RoutineRunner {
 public:
  // Reads what it needs from the request during the call: the request is disposed afterwards.
  using WebRequestCallback = std::function<void(engine::WebRequest&)>;

  explicit RoutineRunner(std::string_view name);
  explicit RoutineRunner(std::shared_ptr<IRoutineRunner> runner);
  // Stops what still runs, without the messages of Release.
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // A scene object of that name with a RoutineRunnerHost; none while no loop exists.
  static std::shared_ptr<IRoutineRunner> CreateRuntimeRunner(std::string_view name);

  // On the main thread the routine's first step runs inside this call.
  void StartRoutine(engine::Routine routine);
  void StopRoutine(const engine::Routine& routine);
  // Each call registers a fresh callback for the action, so only the very same action object (or a
  // copy of it) passed again while pending takes the call over, and CancelInvoke never reaches it.
  void Invoke(const Action& action, float time, bool realTime = false);
  void InvokeRepeating(const Action& action, float time, float repeatRate, bool realTime = false);
  void CancelInvoke(const Action& action);

  // Sends the request in a routine and calls back once it is done, success or failure; the request
  // is disposed afterwards, also when the callback throws.
  void SendWebRequest(std::shared_ptr<engine::WebRequest> request, WebRequestCallback callback);

  // Releases the host and drops all bookkeeping; every later request meets a destroyed host.
  void Release();

  // Whether requests can still run: a host exists and was neither released nor destroyed.
  bool HasLiveHost() const { return _runner && !_runner->Destroyed(); }

  // The text form of a routine in messages.
  static std::string RoutineText(const engine::Routine& routine);

 private:
  struct PendingInvoke {
    isle::Action Action;
    float Time;
    std::optional<float> RepeatRate;
    bool RealTime;
  };

  bool IsMainThread() const;
  engine::Routine HandlePendingRoutines();
  engine::Routine InternalRoutine(engine::Routine routine);
  void RoutineFinished(const engine::Routine& routine);
  std::vector<std::pair<engine::Routine, engine::Routine>>::iterator Find(const engine::Routine& routine);

  std::shared_ptr<IRoutineRunner> _runner;
  // Lets the pump and the wrappers notice a runner destroyed during one of their steps.
  engine::Lifetime _lifetime;
  // Routine -> the wrapper that really runs on the host; main thread only.
  std::vector<std::pair<engine::Routine, engine::Routine>> _routines;

  std::mutex _pendingRoutineStartLock;
  std::vector<engine::Routine> _pendingRoutineStart;
  std::mutex _pendingRoutineCancelLock;
  std::vector<engine::Routine> _pendingRoutineCancel;
  std::mutex _pendingInvokeStartLock;
  std::vector<PendingInvoke> _pendingInvokeStart;
  std::mutex _pendingInvokeCancelLock;
  std::vector<Action> _pendingInvokeCancel;
};

}  // namespace isle
