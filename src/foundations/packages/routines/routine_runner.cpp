/*
 * Keeps lists of running routines and invokes and hands the coroutines that drive them to a host.
 * Public calls first check that the host is there; off the main thread they only queue the
 * request, and the pump HandlePendingRoutines repeats the same call on the main thread. An entry
 * in a list means "running": it is added before the host gets the coroutine and removed when the
 * work ends or is stopped. Any step may destroy the runner, so the coroutines test their LifeGuard
 * before using a member again.
 */
#include "src/foundations/packages/routines/routine_runner.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/custom_yield_instruction.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/net/web_request.h"
#include "src/foundations/packages/routines/routine_runner_host.h"

namespace isle::Routines {

namespace {

constexpr int kPostTimeoutSeconds = 60;
constexpr const char* kRoutineText = "Routine";

bool InPlayMode() { return engine::Loop::Current() != nullptr; }

template <class T>
std::vector<T> TakeAll(std::mutex& lock, std::vector<T>& list) {
  // The list is swapped out while locked and returned by value, so the caller can walk it without
  // holding the lock.
  std::lock_guard guard(lock);
  return std::exchange(list, {});
}

// Everything is taken by value because the coroutine goes on after the call that made it has
// returned; references to the caller's form or strings could dangle by then.
engine::Routine PostRoutine(std::string url, engine::WebForm form, WebRunnerCallbackType callback,
                            std::string certificateAuthorityFile) {
  std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Post(std::move(url), form);
  request->SetTimeout(kPostTimeoutSeconds);
  if (!certificateAuthorityFile.empty()) request->SetCertificateAuthorityFile(certificateAuthorityFile);
  co_yield request->SendWebRequest();
  const std::string& text = request->text();
  if (request->result() == engine::WebRequest::Result::Success) {
    if (callback) callback(true, text);
  } else {
    std::string message = request->error();
    if (!text.empty()) {
      message += ": ";
      message += text;
    }
    engine::Log::Warning(message);
    if (callback) callback(false, message);
  }
  // Dropping the last handle disposes the request, also when the callback throws.
}

}  // namespace

engine::Routine Utilities::YieldSeconds(float seconds, bool realTime) {
  if (realTime) co_yield engine::WaitForSecondsRealtime(seconds);
  else co_yield engine::WaitForSeconds(seconds);
}

RoutineRunner::RoutineRunner(std::shared_ptr<IRoutineRunner> runner) : _runner(std::move(runner)) {
  // Started from the constructor's body, when the queues, locks and lifetime all exist, because
  // the pump's first step may use them at once.
  if (_runner) _runner->RunRoutine(HandlePendingRoutines(_lifetime.guard()));
}

RoutineRunner::~RoutineRunner() {
  // Cancelled before the host is released, so that a routine resumed from here on sees a dead
  // guard and leaves the members alone.
  _lifetime.Cancel();
  if (!_released && _runner && !_runner->Destroyed()) _runner->Release();
}

std::unique_ptr<RoutineRunner> RoutineRunner::CreateRuntime(const std::string& name) {
  if (!InPlayMode()) {
    engine::Log::Warning(
        "The RoutineRunner will be Using a stub implementation, as we're not in play mode. If you want to run the "
        "routines, use `CreateEditor` instead");
    return CreateStub();
  }
  return CreateRuntime(*engine::GameObject::Create(name));
}

std::unique_ptr<RoutineRunner> RoutineRunner::CreateRuntime(engine::GameObject& sceneObject) {
  return std::make_unique<RoutineRunner>(sceneObject.AddComponent<RoutineRunnerHost>()->Runner());
}

std::unique_ptr<RoutineRunner> RoutineRunner::CreateStub() {
  return std::make_unique<RoutineRunner>(std::make_shared<RoutineRunnerStub>());
}

bool RoutineRunner::CheckAvailable(const char* context, bool shouldWarn) const {
  if (_runner && !_runner->Destroyed()) return true;
  // Starts ask for a warning and stops do not, as stopping something on a host that is gone loses
  // nothing. Without a loop even starts are refused silently.
  if (shouldWarn && InPlayMode())
    engine::Log::Warning(std::string("IRoutineRunner is already destroyed when trying to ") + context);
  return false;
}

// Reads _runner without a null check, so CheckAvailable must have returned true first.
bool RoutineRunner::OnMainThread() const { return std::this_thread::get_id() == _runner->ThreadId(); }

auto RoutineRunner::FindRoutine(const engine::Routine& routine) -> decltype(_routines)::iterator {
  // Compares with the routine the caller passed in, not with its wrapper. The iterator holds only
  // until the list next changes.
  return std::find_if(_routines.begin(), _routines.end(), [&](const auto& entry) { return entry.first == routine; });
}

auto RoutineRunner::FindInvoke(const Action& action) -> decltype(_invokes)::iterator {
  return std::find_if(_invokes.begin(), _invokes.end(), [&](const auto& entry) { return entry.first == action; });
}

void RoutineRunner::StartRoutine(engine::Routine routine) {
  if (!CheckAvailable("StartRoutine", true)) return;
  if (!OnMainThread()) {
    std::lock_guard guard(_pendingRoutineStartLock);
    _pendingRoutineStart.push_back(std::move(routine));
    return;
  }
  if (FindRoutine(routine) != _routines.end()) {
    engine::Log::WarningFormat("Routine '{0}' cannot be started, as it is already running.", kRoutineText);
    return;
  }
  engine::Routine wrapper = InternalRoutine(routine, _lifetime.guard());
  // Listed before it is run: the first step happens inside RunRoutine, and a routine that ends
  // there removes its own entry. Added afterwards, that entry would stay and block a later start.
  // Nothing follows RunRoutine, because that step may also have destroyed the runner.
  _routines.emplace_back(std::move(routine), wrapper);
  _runner->RunRoutine(std::move(wrapper));
}

void RoutineRunner::StopRoutine(const engine::Routine& routine) {
  if (!CheckAvailable("StopRoutine", false)) return;
  if (!OnMainThread()) {
    std::lock_guard guard(_pendingRoutineCancelLock);
    _pendingRoutineCancel.push_back(routine);
    return;
  }
  auto it = FindRoutine(routine);
  if (it == _routines.end()) {
    engine::Log::WarningFormat("Routine '{0}' cannot be stopped, as it is not running.", kRoutineText);
    return;
  }
  // The wrapper is moved out first, since erasing the entry would destroy it before the host can
  // be told to cancel it.
  engine::Routine wrapper = std::move(it->second);
  _routines.erase(it);
  _runner->CancelRoutine(wrapper);
}

// Even a delay of 0 goes through the wait at the start of InvokeRoutine, which keeps the action
// out of this call.
void RoutineRunner::InvokeOnMainThread(Action action) { Invoke(std::move(action), 0, false); }

void RoutineRunner::Invoke(Action action, float time, bool realTime) {
  InvokeInternal(std::move(action), time, std::nullopt, realTime);
}

void RoutineRunner::InvokeRepeating(Action action, float time, float repeatRate, bool realTime) {
  InvokeInternal(std::move(action), time, repeatRate, realTime);
}

void RoutineRunner::InvokeInternal(Action action, float time, std::optional<float> repeatRate, bool realTime) {
  if (!CheckAvailable("InvokeInternal", true)) return;
  if (!OnMainThread()) {
    std::lock_guard guard(_pendingInvokeStartLock);
    _pendingInvokeStart.push_back({std::move(action), time, repeatRate, realTime});
    return;
  }
  // Equality is Action's own, so the same method of the same object counts as running even when it
  // was wrapped anew.
  if (FindInvoke(action) != _invokes.end()) {
    engine::Log::WarningFormat("Invoke '{0}' cannot be started, as it is already running.", action.ToString());
    return;
  }
  engine::Routine routine = InvokeRoutine(action, time, repeatRate, realTime, _lifetime.guard());
  // The entry has to exist before the routine runs, because InvokeRoutine takes an absent entry as
  // a cancellation.
  _invokes.emplace_back(std::move(action), routine);
  _runner->RunRoutine(std::move(routine));
}

void RoutineRunner::CancelInvoke(const Action& action) {
  if (!CheckAvailable("CancelInvoke", false)) return;
  if (!OnMainThread()) {
    std::lock_guard guard(_pendingInvokeCancelLock);
    _pendingInvokeCancel.push_back(action);
    return;
  }
  auto it = FindInvoke(action);
  if (it == _invokes.end()) {
    engine::Log::WarningFormat("Invoke '{0}' cannot be cancelled, as it is not running.", action.ToString());
    return;
  }
  engine::Routine routine = std::move(it->second);
  _invokes.erase(it);
  _runner->CancelRoutine(routine);
}

void RoutineRunner::Post(std::string url, const engine::WebForm& form, WebRunnerCallbackType callback,
                         const std::string& certificateAuthorityFile) {
  StartRoutine(PostRoutine(std::move(url), form, std::move(callback), certificateAuthorityFile));
}

void RoutineRunner::SendWebRequest(std::shared_ptr<engine::WebRequest> request, WebRequestCallback callback) {
  // The lambda captures nothing and takes both values as parameters, which are kept in the
  // coroutine's frame. Captures would live in the lambda object, which is gone once this method
  // returns.
  auto send = [](std::shared_ptr<engine::WebRequest> request, WebRequestCallback callback) -> engine::Routine {
    struct DisposeAtEnd {
      engine::WebRequest& request;
      // Runs when the coroutine returns, when the callback throws and when a suspended frame is
      // destroyed. The parameter request outlives this local, so the reference stays valid.
      ~DisposeAtEnd() { request.Dispose(); }
    } dispose{*request};
    co_yield request->SendWebRequest();
    if (callback) callback(*request);
  };
  StartRoutine(send(std::move(request), std::move(callback)));
}

void RoutineRunner::Release() {
  if (_runner) _runner->Release();
  // Keeps the destructor from releasing the host a second time.
  _released = true;
  _routines.clear();
  // The queues are emptied under their locks because other threads may still be adding to them.
  TakeAll(_pendingRoutineStartLock, _pendingRoutineStart);
  TakeAll(_pendingRoutineCancelLock, _pendingRoutineCancel);
  TakeAll(_pendingInvokeStartLock, _pendingInvokeStart);
  TakeAll(_pendingInvokeCancelLock, _pendingInvokeCancel);
}

engine::Routine RoutineRunner::HandlePendingRoutines(engine::LifeGuard alive) {
  // Each list is emptied under its own lock and carried out after it, so that a routine's first step
  // never runs while another thread waits on the lock.
  while (alive) {
    // Starts come before cancels, so a start and its cancel queued in the same frame find each
    // other. The list taken here belongs to the loop and not to the runner, so it survives if a
    // started routine destroys the runner.
    for (engine::Routine& routine : TakeAll(_pendingRoutineStartLock, _pendingRoutineStart)) {
      StartRoutine(std::move(routine));
      if (!alive) co_return;
    }
    for (PendingInvoke& invoke : TakeAll(_pendingInvokeStartLock, _pendingInvokeStart)) {
      InvokeInternal(std::move(invoke.Action), invoke.Time, invoke.RepeatRate, invoke.RealTime);
      if (!alive) co_return;
    }
    for (engine::Routine& routine : TakeAll(_pendingRoutineCancelLock, _pendingRoutineCancel)) StopRoutine(routine);
    for (Action& action : TakeAll(_pendingInvokeCancelLock, _pendingInvokeCancel)) CancelInvoke(action);
    co_yield nullptr;
  }
}

engine::Routine RoutineRunner::InternalRoutine(engine::Routine routine, engine::LifeGuard alive) {
  while (_runner) {
    // The step runs first and the guard is read after it, since the step itself may have ended the
    // runner.
    if (!routine.MoveNext() || !alive) break;
    engine::YieldValue value = routine.Current();
    // A wait that is already over costs no frame.
    if (value.kind() == engine::YieldValue::Kind::Custom && !value.custom()->keepWaiting()) continue;
    co_yield value;
    if (!alive) co_return;
  }
  if (!alive) co_return;
  // The entry may already be gone, for instance when the routine stopped itself during its last
  // step.
  auto it = FindRoutine(routine);
  if (it != _routines.end()) _routines.erase(it);
}

engine::Routine RoutineRunner::InvokeRoutine(Action action, float time, std::optional<float> repeatRate,
                                             bool realTime, engine::LifeGuard alive) {
  // The wait comes before the first action. With time 2 and repeatRate 0.5 the action runs after
  // about 2, 2.5 and 3 seconds, at the earliest.
  co_yield Utilities::YieldSeconds(time, realTime);
  while (alive && FindInvoke(action) != _invokes.end()) {
    if (!repeatRate) {
      // Removed before the action runs, so that the action can invoke itself again without being
      // refused as already running, and so that no member is used after it.
      _invokes.erase(FindInvoke(action));
      action();
      co_return;
    }
    action();
    // Uses only values in the coroutine's own frame, so it holds even if the action destroyed the
    // runner; the loop condition then reads the guard first.
    co_yield Utilities::YieldSeconds(*repeatRate, realTime);
  }
}


}  // namespace isle::Routines
