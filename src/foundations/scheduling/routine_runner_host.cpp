/*
 * Separates the component from the link through which a RoutineRunner reaches it, so that the link
 * can outlive the component. Release sets _destroyed and the component's end sets _gone; either
 * flag makes the forwarding calls do nothing. The flags are atomic because other threads ask
 * Destroyed(), while _host is used on the main thread alone.
 */
#include "src/foundations/scheduling/routine_runner_host.h"

#include <atomic>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/foundations/scheduling/action_invoker.h"

namespace isle {

class RoutineRunnerHost::Link final : public IRoutineRunner {
 public:
  explicit Link(RoutineRunnerHost* host) : _host(host), _threadId(std::this_thread::get_id()) {}

  bool Destroyed() const override { return _destroyed.load() || _gone.load(); }
  std::thread::id ThreadId() const override { return _threadId; }

  void Release() override {
    if (_gone.load()) {
      engine::Log::Warning("This `RoutineRunnerHost` has already been destroyed!");
      return;
    }
    _host->StopAllCoroutines();
    engine::Destroy(_host->gameObject());
    // Set here and not left to HostGone, so that Destroyed() is true once Release returns,
    // whenever the object itself goes.
    _destroyed.store(true);
  }

  void RunRoutine(engine::Routine routine) override {
    if (Live()) _host->StartCoroutine(std::move(routine));
  }
  void CancelRoutine(const engine::Routine& routine) override {
    if (Live()) _host->StopCoroutine(routine);
  }
  void RunInvoke(const Action& action, float time, bool realTime) override {
    if (Live()) ActionInvoker::Invoke(*_host, action, time, realTime);
  }
  void RunInvokeRepeating(const Action& action, float time, float repeatRate, bool realTime) override {
    if (Live()) ActionInvoker::InvokeRepeating(*_host, action, time, repeatRate, realTime);
  }
  void CancelInvoke(const Action& action) override {
    if (Live()) ActionInvoker::CancelInvoke(*_host, action);
  }

  // Called from OnDestroy and again from the destructor, so it must bear being repeated.
  void HostGone() {
    _gone.store(true);
    _host = nullptr;
  }

 private:
  bool Live() const { return !_gone.load() && !_destroyed.load(); }

  RoutineRunnerHost* _host;  // main thread only; null once the component is gone
  const std::thread::id _threadId;
  std::atomic<bool> _destroyed{false};
  std::atomic<bool> _gone{false};
};

RoutineRunnerHost::RoutineRunnerHost() {
  auto link = std::make_shared<Link>(this);
  // A plain pointer to the object _runner owns, kept because HostGone is not part of
  // IRoutineRunner.
  _link = link.get();
  _runner = std::move(link);
}

RoutineRunnerHost::~RoutineRunnerHost() { _link->HostGone(); }

void RoutineRunnerHost::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void RoutineRunnerHost::OnDestroy() { _link->HostGone(); }

}  // namespace isle
