// The welcome scene's bootstrapper: it takes the (possibly empty) Model from the model-loading
// request that opened the scene, connects the scene's saving, cloud-save and frame-rate pieces to it,
// sets up the scene's popups, the title screen and the back key, and passes the application's pause
// and quit notices on to the model.
#pragma once

#include <memory>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"

namespace isle {

class AntiAliasingPerformanceView;
class AutoSaver;
class BackButtonHandlerViewWelcome;
class GameQuitter;
class Model;
class PerformanceMonitorView;
class WelcomeSceneCloudSaveResolver;
class WelcomeScenePopupManagerView;
class WelcomeView;

class WelcomeBootstrapper : public engine::Component {
 public:
  // The scene's pieces, set by the scene's builder; any may be absent.
  struct Parts {
    AutoSaver* autoSaver = nullptr;
    WelcomeSceneCloudSaveResolver* cloudSaveResolver = nullptr;
    PerformanceMonitorView* performanceMonitorView = nullptr;
    AntiAliasingPerformanceView* antiAliasingPerformanceView = nullptr;
    WelcomeView* welcomeView = nullptr;
    BackButtonHandlerViewWelcome* backButtonHandler = nullptr;
    WelcomeScenePopupManagerView* popupManagerView = nullptr;
  };

  WelcomeBootstrapper();
  ~WelcomeBootstrapper() override;

  const std::shared_ptr<Model>& GetModel() const { return _model; }
  void SetParts(const Parts& parts) { _parts = parts; }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // The frame-rate pieces follow the game the model runs, also one started from a cloud save here.
  void ConnectToGame();

  Parts _parts;
  std::shared_ptr<Model> _model;
  // The back key's quitter when building the model failed.
  std::unique_ptr<GameQuitter> _ownQuitter;
  // The resolver may outlive this component by a frame while the scene goes.
  engine::Lifetime _lifetime;
};

}  // namespace isle
