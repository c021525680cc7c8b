// A handle to a routine that is built anew from a factory each time it is started, on a
// RoutineRunner or on a component's own scheduler.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"

namespace engine {
class Component;
}

namespace isle {

class RoutineRunner;

class IRestartableRoutineRunner {
 public:
  virtual ~IRestartableRoutineRunner() = default;
  virtual void StartRoutine(engine::Routine routine) = 0;
  virtual void StopRoutine(const engine::Routine& routine) = 0;
};

class RoutineRunnerRestartableRoutineRunner final : public IRestartableRoutineRunner {
 public:
  explicit RoutineRunnerRestartableRoutineRunner(RoutineRunner& routineRunner) : _routineRunner(routineRunner) {}
  void StartRoutine(engine::Routine routine) override;
  void StopRoutine(const engine::Routine& routine) override;

 private:
  RoutineRunner& _routineRunner;
};

// Starts only while the component's object is active in the hierarchy.
class ComponentRestartableRoutineRunner final : public IRestartableRoutineRunner {
 public:
  explicit ComponentRestartableRoutineRunner(engine::Component& component) : _component(component) {}
  void StartRoutine(engine::Routine routine) override;
  void StopRoutine(const engine::Routine& routine) override;

 private:
  engine::Component& _component;
};

class RestartableRoutine {
 public:
  using RoutineFactory = std::function<engine::Routine()>;

  RestartableRoutine(RoutineRunner& routineRunner, RoutineFactory getRoutine);
  RestartableRoutine(engine::Component& component, RoutineFactory getRoutine);
  RestartableRoutine(std::shared_ptr<IRestartableRoutineRunner> runner, RoutineFactory getRoutine);
  ~RestartableRoutine();
  RestartableRoutine(const RestartableRoutine&) = delete;
  RestartableRoutine& operator=(const RestartableRoutine&) = delete;

  // True from a start until the run ends or is stopped, also when the runner did not start it.
  bool IsPlaying() const { return !_routine.IsEmpty(); }

  void StartRoutine(bool restartIfPlaying = true);
  void StopRoutine();
  void Release() { StopRoutine(); }

 private:
  engine::Routine Run();

  std::shared_ptr<IRestartableRoutineRunner> _restartableRoutineRunner;
  RoutineFactory _getRoutine;
  engine::Routine _routine;
};

}  // namespace isle
