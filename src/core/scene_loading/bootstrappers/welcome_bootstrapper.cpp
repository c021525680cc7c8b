#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"

#include "engine/core/log.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/managers/auto_saver.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"

namespace isle {

void WelcomeBootstrapper::Start() {
  AudioManager::RequestPlayMusic(MusicScene::Welcome, MusicClip::GrassIsland);
  const auto* request = dynamic_cast<const LoadModelSceneRequest*>(Loader::LastSceneRequest().get());
  if (request == nullptr) {
    engine::Log::Error("Scene was not loaded using Scene Loader!");
    return;
  }
  _model = request->GetModel();
  if (_model && _autoSaver != nullptr) _autoSaver->Initialize(_model->GetStorageController());
}

void WelcomeBootstrapper::OnApplicationPause(bool paused) {
  if (!_model) return;
  if (_autoSaver != nullptr) _autoSaver->ApplicationPaused(paused);
  _model->ApplicationPaused(paused);
}

void WelcomeBootstrapper::OnApplicationQuit() {
  if (!_model) return;
  if (_autoSaver != nullptr) _autoSaver->ApplicationQuit();
  _model->ApplicationQuit();
  _model = nullptr;
}

}  // namespace isle
