// The welcome scene's own popups, opened directly (the scene has no popup queue): the generic popup
// and the support form.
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
class SupportFormPopupWelcome;

class WelcomeScenePopupManagerView : public engine::Component {
 public:
  // Scene data, set by the builder.
  void SetParts(PopupModalBackground* modalBackground, GenericPopupWelcome* genericPopup,
                SupportFormPopupWelcome* supportFormPopup);

  // The model is null when building it failed.
  void Initialize(std::shared_ptr<Model> model, SceneLoader* sceneLoader);

  // The generic popup while open, else the support form while open, else null.
  BasePopup* TopPopup() const;
  void ShowGenericPopup(std::shared_ptr<GenericPopupRequest> request);
  void ShowModelCrashedPopup();
  void ShowSupportFormPopup();

  GenericPopupWelcome* GenericPopup() const { return _genericPopup.get(); }
  SupportFormPopupWelcome* SupportFormPopup() const { return _supportFormPopup.get(); }

 private:
  engine::ObjectRef<PopupModalBackground> _modalBackground;
  engine::ObjectRef<GenericPopupWelcome> _genericPopup;
  engine::ObjectRef<SupportFormPopupWelcome> _supportFormPopup;
  std::shared_ptr<Model> _model;
  SceneLoader* _sceneLoader = nullptr;
};

}  // namespace isle
