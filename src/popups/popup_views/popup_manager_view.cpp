/*
 * Keeps the popups on screen in step with the popup manager's events. Initialize subscribes and
 * replays the requests already open; a request that becomes current then gets its view found or
 * built, its shade and region effects applied once, and the view opened or refreshed. Closing
 * undoes those effects and hands focus to the popup left on top. The list of shown requests is the
 * state these steps share: it names the top popup and tells whether a request's effects are in
 * place. Views are kept by popup type, so two requests of one type share a view.
 */
#include "src/popups/popup_views/popup_manager_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "src/gui/hud_regions/hud_region_updater.h"
#include "src/gui/input/input_disable_request_handler.h"
#include "src/popups/popup_manager/popup_manager.h"
#include "src/popups/popup_views/popup.h"
#include "src/popups/popup_views/popup_modal_background.h"

namespace isle {

void PopupManagerView::SetCanvasGroup(engine::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

void PopupManagerView::SetModalBackground(PopupModalBackground* modalBackground) { _modalBackground = modalBackground; }

void PopupManagerView::Initialize(isle::PopupManager& popupManager, Model* model, PopupViewModel popupViewModel) {
  // Must run before the fields below are overwritten: it unsubscribes through the old manager and
  // the old input handler.
  Detach();
  _model = model;
  _popupViewModel = popupViewModel;
  _popupManager = &popupManager;
  if (_popupViewModel.inputDisableRequestHandler != nullptr) {
    _popupViewModel.inputDisableRequestHandler->RegisterInputHandler(*this);
    _registeredForInput = true;
  }
  // The map points into _popupTemplates, so a new template list needs another Initialize before
  // the next lookup.
  _templates.clear();
  for (const PopupTemplate& popupTemplate : _popupTemplates) {
    // emplace leaves an existing entry alone, which is why the first template of a type wins.
    if (!_templates.emplace(popupTemplate.popupType, &popupTemplate).second) {
      engine::Log::ErrorFormat("Popup {0} has more than one template; the first is used.", popupTemplate.popupType);
    }
  }
  _currentHandle = popupManager.CurrentPopupChangedEvent.Add(
      [this](const std::shared_ptr<PopupRequest>& request) { OnCurrentPopupChanged(request); });
  _openedHandle =
      popupManager.PopupOpenedEvent.Add([this](const std::shared_ptr<PopupRequest>& request) { OnPopupOpened(request); });
  _closedHandle = popupManager.PopupClosedEvent.Add(
      [this](const std::shared_ptr<PopupRequest>& request, bool instant) { OnPopupClosed(request, instant); });
  // Forgetting the manager here keeps Detach and OnDestroy from calling one that has gone.
  _releasedHandle = popupManager.ReleasedEvent.Add([this] {
    _popupManager = nullptr;
    _currentHandle = _openedHandle = _closedHandle = _releasedHandle = 0;
  });

  // Walks a copy, because a request that cannot be shown is closed during the walk and the
  // manager's own list changes. The check skips requests that have gone by their turn.
  const std::vector<std::shared_ptr<PopupRequest>> open = popupManager.OpenedPopupRequests();
  for (const std::shared_ptr<PopupRequest>& request : open) {
    if (popupManager.IsPopupRequested(request)) OnCurrentPopupChanged(request);
  }
}

// Looks without building, so closing a popup or moving focus does not create a view.
Popup* PopupManagerView::FindCreated(const std::string& popupType) const {
  auto found = _popupInstancesDict.find(popupType);
  return found != _popupInstancesDict.end() ? found->second.get() : nullptr;
}

// An existing view is returned even without a manager; building needs a template, an attached
// manager and a RectTransform on this object. The view is initialised before it is stored, and a
// failure is not remembered, so the next call tries again.
Popup* PopupManagerView::GetPopup(const std::string& popupType) {
  if (Popup* created = FindCreated(popupType)) return created;
  auto found = _templates.find(popupType);
  Popup* popup = nullptr;
  if (found != _templates.end() && _popupManager != nullptr) {
    auto* parent = gameObject()->GetComponent<engine::RectTransform>();
    if (parent != nullptr) popup = found->second->build(*parent);
  }
  if (popup == nullptr) {
    engine::Log::Error("Requested popup cannot be found: " + popupType);
    return nullptr;
  }
  popup->Initialize(*_popupManager, _model, _popupViewModel);
  _popupInstancesDict[popupType] = popup;
  return popup;
}

Popup* PopupManagerView::GetPopup(const PopupRequest& request) { return GetPopup(request.PopupType().Name()); }

Popup* PopupManagerView::TopPopup() const {
  return _openedPopupRequests.empty() ? nullptr : FindCreated(_openedPopupRequests.back()->PopupType().Name());
}

// Goes by the manager's order, not by the list of shown requests.
Popup* PopupManagerView::PreviousPopup() const {
  if (_popupManager == nullptr || _popupManager->PreviousPopupRequest() == nullptr) return nullptr;
  return FindCreated(_popupManager->PreviousPopupRequest()->PopupType().Name());
}

bool PopupManagerView::Shows(const PopupRequest* request) const {
  return std::any_of(_openedPopupRequests.begin(), _openedPopupRequests.end(),
                     [request](const std::shared_ptr<PopupRequest>& shown) { return shown.get() == request; });
}

void PopupManagerView::OnCurrentPopupChanged(const std::shared_ptr<PopupRequest>& request) {
  Popup* popup = GetPopup(*request);
  if (popup == nullptr) {
    // Left open, the request would hold every popup queued behind it.
    if (_popupManager != nullptr) _popupManager->ReportPopupCannotBeShown(request);
    return;
  }
  // Entered once per request. When a request becomes current again, its regions must not be hidden
  // a second time, since closing asks for them back just once.
  if (!Shows(request.get())) {
    PopupModalBackground* shade = _modalBackground.get();
    if (request->ShowModalBackground() && shade != nullptr) {
      // The shade goes last here and the popup goes last below, which leaves the shade right under
      // its popup and over the older ones.
      shade->Show(*popup);
      shade->gameObject()->transform()->SetAsLastSibling();
    }
    if (_popupViewModel.hudRegionUpdater != nullptr) {
      _popupViewModel.hudRegionUpdater->RequestHide(request->HiddenHudRegion(), request->FastDisappear());
    }
    // Listed before the view opens, so TopPopup already gives this popup to code that runs during
    // Open.
    _openedPopupRequests.push_back(request);
  }
  popup->gameObject()->transform()->SetAsLastSibling();
  // A popup still animating away stays drawn above the one taking its place.
  if (Popup* previous = PreviousPopup(); previous != nullptr && previous != popup && previous->IsClosing()) {
    previous->gameObject()->transform()->SetAsLastSibling();
  }
  // An open view met here either shows this very request, and needs focus at most, or still holds
  // another one of its type. With "a" on screen and "b" arriving for the same type, Refresh puts
  // "b" into the view.
  if (popup->IsOpen()) {
    if (popup->Request() == request && !popup->IsClosing()) {
      // Back on top after a request above it could not be shown: it had lost focus to it.
      if (!popup->IsInFocus()) popup->SetFocus(true);
      return;
    }
    popup->Refresh(request);
  } else {
    popup->Open(request);
  }
  PopupShownEvent.Fire(*popup);
}

void PopupManagerView::OnPopupOpened(const std::shared_ptr<PopupRequest>& /*request*/) {
  // Raised before the new request is current, so the top is still the popup below.
  if (Popup* top = TopPopup(); top != nullptr && top->IsInFocus()) top->SetFocus(false);
}

void PopupManagerView::OnPopupClosed(const std::shared_ptr<PopupRequest>& request, bool instant) {
  Popup* popup = FindCreated(request->PopupType().Name());
  // A request that could not be shown has no shade, regions or list entry to undo.
  if (popup == nullptr || !Shows(request.get())) return;
  if (request->ShowModalBackground()) {
    if (PopupModalBackground* shade = _modalBackground.get()) shade->Hide(*popup);
  }
  if (_popupViewModel.hudRegionUpdater != nullptr) {
    _popupViewModel.hudRegionUpdater->RequestShow(request->HiddenHudRegion(), false);
  }
  // The shared view may have been refreshed with a newer request; then it stays open and just the
  // old request's traces go.
  if (popup->Request() == request && popup->IsOpen()) popup->Close(instant);
  // The entry can lie anywhere in the list, as a lower request may close first. It has to be
  // erased before TopPopup is asked, or the closing popup could get the focus back.
  auto shown = std::find(_openedPopupRequests.begin(), _openedPopupRequests.end(), request);
  if (shown != _openedPopupRequests.end()) _openedPopupRequests.erase(shown);
  if (Popup* top = TopPopup(); top != nullptr && !top->IsInFocus()) top->SetFocus(true);
  PopupHiddenEvent.Fire(*popup);
}

InputHandlerFlags PopupManagerView::Flags() const { return InputHandlerFlags::Popups; }

void PopupManagerView::EnableInput() {
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->SetInteractable(true);
}

void PopupManagerView::DisableInput() {
  if (engine::CanvasGroup* group = _canvasGroup.get()) group->SetInteractable(false);
}

// Leaves _popupManager set, because OnDestroy still has to notify it.
void PopupManagerView::Detach() {
  if (_registeredForInput && _popupViewModel.inputDisableRequestHandler != nullptr) {
    _popupViewModel.inputDisableRequestHandler->UnregisterInputHandler(*this);
  }
  _registeredForInput = false;
  if (_popupManager != nullptr) {
    _popupManager->CurrentPopupChangedEvent.Remove(_currentHandle);
    _popupManager->PopupOpenedEvent.Remove(_openedHandle);
    _popupManager->PopupClosedEvent.Remove(_closedHandle);
    _popupManager->ReleasedEvent.Remove(_releasedHandle);
  }
  _currentHandle = _openedHandle = _closedHandle = _releasedHandle = 0;
}

void PopupManagerView::OnDestroy() {
  // Unsubscribed first, so events raised while the manager handles OnViewDestroyed do not reach
  // this view.
  Detach();
  if (_popupManager != nullptr) _popupManager->OnViewDestroyed();
  _popupManager = nullptr;
}

}  // namespace isle
