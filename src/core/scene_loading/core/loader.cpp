/*
 * Carries out one scene change at a time, with its state held by the running loop. LoadScene
 * records the open scenes and the request, then loads the request's loader scene beside them. The
 * Loader component in that scene starts the coroutine that does the rest, reading what LoadScene
 * stored. Subclasses only fill in the intro, outro and progress hooks, while the order of steps
 * stays here. The busy flag is set on acceptance and cleared as the coroutine's last step, so
 * requests in between are refused.
 */
#include "src/core/scene_loading/core/loader.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"

namespace isle {

namespace {

// Kept for the run by the loop, so the last request (and the model it holds) is released while the
// engine and the log still run, not after main.
struct LoaderState {
  // The scenes open when the request was accepted, in load order; the loader scene is not among
  // them.
  std::vector<engine::Scene> oldScenes;
  std::shared_ptr<SceneRequest> lastSceneRequest;
  bool isLoading = false;
};

// Scenes are loaded only within a loop; without one the loader has no state.
LoaderState& State() { return engine::Loop::Current()->RunState<LoaderState>(); }

// Looks without creating state, so the read-only queries also work before the first request and
// without a loop.
const LoaderState* FindState() {
  const engine::Loop* loop = engine::Loop::Current();
  return loop != nullptr ? loop->FindRunState<LoaderState>() : nullptr;
}

}  // namespace

void Loader::LoadScene(std::shared_ptr<SceneRequest> request) {
  if (engine::Loop::Current() == nullptr) {
    engine::Log::Error("Loader cannot load a scene without a running loop.");
    return;
  }
  LoaderState& state = State();
  // Tested before the null check, so a null request during a change is reported as a busy error
  // with a placeholder name.
  if (state.isLoading) {
    engine::Log::ErrorFormat("Requested scene '{0}' while '{1}' is being loaded.",
                             request ? request->SceneName() : std::string("(data.SceneName is null)"),
                             state.lastSceneRequest ? state.lastSceneRequest->SceneName()
                                                    : std::string("(_data.SceneName is null)"));
    return;
  }
  if (!request) {
    engine::Log::Error("Loader was given no scene request.");
    return;
  }
  state.isLoading = true;
  // Listed before the loader scene is requested, otherwise the loader would unload its own scene
  // along with the old ones.
  state.oldScenes.clear();
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    state.oldScenes.push_back(engine::SceneManager::GetSceneAt(i));
  }
  state.lastSceneRequest = std::move(request);
  engine::SceneManager::LoadSceneAsync(state.lastSceneRequest->LoaderSceneName(), engine::LoadSceneMode::Additive);
}

// The reference is to the stored pointer itself, so a later accepted request changes what it
// shows; copy it to keep one request.
const std::shared_ptr<SceneRequest>& Loader::LastSceneRequest() {
  static const std::shared_ptr<SceneRequest> none;
  const LoaderState* state = FindState();
  return state != nullptr ? state->lastSceneRequest : none;
}

bool Loader::IsLoading() {
  const LoaderState* state = FindState();
  return state != nullptr && state->isLoading;
}

void Loader::ResetForTests() {
  if (engine::Loop::Current() != nullptr) State() = {};
}

void Loader::Start() { StartCoroutine(DoLoadingRoutine(State().lastSceneRequest)); }

engine::Routine Loader::DoIntroAnimation() { co_return; }

engine::Routine Loader::DoOutroAnimation() { co_return; }

void Loader::SetProgress(float /*normalisedProgress*/) {}

// The request is taken by value, so the coroutine frame keeps it alive across all its waits.
engine::Routine Loader::DoLoadingRoutine(std::shared_ptr<SceneRequest> request) {
  SetProgress(0);
  OnStartIntro();
  co_yield DoIntroAnimation();

  // Copied because the loop below holds iterators across yields, while the shared list can be
  // reset in the meantime.
  const std::vector<engine::Scene> oldScenes = State().oldScenes;
  // Newest first. Validity is tested right before each unload, as a scene may have gone during the
  // intro or an earlier unload.
  for (auto scene = oldScenes.rbegin(); scene != oldScenes.rend(); ++scene) {
    if (!scene->IsValid()) {
      engine::Log::ErrorFormat("Tried to unload scene '{0}', but it is invalid!", scene->name());
      continue;
    }
    co_yield engine::SceneManager::UnloadSceneAsync(*scene);
  }
  co_yield engine::SceneManager::UnloadUnusedAssets();

  // Started as a coroutine of its own instead of being yielded, so this one can poll its progress
  // every frame. Half-done work shows as 0.5 * 0.4 = 0.2 on the bar.
  StartCoroutine(request->LoadRoutine());
  while (!request->HasCompleted()) {
    SetProgress(request->Progress() * SceneLoadingWeight);
    co_yield nullptr;
  }

  // The target is read only now: a model-loading request chooses it by how its work went.
  const std::string sceneName = request->SceneName();
  std::shared_ptr<engine::AsyncOperation> load =
      engine::SceneManager::LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
  // Activation is held back so that the bar can follow the load; progress then stops at 0.9, which
  // shows as 0.4 + 0.9 * 0.6 = 0.94.
  load->SetAllowSceneActivation(false);
  // A load that fails ends without reaching 0.9, so the wait also ends when it is done.
  while (!load->isDone() && load->progress() < 0.9f) {
    SetProgress(SceneLoadingWeight + load->progress() * (1 - SceneLoadingWeight));
    co_yield nullptr;
  }
  load->SetAllowSceneActivation(true);
  while (!load->isDone()) {
    SetProgress(SceneLoadingWeight + load->progress() * (1 - SceneLoadingWeight));
    co_yield nullptr;
  }

  SetProgress(1);
  // Looked up by name after the load, since a finished operation alone doesn't prove that the
  // scene exists.
  const engine::Scene target = engine::SceneManager::GetSceneByName(sceneName);
  if (target.IsValid()) {
    engine::SceneManager::SetActiveScene(target);
  } else {
    engine::Log::ErrorFormat("Scene '{0}' could not be loaded; the loading screen stays.", sceneName);
  }
  OnStartOutro();
  co_yield DoOutroAnimation();

  // Without a valid target the loader scene is the one left, so it must stay. Loading still ends,
  // and a later request lists it among its old scenes.
  if (target.IsValid()) engine::SceneManager::UnloadSceneAsync(request->LoaderSceneName());
  engine::SceneManager::UnloadUnusedAssets();
  State().isLoading = false;
}

}  // namespace isle
