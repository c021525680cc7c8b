// Turns the popup queue into views: one view per popup class, made from its template on first use
// and reused afterwards, stacked in drawing order, with the shared shade behind popups that want it,
// the heads-up display regions a request names hidden while it shows, and focus moved between the
// top popup and the one below.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/event.h"
#include "engine/core/component.h"
#include "engine/core/object_ref.h"
#include "src/gui/input/i_input_handler.h"
#include "src/popups/popup_views/popup_view_model.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace isle {

class HUDRegionUpdater;
class InputDisableRequestHandler;
class Model;
class Popup;
class PopupManager;
class PopupModalBackground;
class PopupRequest;

class PopupManagerView : public engine::Component, private IInputHandler {
 public:
  // A popup class's template: it builds the popup's object tree under the parent and returns the
  // popup, which the view then initialises.
  struct PopupTemplate {
    std::string popupType;
    std::function<Popup*(engine::RectTransform& parent)> build;
  };

  // Scene data, set by the builder before Initialize.
  void SetCanvasGroup(engine::CanvasGroup* canvasGroup);
  void SetModalBackground(PopupModalBackground* modalBackground);
  void SetPopupTemplates(std::vector<PopupTemplate> templates) { _popupTemplates = std::move(templates); }

  // The model may be null where a scene runs without one. Popups opened before the view existed
  // are shown at once, in order.
  void Initialize(PopupManager& popupManager, Model* model, PopupViewModel popupViewModel);

  // Created on first use; null (logged) for a class without a template.
  Popup* GetPopup(const std::string& popupType);
  Popup* GetPopup(const PopupRequest& request);

  bool IsShowingPopup() const { return !_openedPopupRequests.empty(); }
  // The popup of the request shown last, or null.
  Popup* TopPopup() const;
  // The popup of the manager's previous request, or null.
  Popup* PreviousPopup() const;
  // Null after the view is destroyed.
  isle::PopupManager* PopupManager() const { return _popupManager; }
  const std::vector<std::shared_ptr<PopupRequest>>& ShownPopupRequests() const { return _openedPopupRequests; }

  engine::Event<Popup&> PopupShownEvent;
  engine::Event<Popup&> PopupHiddenEvent;

 protected:
  void OnDestroy() override;

 private:
  InputHandlerFlags Flags() const override;
  void EnableInput() override;
  void DisableInput() override;

  void OnCurrentPopupChanged(const std::shared_ptr<PopupRequest>& request);
  void OnPopupOpened(const std::shared_ptr<PopupRequest>& request);
  void OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant);
  Popup* FindCreated(const std::string& popupType) const;
  bool Shows(const PopupRequest* request) const;
  void Detach();

  engine::ObjectRef<engine::CanvasGroup> _canvasGroup;
  engine::ObjectRef<PopupModalBackground> _modalBackground;
  std::vector<PopupTemplate> _popupTemplates;
  std::unordered_map<std::string, const PopupTemplate*> _templates;
  std::unordered_map<std::string, engine::ObjectRef<Popup>> _popupInstancesDict;
  std::vector<std::shared_ptr<PopupRequest>> _openedPopupRequests;
  Model* _model = nullptr;
  PopupViewModel _popupViewModel;
  isle::PopupManager* _popupManager = nullptr;
  bool _registeredForInput = false;
  engine::EventHandle _currentHandle = 0;
  engine::EventHandle _openedHandle = 0;
  engine::EventHandle _closedHandle = 0;
  engine::EventHandle _releasedHandle = 0;
};

}  // namespace isle
