// The welcome scene's own popups, opened directly (the scene has no popup queue): the generic popup
// and the way to contact support.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object_ref.h"

namespace isle {

class BasePopup;
class GenericPopupRequest;
class GenericPopupWelcome;
class Model;
class PopupModalBackground;
class SceneLoader;

class WelcomeScenePopupManagerView : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetParts(PopupModalBackground* modalBackground, GenericPopupWelcome* genericPopup);

  // The model is null when building it failed.
  void Initialize(std::shared_ptr<Model> model, SceneLoader* sceneLoader);

  // The generic popup while open, else null (the support form is the player's mail program).
  BasePopup* TopPopup() const;
  void ShowGenericPopup(std::shared_ptr<GenericPopupRequest> request);
  void ShowModelCrashedPopup();
  // The support form of this game is a mail to the support address with the player's id.
  void ShowSupportFormPopup();

  GenericPopupWelcome* GenericPopup() const { return _genericPopup.get(); }

 private:
  engine::ObjectRef<PopupModalBackground> _modalBackground;
  engine::ObjectRef<GenericPopupWelcome> _genericPopup;
  std::shared_ptr<Model> _model;
  SceneLoader* _sceneLoader = nullptr;
};

}  // namespace isle
