/*
 * Keeps a registry of running routines on top of a host and takes requests from any thread. A
 * request checks the host, then the thread: off the main thread it goes into one of four locked
 * lists, which the pump, HandlePendingRoutines, empties once a frame by calling the same public
 * methods on the main thread. A started routine runs inside a wrapper, and the registry pairs the
 * two, so that a stop can cancel the wrapper and a normal end can remove the entry. Delayed calls
 * have no registry entry and go straight to the host.
 */
#include "src/foundations/scheduling/routine_runner.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <thread>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/net/web_request.h"
#include "src/foundations/scheduling/routine_runner_host.h"

namespace isle {

namespace {

// Stands for the runner's own callback method in the identity of the callbacks that Invoke registers.
constexpr char kInvokeCallbackKey = 0;

// Both parameters are held by value in the coroutine's frame, so the request and the callback last
// as long as the routine does.
engine::Routine SendAndCallBack(std::shared_ptr<engine::WebRequest> request,
                                RoutineRunner::WebRequestCallback callback) {
  // A destructor also covers a routine cancelled while the request is under way: destroying the
  // suspended frame disposes the request.
  struct DisposeAtEnd {
    engine::WebRequest& request;
    ~DisposeAtEnd() { request.Dispose(); }
  } dispose{*request};
  co_yield request->SendWebRequest();
  if (callback) callback(*request);
}

// Swaps the list for an empty one and returns the old contents. A request appended during the
// replay waits for the next take, and the loop walks a vector that is no longer a member of the
// runner.
template <class T>
std::vector<T> TakeAll(std::mutex& lock, std::vector<T>& list) {
  std::lock_guard guard(lock);
  return std::exchange(list, {});
}

template <class T>
void Append(std::mutex& lock, std::vector<T>& list, T value) {
  std::lock_guard guard(lock);
  list.push_back(std::move(value));
}

}  // namespace

RoutineRunner::RoutineRunner(std::string_view name) : RoutineRunner(CreateRuntimeRunner(name)) {}

RoutineRunner::RoutineRunner(std::shared_ptr<IRoutineRunner> runner) : _runner(std::move(runner)) {
  // The pump goes to the host directly, so it has no entry in _routines.
  if (_runner) _runner->RunRoutine(HandlePendingRoutines());
}

RoutineRunner::~RoutineRunner() {
  // The pump and the wrappers refer to this runner, so none may outlive it.
  if (_runner && !_runner->Destroyed()) _runner->Release();
}

std::shared_ptr<IRoutineRunner> RoutineRunner::CreateRuntimeRunner(std::string_view name) {
  if (engine::Loop::Current() == nullptr) return nullptr;
  engine::GameObject* object = engine::GameObject::Create(std::string(name));
  return object->AddComponent<RoutineRunnerHost>()->Runner();
}

std::string RoutineRunner::RoutineText(const engine::Routine& routine) {
  if (routine.IsEmpty()) return "Routine(empty)";
  // The frame's address tells routines apart; every copy of a routine shares it.
  char text[32];
  std::snprintf(text, sizeof text, "Routine@%#zx", static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(&routine.Current())));
  return text;
}

// Reads through _runner, so a caller must have ruled out null first.
bool RoutineRunner::IsMainThread() const { return std::this_thread::get_id() == _runner->ThreadId(); }

std::vector<std::pair<engine::Routine, engine::Routine>>::iterator RoutineRunner::Find(const engine::Routine& routine) {
  return std::find_if(_routines.begin(), _routines.end(), [&](const auto& entry) { return entry.first == routine; });
}

// Each list is taken whole under its lock and replayed outside it, so that what a replayed request
// does (a routine's first step, a release) never waits for a lock this step holds.
engine::Routine RoutineRunner::HandlePendingRoutines() {
  // Kept in the coroutine's frame, so it can still be asked after a replayed request has destroyed
  // this runner. It is checked again before each use of a member.
  const engine::LifeGuard alive = _lifetime.guard();
  for (;;) {
    // The lists keep no order among each other. Starts come before cancels, so a routine started
    // and stopped from another thread between two passes takes its first step and is then stopped,
    // whichever was asked first.
    for (engine::Routine& routine : TakeAll(_pendingRoutineStartLock, _pendingRoutineStart)) {
      if (!alive) co_return;
      StartRoutine(std::move(routine));
    }
    if (!alive) co_return;
    for (PendingInvoke& pending : TakeAll(_pendingInvokeStartLock, _pendingInvokeStart)) {
      if (!alive) co_return;
      // An empty RepeatRate marks a single call. For both kinds the delay counts from this replay,
      // not from the original request.
      if (pending.RepeatRate) {
        InvokeRepeating(pending.Action, pending.Time, *pending.RepeatRate, pending.RealTime);
      } else {
        Invoke(pending.Action, pending.Time, pending.RealTime);
      }
    }
    if (!alive) co_return;
    for (engine::Routine& routine : TakeAll(_pendingRoutineCancelLock, _pendingRoutineCancel)) {
      if (!alive) co_return;
      StopRoutine(routine);
    }
    if (!alive) co_return;
    for (Action& action : TakeAll(_pendingInvokeCancelLock, _pendingInvokeCancel)) {
      if (!alive) co_return;
      CancelInvoke(action);
    }
    co_yield nullptr;
  }
}

