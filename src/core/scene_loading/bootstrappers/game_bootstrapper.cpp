#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"

#include "engine/core/log.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/i_model_scene_request.h"
#include "src/core/scene_loading/scene_requests/scene_request.h"

namespace isle {

std::shared_ptr<Model> GameBootstrapper::TryGetModelFromSceneRequest() {
  const auto* request = dynamic_cast<const IModelSceneRequest*>(Loader::LastSceneRequest().get());
  return request != nullptr ? request->GetModel() : nullptr;
}

void GameBootstrapper::Start() {
  _model = TryGetModelFromSceneRequest();
  if (!_model) engine::Log::Error("Scene was not loaded using Scene Loader!");
}

void GameBootstrapper::OnApplicationPause(bool paused) {
  if (_model) _model->ApplicationPaused(paused);
}

void GameBootstrapper::OnApplicationQuit() {
  if (!_model) return;
  _model->ApplicationQuit();
  _model = nullptr;
}

}  // namespace isle
