// What a package routine runner needs of the thing that steps its routines.
#pragma once

#include <thread>

#include "engine/core/routine.h"

namespace isle::Routines {

class IRoutineRunner {
 public:
  virtual ~IRoutineRunner() = default;
  // True once released, or once the engine has destroyed the host.
  virtual bool Destroyed() const = 0;
  // The thread the host was made on, taken as the main thread.
  virtual std::thread::id ThreadId() const = 0;
  virtual void Release() = 0;
  virtual void RunRoutine(engine::Routine routine) = 0;
  virtual void CancelRoutine(const engine::Routine& routine) = 0;
};

// Runs nothing: what the packages get when no loop runs.
class RoutineRunnerStub : public IRoutineRunner {
 public:
  bool Destroyed() const override { return false; }
  std::thread::id ThreadId() const override { return _threadId; }
  void Release() override {}
  void RunRoutine(engine::Routine) override {}
  void CancelRoutine(const engine::Routine&) override {}

 private:
  std::thread::id _threadId = std::this_thread::get_id();
};

}  // namespace isle::Routines
