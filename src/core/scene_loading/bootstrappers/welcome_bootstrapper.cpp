/*
 * Sets up the welcome scene from the last load-model request and passes pause and quit on, to the
 * auto-saver first and then to the model. Start also goes on when the request carries no model,
 * with a quitter of its own for the back button. ConnectToGame may run more than once, as the game
 * may start only after the scene.
 */
#include "src/core/scene_loading/bootstrappers/welcome_bootstrapper.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "src/backend/cloud_storage/views/scene_cloud_save_resolver.h"
#include "src/backend/welcome_scene/back_button_handler_view_welcome.h"
#include "src/backend/welcome_scene/welcome_scene_popup_manager_view.h"
#include "src/backend/welcome_scene/welcome_view.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/core/game/game.h"
#include "src/core/managers/auto_saver.h"
#include "src/core/managers/game_quitter.h"
#include "src/core/model/model.h"
#include "src/core/scene_loading/core/loader.h"
#include "src/core/scene_loading/core/scene_loader.h"
#include "src/core/scene_loading/scene_requests/load_model_scene_request.h"
#include "src/core/trackers/trackers.h"
#include "src/services/performance_monitor/performance_listener_view.h"
#include "src/services/performance_monitor/performance_monitor_view.h"

namespace isle {

WelcomeBootstrapper::WelcomeBootstrapper() = default;
WelcomeBootstrapper::~WelcomeBootstrapper() = default;

void WelcomeBootstrapper::Start() {
  // A missing request and one of another type both give null here. Start then ends with _model
  // unset, and the pause and quit handlers do nothing.
  const auto* request = dynamic_cast<const LoadModelSceneRequest*>(Loader::LastSceneRequest().get());
  if (request == nullptr) {
    engine::Log::Error("Scene was not loaded using Scene Loader!");
    return;
  }
  _model = request->GetModel();
  if (_model) {
    if (_parts.autoSaver != nullptr) _parts.autoSaver->Initialize(_model->GetStorageController());
    if (_parts.cloudSaveResolver != nullptr) {
      // Set before Initialize, so the callback is in place for whatever the resolver does there.
      _parts.cloudSaveResolver->SetGameStartedCallback(_lifetime.Bind([this] { ConnectToGame(); }));
      _parts.cloudSaveResolver->Initialize(_model);
    }
    ConnectToGame();
  }
  auto* sceneLoader = gameObject()->GetComponent<WelcomeSceneLoader>();
  // Comes before the welcome view and the back button, which are both handed this popup manager.
  if (_parts.popupManagerView != nullptr) _parts.popupManagerView->Initialize(_model, sceneLoader);
  if (_parts.welcomeView != nullptr) _parts.welcomeView->Initialize(_model, sceneLoader, _parts.popupManagerView);
  if (_parts.backButtonHandler != nullptr && _parts.popupManagerView != nullptr) {
    // Kept in a member because the handler gets the quitter without owning it, and it must outlast
    // Start.
    if (!_model) _ownQuitter = std::make_unique<GameQuitter>();
    _parts.backButtonHandler->Initialize(_model ? _model->GetGameQuitter() : *_ownQuitter, *_parts.popupManagerView);
  }
  AudioManager::RequestPlayMusic(MusicScene::Welcome, MusicClip::GrassIsland);
}

void WelcomeBootstrapper::ConnectToGame() {
  // Without a game this returns quietly; the resolver's callback can call it again later.
  Game* game = _model ? _model->GetGame() : nullptr;
  if (game == nullptr) return;
  if (_parts.performanceMonitorView != nullptr) {
    _parts.performanceMonitorView->Initialize(game->Trackers().GetPerformanceMonitor());
  }
  if (_parts.antiAliasingPerformanceView != nullptr) {
    _parts.antiAliasingPerformanceView->Initialize(game->AntiAliasingPerformanceListener());
  }
}

void WelcomeBootstrapper::OnApplicationPause(bool paused) {
  if (!_model) return;
  if (_parts.autoSaver != nullptr) _parts.autoSaver->ApplicationPaused(paused);
  _model->ApplicationPaused(paused);
}

void WelcomeBootstrapper::OnApplicationQuit() {
  if (!_model) return;
  if (_parts.autoSaver != nullptr) _parts.autoSaver->ApplicationQuit();
  _model->ApplicationQuit();
  // Dropping the model makes any later pause or quit notice return at the check above.
  _model = nullptr;
}

}  // namespace isle
