#include "src/foundations/scheduling/main_thread_dispatcher.h"

#include <memory>
#include <mutex>
#include <utility>

#include "src/foundations/scheduling/action.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

namespace {

std::mutex& RunnerLock() {
  static std::mutex lock;
  return lock;
}

std::shared_ptr<RoutineRunner>& SharedRunner() {
  static std::shared_ptr<RoutineRunner> runner;
  return runner;
}

std::shared_ptr<RoutineRunner> Runner() {
  std::lock_guard guard(RunnerLock());
  std::shared_ptr<RoutineRunner>& runner = SharedRunner();
  if (!runner) runner = std::make_shared<RoutineRunner>("MainThreadDispatcher");
  return runner;
}

}  // namespace

void MainThreadDispatcher::Initialize() {
  std::shared_ptr<RoutineRunner> stale;
  {
    std::lock_guard guard(RunnerLock());
    std::shared_ptr<RoutineRunner>& runner = SharedRunner();
    if (runner && runner->HasLiveHost()) return;
    stale = std::exchange(runner, std::make_shared<RoutineRunner>("MainThreadDispatcher"));
  }
}

void MainThreadDispatcher::InvokeOnMainThread(std::function<void()> action) {
  Runner()->Invoke(Action(std::move(action), "InvokeOnMainThread"), 0.0f, false);
}

}  // namespace isle
