/*
 * Each start wraps a freshly built routine in Run(), keeps that wrapper as the sign that the
 * handle is playing, and hands it to an adapter that forwards to a RoutineRunner or to a
 * component. The sign is cleared by Run() when the inner routine ends, or by StopRoutine. The
 * adapters hold plain references, so the runner or component must outlive the handle.
 */
#include "src/foundations/scheduling/restartable_routine.h"

#include <utility>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "src/foundations/scheduling/routine_runner.h"

namespace isle {

void RoutineRunnerRestartableRoutineRunner::StartRoutine(engine::Routine routine) {
  _routineRunner.StartRoutine(std::move(routine));
}

void RoutineRunnerRestartableRoutineRunner::StopRoutine(const engine::Routine& routine) {
  _routineRunner.StopRoutine(routine);
}

void ComponentRestartableRoutineRunner::StartRoutine(engine::Routine routine) {
  if (_component.gameObject()->activeInHierarchy()) _component.StartCoroutine(std::move(routine));
}

void ComponentRestartableRoutineRunner::StopRoutine(const engine::Routine& routine) {
  _component.StopCoroutine(routine);
}

RestartableRoutine::RestartableRoutine(RoutineRunner& routineRunner, RoutineFactory getRoutine)
    : RestartableRoutine(std::make_shared<RoutineRunnerRestartableRoutineRunner>(routineRunner),
                         std::move(getRoutine)) {}

RestartableRoutine::RestartableRoutine(engine::Component& component, RoutineFactory getRoutine)
    : RestartableRoutine(std::make_shared<ComponentRestartableRoutineRunner>(component), std::move(getRoutine)) {}

RestartableRoutine::RestartableRoutine(std::shared_ptr<IRestartableRoutineRunner> runner, RoutineFactory getRoutine)
    : _restartableRoutineRunner(std::move(runner)), _getRoutine(std::move(getRoutine)) {}

// The run refers to this handle, so it may not outlive it.
RestartableRoutine::~RestartableRoutine() { StopRoutine(); }

void RestartableRoutine::StartRoutine(bool restartIfPlaying) {
  if (IsPlaying() && !restartIfPlaying) return;
  StopRoutine();
  // Stored before the runner gets it: the first step may run inside the call below, and a run that
  // ends there must find _routine set so that it can clear it.
  _routine = Run();
  _restartableRoutineRunner->StartRoutine(_routine);
}

void RestartableRoutine::StopRoutine() {
  if (_routine.IsEmpty()) return;
  engine::Routine routine = std::exchange(_routine, {});
  _restartableRoutineRunner->StopRoutine(routine);
}

engine::Routine RestartableRoutine::Run() {
  // The factory is called at the run's first step, not in StartRoutine.
  co_yield _getRoutine();
  _routine = {};
}

}  // namespace isle
