#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/backend/welcome_scene/welcome_scene_popup_manager_view.h"
#include "src/backend/welcome_scene/welcome_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/managers/auto_saver.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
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
  auto* sceneLoader = gameObject()->GetComponent<WelcomeSceneLoader>();
  if (_popupManagerView != nullptr) _popupManagerView->Initialize(_model, sceneLoader);
  if (_welcomeView != nullptr) _welcomeView->Initialize(_model, sceneLoader, _popupManagerView);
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
