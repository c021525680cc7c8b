// The welcome scene's bootstrapper: it takes the (possibly empty) Model from the model-loading
// request that opened the scene, sets up the scene's popups and then the title screen with it, and
// passes the application's pause and quit notices on to the model.
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace isle {

class AutoSaver;
class Model;
class WelcomeScenePopupManagerView;
class WelcomeView;

class WelcomeBootstrapper : public engine::Component {
 public:
  const std::shared_ptr<Model>& GetModel() const { return _model; }

  // Set by the scene's builder.
  void SetAutoSaver(AutoSaver* autoSaver) { _autoSaver = autoSaver; }
  void SetViews(WelcomeView* welcomeView, WelcomeScenePopupManagerView* popupManagerView) {
    _welcomeView = welcomeView;
    _popupManagerView = popupManagerView;
  }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  AutoSaver* _autoSaver = nullptr;
  WelcomeView* _welcomeView = nullptr;
  WelcomeScenePopupManagerView* _popupManagerView = nullptr;
  std::shared_ptr<Model> _model;
};

}  // namespace isle
