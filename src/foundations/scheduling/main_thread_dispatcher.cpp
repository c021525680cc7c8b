#include "src/foundations/scheduling/main_thread_dispatcher.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/loop.h"
#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {

// Shared by every thread. The runner itself belongs to the loop's run state below, which clears this
// pointer (under the lock) before the runner goes, so no thread reaches a runner that is gone.
struct Dispatcher {
  std::recursive_mutex lock;  // a dispatch on the main thread may log, and a log handler dispatch
  RoutineRunner* runner = nullptr;
  // Asked for before the first Initialize: the runner may only be made on the main thread, which
  // the asking thread may not be.
  std::vector<std::function<void()>> early;
};

Dispatcher& Instance() {
  // Never destroyed: other threads may reach it until the process ends
  static Dispatcher& dispatcher = *new Dispatcher();
  return dispatcher;
}

struct DispatcherRun {
  std::unique_ptr<RoutineRunner> runner;

  DispatcherRun() = default;
  DispatcherRun(const DispatcherRun&) = delete;
  DispatcherRun& operator=(const DispatcherRun&) = delete;
  ~DispatcherRun() {
    Dispatcher& dispatcher = Instance();
    std::lock_guard guard(dispatcher.lock);
    if (dispatcher.runner == runner.get()) dispatcher.runner = nullptr;
  }
};

void Dispatch(RoutineRunner& runner, std::function<void()> action) {
  runner.Invoke(Action(std::move(action), "InvokeOnMainThread"), 0.0f, false);
}

}  // namespace

void MainThreadDispatcher::Initialize() {
  engine::Loop* loop = engine::Loop::Current();
  if (loop == nullptr) return;  // actions keep waiting for a loop
  Dispatcher& dispatcher = Instance();
  DispatcherRun& run = loop->RunState<DispatcherRun>();
  std::vector<std::function<void()>> early;
  {
    std::lock_guard guard(dispatcher.lock);
    if (run.runner && run.runner->HasLiveHost() && dispatcher.runner == run.runner.get()) return;
    dispatcher.runner = nullptr;
  }
  std::unique_ptr<RoutineRunner> stale = std::exchange(run.runner, std::make_unique<RoutineRunner>("MainThreadDispatcher"));
  std::lock_guard guard(dispatcher.lock);
  dispatcher.runner = run.runner.get();
  early = std::exchange(dispatcher.early, {});
  for (auto& action : early) Dispatch(*dispatcher.runner, std::move(action));
}

void MainThreadDispatcher::InvokeOnMainThread(std::function<void()> action) {
  Dispatcher& dispatcher = Instance();
  std::lock_guard guard(dispatcher.lock);
  if (dispatcher.runner == nullptr) {
    dispatcher.early.push_back(std::move(action));
    return;
  }
  Dispatch(*dispatcher.runner, std::move(action));
}

}  // namespace isle
