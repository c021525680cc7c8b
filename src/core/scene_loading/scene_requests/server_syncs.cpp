#include "src/core/scene_loading/scene_requests/server_syncs.h"

#include <exception>
#include <utility>

#include "engine/base/lifetime.h"
#include "engine/core/loop.h"
#include "engine/core/routine.h"
#include "src/backend/cloud_storage/cloud_storage.h"
#include "src/backend/vardel_server/vardel_server.h"
#include "src/core/model/forever.h"
#include "src/core/model/game_server/game_server.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/scene_requests/model_loading_services.h"
#include "src/foundations/scheduling/routine_runner.h"
#include "src/services/exception_reporter/exception_reporter.h"

namespace isle {

namespace {

// Kept for the run by the loop. The tokens are held by the running steps, so they expire as the
// last one ends or is stopped with its model's runner.
struct InFlight {
  const Model* model = nullptr;
  std::weak_ptr<const bool> steps;
  std::weak_ptr<const bool> pull;
  // Let go when another model's steps start: the old model's answers are no longer wanted.
  engine::Lifetime lifetime;
};

InFlight* State() {
  engine::Loop* loop = engine::Loop::Current();
  return loop != nullptr ? &loop->RunState<InFlight>() : nullptr;
}

CloudStorage& CloudStorageOf(Model& model) {
  return model.GetForever().GetGameServer().VardelServer().CloudStorage();
}

void Report(const std::exception& error) { ExceptionReporter::ReportExceptionWithoutExit(error); }

// What a server step throws is reported and ends that step alone.
engine::Routine Reported(engine::Routine step) { return RunCatching(std::move(step), &Report); }

// The cloud save is pulled for the account the sign-in found, and from then on at every sign-in.
// The town's pushes wait until then, as they did while the start waited for both.
engine::Routine SignInThenPullCloudSave(std::shared_ptr<ModelLoadingServices> services, Model& model) {
  co_yield Reported(services->SyncBackendSession(model));
  co_yield Reported(services->SyncCloudStorage(model));
  CloudStorageOf(model).HoldPushesForTheStartPull(false);
}

engine::Routine Beside(engine::Routine step, std::shared_ptr<ModelLoadingServices> services,
                       std::shared_ptr<const bool> steps, std::shared_ptr<const bool> pull, engine::LifeGuard alive) {
  // Locals end with the body, so the tokens go as soon as the step does.
  const std::shared_ptr<ModelLoadingServices> keep = std::move(services);
  const std::shared_ptr<const bool> holdSteps = std::move(steps);
  const std::shared_ptr<const bool> holdPull = std::move(pull);
  while (alive && step.MoveNext()) co_yield step.Current();
}

engine::Routine AfterPullEnds(std::weak_ptr<const bool> pull, engine::LifeGuard alive, std::function<void()> action) {
  while (alive && !pull.expired()) co_yield nullptr;
  if (!alive) co_return;
  try {
    action();
  } catch (const std::exception& error) {
    Report(error);
  }
}

}  // namespace

void ServerSyncs::Start(std::shared_ptr<ModelLoadingServices> services, Model& model) {
  InFlight* state = State();
  if (state == nullptr) return;
  if (state->model == &model && !state->steps.expired()) return;
  if (state->model != &model) state->lifetime.Cancel();
  state->model = &model;
  auto steps = std::make_shared<const bool>(true);
  auto pull = std::make_shared<const bool>(true);
  state->steps = steps;
  state->pull = pull;
  RoutineRunner& runner = model.GetForever().ForeverRoutineRunner();
  CloudStorageOf(model).HoldPushesForTheStartPull(true);
  runner.StartRoutine(Beside(Reported(services->SyncWebService(model)), services, steps, pull, state->lifetime.guard()));
  runner.StartRoutine(Beside(Reported(services->SyncAbGroups(model)), services, steps, nullptr, state->lifetime.guard()));
  runner.StartRoutine(
      Beside(SignInThenPullCloudSave(services, model), services, steps, nullptr, state->lifetime.guard()));
}

bool ServerSyncs::IsPulling(const Model& model) {
  const InFlight* state = State();
  return state != nullptr && state->model == &model && !state->pull.expired();
}

void ServerSyncs::AfterPull(Model& model, std::function<void()> action) {
  if (!IsPulling(model)) {
    action();
    return;
  }
  InFlight* state = State();
  model.GetForever().ForeverRoutineRunner().StartRoutine(
      AfterPullEnds(state->pull, state->lifetime.guard(), std::move(action)));
}

}  // namespace isle
