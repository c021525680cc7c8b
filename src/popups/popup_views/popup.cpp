/*
 * Ties a popup's open state to the request it holds. Opening stores the request before the base
 * class runs, so IsOpen is already true while the view is being filled. A player's close goes to
 * the manager with that request, and the view lets go of it once closing has finished. The
 * toggleable variant also blocks manual closing while its canvas group is not interactable.
 */
#include "src/popups/popup_views/popup.h"

#include "engine/ui/canvas_group.h"
#include "src/citylife/audio/audio_manager.h"
#include "src/popups/popup_manager/popup_manager.h"

namespace isle {

void Popup::Initialize(PopupManager& popupManager, Model* /*model*/, const PopupViewModel& /*popupViewModel*/) {
  _popupManager = &popupManager;
  BasePopup::Initialize();
}

bool Popup::CanPressModalBackground() const {
  // All is -1, with every bit set, so -1 & 1 gives 1 and passes; None gives 0 and fails.
  return CanCloseManually() && _request != nullptr &&
         HasFlag(_request->Dismissable(), PopupDismissableType::ModalBackground);
}

bool Popup::CanPressBackButton() const {
  return CanCloseManually() && _request != nullptr && HasFlag(_request->Dismissable(), PopupDismissableType::BackButton);
}

void Popup::OpenPopup(std::shared_ptr<PopupRequest> request) {
  _request = std::move(request);
  OpenInternal();
}

void Popup::ClosePopup(bool instant) { CloseInternal(instant); }

void Popup::Refresh(std::shared_ptr<PopupRequest> request) {
  // Closing instantly drops the old request before the new one is stored. The by-value parameter
  // keeps the request alive even if it is the one being shown.
  ClosePopup(true);
  OpenPopup(std::move(request));
}

void Popup::ClosePopupRequest() { ClosePopupRequest(!CanPlayCloseAnimation()); }

void Popup::ClosePopupRequest(bool instant) {
  // A copy: the close may let go of the popup's own reference before the manager is done with it.
  std::shared_ptr<PopupRequest> request = _request;
  if (request != nullptr && _popupManager != nullptr) _popupManager->ClosePopup(std::move(request), instant);
}

void Popup::OnHandleCloseClicked() {
  AudioManager::PlayClip(Clip::PopupClose);
  ClosePopupRequest();
}

void Popup::OnPopupOpen() {
  if (_request != nullptr) OnPopupOpen(_request);
}

void Popup::OnPopupClosed() {
  _request.reset();
  BasePopup::OnPopupClosed();
}

void Popup::OnDestroy() {
  _request.reset();
  BasePopup::OnDestroy();
}

// A popup without a canvas group counts as interactable, so it can still be closed by hand.
bool ToggleableInteractionPopup::Interactable() const { return _canvasGroup == nullptr || _canvasGroup->interactable(); }

void ToggleableInteractionPopup::SetInteractable(bool interactable) {
  if (_canvasGroup != nullptr) _canvasGroup->SetInteractable(interactable);
}

bool ToggleableInteractionPopup::CanCloseManually() const { return Popup::CanCloseManually() && Interactable(); }

// Undoes the switch-off from the previous close; a subclass that skips this call would reopen with
// its input still off.
void ToggleableInteractionPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& /*request*/) { SetInteractable(true); }

void ToggleableInteractionPopup::OnPopupClose(bool instant) {
  // Input goes off as closing begins, so another press during the animation fails
  // CanCloseManually.
  SetInteractable(false);
  Popup::OnPopupClose(instant);
}

}  // namespace isle
