/*
 * Collects an email address, submits it and closes once the submission succeeds.
 * _waitingForCallback marks the time between sending and the reply: it blocks a second send, shows
 * the spinner and lets Update turn the wheel. OnSubmitted ends that state; closing and destruction
 * also withdraw the spinner request.
 */
#include "src/popups/newsletter_popup/newsletter_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "src/core/game/game.h"
#include "src/core/managers/spinner_manager.h"
#include "src/core/model/model.h"
#include "src/economy/newsletter/newsletter_manager.h"
#include "src/gui/buttons/lumo_button.h"
#include "src/gui/purchase_buttons/purchase_buttons.h"

namespace isle {

void NewsletterPopup::Initialize(PopupManager& popupManager, Model* model, const PopupViewModel& popupViewModel) {
  ToggleableInteractionPopup::Initialize(popupManager, model, popupViewModel);
  Game* game = model != nullptr ? model->GetGame() : nullptr;
  _newsletterManager = game != nullptr ? &game->NewsletterManager() : nullptr;
  if (_parts.emailInputField != nullptr) {
    _parts.emailInputField->onValueChanged.Add(_lifetime.Bind([this](const std::string&) { OnInputChanged(); }));
  }
}

void NewsletterPopup::OnPopupOpen(const std::shared_ptr<PopupRequest>& request) {
  ToggleableInteractionPopup::OnPopupOpen(request);
  _waitingForCallback = false;
  UpdateSpinner();
  UpdateSendButton();
}

void NewsletterPopup::OnInputChanged() { UpdateSendButton(); }

void NewsletterPopup::OnSendClicked() {
  if (_newsletterManager == nullptr || _waitingForCallback || _parts.emailInputField == nullptr) return;
  // Tested again, so the click does not rely on the button's state.
  if (!NewsletterManager::IsValidEmail(_parts.emailInputField->text())) return;
  // All waiting state is set before the call, so a reply that came during it would still be undone
  // properly by OnSubmitted.
  SetInteractable(false);
  _waitingForCallback = true;
  SpinnerManager::PushSpinnerRequest(this);
  UpdateSpinner();
  _newsletterManager->SubmitEmailAsync(_parts.emailInputField->text(),
                                       _lifetime.Bind([this](bool success) { OnSubmitted(success); }));
}

void NewsletterPopup::OnSubmitted(bool success) {
  SetInteractable(true);
  _waitingForCallback = false;
  SpinnerManager::PopSpinnerRequest(this);
  UpdateSpinner();
  // After a failure the popup stays open with the address kept, and sending is possible again.
  if (success) ClosePopupRequest();
}

void NewsletterPopup::UpdateSpinner() {
  if (_parts.spinnerButton != nullptr) _parts.spinnerButton->Toggle(_waitingForCallback, true);
}

void NewsletterPopup::UpdateSendButton() {
  if (_parts.sendButton == nullptr || _parts.emailInputField == nullptr) return;
  _parts.sendButton->SetInteractable(NewsletterManager::IsValidEmail(_parts.emailInputField->text()));
}

void NewsletterPopup::Update() {
  // Real time: the wheel turns while the game waits on the server.
  if (!_waitingForCallback || _parts.spinnerWheel == nullptr) return;
  engine::Transform* transform = _parts.spinnerWheel->transform();
  engine::Vector3 angles = transform->localEulerAngles();
  // Speed times frame time: at 90 degrees per second a 0.02 second frame takes off 1.8 degrees.
  angles.z -= _parts.wheelDegreesPerSecond * engine::Time::unscaledDeltaTime();
  transform->SetLocalEulerAngles(angles);
}

void NewsletterPopup::OnPopupClosed() {
  ToggleableInteractionPopup::OnPopupClosed();
  SpinnerManager::PopSpinnerRequest(this);
}

void NewsletterPopup::OnDestroy() {
  // Cancelling _lifetime keeps OnSubmitted from running, so the spinner request is withdrawn here;
  // a close may already have popped it.
  SpinnerManager::PopSpinnerRequest(this);
  _lifetime.Cancel();
  ToggleableInteractionPopup::OnDestroy();
}

}  // namespace isle
