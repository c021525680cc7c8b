#include "src/core/scene_loading/bootstrappers/game_bootstrapper.h"

#include "engine/core/log.h"
#include "src/core/game/game.h"
#include "src/core/managers/auto_saver.h"
#include "src/core/model/model.h"
#include "src/foundations/timing/timing_view.h"
#include "src/storage/storage_controller/storage_controller.h"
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
  if (!_model) {
    engine::Log::Error("Scene was not loaded using Scene Loader!");
    return;
  }
  Game* game = _model->GetGame();
  if (game == nullptr) {
    engine::Log::Error("The game scene was opened without a running game.");
    _model = nullptr;
    return;
  }
  if (_timingView != nullptr) _timingView->Initialize(game->Timing());
  if (_autoSaver != nullptr) _autoSaver->Initialize(_model->GetStorageController());
}

void GameBootstrapper::OnApplicationPause(bool paused) {
  if (!_model) return;
  if (_autoSaver != nullptr) _autoSaver->ApplicationPaused(paused);
  _model->ApplicationPaused(paused);
}

void GameBootstrapper::OnApplicationQuit() {
  if (!_model) return;
  if (_autoSaver != nullptr) _autoSaver->ApplicationQuit();
  _model->ApplicationQuit();
  _model = nullptr;
}

}  // namespace isle
