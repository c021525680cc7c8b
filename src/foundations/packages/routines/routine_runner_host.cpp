/*
 * Steps routines on a scene object through a shared Link. The runner may hold the Link longer than
 * the object lives, so the host clears the Link's pointer when it is destroyed, and later calls
 * find null instead of a dead host.
 */
#include "src/foundations/packages/routines/routine_runner_host.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace isle::Routines {

class RoutineRunnerHost::Link : public IRoutineRunner {
 public:
  explicit Link(RoutineRunnerHost* host) : _host(host) {}

  bool Destroyed() const override { return _released || _host == nullptr; }
  std::thread::id ThreadId() const override { return _threadId; }

  void Release() override {
    if (_host == nullptr) {
      engine::Log::Warning("This `RoutineRunnerHost` has already been destroyed!");
      return;
    }
    _host->StopAllCoroutines();
    engine::Destroy(_host->gameObject());
    // Makes Destroyed true from here on, whether or not the engine has already taken the object
    // down.
    _released = true;
  }

  void RunRoutine(engine::Routine routine) override {
    if (_host != nullptr) _host->StartCoroutine(std::move(routine));
  }
  void CancelRoutine(const engine::Routine& routine) override {
    if (_host != nullptr) _host->StopCoroutine(routine);
  }

  void Forget() { _host = nullptr; }

 private:
  RoutineRunnerHost* _host;
  std::thread::id _threadId = std::this_thread::get_id();
  bool _released = false;
};

RoutineRunnerHost::RoutineRunnerHost() : _link(std::make_shared<Link>(this)) {
  // Only an object without a parent is kept across scene loads; a child shares the fate of its
  // parent.
  if (gameObject() != nullptr && gameObject()->transform()->parent() == nullptr) engine::DontDestroyOnLoad(gameObject());
}

RoutineRunnerHost::~RoutineRunnerHost() { _link->Forget(); }

void RoutineRunnerHost::OnDestroy() { _link->Forget(); }

std::shared_ptr<IRoutineRunner> RoutineRunnerHost::Runner() const { return _link; }

}  // namespace isle::Routines
