// The scene side of a RoutineRunner: the scheduler its routines and invokes run on.
#pragma once

#include <thread>

#include "engine/core/routine.h"
#include "src/foundations/scheduling/action.h"

namespace isle {

class IRoutineRunner {
 public:
  virtual ~IRoutineRunner() = default;

  // Safe to read from any thread.
  virtual bool Destroyed() const = 0;
  // The thread the host was made on, taken as the main thread.
  virtual std::thread::id ThreadId() const = 0;

  virtual void Release() = 0;
  virtual void RunRoutine(engine::Routine routine) = 0;
  virtual void CancelRoutine(const engine::Routine& routine) = 0;
  virtual void RunInvoke(const Action& action, float time, bool realTime) = 0;
  virtual void RunInvokeRepeating(const Action& action, float time, float repeatRate, bool realTime) = 0;
  virtual void CancelInvoke(const Action& action) = 0;
};

}  // namespace isle