void RoutineRunner::StartRoutine(engine::Routine routine) {
  if (!_runner) return;
  if (_runner->Destroyed()) {
    engine::Log::Warning("RoutineRunner is already destroyed. Cannot start new coroutine.");
    return;
  }
  // Nothing about the routine is judged here, since _routines belongs to the main thread; the
  // replay makes the checks below.
  if (!IsMainThread()) {
    Append(_pendingRoutineStartLock, _pendingRoutineStart, std::move(routine));
    return;
  }
  if (routine.IsEmpty()) {
    engine::Log::Warning("RoutineRunner was given an empty routine.");
    return;
  }
  if (Find(routine) != _routines.end()) {
    engine::Log::WarningFormat("Routine '{0}' already started. Cannot start again.", RoutineText(routine));
    return;
  }
  engine::Routine wrapper = InternalRoutine(routine);
  // Registered before the host gets the wrapper: the first step may run inside RunRoutine, and a
  // routine that ends there must find its entry to remove it.
  _routines.emplace_back(std::move(routine), wrapper);
  _runner->RunRoutine(std::move(wrapper));
}

engine::Routine RoutineRunner::InternalRoutine(engine::Routine routine) {
  // An exception from a step leaves through here and ends the wrapper; the entry then stays, so
  // the same routine can never be started again on this runner.
  const engine::LifeGuard alive = _lifetime.guard();
  while (routine.MoveNext()) co_yield routine.Current();
  if (alive) RoutineFinished(routine);
}

void RoutineRunner::RoutineFinished(const engine::Routine& routine) {
  auto entry = Find(routine);
  if (entry == _routines.end()) {
    // Reached when a routine stops itself and then ends in the same step: StopRoutine has already
    // erased the entry.
    engine::Log::WarningFormat("Routine '{0}' finished but was not/no longer scheduled.", RoutineText(routine));
    return;
  }
  _routines.erase(entry);
}

void RoutineRunner::StopRoutine(const engine::Routine& routine) {
  if (!_runner || _runner->Destroyed()) return;
  if (!IsMainThread()) {
    Append(_pendingRoutineCancelLock, _pendingRoutineCancel, routine);
    return;
  }
  auto entry = Find(routine);
  if (entry == _routines.end()) {
    engine::Log::WarningFormat("Routine '{0}' didn't start. Cannot stop it.", RoutineText(routine));
    return;
  }
  // Moved out because erasing the entry invalidates the iterator. The registry is up to date
  // before the host is told to cancel.
  engine::Routine wrapper = std::move(entry->second);
  _routines.erase(entry);
  _runner->CancelRoutine(wrapper);
}

void RoutineRunner::Invoke(const Action& action, float time, bool realTime) {
  if (!_runner) return;
  if (_runner->Destroyed()) {
    engine::Log::Error("RoutineRunner is already destroyed. Cannot invoke.");
    return;
  }
  if (!IsMainThread()) {
    Append(_pendingInvokeStartLock, _pendingInvokeStart, PendingInvoke{action, time, std::nullopt, realTime});
    return;
  }
  // The lambda holds a copy of the action, so the caller's object may go before the delay ends.
  // The callback is keyed by the action's own identity instead of by its target and method, while
  // the method name is kept for messages.
  Action callback = Action::Keyed(action.ObjectIdentity(), &kInvokeCallbackKey, [action] { action(); },
                                  action.MethodName());
  _runner->RunInvoke(callback, time, realTime);
}

void RoutineRunner::InvokeRepeating(const Action& action, float time, float repeatRate, bool realTime) {
  if (!_runner) return;
  if (_runner->Destroyed()) {
    engine::Log::Error("RoutineRunner is already destroyed. Cannot invoke-repeating.");
    return;
  }
  if (!IsMainThread()) {
    Append(_pendingInvokeStartLock, _pendingInvokeStart, PendingInvoke{action, time, repeatRate, realTime});
    return;
  }
  // Passed on unwrapped, unlike in Invoke, so that CancelInvoke finds it with any action bound to
  // the same object and method.
  _runner->RunInvokeRepeating(action, time, repeatRate, realTime);
}

void RoutineRunner::CancelInvoke(const Action& action) {
  if (!_runner || _runner->Destroyed()) return;
  if (!IsMainThread()) {
    Append(_pendingInvokeCancelLock, _pendingInvokeCancel, action);
    return;
  }
  _runner->CancelInvoke(action);
}

void RoutineRunner::SendWebRequest(std::shared_ptr<engine::WebRequest> request, WebRequestCallback callback) {
  if (!request) {
    engine::Log::Error("RoutineRunner was given no web request to send.");
    return;
  }
  // Called from another thread, this queues the whole routine, so both the sending and the
  // callback happen on the main thread. Without a live host the routine is dropped and the
  // callback is never called.
  StartRoutine(SendAndCallBack(std::move(request), std::move(callback)));
}

void RoutineRunner::Release() {
  // Comes before the lists are emptied, so that a request made from here on is turned away as
  // destroyed instead of being queued.
  if (_runner) _runner->Release();
  _routines.clear();
  TakeAll(_pendingRoutineStartLock, _pendingRoutineStart);
  TakeAll(_pendingRoutineCancelLock, _pendingRoutineCancel);
  TakeAll(_pendingInvokeStartLock, _pendingInvokeStart);
  TakeAll(_pendingInvokeCancelLock, _pendingInvokeCancel);
}

}  // namespace isle
