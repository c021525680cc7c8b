#include "src/foundations/scheduling/main_thread_dispatcher.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {

struct Dispatcher {
  std::mutex lock;
  std::shared_ptr<RoutineRunner> runner;
  // Asked for before the first Initialize: the runner may only be made on the main thread, which
  // the asking thread may not be.
  std::vector<std::function<void()>> early;
};

Dispatcher& Instance() {
  static Dispatcher dispatcher;
  return dispatcher;
}

void Dispatch(RoutineRunner& runner, std::function<void()> action) {
  runner.Invoke(Action(std::move(action), "InvokeOnMainThread"), 0.0f, false);
}

}  // namespace

void MainThreadDispatcher::Initialize() {
  Dispatcher& dispatcher = Instance();
  std::shared_ptr<RoutineRunner> stale;
  std::shared_ptr<RoutineRunner> runner;
  std::vector<std::function<void()>> early;
  {
    std::lock_guard guard(dispatcher.lock);
    if (dispatcher.runner && dispatcher.runner->HasLiveHost()) return;
    stale = std::exchange(dispatcher.runner, std::make_shared<RoutineRunner>("MainThreadDispatcher"));
    runner = dispatcher.runner;
    early = std::exchange(dispatcher.early, {});
  }
  for (auto& action : early) Dispatch(*runner, std::move(action));
}

void MainThreadDispatcher::InvokeOnMainThread(std::function<void()> action) {
  Dispatcher& dispatcher = Instance();
  std::shared_ptr<RoutineRunner> runner;
  {
    std::lock_guard guard(dispatcher.lock);
    if (!dispatcher.runner) {
      dispatcher.early.push_back(std::move(action));
      return;
    }
    runner = dispatcher.runner;
  }
  Dispatch(*runner, std::move(action));
}

}  // namespace isle
